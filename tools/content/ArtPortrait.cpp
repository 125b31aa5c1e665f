/*
 * Paints one card picture from back to front: ground, aura, blade, robe, head, headgear, face,
 * then a darkening over the whole. Each fill covers what lies under it, so the order of the blocks
 * decides what hides what. Colours and details come from one Dice seeded with the hash, so a draw
 * added, removed or moved changes the choices made after it. Sizes hang on the canvas through a
 * common unit, which fits the figure to cards of different shapes.
 */
#include "tools/content/ArtPortrait.h"

#include <array>

#include "tools/content/ArtGlyphs.h"
#include "tools/content/ArtPaint.h"

namespace content::art {

void drawPortrait(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  const double w = s.width, h = s.height;
  Dice dice(hash);
  // has() minds case, so the name must arrive in lower case.
  const bool nobody = has(n, "nobody");
  const Rgb ground = nobody ? Rgb{0.25, 0.25, 0.28} : hsv(dice.range(0, 360), 0.45, 0.55);
  cairo_rectangle(cr, 0, 0, w, h);
  Gradient::radial(w / 2, h * 0.38, std::min(w, h) * 0.05, std::max(w, h) * 0.75)
      .stop(0, lighter(ground, 0.35))
      .stop(1, darker(ground, 0.6))
      .use(cr);
  cairo_fill(cr);
  // Light motes in the ground.
  for (int i = 0; i < 12; ++i) {
    cairo_arc(cr, dice.range(0, w), dice.range(0, h * 0.7), dice.range(0.01, 0.04) * w, 0, 2 * kPi);
    paint(cr, lighter(ground, 0.6), dice.range(0.05, 0.2));
    cairo_fill(cr);
  }
  // A 200 by 300 card gives unit 200, as 300 * 0.72 = 216 is larger. It counts as tall (300 >
  // 240), so the head sits at 0.34 of the height: headY 102, rx 32, ry 38.4.
  const double unit = std::min(w, h * 0.72);
  const double cx = w / 2, headY = h * (h > w * 1.2 ? 0.34 : 0.4);
  const double rx = unit * 0.16, ry = rx * 1.2;
  const Rgb skin = nobody ? Rgb{0.12, 0.12, 0.14}
                          : std::array<Rgb, 4>{{{0.98, 0.84, 0.72}, {0.93, 0.76, 0.62}, {0.85, 0.66, 0.50},
                                                {0.70, 0.52, 0.38}}}[static_cast<size_t>(dice.pick(4))];
  const Rgb robe = nobody ? Rgb{0.12, 0.12, 0.14} : hsv(dice.range(0, 360), 0.6, 0.6);
  const Rgb trim = nobody ? robe : (dice.unit() < 0.5 ? kGold : Rgb{0.92, 0.92, 0.88});
  const Rgb hair = nobody ? robe
                          : std::array<Rgb, 5>{{{0.08, 0.07, 0.07}, {0.25, 0.15, 0.08}, {0.55, 0.55, 0.60},
                                                {0.45, 0.12, 0.10}, {0.90, 0.90, 0.92}}}[static_cast<size_t>(dice.pick(5))];
  // Drawn for the empty place too, so its silhouette can also wear a top knot, a helmet or a hat.
  const int style = dice.pick(4);
  const bool weapon = !nobody && dice.unit() < 0.6;

  // An aura behind the figure.
  if (!nobody) {
    cairo_arc(cr, cx, headY + ry, unit * 0.55, 0, 2 * kPi);
    const Rgb aura = hsv(dice.range(0, 360), 0.5, 1);
    Gradient::radial(cx, headY + ry, unit * 0.1, unit * 0.55).stop(0, aura, 0.45).stop(1, aura, 0).use(cr);
    cairo_fill(cr);
  }
  if (weapon) {
    // A blade over the shoulder.
    cairo_move_to(cr, w * 0.2, h * 0.98);
    cairo_line_to(cr, w * 0.88, headY - ry * 1.6);
    paint(cr, {0.80, 0.84, 0.90});
    cairo_set_line_width(cr, unit * 0.045);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.28, h * 0.78);
    cairo_line_to(cr, w * 0.4, h * 0.86);
    paint(cr, kGold);
    cairo_set_line_width(cr, unit * 0.05);
    cairo_stroke(cr);
  }
  // Long hair falls behind the shoulders.
  if (style == 1) {
    // Painted before the robe and head, so it shows as a strip of 0.25 rx on either side of the
    // face. The cap over the brow comes later, in the switch.
    roundedRect(cr, cx - rx * 1.25, headY - ry * 0.6, rx * 2.5, ry * 3.1, rx);
    paint(cr, hair);
    cairo_fill(cr);
  }
  // Robe and shoulders.
  const double shoulderY = headY + ry * 1.75;
  // The outline runs down the left side, along the bottom edge and back up the right. Its foot is
  // 1.04 unit wide, so on a card where unit equals the width it passes both edges and the canvas
  // cuts it.
  cairo_move_to(cr, cx - rx * 0.45, headY + ry * 0.8);
  cairo_curve_to(cr, cx - rx * 0.6, shoulderY - ry * 0.2, cx - unit * 0.42, shoulderY - ry * 0.1, cx - unit * 0.46,
                 shoulderY + ry * 0.6);
  cairo_line_to(cr, cx - unit * 0.52, h);
  cairo_line_to(cr, cx + unit * 0.52, h);
  cairo_line_to(cr, cx + unit * 0.46, shoulderY + ry * 0.6);
  cairo_curve_to(cr, cx + unit * 0.42, shoulderY - ry * 0.1, cx + rx * 0.6, shoulderY - ry * 0.2, cx + rx * 0.45,
                 headY + ry * 0.8);
  cairo_close_path(cr);
  Gradient::linear(cx - unit / 2, 0, cx + unit / 2, 0)
      .stop(0, darker(robe, 0.35))
      .stop(0.45, lighter(robe, 0.15))
      .stop(1, darker(robe, 0.45))
      .use(cr);
  cairo_fill(cr);
  if (!nobody) {
    // The collar's crossed folds and a belt.
    cairo_move_to(cr, cx - rx * 0.9, shoulderY - ry * 0.3);
    cairo_line_to(cr, cx + rx * 0.3, shoulderY + ry * 1.4);
    cairo_move_to(cr, cx + rx * 0.9, shoulderY - ry * 0.3);
    cairo_line_to(cr, cx - rx * 0.3, shoulderY + ry * 1.4);
    paint(cr, trim);
    cairo_set_line_width(cr, unit * 0.035);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - unit * 0.5, shoulderY + ry * 2.1, unit, unit * 0.06);
    paint(cr, darker(trim, 0.3));
    cairo_fill(cr);
    // Shoulder guards of a fighter.
    if (weapon) {
      for (double side : {-1.0, 1.0}) {
        const double gx = cx + side * unit * 0.38, gy = shoulderY + ry * 0.25;
        cairo_move_to(cr, gx - unit * 0.13, gy + unit * 0.07);
        cairo_curve_to(cr, gx - unit * 0.12, gy - unit * 0.07, gx + unit * 0.12, gy - unit * 0.07, gx + unit * 0.13,
                       gy + unit * 0.07);
        cairo_close_path(cr);
        Gradient::linear(0, gy - unit * 0.07, 0, gy + unit * 0.07).stop(0, lighter(trim, 0.3)).stop(1, darker(robe, 0.3)).use(cr);
        // The path is kept after the fill so that the stroke below can edge the same shape; a
        // plain fill would leave nothing to stroke.
        cairo_fill_preserve(cr);
        paint(cr, darker(robe, 0.6));
        cairo_set_line_width(cr, std::max(1.0, unit * 0.01));
        cairo_stroke(cr);
      }
    }
  }
  // Neck and head.
  cairo_rectangle(cr, cx - rx * 0.35, headY + ry * 0.6, rx * 0.7, ry * 0.8);
  paint(cr, darker(skin, 0.15));
  cairo_fill(cr);
  // ellipse() restores the matrix before it returns, so the gradient below is set in canvas
  // coordinates and stays round, its light up and to the left.
  ellipse(cr, cx, headY, rx, ry);
  Gradient::radial(cx - rx * 0.3, headY - ry * 0.3, rx * 0.1, ry * 1.3).stop(0, lighter(skin, 0.2)).stop(1, darker(skin, 0.18)).use(cr);
  cairo_fill(cr);
  // Hair or headgear over the head.
  cairo_new_path(cr);
  switch (style) {
    case 0:  // a top knot
      cairo_arc(cr, cx, headY - ry * 1.05, rx * 0.42, 0, 2 * kPi);
      [[fallthrough]];
    case 1:  // a cap of hair
      // Style 0 arrives here with the knot still in the path. Without a new sub-path, the arc
      // would be joined to the knot by a line. Both shapes turn the same way, so their overlap
      // stays filled under cairo's default winding rule.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, headY - ry * 0.05, rx * 1.05, kPi * 1.02, kPi * 1.98);
      cairo_curve_to(cr, cx + rx * 0.6, headY - ry * 0.55, cx - rx * 0.2, headY - ry * 0.45, cx - rx * 1.04, headY);
      cairo_close_path(cr);
      paint(cr, hair);
      cairo_fill(cr);
      break;
    case 2: {  // a helmet with a plume
      cairo_arc(cr, cx, headY - ry * 0.1, rx * 1.12, kPi, 2 * kPi);
      cairo_close_path(cr);
      Gradient::linear(0, headY - ry * 1.2, 0, headY).stop(0, {0.9, 0.9, 0.95}).stop(1, {0.4, 0.4, 0.48}).use(cr);
      cairo_fill(cr);
      cairo_move_to(cr, cx, headY - ry * 1.2);
      cairo_curve_to(cr, cx + rx * 0.4, headY - ry * 2.0, cx + rx * 1.4, headY - ry * 1.8, cx + rx * 1.8, headY - ry * 1.1);
      // This is the last draw from the dice, so taking it for the helmet alone shifts no other
      // choice.
      paint(cr, hsv(dice.range(0, 360), 0.8, 0.8));
      cairo_set_line_width(cr, rx * 0.35);
      cairo_stroke(cr);
      break;
    }
    default: {  // a wide hat
      ellipse(cr, cx, headY - ry * 0.55, rx * 2.0, ry * 0.28);
      paint(cr, darker(trim, 0.5));
      cairo_fill(cr);
      cairo_arc(cr, cx, headY - ry * 0.6, rx * 0.85, kPi, 2 * kPi);
      cairo_close_path(cr);
      paint(cr, darker(trim, 0.35));
      cairo_fill(cr);
      break;
    }
  }
  if (nobody) {
    // An empty place: no face, only a mark of the unknown.
    drawGlyph(cr, Glyph::Question, cx, headY + ry * 2.6, unit * 0.18, {0.55, 0.55, 0.6});
  } else {
    // Eyes, brows and mouth.
    for (double side : {-1.0, 1.0}) {
      // The face comes after the headgear, so the brows stay visible where they cross a helmet's
      // rim.
      ellipse(cr, cx + side * rx * 0.38, headY + ry * 0.08, rx * 0.13, rx * 0.08);
      paint(cr, {0.08, 0.06, 0.06});
      cairo_fill(cr);
      cairo_move_to(cr, cx + side * rx * 0.2, headY - ry * 0.12);
      cairo_line_to(cr, cx + side * rx * 0.58, headY - ry * 0.17);
      paint(cr, darker(hair, 0.2));
      cairo_set_line_width(cr, std::max(1.0, rx * 0.07));
      cairo_stroke(cr);
    }
    // With y growing downwards, these angles pass through the bottom of the circle, which makes a
    // smile.
    cairo_arc(cr, cx, headY + ry * 0.32, rx * 0.2, 0.2 * kPi, 0.8 * kPi);
    paint(cr, {0.55, 0.2, 0.18});
    cairo_set_line_width(cr, std::max(1.0, rx * 0.06));
    cairo_stroke(cr);
  }
  // Darkened foot and edges, where the frame's name and stars lie.
  cairo_rectangle(cr, 0, 0, w, h);
  // Clear inside the first radius, then darker outwards. On a 200 by 300 card the radii are 80 and
  // 225; a bottom corner lies about 193 from the centre and gets an alpha near 0.43.
  Gradient::radial(w / 2, h * 0.45, std::min(w, h) * 0.4, std::max(w, h) * 0.75).stop(0, {0, 0, 0}, 0).stop(1, {0, 0, 0}, 0.55).use(cr);
  cairo_fill(cr);
}

}  // namespace content::art
