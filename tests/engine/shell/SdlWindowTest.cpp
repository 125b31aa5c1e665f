// The SDL window on SDL's offscreen driver, whose surface holds what the display would be sent: what the
// frames shown in part leave there is what a whole frame shows, and a resized window shows the whole
// letterbox again.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/render/StageRenderer.h"
#include "engine/shell/Shell.h"
#include "engine/shell/internal/Letterbox.h"

namespace rt {
namespace {

constexpr uint32_t kMarker = 0xFF13579Bu;

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    if (saved) saved_ = saved;
    hadDriver_ = saved != nullptr;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ShellOptions options;
    options.clock = clock_;
    options.headless = false;
    options.window.stageWidth = options.stageWidth;
    options.window.stageHeight = options.stageHeight;
    Result<std::unique_ptr<Window>> window = Window::openSdl(options.window);
    if (!window.ok()) GTEST_SKIP() << window.status().message();
    shell_ = Shell::createWithWindow(options, std::move(window).value());
    for (Uint32 id = 1; id < 64 && !sdl_; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::string(SDL_GetWindowTitle(w)) == "client") sdl_ = w;
    ASSERT_NE(sdl_, nullptr);
  }
  void TearDown() override {
    shell_.reset();
    if (hadDriver_)
      ::setenv("SDL_VIDEODRIVER", saved_.c_str(), 1);
    else
      ::unsetenv("SDL_VIDEODRIVER");
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock_->advance(shell_->loop().frameIntervalMs());
      shell_->loop().runFrame();
    }
  }
  SDL_Surface& surface() { return *SDL_GetWindowSurface(sdl_); }
  uint32_t& shown(int x, int y) {
    SDL_Surface& s = surface();
    return static_cast<uint32_t*>(s.pixels)[static_cast<size_t>(y) * (s.pitch / 4) + x];
  }
  // Where the window shows stage point (x, y).
  std::pair<int, int> windowPoint(double x, double y) {
    internal::Letterbox box;
    box.fit(shell_->stage().stageWidth(), shell_->stage().stageHeight(), surface().w, surface().h);
    const PixelBox v = box.viewport();
    return {v.x0 + static_cast<int>(x * (v.x1 - v.x0) / shell_->stage().stageWidth()),
            v.y0 + static_cast<int>(y * (v.y1 - v.y0) / shell_->stage().stageHeight())};
  }
  // The window's pixels that differ from the last frame drawn whole into a window of its size.
  int differing() {
    SDL_Surface& s = surface();
    internal::Letterbox box;
    box.fit(shell_->stage().stageWidth(), shell_->stage().stageHeight(), s.w, s.h);
    std::vector<uint32_t> whole(static_cast<size_t>(s.w) * s.h);
    box.draw(shell_->renderer().pixels(), box.whole(), whole.data(), s.w);
    int out = 0;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) out += (shown(x, y) & 0xFFFFFFu) != (whole[static_cast<size_t>(y) * s.w + x] & 0xFFFFFFu);
    return out;
  }

  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  std::unique_ptr<Shell> shell_;
  SDL_Window* sdl_ = nullptr;
  std::string saved_;
  bool hadDriver_ = false;
};

TEST_F(SdlWindowTest, FramesShownInPartLeaveWhatAWholeFrameShows) {
  ASSERT_EQ(surface().format->BytesPerPixel, 4u);
  Stage& stage = shell_->stage();
  stage.setColor(0x204060);
  std::vector<std::shared_ptr<Shape>> boxes;
  for (int i = 0; i < 4; ++i) {
    auto box = stage.addChild(Shape::create());
    box->graphics().beginFill(0x30A0F0 + i * 0x202000);
    box->graphics().drawRoundRect(0, 0, 61.5, 43.25, 12, 12);
    box->setX(20 + 130 * i);
    box->setY(100 + 90 * i);
    boxes.push_back(box);
  }
  step();
  EXPECT_EQ(differing(), 0);
  const uint64_t partBefore = shell_->renderer().framesDrawnInPart();
  for (int frame = 1; frame <= 24; ++frame) {
    // A mark below every box: only a whole frame writes over it.
    const auto [mx, my] = windowPoint(600, 1100);
    const uint32_t under = std::exchange(shown(mx, my), kMarker);
    for (size_t i = 0; i < boxes.size(); ++i) {
      boxes[i]->setX(boxes[i]->x() + 3.3 * static_cast<double>(i + 1));
      boxes[i]->setY(boxes[i]->y() + 1.7 * frame);
      boxes[i]->setAlpha(1 - frame * 0.02 * static_cast<double>(i));
    }
    step();
    EXPECT_EQ(shown(mx, my), kMarker) << "frame " << frame << " was sent whole";
    shown(mx, my) = under;
    ASSERT_EQ(differing(), 0) << "frame " << frame;
  }
  EXPECT_EQ(shell_->renderer().framesDrawnInPart() - partBefore, 24u);
  // A new size: the whole letterbox again, though the stage did not change.
  SDL_SetWindowSize(sdl_, 300, 700);
  step();
  EXPECT_EQ(surface().w, 300);
  EXPECT_EQ(differing(), 0);
  // The bars above and below, black: drawn, not left as the new surface came.
  EXPECT_EQ(shown(150, 2), 0xFF000000u);
  EXPECT_EQ(shown(150, 697), 0xFF000000u);
}

}  // namespace
}  // namespace rt
