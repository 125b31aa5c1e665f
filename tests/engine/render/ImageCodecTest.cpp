#include "engine/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

PixelImage sample() {
  PixelImage image(3, 2);
  image.at(0, 0) = 0xFFFF0000;
  image.at(1, 0) = 0xFF00FF00;
  image.at(2, 0) = 0xFF0000FF;
  image.at(0, 1) = premultiply(0x80FFFFFF);
  image.at(1, 1) = 0;
  image.at(2, 1) = 0xFF123456;
  return image;
}

TEST(ImageCodec, PngRoundTripKeepsPixels) {
  PixelImage image = sample();
  auto png = encodePng(image.view());
  ASSERT_TRUE(png.ok()) << png.status().toString();
  ASSERT_GT(png->size(), 8u);
  EXPECT_EQ((*png)[1], 'P');
  auto back = decodeImage(*png);
  ASSERT_TRUE(back.ok()) << back.status().toString();
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, image.pixels);
}

// The PNG reader loops over a chunk that runs past the end of its bytes, or past the end when no end chunk
// comes: such a picture is refused first.
TEST(ImageCodec, APngWhoseChunkRunsPastItsEndIsRefusedBeforeDecoding) {
  auto png = encodePng(sample().view());
  ASSERT_TRUE(png.ok());
  std::vector<uint8_t> cut(png->begin(), png->end() - 5);  // into the IEND chunk
  EXPECT_FALSE(decodeImage(cut).ok());
  std::vector<uint8_t> longer(png->begin(), png->end());
  longer[8 + 3] = 0xFF;  // the header chunk now claims 255 bytes
  EXPECT_FALSE(decodeImage(longer).ok());
  std::vector<uint8_t> clean(png->begin(), png->end() - 12);  // ends at a chunk boundary, without IEND
  EXPECT_FALSE(decodeImage(clean).ok());
  EXPECT_TRUE(decodeImage(*png).ok());
}

// The GIF decoder sizes its surface by the image's own descriptor, not by the screen's: that size is held to
// the limits too.
TEST(ImageCodec, AGifImageIsHeldToTheLimitsByItsOwnDescriptor) {
  std::vector<uint8_t> gif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,
                              0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00,
                              0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02,
                              0x44, 0x01, 0x00, 0x3B};
  auto one = decodeImage(gif);
  ASSERT_TRUE(one.ok()) << one.status().toString();
  EXPECT_EQ(one->width, 1);
  auto huge = gif;
  huge[32] = huge[33] = huge[34] = huge[35] = 0xFF;  // the image descriptor claims 65535 x 65535
  EXPECT_FALSE(decodeImage(huge).ok());
  std::vector<uint8_t> noImage(gif.begin(), gif.begin() + 27);
  EXPECT_FALSE(decodeImage(noImage).ok());
}

// The decoder draws the first image into the screen at its offset and reads its colour table and data as
// if they were there: an image off the screen, or whose table or data run past the end, is refused first.
TEST(ImageCodec, AGifImageMustLieOnTheScreenAndFitInItsBytes) {
  const std::vector<uint8_t> gif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,
                                    0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
                                    0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
  ASSERT_TRUE(decodeImage(gif).ok());
  struct Case {
    const char* name;
    size_t at;
    uint8_t value;
  };
  for (const Case& c : {Case{"left offset", 20, 0x01}, Case{"top offset", 22, 0x01},
                        Case{"local colour table", 28, 0x87}, Case{"code size", 29, 0x0C}, Case{"data block", 30, 0x40}}) {
    auto bad = gif;
    bad[c.at] = c.value;
    EXPECT_FALSE(decodeImage(bad).ok()) << c.name;
  }
  EXPECT_FALSE(decodeImage(std::span(gif).first(32)).ok()) << "data cut before its terminator";
}

