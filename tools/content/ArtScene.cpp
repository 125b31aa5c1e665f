/*
 * Draws a background either as a landscape or as a flat panel, chosen by isPanel() from the name
 * and the size. The landscape is layered from the sky forwards, and a single Dice is passed by
 * reference through its parts, so each mountain range continues the sequence and gets its own
 * ridge. Panels use no dice: the name picks the kind of ground, and the hash at most picks a
 * lacquer colour.
 */
#include "tools/content/ArtScene.h"

#include <tuple>
#include <utility>

#include "tools/content/ArtPaint.h"

namespace content::art {
namespace {

// far and near are the two ends of the blend over the mountain ranges; near also colours the
// pines, and horizon tints the glow and the mist.
struct SkyPalette {
  Rgb top, horizon, far, near;
};

// Takes six draws from the caller's dice, so the number of ranges affects everything drawn after
// them.
void mountains(cairo_t* cr, double w, double h, double base, double amplitude, Rgb colour, Dice& dice) {
  const double f1 = dice.range(1.5, 3), f2 = dice.range(4, 7), f3 = dice.range(9, 14);
  const double p1 = dice.range(0, 6.3), p2 = dice.range(0, 6.3), p3 = dice.range(0, 6.3);
  cairo_move_to(cr, 0, h);
  const int steps = 96;
  for (int i = 0; i <= steps; ++i) {
    const double x = w * i / steps, t = static_cast<double>(i) / steps;
    // The weights sum to 1, so ridge runs from -0.7 to 1 and no peak rises above base - amplitude,
    // where the gradient starts. The frequencies count half waves across the width: f1 = 2 is one
    // full swell. The absolute value gives sharp notches between rounded humps.
    const double ridge = 0.55 * std::sin(f1 * t * kPi + p1) + 0.3 * std::fabs(std::sin(f2 * t * kPi + p2)) +
                         0.15 * std::sin(f3 * t * kPi + p3);
    cairo_line_to(cr, x, base - amplitude * ridge);
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  Gradient::linear(0, base - amplitude, 0, h).stop(0, lighter(colour, 0.1)).stop(1, darker(colour, 0.3)).use(cr);
  cairo_fill(cr);
}

void pagoda(cairo_t* cr, double x, double base, double size, Rgb colour) {
  paint(cr, colour);
  // Floors rise by 0.32 of size while a roof reaches 0.36, so each floor starts inside the roof
  // below and no gap shows. All the shapes go into one path and turn the same way, so the overlaps
  // stay filled.
  for (int floor = 0; floor < 4; ++floor) {
    const double y = base - floor * size * 0.32, half = size * (0.5 - floor * 0.08);
    cairo_rectangle(cr, x - half * 0.55, y - size * 0.22, half * 1.1, size * 0.22);
    cairo_move_to(cr, x - half * 1.1, y - size * 0.2);
    cairo_curve_to(cr, x - half * 0.6, y - size * 0.27, x - half * 0.4, y - size * 0.33, x, y - size * 0.36);
    cairo_curve_to(cr, x + half * 0.4, y - size * 0.33, x + half * 0.6, y - size * 0.27, x + half * 1.1, y - size * 0.2);
    cairo_close_path(cr);
  }
  cairo_rectangle(cr, x - size * 0.02, base - size * 1.5, size * 0.04, size * 0.3);
  cairo_fill(cr);
}

void pine(cairo_t* cr, double x, double base, double size, Rgb colour) {
  paint(cr, colour);
  cairo_rectangle(cr, x - size * 0.05, base - size * 0.3, size * 0.1, size * 0.3);
  // Each layer is 0.4 of size tall but starts only 0.28 above the last, so they overlap by 0.12;
  // the top tip is at 1.16 of size.
  for (int layer = 0; layer < 3; ++layer) {
    const double y = base - size * (0.2 + layer * 0.28), half = size * (0.42 - layer * 0.1);
    cairo_move_to(cr, x - half, y);
    cairo_line_to(cr, x, y - size * 0.4);
    cairo_line_to(cr, x + half, y);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

void scene(cairo_t* cr, double w, double h, uint64_t hash) {
  Dice dice(hash);
  static constexpr SkyPalette kSkies[] = {
      {{0.20, 0.30, 0.55}, {0.98, 0.72, 0.45}, {0.55, 0.45, 0.55}, {0.12, 0.10, 0.16}},  // dawn
      {{0.25, 0.50, 0.85}, {0.80, 0.90, 0.98}, {0.45, 0.60, 0.70}, {0.12, 0.25, 0.18}},  // day
      {{0.28, 0.12, 0.35}, {0.98, 0.50, 0.30}, {0.50, 0.25, 0.35}, {0.10, 0.05, 0.08}},  // dusk
      {{0.02, 0.04, 0.12}, {0.18, 0.25, 0.42}, {0.15, 0.20, 0.32}, {0.03, 0.04, 0.07}},  // night
      {{0.30, 0.52, 0.50}, {0.88, 0.94, 0.86}, {0.45, 0.62, 0.56}, {0.08, 0.20, 0.16}},  // jade mist
  };
  const SkyPalette& sky = kSkies[dice.pick(static_cast<int>(std::size(kSkies)))];
  // Found by address: sky must stay a reference into the table, not a copy, and the night row must
  // stay at index 3.
  const bool night = &sky == &kSkies[3];
  const double horizon = h * dice.range(0.45, 0.6);
  cairo_rectangle(cr, 0, 0, w, h);
  // The gradient ends at the horizon; cairo pads it with the last colour below.
  Gradient::linear(0, 0, 0, horizon).stop(0, sky.top).stop(1, sky.horizon).use(cr);
  cairo_fill(cr);
  if (night) {
    for (int i = 0; i < 60; ++i) {
      cairo_arc(cr, dice.range(0, w), dice.range(0, horizon * 0.8), dice.range(0.5, 1.6), 0, 2 * kPi);
      paint(cr, {1, 1, 0.9}, dice.range(0.3, 0.9));
      cairo_fill(cr);
    }
  }
  // Sun or moon with its glow.
  const double sx = w * dice.range(0.2, 0.8), sy = horizon * dice.range(0.25, 0.6), sr = std::min(w, h) * 0.07;
  cairo_arc(cr, sx, sy, sr * 4, 0, 2 * kPi);
  Gradient::radial(sx, sy, sr, sr * 4).stop(0, lighter(sky.horizon, 0.6), 0.6).stop(1, sky.horizon, 0).use(cr);
  cairo_fill(cr);
  cairo_arc(cr, sx, sy, sr, 0, 2 * kPi);
  paint(cr, night ? Rgb{0.95, 0.95, 0.85} : lighter(sky.horizon, 0.7));
  cairo_fill(cr);
  // Drifting clouds.
  for (int i = 0; i < 5; ++i) {
    ellipse(cr, dice.range(0, w), dice.range(h * 0.05, horizon * 0.8), w * dice.range(0.12, 0.3), h * 0.018);
    paint(cr, {1, 1, 1}, night ? 0.06 : 0.28);
    cairo_fill(cr);
  }
  // Ranges from far to near, each with a band of mist at its foot.
  const int layers = 4;
  for (int i = 0; i < layers; ++i) {
    const double t = static_cast<double>(i) / (layers - 1);
    // With h 720 and horizon 360 the bases are 378, 414, 450 and 486, while the amplitude falls
    // from 115.2 to 50.4. The mist below thins from 0.22 to nothing at the nearest range.
    const double base = horizon + (h - horizon) * (0.05 + 0.3 * t);
    mountains(cr, w, h, base, h * (0.16 - 0.03 * i), mix(sky.far, sky.near, t), dice);
    cairo_rectangle(cr, 0, base - h * 0.02, w, h * 0.1);
    Gradient::linear(0, base - h * 0.02, 0, base + h * 0.08)
        .stop(0, lighter(sky.horizon, 0.4), 0)
        .stop(0.5, lighter(sky.horizon, 0.4), 0.22 * (1 - t))
        .stop(1, lighter(sky.horizon, 0.4), 0)
        .use(cr);
    cairo_fill(cr);
    // Drawn between the second and third ranges, so the nearer hills can cover its foot.
    if (i == 1 && dice.unit() < 0.7) pagoda(cr, w * dice.range(0.15, 0.85), base - h * 0.01, std::min(w, h) * 0.12, mix(sky.far, sky.near, 0.6));
  }
  // Pines in the foreground.
  const int pines = 2 + dice.pick(4);
  for (int i = 0; i < pines; ++i) {
    // Pines keep to the outer quarters, leaving the middle of the view open.
    const double x = dice.unit() < 0.5 ? w * dice.range(0, 0.25) : w * dice.range(0.75, 1);
    pine(cr, x, h * dice.range(0.92, 1.02), std::min(w, h) * dice.range(0.15, 0.3), darker(sky.near, 0.3));
  }
  cairo_rectangle(cr, 0, 0, w, h);
  Gradient::radial(w / 2, h / 2, std::min(w, h) * 0.35, std::max(w, h) * 0.75).stop(0, {0, 0, 0}, 0).stop(1, {0, 0, 0}, 0.45).use(cr);
  cairo_fill(cr);
}

void roof(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h * 0.75);
  Gradient::linear(0, 0, 0, h * 0.75).stop(0, {0.18, 0.24, 0.22}).stop(1, {0.08, 0.12, 0.11}).use(cr);
  cairo_fill(cr);
  // Rows of tiles ending in a scalloped eave.
  const double tileWidth = std::max(8.0, h * 0.3);
  // The minimum width of 8 keeps the step above zero. At h 40 a tile is 12 wide and its scallop
  // reaches from 30 to 36; nothing is painted below that.
  for (double x = 0; x < w; x += tileWidth) {
    cairo_rectangle(cr, x + tileWidth * 0.42, 0, tileWidth * 0.16, h * 0.72);
    paint(cr, {0.30, 0.38, 0.34}, 0.8);
    cairo_fill(cr);
    cairo_arc(cr, x + tileWidth / 2, h * 0.75, tileWidth / 2, 0, kPi);
    paint(cr, {0.12, 0.16, 0.15});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, h * 0.70, w, h * 0.06);
  paint(cr, kGold, 0.85);
  cairo_fill(cr);
}

void panel(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  const double w = s.width, h = s.height, side = std::min(w, h);
  // The named grounds are tested in order and return early, so a name holding both "black" and
  // "info" gets the dark band, not parchment.
  if (has(n, "wuding")) return roof(cr, w, h);
  if (has(n, "black")) {
    // Opaque: the gains panel stands on it over a screen's own texts, which must not show through.
    cairo_rectangle(cr, 0, 0, w, h);
    Gradient::linear(0, 0, 0, h).stop(0, {0.10, 0.08, 0.06}).stop(0.5, {0.02, 0.02, 0.02}).stop(1, {0.10, 0.08, 0.06}).use(cr);
    cairo_fill(cr);
    return;
  }
  if (has(n, "gonggao")) {
    // The middle of the notice sheet, repeated down its length.
    cairo_rectangle(cr, 0, 0, w, h);
    paint(cr, {0.90, 0.82, 0.64});
    cairo_fill(cr);
    for (double x : {1.0, w - 3.0}) {
      cairo_rectangle(cr, x, 0, 2, h);
      paint(cr, {0.55, 0.36, 0.18});
      cairo_fill(cr);
    }
    return;
  }
  // A lacquered panel: plain in its middle, so nine slices stretch it cleanly, with a gold rim.
  static constexpr Rgb kGrounds[] = {{0.22, 0.13, 0.09}, {0.28, 0.08, 0.07}, {0.09, 0.12, 0.20}, {0.10, 0.16, 0.13}};
  // A pop-up's or an information sheet's ground is parchment: the pack's texts are dark unless styled.
  const Rgb ground = hasAny(n, {"tanchu", "info"}) ? kParchment : kGrounds[hash % std::size(kGrounds)];
  const double r = std::min(side * 0.06, 14.0);
  roundedRect(cr, 0, 0, w, h, r);
  Gradient::linear(0, 0, 0, h).stop(0, lighter(ground, 0.12)).stop(0.15, ground).stop(0.85, ground).stop(1, darker(ground, 0.35)).use(cr);
  cairo_fill(cr);
  if (side >= 24) {
    // At side 200, t is 5: the rim is 3 wide, centred 5 from the edge, with a fine line at 12.
    const double t = std::clamp(side * 0.025, 2.0, 6.0);
    roundedRect(cr, t, t, w - 2 * t, h - 2 * t, r * 0.7);
    paint(cr, kGold, 0.9);
    cairo_set_line_width(cr, t * 0.6);
    cairo_stroke(cr);
    roundedRect(cr, t * 2.4, t * 2.4, w - 4.8 * t, h - 4.8 * t, r * 0.5);
    paint(cr, kGold, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (side >= 120) {
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
      // dx and dy point inwards from the corner, so one set of offsets draws all four brackets.
      const double dx = x == 0 ? 1 : -1, dy = y == 0 ? 1 : -1, t = side * 0.09;
      cairo_move_to(cr, x + dx * t * 0.3, y + dy * t * 1.4);
      cairo_line_to(cr, x + dx * t * 0.3, y + dy * t * 0.3);
      cairo_line_to(cr, x + dx * t * 1.4, y + dy * t * 0.3);
      paint(cr, lighter(kGold, 0.2));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  }
}

bool isPanel(const std::string& n, double w, double h) {
  // Parts match anywhere in the name and outrank size. A named ground in panel() must be listed
  // here too, or a picture of 120 or more on its shorter side becomes a scene.
  if (hasAny(n, {"tanchu", "sect_", "info", "gonggao", "black", "top", "wuding"})) return true;
  return std::min(w, h) < 120;
}

}  // namespace

void drawBackground(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  if (isPanel(n, s.width, s.height)) return panel(cr, s, n, hash);
  scene(cr, s.width, s.height, hash);
}

}  // namespace content::art
