#pragma once
// The local side of card strengthening: what feeding up to six role cards to a main card gives before the
// server is asked (offered experience, the level reached, the new values, the silver, the skill-up band),
// the automatic choice of materials, the material pickers' candidates, slots and summary, and the
// equipment step's cost and attribute preview. Everything reads the player state and the tables only; the
// server decides the real result.
//
// EXAMPLE:
//   auto p = previewRoleStrengthen(info, read, mainId, materials);
//   if (p.found && p.expAdd > 0) show(p.previewLevel, p.next.health, p.needGold);

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/cards/SkillRules.h"
#include "game/model/rules/progression/ClientVars.h"

namespace model::rules {

inline constexpr size_t kMaterialSlots = 6;
using MaterialSlots = std::array<uint32_t, kMaterialSlots>;  // 0 an empty slot; chosen ids stand first

// Material types that are never offered in the role picker, and the universal ones the automatic choice
// takes whatever the sect.
inline constexpr uint32_t kNeverOffered[] = {15246, 20246, 25246};
inline constexpr uint32_t kUniversalMaterials[] = {20244, 25245};

// A card attribute column of the preview tables: its label text and whether its values count hundredths.
struct AttributeKind {
  std::string_view column, label;
  bool hundredths;
};
// The kind of `column`, or null for a column no preview shows.
const AttributeKind* attributeKind(std::string_view column);

// The silver factor of the main card's quality (the client variable of its last digit, or its default).
int32_t getFactor(int32_t quality, const progression::ClientVars& vars);
// Green cards are spared by the automatic choice while the player's level is at most "userLvForStrength";
// without the variable nothing is spared.
bool isProtectLv(int32_t userLevel, const progression::ClientVars& vars);

// --- Role cards ------------------------------------------------------------------------------------------
// The whole preview of one main card fed `materials` (instance ids in slot order; 0 entries skipped).
struct RoleStrengthenPreview {
  bool found = false;  // the main card and its type row exist; nothing else is filled otherwise
  uint32_t level = 0, levelCap = 0, exp = 0;
  bool atCap = false;  // level at or above the cap
  // From the card alone.
  int32_t needExp = 0;  // experience still needed to the cap
  int64_t barMax = 0, barValue = 0, barPreview = 0;
  // From the materials.
  int32_t expAdd = 0, cardsNum = 0;
  bool hasSuperCards = false;  // a material of quality 5 or more
  int32_t needGold = 0;
  // The preview.
  uint32_t previewLevel = 0;
  bool capMark = false;  // below the cap and the preview reaches it
  // The values now, and those the card holds at the preview level (its trained points, equipment and skills
  // counted, as an applied record computes them).
  cards::CardCombat now, next;
  bool hasSkill = false;  // the main card's active skill has a row
  uint32_t skillLevel = 0, skillMax = 0;
  cards::SkillEstimate skill;
  // At the cap with the skill at its highest level: nothing can be gained.
  bool gainsNothing = false;
  // At the cap with materials that give no chance of a skill level (value 0 or less).
  bool noSkillChance = false;
};
RoleStrengthenPreview previewRoleStrengthen(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                            const std::vector<uint32_t>& materials);

// The experience an owned card gives as material; 0 for an id that names no card or a card without a row.
int64_t roleOfferExp(const InfoModel& info, const ReadModel& read, uint32_t serverId);
// Whether the card stands in line-up items 1 to 9.
bool inLineUp(const InfoModel& info, uint32_t serverId);

// A hand-over list as it may be sent: only owned cards other than the main card, neither protected nor in
// the line-up, in order, at most six. A card locked or placed after it was chosen is dropped here.
std::vector<uint32_t> usableMaterials(const InfoModel& info, uint32_t mainId, const std::vector<uint32_t>& list);

// The automatic choice of up to six materials; empty when none fits. Cards without a type row are logged
// and left out.
std::vector<uint32_t> selectMaterial(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                     bool protectLv);

// --- Pickers ---------------------------------------------------------------------------------------------
MaterialSlots slotsFrom(const std::vector<uint32_t>& list);  // entries after the sixth are ignored
std::vector<uint32_t> chosenOf(const MaterialSlots& slots);  // the non-zero slots in order
// A tap on a selectable row: a chosen id leaves (the later ones move left), another takes the first empty
// slot. False when nothing changed (no slot free).
bool toggleMaterial(MaterialSlots& slots, uint32_t id, bool chosen);

// One row of a picker list, in list order.
struct MaterialRow {
  uint32_t serverId = 0;
  bool isSelect = false, canSelect = true, isLock = false;
  bool skillGray = false;  // role rows: the card's skill is of another family than the main card's
};
// The role picker's list: the chosen cards first, then (mode 1) the same-sect candidates, then the others,
// each in ascending quality and descending level. Missing type rows are logged and left out.
std::vector<MaterialRow> roleMaterialRows(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                          const MaterialSlots& slots, int32_t sortType);
// The equipment picker's list: the chosen items first, then every unworn equipment item but the main one.
std::vector<MaterialRow> equipMaterialRows(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                           const MaterialSlots& slots);

struct PickerSummary {
  int64_t exp = 0, silver = 0;
};
PickerSummary roleMaterialSummary(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                  const MaterialSlots& slots);
PickerSummary equipMaterialSummary(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                   const MaterialSlots& slots);
int64_t equipOfferExp(const InfoModel& info, const ReadModel& read, uint32_t serverId);

// --- Amounts ---------------------------------------------------------------------------------------------
// A number as the strengthening screens write it: whole ten-thousands (and the unit text) from `from` on.
struct Amount {
  int64_t number = 0;
  bool tenThousands = false;
};
Amount shortAmount(int64_t value, int64_t from);

// --- Equipment -------------------------------------------------------------------------------------------
// One attribute of the equipment step: its label id and the texts at the current and the target level.
struct EquipAttribute {
  std::string_view label;
  std::string oldValue, newValue;
};
// " + 120", or " + 1.50%" for the kinds kept in hundredths of a per cent.
std::string equipAttributeText(std::string_view column, int64_t value);
// The attributes pushed for a piece between two levels, in its Type's order, each only when positive at
// the current level; the first three are shown.
std::vector<EquipAttribute> equipAttributes(const EquipCardModel& row, uint32_t level, uint32_t target);

struct EquipStrengthenPreview {
  bool found = false;  // the piece and its row exist
  uint32_t level = 0, target = 0, levelCap = 0;
  bool atCap = false;
  int64_t needGold = 0;  // 0 for no cost
  bool affordable = true;
  bool canConfirm = false;  // below the cap, a step chosen and the silver covers it
  std::vector<EquipAttribute> attributes;
};
EquipStrengthenPreview previewEquipStrengthen(const InfoModel& info, const ReadModel& read, uint32_t serverId,
                                              uint32_t upLv);

// The two attribute lines of an equipment row of the hub (and of the evolution and equipment-change
// lists): each a label id and its value text, or the anger and skill lines of Type 2. An empty label is an
// empty line. `skillMissing` when a Type 2 skill has no row (the caller logs it).
struct AttributeLine {
  std::string label;
  std::string value;
  bool valueIsTextId = false;  // the value is a language id (the skill's name)
};
struct AttributeLines {
  std::array<AttributeLine, 2> lines;
  bool skillMissing = false;
};
// `cureForType2` false also leaves "GVCBA0020" out of the fill-in of a Type 2 row (the equipment-change
// tiles).
AttributeLines equipTwoLines(const EquipCardModel& row, uint32_t level, const SkillActiveModel_ArrayLib& skills,
                             bool cureForType2 = true);

}  // namespace model::rules
