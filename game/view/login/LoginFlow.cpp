#include "game/view/login/LoginFlow.h"

#include <exception>

#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/MainFrame.h"
#include "game/app/Prompts.h"
#include "game/control/Scene.h"
#include "game/handle/LoginManager.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/model/PlayerDataClear.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system/SavedAccounts.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/net/login.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginNotice.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::login {

namespace rules = model::rules::login;

namespace {

frame::LogSource source() { return frame::LogSource::ofClass("LoginView"); }
void logLine(const char* type, std::string_view line) { view::log(type, line, source()); }

app::AllData& all() { return app::AllData::getInstance(); }
model::SystemModel& sys() { return all().sys(); }

std::optional<PanelAccount> panelAccountOf(const model::UserAccount& a) {
  return PanelAccount{a.userName(), a.userType(), a.playerName()};
}

}  // namespace

std::shared_ptr<LoginFlow> LoginFlow::create(LoginScreens& screens, WindowOf window, Hooks hooks) {
  return std::make_shared<LoginFlow>(screens, std::move(window), std::move(hooks));
}

LoginFlow::LoginFlow(LoginScreens& screens, WindowOf window, Hooks hooks)
    : screens_(screens), window_(std::move(window)), hooks_(std::move(hooks)) {}

LoginFlow::~LoginFlow() = default;

void LoginFlow::destroy() {
  for (auto* bridge : {&loginDone_, &termsDone_, &getZones_}) bridge->reset();
}

std::function<void()> LoginFlow::guarded(void (LoginFlow::*step)()) { return tap(step); }

std::function<void()> LoginFlow::stopWith(std::string_view line) {
  return [text = std::string(line)] { logLine(frame::LogType::_ErrorLog, text); };
}

void LoginFlow::alert(std::string_view textId) { showNotice(hooks_.alert, {.text = lang(textId)}); }

// --- life cycle ---

void LoginFlow::init() {
  if (inited_) return;
  inited_ = true;
  keys_ = rules::sortLoginKeys(sys().platform().platformEvent());
  for (const auto& line : keys_.conflicts) logLine(frame::LogType::_ErrorLog, line);
  auto self = sharedAs(this);
  loginDone_ = frame::g::event().addEventBridge(rt::Value(self), keys::kLoginDone, tap(&LoginFlow::enter));
}

void LoginFlow::enter() {
  state_ = State::Entering;
  isGetZoneList_ = false;
  // An entry that follows another without a leave (the login window opened again) registers afresh: the
  // old tokens end first, since a token of the same registration assigned over them would end with them.
  leave();
  auto self = sharedAs(this);
  termsDone_ = frame::g::event().addEventBridge(rt::Value(self), keys::kTermsDone, tap(&LoginFlow::onTermsDone));
  clearPreviousPlayer();
  try {
    if (!sys().Debug()) {
      getZones_ =
          frame::g::event().addEventBridge(rt::Value(self), keys::kGetZoneGroups, tap(&LoginFlow::onGetFenQu));
      if (sys().platformType() == keys::kEditionCarrier) {
        state_ = State::Notice;
        screens_.runNotice();
      } else {
        state_ = State::Terms;
        screens_.runTerms();
      }
    } else {
      onGetFenQu();
    }
  } catch (const std::exception& e) {
    logLine(frame::LogType::_ErrorLog, std::string("getFenQu() errorID : 0 name : Error message : ") + e.what());
  }
}

void LoginFlow::onTermsDone() {
  state_ = State::Notice;
  screens_.runNotice();
}

void LoginFlow::leave() {
  getZones_.reset();
  termsDone_.reset();
}

void LoginFlow::clearPreviousPlayer() {
  auto* mainFrame = frame::g::bridge().getObjByName(keys::kMainFrame, false).asNative<app::MainFrame>();
  if (!mainFrame) {
    logLine(frame::LogType::_UserAction, keys::kLogNoMainFrame);
  } else {
    logLine(frame::LogType::_UserAction, keys::kLogClearUser);
    if (mainFrame->clearUserInfo()) return;
    logLine(frame::LogType::_UserAction, keys::kLogNoUserLoad);
  }
  // The models are emptied either way, so nothing of the previous player survives into the next login.
  model::PlayerDataClear::clear(all().info());
}

