#pragma once
// Backgrounds of the stand-in art: a scene (sky, sun or moon, ranges of mountains in mist, a pagoda, pines)
// for a screen's ground, a lacquered panel plain in its middle for a pop-up's or a strip's ground, whose art
// is often nine-sliced, and a few named grounds (a roof, a dark band, the notice sheet).

#include <cstdint>
#include <string>

#include "tools/content/StandInArt.h"

namespace content::art {

// `lowered` is the subject's name in lower case, `hash` its nameHash.
void drawBackground(cairo_t* cr, const Subject& s, const std::string& lowered, uint64_t hash);

}  // namespace content::art
