#pragma once
// Stand-in pictures for the installed content, drawn as a game's art of their kind would look and encoded
// as PNG; a debugging run can write each picture's name across it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Status.h"
#include "engine/display/BitmapData.h"

namespace content {

// Whether a stand-in carries its name written across it: only to find a picture on a screen while debugging.
enum class NameText { Hidden, Shown };

// Kinds: "background" (a scene, or a lacquered panel where it is a pop-up's or a strip's ground), "frame"
// (a bevelled ring in its quality's colour), "icon" (an emblem of its name), "bar" (a button, a plate or a
// filling bar), "logo" (an emblem or a title ribbon), "card" (a portrait made from the name), "equip" (an
// equipment or item picture), "lock" (a padlock) and "plate" (a dark band under a value); any other kind is
// drawn as an icon. A kind ending in "/sliced" is nine-sliced art, plain where the slicing stretches it, and
// never carries the name. One name always draws the same picture.
// A `caption` is the text the game's own picture carries (a building's name plate, a tab's word), written
// across it in the installed language as the real art has it, with letters `captionSize` pixels high in the
// picture (0: as large as fits), so that the words a player reads on buttons keep one size on the stage.
rt::Result<std::vector<uint8_t>> drawStandIn(int width, int height, const std::string& kind, const std::string& label,
                                             NameText name = NameText::Hidden, const std::string& caption = "",
                                             double captionSize = 0);

// One frame of a stand-in page arrow: a chevron pointing right or left, pushed out towards its point by
// `swing` (0 to 1) of a quarter of its width, on a transparent ground.
std::shared_ptr<rt::BitmapData> drawArrowFrame(int width, int height, bool right, double swing);

// One frame of a stand-in highlight movie: a soft ring that swells by `swing` (0 to 1), pointing nowhere, so
// that a button's shine is never read as a tutorial's pointer.
std::shared_ptr<rt::BitmapData> drawGlowFrame(int width, int height, double swing);
// One frame of a stand-in button glow: soft light along the edges of a rounded box the size of the movie,
// swelling by `swing`, its middle clear so that the button's label under it reads.
std::shared_ptr<rt::BitmapData> drawButtonGlowFrame(int width, int height, double swing);

// Width and height read from a PNG or JPEG file's header; none when the bytes are neither.
std::optional<std::pair<uint32_t, uint32_t>> imageSize(const std::vector<uint8_t>& bytes);

}  // namespace content
