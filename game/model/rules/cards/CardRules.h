#pragma once
// Pure rules of the card, experience, equipment, item and fragment tables: quality styles, prices, growth
// previews, experience, strengthening costs, equipment stats and their texts, fragment composition.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/read_card.h"
#include "game/model/read_skill.h"
#include "game/model/rules/progression/ClientVars.h"

namespace model::cards {

// --- Quality ---------------------------------------------------------------------------------------------
// The name style of a quality; empty for a value that draws no name.
std::string_view qualityNameStyle(int32_t quality);
// The quality word of 1 to 6; empty otherwise.
std::string_view qualityWord(int32_t quality);
// The grade (1, 3, 4, 5 or 6) whose frames a quality takes, by its last decimal digit (13 gives 3, -4 gives 4).
int32_t qualityFrameGrade(int32_t quality);
std::string smallFramePicture(int32_t quality);  // "art/card_kuang_N.png"
std::string smallBackPicture(int32_t quality);   // "art/card_bg_N.png"
std::string bigFramePicture(int32_t quality);    // "art/card_big_kuang_N.png"
// The strengthening cost factor of a quality: its client variable, or the variable's default when missing;
// 1 for the digits 0 and 7 to 9.
int32_t strengthenFactor(int32_t quality, const progression::ClientVars& vars);
bool isMaterialQuality(int32_t quality);  // 13, 14, 15

// --- Character cards -------------------------------------------------------------------------------------
uint32_t cardSalePrice(const RoleCardModel& card, uint32_t level);
// The strengthening cost in silver of a card below its cap fed `materials` cards; 0 at the cap.
int64_t cardStrengthenCost(uint32_t level, uint32_t levelCap, uint32_t materials, int32_t factor);
struct CardCombat {
  int64_t attack = 0, mAttack = 0, health = 0, speed = 0;
};
// The evolution-line stage shown at full opacity (0 to 3), or -1 for none.
int32_t evolutionStageOf(int32_t quality);
// Relation slot i (0 to 2) opens at breakthrough level i + 3.
bool relationSlotOpen(uint32_t breakthrough, int32_t slot);

// --- Experience ------------------------------------------------------------------------------------------
std::optional<std::string> cardExpColumn(uint32_t expClass);       // 1..5  -> jexp1..jexp5
std::optional<std::string> equipExpColumn(uint32_t expClass);      // 6..10 -> zexp1..zexp5
std::optional<std::string> equipCostColumn(uint32_t stype);        // 11..14 -> zexp6..zexp9
// The column's value at a level; none when the level has no row.
std::optional<int64_t> expAt(const CardExpModel_ArrayLib& table, const std::string& column, uint32_t level);
// Total experience of level + experience within it; 0 with no column.
int64_t totalExp(const CardExpModel_ArrayLib& table, const std::optional<std::string>& column, uint32_t level,
                 int64_t exp);
// The experience a material gives when fed to another: the whole part of (I + total × ExpRatio ÷ 100 +
// F × level × offer), I the variable "QualityInitExp" + quality (0 when missing), F 2 at the level cap and
// 1 below.
int64_t materialExp(int32_t quality, int64_t total, uint32_t level, uint32_t levelCap, uint32_t offerExp,
                    const progression::ClientVars& vars);
int64_t cardMaterialExp(const CardExpModel_ArrayLib& table, const RoleCardModel& card, uint32_t level,
                        int64_t exp, const progression::ClientVars& vars);
int64_t equipMaterialExp(const CardExpModel_ArrayLib& table, const EquipCardModel& equip, uint32_t level,
                         int64_t exp, const progression::ClientVars& vars);
// Experience still needed to the cap; 0 when a row is missing.
int64_t expToCap(const CardExpModel_ArrayLib& table, const std::string& column, uint32_t level, int64_t exp,
                 uint32_t levelCap);
// How the screen writes it: the number, or above 100000 the whole ten-thousands (followed by "GVSTX1020").
struct ExpText {
  int64_t number = 0;
  bool tenThousands = false;
};
// The span of the level's progress bar: 0 at the cap, when a row is missing and when negative.
int64_t levelSpan(const CardExpModel_ArrayLib& table, const std::string& column, uint32_t level,
                  uint32_t levelCap);
struct LevelPreview {
  uint32_t level = 0;
  bool atCap = false;
};
// The level reached after feeding `added` experience.
LevelPreview previewLevel(const CardExpModel_ArrayLib& table, const std::string& column, uint32_t level,
                          int64_t exp, int64_t added, uint32_t levelCap);

// --- Equipment -------------------------------------------------------------------------------------------
struct StatPair {
  std::string_view base, growth;
  bool hundredths;         // shown as "+x.xx%"
  std::string_view label;  // the language id of the line
};
const std::vector<StatPair>& equipStatPairs();
// base + level × growth of the pair whose base column is `base`; 0 for no such pair.
uint32_t equipStat(const EquipCardModel& equip, std::string_view base, uint32_t level);
// "+N", or "+x.xx%" for stats in hundredths of a percent.
std::string equipStatText(std::string_view base, uint32_t value);
// Power of an owned item of goods kind 2; 0 for any other kind.
int64_t equipPower(const EquipCardModel& equip, uint32_t level, int32_t goodsKind);
// Raising a piece from `level` by `levels` (the target capped at Lvcap) costs the difference of its cost
// column between the two levels; never below 0, and 0 for a cost type without column. A missing target row
// counts 0 and is logged.
struct EquipStrengthenCost {
  int64_t silver = 0;
  bool refused = false;        // at its level cap
  bool targetMissing = false;  // the target level has no row
};
EquipStrengthenCost equipStrengthenCost(const CardExpModel_ArrayLib& table, const EquipCardModel& equip,
                                        uint32_t level, uint32_t levels);
// The columns a slot type lists first: attack first for slots 0 and 3, health first for 1 and 4, speed
// first for 5, Anger for 2, none for any other type. The lines of every type continue with the secondary
// columns (lethality … godres).
const std::vector<std::string_view>& equipPrimaryColumns(uint32_t slot);
const std::vector<std::string_view>& equipSecondaryColumns();
// The stat lines a description lists at a level, in the order of the equipment's slot, at most `lines`.
// Slot 2 lists its skill after Anger as the column "Skill_id" with the skill id as value and no text.
struct StatLine {
  std::string_view column;
  uint32_t value = 0;
  std::string text;
};
std::vector<StatLine> equipStatLines(const EquipCardModel& equip, uint32_t level, size_t lines);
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
// The value rows of an equipment body at a level, in the order of equipStatLines; each counted line takes
// the first free row. Slot kind 2 puts its anger in row 1 (empty without anger) and its skill in rows 2 and
// 3, and adds secondary lines only into rows they leave free; the others try the secondary lines only while
// fewer than three lines were counted.
ValueLines equipValueLines(const EquipCardModel& equip, uint32_t level, const SkillActiveModel_ArrayLib& skills);
// Whether a worn piece fulfils a relation of `type` 2 or 3 with `condition`.
bool equipFulfilsRelation(const EquipCardModel& equip, uint32_t type, uint32_t condition);

// --- Items and fragments ---------------------------------------------------------------------------------
int64_t itemSalePrice(const ItemDataModel& item, uint32_t count);
inline constexpr int32_t kUniversalFragment = 1;
struct FragmentUse {
  uint32_t fromFragment = 0, fromUniversal = 0;
};

}  // namespace model::cards
