/*
 * Maps blend modes to and from their platform names through one table whose positions are the
 * enum's values. The table must therefore keep the enum's order: the size check catches a missing
 * name, not two swapped ones.
 */
#include "engine/display/BlendMode.h"

#include <array>

namespace rt {
namespace {

constexpr std::array<std::string_view, 14> kNames = {
    "normal", "layer",    "add",        "multiply", "screen",  "erase",   "alpha",
    "darken", "lighten",  "difference", "subtract", "invert",  "overlay", "hardlight",
};
static_assert(kNames.size() == static_cast<size_t>(BlendMode::HardLight) + 1, "a name for every blend mode");

}  // namespace

std::string_view blendModeName(BlendMode mode) { return kNames[static_cast<size_t>(mode)]; }

std::optional<BlendMode> blendModeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<BlendMode>(i);
  return std::nullopt;
}

}  // namespace rt
