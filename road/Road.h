#pragma once
// The scripted road of a headless run: from the login window through the first campaign fight and back to
// the home screen (or through an arena duel, or a world-boss fight, to its result), tapped as a player would, by the tutorial anchors and the screens' own elements, each
// only once it exists, stands on the display and has stood still for a moment. Each step, once reached,
// writes its picture (NN-step.png) and a line of what the player holds into the report.
//
// EXAMPLE:
//   road::Road road(*shell, {.pictures = "build/screenshots", .report = "build/screenshots/road.txt"});
//   ... run frames until road.finished() ...

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Point.h"

namespace rt {
class DisplayObject;
class Shell;
}  // namespace rt

namespace road {

class Road {
 public:
  struct Options {
    std::string pictures;  // folder of the steps' pictures; none when empty
    std::string report;    // the report file; none when empty
    // Frames a step may take before the road gives up on it (24 a second).
    uint64_t stepFrames = 2400;
    // After the login: the first campaign fight and back home, or a round of the screens a player opens
    // most (friends, guild, its members, album, bag, inbox and home again), each timed from the tap, or
    // an arena duel with the first challenger, or a world-boss fight, each to its result screen.
    enum class Route : uint8_t { Fight, Screens, Arena, Boss };
    Route route = Route::Fight;
  };

  Road(rt::Shell& shell, Options options);
  ~Road();
  Road(const Road&) = delete;
  Road& operator=(const Road&) = delete;

  bool finished() const { return next_ >= steps_.size(); }
  bool failed() const { return failed_; }
  // The step the road waits for, or "" once finished.
  std::string waitingFor() const;
  // The class of the screen on top (the last window, else the centre module, else the login window).
  std::string topScreen() const;
  // A picture written by another part of the program in this frame, before the road's render, in cpuMs of
  // processor time: the frame is the writer's cost, not the program's, and is not counted, nor is that time
  // in the share of a processor home takes standing on its own.
  void pictureWrittenElsewhere(double cpuMs) {
    pictureWritten_ = true;
    reachedCpuMs_ += cpuMs;
  }

 private:
  enum class Act : uint8_t { Tap, Press, Release, None };
  struct Step {
    std::string name;
    std::string top;  // the screen that must be on top
    std::function<std::optional<rt::Point>()> point;  // where to act, once it can be acted on
    Act act = Act::Tap;
    uint64_t settleFrames = 6;  // frames the point stands still before the step counts as reached
    bool picture = true;
    // Taken only where the road meets it: skipped once the next step's screen is on top (a new account
    // creates its role; the sample account goes straight home).
    bool optional = false;
    // Where the reached step acts, when not at its point (the point says the screen stands; the act
    // leaves it).
    std::function<std::optional<rt::Point>()> actAt;
    // The report gives the time from the previous step's act to the frame where this step's point came
    // to rest ("openMs").
    bool timed = false;
    // The fight's result screen: its line gives the replay's frame costs.
    bool fightOver = false;
    // A notice may stand over this step's screen (the arena's first reward notice): closed by its first
    // button once it stands.
    bool closesNotice = false;
  };

  void buildSteps();
  std::vector<Step> fightSteps();
  std::vector<Step> screenSteps();
  std::vector<Step> arenaSteps();
  std::vector<Step> bossSteps();
  Step homeStep(std::function<std::optional<rt::Point>()> leave);
  Step formationStep();
  Step battleStep();
  Step victoryStep(Act act);
  void onRender();
  void onInput();
  void reach(const Step& step);
  // Starts the wall and processor times of the wait for the next step.
  void noteReached();
  struct SlowFrame;
  void noteSlowFrame(std::vector<SlowFrame>& slowest, double ms, double cpuMs);
  static std::string slowFrames(const std::vector<SlowFrame>& slowest);
  std::string holdings() const;
  // Keeps the classes of the windows that opened while the road waits for a step (an alert may close itself).
  void noteWindows();

  rt::Shell& shell_;
  Options options_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  uint64_t frames_ = 0;
  int pictures_ = 0;
  bool pictureWritten_ = false;  // by the frame that just ended
  uint64_t stepStart_ = 0;
  std::optional<rt::Point> seen_;
  uint64_t still_ = 0;
  uint64_t storyStill_ = 0;                           // frames the story's line has stood
  static constexpr uint64_t kStoryLineFrames = 10;
  std::optional<std::pair<Act, rt::Point>> pending_;  // the act of the reached step, for the next input phase
  rt::Point pressed_{};
  bool failed_ = false;
  std::vector<const rt::DisplayObject*> shownWindows_;  // identities only, never dereferenced
  std::vector<std::string> opened_;
  std::ofstream report_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
  std::optional<std::chrono::steady_clock::time_point> frameStart_;
  double frameCpuStart_ = 0;  // the loop thread's processor time as the frame began, in ms
  // The last act's input phase, and the render of the frame where the awaited point last moved.
  std::optional<std::chrono::steady_clock::time_point> actedAt_, movedAt_;
  // Frame costs, from a frame's input to its render.
  struct FrameStats {
    uint64_t frames = 0;
    double totalMs = 0, maxMs = 0;
    void add(double ms) {
      ++frames;
      totalMs += ms;
      maxMs = std::max(maxMs, ms);
    }
    double meanMs() const { return frames ? totalMs / static_cast<double>(frames) : 0; }
  };
  // By the wall clock, and by the processor time of the loop's thread: on a loaded machine a frame's wall
  // time also holds the time other programs ran instead of it, which the processor time leaves out.
  FrameStats replay_, replayCpu_;
  // The longest frames of the replay and of the home screen unchanged, longest first: what each phase of
  // the loop took in them, and how far the clock moved since the frame before.
  struct SlowFrame {
    double ms = 0, cpuMs = 0, clockStepMs = 0;
    uint64_t frame = 0;
    std::array<double, 8> phaseMs{};
  };
  std::vector<SlowFrame> slowest_, slowestUnchanged_;
  double lastClockMs_ = 0, clockStepMs_ = 0;
  // The home screen on its own (no window over it), by whether the frame drew anything.
  FrameStats homeChanging_, homeUnchanged_, homeUnchangedCpu_;
  uint64_t skippedBefore_ = 0;
  // When the road last reached a step, by the wall clock and by the processor time of the whole program
  // (every thread), in ms: what the home screen standing on its own costs.
  std::chrono::steady_clock::time_point reachedAt_ = std::chrono::steady_clock::now();
  double reachedCpuMs_ = 0;
  rt::Subscription input_;
  rt::Subscription render_;
};

}  // namespace road
