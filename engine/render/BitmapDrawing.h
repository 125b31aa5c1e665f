#pragma once
// Drawing into bitmaps with the renderer. drawDisplayObject draws a display object with everything the
// stage would show of it (children, masks, filters, colour and blend), as BitmapData.draw does on the
// platform: the object's own transform is ignored, and `options.matrix` places its content coordinates in
// the bitmap. paintBitmap hands out a Painter over a bitmap's pixels.
//
// EXAMPLE:
//   auto canvas = rt::BitmapData::create(64, 64, true, 0);
//   rt::drawDisplayObject(*canvas, *icon);
//   rt::paintBitmap(*canvas, [](rt::Painter& p) { p.fillRect({0, 0, 8, 8}, 0xFF0000); });

#include <functional>

#include "engine/display/BitmapData.h"

namespace rt {

class DisplayObject;
class Painter;

void drawDisplayObject(BitmapData& target, const DisplayObject& source, const DrawOptions& options = {});
// Runs `draw` with a painter whose device is the bitmap (identity transform, drawing over the pixels).
void paintBitmap(BitmapData& target, const std::function<void(Painter&)>& draw);

}  // namespace rt
