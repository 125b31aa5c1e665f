// The SDL2 audio output. SDL's callback thread only calls AudioMixer::mix, which takes the mixer's lock.

#include <SDL.h>

#include <string>

#include "engine/media/AudioDevice.h"
#include "engine/media/AudioMixer.h"

namespace rt {
namespace {

class SdlAudioDevice final : public AudioDevice {
 public:
  ~SdlAudioDevice() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Status open(AudioMixer& mixer) override {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return unavailable("SDL audio: {}", SDL_GetError());
    initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kDefaultSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return unavailable("SDL audio device: {}", SDL_GetError());
    mixer.setSampleRate(have.freq);
    SDL_PauseAudioDevice(device_, 0);
    return okStatus();
  }

  std::string_view name() const override { return "SDL"; }

 private:
  static void callback(void* userdata, Uint8* stream, int length) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    mixer->mix(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / (2 * sizeof(float)));
  }

  SDL_AudioDeviceID device_ = 0;
  bool initialised_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> makeSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace rt
