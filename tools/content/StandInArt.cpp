#include "tools/content/StandInArt.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace content::art {
namespace {

constexpr double kPi = std::numbers::pi;

struct Rgb {
  double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

Rgb hsv(double h, double s, double v) {
  h = std::fmod(std::fmod(h, 360) + 360, 360) / 60;
  const double c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2) - 1)), m = v - c;
  const int sector = static_cast<int>(h);
  const Rgb rgb = sector == 0 ? Rgb{c, x, 0}
                  : sector == 1 ? Rgb{x, c, 0}
                  : sector == 2 ? Rgb{0, c, x}
                  : sector == 3 ? Rgb{0, x, c}
                  : sector == 4 ? Rgb{x, 0, c}
                                : Rgb{c, 0, x};
  return {rgb.r + m, rgb.g + m, rgb.b + m};
}

constexpr Rgb kGold{0.88, 0.70, 0.32};
constexpr Rgb kInk{0.10, 0.07, 0.05};
constexpr Rgb kLacquer{0.20, 0.13, 0.09};

void paint(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Details chosen from the name: splitmix64 steps over its hash, so every machine draws the same picture.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double range(double low, double high) { return low + (high - low) * unit(); }
  int pick(int count) { return std::min(count - 1, static_cast<int>(unit() * count)); }

 private:
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};

// A pattern made as the source and released at once (the context keeps its own reference).
class Gradient {
 public:
  static Gradient linear(double x0, double y0, double x1, double y1) {
    return Gradient(cairo_pattern_create_linear(x0, y0, x1, y1));
  }
  static Gradient radial(double cx, double cy, double r0, double r1) {
    return Gradient(cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1));
  }
  Gradient(const Gradient&) = delete;
  Gradient& operator=(const Gradient&) = delete;
  ~Gradient() { cairo_pattern_destroy(pattern_); }
  Gradient& stop(double at, Rgb c, double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(pattern_, at, c.r, c.g, c.b, alpha);
    return *this;
  }
  void use(cairo_t* cr) { cairo_set_source(cr, pattern_); }

 private:
  explicit Gradient(cairo_pattern_t* p) : pattern_(p) {}
  cairo_pattern_t* pattern_;
};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

std::string lowered(const std::string& name) {
  std::string out = name;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool has(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

bool hasAny(const std::string& name, std::initializer_list<std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return has(name, p); });
}

// The last number in a name, -1 when it has none.
int lastNumber(const std::string& name) {
  size_t end = name.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  if (end == 0) return -1;
  size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
  if (end - begin > 6) return -1;
  return std::stoi(name.substr(begin, end - begin));
}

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
  if (has(n, "gray")) return {0.46, 0.46, 0.46};
  if (has(n, "red")) return {0.74, 0.16, 0.12};
  if (has(n, "orange") || has(n, "gold")) return {0.88, 0.52, 0.10};
  if (hasAny(n, {"blue", "facebook"})) return {0.20, 0.40, 0.74};
  if (has(n, "green")) return {0.18, 0.56, 0.32};
  static constexpr Rgb kPalette[] = {
      {0.74, 0.18, 0.13}, {0.86, 0.52, 0.12}, {0.17, 0.54, 0.38}, {0.19, 0.42, 0.72}, {0.52, 0.26, 0.62}};
  return kPalette[hash % std::size(kPalette)];
}

// --- Glyphs: emblems drawn in a box of side 2 around the origin, then filled and edged in device space.

enum class Glyph {
  Star, Gem, Coin, Lightning, Flame, Heart, Crown, Shield, Sword, Leaf, Moon, Plus, Check, Cross, ArrowLeft,
  Refresh, Scroll, Gift, Medal, Orb, Helmet, Armour, Ring, Boots, Amulet, Bottle, Crystal, Question, Forward,
  Person, Bow, Pen, Bell, Flag,
};

constexpr Glyph kEmblems[] = {Glyph::Star,   Glyph::Gem,   Glyph::Flame,  Glyph::Heart, Glyph::Crown,
                              Glyph::Shield, Glyph::Sword, Glyph::Leaf,   Glyph::Moon,  Glyph::Lightning,
                              Glyph::Scroll, Glyph::Medal, Glyph::Orb,    Glyph::Bell,  Glyph::Flag,
                              Glyph::Bow,    Glyph::Gift,  Glyph::Crystal};

