#include "game/view/login/ServerView.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "game/handle/LoginManager.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/view/ScreenServices.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginParts.h"
#include "game/view/login/LoginRules.h"

namespace view::login {

std::shared_ptr<ServerView> ServerView::create(double stageHeight) {
  auto p = std::shared_ptr<ServerView>(new ServerView(stageHeight));
  p->build();
  return p;
}

void ServerView::build() {
  registerFrameArt();
  ServerButton::registerArt();
  drawTopBand(*this, kWidth);
  addFrame(*this, kWidth, height_);
  addTextCentred(*this, std::string(keys::kServerTitle), {}, kWidth / 2, 14);
  std::weak_ptr<ServerView> weak = sharedAs(this);
  auto back = addButton(*this, kSkinYellowReturn, std::string(keys::kBtnReturn), 66, 32, [weak] {
    if (auto s = weak.lock(); s && s->returnCall) s->returnCall();
  });
  back->setTextPosition(-18, -19);
  if (auto h = services().nineRect(keys::kPicHeader, 636, 31)) {
    h->setX(2);
    h->setY(65);
    addChild(h);
  }
  addText(*this, std::string(keys::kServerHeader), {}, 20, 68);
  area_ = rt::Sprite::create();
  area_->setName("zones");
  pane_ = addPane(*this, area_, 2, 101, kPaneWidth, height_ - 130);
}

void ServerView::setServerData(uint32_t groupId) {
  auto group = handle::ZoneGroupManager::getZoneGroupByID(groupId);
  if (!group) return;
  if (group->zoneList.empty()) {
    std::weak_ptr<ServerView> weak = sharedAs(this);
    handle::LoginManager::getZoneList(
        [weak](uint32_t asked) {
          if (auto s = weak.lock()) s->showGroup(asked);
        },
        {}, groupId);
    return;
  }
  showGroup(groupId);
}

void ServerView::showGroup(uint32_t groupId) {
  for (auto& b : zones_) {
    b->dispose();
    area_->removeChild(b);
  }
  zones_.clear();
  shownGroup_ = groupId;
  auto group = handle::ZoneGroupManager::getZoneGroupByID(groupId);
  if (!group) {
    refillPane(pane_, area_);
    return;
  }
  size_t i = 0;
  for (const auto& zone : group->zoneList) {
    auto b = ServerButton::create();
    b->setButtonData(static_cast<int32_t>(zone.status), zone.zoneName, kZoneWidth, zone.zoneID);
    b->zoneID = groupId;
    b->serverName = zone.zoneName;
    const Point p = zoneGridPosition(i++, kZoneTop);
    b->setX(p.x);
    b->setY(p.y);
    std::weak_ptr<ServerView> weak = sharedAs(this);
    std::weak_ptr<ServerButton> weakButton = b;
    b->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([weak, weakButton](rt::Args) {
                          auto s = weak.lock();
                          auto bt = weakButton.lock();
                          if (s && bt && s->serverSelectCall) s->serverSelectCall(bt->zoneID, bt->serverID, bt->serverName);
                        }));
    area_->addChild(b);
    zones_.push_back(b);
  }
  refillPane(pane_, area_);
}

}  // namespace view::login
