#include "engine/media/SoundMixer.h"

#include "engine/media/internal/AudioEngine.h"

namespace rt {

void SoundMixer::stopAll() {
  if (auto engine = internal::AudioEngine::instanceIfMade()) engine->stopAll();
}

SoundTransform SoundMixer::soundTransform() {
  return internal::AudioEngine::instance()->mixer().masterTransform();
}

void SoundMixer::setSoundTransform(const SoundTransform& transform) {
  internal::AudioEngine::instance()->mixer().setMasterTransform(transform);
}

size_t SoundMixer::playingCount() {
  auto engine = internal::AudioEngine::instanceIfMade();
  return engine ? engine->playingCount() : 0;
}

void SoundMixer::setDeviceFactory(DeviceFactory factory) {
  internal::AudioEngine::setDeviceFactory(std::move(factory));
}

std::string SoundMixer::deviceName() {
  auto engine = internal::AudioEngine::instanceIfMade();
  return engine ? engine->deviceName() : std::string();
}

void SoundMixer::resetForTesting() { internal::AudioEngine::resetForTesting(); }

}  // namespace rt
