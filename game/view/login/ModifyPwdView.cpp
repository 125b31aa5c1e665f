/*
 * Builds the change-password form and turns its four entries into one call to the owner. build()
 * lays the fields out once; the modify button runs onModifyClick(), which has checkPasswordForm
 * judge all four texts and then either alerts or calls modifyCall. Submitting leaves the fields
 * filled; clearText() empties them.
 */
#include "game/view/login/ModifyPwdView.h"

#include "game/view/components/Kit.h"
#include "game/view/login/AccountManager.h"
#include "game/view/login/LoginKeys.h"
#include "game/model/rules/LoginRules.h"

namespace view::login {

namespace rules = model::rules::login;

std::shared_ptr<ModifyPwdView> ModifyPwdView::create() {
  auto p = std::shared_ptr<ModifyPwdView>(new ModifyPwdView());
  p->build();
  return p;
}

void ModifyPwdView::build() {
  kit::registerFrameArt();
  kit::drawTopBand(*this, kWidth);
  kit::frame(*this, {.w = kWidth, .h = kHeight});
  kit::label(*this, {.x = kWidth / 2, .y = 14, .text = keys::kPasswordTitle, .centred = true});
  constexpr double kRows[] = {106, 196, 286, 376};
  const std::string_view labels[] = {keys::kLabelAccount, keys::kLabelPassword, keys::kLabelNewPassword,
                                     keys::kLabelConfirm};
  std::shared_ptr<rt::TextField>* fields[] = {&txtAccount, &txtOld, &txtNew, &txtRepeat};
  // The arrays run parallel to kRows, and index 0 must stay the account: i > 0 masks the three
  // others.
  for (size_t i = 0; i < 4; ++i) {
    kit::label(*this, {.x = 32, .y = kRows[i] - 4, .text = labels[i]});
    *fields[i] = kit::input(*this, {.x = 200, .y = kRows[i], .masked = i > 0});
  }
  modifyBtn = kit::button(*this, {.x = 240, .y = 500, .text = keys::kBtnModify, .skin = kit::Skin::RED_1,
                                  .onTap = tap(&ModifyPwdView::onModifyClick)});
  returnBtn = kit::button(*this, {.x = 66, .y = 32, .text = keys::kBtnReturn, .skin = kit::Skin::YELLOW_RETURN_BTN,
                                  .onTap = tap([this] {
                                    // Read at the tap, so the owner can set returnCall after
                                    // create(); unset, the tap does nothing.
                                    if (returnCall) returnCall();
                                  })});
}

void ModifyPwdView::clearText() {
  for (auto* f : {&txtAccount, &txtOld, &txtNew, &txtRepeat}) (*f)->setText("");
}

void ModifyPwdView::onModifyClick() {
  const rules::FormResult r = rules::checkPasswordForm(txtAccount->text(), txtOld->text(), txtNew->text(), txtRepeat->text());
  if (!r.ok()) {
    // this form's title is fixed, not a language text
    formAlert(alert, std::string(keys::kPasswordFormTitle), r.alertId);
    return;
  }
  // Account and digests come from the check's result, not from the raw fields.
  if (modifyCall) modifyCall(r.account, r.passwordDigest, r.newPasswordDigest);
}

}  // namespace view::login
