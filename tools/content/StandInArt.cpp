/*
 * Paints one picture on the caller's cairo context from a kind, a name and a size. draw lowers the
 * name, hashes it as spelled and hands both to the drawer for the kind. The drawers look for words
 * in the lowered name to choose a look, and where no word decides, many take a colour or emblem
 * from the hash. The tests often overlap, so their order is part of the result. slotShown,
 * figureOf and qualityOfName answer questions about a name by the same rules that the drawing
 * uses.
 */
#include "tools/content/StandInArt.h"

#include <optional>
#include <tuple>
#include <utility>

#include "tools/content/ArtGlyphs.h"
#include "tools/content/ArtPaint.h"
#include "tools/content/ArtPortrait.h"
#include "tools/content/ArtScene.h"

namespace content::art {
namespace {

// Qualities 1 to 6 have their own colours; 0 and anything above 6 fall back to gold.
Rgb qualityColour(int quality) {
  switch (quality) {
    case 1: return {0.74, 0.74, 0.70};
    case 2: return {0.32, 0.74, 0.32};
    case 3: return {0.24, 0.52, 0.92};
    case 4: return {0.64, 0.34, 0.90};
    case 5: return {0.97, 0.60, 0.16};
    case 6: return {0.92, 0.22, 0.18};
    default: return kGold;
  }
}

// Button colours of the kit, picked by what the name says, else by its hash.
Rgb buttonColour(const std::string& n, uint64_t hash) {
  // The kit's disabled buttons (btn_c_*) are grey as their art is: a greyed button must not read as live.
  if (has(n, "gray") || n.starts_with("btn_c_")) return {0.46, 0.46, 0.46};
  // The first word found wins: a name with both "red" and "gold" is red.
  if (has(n, "red")) return {0.74, 0.16, 0.12};
  if (has(n, "orange") || has(n, "gold")) return {0.88, 0.52, 0.10};
  if (hasAny(n, {"blue", "facebook"})) return {0.20, 0.40, 0.74};
  if (has(n, "green")) return {0.18, 0.56, 0.32};
  static constexpr Rgb kPalette[] = {
      {0.74, 0.18, 0.13}, {0.86, 0.52, 0.12}, {0.17, 0.54, 0.38}, {0.19, 0.42, 0.72}, {0.52, 0.26, 0.62}};
  // The remainder picks one of five colours, so a name keeps its colour as long as the palette's
  // length and order stay the same: hash 12 takes index 2, the green.
  return kPalette[hash % std::size(kPalette)];
}

// --- Buttons, bars and plates.

void bevelledBody(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c) {
  // The dark shape is painted at full size and the coloured one a unit inside it, which leaves the
  // dark showing as an outline.
  roundedRect(cr, x, y, w, h, r);
  paint(cr, darker(c, 0.6));
  cairo_fill(cr);
  roundedRect(cr, x + 1, y + 1, w - 2, h - 2, r - 1);
  // The stops at 0.48 and 0.52 lie close together, so the tone steps quickly at mid-height and the
  // body looks glossy.
  Gradient::linear(0, y, 0, y + h)
      .stop(0, lighter(c, 0.35))
      .stop(0.48, c)
      .stop(0.52, darker(c, 0.08))
      .stop(1, darker(c, 0.38))
      .use(cr);
  cairo_fill(cr);
  // The gloss of the upper half and the light inner rim.
  roundedRect(cr, x + 3, y + 2, w - 6, h * 0.42, std::max(0.0, r - 2));
  Gradient::linear(0, y + 2, 0, y + 2 + h * 0.42).stop(0, {1, 1, 1}, 0.38).stop(1, {1, 1, 1}, 0.04).use(cr);
  cairo_fill(cr);
  // A line one unit wide centred at 1.5 covers exactly 1 to 2, which keeps the straight parts of
  // the rim sharp.
  roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r - 1.5);
  paint(cr, lighter(c, 0.5), 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The looks barLookOf can choose. drawBar finishes each inside its switch except Button, which is
// drawn after it.
enum class BarLook { Button, Tab, Plate, Parchment, Fill, Track, Input };

// The order settles names that match several tests. "barbg" also holds "bar" and "bg", so it has
// to come before Fill and Plate: "exp_barbg" at height 16 is a Track, but would be a Fill if the
// next test ran first. Likewise "tab_bg" is a Tab, not a Plate.
BarLook barLookOf(const std::string& n, double height) {
  if (has(n, "input")) return BarLook::Input;
  // A list row's ground is parchment, as the pack's dark texts on it ask; a thin one is a bar's track.
  if (has(n, "barbg")) return height >= 40 ? BarLook::Parchment : BarLook::Track;
  // A "bar" taller than 20 is not a filling bar and goes on to the tests below; "line" must be the
  // whole name.
  if ((has(n, "bar") && height <= 20) || n == "line") return BarLook::Fill;
  if (has(n, "tab_")) return BarLook::Tab;
  if (has(n, "gonggao")) return BarLook::Parchment;
  if (hasAny(n, {"bg", "top", "bot", "_tt", "name", "txt", "ban_", "skill", "cp_", "cloud", "xuanqu_0"}))
    return BarLook::Plate;
  // Whatever no word claims is a button.
  return BarLook::Button;
}

// Unlike the other word tests here, a later match overrides an earlier one: "energy_line" ends up
// gold, not blue. The hue from the hash stays only when no word matches.
void fillBar(cairo_t* cr, const std::string& n, double w, double h, uint64_t hash) {
  Rgb c = hsv(static_cast<double>(hash % 360), 0.7, 0.85);
  if (has(n, "power")) c = {0.95, 0.45, 0.12};
  if (has(n, "energy")) c = {0.20, 0.62, 0.95};
  if (has(n, "exp")) c = {0.45, 0.85, 0.25};
  if (hasAny(n, {"color", "line"})) c = kGold;
  const double r = std::min(w, h) / 2;
  roundedRect(cr, 0, 0, w, h, r);
  // The shading runs across the bar's thickness, so a standing bar is shaded from side to side.
  const bool across = w >= h;
  (across ? Gradient::linear(0, 0, 0, h) : Gradient::linear(0, 0, w, 0))
      .stop(0, lighter(c, 0.5))
      .stop(0.5, c)
      .stop(1, darker(c, 0.35))
      .use(cr);
  cairo_fill(cr);
  // The rim is left off thin bars: on one 4 high, two lines of 1 would cover half the colour.
  if (std::min(w, h) >= 8) {
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, r);
    paint(cr, darker(c, 0.55), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// Draws a sliced form for stretching, or a finished form with round corners, rims and studs.
// Callers pass the ground and the rim colour.
void plate(cairo_t* cr, double w, double h, Rgb c, Rgb rim, bool sliced) {
  if (sliced) {
    // Plain along its width, so any horizontal stretch keeps it; the bevel lies in the top and bottom quarters.
    cairo_rectangle(cr, 0, 0, w, h);
    Gradient::linear(0, 0, 0, h)
        .stop(0, lighter(c, 0.3))
        .stop(0.25, c)
        .stop(0.75, c)
        .stop(1, darker(c, 0.4))
        .use(cr);
    cairo_fill(cr);
    // The rim is two full-width strips, from 0 to 1.5 at the top and from h - 2 to h - 0.5 at the
    // bottom. An outline would add side edges that stretching distorts.
    for (auto [y, colour] : {std::pair{1.0, lighter(rim, 0.3)}, std::pair{h - 1.0, darker(rim, 0.3)}}) {
      cairo_rectangle(cr, 0, y - 1, w, 1.5);
      paint(cr, colour, 0.9);
      cairo_fill(cr);
    }
    return;
  }
  // The radius reaches its cap of 10 at a height of 40.
  const double r = std::min(h * 0.25, 10.0);
  roundedRect(cr, 0, 0, w, h, r);
  Gradient::linear(0, 0, 0, h).stop(0, lighter(c, 0.12)).stop(1, darker(c, 0.35)).use(cr);
  cairo_fill(cr);
  // The details appear as the room allows: the rim from a height of 6, the inner line and studs
  // only when both sides are at least 24.
  if (h >= 6) {
    roundedRect(cr, 1, 1, w - 2, h - 2, r - 1);
    paint(cr, rim, 0.9);
    // Between 1 and 2 wide: a height of 24 gives 1.5, and from 32 up it stays at 2.
    cairo_set_line_width(cr, std::max(1.0, std::min(2.0, h / 16)));
    cairo_stroke(cr);
  }
  if (h >= 24 && w >= 24) {
    roundedRect(cr, 4, 4, w - 8, h - 8, std::max(0.0, r - 3));
    paint(cr, rim, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Small studs at the ends.
    for (double x : {8.0, w - 8.0}) {
      cairo_arc(cr, x, h / 2, std::min(3.0, h / 8), 0, 2 * kPi);
      paint(cr, rim, 0.85);
      cairo_fill(cr);
    }
  }
}

void drawBar(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  const double w = s.width, h = s.height;
  switch (barLookOf(n, h)) {
    case BarLook::Input:
      roundedRect(cr, 1, 1, w - 2, h - 2, h * 0.2);
      paint(cr, {0.05, 0.05, 0.08}, 0.75);
      // The path is kept so that the rim below is stroked along the same outline.
      cairo_fill_preserve(cr);
      paint(cr, {0.78, 0.66, 0.44}, 0.95);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // A darker strip along the top makes the field look sunken.
      roundedRect(cr, 4, 4, w - 8, h * 0.3, h * 0.1);
      paint(cr, {0, 0, 0}, 0.3);
      cairo_fill(cr);
      return;
    case BarLook::Track:
      roundedRect(cr, 0, 0, w, h, std::min(w, h) / 2);
      Gradient::linear(0, 0, 0, h).stop(0, {0.02, 0.02, 0.02}).stop(1, {0.18, 0.14, 0.10}).use(cr);
      cairo_fill_preserve(cr);
      paint(cr, kGold, 0.85);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      return;
    case BarLook::Fill: return fillBar(cr, n, w, h, hash);
    case BarLook::Tab: {
      const bool on = has(n, "_on");
      const Rgb c = on ? Rgb{0.86, 0.56, 0.16} : Rgb{0.30, 0.20, 0.14};
      const double r = h * 0.35;
      // The outline starts at the bottom left and rounds only the two top corners, so the tab's
      // foot stays square.
      cairo_move_to(cr, 0, h);
      cairo_line_to(cr, 0, r);
      cairo_arc(cr, r, r, r, kPi, 1.5 * kPi);
      cairo_arc(cr, w - r, r, r, 1.5 * kPi, 2 * kPi);
      cairo_line_to(cr, w, h);
      cairo_close_path(cr);
      Gradient::linear(0, 0, 0, h).stop(0, lighter(c, 0.35)).stop(1, darker(c, 0.2)).use(cr);
      cairo_fill_preserve(cr);
      paint(cr, on ? lighter(kGold, 0.3) : darker(kGold, 0.25), 1);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      return;
    }
    // A title plate carries a dark title.
    case BarLook::Plate: return plate(cr, w, h, has(n, "_tt") ? kParchment : kLacquer, kGold, s.sliced);
    // Parchment shares plate's drawing and differs from a lacquered one only in ground and rim.
    case BarLook::Parchment: return plate(cr, w, h, {0.90, 0.82, 0.64}, {0.55, 0.36, 0.18}, s.sliced);
    case BarLook::Button: break;
  }
  Rgb c = buttonColour(n, hash);
  // The lightening comes after the colour is chosen, so the "_on" state keeps its button's own
  // hue.
  if (has(n, "_on")) c = lighter(c, 0.2);
  // A sliced button gives up the bevelled body for the plain plate, which can be stretched.
  if (s.sliced) return plate(cr, w, h, c, lighter(c, 0.4), true);
  bevelledBody(cr, 0, 0, w, h, std::min(h * 0.3, 12.0), c);
  // A thin gold edge, as the kit's buttons have.
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, std::min(h * 0.3, 12.0));
  paint(cr, kGold, 0.55);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// --- Frames.

void ring(cairo_t* cr, double w, double h, double t, double r, Rgb c) {
  const double half = t / 2 + 1;
  roundedRect(cr, half, half, w - 2 * half, h - 2 * half, r);
  paint(cr, darker(c, 0.65));
  cairo_set_line_width(cr, t + 2);
  cairo_stroke_preserve(cr);
  Gradient::linear(0, 0, w, h).stop(0, lighter(c, 0.5)).stop(0.45, c).stop(1, darker(c, 0.35)).use(cr);
  cairo_set_line_width(cr, t);
  cairo_stroke(cr);
  roundedRect(cr, half, half, w - 2 * half, h - 2 * half, r);
  paint(cr, lighter(c, 0.7), 0.55);
  cairo_set_line_width(cr, std::max(1.0, t / 5));
  cairo_stroke(cr);
}

// A piece of the windows' stretched sheet (top, centre or end): parchment between lacquered sides with a gold
// edge; the centre is plain along its height, so stretching it keeps it.
void sheetPiece(cairo_t* cr, double w, double h, bool top, bool end) {
  constexpr double kSide = 14, kRim = 3;
  // The straight base stops 14 short of a top or an end, and the rounded slab below fills that
  // gap. A centre piece runs the full height.
  const double y0 = top ? kSide : 0, y1 = end ? h - kSide : h;
  cairo_rectangle(cr, 0, y0, w, y1 - y0);
  paint(cr, kLacquer);
  cairo_fill(cr);
  // The slab is 28 high with a radius of 14. Half of it overlaps the base, so only its outer
  // corners look round. If both flags are set, the slab goes to the top.
  if (top || end) {
    const double y = top ? 0 : h - 2 * kSide;
    roundedRect(cr, 0, y, w, 2 * kSide, kSide);
    paint(cr, kLacquer);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, kSide, top ? kSide : 0, w - 2 * kSide, (end ? h - kSide : h) - (top ? kSide : 0));
  paint(cr, kParchment);
  cairo_fill(cr);
  paint(cr, kGold);
  cairo_set_line_width(cr, kRim);
  // The lines are set back by half their width: centred at 12.5, a line of 3 covers 11 to 14 and
  // meets the parchment exactly.
  for (double x : {kSide - kRim / 2, w - kSide + kRim / 2}) {
    cairo_move_to(cr, x, top ? kSide : 0);
    cairo_line_to(cr, x, end ? h - kSide : h);
  }
  // -1 stands for an edge this piece doesn't have, and the test below skips it. A centre piece
  // gets only its two upright lines.
  for (double y : {top ? kSide - kRim / 2 : -1.0, end ? h - kSide + kRim / 2 : -1.0})
    if (y >= 0) {
      cairo_move_to(cr, kSide - kRim, y);
      cairo_line_to(cr, w - kSide + kRim, y);
    }
  cairo_stroke(cr);
}

void drawFrame(cairo_t* cr, const Subject& s, const std::string& n) {
  const double w = s.width, h = s.height, side = std::min(w, h);
  // Window pieces are settled before quality, slicing or glow are looked at, so none of those
  // changes them.
  if (has(n, "component")) return sheetPiece(cr, w, h, has(n, "top"), has(n, "end"));
  const int quality = qualityOfName(s.name);
  // Quality 0 means the name gives none, and the frame is gold.
  const Rgb c = quality > 0 ? qualityColour(quality) : kGold;
  if (s.sliced) {
    // The ring stays inside the corners the slicing keeps; the middle is one flat colour.
    const double t = std::max(2.0, side * 0.1);
    // The middle starts at t while the ring's dark edge reaches in to t + 2, so no gap shows
    // between them. The ring is drawn afterwards and covers the seam.
    roundedRect(cr, t, t, w - 2 * t, h - 2 * t, t * 0.5);
    // A sheet's frame holds a ground the pack's dark texts read on; a highlight's middle lets through.
    if (has(n, "bg"))
      paint(cr, kParchment);
    else
      paint(cr, {0.07, 0.05, 0.04}, 0.62);
    cairo_fill(cr);
    ring(cr, w, h, t, t * 1.4, c);
    return;
  }
  if (hasAny(n, {"light", "xr_on"})) {
    // A selection glow: soft bands growing fainter outwards.
    const Rgb glow = has(n, "xr_on") ? Rgb{1.0, 0.85, 0.35} : Rgb{1.0, 0.92, 0.55};
    // The outermost band is the faintest. At side 100 the insets run from 4 to 21.5 and the alpha
    // from 0.10 to 0.45; strokes of 3 at steps of 2.5 overlap into one soft glow.
    for (int i = 0; i < 8; ++i) {
      const double inset = side * (0.04 + 0.025 * i);
      roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, side * 0.2);
      paint(cr, glow, 0.10 + 0.05 * i);
      cairo_set_line_width(cr, side * 0.03);
      cairo_stroke(cr);
    }
    return;
  }
  // 7% of the shorter side within limits: a side of 60 gives 4.2, and from 200 up the ring stays
  // 14 thick.
  const double t = std::clamp(side * 0.07, 2.0, 14.0);
  ring(cr, w, h, t, t * 1.6, c);
  if (has(n, "suipian")) {
    // A fragment's cracked corners.
    paint(cr, lighter(c, 0.2), 0.9);
    // Only the top left and bottom right corners are cracked. dx and dy point into the picture, so
    // one outline serves both: at side 100 it reaches 30 along each edge and bends in to 12, 12.
    for (auto [x, y, dx, dy] : {std::tuple{0.0, 0.0, 1.0, 1.0}, std::tuple{w, h, -1.0, -1.0}}) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + dx * side * 0.3, y);
      cairo_line_to(cr, x + dx * side * 0.12, y + dy * side * 0.12);
      cairo_line_to(cr, x, y + dy * side * 0.3);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    // A fragment stops here and gets neither gems nor a crest.
    return;
  }
  if (side >= 50) {
    // Gems on the corners, larger on higher qualities.
    const double gem = t * (quality >= 5 ? 1.3 : 1.0);
    for (auto [x, y] : {std::pair{t, t}, std::pair{w - t, t}, std::pair{t, h - t}, std::pair{w - t, h - t}})
      drawGlyph(cr, Glyph::Gem, x + 1, y + 1, gem, quality > 0 ? lighter(c, 0.2) : Rgb{0.85, 0.2, 0.2});
  }
  if (quality >= 4 && h > 200) {
    // A crest over the top edge of the big frames of the high qualities.
    drawGlyph(cr, quality >= 6 ? Glyph::Crown : Glyph::Star, w / 2, t + 2, t * 1.8, lighter(c, 0.15));
  }
}

// --- Icons.

void roundButton(cairo_t* cr, double w, double h, Rgb c, Glyph g) {
  // Draws from the back forwards: a dark disc, a body 1.5 smaller so that the dark remains as an
  // edge, the gold rim, then the glyph on top.
  const double r = std::min(w, h) / 2 - 1;
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
  paint(cr, darker(c, 0.65));
  cairo_fill(cr);
  cairo_arc(cr, w / 2, h / 2, r - 1.5, 0, 2 * kPi);
  // The gradient's centre sits up and to the left, so the button looks lit from there.
  Gradient::radial(w / 2 - r * 0.3, h / 2 - r * 0.4, r * 0.1, r * 1.3).stop(0, lighter(c, 0.45)).stop(1, darker(c, 0.3)).use(cr);
  cairo_fill(cr);
  cairo_arc(cr, w / 2, h / 2, r - 1, 0, 2 * kPi);
  paint(cr, kGold, 0.8);
  cairo_set_line_width(cr, std::max(1.0, r / 10));
  cairo_stroke(cr);
  drawGlyph(cr, g, w / 2, h / 2, r * 0.55, {0.97, 0.95, 0.90});
}

// Lays a gold line inside a bevelled body, set in by 6% of the shorter side. The caller adds the
// glyph afterwards.
void tile(cairo_t* cr, double w, double h, Rgb c) {
  const double side = std::min(w, h), r = side * 0.18;
  bevelledBody(cr, 0.5, 0.5, w - 1, h - 1, r, c);
  roundedRect(cr, side * 0.06, side * 0.06, w - side * 0.12, h - side * 0.12, r * 0.7);
  paint(cr, kGold, 0.6);
  cairo_set_line_width(cr, std::max(1.0, side / 40));
  cairo_stroke(cr);
}

// Glyphs for small icons whose names say what they stand for.
std::optional<Glyph> namedGlyph(const std::string& n) {
  struct Hint {
    std::string_view part;
    Glyph glyph;
  };
  // The first hint found wins, so the order matters: "friendship_lb" shows a heart because
  // "friendship" stands before "_lb".
  static constexpr Hint kHints[] = {
      {"gold", Glyph::Coin},        {"yby", Glyph::Coin},          {"rmb", Glyph::Gem},
      {"power", Glyph::Lightning},
      {"energy", Glyph::Flame},     {"exp", Glyph::Star},          {"prestige", Glyph::Crown},
      {"honor", Glyph::Medal},      {"friendship", Glyph::Heart},  {"_lb", Glyph::Gift},
      {"zijin", Glyph::Coin},       {"bangbi", Glyph::Coin},       {"banggong", Glyph::Flag},
      {"jiangli", Glyph::Gift},     {"gonggao", Glyph::Scroll},    {"notice", Glyph::Bell},
      {"changename", Glyph::Pen},   {"newzone", Glyph::Star},      {"question", Glyph::Question},
      {"movie_exit", Glyph::Forward}, {"card_add", Glyph::Plus},   {"facebook", Glyph::Person},
      {"ky_", Glyph::Person},       {"more", Glyph::Plus},         {"about", Glyph::Question},
  };
  for (const auto& hint : kHints)
    if (has(n, hint.part)) return hint.glyph;
  // No hint fits; drawIcon then picks an emblem by the name's hash.
  return std::nullopt;
}

// What each of the six equipment slots holds: the weapon, the armour, the piece with anger and a skill, and
// the second attack, health and speed pieces.
constexpr std::initializer_list<Glyph> kSlotGlyphs = {Glyph::Sword,  Glyph::Armour, Glyph::Amulet,
                                                      Glyph::Ring,   Glyph::Helmet, Glyph::Boots};

// Expects a name already in lower case, as the words are. When a name holds two of them, the one
// earlier in the table wins.
std::optional<Glyph> equipmentNamed(const std::string& lowered) {
  static const std::pair<std::string_view, Glyph> kWords[] = {
      {"sword", Glyph::Sword}, {"armour", Glyph::Armour}, {"amulet", Glyph::Amulet},
      {"ring", Glyph::Ring},   {"helmet", Glyph::Helmet}, {"boots", Glyph::Boots}};
  for (const auto& [word, glyph] : kWords)
    if (has(lowered, word)) return glyph;
  return std::nullopt;
}

// A slot placeholder's or a vocation's glyph by its number.
Glyph numberedGlyph(int number, std::initializer_list<Glyph> glyphs) {
  // A negative number counts as 0, since % would keep the minus sign and point before the list.
  // Larger numbers wrap: 7 in a list of six gives index 1. The list must not be empty.
  const int at = std::max(0, number) % static_cast<int>(glyphs.size());
  return *(glyphs.begin() + at);
}

Glyph slotGlyph(int slot) { return numberedGlyph(slot, kSlotGlyphs); }

// `n` in lower case. A piece whose name says what it is (a sword, an armour) is drawn as that; any other by
// its number.
Glyph equipmentGlyph(const std::string& n) {
  if (const std::optional<Glyph> named = equipmentNamed(n)) return *named;
  // The number chooses from a list that depends on the name: with a last number of 9, an "item"
  // takes index 9 % 7 = 2, the scroll, and any other piece 9 % 6 = 3, the ring.
  const int number = std::max(0, lastNumber(n));
  if (has(n, "item"))
    return numberedGlyph(number, {Glyph::Bottle, Glyph::Crystal, Glyph::Scroll, Glyph::Leaf, Glyph::Gift, Glyph::Coin,
                                  Glyph::Gem});
  return numberedGlyph(number, kSlotGlyphs);
}

// Glyphs with a familiar colour keep it whatever the name; the rest take a hue from the hash.
Rgb glyphColourOf(Glyph g, uint64_t hash) {
  switch (g) {
    case Glyph::Coin: return {0.98, 0.78, 0.22};
    case Glyph::Gem: return {0.95, 0.30, 0.45};
    case Glyph::Lightning: return {1.0, 0.82, 0.20};
    case Glyph::Flame: return {1.0, 0.50, 0.12};
    case Glyph::Star: return {0.98, 0.88, 0.30};
    case Glyph::Heart: return {0.95, 0.32, 0.45};
    case Glyph::Crown: return {0.98, 0.80, 0.25};
    default: return hsv(static_cast<double>(hash % 360), 0.55, 0.95);
  }
}

// Runs through the special looks first and ends with a plain emblem on a tile. Many names match
// several tests and the first one decides, so a new test has to be placed with care.
void drawIcon(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  const double w = s.width, h = s.height, side = std::min(w, h);
  Dice dice(hash);
  const int number = lastNumber(n);
  if (has(n, "close")) return roundButton(cr, w, h, {0.78, 0.16, 0.12}, Glyph::Cross);
  if (has(n, "back")) return roundButton(cr, w, h, {0.55, 0.36, 0.16}, Glyph::ArrowLeft);
  if (has(n, "rush")) return roundButton(cr, w, h, has(n, "gray") ? Rgb{0.45, 0.45, 0.45} : Rgb{0.18, 0.52, 0.30},
                                         Glyph::Refresh);
  if (has(n, "movie_exit")) return roundButton(cr, w, h, {0.15, 0.15, 0.18}, Glyph::Forward);
  if (has(n, "question")) return roundButton(cr, w, h, {0.20, 0.42, 0.75}, Glyph::Question);
  // A tick box: the empty box is drawn for every such name and the tick only where the name has
  // "true".
  if (has(n, "select_")) {
    roundedRect(cr, 1, 1, w - 2, h - 2, side * 0.2);
    Gradient::linear(0, 0, 0, h).stop(0, {0.98, 0.94, 0.84}).stop(1, {0.78, 0.70, 0.56}).use(cr);
    cairo_fill_preserve(cr);
    paint(cr, {0.40, 0.26, 0.12});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (has(n, "true")) drawGlyph(cr, Glyph::Check, w / 2, h / 2, side * 0.4, {0.25, 0.75, 0.25});
    return;
  }
  if (has(n, "num_n")) {
    cairo_arc(cr, w / 2, h / 2, side / 2 - 1, 0, 2 * kPi);
    Gradient::radial(w * 0.4, h * 0.35, 1, side / 2).stop(0, {1, 0.45, 0.35}).stop(1, {0.75, 0.08, 0.05}).use(cr);
    cairo_fill_preserve(cr);
    paint(cr, {1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return;
  }
  // This must come before the "equip" test below, or "equip_bg_3" would be drawn as an empty slot.
  // A name with no quality above 0 is raised to 1, so its ground is grey rather than gold.
  if (has(n, "card_bg_") || has(n, "equip_bg_")) {
    // The ground of a small card or equipment icon, lit in its quality's colour.
    const Rgb c = qualityColour(std::max(1, qualityOfName(s.name)));
    cairo_rectangle(cr, 0, 0, w, h);
    Gradient::radial(w / 2, h * 0.4, side * 0.05, side * 0.75).stop(0, lighter(c, 0.35)).stop(1, darker(c, 0.55)).use(cr);
    cairo_fill(cr);
    return;
  }
  if (has(n, "vocation")) {
    // Vocations count from 1: number 1 is the sword, 5 the bow, and 6 wraps back to the sword. A
    // name without a usable number also gets the sword.
    const Glyph g = numberedGlyph(number - 1, {Glyph::Sword, Glyph::Shield, Glyph::Flame, Glyph::Leaf, Glyph::Bow});
    // Steps of 72 degrees spread five vocations evenly round the colour wheel, starting at 82 for
    // number 1.
    return roundButton(cr, w, h, hsv(number * 72.0 + 10, 0.65, 0.7), g);
  }
  // Slots count from 0, unlike vocations. A name whose number comes back negative is no slot and
  // goes on to the tests below.
  if (has(n, "equip") && number >= 0) {
    // An empty equipment slot: a dark well with the faint shape of what goes in it.
    roundedRect(cr, 1, 1, w - 2, h - 2, side * 0.12);
    Gradient::linear(0, 0, 0, h).stop(0, {0.08, 0.07, 0.06}, 0.85).stop(1, {0.22, 0.18, 0.14}, 0.85).use(cr);
    cairo_fill_preserve(cr);
    paint(cr, darker(kGold, 0.2), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Glyph g = slotGlyph(number);
    // The glyph is drawn into a group and blended once at 0.45. Fading each stroke by itself would
    // let overlapping parts show through one another.
    cairo_push_group(cr);
    drawGlyph(cr, g, w / 2, h / 2, side * 0.32, {0.55, 0.50, 0.45});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.45);
    return;
  }
  if (has(n, "qiu")) {
    // An orb.
    const double r = side / 2 - 2;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    Gradient::radial(w * 0.38, h * 0.35, r * 0.05, r * 1.1)
        .stop(0, {0.95, 1, 1})
        .stop(0.35, {0.35, 0.75, 0.95})
        .stop(1, {0.05, 0.18, 0.40})
        .use(cr);
    cairo_fill_preserve(cr);
    paint(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return;
  }
  // Has to stand before the small "icon_" case below, which would otherwise turn a small ground
  // into a bare glyph.
  if (has(n, "icon_m_bg")) {
    const Rgb c = hsv(static_cast<double>(hash % 360), 0.6, 0.75);
    cairo_arc(cr, w / 2, h / 2, side / 2 - 3, 0, 2 * kPi);
    Gradient::radial(w / 2, h * 0.4, 1, side / 2).stop(0, lighter(c, 0.4)).stop(1, darker(c, 0.4)).use(cr);
    cairo_fill_preserve(cr);
    paint(cr, kGold);
    cairo_set_line_width(cr, side / 18);
    cairo_stroke(cr);
    return;
  }
  const std::optional<Glyph> named = namedGlyph(n);
  // The dice are seeded with the name's hash, so a name without a hint gets the same emblem on
  // each run. Changing the length or order of kEmblems reassigns them.
  const Glyph g = named ? *named : kEmblems[dice.pick(static_cast<int>(std::size(kEmblems)))];
  // Currency and resource marks stand beside numbers: the glyph alone, no tile.
  if (side <= 40 && has(n, "icon_")) return drawGlyph(cr, g, w / 2, h / 2, side * 0.44, glyphColourOf(g, hash));
  if (has(n, "newzone")) {
    roundedRect(cr, 1, 1, w - 2, h - 2, h * 0.3);
    Gradient::linear(0, 0, 0, h).stop(0, {1, 0.45, 0.30}).stop(1, {0.70, 0.06, 0.04}).use(cr);
    cairo_fill(cr);
    drawGlyph(cr, Glyph::Star, w / 2, h / 2, h * 0.36, {1, 0.9, 0.4});
    return;
  }
  // These names get a round button instead of a tile, but keep the glyph chosen above.
  if (has(n, "main_btn") || has(n, "loading_p") || has(n, "main_top_icon")) {
    const Rgb c = hsv(static_cast<double>(hash % 360), 0.55, 0.6);
    return roundButton(cr, w, h, c, g);
  }
  const Rgb c = hsv(static_cast<double>(hash % 360), 0.55, 0.55);
  tile(cr, w, h, c);
  // The shifted hash gives the glyph a hue of its own. With the same bits as the tile, both would
  // land on the same hue and the glyph would stand out less.
  drawGlyph(cr, g, w / 2, h / 2, side * 0.3, lighter(glyphColourOf(g, hash >> 9), 0.1));
}

// --- Logos.

void cloud(cairo_t* cr, double w, double h, Dice& dice) {
  const int puffs = 5 + dice.pick(3);
  cairo_new_path(cr);
  for (int i = 0; i < puffs; ++i) {
    const double t = (i + 0.5) / puffs;
    // Puffs in the middle are the largest: with five of them the factor is 1 at the centre and 0.6
    // at either end. The dice are rolled in a fixed order, so adding or moving a roll changes the
    // clouds that existing names get.
    const double r = h * dice.range(0.22, 0.34) * (1 - std::fabs(t - 0.5));
    // Starts each circle afresh; otherwise cairo would draw a line to it from the end of the last
    // one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, w * (0.12 + 0.76 * t), h * (0.62 - dice.range(0, 0.18)), r + h * 0.08, 0, 2 * kPi);
  }
  roundedRect(cr, w * 0.08, h * 0.5, w * 0.84, h * 0.3, h * 0.15);
  Gradient::linear(0, 0, 0, h).stop(0, {1, 1, 1}, 0.95).stop(1, {0.78, 0.82, 0.92}, 0.9).use(cr);
  cairo_fill(cr);
}

void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  // How far the V at each end cuts in: a ribbon 60 high is notched by 21.
  const double notch = h * 0.35;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w - notch, y + h / 2);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_line_to(cr, x + notch, y + h / 2);
  cairo_close_path(cr);
  Gradient::linear(0, y, 0, y + h).stop(0, lighter(c, 0.3)).stop(1, darker(c, 0.35)).use(cr);
  cairo_fill_preserve(cr);
  paint(cr, kGold);
  cairo_set_line_width(cr, std::max(1.5, h / 14));
  cairo_stroke(cr);
}

void drawLogo(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  const double w = s.width, h = s.height;
  Dice dice(hash);
  if (has(n, "cloud")) return cloud(cr, w, h, dice);
  // The hue lies between -10 and 29 degrees, which keeps logos within reds and oranges.
  const Rgb c = hsv(static_cast<double>(hash % 40) - 10, 0.75, 0.65);
  // The shape alone is enough: a picture more than three times as wide as high is a ribbon
  // whatever its name.
  if (hasAny(n, {"txt", "title", "_tt"}) || w > h * 3) {
    // A title ribbon with a jewel at its middle.
    ribbon(cr, w * 0.02, h * 0.2, w * 0.96, h * 0.6, c);
    drawGlyph(cr, Glyph::Gem, w / 2, h / 2, h * 0.22, {0.3, 0.8, 0.9});
    return;
  }
  // The game's emblem: a ribbon behind a gold-rimmed medallion with crossed swords.
  const double r = std::min(w * 0.42, h * 0.46);
  // Drawn first so that the medallion covers its middle. At 300 by 200 the radius is 92 and the
  // ribbon shows, since 300 is more than 260; a squarer picture has the medallion alone.
  if (w > h * 1.3) ribbon(cr, w * 0.03, h / 2 - r * 0.35, w * 0.94, r * 0.7, c);
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
  paint(cr, darker(kGold, 0.6));
  cairo_fill(cr);
  // The star is built at unit size and scaled to the medallion. Cairo keeps a finished path in
  // place when the matrix is restored, so the gradient below can be given in picture units.
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, r * 0.97, r * 0.97);
  starPath(cr, 16, 1, 0.9);
  cairo_restore(cr);
  Gradient::linear(0, h / 2 - r, 0, h / 2 + r).stop(0, lighter(kGold, 0.4)).stop(1, darker(kGold, 0.3)).use(cr);
  cairo_fill(cr);
  cairo_arc(cr, w / 2, h / 2, r * 0.72, 0, 2 * kPi);
  Gradient::radial(w / 2, h / 2 - r * 0.2, r * 0.1, r * 0.8).stop(0, lighter(c, 0.25)).stop(1, darker(c, 0.45)).use(cr);
  cairo_fill(cr);
  drawGlyph(cr, Glyph::Sword, w / 2, h / 2, r * 0.5, {0.85, 0.88, 0.92});
  // Mirrors the second sword about the vertical middle, mapping x to w - x, so that it crosses the
  // first. The restore puts the caller's matrix back.
  cairo_save(cr);
  cairo_translate(cr, w, 0);
  cairo_scale(cr, -1, 1);
  drawGlyph(cr, Glyph::Sword, w / 2, h / 2, r * 0.5, {0.85, 0.88, 0.92});
  cairo_restore(cr);
}

// --- Equipment pictures.

void drawEquipment(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  const double w = s.width, h = s.height, side = std::min(w, h);
  const Glyph g = equipmentGlyph(n);
  const Rgb glow = hsv(static_cast<double>(hash % 360), 0.6, 1);
  cairo_arc(cr, w / 2, h / 2, side * 0.48, 0, 2 * kPi);
  // The glow reaches zero alpha exactly at the circle's edge, so no rim shows around the piece.
  Gradient::radial(w / 2, h / 2, side * 0.05, side * 0.48).stop(0, glow, 0.7).stop(1, glow, 0).use(cr);
  cairo_fill(cr);
  // Swords, helmets and armour are steel grey whatever the name's hue; other pieces take a lighter
  // tint of their own glow.
  const Rgb metal = g == Glyph::Sword || g == Glyph::Helmet || g == Glyph::Armour ? Rgb{0.78, 0.80, 0.86}
                                                                                   : lighter(glow, 0.15);
  drawGlyph(cr, g, w / 2, h / 2, side * 0.36, metal, side / 60);
}

void drawLock(cairo_t* cr, double w, double h) {
  // A padlock: the shackle's arch over the upper half, the body below with its key hole.
  const double bodyTop = h * 0.45, edge = std::max(1.0, std::min(w, h) / 16);
  cairo_set_line_width(cr, std::max(2.0, w / 7));
  // With y growing downwards, the angles from pi to 2 pi trace the upper half of the circle,
  // ending at the right leg.
  cairo_arc(cr, w / 2, bodyTop, w * 0.28, kPi, 2 * kPi);
  cairo_line_to(cr, w / 2 + w * 0.28, bodyTop + 1);
  // A new start for the left leg, as the arc left the pen on the right. Both legs run 1 past the
  // body's top, and the body, painted later, covers their ends.
  cairo_move_to(cr, w / 2 - w * 0.28, bodyTop);
  cairo_line_to(cr, w / 2 - w * 0.28, bodyTop + 1);
  paint(cr, {0.70, 0.72, 0.76});
  cairo_stroke(cr);
  roundedRect(cr, 0, bodyTop, w, h - bodyTop, edge * 2);
  Gradient::linear(0, bodyTop, 0, h).stop(0, {0.98, 0.84, 0.40}).stop(1, {0.70, 0.50, 0.12}).use(cr);
  cairo_fill_preserve(cr);
  paint(cr, {0.40, 0.26, 0.05});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  paint(cr, {0.2, 0.12, 0.02}, 0.9);
  cairo_arc(cr, w / 2, bodyTop + (h - bodyTop) * 0.4, std::max(1.5, w / 10), 0, 2 * kPi);
  cairo_fill(cr);
  // The slot starts at the hole's centre, so the two join into one key hole. At w = 48 it is 4
  // wide and starts 2 left of the middle.
  cairo_rectangle(cr, w / 2 - std::max(0.75, w / 24), bodyTop + (h - bodyTop) * 0.4, std::max(1.5, w / 12),
                  (h - bodyTop) * 0.35);
  cairo_fill(cr);
}

void drawValuePlate(cairo_t* cr, double w, double h) {
  // A dark translucent band with a thin light rim, under a value.
  roundedRect(cr, 0, 0, w, h, h / 4);
  Gradient::linear(0, 0, 0, h).stop(0, {0.18, 0.15, 0.12}, 0.65).stop(1, {0.06, 0.05, 0.04}, 0.6).use(cr);
  cairo_fill_preserve(cr);
  paint(cr, {0.85, 0.72, 0.45}, 0.8);
  // The line is centred on the plate's edge, so at full picture size only its inner half, 0.75, is
  // seen.
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

// Mixes in each byte by XOR and multiplication, wrapping at 64 bits. Reading bytes as unsigned
// gives letters above 127 the same result on every platform. Changing either constant would
// recolour the pictures whose look comes from the hash.
uint64_t nameHash(const std::string& name) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

// Removes a trailing "_big", so "hero_big" and "hero" give the same figure; draw hashes this for
// portraits, so that both sizes share one seed. A name that is only "_big" stays as it is.
std::string figureOf(const std::string& name) {
  constexpr std::string_view kLarge = "_big";
  if (name.size() > kLarge.size() && name.ends_with(kLarge)) return name.substr(0, name.size() - kLarge.size());
  return name;
}

// Asks the same function that drawEquipment uses, so the answer agrees with the picture. The
// result is 0 to 5 in the order of kSlotGlyphs, or -1 for glyphs that belong to no slot, such as
// an item's bottle.
int slotShown(const std::string& name) {
  const Glyph g = equipmentGlyph(lowered(name));
  for (size_t i = 0; i < kSlotGlyphs.size(); ++i)
    if (*(kSlotGlyphs.begin() + i) == g) return static_cast<int>(i);
  return -1;
}

// Only names with "kuang" or "_bg_" carry a quality: "kuang_4" gives 4, while a 4 in another name
// is ignored. 0 means none. There is no upper limit here, so callers must cope with values above
// 6.
int qualityOfName(const std::string& name) {
  if (!has(name, "kuang") && !has(name, "_bg_")) return 0;
  return std::max(0, lastNumber(name));
}

void draw(cairo_t* cr, const Subject& s) {
  const std::string n = lowered(s.name);
  // Hashed as spelled, while the words are matched in lower case. Two names that differ only in
  // capitals match the same words but may differ in the colours taken from the hash.
  const uint64_t hash = nameHash(s.name);
  if (s.kind == "background") return drawBackground(cr, s, n, hash);
  if (s.kind == "frame") return drawFrame(cr, s, n);
  if (s.kind == "bar") return drawBar(cr, s, n, hash);
  if (s.kind == "logo") return drawLogo(cr, s, n, hash);
  // The portrait's seed comes from the name without "_big", but n is still the whole name.
  if (s.kind == "card") return drawPortrait(cr, s, n, nameHash(figureOf(s.name)));
  if (s.kind == "equip") return drawEquipment(cr, s, n, hash);
  if (s.kind == "lock") return drawLock(cr, s.width, s.height);
  if (s.kind == "plate") return drawValuePlate(cr, s.width, s.height);
  // "icon", and any kind not named above, is an emblem of its name.
  drawIcon(cr, s, n, hash);
}

}  // namespace content::art
