#pragma once
// NickNameText: the role name entry of the creation window: the roll button, the hint and the editable name.
// It asks the server for a random name when it first reaches the stage and at every roll; on Android it
// rises to 230 while the soft keyboard is open and goes back when it closes.

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "game/view/ViewObject.h"
#include "game/view/login/RoleCreation.h"

namespace view::login {

class NickNameText : public rt::Sprite, public ViewObject {
  RT_CLASS(NickNameText, rt::Sprite, "view.login.NickNameText")

 public:
  static std::shared_ptr<NickNameText> create(std::shared_ptr<RoleCreation> creation);
  static constexpr double kKeyboardY = 230, kMoveSeconds = 0.1;

  void changeTxt();
  void keyboardOpened();
  void keyboardClosed();
  void dispose();

  std::shared_ptr<rt::Sprite> changName;
  std::shared_ptr<rt::TextField> tipTxt, userName;

 private:
  explicit NickNameText(std::shared_ptr<RoleCreation> creation) : creation_(std::move(creation)) {}
  void build();
  void onFirstAdded();
  void showRolledName(const std::string& name);

  std::shared_ptr<RoleCreation> creation_;
  rt::Function added_, rollClick_, keyboardOpen_, keyboardClose_;
  double restY_ = 0;
};

}  // namespace view::login
