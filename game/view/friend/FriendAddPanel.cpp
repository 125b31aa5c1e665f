/*
 * Sets up the veil and title bar once, then fills in the stranger's card and texts each time the
 * panel comes on stage. The stranger is found through the helpFriendId of the shared copy model,
 * which the buttons read again when tapped. Leaving the stage gives the card art back, while the
 * buttons stay for the next showing.
 */
#include "game/view/friend/FriendAddPanel.h"

#include <cmath>
#include <string>

#include "engine/display/Graphics.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/UserGuideManager.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/system_root.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/AddFriends.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendKeys.h"
#include "ui/display/BitmapSprite.h"
#include "ui/display/BitmapText.h"

namespace view::friends {
namespace {

constexpr double kDesignHeight = 900;
constexpr double kTitleY = 16;
constexpr double kCardY = 120, kNameY = 620, kLineY = 670, kButtonsY = 780, kAddX = 170, kDeclineX = 430;

double asId(uint32_t id) { return static_cast<double>(id); }

}  // namespace

std::shared_ptr<FriendAddPanel> FriendAddPanel::create() {
  return std::shared_ptr<FriendAddPanel>(new FriendAddPanel());
}

FriendAddPanel::FriendAddPanel() {
  showTop = true;
  showEnd = false;
  showCenter = false;
}

void FriendAddPanel::moduleInit() {
  auto sys = services().settings();
  // Centres the design height: a stage 1100 high gives y 100, and one lower than 900 gives a
  // negative y. The veil below depends on this position, so it must be set first.
  setY((static_cast<double>(sys.stageHeight()) - kDesignHeight) / 2);
  veil_ = rt::Sprite::create();
  veil_->setName("veil");
  auto& g = veil_->graphics();
  g.beginFill(0x000000, 0.7);
  // The rectangle is in the panel's own coordinates, so the panel's position is taken off: with y
  // 100 and a stage starting at 0 it begins at -100 and still covers the whole stage.
  g.drawRect(sys.stageStartX() - x(), sys.stageStartY() - y(), sys.stageEndX() - sys.stageStartX(),
             sys.stageEndY() - sys.stageStartY());
  g.endFill();
  addChild(veil_);
  titleBar_ = rt::Sprite::create();
  titleBar_->setName("titleBar");
  // The band is decoration, so it and its children stay out of the way of taps.
  titleBar_->setMouseEnabled(false);
  titleBar_->setMouseChildren(false);
  kit::drawTopBand(*titleBar_, kWidth);
  titleBar_->setX((640 - kWidth) / 2);
  addChild(titleBar_);
}

void FriendAddPanel::moduleAddStage() {
  shown(kit::label(*this, {.x = 320, .y = kTitleY, .text = keys::kTextAddTitle, .centred = true}));
  // The buttons are made on the first showing only; later ones just set their skin and text again.
  if (!add_) {
    add_ = kit::button(*this, {.name = "btAdd", .x = kAddX, .y = kButtonsY, .text = keys::kTextAddYes,
                               .skin = kit::Skin::YELLOW_2, .onTap = tap(&FriendAddPanel::add)});
    // Declining is the panel's way back: it closes it and returns to the stage list.
    decline_ = kit::button(*this, {.name = "btCancel", .x = kDeclineX, .y = kButtonsY, .text = keys::kTextAddNo,
                                   .skin = kit::Skin::YELLOW_2, .onTap = tap(&FriendAddPanel::decline)});
  }
  add_->setButtonByType(kit::Skin::YELLOW_2, std::string(keys::kTextAddYes));
  decline_->setButtonByType(kit::Skin::YELLOW_2, std::string(keys::kTextAddNo));
  auto info = services().info();
  auto stranger = info.strangerList().getItem("id", asId(info.copy().helpFriendId()));
  // The buttons are already in place here, so a panel whose stranger is no longer listed can still
  // be closed.
  if (!stranger) return;
  shown(kit::label(*this, {.x = 320, .y = kLineY, .text = keys::kTextAddLine, .centred = true}));
  shown(name_, kit::label(*this, {.name = "name", .x = 320, .y = kNameY, .text = keys::kTextAddName,
                                  .values = {rt::Value(stranger->name()),
                                             rt::Value(std::to_string(stranger->captionCardLv()))},
                                  .centred = true}));
  cardArt_ = cards::createBigRoleIcon({.planId = static_cast<int32_t>(stranger->card().planId())});
  cardCopy_ = cards::getBigRoleBitmap(cardArt_);
  if (cardCopy_) {
    cardCopy_->setName("card");
    // Whole pixels only: a card 401 wide would sit at 119.5 and goes to 119.
    cardCopy_->setX(std::floor((640 - cardCopy_->width()) / 2));
    cardCopy_->setY(kCardY);
    addChild(cardCopy_);
  }
}

// The bitmap was obtained from the art, so it leaves the display first and the art is disposed of
// after it. Clearing both pointers makes a second call harmless to the pool.
void FriendAddPanel::moduleDelStage() {
  if (cardCopy_) {
    if (auto p = cardCopy_->parent()) p->removeChild(cardCopy_);
    cardCopy_.reset();
  }
  if (cardArt_) {
    cards::disposeBigRoleIcon(cardArt_);
    cardArt_.reset();
  }
}

void FriendAddPanel::removeStranger() {
  auto info = services().info();
  info.strangerList().delItem("id", asId(info.copy().helpFriendId()));
}

// The tutorial of the gate's end, when the gate had not been cleared before; then the stage list.
void FriendAddPanel::leave() {
  auto copy = services().info().copy();
  if (copy.oldQuality() == 0) handle::UserGuideManager::callCopyEndUserGuide(copy.small());
  scene::switchModule(keys::kLevelList);
}

// The id is copied into the request before the stranger is removed from the list and the panel
// closes.
void FriendAddPanel::add() {
  game::net::CS_PACK_PLAYER_ADD_FRIEND_RQ rq;
  rq.miFriendID = services().info().copy().helpFriendId();
  // A friend request changes the server's lists: never sent again on its own. The reply comes after the
  // panel has closed; the friend is added all the same.
  send(rq, {.changesState = true}, {.apply = &FriendAddPanel::onAdded, .fault = faults(keys::kLogAddWrongId)});
  removeStranger();
  scene::closeWindow(sharedAs(this));
  leave();
}

void FriendAddPanel::decline() {
  scene::closeWindow(sharedAs(this));
  leave();
  removeStranger();
}

// Static and free of panel members, so it works the same when the panel is off the stage. A reply
// without friend data adds nothing and raises no event.
void FriendAddPanel::onAdded(game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs) {
  if (!rs.miFirendData) return;
  services().info().friendList().addItem(
      model::FriendModel(components::AddFriends::friendOf(*rs.miFirendData, services().nowMs())));
  // Raised after the insertion, so a listener finds the new friend in the list.
  frame::g::event().runEventBridge(keys::kAddFriendsEvent);
  frame::g::mlog(std::string(keys::kLogAdded));
}

}  // namespace view::friends
