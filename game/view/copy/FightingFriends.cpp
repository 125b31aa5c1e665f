/*
 * Fills a list with assist candidates and turns a tap into a card window, a paid clear of a
 * cool-down, or a stored choice followed by the formation window. moduleInit builds what lasts,
 * moduleAddStage adds the buttons and refills the list, and moduleDelStage detaches the list but
 * keeps it. Windows are opened by name alone, so the data for them goes into shared info or temp
 * settings first. A server reply is handled in two steps: a static apply that updates shared data
 * without the panel, and a show step that uses the panel.
 */
#include "game/view/copy/FightingFriends.h"

#include <cmath>

#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/app/IGameAlert.h"
#include "game/handle/AlertManager.h"
#include "game/handle/PVPDataManager.h"
#include "game/handle/Request.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/copy/CopyKeys.h"
#include "game/view/copy/FightFriendsComponent.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::copy {

namespace {

using game::net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ;
using game::net::CS_PACK_RESET_FIREND_CD_RQ;
using game::net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS;
using game::net::SC_PACK_RESET_FIREND_CD_RS;

constexpr double kPanelLess = 350;
constexpr double kListLess = 65;
constexpr double kTitleY = 14;
// The skip's art (156 wide) ends as far in from the right edge as the return button's starts from the left.
constexpr double kBackX = 56, kBackY = 36, kSkipX = 536, kSkipY = 36;
constexpr uint32_t kOwnIdsBelow = 10000;  // robots and built-in helpers: no army on the server

void logLine(std::string_view kind, const std::string& line) {
  view::log(kind, line, frame::LogSource::ofClass("FightingFriends"));
}

// Whole seconds, fraction cut off: 12999 ms gives 12. assistRows and friendBlessing both work with
// this unit, so do not mix it with the raw milliseconds that cacheArmy stores.
int64_t nowSeconds() { return static_cast<int64_t>(std::trunc(services().nowMs() / 1000)); }

}  // namespace

// The constructor is protected, so std::make_shared cannot reach it. The panel has to be owned by
// a shared_ptr because doReturn calls shared_from_this.
std::shared_ptr<FightingFriends> FightingFriends::create() {
  return std::shared_ptr<FightingFriends>(new FightingFriends());
}

FightingFriends::FightingFriends() { setName(std::string(keys::kItemAssist)); }

void FightingFriends::moduleInit() {
  auto sys = services().settings();
  setBannerType(PanelBanner::ONE);
  setShowMiddleBg(true);
  // Clamped at zero so that a short stage never yields a negative height: 960 leaves 610, while
  // 300 leaves 0. The list height below is guarded the same way.
  redrawMidbg(std::max(0.0, sys.stageHeight() - kPanelLess));
  titleOnBanner(kit::label(*this, {.name = "title", .x = sys.stageWidth() / 2.0, .y = kTitleY, .text = keys::kTextAssistTitle, .centred = true}));
  const double listHeight = std::max(0.0, sys.heightCenter() - kListLess);
  list_ = kit::list<FightFriendsComponent>(*this, {.name = "friends", .rect = {kListX, kListY, kListWidth, listHeight},
                                                   .rowHeight = kRowHeight, .release = "reomoveIcon",
                                                   .onRow = tap(&FightingFriends::onRow)});
  // Read once and kept for the panel's life. The currency choice, the alert's text, the balance
  // check and the deduction all use these two members, so the player pays the price that was
  // shown.
  pointPrice_ = services().clientVarInteger(vars::kClearCdPoint);
  premiumPrice_ = services().clientVarInteger(vars::kClearCdGold);
  // One anchor on the candidate list, registered under two guide keys; the list must exist before
  // this point.
  const model::GuideAnchor first{.disp = list_, .width = 596, .height = 109, .arrx = 500, .arry = 80, .arrdir = 4,
                                 .guanyiny = 532};
  model::GuideAnchors::the().put("1_4", first);
  model::GuideAnchors::the().put("16_2", first);
}

