#pragma once
// PlayGame: the replay driver of a server-resolved battle. For the wave held as GameStage::serverInfo it
// shows the wave banner, plays the rounds one after another through the round interpreter, waits for the
// last hit effects (with a watchdog), then opens the result window of the fight type or prepares the next
// wave: the preview of its monsters, the countdown in which the own cards may be rearranged, the fetch through
// the key the fetcher published as "PlayGameEvent", an optional story, and the replay of the new wave.
//
// Generation: every run() and stop() starts a new generation, and every callback the driver hands out (the
// banner's end, the interpreter's phase ends, the countdown, the fetch's replies, the story's end) is bound
// to the generation it was made in; once stop() has run, none of them does anything, on this battle or a
// later one. isPlay is the shared gate the other battle classes test.
//
// The battle stage makes one driver and keeps it; the driver holds the stage weakly.
//
// EXAMPLE:
//   stage->playGame->run();      // after the battle screen's opening
//   stage->playGame->stop();     // the screen leaves: nothing of this replay runs any more

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Subscription.h"
#include "engine/value/NativeObject.h"

namespace view::game {

class DJS;
class GameStage;
class Other_No4;
class RoundInterpreter;

class PlayGame : public rt::NativeObject {
  RT_CLASS(PlayGame, rt::NativeObject, "view.game.PlayGame")

 public:
  enum class Phase { Idle, Banner, Rounds, End, Result, Preview, Countdown, Fetching, Story };

  static std::shared_ptr<PlayGame> create(const std::shared_ptr<GameStage>& stage,
                                          std::shared_ptr<RoundInterpreter> interpreter);
  ~PlayGame() override;

  // The driver last made.
  static std::shared_ptr<PlayGame> getThis() { return this_.lock(); }
  // True while a replay runs.
  static bool isPlay;

  void run();
  void runGound();
  void end();
  void stop();

  // `f` bound to the current generation: it runs only while no stop() or run() came between.
  std::function<void()> bound(std::function<void()> f);
  uint64_t generation() const { return generation_; }
  Phase phase() const { return phase_; }
  uint32_t fetchFailures() const { return fetchFailures_; }

  RoundInterpreter& interpreter() { return *interpreter_; }
  std::shared_ptr<GameStage> game() const { return game_.lock(); }
  const std::array<std::shared_ptr<Other_No4>, 6>& markers() const { return markers_; }

  // The wave banner (the wave number, its end); empty: the banner ends on the next frame.
  std::function<void(int32_t wave, std::function<void()> done)> gameStart;
  // The story scene of a gate before a wave (gate, wave number, its end); empty: the program's.
  std::function<void(int32_t gateId, int32_t field, std::function<void()> done)> openStory;

  // Opens the story scene of a gate before a wave; `done` when it has played.
  void playStory(int32_t gateId, int32_t field, std::function<void()> done);

  // Live hit effects unchanged this long (ms) stop every effect.
  static constexpr double kWatchdogMs = 1500;
  // Next-wave fetches that may fail in a row before the player is offered to leave.
  static constexpr uint32_t kFetchTries = 3;
  static constexpr double kPreviewRise = 450;
  static constexpr double kPreviewSeconds = 0.5;
  static constexpr double kPreviewStep = 0.2;

 protected:
  PlayGame() = default;

 private:
  void prepareWave();
  void startRounds();
  void endFrame();
  void outcome();
  void prepareNextWave();
  void previewArrived();
  void startCountdown();
  void contentServer();
  void nextWaveReady();
  void fetchFailed(bool mayHaveBegun);
  void offerLeaving();
  void leaveTo(bool home);
  // Stops effects, tweens and the speed, clears isPlay and the round; the watchdog's stop.
  void halt();
  double now() const;

  static std::weak_ptr<PlayGame> this_;

  std::weak_ptr<GameStage> game_;
  std::shared_ptr<RoundInterpreter> interpreter_;
  std::shared_ptr<DJS> djs_;
  std::array<std::shared_ptr<Other_No4>, 6> markers_;
  uint64_t generation_ = 0;
  Phase phase_ = Phase::Idle;
  int32_t seenCount_ = 0;
  double changeTime_ = 0;
  bool allPositionReady_ = false;
  uint32_t fetchFailures_ = 0;
  // Last: they end first.
  rt::Subscription endPhase_;
  rt::Subscription bannerWait_;
  rt::Subscription storyWait_;
  rt::Subscription preparing_;
};

}  // namespace view::game
