/*
 * Shows one login key as an icon and passes the key to the operation given by setInfo() when
 * tapped.
 */
#include "game/view/login/QudaoRender.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "game/view/components/Kit.h"
#include "game/model/rules/LoginRules.h"

namespace view::login {

namespace rules = model::rules::login;

std::shared_ptr<QudaoRender> QudaoRender::create() {
  auto p = std::shared_ptr<QudaoRender>(new QudaoRender());
  p->addEventListener(rt::MouseEvent::CLICK, p->tap(&QudaoRender::press));
  return p;
}

void QudaoRender::setInfo(Info info) {
  // Must come before the assignment: removeHandler() resets data_ and would wipe the new info.
  removeHandler();
  data_ = std::move(info);
  shown(ico_, kit::picture(*this, {.art = "art/" + rules::iconWord(data_.qdname) + "_big.png"}));
  setButtonMode(true);
  setUseHandCursor(true);
}

void QudaoRender::press() {
  // After removeHandler() logincall is empty, and a tap does nothing.
  if (data_.logincall) data_.logincall(data_.qdname);
}

void QudaoRender::removeHandler() {
  emptyBag();
  data_ = {};
}

}  // namespace view::login
