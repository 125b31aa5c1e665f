#pragma once
// The pure rules of the card icons and pop-ups: the art of a profession and a slot, the sect name ids, and
// the follow and settle arithmetic of the swiped pages. Equipment value lines are the rules library's
// (model::cards::equipValueLines).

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

// The language id of a sect's name: "GWC0103" + the sect number in two digits; empty outside 1–12.
std::string sectNameId(int32_t menpai);

// The strip of the two-page card pop-up while a finger drags it.
int32_t pageFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, int32_t pageCount);
// The page shown after a release at strip x.
int32_t pageAfterRelease(double stripX, int32_t page, int32_t pageCount);

// The strip of a card reviewer while a finger drags it: lag at an end without a neighbour, clamp ±640.
int32_t reviewerFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, bool hasPrevious, bool hasNext);
// 1 (to the previous card), 2 (stay) or 3 (to the next card) after a release at strip x.
int32_t reviewerPositionAfterRelease(double stripX, bool hasPrevious, bool hasNext);

}  // namespace view::cards
