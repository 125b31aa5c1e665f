#pragma once
// A fresh framework on a loop's services (a silent audio device), for benchmarks that reach the log, the
// loop or the tweens through the framework. Released, and detached, when it goes.

#include <memory>

#include "engine/app/FrameLoop.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/services/Services.h"
#include "frame/g.h"
#include "frame/log/Log.h"

namespace bench {

class AttachedFramework {
 public:
  explicit AttachedFramework(rt::FrameLoop& loop)
      : services_(loop, [] { return std::make_unique<rt::NullAudioDevice>(44100); }) {
    frame::g::resetForTesting();
    frame::g::attach(&services_);
    frame::g::log().isTrace = false;
  }
  ~AttachedFramework() {
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }
  AttachedFramework(const AttachedFramework&) = delete;
  AttachedFramework& operator=(const AttachedFramework&) = delete;

  rt::Services& services() { return services_; }

 private:
  rt::Services services_;
};

}  // namespace bench
