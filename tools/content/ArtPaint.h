#pragma once
// The painting kit of the stand-in art: colours, gradients, rounded shapes, a steady dice over a name's hash
// and the reading of hints out of a name.

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>

namespace content::art {

inline constexpr double kPi = std::numbers::pi;

struct Rgb {
  double r, g, b;
};

inline Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

inline Rgb hsv(double h, double s, double v) {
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

inline constexpr Rgb kGold{0.88, 0.70, 0.32};
inline constexpr Rgb kLacquer{0.20, 0.13, 0.09};
// The ground of the windows' sheets: the pack's texts are dark unless styled, and read on it.
inline constexpr Rgb kParchment{0.93, 0.86, 0.71};

inline void paint(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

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

inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

inline void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

inline std::string lowered(const std::string& name) {
  std::string out = name;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

inline bool has(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

inline bool hasAny(const std::string& name, std::initializer_list<std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return has(name, p); });
}

// The last number in a name, -1 when it has none.
inline int lastNumber(const std::string& name) {
  size_t end = name.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  if (end == 0) return -1;
  size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
  if (end - begin > 6) return -1;
  return std::stoi(name.substr(begin, end - begin));
}

}  // namespace content::art
