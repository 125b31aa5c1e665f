#include "game/view/login/ZoneView.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/view/ScreenServices.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginParts.h"
#include "game/view/login/LoginRules.h"
#include "ui/display/BitmapText.h"

namespace view::login {

std::shared_ptr<ZoneView> ZoneView::create(double stageHeight) {
  auto p = std::shared_ptr<ZoneView>(new ZoneView(stageHeight));
  p->build();
  return p;
}

void ZoneView::build() {
  registerFrameArt();
  ServerButton::registerArt();
  drawTopBand(*this, kWidth);
  addFrame(*this, kWidth, height_);
  texts_.push_back(addTextCentred(*this, std::string(keys::kZoneTitle), {}, kWidth / 2, 14));
  std::weak_ptr<ZoneView> weak = sharedAs(this);
  auto back = addButton(*this, kSkinYellowReturn, std::string(keys::kBtnReturn), 66, 32, [weak] {
    if (auto s = weak.lock(); s && s->returnCall) s->returnCall();
  });
  back->setTextPosition(-18, -19);
  if (auto h = services().nineRect(keys::kPicHeader, 633, 31)) {
    h->setX(2);
    h->setY(65);
    addChild(h);
  }
  texts_.push_back(addText(*this, std::string(keys::kGroupHeader), {}, 20, 68));
  groupArea_ = rt::Sprite::create();
  groupArea_->setName("groups");
  groupPane_ = addPane(*this, groupArea_, 2, 101, kPaneWidth, height_ - 451);
  const double recommendTop = height_ - 350, recentTop = height_ - 150;
  for (auto [path, x, w, y] : {std::tuple{keys::kPicHeaderLeft, 2.0, 211.0, recommendTop},
                               std::tuple{keys::kPicHeaderRecommend, 192.0, 443.0, recommendTop},
                               std::tuple{keys::kPicHeaderLeft, 2.0, 211.0, recentTop},
                               std::tuple{keys::kPicHeaderRecent, 192.0, 443.0, recentTop}}) {
    if (auto h = services().nineRect(path, w, 31)) {
      h->setX(x);
      h->setY(y);
      addChild(h);
    }
  }
  texts_.push_back(addText(*this, std::string(keys::kRecommendHeader), {}, 20, recommendTop + 3));
  texts_.push_back(addText(*this, std::string(keys::kRecentHeader), {}, 20, recentTop + 3));
  recommendArea_ = rt::Sprite::create();
  recommendArea_->setName("recommended");
  recommendArea_->setY(height_ - 330);
  addChild(recommendArea_);
  recentArea_ = rt::Sprite::create();
  recentArea_->setName("recent");
  recentArea_->setY(height_ - 130);
  addChild(recentArea_);
}

std::shared_ptr<ServerButton> ZoneView::button(rt::Sprite& area, int32_t state, const std::string& label, double width,
                                               uint32_t id, double x, double y) {
  auto b = ServerButton::create();
  b->setButtonData(state, label, width, id);
  b->setX(x);
  b->setY(y);
  std::weak_ptr<ZoneView> weak = sharedAs(this);
  std::weak_ptr<ServerButton> weakButton = b;
  b->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([weak, weakButton](rt::Args) {
                        auto s = weak.lock();
                        auto bt = weakButton.lock();
                        if (s && bt) s->tap(*bt);
                      }));
  area.addChild(b);
  return b;
}

void ZoneView::clear(rt::Sprite& area, std::vector<std::shared_ptr<ServerButton>>& buttons) {
  for (auto& b : buttons) {
    b->dispose();
    area.removeChild(b);
  }
  buttons.clear();
}

void ZoneView::setZoneData() {
  clear(*groupArea_, groups_);
  size_t i = 0;
  if (const auto& list = handle::ZoneGroupManager::zonelist())
    for (const auto& group : *list) {
      const Point p = zoneGridPosition(i++, kGroupTop);
      groups_.push_back(button(*groupArea_, ServerButton::ZONE, group->zoneGroupName, kGroupWidth, group->zoneGroupID, p.x, p.y));
    }
  refillPane(groupPane_, groupArea_);
  clear(*recommendArea_, recommended_);
  size_t j = 0;
  if (const auto& list = handle::ZoneGroupManager::recommendZoneList())
    for (const auto& zone : *list) {
      const Point p = zoneGridPosition(j++, kGroupTop);
      auto b = button(*recommendArea_, static_cast<int32_t>(zone.status), zone.zoneName, kGroupWidth, zone.zoneID, p.x, p.y);
      b->status = zone.status;
      b->serverName = zone.zoneName;
      recommended_.push_back(b);
    }
  clear(*recentArea_, recent_);
  auto recentList = services().settings().userZoneIdList();
  for (size_t k = 0; recentList && k < recentList->items().size() && k < kRecentZonesShown; ++k) {
    const rt::Object* o = recentList->items()[k].asObject();
    if (!o) continue;
    const Point p = recentZonePosition(k);
    const uint32_t state = o->get("status").toUint32();
    const std::string name = o->get("zoneName").toString();
    auto b = button(*recentArea_, static_cast<int32_t>(state), name, kRecentWidth, o->get("zoneID").toUint32(), p.x, p.y);
    b->status = state;
    b->serverName = name;
    recent_.push_back(b);
  }
}

void ZoneView::tap(const ServerButton& b) {
  if (b.type == ServerButton::ZONE) {
    if (zoneClickCall) zoneClickCall(b.serverID);
  } else if (serverClickCall) {
    serverClickCall(b.zoneID, b.serverID, b.serverName, b.status);
  }
}

void ZoneView::dispose() {
  for (auto& t : texts_) dropText(t);
  texts_.clear();
}

}  // namespace view::login
