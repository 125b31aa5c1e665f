/*
 * Draws the arena view and carries the server's replies into the player's models. On each
 * activation setData either asks its owner for a new list through onFetch or redraws from what the
 * models hold. A reply is handled in two steps: the static applyList writes the records, the
 * cool-down end and the invalid flag, then onList reads them back and draws, so the models stay
 * right even when the view is gone. The reward claim is split in the same way between applyAward
 * and onClaimed. build has to run first, because the later steps fill and place the widgets it
 * makes.
 */
#include "game/view/pvp/WuShenTan.h"

#include <algorithm>
#include <string>

#include "engine/display/text/TextFormat.h"
#include "engine/value/Array.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/control/Scene.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/PVPDataManager.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/info_copy.h"
#include "game/model/rules/progression/PackRules.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/arena.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/pvp/PVPRoleComponents.h"
#include "game/view/pvp/PvpKeys.h"
#include "lib/util/TimeToString.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::pvp {
namespace {

namespace net = game::net;

constexpr double kTextsY = 112, kTextsX = 20, kTextGap = 20;
constexpr double kRewardButtonX = 540, kRewardButtonY = 80;
constexpr double kStripHeight = 44, kRewardTextX = 12, kStripTextY = 12, kStripEndRight = 600;
constexpr double kCoolDownX = 470, kCoolDownY = 60, kCoolDownW = 150, kCoolDownH = 30, kCoolDownSize = 20;
// How far the bottom bar's round buttons rise above the end of the centre.
constexpr double kBarRise = 55;

// The tables are searched by a numeric value, so the id goes in as a double, which holds every
// 32-bit id exactly.
rt::Value idValue(uint32_t id) { return rt::Value(static_cast<double>(id)); }

// The group's name text, empty when the group has no row.
std::string groupName(uint32_t groupId) {
  // No tables and no matching row both give an empty name, and showOwnTexts then leaves the group
  // label out.
  auto read = services().read();
  if (!read) return {};
  auto row = read->wushentanzuming().getItem("group_id", idValue(groupId));
  return row ? lang(row->group_name()) : std::string();
}

// The entries of one reply list (user 0 left out), each also cached as another player's army.
std::vector<model::InfoPlayerPVPModel> entriesOf(const std::vector<std::shared_ptr<net::Stru_PLAYER_PVP_INFO_CL>>& records) {
  // The army entry made for each record carries the arena record but no cards. ZhenRongCompare
  // needs both, so when it finds such an entry it still asks the server for the line-up. Null
  // records are skipped along with user 0.
  std::vector<model::InfoPlayerPVPModel> out;
  for (const auto& record : records) {
    if (!record || record->miUserID == 0) continue;
    model::InfoPlayerPVPModel entry;
    handle::PVPDataManager::transData(*record, entry);
    out.push_back(entry);
    auto army = std::make_shared<handle::ArmyData>();
    army->userID = record->miUserID;
    army->pvpdata = entry;
    handle::PVPDataManager::addArmyData(army);
  }
  return out;
}

model::InfoPlayerPVPModel_ArrayLib listOf(const std::vector<model::InfoPlayerPVPModel>& entries) {
  model::InfoPlayerPVPModel_ArrayLib list(rt::Array::create());
  for (const auto& e : entries) list.addItem(e);
  return list;
}

}  // namespace

std::shared_ptr<WuShenTan> WuShenTan::create() { return std::shared_ptr<WuShenTan>(new WuShenTan()); }

// With a stage height of 960 and a centre height of 700, the list gets the smaller of 960 - 435 =
// 525 and 700 - 150 - 44 - 55 = 451, so 451. On a very low screen the height stops at 44 instead
// of going negative.
void WuShenTan::build(double stageHeight, double centreHeight) {
  // The list and its reward strip end where the bottom bar's buttons begin, so the bar's tabs stay usable
  // (the full stage height less 435 ran under them).
  const double listHeight = std::max(kStripHeight, std::min(stageHeight - kListHeightLess,
                                                            centreHeight - kListY - kStripHeight - kBarRise));
  list_ = kit::list<PVPRoleComponents>(*this, {.name = "arenaList", .rect = {kListX, kListY, kListWidth, listHeight},
                                               .rowHeight = PVPRoleComponents::kHeight,
                                               .onRow = tap(&WuShenTan::onRow)});
  // The strip starts exactly where the list ends; onList later takes the strip's y to place the
  // reward text on it.
  strip_ = kit::picture(*this, {.name = "rewardStrip", .x = kListX, .y = kListY + listHeight, .art = keys::kPicRewardStrip});
  rewardEnd_ = kit::label(*this, {.name = "rewardEnd", .y = kListY + listHeight + kStripTextY, .text = keys::kTextRewardEnd});
  // The label's width is known only once it exists, so it is moved afterwards. Its right edge
  // lands at 15 + 600 = 615.
  if (rewardEnd_) rewardEnd_->setX(kListX + kStripEndRight - rewardEnd_->width());
  coolDown_ = kit::field(*this, {.name = "coolDown", .x = kCoolDownX, .y = kCoolDownY, .w = kCoolDownW, .h = kCoolDownH});
  // The format is set before setData or the count-down writes any text into the field.
  if (coolDown_) coolDown_->setDefaultTextFormat(rt::TextFormat(std::nullopt, kCoolDownSize, 0xFFFFFF));
  model::GuideAnchors::the().put(std::string(keys::kGuideListStep),
                                 {.disp = list_, .x = 0, .y = 350, .width = 596, .height = 109, .arrx = 500,
                                  .arry = 80, .arrdir = 1, .guanyiny = 320});
}

