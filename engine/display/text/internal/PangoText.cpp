/*
 * Builds one font map and measuring context on first use and hands out the same borrowed pointer
 * until a reset; the static holder owns both references.
 */
#include "engine/display/text/internal/PangoText.h"

namespace rt::internal {
namespace {

struct Shared {
  PangoFontMap* fontMap = nullptr;
  PangoContext* context = nullptr;
  ~Shared() { reset(); }
  // Clearing the pointers makes the next sharedPangoContext() build anew and lets the destructor
  // run after an explicit reset without a second unref.
  void reset() {
    if (context) g_object_unref(context);
    if (fontMap) g_object_unref(fontMap);
    context = nullptr;
    fontMap = nullptr;
  }
};

Shared& shared() {
  static Shared s;
  return s;
}

}  // namespace

PangoContext* sharedPangoContext() {
  Shared& s = shared();
  if (!s.context) {
    s.fontMap = pango_cairo_font_map_new();
    // At 72 dpi a point is one pixel, so font sizes need no conversion.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(s.fontMap), 72.0);
    s.context = pango_font_map_create_context(s.fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(s.context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(s.context, FALSE);
  }
  return s.context;
}

void resetPangoContext() { shared().reset(); }

}  // namespace rt::internal
