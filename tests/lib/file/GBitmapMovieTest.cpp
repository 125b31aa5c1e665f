#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/crypto/Md5.h"
#include "engine/render/ImageDecoder.h"
#include "engine/value/Bind.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GBitmapDataItem.h"
#include "lib/file/GBitmapMovieData.h"
#include "lib/file/GBitmapMovieDataFrameItem.h"
#include "lib/file/GFileEvent.h"
#include "lib/file/GListBase.h"
#include "lib/file/GPackage.h"
#include "lib/file/SoftCache.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

using Bytes = std::vector<uint8_t>;

class GBitmapMovieTest : public frame::testing::FrameTest {
 protected:
  ~GBitmapMovieTest() override { SoftCache::resetForTesting(); }
};

Bytes toBytes(const rt::ByteArray& b) { return Bytes(b.data().begin(), b.data().end()); }

std::shared_ptr<rt::BitmapData> image(uint32_t argb) {
  auto bd = rt::BitmapData::create(2, 2, true, 0);
  bd->setPixel32(0, 0, argb);
  bd->setPixel32(1, 1, 0xFF0000FF);
  return bd;
}

std::shared_ptr<BitmapMovieDataFrameItem> frameOf(const std::string& label, std::shared_ptr<rt::BitmapData> bd,
                                                  double x = 0, double y = 0) {
  auto item = BitmapDataItem::instance();
  item->x = x;
  item->y = y;
  item->setBitmapData(std::move(bd));
  auto frame = BitmapMovieDataFrameItem::instance();
  frame->label = label;
  frame->frameLabel = label + "!";
  frame->data = item;
  return frame;
}

// Packs a movie at "m" into a builder list; by default of two frames showing equal images at the same offset.
std::shared_ptr<GListBase> packedMovie(std::vector<std::shared_ptr<BitmapMovieDataFrameItem>> frames = {}) {
  auto list = GListBase::create();
  list->isBuilder = true;
  auto movie = BitmapMovieData::instance();
  movie->scaleX = 0.5;
  movie->scaleY = 2;
  movie->data = frames.empty() ? decltype(frames){frameOf("a", image(0xFF112233)), frameOf("b", image(0xFF112233))}
                               : std::move(frames);
  auto node = GBitmapMovieData::create();
  node->parent = list;
  node->isBuilder = true;
  node->path = "m";
  node->setThis(movie);
  EXPECT_TRUE(list->push(node));
  return list;
}

std::vector<std::string> pathsOf(const GListBase& list) {
  std::vector<std::string> out;
  for (const auto& c : list.list()) out.push_back(c->path);
  return out;
}

