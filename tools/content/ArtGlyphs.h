#pragma once
// Emblems of the stand-in art: shapes drawn in a box of side 2 around the origin, then filled and edged in
// device space, so one glyph serves a 16-pixel mark and a 300-pixel equipment picture alike.

#include "tools/content/ArtPaint.h"

namespace content::art {

enum class Glyph {
  Star, Gem, Coin, Lightning, Flame, Heart, Crown, Shield, Sword, Leaf, Moon, Plus, Check, Cross, ArrowLeft,
  Refresh, Scroll, Gift, Medal, Orb, Helmet, Armour, Ring, Boots, Amulet, Bottle, Crystal, Question, Forward,
  Person, Bow, Pen, Bell, Flag,
};

inline constexpr Glyph kEmblems[] = {Glyph::Star,   Glyph::Gem,   Glyph::Flame,  Glyph::Heart, Glyph::Crown,
                              Glyph::Shield, Glyph::Sword, Glyph::Leaf,   Glyph::Moon,  Glyph::Lightning,
                              Glyph::Scroll, Glyph::Medal, Glyph::Orb,    Glyph::Bell,  Glyph::Flag,
                              Glyph::Bow,    Glyph::Gift,  Glyph::Crystal};

// A star of `points` points between radii `outer` and `inner`, first point at angle `turn`, as a path.
void starPath(cairo_t* cr, int points, double outer, double inner, double turn = -kPi / 2);

// A glyph of half-size `size` at (cx, cy): shaded from light at its top to its colour below, edged dark
// (`edge` wide, or a ninth of its size when not given).
void drawGlyph(cairo_t* cr, Glyph g, double cx, double cy, double size, Rgb colour, double edge = -1);

}  // namespace content::art
