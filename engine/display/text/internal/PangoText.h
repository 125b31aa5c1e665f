#pragma once
// The pango side of text: one shared measuring context on the current font map. Only the text folder's
// .cpp files include this.

#include <pango/pangocairo.h>

namespace rt::internal {

// The context every text layout is made in: 72 dpi, sizes in pixels, metrics unhinted so that layouts
// measure the same at every scale. Made again after a font registration.
PangoContext* sharedPangoContext();
// Drops the shared context and font map, so the next use sees newly registered fonts.
void resetPangoContext();

}  // namespace rt::internal
