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

}  // namespace
}  // namespace rt
