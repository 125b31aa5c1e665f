/*
 * Gathers the fixed strings of the strengthening views, and one quest number, under short local
 * names; there are no functions and no state. As inline constexpr values they can be included in
 * many sources and still be one definition each. Most are matched by their exact spelling at run
 * time, so a slip in a literal still compiles and shows only when the text, picture or item is
 * asked for. They are views, so code that needs a std::string makes its own copy, as hubTab does.
 */
#pragma once
// The item names, text ids, prompts and pictures of card strengthening: the hub, the role and equipment
// windows and their material pickers. Keys other layers declare are brought in by name.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"

namespace view::strengthen::keys {

using game::control::keys::kQuestAllianceHandFinish;
using game::control::keys::kQuestHandFinish;
using game::control::keys::kQuestSectHandFinish;
using handle::keys::kCardCountChanged;
using view::cards::keys::kEquipCardChanged;
using view::cards::keys::kRoleCardChanged;
// Spelled out here, while the role count's name and the card change names above are brought in
// from other layers. It reads "data.equipment card count changed".
inline constexpr std::string_view kEquipCountChanged = "数据.装备卡牌数量变化";

// Items.
inline constexpr std::string_view kItemHub = ::items::kStrengthenPanel;
// A plain items:: takes the nearest namespace of that name, searched from this one outwards, while
// ::items:: is the global one. Check where a name is declared before changing one spelling into
// the other.
inline constexpr std::string_view kItemRoleWindow = items::kRoleCardStrengthenPanel;
inline constexpr std::string_view kItemRolePicker = items::kRoleCardsSelectPanel;
inline constexpr std::string_view kItemEquipWindow = items::kEquipCardStrengthenPanel;
inline constexpr std::string_view kItemEquipPicker = items::kEquipCardsSelectPanel;
// The hub's rows and the pickers' rows have separate names, as they are separate classes with
// different contents.
inline constexpr std::string_view kItemRoleRow = "simpleRoleCard";
inline constexpr std::string_view kItemEquipRow = "simpleEquipCard";
inline constexpr std::string_view kItemRoleMaterialRow = "roleMaterialCard";
inline constexpr std::string_view kItemEquipMaterialRow = "equipMaterialCard";
inline constexpr std::string_view kItemHome = ::items::kIndex;
inline constexpr std::string_view kItemEvolutionHub = ::items::kEvolutionPanel;
inline constexpr std::string_view kItemRoleEvolution = items::kRoleCardEvolutionPanel;
inline constexpr std::string_view kItemEquipEvolution = items::kEquipCardEvolutionPanel;
inline constexpr std::string_view kItemSelfCard = ::view::cards::keys::kItemSelfHeroCard;
inline constexpr std::string_view kItemPropsCard = ::view::cards::keys::kItemPropsCard;

// The quest condition every strengthening fulfils.
inline constexpr int kQuestCondition = 47;

// Log lines.
inline constexpr std::string_view kLogRoleRequest = "请求升级角色卡牌";
// Reads "role card upgrade returned an error, the packet id does not match"; the next one says the
// same of equipment.
inline constexpr std::string_view kLogRoleWrongId = "升级角色卡牌返回错误，包ID没有对应上";
inline constexpr std::string_view kLogEquipWrongId = "升级装备卡牌返回错误，包ID没有对应上";
// Joined by the row code with a plan id, kLogServerIdPart and a server id: plan 1001 and server id
// 57 give "card not found: planId=1001, serverID is 57".
inline constexpr std::string_view kLogMissingCard = "没有找到卡牌：planId=";
// The same text with an error mark in front.
inline constexpr std::string_view kLogMissingCardError = "【错误】没有找到卡牌：planId=";
// Brings its own comma and space, so nothing is put between it and the plan id.
inline constexpr std::string_view kLogServerIdPart = ", serverID为";
// Reads "this active skill was not obtained"; it has no open end for an id, unlike its neighbours.
inline constexpr std::string_view kLogMissingSkill = "没有获取到这个主动技能";
// Reads "debug only: the material cards chosen this time" and ends in an open bracket, which the
// text added after it has to close.
inline constexpr std::string_view kLogMaterial = "【debug专用】 本次选择的材料卡牌[";
// Reads "debug only: card deleted, serverId=", with the id to follow.
inline constexpr std::string_view kLogDeleted = "【debug专用】 删除卡牌 serverId=";
// Reads "serious error: a card used up by an earlier strengthening was found among the user's
// cards, serverId=", with the id to follow.
inline constexpr std::string_view kLogConsumedStillOwned = "【严重错误】在用户拥有卡牌中查找到之前强化消耗掉的卡牌 serverId=";

// Texts.
inline constexpr std::string_view kTextJump = "GVSBN0001";
// These are language ids, not wording: a label is given the id as its text, with any values beside
// it. hubTab also uses the id it gets as the tab's name, so a new id there renames the tab.
inline constexpr std::string_view kTextTabRoles = "GVSTI0001";
inline constexpr std::string_view kTextTabEquips = "GVSTI0002";
// Ids taken from view::texts are shared, so a change there reaches this screen too.
inline constexpr std::string_view kTextPickerTitle = ::view::texts::kGVSTI0003;
inline constexpr std::string_view kTextRoleTitle = "GVSTI1001";
inline constexpr std::string_view kTextEquipTitle = "GVSTI1002";
// Shown with one value, the card's combat power.
inline constexpr std::string_view kTextPower = "GVSBA0004";
inline constexpr std::string_view kTextNoWearer = "GVSBA0001";
// Shown with one value, the experience the card offers as material.
inline constexpr std::string_view kTextOfferExp = ::view::texts::kGVSBA0003;
inline constexpr std::string_view kTextAttributeLine = "GVCBA0021";
inline constexpr std::string_view kTextStrengthen = ::view::texts::kGVSBT0001;
inline constexpr std::string_view kTextAutoChoose = "GVSBT0002";
inline constexpr std::string_view kTextSortDefault = "GVSBT0004";
inline constexpr std::string_view kTextSortSect = "GVSBT0005";
inline constexpr std::string_view kTextPlusOne = "GVSBT0006";
inline constexpr std::string_view kTextPlusTen = "GVSBT0007";
inline constexpr std::string_view kTextConfirm = ::view::texts::kGWB02004;
inline constexpr std::string_view kTextSummaryExpLabel = "GVSIN00001";
inline constexpr std::string_view kTextSummaryGoldLabel = "GVSIN00002";
// Serves both the experience and a cost the player can pay. It and the short form below are each
// given one value, so setGold can pick either without changing the rest of the call.
inline constexpr std::string_view kTextSummaryValue = "GVSIN00003";
inline constexpr std::string_view kTextSummaryShort = "GVSIN00004";
// The one array here: index 0 is GVSTX0001 and index 4 is GVSTX0005. Indexing is not checked, so a
// loop over it should take its length from the array.
inline constexpr std::string_view kTextRowLabels[] = {"GVSTX0001", "GVSTX0002", "GVSTX0003", "GVSTX0004", "GVSTX0005"};
inline constexpr std::string_view kTextSkillLabel = "GVSTX0006";
inline constexpr std::string_view kTextOld = "GVSTX0007";
inline constexpr std::string_view kTextNew = "GVSTX0008";
inline constexpr std::string_view kTextSkillLevel = "GVSTX0015";
// One zero longer than the id above: GVSTX00015 and GVSTX0015 are two different texts.
inline constexpr std::string_view kTextPulse = "GVSTX00015";
inline constexpr std::string_view kTextSkillAtMax = "GVSTX1014";
inline constexpr std::string_view kTextNeedExp = "GVSTX0020";
inline constexpr std::string_view kTextOfferedExp = "GVSTX0021";
inline constexpr std::string_view kTextCostLabel = "GVSTX0022";
inline constexpr std::string_view kTextCostEnough = "GVSTX0023";
inline constexpr std::string_view kTextCostShort = "GVSTX0024";
inline constexpr std::string_view kTextSilver = "GVSTX0025";
inline constexpr std::string_view kTextTenThousand = ::view::texts::kGVSTX0026;
inline constexpr std::string_view kTextHundredThousand = "GVSTX1020";

// Pictures.
inline constexpr std::string_view kPicRowUp = ::view::components::looks::kRowBgLit;
// The third skin of the hub's role row; the first two are both kPicRowUp.
inline constexpr std::string_view kPicRowGrey = ::view::components::looks::kRowBgGrey;
inline constexpr std::string_view kPicMaterialRowUp = ::view::components::looks::kRowBg;
// The hub's role row stretches this band to 435, while the role material row draws the plain one
// below at its own width.
inline constexpr std::string_view kPicLowerBar = ::view::components::looks::kRowBandLit;
inline constexpr std::string_view kPicLowerBarMaterial = ::view::components::looks::kRowBandPlain;
inline constexpr std::string_view kPicLowerBarMaterialGrey = ::view::components::looks::kRowBandGrey;
inline constexpr std::string_view kPicEndYellow = ::view::components::looks::kRowEndYellow;
inline constexpr std::string_view kPicEndBlue = ::view::components::looks::kRowEndBlue;
inline constexpr std::string_view kPicEndGrey = ::view::components::looks::kRowEndGrey;
// The three team marks: SimpleRoleCard picks this one for place 1, the next for places 2 to 5 and
// the last for places 6 to 9.
inline constexpr std::string_view kPicLeader = ::view::components::looks::kLineUpLeader;
inline constexpr std::string_view kPicMember = ::view::components::looks::kLineUpMember;
inline constexpr std::string_view kPicReserve = ::view::components::looks::kLineUpBench;
// hubTab hands this and the next to each tab as its unselected and selected picture.
inline constexpr std::string_view kPicTabUp = ::view::components::looks::kTabUp;
inline constexpr std::string_view kPicTabOn = ::view::components::looks::kTabOn;
inline constexpr std::string_view kPicSelectTrue = ::view::components::keys::kPicSelectTrue;
inline constexpr std::string_view kPicSelectFalse = ::view::components::keys::kPicSelectFalse;
inline constexpr std::string_view kPicLock = ::view::components::keys::kPicLock;
inline constexpr std::string_view kPicSilver = ::view::components::keys::kPicSilver;
// Borrowed from the evolution screens' key, so a new picture there changes this window as well.
inline constexpr std::string_view kPicWindowBg = ::view::components::keys::kPicEvolutionBg;
inline constexpr std::string_view kPicSlotFrame = ::view::components::keys::kPicColorFrame;
inline constexpr std::string_view kPicPlus = ::view::components::keys::kPicPlus;
// The +1 and +10 buttons reuse general button pictures, so these four follow any change made to
// those keys.
inline constexpr std::string_view kPicPlusOneUp = ::view::components::keys::kPicFriendButtonUp;
inline constexpr std::string_view kPicPlusOneOn = ::view::components::keys::kPicFriendButtonOn;
inline constexpr std::string_view kPicPlusTenUp = ::view::components::keys::kPicRmbButtonUp;
inline constexpr std::string_view kPicPlusTenOn = ::view::components::keys::kPicRmbButtonOn;
// The only still picture whose path is written out here; the others point to keys of the component
// layer.
inline constexpr std::string_view kPicEquipBg = "art/zbsj_bg.png";
// The six movies share one folder, the prefix view.strengthen. and the ending .as3Movie; only the
// part between differs.
inline constexpr std::string_view kMovieArrow = "assets/movie/view.strengthen.ArrowEff.as3Movie";
inline constexpr std::string_view kMovieFlame = "assets/movie/view.strengthen.FlameEff.as3Movie";
inline constexpr std::string_view kMovieFireball = "assets/movie/view.strengthen.FireballEff.as3Movie";
inline constexpr std::string_view kMovieBubble = "assets/movie/view.strengthen.BubbleEff.as3Movie";
inline constexpr std::string_view kMovieBarShine = "assets/movie/view.strengthen.ProgressBarShine.as3Movie";
inline constexpr std::string_view kMovieLevelUp = "assets/movie/view.strengthen.LvEff.as3Movie";
// Both sounds point to the view layer's shared keys, so replacing one there is heard wherever that
// key is used.
inline constexpr std::string_view kSoundStrengthen = ::view::keys::kSoundLevelUp;
inline constexpr std::string_view kSoundTeam = ::view::keys::kSoundTeamEffects;

}  // namespace view::strengthen::keys
