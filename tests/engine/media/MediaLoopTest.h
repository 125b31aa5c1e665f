#pragma once
// LoopTest with the sound engine on a NullAudioDevice, reset around every test.

#include <memory>

#include "engine/media/NullAudioDevice.h"
#include "engine/media/SoundMixer.h"
#include "tests/support/LoopTest.h"

namespace rt::testing {

class MediaLoopTest : public LoopTest {
 protected:
  MediaLoopTest() {
    SoundMixer::resetForTesting();
    SoundMixer::setDeviceFactory([] { return std::make_unique<NullAudioDevice>(44100); });
  }
  ~MediaLoopTest() override { SoundMixer::resetForTesting(); }
};

}  // namespace rt::testing
