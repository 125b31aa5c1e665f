#pragma once
// LoginView: the login window (item "view_loginview"): the background, the logo, the version line and the
// notice button, and the panels of the login road, one shown at a time, with the terms and the start-up
// notice laid over them. What comes when is LoginFlow's decision; the window shows what the flow asks for
// and hands every press back to it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/ViewSprite.h"
#include "game/view/login/AccountManager.h"
#include "game/view/login/CreatAccountView.h"
#include "game/view/login/EnterGameView.h"
#include "game/view/login/LoginFlow.h"
#include "game/view/login/ModifyPwdView.h"
#include "game/view/login/RoleList.h"
#include "game/view/login/RuleNotice.h"
#include "game/view/login/ServerView.h"
#include "game/view/login/ShouyeNotice.h"
#include "game/view/login/ZoneView.h"

namespace view::login {

class LoginView : public ViewSprite, public LoginScreens {
  RT_CLASS(LoginView, ViewSprite, "view.login.LoginView")

 public:
  static std::shared_ptr<LoginView> create();
  ~LoginView() override;

  static constexpr double kPanelTop = 150, kEnterPanelAboveBottom = 450;

  // LoginScreens
  void runTerms() override;
  void runNotice() override;
  void newEnterPanel(const EnterPanelSetup& setup) override;
  void showEnterPanel() override;
  void setPanelZone(const handle::ZoneVO& zone) override;
  void setPanelAccount(bool shown, const std::optional<PanelAccount>& account) override;
  void showZoneChoice() override;
  void showServerChoice(uint32_t groupId) override;
  void showAccountForm(const std::optional<std::string>& accountName, bool keepPassword) override;
  void showRegisterForm() override;
  void showPasswordForm() override;
  void showRoleList(const std::vector<RoleRow>& roles) override;

  const std::shared_ptr<LoginFlow>& flow() const { return flow_; }

 protected:
  LoginView();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void buildDecorations();
  void putNoticeButton();
  void buildCarrierButtons();
  void manageChildView(const std::shared_ptr<rt::DisplayObject>& panel);
  void centre(rt::DisplayObject& panel, double width, double y);
  void pressNotice();
  void releaseNotice();
  void leaveNotice();
  void onCarrierButton(size_t which);
  // A step of the flow as a panel's callback; nothing once the window has gone.
  template <typename... P>
  auto toFlow(void (LoginFlow::*step)(P...)) {
    return tap([this, step](P... a) {
      if (flow_) ((*flow_).*step)(a...);
    });
  }

  std::shared_ptr<LoginFlow> flow_;
  std::vector<std::shared_ptr<rt::DisplayObject>> childDispArr_;
  std::shared_ptr<EnterGameView> enterGameView_;
  std::shared_ptr<ZoneView> zoneView_;
  std::shared_ptr<ServerView> serverView_;
  std::shared_ptr<AccountManager> accountManagerView_;
  std::shared_ptr<CreatAccountView> creatAccount_;
  std::shared_ptr<ModifyPwdView> modifyPwd_;
  std::shared_ptr<RoleList> roleList_;
  std::shared_ptr<RuleNotice> ruleNotice_;
  std::shared_ptr<ShouyeNotice> shouyeNotice_;
  std::shared_ptr<rt::Bitmap> background_, logo_;
  std::shared_ptr<rt::TextField> version_;
  std::shared_ptr<rt::Sprite> noticeButton_;
  std::shared_ptr<rt::Bitmap> noticePicture_;
  std::vector<std::shared_ptr<rt::Sprite>> carrierButtons_;
};

}  // namespace view::login
