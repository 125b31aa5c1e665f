#pragma once
// Pure parts of the screens that read the card, equipment, item, formation and effect tables: two-level
// comparisons, formation fallbacks, album neighbours, the material bag and tip, sale confirmation, the steps
// of one hit's display row and the planner log lines.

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
// The battle formation lines are left out in the "id_id" language.
bool battleFormationShown(std::string_view language);
// Re-rolling a candidate above quality 4 asks first; learning a candidate below the learned one asks first.
bool rerollAsks(const std::optional<ZhenfaModel>& candidate);
bool learnAsks(const std::optional<ZhenfaModel>& learned, const std::optional<ZhenfaModel>& candidate);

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
// The mark that replaces the level at the level cap; empty below it.
std::string_view levelCapMark(uint32_t level, uint32_t levelCap, uint32_t evolves, bool big);
std::string sectEmblem(uint32_t sect);             // "img_mp_N"
std::string breakthroughImage(uint32_t level);     // "img_tpLvB_N"; empty for 0
std::string gradeColourText(int32_t quality);      // "GGQ3000N"

// --- Albums ----------------------------------------------------------------------------------------------
std::vector<RoleCardModel> cardAlbum(const RoleCardModel_ArrayLib& cards);  // Ctujian above 0
inline bool cardAlbumOpens(const RoleCardModel& card) { return card.Ctujian() == 1; }
// The reviewer's page `step` (-1 or +1) away from album number `number`; none when no row opens there.
std::optional<RoleCardModel> cardAlbumNeighbour(const RoleCardModel_ArrayLib& cards, uint32_t number, int step);
std::vector<EquipCardModel> equipAlbum(const EquipCardModel_ArrayLib& equips);  // display 1
std::optional<EquipCardModel> equipAlbumNeighbour(const EquipCardModel_ArrayLib& equips, uint32_t number, int step);

// --- Material bag, tip and sale --------------------------------------------------------------------------
std::vector<ItemDataModel> materialBag(const ItemDataModel_ArrayLib& items);  // Itemtype 3 and display 1
struct MaterialTip {
  bool button = false;   // false: the close button stands alone in the middle
  bool enabled = false;
  std::string_view label;  // "GZA00130" open, "GZA00132" closed
};
MaterialTip materialTip(const ItemDataModel& item, bool stageOpen);
// Where the go-get button jumps: the campaign selection type, chapter and stage, in the stage list module.
struct MaterialJump {
  int32_t type = 0, chapter = 0, stage = 0;
};
inline MaterialJump materialJump(const ItemDataModel& item) { return {item.loot1(), item.loot2(), item.loot3()}; }
inline constexpr std::string_view kStageListModule = "view_LevelListSprite";
// The items a sale asks about (grade 4 or higher by magnitude), highest grade first, then highest id; empty
// when the sale goes without asking.
std::vector<ItemDataModel> itemSaleConfirmation(const std::vector<ItemDataModel>& sold);
bool equipSaleAsks(const std::vector<EquipCardModel>& sold);
// Cards of quality 4 or above other than 13, by magnitude of quality, highest first.
std::vector<RoleCardModel> cardSaleConfirmation(const std::vector<RoleCardModel>& sold);

// --- One hit's display row -------------------------------------------------------------------------------
enum class HitStep {
  Banner, Projectile, AttackerMove, AttackerMovie, AttackerSound, Numbers, TargetReaction, TargetMovie,
  TargetSound, Shake,
};
struct TimedStep {
  HitStep step;
  uint32_t startMs = 0;
};
struct HitContext {
  bool carriesAttacker = true;  // false for a later target's first hit: no banner, no attacker steps
  bool targetReacts = true;     // false when immune or the move type keeps the target still
};
// The steps a row sets up, in firing order (start time, then set-up order).
std::vector<TimedStep> hitSteps(const EffectDisplayModel& row, const HitContext& context);
bool soundPlays(std::string_view name);     // neither empty nor "0"
int32_t shakePixels(uint32_t screenEffect);  // 0, 10 or 20
inline constexpr uint32_t kShakeMs = 400;
inline constexpr uint32_t kNumberSpacingMs = 100;
inline constexpr uint32_t kImmunityMovie = 37;
// The drop movie of a drop kind; none for other kinds.
std::optional<uint32_t> dropMovie(int32_t dropKind);
// How long a projectile flies at a replay speed.
double projectileSeconds(double replaySpeed);
std::string moviePath(std::string_view info);  // "assets/movie/view.game.effect.<info>.as3Movie"
std::string soundPath(std::string_view name);  // "assets/sound/<name>.mp3"

