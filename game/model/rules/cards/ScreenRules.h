#pragma once
// Pure parts of the screens that read the card, equipment, item, formation and effect tables: two-level
// comparisons, formation fallbacks, album neighbours, the material bag and tip, sale confirmation, the steps
// of one hit's display row, the planner log lines, sect names and the swiped pages' arithmetic.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/read_card.h"
#include "game/model/read_skill.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/cards/SkillRules.h"

namespace model::cards {

// --- Two-level comparisons -------------------------------------------------------------------------------
struct CompareLine {
  std::string_view column;
  uint32_t before = 0, after = 0;
  std::string beforeText, afterText;
};
// Which level decides that a line is shown: the target (the evolution preview) or the current level (the
// strengthening step, where a value still 0 now is left out even when it grows).
enum class CompareBy { Target, Current };
// The lines the strengthening and evolution previews compare between two levels, at most `lines`.
// By the target: slot 2 lists Anger, tenacity, HpX and Hp, then the first positive main stat; other slots
// the description's order. By the current level: each slot's main order, slot 2 keeping only positive lines,
// then, while fewer than three were listed, the secondary list (slot 2 without tenacity and HpX).
std::vector<CompareLine> equipCompareLines(const EquipCardModel& equip, uint32_t from, uint32_t to, size_t lines,
                                           CompareBy by = CompareBy::Target);
// A card's attribute totals (strength, magic, physique, agility).
struct CardAttributes {
  int64_t str = 0, magic = 0, phy = 0, agi = 0;
};
// The evolution preview of each combat value: the bonus the attribute and base do not give (equipment,
// skills) and the trained points stay; attribute, base and flair become the new type's at `newLevel`.
// Each step is cut toward zero before the next uses it.
CardCombat evolutionPreview(const RoleCardModel& oldCard, const RoleCardModel& newCard, const CardCombat& now,
                            const CardAttributes& attributes, uint32_t oldLevel, int64_t newLevel);

// --- Formation readers -----------------------------------------------------------------------------------
enum class FormationReader {
  CardPopup,           // owned-card pop-up
  LearnedFormation,    // formation-skill screen, the learned one
  CandidateFormation,  // formation-skill screen, the candidate
  FormationList,       // formation list, team bars, decomposition rows
  BattleOwn,           // battle formation screen, team slot 1
  BattleAssist,        // battle formation screen, the assist player
  AssistList,
  ArenaLineUp,
  Inheritance,
};
struct FormationFallback {
  std::string_view name, nameStyle, description;
  bool learnEnabled = true;  // only the candidate disables learning
};
// What a reader shows when its formation id has no row.
FormationFallback formationFallback(FormationReader reader);

// What a reader shows for a formation: with a row its name and description ids (decimal texts) and the name
// style of its quality; without one the reader's fallback.
struct FormationText {
  std::string name, nameStyle, description;
  bool learnEnabled = true;
};
FormationText formationText(FormationReader reader, const std::optional<ZhenfaModel>& formation);

// --- Icons and marks -------------------------------------------------------------------------------------
// The frame grade of equipment and items by the last digit (of the magnitude): 0 to 2 share 0, 3 to 5 their
// own, every other digit 6.
int32_t equipFrameGrade(int32_t quality);
std::string equipSmallFrame(int32_t quality);  // "art/equip_bg_N.png"
std::string equipBigFrame(int32_t quality);    // "art/equip_big_bg_N.png"
// The marks of the level cap.
inline constexpr std::string_view kFullMarkSmall = "art/maxSmallIcon.png";
inline constexpr std::string_view kEvolvableMarkSmall = "art/evolveSmallIcon.png";
inline constexpr std::string_view kFullMarkBig = "art/maxBigIcon.png";
inline constexpr std::string_view kEvolvableMarkBig = "art/evolveBigIcon.png";
// The mark of a card or equipment at its level cap, by its evolution kind (`Cjinhua`, `jinhua`): empty below
// the cap. A small icon marks kind 0 full and kind 1 evolvable, and no other kind; the big badge marks
// kind 0 full and every other kind evolvable.
std::string_view levelCapMark(uint32_t level, uint32_t levelCap, uint32_t evolves, bool big);
std::string sectEmblem(uint32_t sect);             // "img_mp_N"
std::string breakthroughImage(uint32_t level);     // "img_tpLvB_N"; empty for 0

// The reviewer's page `step` (-1 or +1) away from album number `number`; none when no row opens there.
std::optional<RoleCardModel> cardAlbumNeighbour(const RoleCardModel_ArrayLib& cards, uint32_t number, int step);
std::optional<EquipCardModel> equipAlbumNeighbour(const EquipCardModel_ArrayLib& equips, uint32_t number, int step);

// The language id of a sect's name: "GWC0103" + the sect number in two digits; empty outside 1–12.
std::string sectNameId(int32_t menpai);

// --- Swiped pages ----------------------------------------------------------------------------------------
// The strip of the two-page card pop-up while a finger drags it.
int32_t pageFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, int32_t pageCount);
// The page shown after a release at strip x.
int32_t pageAfterRelease(double stripX, int32_t page, int32_t pageCount);

// The strip of a card reviewer while a finger drags it: lag at an end without a neighbour, clamp ±640.
int32_t reviewerFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, bool hasPrevious, bool hasNext);
// 1 (to the previous card), 2 (stay) or 3 (to the next card) after a release at strip x.
int32_t reviewerPositionAfterRelease(double stripX, bool hasPrevious, bool hasNext);

}  // namespace model::cards