void WuShenTan::setData() {
  auto temp = services().settings().asTemp();
  const double end = temp.PvPCDLastTime();
  if (coolDown_) {
    // The field and its timer entry outlive a visit to the screen, so the old count-down is taken
    // off before the text is blanked; otherwise it could write over the new state.
    frame::g::time().delAutoForText(coolDown_);
    coolDown_->setText("");
    if (end > services().nowMs()) startCoolDown(end);
  }
  if (temp.PvPDataInvalid()) {
    // The old rows go before the request is sent, so outdated opponents cannot be tapped while the
    // reply is on its way.
    rows_.clear();
    kit::clear(list_);
    if (onFetch) onFetch();
  } else {
    // The rows stay, but the own record may have moved since (a lost duel ends the streak) and the player
    // may have been renamed: the texts and the rows are drawn again from the models.
    showOwnTexts();
    fillRows();
  }
  // After a fetch request this may still rest on the previous record; onList decides again once
  // the reply is in the models.
  showRewardButton(services().info().userPVPData().awarded() == 0);
}

// The end is an absolute time in milliseconds. Both callers check that it lies in the future
// before they call.
void WuShenTan::startCoolDown(double endMs) {
  if (!coolDown_) return;
  frame::g::time().addAutoForPoint(coolDown_, endMs, [](double ms) { return lib::TimeToString::NumberToBaseString(ms); });
}

// This is static and touches only models, so it needs no living view. It must run before onList,
// which takes everything from those models.
void WuShenTan::applyList(net::SC_PACK_PLAYER_PVP_LIST_RS& rs) {
  auto info = services().info();
  auto temp = services().settings().asTemp();
  const double now = services().nowMs();
  model::InfoPlayerPVPModel own;
  if (rs.moSelfPvpInfo) handle::PVPDataManager::transData(*rs.moSelfPvpInfo, own);
  // The record's cool-down seconds become the moment the cool-down began.
  const double elapsed = own.miCD();
  // The subtraction works in milliseconds: with now at 1,000,000 and 30 seconds elapsed, the
  // stored start is 970,000.
  own.setMiCD(now - elapsed * 1000);
  info.setUserPVPData(own);

  const auto coolDown = services().clientVarIfSet(keys::kVarPkFailCD);
  // A missing client variable is only logged; the empty value is still handed to the rule that
  // works out the end.
  if (!coolDown) logError(std::string(keys::kLogNoCoolDownVar));
  temp.setPvPCDLastTime(model::rules::arenaCoolDownEnd(now, elapsed, coolDown));

  const auto top = entriesOf(*rs.moTopShowList);
  const auto fight = entriesOf(*rs.moDueledList);
  info.setPvpTopList(listOf(top));
  info.setPvpFightList(listOf(fight));
  // The list counts as valid only when the reply yields at least one row. After an empty result
  // the flag is left as it was, so an invalid list is fetched again on the next activation.
  if (!model::rules::arenaRows(top, fight, info.user().id()).empty()) temp.setPvPDataInvalid(false);
}

// Marking the record as awarded makes the awarded() == 0 test in setData and onList fail, so the
// reward button stays away on later visits without a new fetch.
void WuShenTan::applyAward() {
  auto info = services().info();
  auto own = info.userPVPData();
  own.setAwarded(1);
  info.setUserPVPData(own);
  info.user().setPVPRewarded(false);
}