void starPath(cairo_t* cr, int points, double outer, double inner, double turn = -kPi / 2) {
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 ? inner : outer, a = turn + i * kPi / points;
    if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
    else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
}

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
      cairo_arc(cr, 0, 0, 0.9, 0.6, 2 * kPi - 0.6);
      cairo_arc_negative(cr, 0.45, -0.05, 0.72, 2 * kPi - 1.15, 1.15);
      cairo_close_path(cr);
      break;
    case Glyph::Plus:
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
      cairo_arc(cr, 0, 0, 0.8, -kPi * 0.35, kPi * 1.35);
      cairo_arc_negative(cr, 0, 0, 0.45, kPi * 1.35, -kPi * 0.35);
      cairo_close_path(cr);
      cairo_move_to(cr, 0.2, -1);
      cairo_line_to(cr, 0.95, -0.6);
      cairo_line_to(cr, 0.3, -0.15);
      cairo_close_path(cr);
      break;
    case Glyph::Scroll:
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
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0.3, 0.62, 0, 2 * kPi);
      break;
    case Glyph::Helmet:
      cairo_move_to(cr, -0.85, 0.55);
      cairo_curve_to(cr, -0.9, -0.4, -0.5, -0.85, 0, -0.85);
      cairo_curve_to(cr, 0.5, -0.85, 0.9, -0.4, 0.85, 0.55);
      cairo_line_to(cr, 0.4, 0.9);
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
      for (double x : {-0.9, 0.0}) {
        cairo_move_to(cr, x, -0.75);
        cairo_line_to(cr, x + 0.85, 0);
        cairo_line_to(cr, x, 0.75);
        cairo_close_path(cr);
      }
      break;
    case Glyph::Person:
      cairo_arc(cr, 0, -0.45, 0.42, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_move_to(cr, -0.85, 0.95);
      cairo_curve_to(cr, -0.85, 0.2, -0.4, 0.05, 0, 0.05);
      cairo_curve_to(cr, 0.4, 0.05, 0.85, 0.2, 0.85, 0.95);
      cairo_close_path(cr);
      break;
    case Glyph::Bow:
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
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0.75, 0.2, 0, 2 * kPi);
      break;
    case Glyph::Flag:
      cairo_rectangle(cr, -0.75, -0.95, 0.15, 1.9);
      cairo_move_to(cr, -0.6, -0.9);
      cairo_curve_to(cr, 0, -1.1, 0.3, -0.6, 0.9, -0.75);
      cairo_line_to(cr, 0.9, 0.1);
      cairo_curve_to(cr, 0.3, 0.25, 0, -0.25, -0.6, -0.05);
      cairo_close_path(cr);
      break;
  }
}

// A glyph of half-size `size` at (cx, cy): shaded from light at its top to its colour below, edged dark.
void drawGlyph(cairo_t* cr, Glyph g, double cx, double cy, double size, Rgb colour, double edge = -1) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  cairo_new_path(cr);
  glyphPath(cr, g);
  cairo_restore(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Gradient::linear(cx, cy - size, cx, cy + size).stop(0, lighter(colour, 0.45)).stop(1, darker(colour, 0.25)).use(cr);
  cairo_fill_preserve(cr);
  paint(cr, darker(colour, 0.7), 0.9);
  cairo_set_line_width(cr, edge > 0 ? edge : std::max(1.0, size / 9));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // A coin's and an orb's face.
  if (g == Glyph::Coin) {
    cairo_arc(cr, cx, cy, size * 0.62, 0, 2 * kPi);
    paint(cr, darker(colour, 0.35), 0.8);
    cairo_set_line_width(cr, std::max(1.0, size / 8));
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - size * 0.2, cy - size * 0.2, size * 0.4, size * 0.4);
    paint(cr, darker(colour, 0.45), 0.9);
    cairo_fill(cr);
  } else if (g == Glyph::Orb) {
    ellipse(cr, cx - size * 0.3, cy - size * 0.35, size * 0.28, size * 0.18);
    paint(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
  }
}

// --- Buttons, bars and plates.