// Runs after moduleInit, which makes list_. The rows are refilled here because moduleDelStage
// clears them.
void FightingFriends::moduleAddStage() {
  shown(back_, kit::button(*this, {.name = "return", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                   .onTap = tap(&FightingFriends::doReturn)}));
  // Skipping is a choice with type 0 and id 0, so it takes the same path as a candidate and
  // overwrites any helper stored earlier.
  shown(skip_, kit::button(*this, {.name = "skip", .x = kSkipX, .y = kSkipY, .text = keys::kTextAssistSkip,
                                   .onTap = tap(&FightingFriends::choose, 0, 0u)}));
  // moduleDelStage may have detached the list, in which case it is put back; a list that is still
  // in place is left where it is.
  if (list_->parent().get() != this) addChild(list_);
  initFriendsList();
}

void FightingFriends::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemStages);
}

// Clears the rows before detaching the list and keeps list_ itself for the next moduleAddStage.
// The null test covers a call before moduleInit has made the list.
void FightingFriends::moduleDelStage() {
  if (list_) {
    kit::clear(list_);
    if (list_->parent()) list_->parent()->removeChild(list_);
  }
}

// Strips the panel before the formation window opens. The rows are cleared here too, so callers
// must hold what they still need by value.
void FightingFriends::empty() {
  emptyBag();
  moduleDelStage();
}

// Copies both shared lists into the plain structs that the rules take, lets assistRows arrange
// them, and turns the result into records for setInfo. Who counts as resting is decided with the
// clock of this call.
void FightingFriends::initFriendsList() {
  auto info = services().info();
  std::vector<model::cards::AssistFriend> friends;
  for (const auto& f : info.friendList().getAll())
    friends.push_back({f.id(), f.name(), f.status(), f.friendBlessing(), f.relation(), f.captionCardTypeId(),
                       f.captionCardLv(), f.captionCardSkillId()});
  std::vector<model::cards::AssistStranger> strangers;
  for (const auto& s : info.strangerList().getAll())
    strangers.push_back({s.id(), s.name(), s.captionCardTypeId(), s.captionCardLv()});
  std::vector<rt::Value> rows;
  for (const auto& row : model::cards::assistRows(friends, strangers, nowSeconds()))
    rows.push_back(FightFriendsComponent::record(row));
  kit::fill(list_, rows, &FightFriendsComponent::setInfo);
}

void FightingFriends::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<FightFriendsComponent>(tapped.row);
  if (!row) return;
  const auto data = row->containerData;  // the row may be emptied below
  // The portrait is tested first, so a friend on cool-down can still be inspected without being
  // offered a clear.
  if (tapped.part == kit::kIconPart) {
    detail(data.id);
  } else if (data.time > 0) {
    // Time is still left on the cool-down, so the friend cannot be chosen directly; a successful
    // clear stores the choice itself.
    clearCoolDown(data);
  } else {
    // isFriend goes unchanged into helpFriendType, so it carries the type code and not a plain yes
    // or no.
    choose(data.isFriend, data.id);
  }
}

// Stores the choice, strips the panel and opens the formation window. The order matters: the
// window gets no arguments, so the choice must be in info first.
void FightingFriends::choose(int32_t type, uint32_t id) {
  auto info = services().info();
  info.copy().setHelpFriendType(type);
  info.copy().setHelpFriendId(id);
  info.setFightType(0);
  empty();
  scene::openWindow(keys::kItemFormation);
}

// Ids below 10000 are answered from the local lists with a card type alone. Id 10000 and above
// need an army, taken from the cache while it is fresh and otherwise requested from the server.
void FightingFriends::detail(uint32_t id) {
  auto info = services().info();
  if (id < kOwnIdsBelow) {
    uint32_t card = 0;
    // Both lists are searched and the stranger's card wins if the id is in both. An id found in
    // neither leaves card at 0, and the window is opened with that.
    if (auto f = info.friendList().getItem("id", id)) card = f->captionCardTypeId();
    if (auto s = info.strangerList().getItem("id", id)) card = s->captionCardTypeId();
    services().settings().asTemp().setDisplayBigHeroCardId(card);
    scene::openWindow(keys::kItemHeroCard);
    return;
  }
  const int64_t fresh = services().clientVarInteger(vars::kFriendListSpace);
  // A cached entry counts only if it holds an army and armyFresh accepts its age; anything else
  // leads to a new request.
  if (auto cached = handle::PVPDataManager::getArmyDataByID(id);
      cached && cached->army && model::cards::armyFresh(cached->fetchedMs, services().nowMs(), fresh)) {
    popDisplay(id);
    return;
  }
  auto rq = std::make_shared<CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ>();
  rq->miDestPlayerID = id;
  // The army is cached whatever became of the screen; the card shows only while it stands.
  send(rq, {.repeat = 1, .alertOnFailure = true},
       {.apply = [id](SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs) { cacheArmy(id, rs); },
        .show = [this, id](SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs) {
          // cacheArmy returns nothing, so this step cannot learn whether the reply was refused and
          // compares the ids again.
          if (rs.miDestPlayerID == id) popDisplay(id);
        },
        .fault = faults(keys::kLogDetailWrongId)});
}