TEST_F(GBitmapMovieTest, RecordBodiesMatchHandWrittenBytes) {
  expectErrorLine("没有父级,搞毛啊!");
  auto item = GBitmapDataItem::create();
  item->x = -2;
  item->y = 3;
  item->bitmapMD5 = "ab";
  auto frame = GBitmapMovieDataFrameItem::create();
  frame->label = "L";
  frame->itemMD5 = "ab";
  auto movie = GBitmapMovieData::create();
  movie->scaleX = 0.5;
  movie->scaleY = 2;
  movie->list = {"f1", "f2"};
  struct Case {
    const char* name;
    std::shared_ptr<GFileBase> node;
    Bytes want;
  };
  const Case cases[] = {
      {"item", item, {0xFF, 0xFE, 0x00, 0x03, 0x00, 0x02, 'a', 'b'}},
      {"frame", frame, {0x00, 0x01, 'L', 0x00, 0x00, 0x00, 0x02, 'a', 'b'}},
      {"movie", movie, {0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x02, 'f', '1', 0x00, 0x02, 'f', '2'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toBytes(*c.node->getBodyByte()), c.want);
  }
  // The movie reader takes md5s until the body ends; without a list it logs and gives nothing.
  auto back = GBitmapMovieData::create();
  EXPECT_TRUE(back->setBodyByte(rt::ByteArray::create(cases[2].want)).isNullish());
  EXPECT_EQ(back->list, (std::vector<std::string>{"f1", "f2"}));
  EXPECT_FLOAT_EQ(static_cast<float>(back->scaleY), 2.0f);
  EXPECT_TRUE(logged(GBitmapMovieData::kNoParentLog));
}

TEST_F(GBitmapMovieTest, PackingStoresEqualImagesOnceWithTheTableMd5s) {
  auto list = packedMovie();
  // The second frame's bitmap and item equal the first's; its frame node differs by its labels.
  EXPECT_EQ(pathsOf(*list), (std::vector<std::string>{"m_0_item_info", "m_0_item", "m_0", "m_1", "m"}));
  EXPECT_TRUE(logged(std::string(GBitmapDataItem::kPackSkipLog) + "m_1_item_info"));
  EXPECT_TRUE(logged(std::string(GBitmapDataItem::kPackSkipLog) + "m_1_item"));

  auto bitmap = std::dynamic_pointer_cast<GBitmapData>(list->getPath("m_0_item_info"));
  auto item = std::dynamic_pointer_cast<GBitmapDataItem>(list->getPath("m_0_item"));
  auto frame0 = std::dynamic_pointer_cast<GBitmapMovieDataFrameItem>(list->getPath("m_0"));
  auto frame1 = std::dynamic_pointer_cast<GBitmapMovieDataFrameItem>(list->getPath("m_1"));
  auto movie = std::dynamic_pointer_cast<GBitmapMovieData>(list->getPath("m"));
  ASSERT_TRUE(bitmap && item && frame0 && frame1 && movie);
  EXPECT_EQ(bitmap->md5, rt::md5Hex(bitmap->sourceByte->data()));
  EXPECT_EQ(item->bitmapMD5, bitmap->md5);
  EXPECT_EQ(item->md5, rt::md5Hex("0_0" + bitmap->md5));
  EXPECT_EQ(frame0->itemMD5, item->md5);
  EXPECT_EQ(frame1->itemMD5, item->md5);
  EXPECT_EQ(frame1->md5, rt::md5Hex("bb!" + item->md5));
  EXPECT_EQ(movie->list, (std::vector<std::string>{frame0->md5, frame1->md5}));
  EXPECT_EQ(movie->md5, rt::md5Hex(frame0->md5 + frame1->md5));
  // Nodes made by packing hold strongly; the movie node is its caller's.
  for (const auto& c : list->list()) {
    if (c == movie) continue;
    EXPECT_FALSE(c->isRecover()) << c->path;
  }
}

TEST_F(GBitmapMovieTest, PackedMovieReadsBackWithSharedImages) {
  auto bytes = packedMovie()->getByte();
  auto back = GListBase::create();
  back->setByte(bytes);
  auto movie = back->getPath("m")->obj().nativeRef<BitmapMovieData>();
  ASSERT_NE(movie, nullptr);
  EXPECT_DOUBLE_EQ(movie->scaleX, 0.5);
  EXPECT_DOUBLE_EQ(movie->scaleY, 2);
  ASSERT_EQ(movie->data.size(), 2u);
  ASSERT_TRUE(movie->data[0] && movie->data[1]);
  EXPECT_EQ(movie->data[0]->label, "a");
  EXPECT_EQ(movie->data[1]->frameLabel, "b!");
  EXPECT_EQ(movie->data[0]->data, movie->data[1]->data);
  auto bd = movie->data[1]->data->bitmapData();
  ASSERT_NE(bd, nullptr);
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFF112233u);
  EXPECT_EQ(bd->getPixel32(1, 1), 0xFF0000FFu);
}