void bevelledBody(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c) {
  roundedRect(cr, x, y, w, h, r);
  paint(cr, darker(c, 0.6));
  cairo_fill(cr);
  roundedRect(cr, x + 1, y + 1, w - 2, h - 2, r - 1);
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
  roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r - 1.5);
  paint(cr, lighter(c, 0.5), 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

enum class BarLook { Button, Tab, Plate, Parchment, Fill, Track, Input };

BarLook barLookOf(const std::string& n, double height) {
  if (has(n, "input")) return BarLook::Input;
  if (has(n, "barbg")) return BarLook::Track;
  if ((has(n, "bar") && height <= 20) || n == "line") return BarLook::Fill;
  if (has(n, "tab_")) return BarLook::Tab;
  if (has(n, "gonggao")) return BarLook::Parchment;
  if (hasAny(n, {"bg", "top", "bot", "_tt", "name", "txt", "ban_", "skill", "cp_", "cloud", "xuanqu_0"}))
    return BarLook::Plate;
  return BarLook::Button;
}

void fillBar(cairo_t* cr, const std::string& n, double w, double h, uint64_t hash) {
  Rgb c = hsv(static_cast<double>(hash % 360), 0.7, 0.85);
  if (has(n, "power")) c = {0.95, 0.45, 0.12};
  if (has(n, "energy")) c = {0.20, 0.62, 0.95};
  if (has(n, "exp")) c = {0.45, 0.85, 0.25};
  if (hasAny(n, {"color", "line"})) c = kGold;
  const double r = std::min(w, h) / 2;
  roundedRect(cr, 0, 0, w, h, r);
  const bool across = w >= h;
  (across ? Gradient::linear(0, 0, 0, h) : Gradient::linear(0, 0, w, 0))
      .stop(0, lighter(c, 0.5))
      .stop(0.5, c)
      .stop(1, darker(c, 0.35))
      .use(cr);
  cairo_fill(cr);
  if (std::min(w, h) >= 8) {
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, r);
    paint(cr, darker(c, 0.55), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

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
    for (auto [y, colour] : {std::pair{1.0, lighter(rim, 0.3)}, std::pair{h - 1.0, darker(rim, 0.3)}}) {
      cairo_rectangle(cr, 0, y - 1, w, 1.5);
      paint(cr, colour, 0.9);
      cairo_fill(cr);
    }
    return;
  }
  const double r = std::min(h * 0.25, 10.0);
  roundedRect(cr, 0, 0, w, h, r);
  Gradient::linear(0, 0, 0, h).stop(0, lighter(c, 0.12)).stop(1, darker(c, 0.35)).use(cr);
  cairo_fill(cr);
  if (h >= 6) {
    roundedRect(cr, 1, 1, w - 2, h - 2, r - 1);
    paint(cr, rim, 0.9);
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
      cairo_fill_preserve(cr);
      paint(cr, {0.78, 0.66, 0.44}, 0.95);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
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
    case BarLook::Plate: return plate(cr, w, h, kLacquer, kGold, s.sliced);
    case BarLook::Parchment: return plate(cr, w, h, {0.90, 0.82, 0.64}, {0.55, 0.36, 0.18}, s.sliced);
    case BarLook::Button: break;
  }
  Rgb c = buttonColour(n, hash);
  if (has(n, "_on")) c = lighter(c, 0.2);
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

void drawFrame(cairo_t* cr, const Subject& s, const std::string& n) {
  const double w = s.width, h = s.height, side = std::min(w, h);
  const int quality = qualityOfName(s.name);
  const Rgb c = quality > 0 ? qualityColour(quality) : kGold;
  if (s.sliced) {
    // The ring stays inside the corners the slicing keeps; the middle is one flat colour.
    const double t = std::max(2.0, side * 0.1);
    roundedRect(cr, t, t, w - 2 * t, h - 2 * t, t * 0.5);
    paint(cr, {0.07, 0.05, 0.04}, 0.62);
    cairo_fill(cr);
    ring(cr, w, h, t, t * 1.4, c);
    return;
  }
  if (hasAny(n, {"light", "xr_on"})) {
    // A selection glow: soft bands growing fainter outwards.
    const Rgb glow = has(n, "xr_on") ? Rgb{1.0, 0.85, 0.35} : Rgb{1.0, 0.92, 0.55};
    for (int i = 0; i < 8; ++i) {
      const double inset = side * (0.04 + 0.025 * i);
      roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, side * 0.2);
      paint(cr, glow, 0.10 + 0.05 * i);
      cairo_set_line_width(cr, side * 0.03);
      cairo_stroke(cr);
    }
    return;
  }
  const double t = std::clamp(side * 0.07, 2.0, 14.0);
  ring(cr, w, h, t, t * 1.6, c);
  if (has(n, "suipian")) {
    // A fragment's cracked corners.
    paint(cr, lighter(c, 0.2), 0.9);
    for (auto [x, y, dx, dy] : {std::tuple{0.0, 0.0, 1.0, 1.0}, std::tuple{w, h, -1.0, -1.0}}) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + dx * side * 0.3, y);
      cairo_line_to(cr, x + dx * side * 0.12, y + dy * side * 0.12);
      cairo_line_to(cr, x, y + dy * side * 0.3);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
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
  const double r = std::min(w, h) / 2 - 1;
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
  paint(cr, darker(c, 0.65));
  cairo_fill(cr);
  cairo_arc(cr, w / 2, h / 2, r - 1.5, 0, 2 * kPi);
  Gradient::radial(w / 2 - r * 0.3, h / 2 - r * 0.4, r * 0.1, r * 1.3).stop(0, lighter(c, 0.45)).stop(1, darker(c, 0.3)).use(cr);
  cairo_fill(cr);
  cairo_arc(cr, w / 2, h / 2, r - 1, 0, 2 * kPi);
  paint(cr, kGold, 0.8);
  cairo_set_line_width(cr, std::max(1.0, r / 10));
  cairo_stroke(cr);
  drawGlyph(cr, g, w / 2, h / 2, r * 0.55, {0.97, 0.95, 0.90});
}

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
  static constexpr Hint kHints[] = {
      {"gold", Glyph::Coin},        {"rmb", Glyph::Gem},           {"power", Glyph::Lightning},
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
  return std::nullopt;
}

// A slot placeholder's or a vocation's glyph by its number.
Glyph numberedGlyph(int number, std::initializer_list<Glyph> glyphs) {
  const int at = std::max(0, number) % static_cast<int>(glyphs.size());
  return *(glyphs.begin() + at);
}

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
  if (has(n, "card_bg_") || has(n, "equip_bg_")) {
    // The ground of a small card or equipment icon, lit in its quality's colour.
    const Rgb c = qualityColour(std::max(1, qualityOfName(s.name)));
    cairo_rectangle(cr, 0, 0, w, h);
    Gradient::radial(w / 2, h * 0.4, side * 0.05, side * 0.75).stop(0, lighter(c, 0.35)).stop(1, darker(c, 0.55)).use(cr);
    cairo_fill(cr);
    return;
  }
  if (has(n, "vocation")) {
    const Glyph g = numberedGlyph(number - 1, {Glyph::Sword, Glyph::Shield, Glyph::Flame, Glyph::Leaf, Glyph::Bow});
    return roundButton(cr, w, h, hsv(number * 72.0 + 10, 0.65, 0.7), g);
  }
  if (has(n, "equip") && number >= 0) {
    // An empty equipment slot: a dark well with the faint shape of what goes in it.
    roundedRect(cr, 1, 1, w - 2, h - 2, side * 0.12);
    Gradient::linear(0, 0, 0, h).stop(0, {0.08, 0.07, 0.06}, 0.85).stop(1, {0.22, 0.18, 0.14}, 0.85).use(cr);
    cairo_fill_preserve(cr);
    paint(cr, darker(kGold, 0.2), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Glyph g = numberedGlyph(number, {Glyph::Sword, Glyph::Armour, Glyph::Helmet, Glyph::Ring, Glyph::Amulet,
                                           Glyph::Boots});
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
  if (has(n, "main_btn") || has(n, "loading_p") || has(n, "main_top_icon")) {
    const Rgb c = hsv(static_cast<double>(hash % 360), 0.55, 0.6);
    return roundButton(cr, w, h, c, g);
  }
  const Rgb c = hsv(static_cast<double>(hash % 360), 0.55, 0.55);
  tile(cr, w, h, c);
  drawGlyph(cr, g, w / 2, h / 2, side * 0.3, lighter(glyphColourOf(g, hash >> 9), 0.1));
}

// --- Logos.

void cloud(cairo_t* cr, double w, double h, Dice& dice) {
  const int puffs = 5 + dice.pick(3);
  cairo_new_path(cr);
  for (int i = 0; i < puffs; ++i) {
    const double t = (i + 0.5) / puffs;
    const double r = h * dice.range(0.22, 0.34) * (1 - std::fabs(t - 0.5));
    cairo_new_sub_path(cr);
    cairo_arc(cr, w * (0.12 + 0.76 * t), h * (0.62 - dice.range(0, 0.18)), r + h * 0.08, 0, 2 * kPi);
  }
  roundedRect(cr, w * 0.08, h * 0.5, w * 0.84, h * 0.3, h * 0.15);
  Gradient::linear(0, 0, 0, h).stop(0, {1, 1, 1}, 0.95).stop(1, {0.78, 0.82, 0.92}, 0.9).use(cr);
  cairo_fill(cr);
}

void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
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
  const Rgb c = hsv(static_cast<double>(hash % 40) - 10, 0.75, 0.65);
  if (hasAny(n, {"txt", "title", "_tt"}) || w > h * 3) {
    // A title ribbon with a jewel at its middle.
    ribbon(cr, w * 0.02, h * 0.2, w * 0.96, h * 0.6, c);
    drawGlyph(cr, Glyph::Gem, w / 2, h / 2, h * 0.22, {0.3, 0.8, 0.9});
    return;
  }
  // The game's emblem: a ribbon behind a gold-rimmed medallion with crossed swords.
  const double r = std::min(w * 0.42, h * 0.46);
  if (w > h * 1.3) ribbon(cr, w * 0.03, h / 2 - r * 0.35, w * 0.94, r * 0.7, c);
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
  paint(cr, darker(kGold, 0.6));
  cairo_fill(cr);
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
  cairo_save(cr);
  cairo_translate(cr, w, 0);
  cairo_scale(cr, -1, 1);
  drawGlyph(cr, Glyph::Sword, w / 2, h / 2, r * 0.5, {0.85, 0.88, 0.92});
  cairo_restore(cr);
}

// --- Portraits.

void drawPortrait(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  const double w = s.width, h = s.height;
  Dice dice(hash);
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
    roundedRect(cr, cx - rx * 1.25, headY - ry * 0.6, rx * 2.5, ry * 3.1, rx);
    paint(cr, hair);
    cairo_fill(cr);
  }
  // Robe and shoulders.
  const double shoulderY = headY + ry * 1.75;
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
      ellipse(cr, cx + side * rx * 0.38, headY + ry * 0.08, rx * 0.13, rx * 0.08);
      paint(cr, {0.08, 0.06, 0.06});
      cairo_fill(cr);
      cairo_move_to(cr, cx + side * rx * 0.2, headY - ry * 0.12);
      cairo_line_to(cr, cx + side * rx * 0.58, headY - ry * 0.17);
      paint(cr, darker(hair, 0.2));
      cairo_set_line_width(cr, std::max(1.0, rx * 0.07));
      cairo_stroke(cr);
    }
    cairo_arc(cr, cx, headY + ry * 0.32, rx * 0.2, 0.2 * kPi, 0.8 * kPi);
    paint(cr, {0.55, 0.2, 0.18});
    cairo_set_line_width(cr, std::max(1.0, rx * 0.06));
    cairo_stroke(cr);
  }
  // Darkened foot and edges, where the frame's name and stars lie.
  cairo_rectangle(cr, 0, 0, w, h);
  Gradient::radial(w / 2, h * 0.45, std::min(w, h) * 0.4, std::max(w, h) * 0.75).stop(0, {0, 0, 0}, 0).stop(1, {0, 0, 0}, 0.55).use(cr);
  cairo_fill(cr);
}