// --- zone groups and the panel ---

void LoginFlow::onGetFenQu() {
  if (isGetZoneList_) {
    logLine(frame::LogType::_Warning, keys::kLogZonesHeld);
    return;
  }
  logLine(frame::LogType::_UserAction, keys::kLogAskZones);
  state_ = State::ZoneGroupsAsked;
  handle::LoginManager::getZoneGroupList(guarded(&LoginFlow::getZoneOK), stopWith(keys::kLogZonesFailed));
}

void LoginFlow::getZoneOK() {
  isGetZoneList_ = true;
  state_ = State::Panel;
  EnterPanelSetup setup;
  withOtherLogins_ = !keys_.otherKeys.empty();
  setup.withOtherLogins = withOtherLogins_;
  setup.otherKeys = keys_.otherKeys;
  const auto saved = handle::LoginManager::getLocalAccount();
  if (saved && !saved->zoneName().empty()) {
    handle::ZoneVO zone;
    zone.zoneID = saved->zoneId();
    zone.zoneName = saved->zoneName();
    zone.status = 1;
    zone.publish();
    panelZone_ = zone;
  } else if (const auto& recommended = handle::ZoneGroupManager::recommendZoneList();
             recommended && !recommended->empty()) {
    recommended->front().publish();
    panelZone_ = recommended->front();
  } else {
    panelZone_.reset();
  }
  setup.zone = panelZone_;
  const bool plainEdition = withOtherLogins_ || sys().platform().platformEvent().empty();
  const bool complete = saved && !saved->userName().empty() && !saved->password().empty();
  if (plainEdition) {
    if (complete) {
      setup.showAccount = true;
      setup.account = panelAccountOf(*saved);
      sys().platform().setLoginMode(1);
    }
    setup.enterLabel = saved ? keys::kBtnEnter : keys::kBtnStart;
    setup.accountLabel = keys::kBtnAccount;
    if (withOtherLogins_ && saved && !saved->userType().empty()) setup.accountLabel = keys::kBtnLogout;
  } else {
    setup.enterLabel = keys::kBtnEnter;
  }
  screens_.newEnterPanel(setup);
}

// --- the enter button and the login ---

void LoginFlow::enterGameClick() {
  const auto saved = handle::LoginManager::getLocalAccount();
  if (!keys_.ownKey.empty() && (!saved || saved->userName().empty() || saved->password().empty())) {
    frame::g::event().runEventBridge(keys_.ownKey);
    return;
  }
  if (!handle::ZoneVO::published()) {
    alert(keys::kNoZoneChosen);
    return;
  }
  const int32_t mode = sys().platform().loginMode();
  if ((mode == 0 || mode == 9) && saved && saved->password().empty()) {
    state_ = State::GuestNotice;
    rules::EditionFacts facts;
    facts.edition = sys().platformType();
    facts.pt = sys().webMessage().pt();
    facts.paypt = sys().webMessage().paypt();
    app::PromptOptions dialog;
    dialog.title = lang(keys::kAlertTitle);
    dialog.content = lang(rules::appleLike(facts) ? keys::kGuestNoticeApple : keys::kGuestNotice);
    dialog.canClose = true;
    dialog.no = app::PromptButton{lang(keys::kGuestNo), guarded(&LoginFlow::fastLoginNoticeNo)};
    dialog.yes = app::PromptButton{lang(keys::kGuestYes), guarded(&LoginFlow::fastLoginNoticeYes)};
    if (hooks_.alert) hooks_.alert(dialog);
    else app::showPrompt(dialog);
    return;
  }
  if (saved) {
    const bool platformAccount = mode == 1 && !saved->userType().empty();
    login(platformAccount ? 9 : mode, saved->userName(), saved->password());
  } else {
    login(mode, "", "");
  }
}

void LoginFlow::fastLoginNoticeYes() { showCreatAccountView(); }

