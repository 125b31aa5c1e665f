/*
 * Paints pictures into in-memory cairo surfaces and hands them back either as PNG bytes or as a
 * straight-alpha bitmap. drawStandIn checks the size, lets art::draw paint the picture, lays a
 * label or caption over it and encodes the result with png. The arrow and glow functions paint
 * their own shapes and end in straightBitmap instead. Each drawing call owns its surface and
 * context, so no state passes from one call to the next. imageSize stands apart: it draws nothing
 * and only reads header bytes.
 */
#include "tools/content/Picture.h"

#include "tools/content/StandInArt.h"

#include <numbers>
#include <cairo.h>

#include <algorithm>
#include <memory>

namespace content {
namespace {

// Cairo hands over the encoded file in pieces, so each call appends to the vector that png passes
// as the closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Shifts in one byte at a time, the highest first: 0x01 0x2C gives 1 * 256 + 44 = 300. The caller
// must keep at + bytes inside the buffer, and bytes at 4 or fewer to fit the result.
uint32_t bigEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) v = (v << 8) | b[at + k];
  return v;
}

rt::Result<std::vector<uint8_t>> png(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  std::vector<uint8_t> bytes;
  if (cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
    return rt::internalError("PNG encoding failed");
  return bytes;
}

void writeLabel(cairo_t* cr, int width, int height, const std::string& label) {
  // The name, as large as fits on one line, in white with a dark edge so it reads on any colour.
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // The starting size is 30% of the height, capped at 28: a height of 60 starts at 18, a height of
  // 200 at 28.
  double size = std::min(height * 0.3, 28.0);
  cairo_text_extents_t ext;
  // Shrinks by a tenth until the text fits 92% of the width. The floor of 5 ends the loop for a
  // name that never fits, which then runs past the edges. The last measurement in ext belongs to
  // the final size, and the centring below relies on that.
  for (;; size *= 0.9) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, label.c_str(), &ext);
    if (ext.width <= width * 0.92 || size < 5) break;
  }
  // The bearings are the offset from the pen position to the ink, so taking them away centres the
  // ink itself. With height 100, ink height 20 and y_bearing -18 the baseline lands at 40 + 18 =
  // 58.
  const double x = (width - ext.width) / 2 - ext.x_bearing;
  const double y = (height - ext.height) / 2 - ext.y_bearing;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, label.c_str());
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_set_line_width(cr, std::max(1.0, size / 8));
  // Stroked before the fill, so the white covers the inner half of the dark line and only its
  // outer half stays as the edge.
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// The word the game's picture carries: across a plate wider than twice its height, else on a dark band along
// an emblem's foot, white on a dark edge, at `letters` pixels (as large as fits where 0 or too large).
void writeCaption(cairo_t* cr, int width, int height, const std::string& caption, double letters) {
  const bool plate = width > 2 * height;
  double band = plate ? height : std::max(14.0, height * 0.26);
  // 0.72 is the same share of the band that the default letter size takes below. At height 100 the
  // band is 26; letters of 36 ask for 36 / 0.72 = 50, so it grows to 50, but never past the
  // picture's height.
  if (!plate && letters > 0) band = std::min<double>(height, std::max(band, letters / 0.72));
  const double top = height - band;
  if (!plate) {
    cairo_rectangle(cr, 0, top, width, band);
    cairo_set_source_rgba(cr, 0.08, 0.05, 0.03, 0.72);
    cairo_fill(cr);
  }
  // Cairo's own text takes one face with no fallback: the CJK face the setup installs (scripts/setup).
  cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = letters > 0 ? letters : band * 0.72;
  cairo_text_extents_t ext;
  // Requested letters go through the same shrinking as fitted ones, so `letters` is an upper
  // limit. Both width and band height must fit, unless the size has dropped below 6.
  for (;; size *= 0.92) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, caption.c_str(), &ext);
    if ((ext.width <= width * 0.9 && ext.height <= band * 0.86) || size < 6) break;
  }
  // Centred in the band, not in the picture; on a plate the band is the whole height and top is 0.
  cairo_move_to(cr, (width - ext.width) / 2 - ext.x_bearing, top + (band - ext.height) / 2 - ext.y_bearing);
  cairo_text_path(cr, caption.c_str());
  cairo_set_source_rgb(cr, 0.12, 0.07, 0.02);
  cairo_set_line_width(cr, std::max(1.5, size / 7));
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 0.96, 0.84);
  cairo_fill(cr);
}

