/*
 * Passes the program-wide audio calls to a shared engine: playback and device matters go to the
 * engine itself, volume and balance to the mixer inside it.
 */
#include "engine/media/SoundMixer.h"

#include "engine/media/internal/AudioEngine.h"

namespace rt {

SoundMixer::SoundMixer(FrameLoop& loop, DeviceFactory factory)
    : engine_(internal::AudioEngine::create(loop, std::move(factory))) {}

// The engine is held by shared_ptr and may have other holders, so playback is stopped explicitly.
SoundMixer::~SoundMixer() { engine_->stopAll(); }

void SoundMixer::stopAll() { engine_->stopAll(); }

SoundTransform SoundMixer::soundTransform() const { return engine_->mixer().masterTransform(); }

void SoundMixer::setSoundTransform(const SoundTransform& transform) {
  engine_->mixer().setMasterTransform(transform);
}

size_t SoundMixer::playingCount() const { return engine_->playingCount(); }

void SoundMixer::setDeviceFactory(DeviceFactory factory) { engine_->setDeviceFactory(std::move(factory)); }

std::string SoundMixer::deviceName() const { return engine_->deviceName(); }

}  // namespace rt
