// Frame cost of a small change inside a layer on a 640x1136 stage: one row's caption of a list screen (a
// masked scroll pane of 100 rounded rows, each with an icon and a caption, over a full-screen background),
// and the silver figure of a pop-up window (a picture frame around a masked content: a title, the figure,
// ten item rows) over a main screen, the window faded or not. Each iteration changes the text and renders.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/text/TextField.h"
#include "engine/render/StageRenderer.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

std::shared_ptr<rt::BitmapData> roundIcon(int side) {
  auto icon = rt::BitmapData::create(side, side, true, 0);
  const double middle = (side - 1) / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (std::hypot(x - middle, y - middle) < middle - 1)
        icon->setPixel32(x, y, 0xFF000000u | uint32_t(x * 255 / side) << 16 | uint32_t(y * 255 / side) << 8 | 0x80);
  return icon;
}

std::shared_ptr<rt::TextField> text(double x, double y, double width, const std::string& content) {
  auto field = rt::TextField::create();
  field->setX(x);
  field->setY(y);
  field->setWidth(width);
  field->setHeight(28);
  field->setTextColor(0xFFFFFF);
  field->setText(content);
  return field;
}

// An opaque plate: item rows and the masks (a mask shows where its drawing is opaque).
std::shared_ptr<rt::Bitmap> plate(double x, double y, int width, int height, uint32_t argb) {
  auto bitmap = rt::Bitmap::create(rt::BitmapData::create(width, height, false, argb));
  bitmap->setX(x);
  bitmap->setY(y);
  return bitmap;
}

struct Screen {
  Screen() : loop(std::make_shared<rt::ManualClock>()), renderer(kWidth, kHeight) {
    stage = rt::Stage::create(loop, kWidth, kHeight);
    auto background = rt::BitmapData::create(kWidth, kHeight, false, 0xFF203040);
    background->noise(7, 40, 90, 7);
    stage->addChild(rt::Bitmap::create(background));
  }

  // Renders once; set LAYER_BENCH_PNG=path to look at the screen.
  void firstFrame() {
    renderer.render(*stage);
    if (const char* path = std::getenv("LAYER_BENCH_PNG")) (void)renderer.writePng(path);
  }

  rt::FrameLoop loop;
  rt::StageRenderer renderer;
  std::shared_ptr<rt::Stage> stage;
};

// A list screen: a title over a pane of 100 rows of 105 pixels, masked to 600x900.
struct ListScreen : Screen {
  ListScreen() {
    stage->addChild(text(40, 40, 400, "Cards"));
    auto pane = stage->addChild(rt::Sprite::create());
    pane->setX(20);
    pane->setY(150);
    const auto icon = roundIcon(80);
    for (int i = 0; i < 100; ++i) {
      auto row = pane->addChild(rt::Sprite::create());
      row->setY(i * 115);
      auto& g = row->graphics();
      g.lineStyle(2, 0x8A6A3A, 1);
      g.beginFill(0x2A2320, 1);
      g.drawRoundRect(0, 0, 600, 105, 12, 12);
      g.endFill();
      auto picture = row->addChild(rt::Bitmap::create(icon));
      picture->setX(12);
      picture->setY(12);
      captions.push_back(row->addChild(text(110, 38, 400, "Card " + std::to_string(i) + "  Lv.1")));
    }
    pane->setMask(stage->addChild(plate(20, 150, 600, 900, 0xFF000000)));
    firstFrame();
  }

  std::vector<std::shared_ptr<rt::TextField>> captions;
};

// A main screen under a 520x640 window: 40 cards in a grid (an icon and a name each; every fifth card
// tilted and smoothed, every seventh faded), two glowing titles.
struct PopupScreen : Screen {
  explicit PopupScreen(double windowAlpha) {
    const auto icon = roundIcon(64);
    for (int column = 0; column < 5; ++column) {
      for (int line = 0; line < 8; ++line) {
        const int n = line * 5 + column;
        auto card = stage->addChild(rt::Sprite::create());
        card->setX(20 + column * 124);
        card->setY(140 + line * 120);
        card->addChild(rt::Bitmap::create(icon, rt::PixelSnapping::Auto, n % 5 == 0));
        card->addChild(text(0, 70, 110, "Card " + std::to_string(n)));
        if (n % 5 == 0) card->setRotation(n * 3.0 - 20);
        if (n % 7 == 0) card->setAlpha(0.6);
      }
    }
    for (int i = 0; i < 2; ++i) {
      auto title = stage->addChild(text(40 + i * 300, 40, 200, i == 0 ? "Heroes" : "Rewards"));
      title->setFilters({rt::GlowFilter::create(0xFFCC00, 1, 8, 8, 2, 2)});
    }

    auto window = stage->addChild(rt::Sprite::create());
    window->setX(60);
    window->setY(250);
    window->setAlpha(windowAlpha);
    auto frame = rt::BitmapData::create(520, 640, true, 0xF0302418);
    frame->fillRect(rt::Rectangle(8, 8, 504, 624), 0xF0403020);
    window->addChild(rt::Bitmap::create(frame));
    // As a window skin has it: everything inside the frame is one content, masked to the frame's inside.
    auto content = window->addChild(rt::Sprite::create());
    content->setX(20);
    content->setY(20);
    content->addChild(text(10, 0, 300, "Sale"));
    silver = content->addChild(text(310, 0, 160, "Silver 100"));
    for (int i = 0; i < 10; ++i) {
      content->addChild(plate(0, 50 + i * 60, 480, 54, 0xFF2A2320));
      auto picture = content->addChild(rt::Bitmap::create(icon));
      picture->setX(6);
      picture->setY(45 + i * 60);
      content->addChild(text(90, 64 + i * 60, 300, "Card " + std::to_string(i)));
    }
    content->setMask(window->addChild(plate(20, 20, 480, 600, 0xFF000000)));
    firstFrame();
  }

  std::shared_ptr<rt::TextField> silver;
};

void BM_ListRowText(benchmark::State& state) {
  ListScreen screen;
  int step = 0;
  for (auto _ : state) {
    screen.captions[3]->setText("Card 3  Lv." + std::to_string(++step % 60 + 1));
    benchmark::DoNotOptimize(screen.renderer.render(*screen.stage));
  }
  state.counters["inPart"] = static_cast<double>(screen.renderer.framesDrawnInPart()) /
                             static_cast<double>(screen.renderer.framesDrawn());
}
BENCHMARK(BM_ListRowText)->Unit(benchmark::kMillisecond);

void runPopupSilver(benchmark::State& state, double windowAlpha) {
  PopupScreen screen(windowAlpha);
  int step = 0;
  for (auto _ : state) {
    screen.silver->setText("Silver " + std::to_string(100 + ++step % 900));
    benchmark::DoNotOptimize(screen.renderer.render(*screen.stage));
  }
  state.counters["inPart"] = static_cast<double>(screen.renderer.framesDrawnInPart()) /
                             static_cast<double>(screen.renderer.framesDrawn());
}

void BM_PopupSilverText(benchmark::State& state) { runPopupSilver(state, 1); }
BENCHMARK(BM_PopupSilverText)->Unit(benchmark::kMillisecond);

void BM_FadedPopupSilverText(benchmark::State& state) { runPopupSilver(state, 0.95); }
BENCHMARK(BM_FadedPopupSilverText)->Unit(benchmark::kMillisecond);

}  // namespace