// Cairo keeps premultiplied native-endian words; the bitmap takes straight ARGB.
std::shared_ptr<rt::BitmapData> straightBitmap(cairo_surface_t* surface, int width, int height) {
  cairo_surface_flush(surface);
  auto bitmap = rt::BitmapData::create(width, height, true, 0);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows are stepped by cairo's stride in bytes, which may be larger than width * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      // A fully clear pixel has no colour to recover, and its zero alpha would be a divisor below.
      if (a == 0) continue;
      // Undoes the premultiplying, with a / 2 added to round to nearest: c = 64 at a = 128 gives
      // (16320 + 64) / 128 = 128. The cap keeps a channel from spilling into its neighbour when
      // the word is packed.
      auto straight = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
      bitmap->setPixel32(x, y, a << 24 | straight(p >> 16 & 0xFF) << 16 | straight(p >> 8 & 0xFF) << 8 |
                                   straight(p & 0xFF));
    }
  }
  return bitmap;
}

}  // namespace

// The written name and the caption exclude each other: a shown name wins, while sliced art can
// still take a caption. Sizes from 1 to 4096 on each side are accepted; others return an error
// before any surface is made.
rt::Result<std::vector<uint8_t>> drawStandIn(int width, int height, const std::string& kind, const std::string& label,
                                             NameText name, const std::string& caption, double captionSize) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
    return rt::invalidArgument("picture size out of range: {}x{}", width, height);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  const std::string suffix = "/sliced";
  // "bar/sliced" becomes kind "bar" with the sliced flag set. A bare "/sliced" fails the size test
  // and is passed on whole.
  const bool sliced = kind.size() > suffix.size() && kind.ends_with(suffix);
  art::draw(cr.get(), {sliced ? kind.substr(0, kind.size() - suffix.size()) : kind, sliced, label,
                       static_cast<double>(width), static_cast<double>(height)});
  // Never on nine-slice art, whose stretched middle would smear the name across a whole panel.
  if (name == NameText::Shown && !sliced) writeLabel(cr.get(), width, height, label);
  else if (!caption.empty()) writeCaption(cr.get(), width, height, caption, captionSize);
  return png(surface.get());
}

std::shared_ptr<rt::BitmapData> drawArrowFrame(int width, int height, bool right, double swing) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  // At full swing the tip moves from 0.7 to 0.95 of the width, so it stays inside the picture.
  const double w = width, h = height, shift = swing * w / 4;
  // Drawn pointing right, mirrored for the left arrow.
  if (!right) {
    // Together these map x to w - x, the swing included. The translation has to come first; after
    // the flip it would push the arrow off the surface.
    cairo_translate(cr.get(), w, 0);
    cairo_scale(cr.get(), -1, 1);
  }
  cairo_move_to(cr.get(), shift + w * 0.05, h * 0.1);
  cairo_line_to(cr.get(), shift + w * 0.7, h * 0.5);
  cairo_line_to(cr.get(), shift + w * 0.05, h * 0.9);
  // The back edge is notched in to 0.3 of the width, which makes the triangle a chevron.
  cairo_line_to(cr.get(), shift + w * 0.05 + w * 0.25, h * 0.5);
  cairo_close_path(cr.get());
  cairo_set_source_rgba(cr.get(), 0.98, 0.82, 0.30, 1);
  cairo_fill_preserve(cr.get());
  cairo_set_source_rgba(cr.get(), 0.35, 0.2, 0.05, 1);
  cairo_set_line_width(cr.get(), std::max(1.0, w / 20));
  cairo_stroke(cr.get());
  cairo_surface_flush(surface.get());

  return straightBitmap(surface.get(), width, height);
}

