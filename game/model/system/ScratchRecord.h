#pragma once
// Clearing the scratch record when the player's data is cleared (each showing of the login screen): every
// field back to its default through its setter, so watched fields notify, with new empty lists, while the
// UserGuideDate object itself is kept. The tutorial anchors live in GuideAnchors and are not touched.

#include "game/model/system_temp.h"

namespace model {

void resetScratchRecord(AS3TempModel& temp);

}  // namespace model