// A movie's package counts in the soft cache's budget with its frames' pictures, so a session that plays many
// movies keeps no more of them than the budget allows once they are let go.
TEST_F(GBitmapMovieTest, APackagedMovieCountsItsPicturesInTheCache) {
  constexpr int kSide = 64;
  auto bytes = packedMovie({frameOf("a", rt::BitmapData::create(kSide, kSide, true, 0xFF112233)),
                            frameOf("b", rt::BitmapData::create(kSide, kSide, true, 0xFF445566))})
                   ->getByte();
  SoftCache::collect();
  auto package = GPackage::create();
  package->setBodyByte(bytes);
  ASSERT_TRUE(package->isComplete());
  EXPECT_GE(SoftCache::heldBytes(), size_t{2} * kSide * kSide * 4);
  // Let go and past the budget, the movie goes with its pictures.
  std::weak_ptr<GFileBase> inner = package->inner();
  SoftCache::setBudget(1000);
  EXPECT_TRUE(inner.expired());
  EXPECT_FALSE(package->isComplete());
}

TEST_F(GBitmapMovieTest, MovieBeforeItsFramesCompletesOnceTheyDo) {
  // The same nodes in reverse order: the movie meets undecoded frames, each frame an undecoded item,
  // the item an undecoded bitmap.
  auto packed = packedMovie();
  auto reversed = GListBase::create();
  reversed->isBuilder = true;
  auto children = packed->list();
  for (auto it = children.rbegin(); it != children.rend(); ++it) ASSERT_TRUE(reversed->push(*it));
  auto back = GListBase::create();
  back->setByte(reversed->getByte());
  EXPECT_FALSE(logged(GBitmapMovieData::kEmptySlotLog));
  auto movie = back->getPath("m")->obj().nativeRef<BitmapMovieData>();
  ASSERT_NE(movie, nullptr);
  ASSERT_EQ(movie->data.size(), 2u);
  ASSERT_TRUE(movie->data[0] && movie->data[1]);
  EXPECT_EQ(movie->data[1]->label, "b");
  auto bd = movie->data[0]->data->bitmapData();
  ASSERT_NE(bd, nullptr);
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFF112233u);
}

TEST_F(GBitmapMovieTest, MissingFrameLeavesAnEmptySlotAndAFrameAnnouncesItsDelayedRecord) {
  expectErrorLine("没有获取到父级包含MD5的BitmapData对象,或者不属于GBitmapMovieDataFrameItem!");
  expectErrorLine("这里逻辑错误啦!为什么啊!~~~!");
  auto list = packedMovie();
  auto movie = std::dynamic_pointer_cast<GBitmapMovieData>(list->getPath("m"));
  auto body = CustomByteArray::create();
  body->writeFloat(1);
  body->writeFloat(1);
  body->writeUTF(movie->list[0]);
  body->writeUTF("no-such-frame");
  auto lone = GBitmapMovieData::create();
  lone->parent = list;
  auto made = lone->setBodyByte(body).nativeRef<BitmapMovieData>();
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(made->data.size(), 2u);
  EXPECT_NE(made->data[0], nullptr);
  EXPECT_EQ(made->data[1], nullptr);
  EXPECT_TRUE(logged(GBitmapMovieData::kNotFoundLog));
  EXPECT_TRUE(logged(GBitmapMovieData::kEmptySlotLog));

  // A frame whose item has no record yet waits, then makes its record and announces it.
  auto owner = GListBase::create();
  auto item = GBitmapDataItem::create();
  item->path = "i";
  item->md5 = "item-md5";
  ASSERT_TRUE(owner->push(item));
  auto frame = GBitmapMovieDataFrameItem::create();
  frame->parent = owner;
  auto frameBody = CustomByteArray::create();
  frameBody->writeUTF("L");
  frameBody->writeUTF("");
  frameBody->writeUTF("item-md5");
  EXPECT_TRUE(frame->setBodyByte(frameBody).isNullish());
  int announced = 0;
  frame->addEventListener(GFileEvent::BITMAPCOMPLETE, rt::makeFunction([&](rt::Args) {
    ++announced;
    return rt::Value();
  }));
  auto itemBody = CustomByteArray::create();
  itemBody->_w_Int16(0);
  itemBody->_w_Int16(0);
  itemBody->writeUTF("bitmap-md5");
  auto bitmapNode = GBitmapData::create();
  bitmapNode->path = "b";
  bitmapNode->md5 = "bitmap-md5";
  bitmapNode->setIsRecover(false);
  bitmapNode->setObj(image(0xFF445566));
  ASSERT_TRUE(owner->push(bitmapNode));
  item->setBodyByte(itemBody);
  EXPECT_EQ(announced, 1);
  auto frameRecord = frame->obj().nativeRef<BitmapMovieDataFrameItem>();
  ASSERT_NE(frameRecord, nullptr);
  EXPECT_EQ(frameRecord->label, "L");
  EXPECT_EQ(frameRecord->data->bitmapData()->getPixel32(0, 0), 0xFF445566u);
}

