/*
 * Builds the resting panel once and then changes it through its setters. The account line and the
 * zone container are created unattached or detached: setShowAccount puts the first on show,
 * setZone the second. Presses run through the tap methods, which look up the stored callback at
 * that moment, so showButtons and setZone can replace an operation without touching the listeners.
 */
#include "game/view/login/EnterGameView.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/view/components/Kit.h"
#include "game/view/login/LoginKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::login {

std::shared_ptr<EnterGameView> EnterGameView::create() {
  auto p = std::shared_ptr<EnterGameView>(new EnterGameView());
  p->build();
  return p;
}

EnterGameView::~EnterGameView() = default;

void EnterGameView::build() {
  kit::registerFrameArt();
  accountBg_ = kit::frame(*this, {.w = kWidth, .h = kLineHeight});
  // kit::frame attaches what it makes, but the account line starts hidden, in step with
  // showAccount_ being false. The frame is kept for setShowAccount.
  removeChild(accountBg_);
  txtAccount_ = rt::TextField::create();
  txtAccount_->setName("txtAccount");
  txtAccount_->setX(30);
  txtAccount_->setY(22);
  txtAccount_->setWidth(kWidth - 60);
  txtAccount_->setHeight(40);
  txtAccount_->setMouseEnabled(false);
  zoneBg_ = kit::frame(*this, {.y = kZoneTop, .w = kWidth, .h = kLineHeight});
  zoneComtainer_ = rt::Sprite::create();
  zoneComtainer_->setName("zoneLine");
  zoneComtainer_->setY(kZoneTop);
  zoneComtainer_->setButtonMode(true);
  // the whole line is the tap area
  auto& g = zoneComtainer_->graphics();
  // The fill has alpha 0: it cannot be seen but gives the container a shape to hit.
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kLineHeight);
  g.endFill();
  const rt::Function tapZone = tap(&EnterGameView::tapZone);
  zoneComtainer_->addEventListener(rt::MouseEvent::CLICK, tapZone);
  txtXuanQu_ = rt::TextField::create();
  txtXuanQu_->setName("txtXuanQu");
  txtXuanQu_->setX(kWidth - 150);
  txtXuanQu_->setY(kZoneTop + 22);
  txtXuanQu_->setWidth(130);
  txtXuanQu_->setHeight(40);
  ui::language().setField(txtXuanQu_, std::string(keys::kZoneChoice));
  // The text is a child of the panel, not of zoneComtainer_, so a click on it does not pass
  // through the container and needs its own listener.
  txtXuanQu_->addEventListener(rt::MouseEvent::CLICK, tapZone);
  addChild(txtXuanQu_);
  btnEnterGame_ = kit::button(*this, {.name = "enter", .x = kLeftButtonX, .y = kButtonsTop, .text = keys::kBtnStart,
                                      .skin = kit::Skin::RED_1, .onTap = tap(&EnterGameView::tapEnter)});
  btnAccountLogin_ = kit::button(*this, {.x = kRightButtonX, .y = kButtonsTop, .text = keys::kBtnAccount,
                                         .skin = kit::Skin::RED_1, .onTap = tap(&EnterGameView::tapAccount)});
}

void EnterGameView::setShowAccount(bool on) {
  showAccount_ = on;
  if (on) {
    // Index 0 puts the frame behind everything else, and the text then goes on top.
    addChildAt(accountBg_, 0);
    addChild(txtAccount_);
  } else {
    if (accountBg_->parent()) removeChild(accountBg_);
    if (txtAccount_->parent()) removeChild(txtAccount_);
  }
}

void EnterGameView::setAccount(const std::optional<PanelAccount>& account) {
  // No account and an account with an empty name are treated alike: the field leaves the language
  // manager and is blanked.
  if (!account || account->userName.empty()) {
    ui::language().removeField(txtAccount_);
    txtAccount_->setText("");
    return;
  }
  ui::language().setField(txtAccount_, std::string(keys::kAccountLine), {rt::Value(account->userName)});
}

void EnterGameView::placeButton(const std::shared_ptr<components::DisplayButton>& b, double x, double y) {
  b->setX(x);
  b->setY(y);
  addChild(b);
}

// Whether onAccount is set decides the layout, not the second label. With it the buttons stand at
// x 150 and 440; without it the enter button moves to 286 and the account button is taken off with
// its callback cleared.
void EnterGameView::showButtons(const std::string& label, std::function<void()> onEnter, const std::string& secondLabel,
                                std::function<void()> onAccount) {
  enterGameCallBack_ = std::move(onEnter);
  btnEnterGame_->setButtonByType(kit::Skin::RED_1, label);
  if (onAccount) {
    accountLoginCallBack_ = std::move(onAccount);
    btnAccountLogin_->setButtonByType(kit::Skin::RED_1, secondLabel);
    btnAccountLogin_->setName(secondLabel);
    placeButton(btnEnterGame_, kLeftButtonX, kButtonsTop);
    placeButton(btnAccountLogin_, kRightButtonX, kButtonsTop);
  } else {
    accountLoginCallBack_ = {};
    if (btnAccountLogin_->parent()) removeChild(btnAccountLogin_);
    placeButton(btnEnterGame_, kMiddleButtonX, kButtonsTop);
  }
}

void EnterGameView::setZone(const handle::ZoneVO& zone, std::function<void()> onChoice) {
  zone_ = zone;
  shown(txtZone_, kit::label(
           *zoneComtainer_, {.x = 30, .y = 24, .text = keys::zoneLineId(zone.status), .values = {rt::Value(zone.zoneName)}}));
  // The container is first attached here, so the zone line appears only after a zone has been set.
  addChild(zoneComtainer_);
  xuanquCallBack_ = std::move(onChoice);
}

// With the callbacks emptied, a tap that still arrives does nothing.
void EnterGameView::dispose() {
  enterGameCallBack_ = {};
  accountLoginCallBack_ = {};
  xuanquCallBack_ = {};
  emptyBag();  // the zone's line
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

}  // namespace view::login