void LoginFlow::fastLoginNoticeNo() {
  const auto saved = handle::LoginManager::getLocalAccount();
  const int32_t mode = sys().platform().loginMode();
  if (saved) login(mode, saved->userName(), saved->password());
  else login(mode, "", "");
}

void LoginFlow::login(int32_t mode, const std::string& name, const std::string& password) {
  state_ = State::LoggingIn;
  handle::LoginManager::login(mode, sys().platform().platformID(), name, password, guarded(&LoginFlow::loginOK), {});
}

void LoginFlow::loginOK() {
  state_ = State::EnteringZone;
  handle::LoginManager::getZoneEntry(guarded(&LoginFlow::getEntryAccessOK),
                                     stopWith("95" + std::string(keys::kLogEntryFailed)));
}

void LoginFlow::getEntryAccessOK() {
  state_ = State::ListingRoles;
  handle::LoginManager::getRolelist(tap(&LoginFlow::getRoleListOK), {});
}

void LoginFlow::getRoleListOK(const game::net::SC_PACK_ACCOUNT_USER_LIST_RS& reply) {
  const auto& list = *reply.moUserList;
  const size_t count = list.size();  // decoded by the reply's role count
  if (count == 0) {
    state_ = State::RoleCreation;
    scene::closeWindow(window_ ? window_().nativeRef() : nullptr);
    scene::openWindow(keys::kItemCreateRole);
    return;
  }
  if (count == 1) {
    all().info().user().setId(list.front()->miUserID);
    enterTheGame();
    return;
  }
  state_ = State::RoleChoice;
  std::vector<RoleRow> rows;
  for (size_t i = 0; i < count; ++i) {
    const auto& r = *list[i];
    rows.push_back(RoleRow{r.miUserID, r.miUserLv, r.miUserHeadID, r.mstrUserName});
  }
  screens_.showRoleList(rows);
}

void LoginFlow::loginTheRole(uint32_t userId) {
  all().info().user().setId(userId);
  enterTheGame();
}

void LoginFlow::enterTheGame() {
  state_ = State::EnteringGame;
  handle::LoginManager::enterGame(guarded(&LoginFlow::enterGameCallOK), stopWith(keys::kLogEnterFailed));
}

void LoginFlow::enterGameCallOK() {
  state_ = State::Items;
  handle::LoginManager::getGoodsList(guarded(&LoginFlow::getGoodsOK), stopWith(keys::kLogGoodsFailed));
}

void LoginFlow::getGoodsOK() {
  state_ = State::Cards;
  handle::LoginManager::getRoleCardList(guarded(&LoginFlow::getRoleCardOK), stopWith(keys::kLogCardsFailed));
}

void LoginFlow::getRoleCardOK() {
  state_ = State::Progress;
  handle::LoginManager::getCopyList(guarded(&LoginFlow::copyOK), stopWith(keys::kLogCopyFailed));
}

void LoginFlow::copyOK() {
  frame::g::event().runEventBridge(keys::kHttpLog, 2);
  const int64_t guildLevel = services().clientVarInteger(vars::kMainBtOpen0);
  if (all().info().user().level() >= guildLevel && hooks_.guildInfo) {
    state_ = State::Guild;
    hooks_.guildInfo(guarded(&LoginFlow::guildInfoOK), stopWith(keys::kLogGuildFailed));
    return;
  }
  handOver();
}

void LoginFlow::guildInfoOK() {
  auto info = all().info();
  info.alliance().aEvents().delAll();
  info.allianceRanks().delAll();
  handOver();
}

void LoginFlow::handOver() {
  state_ = State::HandedOver;
  handOverToStartup();
}

void LoginFlow::handOverToStartup() {
  if (!frame::g::loader().asset().asset().getAssetItem(std::string(keys::kHomeModule)))
    logLine(frame::LogType::_UserAction, keys::kLogHomeLater);
  frame::g::event().runEventBridge(keys::kPlayerDataReady);
}

// --- zone choice ---

