#include "game/view/login/RoleRender.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginParts.h"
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

void RoleRender::setInfo(const RoleRow& row, std::function<void(uint32_t)> logincall) {
  data_ = row;
  logincall_ = std::move(logincall);
  if (!background_) background_ = addPicture(*this, keys::kPicRoleRow);
  dropPicture(head_);
  // The card frame stands in for the role card's small icon until the card icons land.
  head_ = addPicture(*this, keys::kPicRoleHead, 10, 10);
  dropText(name_);
  dropText(id_);
  name_ = addText(*this, std::string(keys::kRoleName), {rt::Value(row.name)}, 130, 26);
  id_ = addText(*this, std::string(keys::kRoleId), {rt::Value(row.id)}, 130, 70);
  setButtonMode(true);
  setUseHandCursor(true);
}

void RoleRender::tap() {
  if (logincall_) logincall_(data_.id);
}

void RoleRender::removeHandler() {
  dropPicture(head_);
  dropText(name_);
  dropText(id_);
  logincall_ = {};
}

}  // namespace view::login
