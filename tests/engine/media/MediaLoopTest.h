#pragma once
// LoopTest with a sound mixer of its own on a NullAudioDevice.

#include <memory>

#include "engine/media/NullAudioDevice.h"
#include "engine/media/SoundMixer.h"
#include "tests/support/LoopTest.h"

namespace rt::testing {

class MediaLoopTest : public LoopTest {
 protected:
  SoundMixer& mixer() { return mixer_; }

 private:
  SoundMixer mixer_{loop(), [] { return std::make_unique<NullAudioDevice>(44100); }};
};

}  // namespace rt::testing
