#include "engine/services/Services.h"

namespace rt {

Services::Services(FrameLoop& loop, SoundMixer::DeviceFactory audioDevice)
    : loop_(loop), tweens_(loop), audio_(loop, std::move(audioDevice)) {}

Services::~Services() {
  // Loads and sounds end before the tweens whose callbacks they may reach.
  http_.reset();
  audio_.stopAll();
}

HttpClient& Services::http() {
  if (!http_) http_ = std::make_unique<HttpClient>(loop_);
  return *http_;
}

}  // namespace rt
