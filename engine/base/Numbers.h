#pragma once
// Numbers read from outside (files, packs, server replies, typed-in text) arrive as doubles and may be NaN,
// infinite or far past the integer they are meant to fill, where a plain cast is undefined. Every such
// conversion goes through these.
//
// EXAMPLE:
//   if (auto bytes = rt::wholeNumberOf<int32_t>(sizeAttribute)) item->bytesTotal = *bytes;

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace rt {

// The whole part of `d` (rounded toward zero) as T, or nullopt when d is NaN, infinite or outside T.
template <std::integral T>
std::optional<T> wholeNumberOf(double d) {
  if (!std::isfinite(d)) return std::nullopt;
  const double whole = std::trunc(d);
  // Both bounds are exact doubles: T's lowest value, and one past its highest (a power of two).
  constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double pastHighest = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
  if (whole < lowest || whole >= pastHighest) return std::nullopt;
  return static_cast<T>(whole);
}

// The whole part of `d` as T, or `fallback` when it has none that fits.
template <std::integral T>
T wholeNumberOr(double d, T fallback) {
  return wholeNumberOf<T>(d).value_or(fallback);
}

// The whole part of `d` as T, held to T's range; NaN gives 0.
template <std::integral T>
T clampedWholeNumber(double d) {
  if (std::isnan(d)) return 0;
  if (auto whole = wholeNumberOf<T>(d)) return *whole;
  return d < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace rt