std::optional<std::pair<uint32_t, uint32_t>> imageSize(const std::vector<uint8_t>& b) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The signature takes 8 bytes and the first chunk's length and type 8 more, so width starts at
  // 16 and height at 20.
  if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin()))
    return std::pair(bigEndian(b, 16, 4), bigEndian(b, 20, 4));
  // JPEG: the first start-of-frame segment carries height, then width.
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  // `at` stands on a segment's 0xFF byte, first just after the two-byte start marker. The bound
  // covers the furthest read below, at + 8.
  for (size_t at = 2; at + 9 < b.size();) {
    if (b[at] != 0xFF) return std::nullopt;
    const uint8_t marker = b[at + 1];
    const uint32_t length = bigEndian(b, at + 2, 2);
    // C4, C8 and CC lie within the start-of-frame range but mark other segments, so they are
    // stepped over.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return std::pair(bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2));
    // The length counts its own two bytes but not the marker's two: a segment at 2 with length 16
    // leads to 20.
    at += 2 + length;
  }
  return std::nullopt;
}

std::shared_ptr<rt::BitmapData> drawGlowFrame(int width, int height, double swing) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  const double cx = width / 2.0, cy = height / 2.0, outer = std::min(width, height) / 2.0;
  const double inner = outer * (0.55 + 0.25 * swing);
  // The light is clear inside the start circle and brightest at 0.6 of the way out. With outer =
  // 50 that peak moves from about 36.6 at swing 0 to 39.6 at swing 1, while its alpha rises from
  // 0.25 to 0.55.
  cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, inner * 0.6, cx, cy, outer);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.95, 0.70, 0);
  cairo_pattern_add_color_stop_rgba(light, 0.6, 1, 0.90, 0.55, 0.25 + 0.3 * swing);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.85, 0.40, 0);
  cairo_set_source(cr.get(), light);
  // The context holds its own reference to the pattern, so this one can be dropped before the
  // fill.
  cairo_pattern_destroy(light);
  cairo_arc(cr.get(), cx, cy, outer, 0, 2 * 3.14159265358979323846);
  cairo_fill(cr.get());
  return straightBitmap(surface.get(), width, height);
}

std::shared_ptr<rt::BitmapData> drawButtonGlowFrame(int width, int height, double swing) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  // Bands from the edge inwards, each fainter, as deep as a sixth of the shorter side.
  const double depth = std::max(2.0, std::min(width, height) / 6.0);
  constexpr int kBands = 6;
  for (int i = 0; i < kBands; ++i) {
    // Each outline runs along the middle of its band: a shorter side of 60 gives depth 10 and
    // insets from 0.83 to 9.17. The radius shrinks with the inset, which keeps the corners
    // concentric.
    const double inset = depth * (i + 0.5) / kBands, radius = std::max(1.0, std::min(width, height) / 4.0 - inset);
    const double x = inset, y = inset, w = width - 2 * inset, h = height - 2 * inset;
    cairo_new_sub_path(cr.get());
    // Cairo joins each arc to the one before with a straight line, so the four corners are enough
    // to trace the box.
    cairo_arc(cr.get(), x + w - radius, y + radius, radius, -std::numbers::pi / 2, 0);
    cairo_arc(cr.get(), x + w - radius, y + h - radius, radius, 0, std::numbers::pi / 2);
    cairo_arc(cr.get(), x + radius, y + h - radius, radius, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr.get(), x + radius, y + radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr.get());
    // For i from 0 to 5 this runs 0, 1/3, 2/3, 1, 2/3, 1/3.
    const double fade = 1.0 - std::abs(i - kBands / 2.0) / (kBands / 2.0);
    cairo_set_source_rgba(cr.get(), 1, 0.9, 0.45, (0.15 + 0.45 * swing) * fade);
    // Half a pixel wider than the spacing, so neighbouring bands overlap without gaps.
    cairo_set_line_width(cr.get(), depth / kBands + 0.5);
    cairo_stroke(cr.get());
  }
  return straightBitmap(surface.get(), width, height);
}

}  // namespace content
