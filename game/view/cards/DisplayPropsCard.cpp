/*
 * Shows one equipment body in a pop-up, either as a type or as an item the player owns.
 * moduleAddStage reads the mode from the scratch record and takes the same id field as a plan id
 * or a server id. setServerId looks the item up, takes its level and hands its plan id to
 * setPlanId, so both modes draw through one path. A lock tap goes to the server first, and the
 * label follows the reply. PropsCardsContent draws the same body at level 1 without the window.
 */
#include "game/view/cards/DisplayPropsCard.h"

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/enums/ButtonSkinType.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/cards/CardLock.h"
#include "game/view/cards/DisplayHeroCard.h"
#include "game/view/components/Kit.h"
#include "ui/language/LanguageManage.h"

namespace view::cards {

namespace {
constexpr double kBodyY = 60;
constexpr double kButtonY = 720, kLeftX = 130, kMiddleX = 320, kRightX = 510;
constexpr const char* kLock = "GWD004926";
// data() drops the length, so the key text has to end in a null character to be read as a C
// string.
constexpr const char* kUnlock = ::view::cards::keys::kTextUnlock.data();
constexpr const char* kJump = "GWD104046";

std::shared_ptr<rt::Bitmap> infoBackground() {
  auto b = rt::Bitmap::create(services().picture(keys::kArtEquipInfoBg), rt::PixelSnapping::Auto, true);
  b->setName("equipInfo_bg");
  b->setScaleX(2);
  b->setScaleY(2);
  return b;
}
}  // namespace

// The braces fill BodyLayout by position, so the values have to keep the order in which its
// members are declared. ownSizes then changes three text sizes and no positions.
std::shared_ptr<EquipBody> makePropsBody(bool ownSizes) {
  BodyLayout layout{150, 250, 300, 40, 90, 300, 300, 345, {400, 445, 490}, 390, std::string(keys::kImageValuePlate)};
  if (ownSizes) {
    layout.nameSize = 30;
    layout.numberSize = 20;
    layout.textSize = 22;
  }
  return EquipBody::create({"GLSTI0002", "GVD004001", "GLSTI0003", "GWD000001", "GWD101010", "GWD000002", "GZH00011"},
                           std::move(layout));
}

void DisplayPropsCard::moduleInit() {
  buildWindow();
  body_ = makePropsBody(false);
  body_->setY(kBodyY);
  addChild(body_);
  txName_ = kit::field(*this, {.name = "txName", .x = 220, .y = 12, .w = 200, .h = 36});
  btClose_ = kit::button(*this, {.name = "close", .x = kMiddleX, .y = kButtonY, .text = keys::kTextClose,
                                 .skin = kit::Skin::YELLOW_2, .onTap = tap(&DisplayPropsCard::tapClose)});
  // Named apart from its label, which follows the lock.
  btLock_ = kit::button(*this, {.name = "lock", .x = kLeftX, .y = kButtonY, .text = kLock, .skin = kit::Skin::YELLOW_1,
                                .onTap = tap(&DisplayPropsCard::tapLock)});
  btJump_ = kit::button(*this, {.name = "jump", .x = kMiddleX, .y = kButtonY, .text = kJump,
                                .skin = kit::Skin::YELLOW_1, .onTap = tap(&DisplayPropsCard::tapJump)});
}

void DisplayPropsCard::moduleAddStage() {
  // moduleDelStage drops the picture, so an opening makes a new one. It goes in at index 1
  // because, added last, it would be drawn over the body and the buttons from moduleInit.
  if (!background_) background_ = infoBackground();
  background_->setY(kBodyY);
  addChildAt(background_, 1);
  auto temp = services().settings().asTemp();
  isPlanOrSvr = temp.DisplayBigEquipPlanOrSvr();
  if (isPlanOrSvr) {
    // Set before setPlanId, which draws at the current level: after an owned item of level 30, a
    // type would otherwise show at 30.
    level = 1;
    btClose_->setSkin(enums::ButtonSkinType::YELLOW_2);
    btClose_->setX(kMiddleX);
    btLock_->setVisible(false);
    btJump_->setVisible(false);
    setPlanId(temp.DisplayBigEquipServerId());
  } else {
    btClose_->setSkin(enums::ButtonSkinType::YELLOW_1);
    // The jump button stands at x 320, where the close button is in plan mode, so in owned mode
    // close moves to 510.
    btClose_->setX(kRightX);
    btLock_->setVisible(true);
    btJump_->setVisible(true);
    setServerId(temp.DisplayBigEquipServerId());
  }
}

void DisplayPropsCard::setServerId(uint32_t serverId) {
  serverId_ = serverId;
  auto item = services().info().props().getItem("serverId", rt::Value(serverId));
  if (!item) {
    log("", "【错误】没有找到玩家装备，serverId=" + std::to_string(serverId));
    closeSelf();
    return;
  }
  // The level has to be in place before setPlanId draws the body with it.
  level = static_cast<int32_t>(item->level());
  setPlanId(item->planId());
  setLockLabel(item->protect());
}

void DisplayPropsCard::setPlanId(uint32_t planId) {
  planId_ = planId;
  // The SP flag comes from the scratch record at the time of the call, so it must be set before
  // this runs; closing puts it back to false.
  const bool isSp = services().settings().asTemp().DisplayBigEquipIsSP();
  if (!body_->show(static_cast<int32_t>(planId), static_cast<uint32_t>(level), isSp)) {
    log("", "【错误】没有找到策划装备，planId=" + std::to_string(planId));
    closeSelf();
    return;
  }
  bindText(txName_, "GLSTI0001");
}

// The label names what a tap will do, not the present state: a locked item shows the unlock text.
void DisplayPropsCard::setLockLabel(bool locked) {
  lockLabel_ = locked ? kUnlock : kLock;
  btLock_->setButtonByType(enums::ButtonSkinType::YELLOW_1, lockLabel_);
}

void DisplayPropsCard::tapLock() {
  // In plan mode serverId_ can still hold the item of an earlier opening, which a tap must not
  // lock.
  if (isPlanOrSvr) return;
  auto item = services().info().props().getItem("serverId", rt::Value(serverId_));
  if (!item) return;
  // The reply may come after another item has been shown, so its handlers hold copies of the id
  // and the wanted state. The record is changed for that id in any case, the label only while the
  // same item is on the card.
  const uint32_t id = serverId_;
  const bool lock = !item->protect();
  auto rq = lockRequest(id, lock, kLockEquipment);
  if (!rq) return;
  // A lock changes the card on the server: never sent again on its own. A cut-off reply changes nothing.
  send(rq, {.changesState = true},
       {.apply = [id, lock](game::net::SC_PACK_PLAYER_CARD_PROTECT_RS&) { applyLock(id, lock, kLockEquipment); },
        .show = [this, id, lock] {
          if (serverId_ == id) setLockLabel(lock);
        },
        .fault = faults(keys::kLogEquipLockWrongId)});
}

void DisplayPropsCard::tapJump() {
  if (isPlanOrSvr) return;
  // Back in plan mode, further lock and jump taps return at once until the next opening reads the
  // mode again.
  isPlanOrSvr = true;
  resetCardFlags();
  closeSelf();
  scene::switchModule(keys::kItemChangeEquipPanel);
}

void DisplayPropsCard::tapClose() {
  isPlanOrSvr = true;
  resetCardFlags();
  closeSelf();
}

// Lets the body's picture go but keeps the body itself, since setPlanId calls show() on it again
// at the next opening without a null check.
void DisplayPropsCard::delecm() {
  if (body_) body_->release();
}

void DisplayPropsCard::moduleDelStage() {
  if (background_ && background_->parent()) removeChild(background_);
  if (background_) background_->setBitmapData(nullptr);
  // An empty pointer is what makes moduleAddStage build the background again.
  background_.reset();
  delecm();
  // Closed in any way, the next opener starts from the record's defaults.
  resetCardFlags();
}

// The body is made before the piece is handed out, as setInfo and dispose use body_ unchecked.
std::shared_ptr<PropsCardsContent> PropsCardsContent::create() {
  auto c = std::shared_ptr<PropsCardsContent>(new PropsCardsContent());
  c->body_ = makePropsBody(true);
  c->addChild(c->body_);
  return c;
}

void PropsCardsContent::setInfo(int32_t id) {
  const bool isSp = services().settings().asTemp().DisplayBigEquipIsSP();
  if (!body_->show(id, 1, isSp)) return;
  // Made at the first id that has a row, so a piece that found none has no background. Index 0
  // keeps it under the body.
  if (!background_) {
    background_ = infoBackground();
    addChildAt(background_, 0);
  }
}

// Takes the piece off its parent last, after its pictures have been let go. body_ stays, and a
// later setInfo would make the background again.
void PropsCardsContent::dispose() {
  if (background_) {
    if (background_->parent()) removeChild(background_);
    background_->setBitmapData(nullptr);
    background_.reset();
  }
  body_->release();
  ui::language().bitmapFieldClear(sharedAs(this));
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

}  // namespace view::cards
