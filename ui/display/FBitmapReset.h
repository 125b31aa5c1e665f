#pragma once
// The reset of a pooled bitmap display object to its defaults: no pixel data, no filters, no caching, at
// the origin, unrotated and unscaled, visible, opaque and untinted, unnamed, "auto" snapping, no smoothing, no mask, no
// background, no nine-slice grid.

#include "engine/display/Bitmap.h"

namespace ui {

void resetBitmap(rt::Bitmap& bitmap);

}  // namespace ui
