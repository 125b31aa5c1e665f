#pragma once
// The services of one program run on one frame loop: the tween manager, the HTTP client and the sound
// mixer. The program's owner of the loop (the shell, a test fixture) owns them and hands them on: the
// framework facade reaches them through the instance it was attached to, runtime objects are given the
// loop or service they run on. Nothing finds them through a process-wide "current" pointer, so two loops in
// one process never share one.
//
// EXAMPLE:
//   rt::FrameLoop loop(std::make_shared<rt::ManualClock>());
//   rt::Services services(loop);
//   services.tweens().to(panel, 0.2, std::move(vars));
//   auto load = services.http().load(request, std::move(on));
//   sound->play(services.audio());

#include <memory>

#include "engine/app/FrameLoop.h"
#include "engine/http/HttpClient.h"
#include "engine/media/SoundMixer.h"
#include "engine/tween/TweenManager.h"

namespace rt {

class Services {
 public:
  // The services borrow `loop`, which must outlive them. The audio device comes from `audioDevice` (the
  // system's through SDL when empty) at the first play.
  explicit Services(FrameLoop& loop, SoundMixer::DeviceFactory audioDevice = {});
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  FrameLoop& loop() const { return loop_; }
  TweenManager& tweens() { return tweens_; }
  // Made on first use; destroying the services cancels its loads.
  HttpClient& http();
  SoundMixer& audio() { return audio_; }

 private:
  FrameLoop& loop_;
  TweenManager tweens_;
  SoundMixer audio_;
  std::unique_ptr<HttpClient> http_;
};

}  // namespace rt
