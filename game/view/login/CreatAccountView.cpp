#include "game/view/login/CreatAccountView.h"

#include "game/handle/LoginManager.h"
#include "game/view/login/AccountManager.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginParts.h"
#include "game/view/login/LoginRules.h"
#include "ui/language/LanguageManage.h"

namespace view::login {

std::shared_ptr<CreatAccountView> CreatAccountView::create() {
  auto p = std::shared_ptr<CreatAccountView>(new CreatAccountView());
  p->build();
  return p;
}

bool CreatAccountView::guestSaved() {
  const auto saved = handle::LoginManager::getLocalAccount();
  return saved && saved->password().empty();
}

void CreatAccountView::build() {
  registerFrameArt();
  drawTopBand(*this, kWidth);
  addFrame(*this, kWidth, kHeight);
  addTextCentred(*this, std::string(keys::kRegisterTitle), {}, kWidth / 2, 14);
  addText(*this, std::string(keys::kLabelAccount), {}, 32, 102);
  addText(*this, std::string(keys::kLabelPassword), {}, 32, 232);
  addText(*this, std::string(keys::kLabelConfirm), {}, 32, 322);
  txtAccount = addInput(*this, 200, 106, false);
  addText(*this, std::string(keys::kAccountRule), {}, 200, 152);
  txtPwd = addInput(*this, 200, 236, true);
  addText(*this, std::string(keys::kPasswordLength), {}, 200, 282);
  txtConfirmPwd = addInput(*this, 200, 326, true);
  std::weak_ptr<CreatAccountView> weak = sharedAs(this);
  creatBtn = addButton(*this, kSkinRed2, std::string(keys::kBtnRegister), kWidth / 2, 480, [weak] {
    if (auto s = weak.lock()) s->onCreatClick();
  });
  returnBtn = addButton(*this, kSkinYellowReturn, std::string(keys::kBtnReturn), 66, 32, [weak] {
    if (auto s = weak.lock(); s && s->returnCall) s->returnCall();
  });
  returnBtn->setTextPosition(-18, -19);
  clearText();
}

void CreatAccountView::clearText() {
  txtAccount->setText("");
  txtPwd->setText("");
  txtConfirmPwd->setText("");
  buttonLabel = guestSaved() ? keys::kBtnBind : keys::kBtnRegister;
  creatBtn->setButtonByType(kSkinRed2, buttonLabel);
}

void CreatAccountView::onCreatClick() {
  const FormResult r = checkRegisterForm(txtAccount->text(), txtPwd->text(), txtConfirmPwd->text());
  if (!r.ok()) {
    formAlert(alert, ui::language().getString(keys::kTitle), r.alertId);
    return;
  }
  if (creatCall) creatCall(r.account, r.passwordDigest, guestSaved() ? 3 : 2);
}

}  // namespace view::login