// --- Equipment pictures.

void drawEquipment(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  const double w = s.width, h = s.height, side = std::min(w, h);
  const int number = std::max(0, lastNumber(n));
  const Glyph g = has(n, "item")
                      ? numberedGlyph(number, {Glyph::Bottle, Glyph::Crystal, Glyph::Scroll, Glyph::Leaf, Glyph::Gift,
                                               Glyph::Coin, Glyph::Gem})
                      : numberedGlyph(number, {Glyph::Helmet, Glyph::Sword, Glyph::Armour, Glyph::Ring, Glyph::Amulet,
                                               Glyph::Boots});
  const Rgb glow = hsv(static_cast<double>(hash % 360), 0.6, 1);
  cairo_arc(cr, w / 2, h / 2, side * 0.48, 0, 2 * kPi);
  Gradient::radial(w / 2, h / 2, side * 0.05, side * 0.48).stop(0, glow, 0.7).stop(1, glow, 0).use(cr);
  cairo_fill(cr);
  const Rgb metal = g == Glyph::Sword || g == Glyph::Helmet || g == Glyph::Armour ? Rgb{0.78, 0.80, 0.86}
                                                                                   : lighter(glow, 0.15);
  drawGlyph(cr, g, w / 2, h / 2, side * 0.36, metal, side / 60);
}

