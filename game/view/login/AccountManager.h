#pragma once
// AccountManager: the account form inside the login window: log in with an account name and a password, or
// leave the account empty for the guest login; it leads to the register and bind form and to the password
// form. It checks what was typed and hands the account and the password digest on; it sends nothing.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace app {
struct PromptOptions;
}

namespace view::login {

class AccountManager : public rt::Sprite, public ViewObject {
  RT_CLASS(AccountManager, rt::Sprite, "view.login.AccountManager")

 public:
  static std::shared_ptr<AccountManager> create();
  static constexpr double kWidth = 490, kHeight = 584;

  std::function<void()> returnCall, creatAccountCall, modifyPwdCall;
  std::function<void(const std::string& account, const std::string& digest)> loginCall;
  // The form's alerts go here instead of the kit.
  std::function<void(const app::PromptOptions&)> alert;

  void getCurse();
  void setAccountText(const std::string& text) { txtAccount->setText(text); }
  void clearText();
  void dispose() {}

  std::shared_ptr<rt::TextField> txtAccount, txtPwd;
  std::shared_ptr<components::DisplayButton> btnLogin, btnCreatAccount, btnModifyPwd, returnBtn;

 private:
  AccountManager() = default;
  void build();
  void onLoginClick();
};

// The framework alert of the login forms: a title, a language text, one closing button.
void formAlert(const std::function<void(const app::PromptOptions&)>& hook, const std::string& title,
               const std::string& textId);

}  // namespace view::login
