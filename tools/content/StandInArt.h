#pragma once
// The drawing of stand-in art on a cairo context: each kind of picture the way a game's art of that kind
// looks (bevelled buttons and plates, frames in their quality's colour, emblems, portraits, scenes), its
// details chosen from the picture's name so that two names differ and one name always draws the same.

#include <cstdint>
#include <string>

typedef struct _cairo cairo_t;

namespace content::art {

// What a picture is drawn as: its kind's base ("frame" of "frame/sliced"), whether it is nine-sliced (so its
// stretched middle and edges stay plain along the stretch) and the name its details come from.
struct Subject {
  std::string kind;
  bool sliced = false;
  std::string name;
  double width = 0, height = 0;
};

// Draws the subject over the whole of a transparent `width` x `height` surface.
void draw(cairo_t* cr, const Subject& subject);

// The quality a frame or card ground's name carries in its last number ("card_kuang_4" is 4), 0 when none.
int qualityOfName(const std::string& name);

// The equipment slot (0 to 5) whose kind of piece an equipment picture of that name shows, -1 for an item's.
// The slots hold the weapon, the armour, the piece with anger and a skill, then the second attack, health and
// speed pieces; an empty slot's well shows the same kind.
int slotShown(const std::string& name);

// The figure a portrait's name shows: a large picture ("js01_big") shows the figure of its small one ("js01").
std::string figureOf(const std::string& name);

// A steady 64-bit hash of a name (FNV-1a), the same on every machine and build.
uint64_t nameHash(const std::string& name);

}  // namespace content::art
