/*
 * Draws a ring of dots whose bright head moves on with the frame number; source() builds the clip
 * on its first call and wraps that same clip in a DisplaySource on later ones.
 */
#include "ui/kit/SkinMinLoader.h"

#include <cmath>
#include <numbers>

#include "engine/app/FrameLoop.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "lib/http/HTTPBitmapData.h"
#include "lib/time/TimeLine.h"
#include "ui/kit/MuroSkin.h"

namespace ui {

// ---- Spinner clip

std::shared_ptr<SkinMinLoader> SkinMinLoader::create() {
  auto clip = std::shared_ptr<SkinMinLoader>(new SkinMinLoader());
  clip->stop();
  return clip;
}

DisplaySource SkinMinLoader::source() {
  static const std::shared_ptr<SkinMinLoader> clip = create();
  return DisplaySource(clip);
}

void SkinMinLoader::constructFrame(int frame) {
  auto& g = graphics();
  g.clear();
  for (int i = 0; i < kFrames; ++i) {
    const double a = i * 2 * std::numbers::pi / kFrames;
    // The lit dot leads; the ones behind it fade.
    const int behind = ((frame - 1) - i + kFrames) % kFrames;
    // At frame 1 dot 0 is the head with alpha 1; dot 7 is one behind at 0.9, and dot 1 is seven
    // behind at 0.3.
    g.beginFill(0xE8C15A, 1.0 - 0.8 * behind / kFrames);
    g.drawCircle(std::cos(a) * 20, std::sin(a) * 20, 4.5);
    g.endFill();
  }
}

}  // namespace ui
