/*
 * Runs a shell frame by frame on a clock advanced by hand and checks what comes out: the
 * screenshot, the frames a window is given, the events the stage receives and the log. Where a
 * window is needed, a scripted double is handed to the shell; it gives up queued input when polled
 * and records the last frame presented to it. A test therefore changes the stage or fills the
 * queue first, steps frames, and only then reads the double or the stage.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextEvent.h"
#include "engine/display/filters/FilterMath.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/StageRenderer.h"
#include "engine/shell/Shell.h"
#include "engine/value/Bind.h"

namespace rt {
namespace {

// A window that replays scripted input and counts the frames shown and what they changed.
class ScriptedWindow final : public Window {
 public:
  void present(const PixelView& frame, const FrameChange& change) override {
    ++presented;
    lastWidth = frame.width;
    lastHeight = frame.height;
    lastWhole = change.whole;
    // Copied into a vector of its own, so a test can still read the boxes after present() has
    // returned.
    lastBoxes.assign(change.boxes.begin(), change.boxes.end());
  }
  // The exchange empties the queue as it hands it over, so a batch of events is delivered once and
  // the next frame polls nothing.
  std::vector<WindowEvent> pollEvents() override { return std::exchange(pending, {}); }
  void setTextInput(bool on) override { textInput = on; }
  // Half of the 640 by 1136 frame in each direction, so lastWidth and lastHeight can tell a
  // stage-sized frame from a window-sized one.
  int width() const override { return 320; }
  int height() const override { return 568; }

  std::vector<WindowEvent> pending;
  int presented = 0;
  int lastWidth = 0;
  int lastHeight = 0;
  bool lastWhole = false;
  std::vector<PixelBox> lastBoxes;
  bool textInput = false;
};

class ShellTest : public ::testing::Test {
 protected:
  ShellOptions manualOptions() {
    ShellOptions options;
    options.clock = clock;
    return options;
  }
  void stepFrames(Shell& shell, int frames) {
    for (int i = 0; i < frames; ++i) {
      // Time moves before the frame runs, so even the first frame sees one full interval pass.
      // Running the frame first would leave the last interval uncounted.
      clock->advance(shell.loop().frameIntervalMs());
      shell.loop().runFrame();
    }
  }

  // Shared with the shell through manualOptions(), so advancing it here is what the shell's own
  // loop sees.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(ShellTest, HeadlessRunWritesThePngOfTheStage) {
  auto shell = Shell::create(manualOptions());
  ASSERT_FALSE(shell->hasWindow());
  shell->stage().setColor(0x336699);
  auto box = shell->stage().addChild(Shape::create());
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 10, 10);
  stepFrames(*shell, 3);

  // The process id keeps test processes that run at the same time from writing to one another's
  // picture.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("shell_test_" + std::to_string(::getpid()) + ".png"))
          .string();
  ASSERT_TRUE(shell->writeScreenshot(path).ok());
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Removed before the checks below, since a failed ASSERT returns from the test and would leave
  // the file behind.
  std::filesystem::remove(path);
  ASSERT_FALSE(bytes.empty());

  Result<PixelImage> image = decodeImage(bytes);
  ASSERT_TRUE(image.ok()) << image.status().toString();
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 1136);
  // This point lies outside the 10 by 10 square and shows the stage colour, (5, 5) lies inside it.
  // Both come back with alpha 0xFF, though the colours were given without one.
  EXPECT_EQ(image->at(320, 600), 0xFF336699u);
  EXPECT_EQ(image->at(5, 5), 0xFFFF0000u);
}

TEST_F(ShellTest, TweensRunOnTheShellsClock) {
  auto shell = Shell::create(manualOptions());
  auto sprite = shell->stage().addChild(Sprite::create());
  TweenVars vars;
  vars.set("x", 240);
  vars.ease = Ease::linear();
  shell->tweens().to(sprite, 1, std::move(vars));
  stepFrames(*shell, 12);  // half a second at 24 fps
  // Twelve intervals of 1/24 s make 0.5 s of a 1 s linear tween: 240 * 0.5 = 120. The tolerance
  // takes up rounding in the summed intervals.
  EXPECT_NEAR(sprite->x(), 120, 1e-9);
}

TEST_F(ShellTest, WindowShowsOnlyChangedFrames) {
  auto window = std::make_unique<ScriptedWindow>();
  // Taken before the move, because the shell owns the window afterwards. The pointer is good only
  // while the shell lives.
  ScriptedWindow* view = window.get();
  auto shell = Shell::createWithWindow(manualOptions(), std::move(window));
  stepFrames(*shell, 3);
  // Three frames ran but only the first had anything new to show; the other two found the stage
  // unchanged.
  EXPECT_EQ(view->presented, 1);
  EXPECT_EQ(view->lastWidth, 640);
  EXPECT_EQ(view->lastHeight, 1136);
  shell->stage().setColor(0x000000);
  stepFrames(*shell, 1);
  EXPECT_EQ(view->presented, 2);
}

// Whether `boxes` cover the stage pixels [x0, x1) x [y0, y1).
bool covered(const std::vector<PixelBox>& boxes, int x0, int y0, int x1, int y1) {
  // Each pixel may lie in a different box, so two boxes side by side cover a range that neither
  // covers alone. Ends are exclusive: a box from 100 to 120 holds x = 119 but not 120. An empty
  // range counts as covered, and an empty list covers no other range.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (std::none_of(boxes.begin(), boxes.end(),
                       [&](const PixelBox& b) { return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1; }))
        return false;
  return true;
}

TEST_F(ShellTest, TheWindowIsToldWhatChangedAndAllOfItAfterAResize) {
  auto window = std::make_unique<ScriptedWindow>();
  ScriptedWindow* view = window.get();
  auto shell = Shell::createWithWindow(manualOptions(), std::move(window));
  auto box = shell->stage().addChild(Shape::create());
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 20, 20);
  box->setX(100);
  stepFrames(*shell, 1);
  EXPECT_EQ(view->presented, 1);
  EXPECT_TRUE(view->lastWhole);

  // A move: where the box was and where it is, and little else.
  box->setX(200);
  stepFrames(*shell, 1);
  EXPECT_EQ(view->presented, 2);
  EXPECT_FALSE(view->lastWhole);
  // The place the box left must be reported too, or the window would go on showing the box there.
  EXPECT_TRUE(covered(view->lastBoxes, 100, 0, 120, 20));
  EXPECT_TRUE(covered(view->lastBoxes, 200, 0, 220, 20));
  // A row far below the box. Without this check, a change list that simply spans the stage would
  // pass the two checks above.
  EXPECT_FALSE(covered(view->lastBoxes, 0, 500, 640, 501));

  // Nothing changed: nothing shown.
  stepFrames(*shell, 2);
  EXPECT_EQ(view->presented, 2);

  // A picture written between two frames draws the change; the window still gets it with the next frame.
  box->setX(300);
  // The suffix keeps this name apart from the one the headless test uses in the same process.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("shell_test_" + std::to_string(::getpid()) + "_shot.png")).string();
  ASSERT_TRUE(shell->writeScreenshot(path).ok());
  std::filesystem::remove(path);
  stepFrames(*shell, 1);
  EXPECT_EQ(view->presented, 3);
  EXPECT_FALSE(view->lastWhole);
  // The window last showed the box at 200, so that area is still due although the screenshot has
  // already drawn the move to 300.
  EXPECT_TRUE(covered(view->lastBoxes, 200, 0, 220, 20));
  EXPECT_TRUE(covered(view->lastBoxes, 300, 0, 320, 20));

  // A resize takes the whole frame, though the stage did not change.
  WindowEvent resized;
  // Only the kind is set, and the double keeps reporting the same size: the event alone has to
  // bring the whole frame.
  resized.kind = WindowEvent::Kind::Resize;
  view->pending = {resized};
  stepFrames(*shell, 1);
  EXPECT_EQ(view->presented, 4);
  EXPECT_TRUE(view->lastWhole);
}

TEST_F(ShellTest, WindowInputReachesTheStage) {
  auto window = std::make_unique<ScriptedWindow>();
  ScriptedWindow* view = window.get();
  auto shell = Shell::createWithWindow(manualOptions(), std::move(window));
  auto button = shell->stage().addChild(Sprite::create());
  button->graphics().beginFill(0xFFFFFF);
  button->graphics().drawRect(100, 100, 50, 50);

  std::vector<std::string> got;
  // The click comes with the release, and its stageX is that of the release: pressed at 120,
  // released at 121, hence "click 121" below.
  button->addEventListener(MouseEvent::CLICK, makeFunction([&](MouseEvent& e) {
                             got.push_back("click " + std::to_string(static_cast<int>(e.stageX())));
                           }));
  shell->stage().addEventListener(KeyboardEvent::KEY_DOWN, makeFunction([&](KeyboardEvent& e) {
                                    got.push_back("key " + std::to_string(e.keyCode()));
                                  }));

  auto event = [](WindowEvent::Kind kind, double x = 0, double y = 0) {
    WindowEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
  };
  // Lies outside the button's square from 100 to 150 and is queued between the first pointer's
  // press and release, which must still make a click despite it.
  WindowEvent second = event(WindowEvent::Kind::PointerDown, 10, 10);
  second.touch = true;
  second.primary = false;  // a second finger does not press
  WindowEvent enter = event(WindowEvent::Kind::KeyDown);
  enter.keyCode = 13;
  view->pending = {event(WindowEvent::Kind::PointerDown, 120, 120), second,
                   event(WindowEvent::Kind::PointerUp, 121, 120), enter};
  stepFrames(*shell, 1);
  EXPECT_EQ(got, (std::vector<std::string>{"click 121", "key 13"}));
  EXPECT_FALSE(view->textInput);

  view->pending = {event(WindowEvent::Kind::Quit)};
  // No time is added here: the quit event is picked up by a frame that runs with the clock
  // standing still.
  shell->loop().runFrame();
  EXPECT_TRUE(shell->loop().quitRequested());
}

TEST_F(ShellTest, NoWindowFallsBackToHeadlessWithALogLine) {
  // A video driver that does not exist makes opening the window fail the way a missing display does.
  const char* saved = std::getenv("SDL_VIDEODRIVER");
  // Copied into a string because the setenv() below may invalidate the pointer that getenv()
  // returned.
  const std::string previous = saved ? saved : "";
  ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  ShellOptions options = manualOptions();
  options.headless = false;
  // Has to exist before the shell is created, since the fallback line is logged during creation.
  CapturedLog log;
  auto shell = Shell::create(options);
  // Put back before the checks, so later tests see the environment as it was. A variable that was
  // not set is removed, as an empty value is not the same as none.
  if (saved)
    ::setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
  else
    ::unsetenv("SDL_VIDEODRIVER");
  EXPECT_FALSE(shell->hasWindow());
  EXPECT_TRUE(log.contains("running headless"));
  stepFrames(*shell, 1);
  // The fallback shell still draws its frames, it just has no window to give them to.
  EXPECT_EQ(shell->renderer().framesDrawn(), 1u);
}

}  // namespace
}  // namespace rt
