#pragma once
// The pure rules of the card icons and pop-ups: the art tier of a quality code, the equipment value lines
// and their texts, the sect name ids, and the follow and settle arithmetic of the swiped pages.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/ConfigTables.h"

namespace view::cards {

// Frames and backgrounds of the cards, emblems and equipment come from the rules library
// (model::cards::smallFramePicture, equipSmallFrame …).
// "art/vocation1.png" … "art/vocation5.png"; empty for any other profession.
std::string vocationPath(int64_t profession);
// The slot placeholder "art/equip" + typeId + ".png".
std::string equipSlotPath(int32_t typeId);

// "+120", and "+12.34%" for a value kept in hundredths.
std::string wholeValueText(uint32_t value);
std::string hundredthsValueText(uint32_t value);

// One filled row of an equipment body: its label id, its row format id and the one value of that format
// (a language id of the table when `valueIsTextId`).
struct ValueRow {
  std::string label;
  std::string format;
  std::string value;
  bool valueIsTextId = false;
};
struct ValueLines {
  std::array<std::optional<ValueRow>, 3> rows;  // rows 1 to 3; none for a row left empty
  int32_t count = 0;                            // lines with a value, shown or not
  bool skillMissing = false;                    // slot kind 2 whose skill has no skillActive row
};
// The value rows of an equipment type at a level. Slot kind 2 puts its anger in row 1 (empty without
// anger) and its skill in rows 2 and 3, and adds secondary lines only into rows they leave free.
ValueLines equipValueLines(const model::EquipCardModel& row, uint32_t level, const model::ConfigTables& read);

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
