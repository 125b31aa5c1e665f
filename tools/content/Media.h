#pragma once
// Stand-ins for the content's media, made at build time with the FFmpeg encoders the runtime's decoders
// read back: the opening video (FLV1 in FLV) and short tunes (MP3).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Status.h"

namespace content {

// The opening video's size in pixels (even, for its half-size colour planes), its length and rate.
struct VideoShape {
  int width = 320;
  int height = 568;
  int frames = 36;
  int framesPerSecond = 12;
};

// A scene drifting closer while the game's emblem fades in over it, always the same for one shape.
rt::Result<std::vector<uint8_t>> encodeOpeningVideo(const VideoShape& shape);

// A soft pentatonic tune of `milliseconds`, its notes chosen from `name`: one name, one tune.
rt::Result<std::vector<uint8_t>> encodeTune(const std::string& name, double milliseconds);

}  // namespace content
