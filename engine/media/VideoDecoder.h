#pragma once
// Decodes the video track of a file (FLV and whatever else FFmpeg opens) into RGBA frames in presentation
// order. Synchronous and single-threaded: VideoStream calls it on the loop, one frame at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Status.h"

namespace rt {

struct VideoFrame {
  int width = 0;
  int height = 0;
  // Presentation time from the start of the video, in ms.
  double timeMs = 0;
  // width × height pixels, 4 bytes each: R, G, B, A (A is 255).
  std::vector<uint8_t> rgba;
};

class VideoDecoder {
 public:
  // NotFound when the file is missing or has no video track; Unavailable when no decoder handles its
  // codec; DataLoss when the file is not a container FFmpeg reads, or a damaged one.
  static Result<std::unique_ptr<VideoDecoder>> open(const std::string& path);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int width() const;
  int height() const;
  // Length of the video in ms as the container states it; 0 when it does not.
  double durationMs() const;
  // Nominal time between frames in ms (from the stream's frame rate; 40 when unknown).
  double frameIntervalMs() const;

  // The next frame into `out`: true when one came, false at the end, DataLoss when decoding failed.
  Result<bool> decodeNext(VideoFrame& out);

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace rt
