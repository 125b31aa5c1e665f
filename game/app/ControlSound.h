#pragma once
// ControlSound: keeps the music ("背景") and effect ("音效") sound groups in line with the settings'
// `music` and `sound` (0 to 100). Outside the game a change applies at once; in the game the music fades
// by 0.02 a frame. Every settings change runs the change callback (the start-up's save).
//
// A voice clip lowers the music while it plays through duckMusic(); the lowered volume is a transient
// factor on the group, never written to the settings, so no save can keep it.
//
// EXAMPLE:
//   auto sound = std::make_shared<app::ControlSound>(loop, [&] { mainFrame.sysSave(); });
//   sys.setMusic(0);   // the group goes to 0 at once (or fades, in the game), then the settings are saved

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "game/app/ControllerTable.h"

namespace app {

inline constexpr const char* kMusicGroup = "背景";
inline constexpr const char* kEffectGroup = "音效";

class ControlSound : public Controller, public std::enable_shared_from_this<ControlSound> {
 public:
  // Watches the settings, then applies both volumes at once.
  static std::shared_ptr<ControlSound> create(rt::FrameLoop& loop, std::function<void()> changeRun);
  ~ControlSound() override;

  void setSound();
  void setMusic();
  // Lowers the music to at most `volume` (0 to 100) until endDuck(); the settings keep their value.
  void duckMusic(double volume);
  void endDuck();

  // The fade's state.
  double changeGo() const { return changeGo_; }
  double changeVer() const { return changeVer_; }
  double musicNow() const { return musicNow_; }
  bool fading() const { return fade_.active(); }

  // The runtime's activity notices: "resume", "pause", "throttle".
  static void throttleDo(const std::string& kind);

 private:
  ControlSound(rt::FrameLoop& loop, std::function<void()> changeRun);
  void watch();
  void musicChange(double target100);
  void musicDo();
  double musicTarget() const;

  rt::FrameLoop& loop_;
  std::function<void()> changeRun_;
  double changeGo_ = 0;
  double changeVer_ = 0.1;
  double musicNow_ = 0;
  std::optional<double> duck_;
  rt::Function soundWatch_;
  rt::Function musicWatch_;
  rt::Subscription fade_;
};

}  // namespace app

namespace rt {
class SoundChannel;
}

namespace app {

// Plays the data packs' "assets/sound/" + name + ".mp3" in a sound group (`loops` -1: without end) and calls
// `onComplete` when it ends; false (nothing plays) when the packs have no such sound.
bool playPackSound(const std::string& name, const std::string& group, int loops, std::function<void()> onComplete);
// The start-up's music: with the music on, one of the two opening tunes (by `random`, from 0 up to 1) and
// then the background music without end; with it off, the background music at once.
void playOpeningMusic(bool musicOn, double random);
// Plays a data-pack sound entry by its whole path, from `start` to `end` (ms, -1 its end) at `volume`; the
// channel, or null when the packs have no such sound.
std::shared_ptr<rt::SoundChannel> playPackEntry(const std::string& path, const std::string& group, double start,
                                                double end, int loops, double volume,
                                                std::function<void()> onComplete);

}  // namespace app
