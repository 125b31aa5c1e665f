#include <gtest/gtest.h>

#include "engine/render/ImageDecoder.h"
#include "engine/value/Bind.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFileEvent.h"
#include "lib/file/SoftCache.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

class GBitmapDataTest : public frame::testing::FrameTest {
 protected:
  ~GBitmapDataTest() override { SoftCache::resetForTesting(); }
};

std::shared_ptr<rt::BitmapData> sample() {
  auto bd = rt::BitmapData::create(2, 2, true, 0);
  bd->setPixel32(0, 0, 0xFF112233);
  bd->setPixel32(1, 1, 0x80FFFFFF);
  return bd;
}

// A 2 x 2 node of an encoded file (mode 2), counting its "bitmapComplete" announcements in `completes`.
std::shared_ptr<GBitmapData> fileNode(int& completes, bool recover) {
  auto node = GBitmapData::create();
  node->setIsRecover(recover);
  node->imageCompress = GBitmapData::compressByte;
  node->width = 2;
  node->height = 2;
  node->addEventListener(GFileEvent::BITMAPCOMPLETE, rt::makeFunction([&completes](rt::Args) {
    ++completes;
    return rt::Value();
  }));
  return node;
}

TEST_F(GBitmapDataTest, PixelModesRoundTripWithAlphaFirst) {
  for (int32_t mode : {GBitmapData::compressBitmapZip, GBitmapData::compressBitmap7z}) {
    SCOPED_TRACE(mode);
    auto node = GBitmapData::create();
    node->isBuilder = true;
    node->imageCompress = mode;
    node->path = "img";
    node->setBitmapData(sample());
    EXPECT_EQ(node->md5.size(), 32u);
    auto file = node->getByte();
    auto back = GBitmapData::create();
    back->setIsRecover(false);
    back->setByte(file);
    EXPECT_EQ(back->width, 2u);
    EXPECT_EQ(back->height, 2u);
    auto bd = back->bitmap();
    ASSERT_NE(bd, nullptr);
    EXPECT_EQ(bd->getPixel32(0, 0), 0xFF112233u);
    EXPECT_EQ(bd->getPixel32(1, 0), 0u);
  }
}

TEST_F(GBitmapDataTest, ZeroOrHugeSizesAreRefusedBeforeAllocation) {
  auto node = GBitmapData::create();
  node->width = 60000;
  node->height = 60000;
  EXPECT_ANY_THROW(node->setBodyByte(rt::ByteArray::create()));
  node->width = 0;
  EXPECT_ANY_THROW(node->setBodyByte(rt::ByteArray::create()));
}

TEST_F(GBitmapDataTest, PngBodyFillsTheSameBitmapAndAnnouncesIt) {
  auto png = rt::encodePng(*sample());
  ASSERT_TRUE(png.ok());
  int completes = 0;
  auto node = fileNode(completes, false);
  rt::Value first = node->setBodyByte(rt::ByteArray::create(png.value()));
  auto bd = first.nativeRef<rt::BitmapData>();
  ASSERT_NE(bd, nullptr);
  EXPECT_TRUE(node->isComplete());
  EXPECT_EQ(bd->getPixel32(0, 0), 0u);
  runUntilIdle();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFF112233u);
  EXPECT_EQ(node->bitmap(), bd);
}

// An icon cut from a picture before its decoding turn must see the pixels: decodeNow fills the same bitmap
// at once, announces it once, and the posted decoding then does nothing.
TEST_F(GBitmapDataTest, DecodeNowFillsBeforeTheLoopTurnAndOnlyOnce) {
  auto png = rt::encodePng(*sample());
  ASSERT_TRUE(png.ok());
  int completes = 0;
  auto node = fileNode(completes, false);
  auto bd = node->setBodyByte(rt::ByteArray::create(png.value())).nativeRef<rt::BitmapData>();
  ASSERT_NE(bd, nullptr);
  EXPECT_TRUE(node->decodePending());
  node->decodeNow();
  EXPECT_FALSE(node->decodePending());
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFF112233u);
  EXPECT_EQ(completes, 1);
  bd->setPixel32(0, 0, 0xFF000000);  // a later fill would overwrite this
  node->decodeNow();
  runUntilIdle();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFF000000u);
}

// A screen lets a picture go before its decoding turn (asked for without decoding at once, then disposed):
// the turn must not put it back into the node, keep it in the soft cache or announce it.
TEST_F(GBitmapDataTest, DisposedBeforeItsDecodingTurnStaysEmpty) {
  auto png = rt::encodePng(*sample());
  ASSERT_TRUE(png.ok());
  int completes = 0;
  auto node = fileNode(completes, true);
  node->setBodyByte(rt::ByteArray::create(png.value()));
  ASSERT_TRUE(node->decodePending());
  node->disposeObj();
  EXPECT_FALSE(node->decodePending());
  runUntilIdle();
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(node->obj().isNullish());
  EXPECT_EQ(SoftCache::heldCount(), 0u);

  // Read again, it decodes and lands as before.
  node->setBodyByte(rt::ByteArray::create(png.value()));
  runUntilIdle();
  EXPECT_EQ(completes, 1);
  ASSERT_NE(node->bitmap(), nullptr);
  EXPECT_EQ(node->bitmap()->getPixel32(0, 0), 0xFF112233u);
}

}  // namespace
}  // namespace lib