void LoginFlow::showSelectZone() {
  state_ = State::ZoneChoice;
  screens_.showZoneChoice();
}

void LoginFlow::selectZone(uint32_t groupId) {
  state_ = State::ServerChoice;
  screens_.showServerChoice(groupId);
}

void LoginFlow::selectServer(uint32_t groupId, uint32_t zoneId, const std::string& name, uint32_t status) {
  handle::ZoneVO zone;
  if (name.empty()) {
    auto group = handle::ZoneGroupManager::getZoneGroupByID(groupId);
    const handle::ZoneVO* found = group ? group->getZoneByID(zoneId) : nullptr;
    if (!found) return;
    zone = *found;
  } else {
    zone.platformID = static_cast<uint32_t>(sys().platform().platformID());
    zone.zoneID = zoneId;
    zone.zoneGroupID = groupId;
    zone.status = status;
    zone.zoneName = name;
  }
  zone.publish();
  panelZone_ = zone;
  screens_.setPanelZone(zone);
  showEnterGameView();
}

void LoginFlow::showEnterGameView() {
  state_ = State::Panel;
  screens_.showEnterPanel();
}

// --- account forms ---

void LoginFlow::accountLoginClick() {
  state_ = State::AccountForm;
  screens_.showAccountForm(std::nullopt, false);
}

void LoginFlow::onFillAccountPwd(const std::string& account, const std::string& digest) {
  auto saved = handle::LoginManager::getLocalAccount();
  auto* mainFrame = frame::g::bridge().getObjByName(keys::kMainFrame, false).asNative<app::MainFrame>();
  if (account.empty()) {
    if (saved) {
      model::UserAccount kept = *saved;
      kept.setUserName("");
      kept.setPassword("");
      auto list = sys().userAccountList();
      list.delAll();
      list.addItem(kept);
      if (mainFrame) mainFrame->sysSave();
    }
    screens_.setPanelAccount(false, std::nullopt);
    showEnterGameView();
    return;
  }
  if (saved) {
    saved->setUserName(account);
    saved->setPassword(digest);
    saved->setUserType("");
  } else {
    model::UserAccount fresh;
    fresh.setUserName(account);
    fresh.setPassword(digest);
    if (panelZone_) {
      fresh.setZoneId(panelZone_->zoneID);
      fresh.setZoneName(panelZone_->zoneName);
    }
    auto list = sys().userAccountList();
    list.delAll();
    list.addItem(fresh);
    if (mainFrame) mainFrame->sysSave();
  }
  screens_.setPanelAccount(keys_.ownKey.empty(), PanelAccount{account, "", ""});
  sys().platform().setLoginMode(1);
  login(1, account, digest);
}

void LoginFlow::showCreatAccountView() {
  state_ = State::RegisterForm;
  screens_.showRegisterForm();
}

void LoginFlow::onCreatAccount(const std::string& account, const std::string& digest, int32_t mode) {
  state_ = State::Registering;
  handle::LoginManager::login(mode, sys().platform().platformID(), account, digest, guarded(&LoginFlow::creatAccountOK),
                              {});
}

void LoginFlow::creatAccountOK() {
  state_ = State::AccountForm;
  const auto saved = handle::LoginManager::getLocalAccount();
  screens_.showAccountForm(saved ? saved->userName() : std::string(), false);
  alert(keys::kRegistered);
}

void LoginFlow::showModifyPwdView() {
  state_ = State::PasswordForm;
  screens_.showPasswordForm();
}

void LoginFlow::onModifyPwd(const std::string& account, const std::string& oldDigest, const std::string& newDigest) {
  state_ = State::ChangingPassword;
  handle::LoginManager::login(5, sys().platform().platformID(), account, oldDigest, guarded(&LoginFlow::modifyPwdOK),
                              {}, newDigest);
}

void LoginFlow::modifyPwdOK() {
  state_ = State::AccountForm;
  const auto saved = handle::LoginManager::getLocalAccount();
  screens_.showAccountForm(saved ? saved->userName() : std::string(), true);
  alert(keys::kPasswordChanged);
}

}  // namespace view::login
