#pragma once
// CreateRolePanel: the role-creation window (item "view_creatrole"): four roles to choose from, the chosen
// role's portrait and voice, the name entry and the create button. Its contents are built at each opening
// and torn down at each leaving; the requests are RoleCreation's.

#include <array>
#include <memory>

#include "engine/display/Bitmap.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/login/ButtonEffectSprite.h"
#include "game/view/login/DisplaySeleteBt.h"
#include "game/view/login/NickNameText.h"
#include "game/view/login/RoleCreation.h"
#include "game/view/login/RolePicBig.h"

namespace view::login {

class CreateRolePanel : public ViewSprite {
  RT_CLASS(CreateRolePanel, ViewSprite, "view.login.CreateRolePanel")

 public:
  static std::shared_ptr<CreateRolePanel> create();

  static constexpr double kSelectorY = 580, kSelectorLeft = 95, kSelectorStep = 150;
  static constexpr double kPortraitX = 170, kPortraitY = 90, kNameY = 699, kCreateY = 820;
  static constexpr double kHighlightSeconds = 0.5;

  // The voice clip of a role (0 to 3).
  static std::string voiceOf(int role);

  int selection() const { return selection_; }

 protected:
  CreateRolePanel();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  double selectorX(int role) const;
  void mouseDo(int role);
  void createClick();
  void doretun();

  int selection_ = 0;
  std::shared_ptr<RoleCreation> creation_;
  std::shared_ptr<rt::Bitmap> background_, corner_, row_, marker_;
  std::shared_ptr<rt::Sprite> gradient_;
  std::array<std::shared_ptr<DisplaySeleteBt>, 4> selectors_;
  std::shared_ptr<RolePicBig> portrait_;
  std::shared_ptr<NickNameText> name_;
  std::shared_ptr<ButtonEffectSprite> highlight_;
  std::shared_ptr<components::DisplayButton> returnBtn_, createBtn_;
};

}  // namespace view::login
