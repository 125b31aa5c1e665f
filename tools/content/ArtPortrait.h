#pragma once
// Card pictures of the stand-in art: a portrait made from the name (ground, aura, figure, hair or headgear,
// face, a blade for a fighter), or the grey silhouette of an empty place for a name holding "nobody".

#include <cstdint>
#include <string>

#include "tools/content/StandInArt.h"

namespace content::art {

// `lowered` is the subject's name in lower case, `hash` its nameHash.
void drawPortrait(cairo_t* cr, const Subject& s, const std::string& lowered, uint64_t hash);

}  // namespace content::art
