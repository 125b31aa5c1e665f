/*
 * Keeps level, experience and friend points of one player root consistent by reacting to its data
 * events. A written experience is carried into levels by expChange, whose level write in turn
 * raises the event that lvChange answers with the new limits. Both read the tables through the
 * source at that moment. The last experience written is remembered to stop expChange from
 * answering itself.
 */
#include "game/control/ControlUserInfo.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/model/BoundView.h"
#include "game/model/rules/PlayerRecord.h"

namespace game::control {

std::shared_ptr<ControlUserInfo> ControlUserInfo::create(TableSource read, std::string bridge) {
  auto self = std::make_shared<ControlUserInfo>(std::move(read), std::move(bridge));
  // The watches bind weakly to a shared pointer, which does not exist yet inside the constructor.
  self->watch();
  return self;
}

ControlUserInfo::ControlUserInfo(TableSource read, std::string bridge)
    : read_(std::move(read)), bridge_(std::move(bridge)), root_(model::namedObject(bridge_)) {}

ControlUserInfo::~ControlUserInfo() {
  // An instance built without create has registered nothing, so there is nothing to remove.
  if (!levelFn_) return;
  frame::g::event().removeEventData(root_, "user.level", levelFn_);
  frame::g::event().removeEventData(root_, "user.exp", expFn_);
  frame::g::event().removeEventData(root_, "user.friendship", friendshipFn_);
}

void ControlUserInfo::watch() {
  auto self = sharedAs(this);
  levelFn_ = rt::bindWeak(self, &ControlUserInfo::lvChange);
  expFn_ = rt::bindWeak(self, &ControlUserInfo::expChange);
  std::weak_ptr<ControlUserInfo> weak = self;
  friendshipFn_ = rt::makeFunction([weak] {
    if (auto s = weak.lock()) s->setFriendShip(s->user().friendship());
  });
  frame::g::event().addEventData(root_, "user.level", levelFn_).release();
  frame::g::event().addEventData(root_, "user.exp", expFn_).release();
  frame::g::event().addEventData(root_, "user.friendship", friendshipFn_).release();
  setFriendShip(user().friendship());
}

model::UserModel ControlUserInfo::user() const { return model::UserModel(nullptr, bridge_, "user"); }

void ControlUserInfo::lvChange() {
  auto u = user();
  if (model::rules::applyLevelUp(u, read_())) return;
  frame::g::log().pushLog(this, frame::LogType::_Ordinary,
                          "[错误] 没有找到玩家lv=" + std::to_string(u.level()) +
                              "时的用户经验配置数据！升级后属性无法设置！");
}

void ControlUserInfo::expChange() {
  auto u = user();
  const int32_t e = u.exp();
  // If the carry leaves 20, oldExp_ is 20 before setExp(20) runs, and the nested call returns
  // here.
  if (e == 0 || e == oldExp_) return;
  const auto carry = model::rules::carryExperience(u.level(), e, read_());
  if (carry.missingLevel) {
    frame::g::log().pushLog(this, frame::LogType::_Ordinary,
                            "[错误] 没有找到玩家lv=" + std::to_string(*carry.missingLevel) +
                                "时的用户经验配置数据！经验计算无法保证正确！");
  }
  // Written before the setter, so the notice of our own write finds it and stops.
  oldExp_ = carry.exp;
  u.setExp(carry.exp);
  // The level is written after the experience, so the level's watchers already read the carried
  // remainder.
  if (carry.level != u.level()) u.setLevel(carry.level);
}

// The argument is ignored: the cap works on the value the record holds now.
void ControlUserInfo::setFriendShip(double) {
  auto u = user();
  model::rules::capFriendship(u);
}

}  // namespace game::control
