/*
 * Works out the possible drops of one stage from the read tables once, at construction, so arr
 * does not follow later changes to those tables.
 */
#include "game/view/copy/CopyDownItems.h"

namespace view::copy {

CopyDownItems::CopyDownItems(const model::ReadModel& read, int32_t stageId)
    : arr(model::cards::dropList(model::cards::possibleDrops(read.copyToBattle(), read.battleMessage(),
                                                             read.monsterAttribute(), read.monsterDown(),
                                                             read.cardRole(), read.cardEquip(), read.itemData(),
                                                             stageId))) {}

}  // namespace view::copy
