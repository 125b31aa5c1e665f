#pragma once
// A sound decoded from MP3 bytes (flash.media.Sound): all at once (fromBytes) or while they arrive (createStreaming, then
// appendBytes and finishLoading). A streaming sound can be played before it is complete; a voice that
// catches up with the decoded audio waits for more. play() starts a SoundChannel on the mixer it is given.
//
// EXAMPLE:
//   RT_ASSIGN_OR_RETURN(auto sound, rt::Sound::fromBytes(bytes));
//   auto channel = sound->play(mixer, /*startTimeMs=*/0, /*loops=*/3);

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/Status.h"
#include "engine/display/EventDispatcher.h"
#include "engine/media/SoundTransform.h"

namespace rt {

class SoundChannel;
class SoundMixer;

namespace internal {
class Mp3Decoder;
class PcmBuffer;
}  // namespace internal

class Sound : public EventDispatcher {
  RT_CLASS(Sound, EventDispatcher, "flash.media.Sound")

 public:
  // Decodes everything. Empty input, a bare ID3 tag or anything without MP3 audio is DataLoss.
  static Result<std::shared_ptr<Sound>> fromBytes(std::span<const uint8_t> mp3);
  static std::shared_ptr<Sound> createStreaming();
  ~Sound() override;

  // Decodes what the new bytes complete. After an error the sound stays as far as it got.
  Status appendBytes(std::span<const uint8_t> bytes);
  // The last bytes have come; DataLoss when the whole input held no audio.
  Status finishLoading();

  bool loading() const { return decoder_ != nullptr; }
  // The error that ended loading, ok otherwise.
  const Status& loadStatus() const { return status_; }
  uint64_t bytesLoaded() const { return bytesLoaded_; }
  // Length of the decoded audio in ms; it grows while a streaming sound loads.
  double length() const;
  int sampleRate() const;

  // Plays from `startTimeMs`, `loops` passes in all (0 and 1 both play once; each pass restarts at
  // `startTimeMs`). Null when loading failed.
  std::shared_ptr<SoundChannel> play(SoundMixer& mixer, double startTimeMs = 0, int loops = 0,
                                     const SoundTransform& transform = SoundTransform());

 private:
  Sound();

  std::shared_ptr<internal::PcmBuffer> pcm_;
  std::unique_ptr<internal::Mp3Decoder> decoder_;  // while loading
  Status status_;
  uint64_t bytesLoaded_ = 0;
};

}  // namespace rt