// Static, because it may run after the panel is gone: it uses its arguments and shared services,
// never a member.
void FightingFriends::cacheArmy(uint32_t id, SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs) {
  // A reply about another player than the one asked for is refused, not cached.
  if (rs.miDestPlayerID != id) {
    logLine(frame::LogType::_ErrorLog, std::string(keys::kLogDetailWrongId) + " " + std::to_string(rs.miDestPlayerID) +
                                           "!=" + std::to_string(id));
    return;
  }
  // One clock reading serves both stamps. fetchedMs is the one detail later hands to armyFresh.
  const double now = services().nowMs();
  services().settings().asTemp().setGetFriendInfoLastTime(now);
  auto entry = std::make_shared<handle::ArmyData>();
  entry->userID = rs.miDestPlayerID;
  model::InfoPlayerPVPModel pvp;
  pvp.setUserID(rs.miDestPlayerID);
  pvp.setStrName(rs.mstrName);
  entry->pvpdata = pvp;
  entry->army = rs.moDetailArmy;
  entry->fetchedMs = now;
  handle::PVPDataManager::addArmyData(entry);
}

// The id and the flag are put into the temp settings before the window opens, as openWindow
// receives just a name.
void FightingFriends::popDisplay(uint32_t id) {
  auto temp = services().settings().asTemp();
  temp.setDisplayBigHeroIsMineOrFriend(false);
  temp.setDisplayBigHeroServerId(id);
  scene::openWindow(keys::kItemSelfHeroCard);
}

// Picks the currency and remembers the friend in members, because the alert's buttons later bring
// back only yes or no. With the confirmation switched off it goes straight to okFun.
void FightingFriends::clearCoolDown(const model::cards::AssistRow& row) {
  auto info = services().info();
  clearType_ = model::cards::clearCurrency(info.user().vip(), info.user().friendship(), pointPrice_);
  selectFriendId_ = row.id;
  selectFriendType_ = row.isFriend;
  auto temp = services().settings().asTemp();
  const bool points = clearType_ == model::cards::ClearCurrency::Points;
  // Each currency has its own switch, so silencing the question for points still leaves it on for
  // premium currency.
  const bool ask = points ? temp.ShowPointClrFriendHint() : temp.ShowRmbClrFriendHint();
  if (!ask) {
    okFun();
    return;
  }
  clrCDAlart();
}

void FightingFriends::clrCDAlart() {
  alert_ = handle::AlertManager::getAlert();
  // With no alert to show, nothing is asked and nothing is paid.
  if (!alert_) return;
  const bool points = clearType_ == model::cards::ClearCurrency::Points;
  alert_->setTitle(lang(keys::kTextClearTitle));
  alert_->setContent(points ? lang(keys::kTextClearPoints, {rt::Value(static_cast<double>(pointPrice_))})
                            : lang(keys::kTextClearPremium, {rt::Value(static_cast<double>(premiumPrice_))}));
  // The check box and its label are built once and reused by later alerts, which is why the tick
  // is taken off below.
  if (!boxWithLabel_) {
    box_ = components::CheckBox::create();
    box_->setName("dontAsk");
    boxWithLabel_ = rt::Sprite::create();
    boxWithLabel_->addChild(box_);
    kit::label(*boxWithLabel_, {.name = "dontAskText", .x = box_->width() + 6, .text = keys::kTextDontAskFormat,
                                .values = {rt::Value(lang(keys::kTextDontAsk))}});
  }
  box_->setChecked(false);
  alert_->addDisplay(boxWithLabel_);
  alert_->addButton(std::string(keys::kTextConfirm), tap(&FightingFriends::answerAlert, true));
  alert_->addButton(std::string(keys::kTextCancel), tap(&FightingFriends::answerAlert, false));
}

