/*
 * Builds the account form and turns a press of its login button into a call of loginCall. The
 * press runs both texts through checkAccountForm: a refused form ends in an alert, an accepted one
 * sets the login mode in the shared system data and then calls loginCall. The other three buttons
 * forward to callbacks the owner sets after create. formAlert stands outside the class and also
 * serves the register form.
 */
#include "game/view/login/AccountManager.h"

#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/app/MainFrame.h"
#include "game/app/Prompts.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/login/LoginKeys.h"
#include "game/model/rules/LoginRules.h"

namespace view::login {

namespace rules = model::rules::login;

// The title is shown as given, so callers translate it first, while textId is translated here. A
// hook that is set takes the dialog instead of showPrompt.
void formAlert(const std::function<void(const app::PromptOptions&)>& hook, const std::string& title,
               const std::string& textId) {
  app::PromptOptions dialog;
  dialog.title = title;
  dialog.content = lang(textId);
  dialog.canClose = true;
  dialog.exit = app::PromptButton{lang(keys::kAlertExit), {}};
  if (hook) hook(dialog);
  else app::showPrompt(dialog);
}

std::shared_ptr<AccountManager> AccountManager::create() {
  auto p = std::shared_ptr<AccountManager>(new AccountManager());
  p->build();
  return p;
}

void AccountManager::build() {
  kit::registerFrameArt();
  kit::drawTopBand(*this, kWidth);
  kit::frame(*this, {.w = kWidth, .h = kHeight});
  kit::label(*this, {.x = kWidth / 2, .y = 14, .text = keys::kAccountTitle, .centred = true});
  kit::label(*this, {.x = 32, .y = 102, .text = keys::kLabelAccount});
  kit::label(*this, {.x = 32, .y = 192, .text = keys::kLabelPassword});
  txtAccount = kit::input(*this, {.x = 200, .y = 106});
  txtAccount->setName("txtAccount");
  txtPwd = kit::input(*this, {.x = 200, .y = 196, .masked = true});
  txtPwd->setName("txtPwd");
  // The callbacks are set after the form is built: each is read when the press comes.
  auto call = [this](std::function<void()> AccountManager::*member) {
    // Capturing the member pointer, not a copy of the function, matters because the callbacks are
    // still empty while build runs, and a copy would stay empty. An unset callback makes its
    // button do nothing.
    return tap([this, member] {
      if (this->*member) (this->*member)();
    });
  };
  btnLogin = kit::button(*this, {.x = kWidth / 2, .y = 320, .text = keys::kBtnLogin, .skin = kit::Skin::RED_2,
                                 .onTap = tap(&AccountManager::onLoginClick)});
  btnCreatAccount = kit::button(*this, {.x = kWidth / 2,
                                        .y = 410,
                                        .text = keys::kBtnRegister,
                                        .skin = kit::Skin::RED_2,
                                        .onTap = call(&AccountManager::creatAccountCall)});
  btnModifyPwd = kit::button(*this, {.x = kWidth / 2,
                                     .y = 500,
                                     .text = keys::kBtnChangePassword,
                                     .skin = kit::Skin::RED_2,
                                     .onTap = call(&AccountManager::modifyPwdCall)});
  returnBtn = kit::button(*this, {.x = 66,
                                  .y = 32,
                                  .text = keys::kBtnReturn,
                                  .skin = kit::Skin::YELLOW_RETURN_BTN,
                                  .onTap = call(&AccountManager::returnCall)});
}

// Off the stage the focus step is skipped but the selection is still set: "abcd" is selected from
// 0 to 4.
void AccountManager::getCurse() {
  if (auto s = txtAccount->stage()) s->setFocus(txtAccount);
  txtAccount->setSelection(0, static_cast<int>(txtAccount->text().size()));
}

void AccountManager::clearText() {
  txtAccount->setText("");
  txtPwd->setText("");
}

void AccountManager::onLoginClick() {
  const rules::FormResult r = rules::checkAccountForm(txtAccount->text(), txtPwd->text());
  if (!r.ok()) {
    formAlert(alert, lang(keys::kAlertTitle), r.alertId);
    return;
  }
  // Returning before the mode is touched leaves the login mode and the saved accounts unchanged
  // when no receiver is set.
  if (!loginCall) return;
  auto& sys = app::AllData::getInstance().sys();
  if (r.account.empty()) {
    if (sys.platformType() == keys::kEditionIosApp) {
      sys.platform().setLoginMode(0);
    } else if (sys.platform().platformEvent().empty()) {
      sys.platform().setLoginMode(9);
    } else {
      // The removal comes before sysSave, so the save follows the change. If the main frame is not
      // found, the save is skipped and the guest login still goes on.
      sys.userAccountList().delAll();
      if (auto* m = frame::g::bridge().getObjByName(keys::kMainFrame, false).asNative<app::MainFrame>()) m->sysSave();
      sys.platform().setLoginMode(9);
    }
    loginCall("", "");
    return;
  }
  // The mode is set before the call, so whatever loginCall runs finds it in place.
  sys.platform().setLoginMode(1);
  loginCall(r.account, r.passwordDigest);
}

}  // namespace view::login
