#pragma once
// CreatAccountView: the register and bind form: a new account name and its password twice. While the saved
// account is a guest account the form binds it (mode 3), otherwise it registers (mode 2).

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

class CreatAccountView : public rt::Sprite, public ViewObject {
  RT_CLASS(CreatAccountView, rt::Sprite, "view.login.CreatAccountView")

 public:
  static std::shared_ptr<CreatAccountView> create();
  static constexpr double kWidth = 490, kHeight = 584;

  std::function<void()> returnCall;
  std::function<void(const std::string& account, const std::string& digest, int32_t mode)> creatCall;
  std::function<void(const app::PromptOptions&)> alert;

  // Empties the fields and chooses the button's label again.
  void clearText();
  void onCreatClick();
  // True while the saved account is a guest account (a saved account without a password).
  static bool guestSaved();

  std::shared_ptr<rt::TextField> txtAccount, txtPwd, txtConfirmPwd;
  std::shared_ptr<components::DisplayButton> creatBtn, returnBtn;
  std::string buttonLabel;

 private:
  CreatAccountView() = default;
  void build();
};

}  // namespace view::login