void WuShenTan::onList() {
  auto info = services().info();
  const auto own = info.userPVPData();
  // This comes before the button's skin is set below, because it may be the call that creates the
  // button.
  showRewardButton(own.awarded() == 0);
  const double end = services().settings().asTemp().PvPCDLastTime();
  if (end > services().nowMs()) startCoolDown(end);

  std::vector<model::InfoPlayerPVPModel> top, fight;
  for (const auto& e : info.pvpTopList().getAll()) top.push_back(e);
  for (const auto& e : info.pvpFightList().getAll()) fight.push_back(e);
  // The merged rows are kept in the member so that setData can refill the list later without a
  // request.
  rows_ = model::rules::arenaRows(top, fight, info.user().id());
  fillRows();

  showOwnTexts();
  auto read = services().read();
  const std::string name = groupName(own.groupID());
  if (read) {
    // The pack is looked up by the group and by the table rank derived from the player's rank. The
    // reward text is made only when a pack is found.
    if (auto gift = model::progression::arenaRewardPack(read->wushentanjiangli(), static_cast<int32_t>(own.groupID()),
                                                        model::progression::tableRank(static_cast<int32_t>(own.rank())))) {
      shown(rewardText_, kit::label(*this, {.name = "rewardText", .x = kListX + kRewardTextX,
                                            .y = (strip_ ? strip_->y() : 0) + kStripTextY, .text = keys::kTextReward,
                                            .values = {rt::Value(handle::AwardDataManager::getGiftString(*gift))}}));
    }
  }
  if (reward_) {
    // A new button starts with "0" as its last argument; here that is replaced by the rank from
    // the reply.
    reward_->setButtonByType(kit::Skin::FISH_GET_BTN, std::string(keys::kTextRewardButton), "",
                             std::to_string(own.resultRank()));
  }
  if (own.awarded() == 0 && !noticeShown_) {
    // The flag is set before the alert opens, so a further reply to the same view does not show
    // the notice again.
    noticeShown_ = true;
    services().alert({.title = lang(keys::kTextNoticeTitle),
                      .content = lang(keys::kTextFirstNotice, {rt::Value(name), rt::Value(static_cast<double>(own.rank()))}),
                      .exit = app::PromptButton{lang(keys::kTextNoticeOk), {}}});
  }
}

// The labels are laid out from left to right, each starting 20 after the end of the one before. A
// group label 100 wide at x 20 puts the rank at 140; without a group name the rank itself starts
// at 20.
void WuShenTan::showOwnTexts() {
  const auto own = services().info().userPVPData();
  double x = kTextsX;
  const std::string name = groupName(own.groupID());
  shown(group_, name.empty() ? nullptr
                             : kit::label(*this, {.name = "group", .x = x, .y = kTextsY, .text = keys::kTextGroup,
                                                  .values = {rt::Value(name)}}));
  if (group_) x = group_->x() + group_->width() + kTextGap;
  shown(rank_, kit::label(*this, {.name = "ownRank", .x = x, .y = kTextsY, .text = keys::kTextRank,
                                  .values = {rt::Value(static_cast<double>(own.rank()))}}));
  if (rank_) x = rank_->x() + rank_->width() + kTextGap;
  shown(streak_, kit::label(*this, {.name = "streak", .x = x, .y = kTextsY, .text = keys::kTextStreak,
                                    .values = {rt::Value(static_cast<double>(own.winningStreak()))}}));
}

// The pass after the fill sees the new cells, so the pane takes presses.
void WuShenTan::fillRows() {
  if (!list_) return;
  kit::fill(list_, rows_, &PVPRoleComponents::fill);
}

void WuShenTan::showRewardButton(bool open) {
  if (!open) {
    shown(reward_, nullptr);
    return;
  }
  // A button that already stands is kept and merely enabled again, so repeated calls do not stack
  // buttons.
  if (!reward_) {
    shown(reward_, kit::button(*this, {.name = "rewardButton", .x = kRewardButtonX, .y = kRewardButtonY,
                                       .text = keys::kTextRewardButton, .skin = kit::Skin::FISH_GET_BTN,
                                       .onTap = [this] { claim(); }}));
    if (!reward_) return;
    reward_->setButtonByType(kit::Skin::FISH_GET_BTN, std::string(keys::kTextRewardButton), "", "0");
  }
  reward_->setEnabled(true);
}

void WuShenTan::claim() {
  if (claiming_ || !onClaim) return;
  // The flag blocks further taps until onClaimed or onClaimFailed clears it. It is set before the
  // call, so that an answer arriving during onClaim is not overwritten.
  claiming_ = true;
  onClaim();
}

void WuShenTan::onClaimed() {
  claiming_ = false;
  showRewardButton(false);
}

// The button is left standing, so the player can tap it again after a failure.
void WuShenTan::onClaimFailed() { claiming_ = false; }

void WuShenTan::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<PVPRoleComponents>(tapped.row);
  if (!row) return;
  auto info = services().info();
  const uint32_t id = row->data().userID();
  // The player's own entry may appear among the top players too, so it is recognised by user id as
  // well as by row type.
  if (id == 0 || id == info.user().id() || row->type() == PVPRoleComponents::SELF) return;
  auto temp = services().settings().asTemp();
  if (row->type() == PVPRoleComponents::TOP_PLAYER) {
    // The id is stored before the window opens, because the comparison reads it from the scratch
    // settings during its activation.
    temp.setComparePlayerID(id);
    scene::openWindow(keys::kItemCompare);
    return;
  }
  // The opponent, the fight type and the cleared helper id are all in place before the formation
  // window opens, so no helper from an earlier choice is carried into the duel.
  temp.setPvPFightID(id);
  info.setFightType(1);
  info.copy().setHelpFriendId(0);
  scene::openWindow(keys::kItemFormation);
}

}  // namespace view::pvp
