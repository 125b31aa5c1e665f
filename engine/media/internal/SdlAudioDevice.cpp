// The SDL2 audio output. SDL's callback thread only calls AudioMixer::mix, which takes the mixer's lock.

#include "engine/media/internal/SdlAudioDevice.h"

#include <SDL.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/media/AudioDevice.h"
#include "engine/media/AudioMixer.h"

namespace rt {
namespace internal {

// Looks at the first non-blank character of each line. " 0 [PCH]" counts as a card, while "--- no
// soundcards ---" and an empty text do not.
bool soundCardListed(std::string_view asoundCards) {
  size_t start = 0;
  while (start < asoundCards.size()) {
    size_t end = asoundCards.find('\n', start);
    if (end == std::string_view::npos) end = asoundCards.size();
    const std::string_view line = asoundCards.substr(start, end - start);
    const size_t first = line.find_first_not_of(' ');
    if (first != std::string_view::npos && std::isdigit(static_cast<unsigned char>(line[first]))) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace internal

namespace {

// ALSA's card list, or an OSS device.
bool soundCardPresent() {
  // If the file cannot be opened, the string stays empty and the check falls through to the OSS
  // device.
  std::ifstream in("/proc/asound/cards");
  const std::string cards((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (internal::soundCardListed(cards)) return true;
  std::error_code ec;
  return std::filesystem::exists("/dev/dsp", ec);
}

class SdlAudioDevice final : public AudioDevice {
 public:
  ~SdlAudioDevice() override {
    // Closing the device stops the callback before the audio subsystem goes. The callback holds a
    // bare pointer to the mixer, so the mixer must outlive this object.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Status open(AudioMixer& mixer) override {
    // Without a card only the sound server can play (PipeWire serves its protocol too); a driver named by
    // the user (the environment's SDL_AUDIODRIVER too) stands.
    const char* named = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    const bool serverOnly = !(named && *named) && !soundCardPresent();
    if (serverOnly) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The hint applies to the whole process, so it is reset whether or not the start succeeded.
    if (serverOnly) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started && serverOnly) return unavailable("no sound card and no sound server");
    if (!started) return unavailable("SDL audio: {}", SDL_GetError());
    // Set before the device is opened, so the destructor shuts the subsystem down even if opening
    // fails below.
    initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kDefaultSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request. SDL converts format and channel count
    // itself, so the callback can count on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return unavailable("SDL audio device: {}", SDL_GetError());
    // The device opens paused, so the mixer learns the real rate before the first callback asks it
    // for samples.
    mixer.setSampleRate(have.freq);
    SDL_PauseAudioDevice(device_, 0);
    return okStatus();
  }

  std::string_view name() const override { return "SDL"; }

 private:
  static void callback(void* userdata, Uint8* stream, int length) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    // SDL gives the length in bytes, and a frame is two 4-byte floats: 8192 bytes are 1024 frames.
    mixer->mix(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / (2 * sizeof(float)));
  }

  SDL_AudioDeviceID device_ = 0;
  bool initialised_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> makeSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace rt
