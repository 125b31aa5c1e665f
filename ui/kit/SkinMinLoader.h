#pragma once

#include "engine/display/MovieClip.h"
#include "ui/display/DisplaySource.h"

namespace ui {

// The spinner clip of the mobile skins, drawn in code: eight frames, the bright dot of a ring of eight
// moving on by one each frame.
class SkinMinLoader : public rt::MovieClip {
  RT_CLASS(SkinMinLoader, rt::MovieClip, "SkinMinLoader")

 public:
  static constexpr int kFrames = 8;
  static std::shared_ptr<SkinMinLoader> create();
  // The one clip the spinners are rasterised from, so the movie cache keeps a single frame list.
  static DisplaySource source();

 protected:
  SkinMinLoader() : rt::MovieClip(kFrames) {}
  void constructFrame(int frame) override;
};

}  // namespace ui
