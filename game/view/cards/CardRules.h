#pragma once
// The art of a profession and of an empty equipment slot, named by the view's art keys. The sect name ids,
// the swiped pages' arithmetic and the equipment value lines are the rules library's (model::cards).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace view::cards {

// Frames and backgrounds of the cards, emblems and equipment come from the rules library
// (model::cards::smallFramePicture, equipSmallFrame …).
// "art/vocation1.png" … "art/vocation5.png"; empty for any other profession.
std::string vocationPath(int64_t profession);
// The slot placeholder "art/equip" + typeId + ".png".
std::string equipSlotPath(int32_t typeId);

}  // namespace view::cards
