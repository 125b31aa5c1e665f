/*
 * Lays out the register form and, on a press, passes its three texts through checkRegisterForm
 * before creatCall gets the account, the digest and a mode. Whether the form binds or registers is
 * not stored: guestSaved asks LoginManager again when clearText labels the button and when the
 * press picks the mode.
 */
#include "game/view/login/CreatAccountView.h"

#include "game/handle/LoginManager.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/login/AccountManager.h"
#include "game/view/login/LoginKeys.h"
#include "game/model/rules/LoginRules.h"

namespace view::login {

namespace rules = model::rules::login;

std::shared_ptr<CreatAccountView> CreatAccountView::create() {
  auto p = std::shared_ptr<CreatAccountView>(new CreatAccountView());
  p->build();
  return p;
}

// With nothing saved the first test fails and the answer is false, so the form registers.
bool CreatAccountView::guestSaved() {
  const auto saved = handle::LoginManager::getLocalAccount();
  return saved && saved->password().empty();
}

void CreatAccountView::build() {
  kit::registerFrameArt();
  kit::drawTopBand(*this, kWidth);
  kit::frame(*this, {.w = kWidth, .h = kHeight});
  kit::label(*this, {.x = kWidth / 2, .y = 14, .text = keys::kRegisterTitle, .centred = true});
  kit::label(*this, {.x = 32, .y = 102, .text = keys::kLabelAccount});
  kit::label(*this, {.x = 32, .y = 232, .text = keys::kLabelPassword});
  kit::label(*this, {.x = 32, .y = 322, .text = keys::kLabelConfirm});
  txtAccount = kit::input(*this, {.x = 200, .y = 106});
  kit::label(*this, {.x = 200, .y = 152, .text = keys::kAccountRule});
  txtPwd = kit::input(*this, {.x = 200, .y = 236, .masked = true});
  kit::label(*this, {.x = 200, .y = 282, .text = keys::kPasswordLength});
  txtConfirmPwd = kit::input(*this, {.x = 200, .y = 326, .masked = true});
  creatBtn = kit::button(*this, {.x = kWidth / 2, .y = 480, .text = keys::kBtnRegister, .skin = kit::Skin::RED_2,
                                 .onTap = tap(&CreatAccountView::onCreatClick)});
  returnBtn = kit::button(*this, {.x = 66, .y = 32, .text = keys::kBtnReturn, .skin = kit::Skin::YELLOW_RETURN_BTN,
                                  .onTap = tap([this] {
                                    if (returnCall) returnCall();
                                  })});
  // Must stay last: it writes to the three fields and relabels creatBtn, so all four have to
  // exist.
  clearText();
}

void CreatAccountView::clearText() {
  txtAccount->setText("");
  txtPwd->setText("");
  txtConfirmPwd->setText("");
  // The label is chosen only here. If the saved account changes while the form is up, the mode
  // sent by onCreatClick follows at once, the label at the next clearText.
  buttonLabel = guestSaved() ? keys::kBtnBind : keys::kBtnRegister;
  creatBtn->setButtonByType(kit::Skin::RED_2, buttonLabel);
}

void CreatAccountView::onCreatClick() {
  const rules::FormResult r = rules::checkRegisterForm(txtAccount->text(), txtPwd->text(), txtConfirmPwd->text());
  if (!r.ok()) {
    formAlert(alert, lang(keys::kAlertTitle), r.alertId);
    return;
  }
  if (creatCall) creatCall(r.account, r.passwordDigest, guestSaved() ? 3 : 2);
}

}  // namespace view::login
