/*
 * Gives the inheritance views one set of names for their windows, texts, log pieces and pictures.
 * Many entries are aliases of keys owned by other view headers, so a change made there shows here
 * as well, while the literals belong to inheritance alone. Each constant is a std::string_view, so
 * code that joins one to other text first makes a std::string of it, as the log calls do.
 */
#pragma once
// The item names, text ids, log lines and pictures of card inheritance and its material picker.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/strengthen/StrengthenKeys.h"

namespace view::chuancheng::keys {

using game::control::keys::kGameAlert;
using view::cards::keys::kItemSelfHeroCard;
using view::cards::keys::kRoleCardChanged;

// The window ChuanchengFukaPanel::handBack() opens after closing the picker, with or without a
// choice.
inline constexpr std::string_view kItemPanel = ::items::kChuanchengPanel;
inline constexpr std::string_view kItemPicker = items::kChuanchengFukaPanel;
inline constexpr std::string_view kItemRow = items::kChuanchengMaterialCard;

// Texts.
inline constexpr std::string_view kTextTitle = "GVSTI0004";
// Used twice by the picker, as its title and as the tip shown when its confirm button is tapped,
// so the wording has to suit both.
inline constexpr std::string_view kTextPickerTitle = "GVSTI0005";
inline constexpr std::string_view kTextChangeLine = "GGC10001";
inline constexpr std::string_view kTextPassiveLine = "GGC10002";
inline constexpr std::string_view kTextPassiveToggle = "GGC10003";
inline constexpr std::string_view kTextFormationToggle = "GGC10004";
inline constexpr std::string_view kTextInherit = "GGC10005";
inline constexpr std::string_view kTextPrice = "GGC10007";
inline constexpr std::string_view kTextSend = "GGC10009";
inline constexpr std::string_view kTextLevel = "GGC00001";
inline constexpr std::string_view kTextStage = "GGC00002";
inline constexpr std::string_view kTextSkill = "GGC00003";
inline constexpr std::string_view kTextFormation = "GGC00004";
inline constexpr std::string_view kTextSame = "GGC00005";
inline constexpr std::string_view kTextChanged = "GGC00006";
inline constexpr std::string_view kTextFormationValue = "GGC00007";
inline constexpr std::string_view kTextNoFormation = "GGC01005";
inline constexpr std::string_view kTextQuality = "GGQ3000";
// From here to the end of the texts the ids are aliases of the common text list, so their wording
// is shared with other users of those ids.
inline constexpr std::string_view kTextAlertTitle = ::view::texts::kGGI70009;
inline constexpr std::string_view kTextCancel = ::view::texts::kGZD00007;
inline constexpr std::string_view kTextOk = ::view::texts::kGZD00009;
inline constexpr std::string_view kTextConfirm = ::view::texts::kGWB02004;
// Takes one value, the experience that RoleCardCount::getOfferExp() gives for the row's card.
inline constexpr std::string_view kTextOfferExp = ::view::texts::kGVSBA0003;

// Log lines.
inline constexpr std::string_view kLogSent = "已经发送传承请求,";
// "Main card ID:", a piece that expects the id right after it.
inline constexpr std::string_view kLogMain = "主卡ID:";
// "Material card ID:"; the leading space parts it from the number written before it.
inline constexpr std::string_view kLogMaterial = " 材料卡ID:";
inline constexpr std::string_view kLogKind = " 保留方式:";
inline constexpr std::string_view kLogReply = "传承回应, 结果码:";
inline constexpr std::string_view kLogFailed = "传承失败了！";
// Says that the reply was wrong because its package id did not match.
inline constexpr std::string_view kLogWrongId = "传承返回错误，包ID没有对应上";
// Used by a picker row whose card type is not found; the row stays in the list with less on it.
inline constexpr std::string_view kLogMissingCard = "没有找到卡牌：planId=";
// The same words with an "error" mark in front, used by the picker when the main card's own type
// is not found and it has to close. Plan id 501 and server id 77 give "【错误】没有找到卡牌：planId=501,
// serverID为77".
inline constexpr std::string_view kLogMissingCardError = "【错误】没有找到卡牌：planId=";
// Brings its own comma and space, so it can follow the plan id directly.
inline constexpr std::string_view kLogServerIdPart = ", serverID为";

// Pictures and sounds.
inline constexpr std::string_view kPicMainMark = "art/chuanchengzhu.png";
inline constexpr std::string_view kPicMaterialMark = "art/chuanchengfu.png";
inline constexpr std::string_view kPicTopBg = ::view::components::keys::kPicEvolutionBg;
inline constexpr std::string_view kPicSlot = ::view::components::keys::kPicColorFrame;
inline constexpr std::string_view kPicPlus = ::view::components::keys::kPicPlus;
inline constexpr std::string_view kPicRing = "art/chuanchengyuan.png";
inline constexpr std::string_view kPicArrow = ::view::components::keys::kPicBlueArrow;
// The passive and formation pairs borrow the pictures of the Rmb and friend buttons; new art for
// those buttons changes these as well.
inline constexpr std::string_view kPicPassiveUp = ::view::components::keys::kPicRmbButtonUp;
inline constexpr std::string_view kPicPassiveOn = ::view::components::keys::kPicRmbButtonOn;
inline constexpr std::string_view kPicFormationUp = ::view::components::keys::kPicFriendButtonUp;
inline constexpr std::string_view kPicFormationOn = ::view::components::keys::kPicFriendButtonOn;
inline constexpr std::string_view kPicSilver = ::view::components::keys::kPicSilver;
inline constexpr std::string_view kPicEmptySkill = "assets/img/skill/500000.png";
inline constexpr std::string_view kPicSkillPrefix = ::view::cards::keys::kSkillPrefix;
inline constexpr std::string_view kPicOpenSlot = ::view::cards::keys::kArtAdd;
// Stands where the tick box would be on a locked row.
inline constexpr std::string_view kPicLock = ::view::components::keys::kPicLock;
inline constexpr std::string_view kPicRowUp = ::view::components::looks::kRowBg;
// Serves both as the whole skin of a row that cannot be selected and as the third skin of one that
// can.
inline constexpr std::string_view kPicRowGrey = ::view::components::looks::kRowBgGrey;
inline constexpr std::string_view kPicEndBlue = ::view::components::looks::kRowEndBlue;
inline constexpr std::string_view kPicEndGrey = ::view::components::looks::kRowEndGrey;
inline constexpr std::string_view kPicTextBar = ::view::components::looks::kRowBandPlain;
inline constexpr std::string_view kPicTextBarGrey = ::view::components::looks::kRowBandGrey;
// The two tick box pictures are drawn at the same place, one or the other, by
// ChuanchengMaterialCard::drawRight().
inline constexpr std::string_view kPicTicked = ::view::components::keys::kPicSelectTrue;
inline constexpr std::string_view kPicClear = ::view::components::keys::kPicSelectFalse;
// The movies are those of the strengthening view, named through its header.
inline constexpr std::string_view kMovieFireball = ::view::strengthen::keys::kMovieFireball;
inline constexpr std::string_view kMovieBubble = ::view::strengthen::keys::kMovieBubble;
inline constexpr std::string_view kMovieFlame = ::view::strengthen::keys::kMovieFlame;
inline constexpr std::string_view kSoundSuccess = ::view::keys::kSoundLevelUp;
inline constexpr std::string_view kSoundTeam = ::view::keys::kSoundTeamEffects;

}  // namespace view::chuancheng::keys