Bytes redJpeg() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0xFFFF0000);
  Bytes bytes(64 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(IMG_SaveJPG_RW(surface, rw, 0, 95), 0) << IMG_GetError();
  bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return bytes;
}

TEST_F(GBitmapMovieTest, JpegModesDecodeLaterIntoTheSameBitmap) {
  const Bytes jpeg = redJpeg();
  for (int32_t mode : {GBitmapData::compressByteJPG100, GBitmapData::compressByteJPG80, GBitmapData::compressByteJPG10}) {
    SCOPED_TRACE(mode);
    auto node = GBitmapData::create();
    node->setIsRecover(false);
    node->imageCompress = mode;
    node->width = 8;
    node->height = 8;
    int completes = 0;
    node->addEventListener(GFileEvent::BITMAPCOMPLETE, rt::makeFunction([&](rt::Args) {
      ++completes;
      return rt::Value();
    }));
    auto bd = node->setBodyByte(rt::ByteArray::create(jpeg)).nativeRef<rt::BitmapData>();
    ASSERT_NE(bd, nullptr);
    EXPECT_TRUE(node->isComplete());
    EXPECT_EQ(bd->getPixel32(4, 4), 0u);
    runUntilIdle();
    EXPECT_EQ(completes, 1);
    const uint32_t p = bd->getPixel32(4, 4);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_GT((p >> 16) & 0xFF, 240u);
    // Outside builder mode a file-mode node writes no body.
    EXPECT_EQ(node->getBodyByte()->length(), 0u);
  }
}

TEST_F(GBitmapMovieTest, JpegNodesInBuilderModeKeepTheirFileAndPackingMakesNone) {
  const Bytes jpeg = redJpeg();
  auto node = GBitmapData::create();
  node->isBuilder = true;
  node->imageCompress = GBitmapData::compressByteJPG80;
  node->width = 8;
  node->height = 8;
  node->setBodyByte(rt::ByteArray::create(jpeg));
  runUntilIdle();
  EXPECT_EQ(toBytes(*node->getBodyByte()), jpeg);

  // A node given a file without a bitmap takes the decoded one with its size.
  auto fresh = GBitmapData::create();
  fresh->setIsRecover(false);
  fresh->imageCompress = GBitmapData::compressByteJPG60;
  fresh->setBodyUseFile(rt::ByteArray::create(jpeg));
  runUntilIdle();
  EXPECT_EQ(fresh->width, 8u);
  EXPECT_EQ(fresh->height, 8u);
  ASSERT_NE(fresh->bitmap(), nullptr);

  // Packing in a JPEG mode has no encoder: an empty body, the md5 of zero bytes.
  auto packed = GBitmapData::create();
  packed->isBuilder = true;
  packed->imageCompress = GBitmapData::compressByteJPG90;
  packed->setBitmapData(image(0xFF000000));
  EXPECT_EQ(packed->md5, "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(packed->getBodyByte()->length(), 0u);
}

}  // namespace
}  // namespace lib
