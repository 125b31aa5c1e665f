#pragma once
// Media made at test time with FFmpeg's encoders, so the tests need no binary fixtures: MP3 tones (through
// libmp3lame, with the ID3 tag and the gapless header the mp3 muxer writes) and tiny FLV files (FLV1) whose
// frames are flat colours.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rt::testing {

struct Tone {
  int sampleRate = 44100;
  int channels = 2;
  double durationMs = 1000;
  double frequency = 440;
  double amplitude = 0.5;
};
std::vector<uint8_t> encodeMp3(const Tone& tone);

struct Rgb {
  uint8_t r, g, b;
};
struct FlvClip {
  int width = 32;
  int height = 16;
  int framesPerSecond = 10;
  // One flat frame per colour, in order.
  std::vector<Rgb> frames;
};
std::vector<uint8_t> encodeFlv(const FlvClip& clip);

// Writes `bytes` to a fresh file under the system's temporary directory and returns its path.
std::filesystem::path writeTempFile(const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace rt::testing
