/*
 * Fills one reusable row of the role list. setRow can run many times on the same object: the
 * background is made once and kept, the head icon is given back and made anew, and the labels go
 * when the bag is emptied.
 */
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
  p->setMouseChildren(false);
  return p;
}

void RoleRender::bindMembers(rt::ClassBuilder<RoleRender>& b) {
  b.method("removeHandler", &RoleRender::removeHandler);
}

void RoleRender::setRow(const RoleRow& role) {
  emptyBag();  // a cell may be filled again without a release between
  data_ = role;
  // Made on the first fill, before the head and labels, so that they are drawn above it.
  if (!background_) background_ = kit::picture(*this, {.art = keys::kPicRoleRow});
  dropHead();
  head_ = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(data_.headId), .lv = data_.level, .showLv = true});
  if (head_) {
    head_->setX(10);
    head_->setY(10);
    addChild(head_);
  }
  shown(name_, kit::label(*this, {.x = 130, .y = 26, .text = keys::kRoleName, .values = {rt::Value(data_.name)}}));
  shown(id_, kit::label(*this, {.x = 130, .y = 70, .text = keys::kRoleId, .values = {rt::Value(data_.id)}}));
  setButtonMode(true);
  setUseHandCursor(true);
}

void RoleRender::dropHead() {
  // Both a refill and removeHandler come through here; without an icon it does nothing.
  if (head_) head_ = cards::disposeSmallRoleIcon(head_);
}

void RoleRender::removeHandler() {
  dropHead();
}

}  // namespace view::login
