#include "game/view/login/AccountManager.h"

#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/app/MainFrame.h"
#include "game/app/Prompts.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginParts.h"
#include "game/view/login/LoginRules.h"
#include "ui/language/LanguageManage.h"

namespace view::login {

void formAlert(const std::function<void(const app::PromptOptions&)>& hook, const std::string& title,
               const std::string& textId) {
  app::PromptOptions dialog;
  dialog.title = title;
  dialog.content = ui::language().getString(textId);
  dialog.canClose = true;
  dialog.exit = app::PromptButton{ui::language().getString(keys::kOk), {}};
  if (hook) hook(dialog);
  else app::showPrompt(dialog);
}

std::shared_ptr<AccountManager> AccountManager::create() {
  auto p = std::shared_ptr<AccountManager>(new AccountManager());
  p->build();
  return p;
}

void AccountManager::build() {
  registerFrameArt();
  drawTopBand(*this, kWidth);
  addFrame(*this, kWidth, kHeight);
  addTextCentred(*this, std::string(keys::kAccountTitle), {}, kWidth / 2, 14);
  addText(*this, std::string(keys::kLabelAccount), {}, 32, 102);
  addText(*this, std::string(keys::kLabelPassword), {}, 32, 192);
  txtAccount = addInput(*this, 200, 106, false);
  txtAccount->setName("txtAccount");
  txtPwd = addInput(*this, 200, 196, true);
  txtPwd->setName("txtPwd");
  std::weak_ptr<AccountManager> weak = sharedAs(this);
  auto call = [weak](std::function<void()> AccountManager::*member) {
    return [weak, member] {
      if (auto s = weak.lock(); s && (*s).*member) ((*s).*member)();
    };
  };
  btnLogin = addButton(*this, kSkinRed2, std::string(keys::kBtnLogin), kWidth / 2, 320, [weak] {
    if (auto s = weak.lock()) s->onLoginClick();
  });
  btnCreatAccount = addButton(*this, kSkinRed2, std::string(keys::kBtnRegister), kWidth / 2, 410,
                              call(&AccountManager::creatAccountCall));
  btnModifyPwd = addButton(*this, kSkinRed2, std::string(keys::kBtnChangePassword), kWidth / 2, 500,
                           call(&AccountManager::modifyPwdCall));
  returnBtn = addButton(*this, kSkinYellowReturn, std::string(keys::kBtnReturn), 66, 32, call(&AccountManager::returnCall));
  returnBtn->setTextPosition(-18, -19);
}

void AccountManager::getCurse() {
  if (auto s = txtAccount->stage()) s->setFocus(txtAccount);
  txtAccount->setSelection(0, static_cast<int>(txtAccount->text().size()));
}

void AccountManager::clearText() {
  txtAccount->setText("");
  txtPwd->setText("");
}

void AccountManager::onLoginClick() {
  const FormResult r = checkAccountForm(txtAccount->text(), txtPwd->text());
  if (!r.ok()) {
    formAlert(alert, ui::language().getString(keys::kTitle), r.alertId);
    return;
  }
  if (!loginCall) return;
  auto& sys = app::AllData::getInstance().sys();
  if (r.account.empty()) {
    if (sys.platformType() == keys::kEditionIosApp) {
      sys.platform().setLoginMode(0);
    } else if (sys.platform().platformEvent().empty()) {
      sys.platform().setLoginMode(9);
    } else {
      sys.userAccountList().delAll();
      if (auto* m = frame::g::bridge().getObjByName(keys::kMainFrame, false).asNative<app::MainFrame>()) m->sysSave();
      sys.platform().setLoginMode(9);
    }
    loginCall("", "");
    return;
  }
  sys.platform().setLoginMode(1);
  loginCall(r.account, r.passwordDigest);
}

}  // namespace view::login