void FightingFriends::answerAlert(bool confirmed) {
  // Either button turns the confirmation of this currency off when the box is ticked.
  if (box_ && box_->checked()) {
    auto temp = services().settings().asTemp();
    if (clearType_ == model::cards::ClearCurrency::Points) temp.setShowPointClrFriendHint(false);
    else temp.setShowRmbClrFriendHint(false);
  }
  // The member is emptied before the alert closes, so code run by the closing finds no open alert.
  // okFun comes last because it may raise a prompt of its own.
  auto alert = std::move(alert_);
  alert_.reset();
  if (alert) closePrompt(rt::Value(std::dynamic_pointer_cast<rt::NativeObject>(alert)));
  if (confirmed) okFun();
}

// Checks the balance, then sends the clear. Nothing is deducted here; applyClear does that once
// the reply has come.
void FightingFriends::okFun() {
  auto user = services().info().user();
  const bool points = clearType_ == model::cards::ClearCurrency::Points;
  // A balance equal to the price is enough: with a price of 50, 50 passes and 49 gets the prompt.
  if (points ? user.friendship() < static_cast<double>(pointPrice_) : user.rmb() < static_cast<double>(premiumPrice_)) {
    if (points) prompt(prompts::FriendPointsShort{});
    else prompt(prompts::IngotsShort{});
    return;
  }
  auto rq = std::make_shared<CS_PACK_RESET_FIREND_CD_RQ>();
  rq->miFirendID = selectFriendId_;
  rq->miType = points ? 0 : 1;
  // Copies for the reply handlers: the members may name another friend by the time the reply
  // arrives, and apply must not depend on the panel.
  const uint32_t asked = selectFriendId_;
  const int32_t type = selectFriendType_;
  const int64_t price = points ? pointPrice_ : premiumPrice_;
  // A clear is paid: its reply reaches the balance and the friend's cool-down whatever became of the screen.
  send(rq, {.changesState = true},
       {.apply = [asked, points, price](SC_PACK_RESET_FIREND_CD_RS& rs) { applyClear(asked, points, price, rs); },
        .show = [this, asked, type](SC_PACK_RESET_FIREND_CD_RS& rs) {
          if (rs.miFirendID != asked) return;
          auto copy = services().info().copy();
          copy.setHelpFriendType(type);
          copy.setHelpFriendId(asked);
          empty();
          scene::openWindow(keys::kItemFormation);
        },
        // A refused clear is logged as the clear's failure beside the server's text.
        .fault = [](const handle::RequestFault& fault) {
          if (fault.refused()) logLine(frame::LogType::_ErrorLog, std::string(keys::kLogClearFailed));
          faults(keys::kLogClearFailed)(fault);
        }});
}

// Static like cacheArmy. Deducts the price fixed when the request was sent from the balance as it
// stands at the reply, so changes made in between are kept.
void FightingFriends::applyClear(uint32_t asked, bool points, int64_t price, SC_PACK_RESET_FIREND_CD_RS& rs) {
  // The reply must name the friend asked for; another one changes nobody.
  if (rs.miFirendID != asked) {
    logLine(frame::LogType::_ErrorLog, std::string(keys::kLogClearFailed) + " " + std::to_string(rs.miFirendID) +
                                           "!=" + std::to_string(asked));
    return;
  }
  auto info = services().info();
  auto user = info.user();
  if (points) user.setFriendship(model::cards::afterClear(user.friendship(), price));
  else user.setRmb(model::cards::afterClear(user.rmb(), price));
  // The present second replaces the friend's stored time. A friend who has left the list meanwhile
  // is skipped, though the price is still deducted.
  if (auto f = info.friendList().getItem("id", asked)) f->setFriendBlessing(static_cast<uint32_t>(nowSeconds()));
}

}  // namespace view::copy
