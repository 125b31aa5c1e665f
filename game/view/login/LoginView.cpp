/*
 * Assembles the login window and shows its panels for LoginFlow, which is created with a reference
 * to the window. Player actions travel the other way: panel callbacks are bound with toFlow and
 * land in flow_. Most panels are built on first use and then kept, while the enter-game panel is
 * rebuilt for each setup; manageChildView puts the chosen one on the window and takes the others
 * off. moduleInit has to run before moduleAddStage, which relies on the flow and the notice button
 * made there.
 */
#include "game/view/login/LoginView.h"

#include <cmath>

#include "engine/display/Graphics.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/text/TextFormat.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/Prompts.h"
#include "game/handle/AllianceManager.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/login/EnterGameViewOther.h"
#include "game/view/login/LoginKeys.h"

namespace view::login {

namespace rules = model::rules::login;

namespace {

// The window's alerts, its forms' and sheets', go through the screen services.
void serviceAlert(const app::PromptOptions& dialog) { services().alert(dialog); }

}  // namespace

std::shared_ptr<LoginView> LoginView::create() { return std::shared_ptr<LoginView>(new LoginView()); }

LoginView::LoginView() { showTop = false; }

LoginView::~LoginView() {
  // flow_ is still null when the window dies without moduleInit having run.
  if (flow_) flow_->destroy();
}

void LoginView::moduleInit() {
  LoginFlow::Hooks hooks;
  hooks.alert = serviceAlert;
  hooks.guildInfo = handle::AllianceManager::getAllianceInfo;
  // The window holds flow_, so a strong pointer inside the flow's callback would keep both alive
  // for good. With the weak one the callback yields an empty value once the window is gone.
  std::weak_ptr<LoginView> weak = sharedAs(this);
  auto window = [weak] {
    auto s = weak.lock();
    return s ? rt::Value(std::static_pointer_cast<rt::DisplayObject>(s)) : rt::Value();
  };
  flow_ = LoginFlow::create(*this, window, std::move(hooks));
  flow_->init();
  buildDecorations();
}

void LoginView::buildDecorations() {
  auto sys = services().settings();
  const double left = sys.stageStartX(), top = sys.stageStartY();
  const double right = sys.stageEndX(), bottom = sys.stageEndY();
  auto& g = graphics();
  // Drops any earlier drawing, so the half-transparent fill is not laid on twice.
  g.clear();
  g.beginFill(0x000000, 0.5);
  g.drawRect(left, top, right - left, bottom - top);
  g.endFill();
  const bool smooth = sys.stageScale() != 1;
  background_ = kit::picture(*this, {.art = keys::kPicBackground});
  if (background_) {
    background_->setSmoothing(smooth);
    // Centred even when larger than the stage: a picture 1200 wide on a stage 960 wide gets x -120
    // and overhangs both sides equally.
    background_->setX(std::floor((sys.stageWidth() - background_->width()) / 2));
    background_->setY(std::floor((sys.stageHeight() - background_->height()) / 2));
    // Index 0 puts the background beneath every other child of the window.
    addChildAt(background_, 0);
  }
  logo_ = kit::picture(*this, {.art = keys::kPicLogo});
  if (logo_) {
    logo_->setSmoothing(smooth);
    // Placed from the right edge by its own width: with the edge at 960 and a logo 200 wide, x is
    // 740.
    logo_->setX(right - 20 - logo_->width());
    logo_->setY(top + 18);
  }
  rules::EditionFacts facts;
  facts.edition = sys.platformType();
  facts.pt = sys.webMessage().pt();
  facts.paypt = sys.webMessage().paypt();
  facts.clientVer = sys.clientVer();
  facts.clientTime = sys.clientTime();
  facts.debug = sys.Debug();
  version_ = rt::TextField::create();
  version_->setName("version");
  version_->setDefaultTextFormat(rt::TextFormat(std::nullopt, 18, 0xFFFFFF));
  version_->setSelectable(false);
  version_->setMouseEnabled(false);
  version_->setText(rules::versionText(facts));
  // The size is measured from the text, so format and text must be set first; the extra 6 and 4
  // leave room for the field's inner margin. The y below in turn needs the final height.
  version_->setWidth(version_->textWidth() + 6);
  version_->setHeight(version_->textHeight() + 4);
  version_->setX(left + 10);
  version_->setY(bottom - 10 - version_->height());
  addChild(version_);
  // Only prepared here, with a provisional position; putNoticeButton gives it a picture and adds
  // it to the window.
  noticeButton_ = rt::Sprite::create();
  noticeButton_->setName("noticeButton");
  noticeButton_->setX(20);
  noticeButton_->setY(18);
  noticeButton_->setButtonMode(true);
  // Mouse events then target the button itself and not the picture inside it.
  noticeButton_->setMouseChildren(false);
  noticeButton_->addEventListener(rt::MouseEvent::MOUSE_DOWN, tap(&LoginView::pressNotice));
  noticeButton_->addEventListener(rt::MouseEvent::MOUSE_UP, tap(&LoginView::releaseNotice));
  noticeButton_->addEventListener(rt::MouseEvent::ROLL_OUT, tap(&LoginView::leaveNotice));
}

// The enlarged scale is also the record that a press has begun: releaseNotice reads it, and
// leaveNotice clears it.
void LoginView::pressNotice() {
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
  noticeButton_->setScaleX(1.4);
  noticeButton_->setScaleY(1.4);
}

void LoginView::releaseNotice() {
  // Scale 1 means that no press began here or that the pointer has left since. Down then up gives
  // 1.4, back to 1, and the notice opens; down, out, back in and up finds 1 and does nothing.
  if (noticeButton_->scaleX() == 1) return;
  leaveNotice();
  runNotice();
}

void LoginView::leaveNotice() {
  noticeButton_->setScaleX(1);
  noticeButton_->setScaleY(1);
}

// The picture is shifted by half its size so that the button's origin is its centre and pressing
// enlarges it evenly on all sides. For a 60 x 60 picture the shift is -30 and the button moves to
// (50, 48), which keeps the top left corner at (20, 18).
void LoginView::putNoticeButton() {
  if (!noticePicture_) {
    shown(noticePicture_, kit::picture(*noticeButton_, {.art = keys::kPicNoticeButton}));
    if (noticePicture_) {
      noticePicture_->setX(-noticePicture_->width() / 2);
      noticePicture_->setY(-noticePicture_->height() / 2);
      noticeButton_->setX(20 + noticePicture_->width() / 2);
      noticeButton_->setY(18 + noticePicture_->height() / 2);
    }
  }
  // Done on each entry to the stage, because moduleDelStage takes the button off while keeping the
  // object.
  addChild(noticeButton_);
}

void LoginView::buildCarrierButtons() {
  // The list doubles as the "already built" mark, so entering again without leaving adds no second
  // pair.
  if (services().settings().platformType() != keys::kEditionCarrier || !carrierButtons_.empty()) return;
  const std::pair<std::string_view, double> buttons[] = {{keys::kPicCarrierMore, 120}, {keys::kPicCarrierAbout, 190}};
  for (size_t i = 0; i < 2; ++i) {
    auto b = rt::Sprite::create();
    b->setX(73);
    b->setY(buttons[i].second);
    b->setButtonMode(true);
    if (auto p = kit::picture(*b, {.art = buttons[i].first})) {
      p->setX(-p->width() / 2);
      p->setY(-p->height() / 2);
    }
    // The index tells the shared handler which button was tapped: 0 opens the portal address, 1
    // the terms. Reordering the table above would swap the actions.
    b->addEventListener(rt::MouseEvent::CLICK, tap(&LoginView::onCarrierButton, i));
    addChild(b);
    carrierButtons_.push_back(b);
  }
}

void LoginView::onCarrierButton(size_t which) {
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
  services().settings().setRuleReaded(false);
  if (which == 0) NoticeSheet::openAddress(services().clientVarText(keys::kVarCarrierPortal).value_or(""));
  else runTerms();
}

// The flow is entered last, so that the sheets and buttons already exist when it calls back into
// the window. Without a rule sheet, for instance, runTerms would return without showing anything.
void LoginView::moduleAddStage() {
  if (!shouyeNotice_) {
    shouyeNotice_ = ShouyeNotice::create();
    shouyeNotice_->alert = serviceAlert;
  }
  if (!ruleNotice_) {
    ruleNotice_ = RuleNotice::create();
    ruleNotice_->alert = serviceAlert;
  }
  buildCarrierButtons();
  putNoticeButton();
  flow_->enter();
}

// Undoes moduleAddStage only in part: the start-up notice is disposed and made anew next time,
// while the terms sheet and the panels are kept in their members for the next entry.
void LoginView::moduleDelStage() {
  if (shouyeNotice_) {
    shouyeNotice_->dispose();
    shouyeNotice_.reset();
  }
  flow_->leave();
  if (noticePicture_) services().releasePicture(keys::kPicNoticeButton);
  if (noticeButton_->parent()) removeChild(noticeButton_);
  for (auto& b : carrierButtons_) {
    b->removeChildren();
    if (b->parent()) removeChild(b);
  }
  // Emptying the list is what lets buildCarrierButtons make the pair again on the next entry.
  carrierButtons_.clear();
}

void LoginView::runTerms() {
  if (!ruleNotice_) return;
  ruleNotice_->run(sharedAs(this));
}

void LoginView::runNotice() {
  // The sheet is null after moduleDelStage, so it is made here on demand as well.
  if (!shouyeNotice_) {
    shouyeNotice_ = ShouyeNotice::create();
    shouyeNotice_->alert = serviceAlert;
  }
  // A sheet that already has a parent is open, and tapping the button again must not run it a
  // second time.
  if (!shouyeNotice_->parent()) shouyeNotice_->run(sharedAs(this));
}

// The caller passes the panel's design width, so the result does not depend on what the panel
// currently holds. A panel 700 wide on a stage 960 wide gets x 130; only x is centred, y is used
// as given.
void LoginView::centre(rt::DisplayObject& panel, double width, double y) {
  panel.setX(std::floor((services().settings().stageWidth() - width) / 2));
  panel.setY(y);
}

// childDispArr_ lists each panel once, in order of first showing. Those attached to this window
// are removed, except `panel` itself, which addChild then brings to the top. New panels have to be
// shown through here, or they would stay visible beside the next one.
void LoginView::manageChildView(const std::shared_ptr<rt::DisplayObject>& panel) {
  for (const auto& child : childDispArr_)
    if (child != panel && child->parent().get() == this) removeChild(child);
  if (std::find(childDispArr_.begin(), childDispArr_.end(), panel) == childDispArr_.end()) childDispArr_.push_back(panel);
  addChild(panel);
  // the sheets lie over whatever panel is shown
  for (auto sheet : {std::static_pointer_cast<rt::DisplayObject>(ruleNotice_),
                     std::static_pointer_cast<rt::DisplayObject>(shouyeNotice_)})
    if (sheet && sheet->parent().get() == this) addChild(sheet);
}

// Always builds a new panel, since the class itself depends on whether other logins are offered.
// Values from the old panel are not carried over; zone, account and labels all come from `setup`.
void LoginView::newEnterPanel(const EnterPanelSetup& setup) {
  if (enterGameView_) {
    // The old panel leaves the list before it is disposed, so manageChildView does not go on
    // handling it and the list does not keep it alive.
    std::erase(childDispArr_, std::static_pointer_cast<rt::DisplayObject>(enterGameView_));
    enterGameView_->dispose();
  }
  // Both arms of the choice need one pointer type, hence the cast to the base class.
  enterGameView_ = setup.withOtherLogins ? std::static_pointer_cast<EnterGameView>(EnterGameViewOther::create())
                                         : EnterGameView::create();
  enterGameView_->setName("enterGameView");
  enterGameView_->setAccount(std::nullopt);
  centre(*enterGameView_, EnterGameView::kWidth, services().settings().stageHeight() - kEnterPanelAboveBottom);
  enterGameView_->addOtherAccount(setup.otherKeys);
  // Set even without a zone, so the zone choice can be opened before one is picked.
  enterGameView_->setCallBack(toFlow(&LoginFlow::showSelectZone));
  if (setup.zone) enterGameView_->setZone(*setup.zone, toFlow(&LoginFlow::showSelectZone));
  enterGameView_->setShowAccount(setup.showAccount);
  if (setup.account) enterGameView_->setAccount(setup.account);
  // An empty account label means a panel with the enter button alone; otherwise a second button
  // leads to the account login.
  if (setup.accountLabel.empty()) enterGameView_->showButtons(setup.enterLabel, toFlow(&LoginFlow::enterGameClick));
  else
    enterGameView_->showButtons(setup.enterLabel, toFlow(&LoginFlow::enterGameClick), setup.accountLabel,
                                toFlow(&LoginFlow::accountLoginClick));
  manageChildView(enterGameView_);
}

void LoginView::showEnterPanel() {
  if (enterGameView_) manageChildView(enterGameView_);
}

// Without an enter panel the zone is dropped, not remembered; a panel built later gets its zone
// from its setup.
void LoginView::setPanelZone(const handle::ZoneVO& zone) {
  if (!enterGameView_) return;
  enterGameView_->setZone(zone, toFlow(&LoginFlow::showSelectZone));
}

// An empty `account` is passed on too, which clears the one shown, unlike newEnterPanel, where an
// absent account is skipped.
void LoginView::setPanelAccount(bool shown, const std::optional<PanelAccount>& account) {
  if (!enterGameView_) return;
  enterGameView_->setShowAccount(shown);
  enterGameView_->setAccount(account);
}

void LoginView::showZoneChoice() {
  if (!zoneView_) {
    zoneView_ = ZoneView::create(services().settings().stageHeight());
    zoneView_->setName("zoneView");
    zoneView_->returnCall = toFlow(&LoginFlow::showEnterGameView);
    zoneView_->zoneClickCall = toFlow(&LoginFlow::selectZone);
    zoneView_->serverClickCall = toFlow(&LoginFlow::selectServer);
  }
  // Filled on every showing, not just the first, so a kept view does not show an old list.
  zoneView_->setZoneData();
  manageChildView(zoneView_);
}

void LoginView::showServerChoice(uint32_t groupId) {
  if (!serverView_) {
    serverView_ = ServerView::create(services().settings().stageHeight());
    serverView_->setName("serverView");
    serverView_->returnCall = toFlow(&LoginFlow::showSelectZone);
    // The server view reports group, zone and name, but selectServer takes a fourth argument, so
    // the wrapper adds a fixed 1. The zone view's callback is bound directly and supplies all four
    // itself.
    serverView_->serverSelectCall = [select = toFlow(&LoginFlow::selectServer)](uint32_t group, uint32_t zone,
                                                                               const std::string& name) {
      select(group, zone, name, 1);
    };
  }
  manageChildView(serverView_);
  serverView_->setServerData(groupId);
}

void LoginView::showAccountForm(const std::optional<std::string>& accountName, bool keepPassword) {
  if (!accountManagerView_) {
    accountManagerView_ = AccountManager::create();
    accountManagerView_->setName("accountForm");
    accountManagerView_->alert = serviceAlert;
    centre(*accountManagerView_, AccountManager::kWidth, kPanelTop);
    accountManagerView_->returnCall = toFlow(&LoginFlow::showEnterGameView);
    accountManagerView_->loginCall = toFlow(&LoginFlow::onFillAccountPwd);
    accountManagerView_->creatAccountCall = toFlow(&LoginFlow::showCreatAccountView);
    accountManagerView_->modifyPwdCall = toFlow(&LoginFlow::showModifyPwdView);
  }
  manageChildView(accountManagerView_);
  // Having a name is what counts, so an empty string still takes this branch. The form is cleared
  // before the name is set, as the other order would wipe the name. With `keepPassword` only the
  // account text is replaced; without a name that flag has no effect.
  if (accountName) {
    if (!keepPassword) accountManagerView_->clearText();
    accountManagerView_->setAccountText(*accountName);
  } else {
    accountManagerView_->clearText();
    accountManagerView_->getCurse();
  }
}

void LoginView::showRegisterForm() {
  if (!creatAccount_) {
    creatAccount_ = CreatAccountView::create();
    creatAccount_->setName("registerForm");
    creatAccount_->alert = serviceAlert;
    centre(*creatAccount_, CreatAccountView::kWidth, kPanelTop);
    creatAccount_->returnCall = toFlow(&LoginFlow::accountLoginClick);
    creatAccount_->creatCall = toFlow(&LoginFlow::onCreatAccount);
  }
  manageChildView(creatAccount_);
  // The form object is reused, so it is cleared on every showing; otherwise an earlier account and
  // password would still be in it.
  creatAccount_->clearText();
}

void LoginView::showPasswordForm() {
  if (!modifyPwd_) {
    modifyPwd_ = ModifyPwdView::create();
    modifyPwd_->setName("passwordForm");
    modifyPwd_->alert = serviceAlert;
    centre(*modifyPwd_, ModifyPwdView::kWidth, kPanelTop);
    // Going back leads to the account login, as in the register form, and not straight to the
    // enter panel.
    modifyPwd_->returnCall = toFlow(&LoginFlow::accountLoginClick);
    modifyPwd_->modifyCall = toFlow(&LoginFlow::onModifyPwd);
  }
  manageChildView(modifyPwd_);
  modifyPwd_->clearText();
}

void LoginView::showRoleList(const std::vector<RoleRow>& roles) {
  if (!roleList_) {
    roleList_ = RoleList::create();
    roleList_->setName("roleList");
    centre(*roleList_, RoleList::kWidth, kPanelTop);
  }
  manageChildView(roleList_);
  // The rows and the callback are handed over on each call, so the kept list shows the roles of
  // the latest one.
  roleList_->setRoleList(roles, toFlow(&LoginFlow::loginTheRole));
}

}  // namespace view::login