// A GIF of `width` x `height` pixels of a four-colour table, the indices given row by row in the order the
// data holds them. Its LZW data sends a clear code after every two indices, so each code stays 3 bits wide.
std::vector<uint8_t> gifOf(int width, int height, const std::vector<uint8_t>& indices, bool interlaced,
                           int transparent = -1) {
  std::vector<uint8_t> b = {'G', 'I', 'F', '8', '9', 'a', uint8_t(width), 0, uint8_t(height), 0, 0x81, 0, 0};
  const std::vector<uint8_t> table = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0x10, 0x20, 0x30};
  b.insert(b.end(), table.begin(), table.end());
  if (transparent >= 0) b.insert(b.end(), {0x21, 0xF9, 4, 1, 0, 0, uint8_t(transparent), 0});
  b.insert(b.end(), {0x2C, 0, 0, 0, 0, uint8_t(width), 0, uint8_t(height), 0, uint8_t(interlaced ? 0x40 : 0), 2});
  std::vector<uint8_t> data;
  uint32_t held = 0;
  int bits = 0;
  auto put = [&](uint32_t code) {
    held |= code << bits;
    for (bits += 3; bits >= 8; bits -= 8, held >>= 8) data.push_back(uint8_t(held));
  };
  for (size_t i = 0; i < indices.size(); ++i) {
    if (i % 2 == 0) put(4);  // clear
    put(indices[i]);
  }
  put(5);  // end
  if (bits > 0) data.push_back(uint8_t(held));
  b.push_back(uint8_t(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  b.insert(b.end(), {0, 0x3B});
  return b;
}

TEST(ImageCodec, DecodesAGifsColoursRowsAndTransparency) {
  auto plain = decodeImage(gifOf(3, 2, {0, 1, 2, 3, 0, 1}, false, 3));
  ASSERT_TRUE(plain.ok()) << plain.status().toString();
  ASSERT_EQ(plain->width, 3);
  ASSERT_EQ(plain->height, 2);
  EXPECT_EQ(plain->pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0, 0xFFFF0000, 0xFF00FF00}));

  // Interlaced data holds rows 0, 4, then 2, then 1, 3.
  auto interlaced = decodeImage(gifOf(1, 5, {0, 1, 2, 3, 0}, true));
  ASSERT_TRUE(interlaced.ok()) << interlaced.status().toString();
  EXPECT_EQ(interlaced->pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF102030, 0xFF0000FF, 0xFFFF0000, 0xFF00FF00}));

  // Data that ends early leaves the rest transparent.
  auto shortData = decodeImage(gifOf(3, 2, {1, 1}, false));
  ASSERT_TRUE(shortData.ok()) << shortData.status().toString();
  EXPECT_EQ(shortData->pixels, (std::vector<uint32_t>{0xFF00FF00, 0xFF00FF00, 0, 0, 0, 0}));
}

TEST(ImageCodec, DecodesJpegAsOpaque) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, 0xFFFF0000);
  std::vector<uint8_t> bytes(64 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_EQ(IMG_SaveJPG_RW(surface, rw, 0, 95), 0) << IMG_GetError();
  bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);

  auto image = decodeImage(bytes);
  ASSERT_TRUE(image.ok()) << image.status().toString();
  const uint32_t p = image->at(4, 4);
  EXPECT_EQ(p >> 24, 0xFFu);
  EXPECT_GT((p >> 16) & 0xFF, 240u);
  EXPECT_LT(p & 0xFF, 16u);
}

TEST(ImageCodec, RejectsBytesThatAreNotAnImage) {
  const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  auto bad = decodeImage(junk);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.status().code(), StatusCode::DataLoss);
  EXPECT_EQ(decodeImage({}).status().code(), StatusCode::InvalidArgument);
  PixelImage truncated = sample();
  auto png = encodePng(truncated.view());
  ASSERT_TRUE(png.ok());
  png->resize(png->size() / 2);
  EXPECT_FALSE(decodeImage(*png).ok());

  // Other formats the library could read are refused, and a PNG header past the limits is refused
  // before anything is decoded.
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
  EXPECT_EQ(decodeImage(std::vector<uint8_t>(svg.begin(), svg.end())).status().code(), StatusCode::DataLoss);
  auto huge = encodePng(sample().view()).value();
  for (size_t i = 16; i < 24; ++i) huge[i] = i % 4 == 0 ? 0x00 : 0x7F;  // 0x007F7F7F by 0x007F7F7F
  EXPECT_EQ(decodeImage(huge).status().code(), StatusCode::InvalidArgument);
}

// A JPEG that stops after its frame header: start of image, a JFIF segment, then a baseline frame of
// `width` x `height` with one component.
std::vector<uint8_t> jpegHeader(uint16_t width, uint16_t height) {
  std::vector<uint8_t> b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  const std::vector<uint8_t> frame = {0xFF, 0xC0, 0x00, 0x0B, 8,  static_cast<uint8_t>(height >> 8),
                                      static_cast<uint8_t>(height), static_cast<uint8_t>(width >> 8),
                                      static_cast<uint8_t>(width), 1, 1, 0x11, 0};
  b.insert(b.end(), frame.begin(), frame.end());
  return b;
}

TEST(ImageCodec, AJpegFrameHeaderPastTheLimitsIsRefusedBeforeDecoding) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    StatusCode code;
    const char* says;
  };
  auto cut = jpegHeader(64, 64);
  cut.resize(26);
  auto filled = jpegHeader(65000, 65000);
  filled.insert(filled.begin() + 2, {0xFF, 0xFF});  // fill bytes before a marker are allowed
  const Case cases[] = {
      {"65,000 x 65,000", jpegHeader(65000, 65000), StatusCode::InvalidArgument, "declares 65000x65000"},
      {"8,000 x 8,000", jpegHeader(8000, 8000), StatusCode::InvalidArgument, "declares 8000x8000"},
      {"after fill bytes", filled, StatusCode::InvalidArgument, "declares 65000x65000"},
      {"a height of 0", jpegHeader(64, 0), StatusCode::InvalidArgument, "declares 64x0"},
      {"cut inside the frame", cut, StatusCode::DataLoss, "no readable frame header"},
      {"a scan before any frame", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1, 1, 0, 0, 0x3F, 0},
       StatusCode::DataLoss, "no readable frame header"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = decodeImage(c.bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.status().code(), c.code);
    EXPECT_NE(result.status().message().find(c.says), std::string::npos) << result.status().message();
  }
}

}  // namespace
}  // namespace rt
