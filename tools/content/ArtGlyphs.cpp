/*
 * Draws small icons with cairo: a shape filled with a vertical gradient and outlined in a darker
 * tone. drawGlyph moves and scales the context, lets glyphPath append the shape in unit
 * coordinates, then undoes the scale before filling and stroking. This works because cairo stores
 * path points already transformed, outside the state that save and restore handle. Shapes centre
 * on the origin and reach about 1 each way, with negative y at the top. Coin and Orb share a plain
 * disc and get their faces in a last pass.
 */
#include "tools/content/ArtGlyphs.h"

namespace content::art {
namespace {

// Only appends to the current path; it neither clears nor paints, so the caller must start a new
// path first. A value without a case adds nothing. The caller fills by the winding rule, so the
// direction of each subpath matters: overlaps running the same way merge, opposite ones cancel.
void glyphPath(cairo_t* cr, Glyph g) {
  switch (g) {
    case Glyph::Star: starPath(cr, 5, 1, 0.45); break;
    case Glyph::Gem:
      cairo_move_to(cr, -0.9, -0.3);
      cairo_line_to(cr, -0.5, -0.8);
      cairo_line_to(cr, 0.5, -0.8);
      cairo_line_to(cr, 0.9, -0.3);
      cairo_line_to(cr, 0, 0.95);
      cairo_close_path(cr);
      break;
    case Glyph::Coin:
    case Glyph::Orb: cairo_arc(cr, 0, 0, 0.9, 0, 2 * kPi); break;
    case Glyph::Lightning:
      cairo_move_to(cr, 0.25, -1);
      cairo_line_to(cr, -0.6, 0.15);
      cairo_line_to(cr, -0.05, 0.15);
      cairo_line_to(cr, -0.3, 1);
      cairo_line_to(cr, 0.65, -0.2);
      cairo_line_to(cr, 0.08, -0.2);
      cairo_close_path(cr);
      break;
    case Glyph::Flame:
      cairo_move_to(cr, 0, -1);
      cairo_curve_to(cr, 0.2, -0.5, 0.85, -0.2, 0.75, 0.35);
      cairo_curve_to(cr, 0.65, 0.85, 0.25, 1, 0, 1);
      cairo_curve_to(cr, -0.25, 1, -0.75, 0.85, -0.75, 0.35);
      cairo_curve_to(cr, -0.75, -0.05, -0.4, -0.15, -0.35, -0.5);
      cairo_curve_to(cr, -0.1, -0.3, 0.05, -0.6, 0, -1);
      cairo_close_path(cr);
      break;
    case Glyph::Heart:
      // Runs from the bottom tip up the left side to the notch at (0, -0.45), then down the right
      // with mirrored control points; change both halves together.
      cairo_move_to(cr, 0, 0.9);
      cairo_curve_to(cr, -0.2, 0.6, -1, 0.2, -0.95, -0.3);
      cairo_curve_to(cr, -0.9, -0.85, -0.2, -0.95, 0, -0.45);
      cairo_curve_to(cr, 0.2, -0.95, 0.9, -0.85, 0.95, -0.3);
      cairo_curve_to(cr, 1, 0.2, 0.2, 0.6, 0, 0.9);
      cairo_close_path(cr);
      break;
    case Glyph::Crown:
      cairo_move_to(cr, -0.9, 0.6);
      cairo_line_to(cr, -0.95, -0.55);
      cairo_line_to(cr, -0.45, -0.05);
      cairo_line_to(cr, 0, -0.75);
      cairo_line_to(cr, 0.45, -0.05);
      cairo_line_to(cr, 0.95, -0.55);
      cairo_line_to(cr, 0.9, 0.6);
      cairo_close_path(cr);
      break;
    case Glyph::Shield:
      cairo_move_to(cr, 0, -0.95);
      cairo_curve_to(cr, 0.35, -0.75, 0.65, -0.75, 0.85, -0.75);
      cairo_curve_to(cr, 0.85, 0.2, 0.5, 0.7, 0, 1);
      cairo_curve_to(cr, -0.5, 0.7, -0.85, 0.2, -0.85, -0.75);
      cairo_curve_to(cr, -0.65, -0.75, -0.35, -0.75, 0, -0.95);
      cairo_close_path(cr);
      break;
    case Glyph::Sword:
      // Blade, guard and grip. The blade's end and the guard's upper edge both lie on y = x + 0.7,
      // so they touch. The grip starts on y = x + 1, about 0.07 beyond the guard's lower edge on y
      // = x + 0.9, a gap that the default outline covers.
      cairo_move_to(cr, 0.75, -0.95);
      cairo_line_to(cr, 0.95, -0.75);
      cairo_line_to(cr, -0.25, 0.45);
      cairo_line_to(cr, -0.45, 0.25);
      cairo_close_path(cr);
      cairo_move_to(cr, -0.6, 0.1);
      cairo_line_to(cr, -0.1, 0.6);
      cairo_line_to(cr, -0.2, 0.7);
      cairo_line_to(cr, -0.7, 0.2);
      cairo_close_path(cr);
      cairo_move_to(cr, -0.45, 0.55);
      cairo_line_to(cr, -0.35, 0.65);
      cairo_line_to(cr, -0.8, 1);
      cairo_line_to(cr, -0.9, 0.9);
      cairo_close_path(cr);
      break;
    case Glyph::Leaf:
      cairo_move_to(cr, -0.8, 0.85);
      cairo_curve_to(cr, -0.9, -0.2, -0.2, -0.9, 0.9, -0.9);
      cairo_curve_to(cr, 0.9, 0.2, 0.2, 0.9, -0.8, 0.85);
      cairo_close_path(cr);
      break;
    case Glyph::Moon:
      // The outer arc goes the long way round the left and ends near (0.74, -0.51). The second
      // arc, centred further right, starts near (0.74, -0.71) and runs backwards to carve the
      // hollow side. Cairo joins the two arcs with a short straight line.
      cairo_arc(cr, 0, 0, 0.9, 0.6, 2 * kPi - 0.6);
      cairo_arc_negative(cr, 0.45, -0.05, 0.72, 2 * kPi - 1.15, 1.15);
      cairo_close_path(cr);
      break;
    case Glyph::Plus:
      // The bars cross in a 0.44 square. Both rectangles run the same way, so the winding rule
      // fills it where even-odd would leave a hole. The outline still traces each bar, through the
      // middle too.
      cairo_rectangle(cr, -0.22, -0.85, 0.44, 1.7);
      cairo_rectangle(cr, -0.85, -0.22, 1.7, 0.44);
      break;
    case Glyph::Check:
      cairo_move_to(cr, -0.85, 0.0);
      cairo_line_to(cr, -0.55, -0.3);
      cairo_line_to(cr, -0.2, 0.1);
      cairo_line_to(cr, 0.6, -0.8);
      cairo_line_to(cr, 0.9, -0.5);
      cairo_line_to(cr, -0.2, 0.7);
      cairo_close_path(cr);
      break;
    case Glyph::Cross:
      cairo_save(cr);
      // The turn applies to points as they are added, so the restore below does not undo it: the
      // corner (0.2, 0.85) is stored at about (-0.46, 0.74).
      cairo_rotate(cr, kPi / 4);
      cairo_rectangle(cr, -0.2, -0.85, 0.4, 1.7);
      cairo_rectangle(cr, -0.85, -0.2, 1.7, 0.4);
      cairo_restore(cr);
      break;
    case Glyph::ArrowLeft:
      cairo_move_to(cr, -0.9, 0);
      cairo_line_to(cr, -0.1, -0.8);
      cairo_line_to(cr, -0.1, -0.35);
      cairo_line_to(cr, 0.85, -0.35);
      cairo_line_to(cr, 0.85, 0.35);
      cairo_line_to(cr, -0.1, 0.35);
      cairo_line_to(cr, -0.1, 0.8);
      cairo_close_path(cr);
      break;
    case Glyph::Refresh:
      // The band sweeps from -63 to 243 degrees, leaving a gap of 54 degrees centred on the top.
      // The inner arc must run backwards over the same angles to close the band, and the triangle
      // sits on the end at -63 degrees.
      cairo_arc(cr, 0, 0, 0.8, -kPi * 0.35, kPi * 1.35);
      cairo_arc_negative(cr, 0, 0, 0.45, kPi * 1.35, -kPi * 0.35);
      cairo_close_path(cr);
      cairo_move_to(cr, 0.2, -1);
      cairo_line_to(cr, 0.95, -0.6);
      cairo_line_to(cr, 0.3, -0.15);
      cairo_close_path(cr);
      break;
    case Glyph::Scroll:
      // The sheet comes first, then the two rods, which mirror each other: one starts at -0.95,
      // the other ends at 0.63 + 0.32 = 0.95.
      roundedRect(cr, -0.6, -0.8, 1.2, 1.6, 0.1);
      roundedRect(cr, -0.85, -0.95, 1.7, 0.32, 0.16);
      roundedRect(cr, -0.85, 0.63, 1.7, 0.32, 0.16);
      break;
    case Glyph::Gift:
      cairo_rectangle(cr, -0.8, -0.35, 1.6, 1.25);
      cairo_rectangle(cr, -0.95, -0.65, 1.9, 0.35);
      ellipse(cr, -0.35, -0.8, 0.35, 0.2);
      ellipse(cr, 0.35, -0.8, 0.35, 0.2);
      break;
    case Glyph::Medal:
      cairo_move_to(cr, -0.55, -1);
      cairo_line_to(cr, -0.15, -1);
      cairo_line_to(cr, 0.1, -0.3);
      cairo_line_to(cr, -0.3, -0.3);
      cairo_close_path(cr);
      cairo_move_to(cr, 0.55, -1);
      cairo_line_to(cr, 0.15, -1);
      cairo_line_to(cr, -0.1, -0.3);
      cairo_line_to(cr, 0.3, -0.3);
      cairo_close_path(cr);
      // Without this, cairo would draw a line from the last ribbon's start point to the disc.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0.3, 0.62, 0, 2 * kPi);
      break;
    case Glyph::Helmet:
      cairo_move_to(cr, -0.85, 0.55);
      cairo_curve_to(cr, -0.9, -0.4, -0.5, -0.85, 0, -0.85);
      cairo_curve_to(cr, 0.5, -0.85, 0.9, -0.4, 0.85, 0.55);
      cairo_line_to(cr, 0.4, 0.9);
      // The step up to y = 0.15 between x = 0.3 and -0.3 leaves the face open.
      cairo_line_to(cr, 0.3, 0.15);
      cairo_line_to(cr, -0.3, 0.15);
      cairo_line_to(cr, -0.4, 0.9);
      cairo_close_path(cr);
      break;
    case Glyph::Armour:
      cairo_move_to(cr, -0.35, -0.9);
      cairo_curve_to(cr, -0.15, -0.7, 0.15, -0.7, 0.35, -0.9);
      cairo_line_to(cr, 0.95, -0.6);
      cairo_line_to(cr, 0.75, -0.05);
      cairo_line_to(cr, 0.55, -0.15);
      cairo_line_to(cr, 0.6, 0.9);
      cairo_line_to(cr, -0.6, 0.9);
      cairo_line_to(cr, -0.55, -0.15);
      cairo_line_to(cr, -0.75, -0.05);
      cairo_line_to(cr, -0.95, -0.6);
      cairo_close_path(cr);
      break;
    case Glyph::Ring:
      cairo_arc(cr, 0, 0.2, 0.75, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      // Runs against the outer circle so that the winding rule cuts the hole; in the same
      // direction the ring would fill solid. The stone's lower tip at y = -0.4 ends within the
      // band, above the hole's top at -0.3.
      cairo_arc_negative(cr, 0, 0.2, 0.5, 2 * kPi, 0);
      cairo_close_path(cr);
      cairo_move_to(cr, 0, -1);
      cairo_line_to(cr, 0.35, -0.7);
      cairo_line_to(cr, 0, -0.4);
      cairo_line_to(cr, -0.35, -0.7);
      cairo_close_path(cr);
      break;
    case Glyph::Boots:
      cairo_move_to(cr, -0.5, -0.95);
      cairo_line_to(cr, 0.15, -0.95);
      cairo_line_to(cr, 0.2, 0.25);
      cairo_curve_to(cr, 0.6, 0.3, 0.95, 0.45, 0.95, 0.9);
      cairo_line_to(cr, -0.55, 0.9);
      cairo_close_path(cr);
      break;
    case Glyph::Amulet:
      // A chain 0.12 thick over the top, from 171 to 369 degrees, so slightly more than a half
      // circle. The pendant below is a separate subpath.
      cairo_arc(cr, 0, -0.25, 0.7, kPi * 0.95, kPi * 2.05);
      cairo_arc_negative(cr, 0, -0.25, 0.58, kPi * 2.05, kPi * 0.95);
      cairo_close_path(cr);
      cairo_move_to(cr, 0, 0.05);
      cairo_line_to(cr, 0.45, 0.5);
      cairo_line_to(cr, 0, 1);
      cairo_line_to(cr, -0.45, 0.5);
      cairo_close_path(cr);
      break;
    case Glyph::Bottle:
      cairo_rectangle(cr, -0.2, -0.95, 0.4, 0.2);
      cairo_move_to(cr, -0.15, -0.75);
      cairo_line_to(cr, 0.15, -0.75);
      cairo_line_to(cr, 0.15, -0.35);
      cairo_curve_to(cr, 0.9, -0.2, 0.9, 0.95, 0, 0.95);
      cairo_curve_to(cr, -0.9, 0.95, -0.9, -0.2, -0.15, -0.35);
      cairo_close_path(cr);
      break;
    case Glyph::Crystal:
      // Three separate shards; at the base they stand 0.1 apart on the right and 0.05 on the left,
      // so their fills do not merge.
      cairo_move_to(cr, 0, -1);
      cairo_line_to(cr, 0.45, -0.3);
      cairo_line_to(cr, 0.3, 0.9);
      cairo_line_to(cr, -0.3, 0.9);
      cairo_line_to(cr, -0.45, -0.3);
      cairo_close_path(cr);
      cairo_move_to(cr, 0.5, -0.2);
      cairo_line_to(cr, 0.85, 0.2);
      cairo_line_to(cr, 0.7, 0.9);
      cairo_line_to(cr, 0.4, 0.9);
      cairo_close_path(cr);
      cairo_move_to(cr, -0.5, -0.05);
      cairo_line_to(cr, -0.35, 0.9);
      cairo_line_to(cr, -0.7, 0.9);
      cairo_line_to(cr, -0.8, 0.35);
      cairo_close_path(cr);
      break;
    case Glyph::Question:
      // The hook sweeps 234 degrees from the left over the top to the lower right, goes down
      // around the stem, and returns along the smaller radius. The dot needs its own subpath, or a
      // line would tie it to the hook.
      cairo_arc(cr, 0, -0.35, 0.55, kPi, 2.3 * kPi);
      cairo_line_to(cr, 0.15, 0.4);
      cairo_line_to(cr, -0.15, 0.4);
      cairo_line_to(cr, -0.15, 0.1);
      cairo_arc_negative(cr, 0, -0.35, 0.25, 2.3 * kPi, kPi);
      cairo_close_path(cr);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0.72, 0.2, 0, 2 * kPi);
      break;
    case Glyph::Forward:
      // Two equal triangles, from -0.9 to -0.05 and from 0 to 0.85, which leaves a gap of 0.05.
      for (double x : {-0.9, 0.0}) {
        cairo_move_to(cr, x, -0.75);
        cairo_line_to(cr, x + 0.85, 0);
        cairo_line_to(cr, x, 0.75);
        cairo_close_path(cr);
      }
      break;
    case Glyph::Person:
      // The head ends at y = -0.45 + 0.42 = -0.03 and the shoulders start at 0.05, so the two
      // fills stay apart.
      cairo_arc(cr, 0, -0.45, 0.42, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_move_to(cr, -0.85, 0.95);
      cairo_curve_to(cr, -0.85, 0.2, -0.4, 0.05, 0, 0.05);
      cairo_curve_to(cr, 0.4, 0.05, 0.85, 0.2, 0.85, 0.95);
      cairo_close_path(cr);
      break;
    case Glyph::Bow:
      // Both curves share their end points, which gives a limb pointed at the ends and about 0.26
      // thick in the middle, from x = 0.26 to 0.525. The arrow reaches 0.6 and so just passes
      // through it.
      cairo_move_to(cr, -0.3, -0.95);
      cairo_curve_to(cr, 0.8, -0.6, 0.8, 0.6, -0.3, 0.95);
      cairo_curve_to(cr, 0.45, 0.5, 0.45, -0.5, -0.3, -0.95);
      cairo_close_path(cr);
      cairo_rectangle(cr, -0.9, -0.06, 1.5, 0.12);
      break;
    case Glyph::Pen:
      cairo_move_to(cr, 0.6, -0.95);
      cairo_line_to(cr, 0.95, -0.6);
      cairo_line_to(cr, -0.45, 0.8);
      cairo_line_to(cr, -0.95, 0.95);
      cairo_line_to(cr, -0.8, 0.45);
      cairo_close_path(cr);
      break;
    case Glyph::Bell:
      cairo_move_to(cr, -0.75, 0.6);
      cairo_curve_to(cr, -0.55, 0.35, -0.6, -0.75, 0, -0.75);
      cairo_curve_to(cr, 0.6, -0.75, 0.55, 0.35, 0.75, 0.6);
      cairo_close_path(cr);
      // Keeps the clapper free of a joining line. Its top at y = 0.55 lies above the rim at 0.6,
      // so it overlaps the body.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0.75, 0.2, 0, 2 * kPi);
      break;
    case Glyph::Flag:
      // The pole's right edge, -0.75 + 0.15 = -0.6, is where the cloth begins; move them together.
      cairo_rectangle(cr, -0.75, -0.95, 0.15, 1.9);
      cairo_move_to(cr, -0.6, -0.9);
      cairo_curve_to(cr, 0, -1.1, 0.3, -0.6, 0.9, -0.75);
      cairo_line_to(cr, 0.9, 0.1);
      cairo_curve_to(cr, 0.3, 0.25, 0, -0.25, -0.6, -0.05);
      cairo_close_path(cr);
      break;
  }
}

}  // namespace

// Appends a closed star around the origin. Corners alternate between outer (even i) and inner (odd
// i), spaced pi / points apart: 5 points give 10 corners, 36 degrees from one to the next. The
// first outer tip lies at angle turn, so 0 points right and -pi / 2 points up.
void starPath(cairo_t* cr, int points, double outer, double inner, double turn) {
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 ? inner : outer, a = turn + i * kPi / points;
    if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
    else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The size is half the glyph's extent: at cx = 100 and size = 40 the shape spans about 60 to 140,
// plus half the outline. It must not be 0, because cairo puts the context into an error state on a
// zero scale. Fill rule, line width, line join and source are set outside the save and restore
// pair, so they stay changed for the caller.
void drawGlyph(cairo_t* cr, Glyph g, double cx, double cy, double size, Rgb colour, double edge) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  // The path is not part of the saved state, so anything the caller left in it would be filled
  // with the glyph.
  cairo_new_path(cr);
  glyphPath(cr, g);
  // Restored before painting so that the gradient and the line width are in the caller's units,
  // not multiplied by size.
  cairo_restore(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Gradient::linear(cx, cy - size, cx, cy + size).stop(0, lighter(colour, 0.45)).stop(1, darker(colour, 0.25)).use(cr);
  // Keeps the path for the outline; a plain fill would clear it and leave nothing to stroke.
  cairo_fill_preserve(cr);
  paint(cr, darker(colour, 0.7), 0.9);
  // An edge of 0 or less picks the width from the size: 36 gives 4, while 6 gives the minimum of
  // 1.
  cairo_set_line_width(cr, edge > 0 ? edge : std::max(1.0, size / 9));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // A coin's and an orb's face.
  if (g == Glyph::Coin) {
    // The stroke above cleared the path, so this ring starts without a joining line. At size 40
    // its radius is 24.8 and the square in the middle is 16 wide.
    cairo_arc(cr, cx, cy, size * 0.62, 0, 2 * kPi);
    paint(cr, darker(colour, 0.35), 0.8);
    cairo_set_line_width(cr, std::max(1.0, size / 8));
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - size * 0.2, cy - size * 0.2, size * 0.4, size * 0.4);
    paint(cr, darker(colour, 0.45), 0.9);
    cairo_fill(cr);
  } else if (g == Glyph::Orb) {
    // A half-transparent white highlight, up and to the left of the centre, laid over the finished
    // disc and well inside its 0.9 radius.
    ellipse(cr, cx - size * 0.3, cy - size * 0.35, size * 0.28, size * 0.18);
    paint(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
  }
}

}  // namespace content::art