// --- Choosing the row of a hit --------------------------------------------------------------------------
enum class MarkerRoles {
  AsIs,       // attacker and target as the action gives them
  Exchanged,  // the target stands as attacker and the attacker as target
  TargetOnly, // the target stands as attacker and target both
};
struct MarkerChoice {
  bool skillRow = false;            // plain, dodged and critical hits take the row of the action's skill
  std::optional<uint32_t> row;      // a fixed row; none with skillRow or for markers that choose none
  MarkerRoles roles = MarkerRoles::AsIs;
  bool immune = false;              // marker 4 marks the current hit immune
};
// The markers of one target: the first 7 or 10 since the target's start or its last 2 or 14 exchanges the
// roles, the next restores them, and so on.
class TargetMarkers {
 public:
  MarkerChoice next(int32_t marker);

 private:
  bool exchanged_ = false;
};
// A buff phase plays rows 11, 10 and 13 for markers 0, 1 and 6 on the buff's own card; none otherwise.
std::optional<uint32_t> buffPhaseRow(int32_t marker);
// Rows 3, 5 and 6 keep the hit before them from bringing the attacker home.
bool keepsAttackerOut(uint32_t row);
// A next hit on row 10 starts with the attacker's way home instead of before it.
inline bool startsWithWayHome(uint32_t nextRow) { return nextRow == 10; }

// --- Where a movie plays ---------------------------------------------------------------------------------
enum class MovieUse { AttackerMovie, TargetMovie, Immunity, Drop, Projectile, Buff };
enum class MoviePlace {
  AttackerHome, StrikeBeforeTarget, AttackerStands, TargetHome, StrikeBeforeAttacker, TargetStands,
  TargetHalfCentre, Path, BuffCard,
};
struct MoviePlacement {
  MoviePlace place = MoviePlace::AttackerHome;
  bool turned = false;
  bool enlarged = false;
};
struct MovieScene {
  uint32_t attackMoveType = 0;
  bool attackerIsEnemy = false;
  bool targetIsEnemy = false;
  bool boss = false;          // the attacker for the attacker's movie, else the card the movie plays on
  uint32_t targetMovieType = 1;  // effectFPS `type` of a target's movie
};
// `isRotation` is the movie row's; only 1 lets a use turn the movie.
MoviePlacement moviePlacement(MovieUse use, const MovieScene& scene, int32_t isRotation);

// --- Relation lines of the owned-card pop-up ------------------------------------------------------------
struct RelationLine {
  bool describe = false;      // the relation's `describe` text; otherwise `text` (or nothing when empty)
  std::string_view text;      // "GVD004040" in the middle line of a card without relations
  std::string_view style;     // "GWD004100" active, "GWD004101" closed or inactive
  uint32_t lockLevel = 0;     // a closed slot adds "GVD004061" filled with this breakthrough level
};
// The three lines for `relations` as cardRelations gives them; `hasRelations` is false below quality 5.
std::vector<RelationLine> relationLines(bool hasRelations, const std::vector<RelationState>& relations);

// --- Planner log lines -----------------------------------------------------------------------------------
std::string missingMovieLog(uint32_t id, bool projectile);
std::string movieAssetMissingLog(std::string_view info);
std::string movieUnpackFailedLog(std::string_view info);
std::string missingCardTypeLog(uint32_t planId);
std::string missingPassiveLog(uint32_t id);
std::string missingBuffInfoLog(int32_t buffId, bool removing);
std::string missingBuffDisplayLog(int32_t buffId, bool removing);

}  // namespace model::cards
