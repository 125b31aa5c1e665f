/*
 * Writes archives in memory, reads them back, and damages chosen bytes to see what the reader
 * reports. Adding and output() make the bytes, open() parses them, and problems arrive as ERROR
 * events, not as exceptions, so most tests collect the messages through a listener. That listener
 * has to be added before open(), which raises its errors while it runs. The last test decodes a
 * picture from an entry, which finishes on a later frame.
 */
#include <gtest/gtest.h>

#include "engine/codec/Compression.h"
#include "engine/crypto/Crc32.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/render/ImageDecoder.h"
#include "engine/value/Bind.h"
#include "frame/file/zipArchive/ZipArchive.h"
#include "frame/file/zipArchive/ZipEvent.h"
#include "tests/support/FrameTest.h"

namespace frame::testing {
namespace {

class ZipArchiveTest : public FrameTest {
 protected:
  // Opens `bytes` and returns the error messages raised.
  std::vector<std::string> openCollecting(const std::shared_ptr<ZipArchive>& zip, const std::vector<uint8_t>& bytes) {
    std::vector<std::string> errors;
    zip->addEventListener(ZipEvent::ERROR, rt::makeFunction([&errors](const rt::Value& e) {
                            errors.push_back(e.asNative<ZipEvent>()->message().toString());
                          }));
    zip->open(bytes);
    return errors;
  }
  // The long run of one letter makes the first entry shrink under deflate. The name lengths, 5 and
  // 9 bytes, go into the offsets worked out in the damage test, so the two must change together.
  static std::vector<uint8_t> twoEntries(int method = 8) {
    auto zip = ZipArchive::create();
    zip->addFileFromString("a.txt", std::string(300, 'a'));
    zip->addFileFromString("dir/b.txt", "bee");
    return zip->output(method)->bytes();
  }
  // Writes the value lowest byte first, the order ZIP headers use.
  static void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
};

TEST_F(ZipArchiveTest, RoundTripsStoredAndDeflated) {
  for (int method : {0, 8}) {
    SCOPED_TRACE(method);
    auto zip = ZipArchive::create();
    EXPECT_TRUE(openCollecting(zip, twoEntries(method)).empty());
    ASSERT_EQ(zip->numFiles(), 2);
    EXPECT_EQ(std::string(zip->getFileByName("a.txt")->data().begin(), zip->getFileByName("a.txt")->data().end()),
              std::string(300, 'a'));
    EXPECT_EQ(zip->getFileAt(1)->compressionMethod(), method);
    // Method 0 stores the data unchanged, so both sizes are 300; method 8 has to come out smaller.
    if (method == 0) {
      EXPECT_EQ(zip->getFileAt(0)->compressedSize(), 300);
    } else {
      EXPECT_LT(zip->getFileAt(0)->compressedSize(), 300);
    }
  }
}

TEST_F(ZipArchiveTest, LeadingDataAndALongCommentAreFound) {
  auto bytes = twoEntries();
  // The offsets recorded in the archive do not count these 1000 bytes, so the reader has to allow
  // for the shift to find the entries.
  bytes.insert(bytes.begin(), 1000, 0xCC);  // a program stub before the archive
  auto withComment = bytes;
  // The end record closes with a two-byte comment length. 0xFFFF declares 65535, the longest
  // comment possible, and that many bytes are then appended.
  withComment[withComment.size() - 2] = 0xFF;
  withComment[withComment.size() - 1] = 0xFF;
  withComment.insert(withComment.end(), 65535, 'c');
  auto zip = ZipArchive::create();
  EXPECT_TRUE(openCollecting(zip, withComment).empty());
  EXPECT_EQ(zip->numFiles(), 2);
  EXPECT_EQ(zip->comment()->size(), 65535u);

  // The 22-byte record now starts 65558 bytes from the end, one more than the longest comment
  // allows, so the search gives up.
  withComment.push_back('x');  // the end record is now too far from the end
  auto far = ZipArchive::create();
  EXPECT_EQ(openCollecting(far, withComment), std::vector<std::string>{"Cannot find central directory"});
}

TEST_F(ZipArchiveTest, DamagedEntriesAreReportedAndLeftOut) {
  expectErrorLine("null出错");
  const auto good = twoEntries();
  auto zip = ZipArchive::create();
  zip->open(good);
  // Where the second local header starts: the first header's 30 fixed bytes, its 5-byte name and
  // its compressed data.
  const uint32_t secondLocal = static_cast<uint32_t>(30 + 5 + zip->getFileAt(0)->compressedSize());

  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    int entries;
    std::string error;
  };
  // Counts back from the end: 22 bytes of end record, then the central headers of dir/b.txt (46 +
  // 9) and a.txt (46 + 5). The result is 128 bytes before the end, where the central header of
  // a.txt begins.
  const size_t cenA = good.size() - 22 - (46 + 5) - (46 + 9);
  // Offsets are relative to a central header: 10 is the method, 16 the CRC, 20 the compressed
  // size, 24 the full size and 42 the position of the local header; adding 46 + 5 moves on to the
  // second entry. A bad method or a size past the cap leaves no entries, while the other damage
  // costs only the entry concerned. An empty error text means that only the number of errors is
  // checked.
  const Case cases[] = {
      {"bad CRC", [&](auto& b) { put32(b, cenA + 16, 0x12345678); }, 1, "Entry a.txt: CRC-32 or size does not match"},
      {"bad method", [&](auto& b) { b[cenA + 10] = 12; }, 0, "Invalid compression method!"},
      {"truncated data", [&](auto& b) { put32(b, cenA + 20, 100000); }, 1, "Entry a.txt: data truncated"},
      {"undecodable deflate", [&](auto& b) { b[30 + 5] = 0xFF; }, 1, ""},
      {"second local header past the end", [&](auto& b) { put32(b, cenA + 46 + 5 + 42, secondLocal + 100000); }, 1,
       ""},
      {"second entry over the first", [&](auto& b) { put32(b, cenA + 46 + 5 + 42, 0); }, 1,
       "Entry dir/b.txt: overlaps another entry"},
      {"declared size past the archive cap", [&](auto& b) { put32(b, cenA + 24, 0x20000000); }, 0,
       "Archive inflates past 268435456 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case damages its own copy and opens it in a new archive, so no damage or entry carries
    // over.
    auto bytes = good;
    c.damage(bytes);
    auto damaged = ZipArchive::create();
    const auto errors = openCollecting(damaged, bytes);
    ASSERT_EQ(errors.size(), 1u);
    if (!c.error.empty()) {
      EXPECT_EQ(errors[0], c.error);
    }
    EXPECT_EQ(damaged->numFiles(), c.entries);
  }
}

// Bytes that read as a zlib stream are kept as they are, in the entry and through writing and reading back.
TEST_F(ZipArchiveTest, AddFileFromBytesStoresTheBytesGivenEvenAZlibStream) {
  const std::vector<uint8_t> plain = {'h', 'e', 'l', 'l', 'o', ' ', 'z', 'i', 'p'};
  auto packed = *rt::zlibCompress(plain);
  // Kept to show that adding does not alter the caller's bytes, which are passed as a span.
  const auto before = packed;
  auto zip = ZipArchive::create();
  std::vector<std::string> errors;
  zip->addEventListener(ZipEvent::ERROR, rt::makeFunction([&](const rt::Value& e) {
                          errors.push_back(e.asNative<ZipEvent>()->message().toString());
                        }));
  ZipFile* entry = zip->addFileFromBytes("p", std::span<const uint8_t>(packed));
  EXPECT_EQ(packed, before);
  EXPECT_EQ(entry->data(), packed);
  EXPECT_EQ(entry->size(), static_cast<int32_t>(packed.size()));
  EXPECT_EQ(entry->crc32(), rt::crc32(packed));
  // Reads back both stored and deflated, since a reader that unpacked the entry once too often
  // would return the plain text.
  for (int method : {0, 8}) {
    auto reread = ZipArchive::create();
    ASSERT_TRUE(openCollecting(reread, zip->output(method)->bytes()).empty()) << method;
    ASSERT_TRUE(reread->getFileByName("p")) << method;
    EXPECT_EQ(reread->getFileByName("p")->data(), packed) << method;
  }
  // A name already in use raises an error, yet the entry is still appended, so the count becomes
  // 2. Missing bytes, by contrast, return null and add nothing.
  zip->addFileFromBytes("p", std::span<const uint8_t>(plain));
  EXPECT_EQ(errors, std::vector<std::string>{"File: p already exists."});
  EXPECT_EQ(zip->numFiles(), 2);
  EXPECT_EQ(zip->addFileFromBytes("none", std::nullopt), nullptr);
  zip->removeFileAt(0);
  EXPECT_EQ(zip->getFileByName("p"), nullptr);
  EXPECT_EQ(zip->numFiles(), 1);
}

TEST_F(ZipArchiveTest, AsyncDisplayObjectDecodesAPictureOnALaterTurn) {
  auto zip = ZipArchive::create();
  auto png = rt::encodePng(*rt::BitmapData::create(5, 3, true, 0xFF00FF00));
  ASSERT_TRUE(png.ok());
  zip->addFileFromBytes("img/a.png", std::span<const uint8_t>(png.value()));
  zip->addFileFromString("notes.txt", "no picture");
  std::vector<std::string> errors;
  zip->addEventListener(ZipEvent::ERROR, rt::makeFunction([&errors](const rt::Value& e) {
                          errors.push_back(e.asNative<ZipEvent>()->message().toString());
                        }));
  std::shared_ptr<rt::DisplayObject> shown;
  zip->getAsyncDisplayObject("img/a.png", [&](std::shared_ptr<rt::DisplayObject> d) { shown = std::move(d); });
  // This entry exists but is no picture. Its callback must not run at all; the failure is reported
  // as an ERROR event instead.
  zip->getAsyncDisplayObject("notes.txt", [&](std::shared_ptr<rt::DisplayObject>) { ADD_FAILURE(); });
  zip->getAsyncDisplayObject("missing.png");
  // Only the missing name is reported before a frame has run. The two decodes are still waiting,
  // so nothing is shown and the text entry has not failed yet.
  ASSERT_EQ(errors, std::vector<std::string>{"找不到文件的名称 : missing.png"});  // at once
  EXPECT_FALSE(shown);
  stepFrames(1);
  auto* bitmap = dynamic_cast<rt::Bitmap*>(shown.get());
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->bitmapData()->width(), 5);
  EXPECT_EQ(errors.size(), 2u);  // the text entry failed to decode
}

}  // namespace
}  // namespace frame::testing
