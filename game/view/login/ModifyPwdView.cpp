#include "game/view/login/ModifyPwdView.h"

#include "game/view/login/AccountManager.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginParts.h"
#include "game/view/login/LoginRules.h"

namespace view::login {

std::shared_ptr<ModifyPwdView> ModifyPwdView::create() {
  auto p = std::shared_ptr<ModifyPwdView>(new ModifyPwdView());
  p->build();
  return p;
}

void ModifyPwdView::build() {
  registerFrameArt();
  drawTopBand(*this, kWidth);
  addFrame(*this, kWidth, kHeight);
  addTextCentred(*this, std::string(keys::kPasswordTitle), {}, kWidth / 2, 14);
  constexpr double kRows[] = {106, 196, 286, 376};
  const std::string_view labels[] = {keys::kLabelAccount, keys::kLabelPassword, keys::kLabelNewPassword,
                                     keys::kLabelConfirm};
  std::shared_ptr<rt::TextField>* fields[] = {&txtAccount, &txtOld, &txtNew, &txtRepeat};
  for (size_t i = 0; i < 4; ++i) {
    addText(*this, std::string(labels[i]), {}, 32, kRows[i] - 4);
    *fields[i] = addInput(*this, 200, kRows[i], i > 0);
  }
  std::weak_ptr<ModifyPwdView> weak = sharedAs(this);
  modifyBtn = addButton(*this, kSkinRed1, std::string(keys::kBtnModify), 240, 500, [weak] {
    if (auto s = weak.lock()) s->onModifyClick();
  });
  returnBtn = addButton(*this, kSkinYellowReturn, std::string(keys::kBtnReturn), 66, 32, [weak] {
    if (auto s = weak.lock(); s && s->returnCall) s->returnCall();
  });
  returnBtn->setTextPosition(-18, -19);
}

void ModifyPwdView::clearText() {
  for (auto* f : {&txtAccount, &txtOld, &txtNew, &txtRepeat}) (*f)->setText("");
}

void ModifyPwdView::onModifyClick() {
  const FormResult r = checkPasswordForm(txtAccount->text(), txtOld->text(), txtNew->text(), txtRepeat->text());
  if (!r.ok()) {
    // this form's title is fixed, not a language text
    formAlert(alert, std::string(keys::kPasswordFormTitle), r.alertId);
    return;
  }
  if (modifyCall) modifyCall(r.account, r.passwordDigest, r.newPasswordDigest);
}

}  // namespace view::login
