/*
 * Gives the evolution screens a single namespace to take their string keys from. A
 * using-declaration makes the other layer's constant itself visible here, while an alias gives a
 * shared value a local name; the remaining keys are literals. The constants are inline, so many
 * sources can include this header without clashing definitions. Text ids are keys for a lookup and
 * not wording, whereas the log lines are the wording itself.
 */
#pragma once
// The item names, text ids, prompts, log lines, pictures and movies of card and equipment evolution: the
// hub, the two evolution windows and their material pickers. Keys other layers declare are brought in by
// name.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/ComponentKeys.h"

namespace view::evolution::keys {

using game::control::keys::kQuestHandFinish;
using handle::keys::kCardCountChanged;
using view::cards::keys::kEquipCardChanged;
using view::cards::keys::kRoleCardChanged;
using view::strengthen::keys::kEquipCountChanged;
// The same string as kQuestGoodsChanged under a local name, not a second event: a listener
// registered under one name is registered under the other.
inline constexpr std::string_view kMaterialCountChanged = game::control::keys::kQuestGoodsChanged;

// Items.
using view::strengthen::keys::kItemEquipEvolution;
using view::strengthen::keys::kItemEquipWindow;
using view::strengthen::keys::kItemEvolutionHub;
using view::strengthen::keys::kItemHome;
using view::strengthen::keys::kItemHub;
using view::strengthen::keys::kItemPropsCard;
using view::strengthen::keys::kItemRoleEvolution;
using view::strengthen::keys::kItemRoleWindow;
using view::strengthen::keys::kItemSelfCard;
// The picker names are what a window hands to its base class; the equipment window passes
// kItemEquipPicker as its picker.
inline constexpr std::string_view kItemRolePicker = items::kRoleEvolutionSelectPanel;
inline constexpr std::string_view kItemEquipPicker = items::kEquipEvolutionSelectPanel;
// The leading :: fixes the lookup to the global items namespace. The unqualified items:: of the
// two pickers is instead searched for outwards from this namespace, so the two spellings are not
// interchangeable if a nearer items namespace exists.
inline constexpr std::string_view kItemInheritance = ::items::kChuanchengPanel;
inline constexpr std::string_view kItemHeroCard = ::items::kDisplayHeroCard;
inline constexpr std::string_view kItemMenpaiTip = ::view::cards::keys::kItemMenpaiTip;
inline constexpr std::string_view kItemMaterialTip = ::items::kMaterialTip;
inline constexpr std::string_view kItemRoleRow = "evolveRoleCard";
inline constexpr std::string_view kItemEquipRow = "evolveEquipCard";
inline constexpr std::string_view kItemRoleMaterialRow = "evolveRoleMaterial";
inline constexpr std::string_view kItemEquipMaterialRow = "evolveEquipMaterial";

// The quest condition a role card evolution fulfils.
inline constexpr int kQuestCondition = 48;

// Log lines.
inline constexpr std::string_view kLogListStart = "开始产生列表条";
// Closes the pair opened by kLogListStart. The hub writes both around a list built by a tap on the
// role or equipment tab; a rebuild through updateData writes neither.
inline constexpr std::string_view kLogListEnd = "结束产生列表条";
// The hub joins this, a plan id and one of the two endings below. For plan 1203 without a card row
// the line reads "[通知:策划]没有找到卡牌1203的数据".
inline constexpr std::string_view kLogNoCard = "[通知:策划]没有找到卡牌";
inline constexpr std::string_view kLogNoEquip = "[通知:策划]没有找到装备";
// This ending reports a missing row in the card or equipment table.
inline constexpr std::string_view kLogDataPart = "的数据";
// This ending reports that the row exists but has no recipe, so the two cases can be told apart in
// the log.
inline constexpr std::string_view kLogRecipePart = "的进化数据";
inline constexpr std::string_view kLogRoleRequest = "请求进化角色卡牌";
// Written before the equipment window chooses between offline and online, so it appears even when
// no request is sent.
inline constexpr std::string_view kLogEquipRequest = "请求进化装备卡牌";
inline constexpr std::string_view kLogRoleWrongId = "进化角色卡牌返回错误，包ID没有对应上";
// Given to the fault handler of the equipment request.
inline constexpr std::string_view kLogEquipWrongId = "进化装备卡牌返回错误，包ID没有对应上";
using view::strengthen::keys::kLogMissingCardError;
using view::strengthen::keys::kLogMissingSkill;
using view::strengthen::keys::kLogServerIdPart;
inline constexpr std::string_view kLogNotFound = "【错误】没有找到卡牌";

// Texts.
inline constexpr std::string_view kTextJump = "GVEBN0001";
inline constexpr std::string_view kTextTabRoles = "GVETI0001";
inline constexpr std::string_view kTextTabEquips = "GVETI0002";
// The third tab's id has a different prefix from the other two, so it cannot be derived by
// counting on from them.
inline constexpr std::string_view kTextTabInherit = "GVSTI1004";
inline constexpr std::string_view kTextRoleTitle = "GVETI1001";
inline constexpr std::string_view kTextEquipTitle = "GVETI1002";
// The picker's title and its OK button reuse ids of the shared text table, so an id changed there
// changes here too.
inline constexpr std::string_view kTextPickerTitle = ::view::texts::kGVSTI0003;
inline constexpr std::string_view kTextReady = "GVEBA0001";
inline constexpr std::string_view kTextLacking = "GVEBA0002";
inline constexpr std::string_view kTextLevelShort = "GVEBA0003";
using view::addpoint::keys::kTextShortHonour;
using view::getreward::keys::kTextPrestigeShort;
inline constexpr std::string_view kTextConfirm = "GVEBT0001";
inline constexpr std::string_view kTextPickerOk = ::view::texts::kGWB02004;
inline constexpr std::string_view kTextShort = "GVETX0001";
inline constexpr std::string_view kTextEnough = "GVETX0002";
inline constexpr std::string_view kTextCostLabel = "GVETX0003";
inline constexpr std::string_view kTextLeadership = "GVETX0006";
// The old and new skill lines each take one value, the skill's name. When the current values are
// blanked, the old line switches to kTextOld with an empty string.
inline constexpr std::string_view kTextSkillOld = "GVETX0008";
inline constexpr std::string_view kTextSkillNew = "GVETX0010";
inline constexpr std::string_view kTextHint = "GVETX1001";
inline constexpr std::string_view kTextLevelBelowCap = "GVSTX1007";
inline constexpr std::string_view kTextLevel = "GVSTX0001";
// The length follows the list: four entries, so valid indices are 0 to 3, and a label's position
// decides which index picks it.
inline constexpr std::string_view kTextStatLabels[] = {"GVSTX0002", "GVSTX0003", "GVSTX0004", "GVSTX0005"};
using view::strengthen::keys::kTextAttributeLine;
using view::strengthen::keys::kTextNew;
using view::strengthen::keys::kTextOld;
using view::strengthen::keys::kTextPower;

// Pictures.
using view::strengthen::keys::kPicEndGrey;
using view::strengthen::keys::kPicEndBlue;
using view::strengthen::keys::kPicEndYellow;
using view::strengthen::keys::kPicLeader;
using view::strengthen::keys::kPicLock;
using view::strengthen::keys::kPicLowerBar;
using view::strengthen::keys::kPicLowerBarMaterial;
using view::strengthen::keys::kPicLowerBarMaterialGrey;
using view::strengthen::keys::kPicMaterialRowUp;
using view::strengthen::keys::kPicMember;
using view::strengthen::keys::kPicPlus;
using view::strengthen::keys::kPicReserve;
using view::strengthen::keys::kPicRowGrey;
using view::strengthen::keys::kPicRowUp;
using view::strengthen::keys::kPicSelectFalse;
using view::strengthen::keys::kPicSelectTrue;
using view::strengthen::keys::kPicTabOn;
using view::strengthen::keys::kPicTabUp;
using view::strengthen::keys::kPicWindowBg;
inline constexpr std::string_view kPicBlueArrow = ::view::components::keys::kPicBlueArrow;
inline constexpr std::string_view kPicGreyCover = "art/empty.png";
inline constexpr std::string_view kMovieTail = "assets/movie/view.evolution.TailEff.as3Movie";
inline constexpr std::string_view kMovieShine = "assets/movie/view.evolution.ShineEff.as3Movie";
// The equipment window hands this tail and the shine below to its base class as a pair, in place
// of the role side's two movies.
inline constexpr std::string_view kMovieEquipTail = "assets/movie/view.evolution.EquipTailEff.as3Movie";
inline constexpr std::string_view kMovieEquipShine = "assets/movie/view.evolution.EquipShineEff.as3Movie";
using view::strengthen::keys::kSoundStrengthen;
using view::strengthen::keys::kSoundTeam;

}  // namespace view::evolution::keys
