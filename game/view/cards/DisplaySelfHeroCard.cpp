/*
 * Shows one card on a strip of two 640-wide pages that the player drags sideways behind the
 * frame's mask. moduleAddStage puts the window back to page 1 and then fills the strip from the
 * player's own cards or from a friend's army, where the captain and its items are first worked out
 * into stand-alone models. A press, the follow steps and a release share pressed_, the two start
 * positions and mapid_, and the release picks the page and slides the strip to it. moduleDelStage
 * stops the listeners and the slide and drops the arrows, which the next opening makes again.
 */
#include "game/view/cards/DisplaySelfHeroCard.h"

#include <cmath>

#include "engine/tween/TweenManager.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/enums/ButtonSkinType.h"
#include "game/handle/PVPDataManager.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/cards/CardLock.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/view/cards/DisplayHeroCard.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapMovie.h"
#include "ui/language/LanguageManage.h"

namespace view::cards {

namespace {
constexpr const char* kLock = "GWD004045";
constexpr const char* kUnlock = ::view::cards::keys::kTextUnlock.data();
frame::LogSource source() { return frame::LogSource::ofClass("view.cards.DisplaySelfHeroCard"); }
void userAction(const std::string& line) { log(frame::LogType::_UserAction, line, source()); }
void error(const std::string& line) { log(frame::LogType::_ErrorLog, line, source()); }
}  // namespace

void DisplaySelfHeroCard::moduleInit() {
  userAction("DisplaySelfHeroCard moduleInit");
  mcInfo_ = DisplaySelfHeroCardInfo::create();
  mcInfo_->setName("mcInfo");
  mcInfo_->setY(kInfoY);
  addChild(mcInfo_);
  buildWindow();
  // The mask comes from the frame, so it can be taken only after buildWindow. It keeps the page
  // beside the current one out of sight.
  mask_ = frame_->getMaskRect();
  addChild(mask_);
  mcInfo_->setMask(mask_);
  txName_ = kit::field(*this, {.name = "txName", .x = 220, .y = 20, .w = 200, .h = 36});
  btClose_ = kit::button(*this, {.name = "close", .x = kCloseX, .y = kButtonY, .text = keys::kTextClose,
                                 .skin = kit::Skin::YELLOW_1, .onTap = tap(&DisplaySelfHeroCard::tapClose)});
  // Named apart from its label, which follows the lock.
  btLock_ = kit::button(*this, {.name = "lock", .x = kLockX, .y = kButtonY, .text = kLock, .skin = kit::Skin::YELLOW_1,
                                .onTap = tap(&DisplaySelfHeroCard::tapLock)});
  // Made here but not added: the panel is on the display only between showEquipPanel and
  // takePanelOff. The three callbacks below are how the info strip reaches this window.
  equipDisplay_ = DisplaySelfHeroCardEquip::create();
  equipDisplay_->setName("equipDisplay");
  equipDisplay_->setX(kPanelX);
  equipDisplay_->setY(kPanelY);
  mcInfo_->showEquip = tap(&DisplaySelfHeroCard::showEquipPanel);
  mcInfo_->hideEquip = tap(&DisplaySelfHeroCard::takePanelOff);
  mcInfo_->emptySlotPressed = tap(&DisplaySelfHeroCard::openEquipPicker);
}

// The panel is filled first and then added on top of the pages; the next release takes it off
// again.
void DisplaySelfHeroCard::showEquipPanel(uint32_t serverId, const std::optional<std::vector<model::PropsModel>>& items) {
  equipDisplay_->setInfo(serverId, items);
  addChild(equipDisplay_);
}

// An empty equipment slot of an own card leads to the equipment screen with its picker open.
void DisplaySelfHeroCard::openEquipPicker() {
  const uint32_t id = services().settings().asTemp().DisplayBigHeroServerId();
  if (!services().info().roleCard().getItem("serverId", rt::Value(id))) return;
  closeSelf();
  scene::switchModule(keys::kItemChangeEquipPanel);
  // The card id goes into the record before the picker opens, so it is there when the picker
  // starts.
  services().settings().asTemp().setChangeEquipRoleCardId(id);
  scene::openWindow(keys::kItemEquipSelectPanel);
}

// hideLock_ outlives a closing and moduleAddStage applies it again, so a choice made before an
// opening holds for it. The flag also stops tapLock. Without the lock button, close moves from x
// 430 to 315.
void DisplaySelfHeroCard::hideLock(bool hide) {
  hideLock_ = hide;
  btLock_->setVisible(!hide);
  btClose_->setX(hide ? kMiddleX : kCloseX);
  btLock_->setX(kLockX);
  btClose_->setY(kButtonY);
  btLock_->setY(kButtonY);
}

void DisplaySelfHeroCard::takePanelOff() {
  if (equipDisplay_->parent()) removeChild(equipDisplay_);
}

// Makes only the arrows that are missing. If a picture can't be had, its pointer stays null and
// showArrow and dropArrows pass over it.
void DisplaySelfHeroCard::makeArrows() {
  const bool smooth = services().settings().stageScale() != 1;
  const double y = std::trunc(frame_->y() + frame_->height() / 2);
  if (!pageSkill_tab_) {
    if (auto data = services().bitmapMovie(keys::kArrowRight)) {
      pageSkill_tab_ = ui::BitmapMovie::create(data, kArrowFps);
      pageSkill_tab_->setName("pageSkill_tab");
      pageSkill_tab_->setSmoothing(smooth);
      // With a frame 640 wide and an arrow 40 wide this gives 640 - 20 - 5 = 615, and then 625.
      pageSkill_tab_->setX(std::trunc(frame_->width() - pageSkill_tab_->width() / 2 - 5) + 10);
      pageSkill_tab_->setY(y);
    }
  }
  if (!pageAttribute_tab_) {
    if (auto data = services().bitmapMovie(keys::kArrowLeft)) {
      pageAttribute_tab_ = ui::BitmapMovie::create(data, kArrowFps);
      pageAttribute_tab_->setName("pageAttribute_tab");
      pageAttribute_tab_->setSmoothing(smooth);
      pageAttribute_tab_->setX(std::trunc(x() / 2));
      pageAttribute_tab_->setY(y);
    }
  }
}

void DisplaySelfHeroCard::showArrow(bool right) {
  auto& on = right ? pageSkill_tab_ : pageAttribute_tab_;
  auto& off = right ? pageAttribute_tab_ : pageSkill_tab_;
  if (on) {
    addChild(on);
    on->gotoAndPlay(rt::Value(1));
  }
  if (off) {
    if (off->parent()) removeChild(off);
    off->stop();
  }
}

void DisplaySelfHeroCard::dropArrows() {
  // Goes over the addresses of the members, so that reset() empties the members themselves and
  // makeArrows sees them as missing.
  for (auto* a : {&pageSkill_tab_, &pageAttribute_tab_}) {
    if (!*a) continue;
    (*a)->stop();
    (*a)->dispose();
    a->reset();
  }
}

// The window is first put into its starting state, since the same parts serve one card after
// another, and only then is the card looked up. An own card that can't be shown closes the window;
// a friend's leaves it open with its page unfilled.
void DisplaySelfHeroCard::moduleAddStage() {
  btClose_->setButtonByType(enums::ButtonSkinType::YELLOW_1, std::string(keys::kTextClose));
  setLockLabel(false);
  mcInfo_->addText();
  userAction("DisplaySelfHeroCard moduleAddStage");
  hideLock(hideLock_);
  makeArrows();
  showArrow(true);
  mcInfo_->setX(0);
  mapid_ = 1;
  takePanelOff();
  listenPress(true);
  listenRelease(true);
  bindText(txName_, "GZH00021");
  auto temp = services().settings().asTemp();
  const uint32_t id = temp.DisplayBigHeroServerId();
  // In friend mode the server id field carries the friend's user id. This branch comes before the
  // test for 0, so an id of 0 doesn't close the window here.
  if (!temp.DisplayBigHeroIsMineOrFriend()) {
    hideLock(true);
    showFriendCard(id);
    return;
  }
  if (id == 0) {
    error("[通知:前端]打开图鉴的时候没有设置图鉴ID!");
    closeSelf();
    return;
  }
  if (!showOwnCard(id)) closeSelf();
}

// Needs both the owned card and its plan row. If either is missing it returns false before
// anything is drawn, and the caller closes the window.
bool DisplaySelfHeroCard::showOwnCard(uint32_t serverId) {
  auto card = services().info().roleCard().getItem("serverId", rt::Value(serverId));
  auto read = services().read();
  auto row = card && read ? read->cardRole().getItem("card_id", rt::Value(card->planId())) : std::nullopt;
  if (!row) return false;
  mcInfo_->setInfo(*card, *row, std::nullopt);
  setLockLabel(card->protect());
  return true;
}

// Each failure returns before setInfo, so nothing half worked out reaches the pages.
void DisplaySelfHeroCard::showFriendCard(uint32_t userId) {
  auto army = services().armyOf(userId);
  if (!army) {
    // No entry at all leaves the page empty; an entry without its army is an opener's fault.
    if (handle::PVPDataManager::getArmyDataByID(userId)) error("【错误】没有找到好友的阵容信息");
    return;
  }
  // An empty card list has no captain either: both lines are written.
  if (army->moCards->empty()) error("【错误】没有找到好友的阵容的卡牌列表信息");
  std::shared_ptr<game::net::Stru_CARD_DISPLAY_INFO> captain;
  for (const auto& c : *army->moCards)
    if (c && c->miCardID == army->miCaptainID) {
      captain = c;
      break;
    }
  if (!captain) {
    error("【错误】没有找到好友的队长卡牌信息，serverid = " + std::to_string(army->miCaptainID));
    return;
  }
  // Stand-alone items and card, worked out as the player's own would be.
  model::PropsModel_ArrayLib items(rt::Array::create());
  if (captain->moEquipIDList->empty()) error("【错误】没有找到好友队长的装备信息");
  // An id without a matching item is passed over: for the ids 7 and 9 with only 9 among the items,
  // the list holds 9 alone.
  for (uint32_t id : *captain->moEquipIDList)
    for (const auto& p : *army->moProps)
      if (p && p->miPropsID == id) {
        model::rules::updateItem(items, *p);
        break;
      }
  auto list = items.getAll();
  auto read = services().read();
  if (!read) return;
  model::InfoRoleCardModel card;
  // Runs before the plan row is looked up, because card has no plan id until it is filled here.
  model::rules::updateCard(card, *captain, *read, model::rules::itemsIn(list));
  auto row = read->cardRole().getItem("card_id", rt::Value(card.planId()));
  if (!row) {
    error("[通知:策划]没有找到好友队长卡牌" + std::to_string(card.planId()) + "的策划数据");
    return;
  }
  // The list goes along because these items belong to the friend and not to the player;
  // showOwnCard passes none.
  mcInfo_->setInfo(card, *row, list);
}

// As the label tells what a tap will do, a locked card shows the unlock text.
void DisplaySelfHeroCard::setLockLabel(bool locked) {
  lockLabel_ = locked ? kUnlock : kLock;
  btLock_->setButtonByType(enums::ButtonSkinType::YELLOW_1, lockLabel_);
}

void DisplaySelfHeroCard::tapLock() {
  const uint32_t id = services().settings().asTemp().DisplayBigHeroServerId();
  auto card = services().info().roleCard().getItem("serverId", rt::Value(id));
  // In friend mode the id is a user id, not a card's, and hideLock_ keeps it from being used for a
  // lock request.
  if (!card || hideLock_) return;
  const bool lock = !card->protect();
  auto rq = lockRequest(id, lock, kLockRoleCard);
  if (!rq) return;
  // A lock changes the card on the server: never sent again on its own. A cut-off reply changes nothing.
  send(rq, {.changesState = true},
       {.apply = [id, lock](game::net::SC_PACK_PLAYER_CARD_PROTECT_RS&) { applyLock(id, lock, kLockRoleCard); },
        .show = [this, lock] { setLockLabel(lock); },
        .fault = faults(keys::kLogRoleLockWrongId)});
}

void DisplaySelfHeroCard::tapClose() {
  // Undoes the hidden lock of friend mode, which would otherwise carry over to the next own card.
  hideLock(false);
  services().settings().asTemp().setDisplayBigHeroIsMineOrFriend(true);
  closeSelf();
}

void DisplaySelfHeroCard::onPress(rt::Event&) {
  pressed_ = true;
  // The pointer and the strip are both noted at the press, as onFollow works out the strip's place
  // from these two and the present pointer.
  startPointer_ = static_cast<int32_t>(pointerX());
  startStrip_ = static_cast<int32_t>(mcInfo_->x());
  follow(true);
}

void DisplaySelfHeroCard::onFollow() {
  const int32_t x = model::cards::pageFollowX(startStrip_, startPointer_, pointerX(), kMapNum);
  if (x != mcInfo_->x()) mcInfo_->setX(x);
}

void DisplaySelfHeroCard::onRelease(rt::Event& e) {
  // Comes before the test of pressed_, so a release takes the panel off even when no press was
  // noted here.
  takePanelOff();
  if (!pressed_) return;
  pressed_ = false;
  follow(false);
  // One last step, so that the page is chosen from where the pointer was let go and not from the
  // step before.
  onFollow();
  const int32_t before = mapid_;
  mapid_ = model::cards::pageAfterRelease(mcInfo_->x(), mapid_, kMapNum);
  rt::TweenVars vars;
  // Page 1 rests at x 0 and page 2 at -640. The slide runs even if the page stays the same, which
  // brings a short drag back.
  vars.set("x", -640.0 * (mapid_ - 1));
  vars.ease = rt::Ease::quintOut();
  frame::g::tweens().to(mcInfo_, kSettleSeconds, std::move(vars));
  if (mapid_ != before) {
    showArrow(mapid_ < kMapNum);
    // Only a release that turned the page is kept from going further; a plain tap passes on.
    e.stopPropagation();
  }
}

void DisplaySelfHeroCard::moduleDelStage() {
  ui::language().bitmapFieldClear(sharedAs(this));
  listenPress(false);
  listenRelease(false);
  follow(false);
  pressed_ = false;
  mcInfo_->delInfo();
  // The slide has to end before the strip goes back to 0, or it would go on moving it afterwards.
  frame::g::tweens().killTweensOf(mcInfo_);
  mcInfo_->setX(0);
  mapid_ = 1;
  takePanelOff();
  dropArrows();
  // Closed in any way, the next opener starts from the record's defaults.
  resetCardFlags();
}

}  // namespace view::cards