// --- Scenes and panels.

struct SkyPalette {
  Rgb top, horizon, far, near;
};

void mountains(cairo_t* cr, double w, double h, double base, double amplitude, Rgb colour, Dice& dice) {
  const double f1 = dice.range(1.5, 3), f2 = dice.range(4, 7), f3 = dice.range(9, 14);
  const double p1 = dice.range(0, 6.3), p2 = dice.range(0, 6.3), p3 = dice.range(0, 6.3);
  cairo_move_to(cr, 0, h);
  const int steps = 96;
  for (int i = 0; i <= steps; ++i) {
    const double x = w * i / steps, t = static_cast<double>(i) / steps;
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
  const bool night = &sky == &kSkies[3];
  const double horizon = h * dice.range(0.45, 0.6);
  cairo_rectangle(cr, 0, 0, w, h);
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
    const double base = horizon + (h - horizon) * (0.05 + 0.3 * t);
    mountains(cr, w, h, base, h * (0.16 - 0.03 * i), mix(sky.far, sky.near, t), dice);
    cairo_rectangle(cr, 0, base - h * 0.02, w, h * 0.1);
    Gradient::linear(0, base - h * 0.02, 0, base + h * 0.08)
        .stop(0, lighter(sky.horizon, 0.4), 0)
        .stop(0.5, lighter(sky.horizon, 0.4), 0.22 * (1 - t))
        .stop(1, lighter(sky.horizon, 0.4), 0)
        .use(cr);
    cairo_fill(cr);
    if (i == 1 && dice.unit() < 0.7) pagoda(cr, w * dice.range(0.15, 0.85), base - h * 0.01, std::min(w, h) * 0.12, mix(sky.far, sky.near, 0.6));
  }
  // Pines in the foreground.
  const int pines = 2 + dice.pick(4);
  for (int i = 0; i < pines; ++i) {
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
  if (has(n, "wuding")) return roof(cr, w, h);
  if (has(n, "black")) {
    cairo_rectangle(cr, 0, 0, w, h);
    Gradient::linear(0, 0, 0, h).stop(0, {0, 0, 0}, 0.5).stop(0.5, {0, 0, 0}, 0.8).stop(1, {0, 0, 0}, 0.5).use(cr);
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
  const Rgb ground = kGrounds[hash % std::size(kGrounds)];
  const double r = std::min(side * 0.06, 14.0);
  roundedRect(cr, 0, 0, w, h, r);
  Gradient::linear(0, 0, 0, h).stop(0, lighter(ground, 0.12)).stop(0.15, ground).stop(0.85, ground).stop(1, darker(ground, 0.35)).use(cr);
  cairo_fill(cr);
  if (side >= 24) {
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
  if (hasAny(n, {"tanchu", "sect_", "info", "gonggao", "black", "top", "wuding"})) return true;
  return std::min(w, h) < 120;
}

void drawBackground(cairo_t* cr, const Subject& s, const std::string& n, uint64_t hash) {
  if (isPanel(n, s.width, s.height)) return panel(cr, s, n, hash);
  scene(cr, s.width, s.height, hash);
}

void drawLock(cairo_t* cr, double w, double h) {
  // A padlock: the shackle's arch over the upper half, the body below with its key hole.
  const double bodyTop = h * 0.45, edge = std::max(1.0, std::min(w, h) / 16);
  cairo_set_line_width(cr, std::max(2.0, w / 7));
  cairo_arc(cr, w / 2, bodyTop, w * 0.28, kPi, 2 * kPi);
  cairo_line_to(cr, w / 2 + w * 0.28, bodyTop + 1);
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
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

uint64_t nameHash(const std::string& name) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

int qualityOfName(const std::string& name) {
  if (!has(name, "kuang") && !has(name, "_bg_")) return 0;
  return std::max(0, lastNumber(name));
}

void draw(cairo_t* cr, const Subject& s) {
  const std::string n = lowered(s.name);
  const uint64_t hash = nameHash(s.name);
  if (s.kind == "background") return drawBackground(cr, s, n, hash);
  if (s.kind == "frame") return drawFrame(cr, s, n);
  if (s.kind == "bar") return drawBar(cr, s, n, hash);
  if (s.kind == "logo") return drawLogo(cr, s, n, hash);
  if (s.kind == "card") return drawPortrait(cr, s, n, hash);
  if (s.kind == "equip") return drawEquipment(cr, s, n, hash);
  if (s.kind == "lock") return drawLock(cr, s.width, s.height);
  if (s.kind == "plate") return drawValuePlate(cr, s.width, s.height);
  // "icon", and any kind not named above, is an emblem of its name.
  drawIcon(cr, s, n, hash);
}

}  // namespace content::art
