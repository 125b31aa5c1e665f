#include "game/view/login/QudaoRender.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "game/view/components/Kit.h"
#include "game/model/rules/LoginRules.h"

namespace view::login {

namespace rules = model::rules::login;

std::shared_ptr<QudaoRender> QudaoRender::create() {
  auto p = std::shared_ptr<QudaoRender>(new QudaoRender());
  p->addEventListener(rt::MouseEvent::CLICK, rt::bindWeak(p, &QudaoRender::tap));
  return p;
}

void QudaoRender::setInfo(Info info) {
  removeHandler();
  data_ = std::move(info);
  ico_ = kit::picture(*this, {.art = "art/" + rules::iconWord(data_.qdname) + "_big.png"});
  setButtonMode(true);
  setUseHandCursor(true);
}

void QudaoRender::tap() {
  if (data_.logincall) data_.logincall(data_.qdname);
}

void QudaoRender::removeHandler() {
  kit::drop(ico_);
  data_ = {};
}

}  // namespace view::login
