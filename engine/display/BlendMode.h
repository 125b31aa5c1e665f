#pragma once
// How a display object's pixels combine with what is beneath (flash.display.BlendMode).

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

enum class BlendMode : uint8_t {
  Normal,
  Layer,
  Add,
  Multiply,
  Screen,
  Erase,
  Alpha,
  Darken,
  Lighten,
  Difference,
  Subtract,
  Invert,
  Overlay,
  HardLight,
};

// "normal", "layer", "add" ... as the platform spells them.
std::string_view blendModeName(BlendMode mode);
// The mode for a name; nullopt for an unknown name.
std::optional<BlendMode> blendModeFromName(std::string_view name);

}  // namespace rt
