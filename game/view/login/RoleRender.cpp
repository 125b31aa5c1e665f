#include "game/view/login/RoleRender.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"

namespace view::login {

std::shared_ptr<RoleRender> RoleRender::create() {
  auto p = std::shared_ptr<RoleRender>(new RoleRender());
  std::weak_ptr<RoleRender> weak = p;
  p->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([weak](rt::Args) {
                        if (auto s = weak.lock()) s->tap();
                      }));
  p->setMouseChildren(false);
  return p;
}

void RoleRender::bindMembers(rt::ClassBuilder<RoleRender>& b) {
  b.method("setInfo", &RoleRender::setInfo);
  b.method("removeHandler", &RoleRender::removeHandler);
  b.property("y", &RoleRender::rowY, &RoleRender::setRowY);
}

rt::Value RoleRender::rowData(const RoleRow& row, std::function<void(uint32_t)> logincall) {
  auto o = rt::Object::create();
  o->set("planid", row.headId);
  o->set("lv", row.level);
  o->set("username", row.name);
  o->set("id", row.id);
  o->set("logincall", rt::Value(rt::makeFunction([logincall = std::move(logincall)](rt::Args a) {
           if (logincall) logincall(a.empty() ? 0 : a[0].toUint32());
         })));
  return rt::Value(o);
}

void RoleRender::setInfo(const rt::Value& data) {
  const rt::Object* o = data.asObject();
  if (!o) return;
  data_ = RoleRow{o->get("id").toUint32(), o->get("lv").toUint32(), o->get("planid").toUint32(),
                  o->get("username").toString()};
  const rt::Value call = o->get("logincall");
  logincall_ = call.asFunction() ? *call.asFunction() : rt::Function();
  if (!background_) background_ = kit::picture(*this, {.art = keys::kPicRoleRow});
  dropHead();
  head_ = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(data_.headId), .lv = data_.level, .showLv = true});
  if (head_) {
    head_->setX(10);
    head_->setY(10);
    addChild(head_);
  }
  kit::drop(name_);
  kit::drop(id_);
  name_ = kit::label(*this, {.x = 130, .y = 26, .text = keys::kRoleName, .values = {rt::Value(data_.name)}});
  id_ = kit::label(*this, {.x = 130, .y = 70, .text = keys::kRoleId, .values = {rt::Value(data_.id)}});
  setButtonMode(true);
  setUseHandCursor(true);
}

void RoleRender::tap() {
  if (logincall_) logincall_.call(data_.id);
}

void RoleRender::dropHead() {
  if (head_) head_ = cards::disposeSmallRoleIcon(head_);
}

void RoleRender::removeHandler() {
  dropHead();
  kit::drop(name_);
  kit::drop(id_);
  logincall_ = {};
}

}  // namespace view::login
