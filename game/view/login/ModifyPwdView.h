#pragma once
// ModifyPwdView: the password form: the account name, the current password and the new one twice. It
// checks them and hands the account with both digests to the login window.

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

class ModifyPwdView : public rt::Sprite, public ViewObject {
  RT_CLASS(ModifyPwdView, rt::Sprite, "view.login.ModifyPwdView")

 public:
  static std::shared_ptr<ModifyPwdView> create();
  static constexpr double kWidth = 490, kHeight = 584;

  std::function<void()> returnCall;
  std::function<void(const std::string& account, const std::string& oldDigest, const std::string& newDigest)> modifyCall;
  std::function<void(const app::PromptOptions&)> alert;

  void clearText();
  void onModifyClick();

  std::shared_ptr<rt::TextField> txtAccount, txtOld, txtNew, txtRepeat;
  std::shared_ptr<components::DisplayButton> modifyBtn, returnBtn;

 private:
  ModifyPwdView() = default;
  void build();
};

}  // namespace view::login
