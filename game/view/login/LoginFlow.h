#pragma once
// LoginFlow: the login window's road, apart from its pixels. It decides which request of the login handlers
// comes when (zone groups, login in the mode the edition, the saved account and the player's choices
// select, zone entry, role list, entering the game, items, cards, progress, guild data), what the saved
// account holds between the steps and which panel the window shows, and ends by running
// "场景.角色数据获取完毕". The window shows what it is told through LoginScreens and hands every press back
// to one of the operations below.
//
// EXAMPLE:
//   auto flow = LoginFlow::create(screens, windowValue);
//   flow->init();            // once: the login keys, "帐号.登录成功"
//   flow->enter();           // each activation: terms, notice, zone groups
//   flow->enterGameClick();  // the enter button

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/handle/ZoneVO.h"
#include "game/model/rules/LoginRules.h"
#include "game/view/ViewObject.h"

namespace app {
struct PromptOptions;
}
namespace game::net {
class SC_PACK_ACCOUNT_USER_LIST_RS;
}

namespace view::login {

namespace rules = model::rules::login;

// The account the enter-game panel shows.
struct PanelAccount {
  std::string userName, userType, playerName;
  bool operator==(const PanelAccount&) const = default;
};

// How a new enter-game panel is set up at a zone-group reply.
struct EnterPanelSetup {
  bool withOtherLogins = false;  // EnterGameViewOther with one icon per key
  std::vector<std::string> otherKeys;
  std::optional<handle::ZoneVO> zone;
  bool showAccount = false;
  std::optional<PanelAccount> account;
  std::string enterLabel;
  std::string accountLabel;  // "" : no account button
};

// One row of the role list.
struct RoleRow {
  uint32_t id = 0;
  uint32_t level = 0;
  uint32_t headId = 0;
  std::string name;
};

// What the login window shows on the flow's behalf; each call shows one panel (or a sheet over it).
class LoginScreens {
 public:
  virtual ~LoginScreens() = default;
  virtual void runTerms() = 0;
  virtual void runNotice() = 0;
  virtual void newEnterPanel(const EnterPanelSetup& setup) = 0;
  virtual void showEnterPanel() = 0;
  virtual void setPanelZone(const handle::ZoneVO& zone) = 0;
  // The account line: shown or hidden, with the account (none empties it).
  virtual void setPanelAccount(bool shown, const std::optional<PanelAccount>& account) = 0;
  virtual void showZoneChoice() = 0;
  virtual void showServerChoice(uint32_t groupId) = 0;
  // The account form, emptied, its account field filled with `accountName` when given.
  virtual void showAccountForm(const std::optional<std::string>& accountName, bool keepPassword) = 0;
  virtual void showRegisterForm() = 0;
  virtual void showPasswordForm() = 0;
  virtual void showRoleList(const std::vector<RoleRow>& roles) = 0;
};

class LoginFlow : public rt::NativeObject, public ViewObject {
  RT_CLASS(LoginFlow, rt::NativeObject, "view.login.LoginFlow")

 public:
  enum class State {
    Idle, Entering, Terms, Notice, ZoneGroupsAsked, Panel, ZoneChoice, ServerChoice, AccountForm, RegisterForm,
    Registering, PasswordForm, ChangingPassword, GuestNotice, LoggingIn, EnteringZone, ListingRoles, RoleChoice,
    RoleCreation, EnteringGame, Items, Cards, Progress, Guild, HandedOver,
  };

  struct Hooks {
    // The framework alert (the kit's by default).
    std::function<void(const app::PromptOptions&)> alert;
    // The guild data of a player at the guild level; none: the road goes on without it.
    std::function<void(std::function<void()> success, std::function<void()> failure)> guildInfo;
  };

  // `window` gives what "场景.关闭弹窗" closes when the account has no role (the window owns the flow, so
  // the flow does not hold it).
  using WindowOf = std::function<rt::Value()>;
  static std::shared_ptr<LoginFlow> create(LoginScreens& screens, WindowOf window, Hooks hooks = {});
  LoginFlow(LoginScreens& screens, WindowOf window, Hooks hooks);
  ~LoginFlow() override;

  // Once: sorts the login keys, registers "帐号.登录成功".
  void init();
  // The entry sequence at each activation (and on "帐号.登录成功").
  void enter();
  // The leave sequence: the bridges of an entry go.
  void leave();
  // Drops every bridge.
  void destroy();
  // Runs "场景.角色数据获取完毕", on which the start-up opens the home module; while the program has no home
  // module the road ends on the main stage, which is logged.
  static void handOverToStartup();

  // Operations the panels call.
  void onGetFenQu();
  void enterGameClick();
  void fastLoginNoticeYes();
  void fastLoginNoticeNo();
  void showSelectZone();
  void selectZone(uint32_t groupId);
  void selectServer(uint32_t groupId, uint32_t zoneId, const std::string& name, uint32_t status = 1);
  void showEnterGameView();
  void accountLoginClick();
  // The account form's result (its checks passed).
  void onFillAccountPwd(const std::string& account, const std::string& digest);
  void showCreatAccountView();
  void onCreatAccount(const std::string& account, const std::string& digest, int32_t mode);
  void showModifyPwdView();
  void onModifyPwd(const std::string& account, const std::string& oldDigest, const std::string& newDigest);
  void loginTheRole(uint32_t userId);

  State state() const { return state_; }
  const std::string& ownKey() const { return keys_.ownKey; }
  const std::vector<std::string>& otherKeys() const { return keys_.otherKeys; }
  // The zone the panel shows, if any.
  const std::optional<handle::ZoneVO>& panelZone() const { return panelZone_; }

 private:
  // "条款完毕": the terms were accepted; the notice follows.
  void onTermsDone();
  void getZoneOK();
  void login(int32_t mode, const std::string& name, const std::string& password);
  void loginOK();
  void getEntryAccessOK();
  void getRoleListOK(const game::net::SC_PACK_ACCOUNT_USER_LIST_RS& reply);
  void enterTheGame();
  void enterGameCallOK();
  void getGoodsOK();
  void getRoleCardOK();
  void copyOK();
  void guildInfoOK();
  void handOver();
  void creatAccountOK();
  void modifyPwdOK();
  void clearPreviousPlayer();
  void alert(std::string_view textId);
  // A road step's failure: the log line, the road stops where it is.
  std::function<void()> stopWith(std::string_view line);
  // Callbacks of the handlers run only while this flow and the same entry live.
  std::function<void()> guarded(void (LoginFlow::*step)());

  LoginScreens& screens_;
  WindowOf window_;
  Hooks hooks_;
  State state_ = State::Idle;
  rules::LoginKeys keys_;
  bool inited_ = false;
  bool isGetZoneList_ = false;
  bool withOtherLogins_ = false;
  std::optional<handle::ZoneVO> panelZone_;
  rt::Subscription loginDone_, termsDone_, getZones_;  // the flow's bridges
};

}  // namespace view::login
