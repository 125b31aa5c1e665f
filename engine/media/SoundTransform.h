#pragma once
// The volume and left-right balance of a sound channel or of the whole mixer.

#include <algorithm>

namespace rt {

struct SoundTransform {
  // 0 (silent) to 1 (full).
  double volume = 1;
  // -1 (left only) to 1 (right only); 0 plays both sides at full level.
  double pan = 0;

  SoundTransform() = default;
  SoundTransform(double volumeIn, double panIn) : volume(volumeIn), pan(panIn) {}

  // The same transform with both fields brought into range.
  SoundTransform clamped() const { return {std::clamp(volume, 0.0, 1.0), std::clamp(pan, -1.0, 1.0)}; }
  // Balance law: panning to one side lowers the other side, never raises this one.
  double leftGain() const { return volume * (pan > 0 ? 1 - pan : 1); }
  double rightGain() const { return volume * (pan < 0 ? 1 + pan : 1); }

  bool operator==(const SoundTransform&) const = default;
};

}  // namespace rt
