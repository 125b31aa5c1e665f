/*
 * Extends the resting panel with a sideways strip of platform cells and an account line that can
 * show a platform icon and player name. setAccount chooses between that line and the plain one by
 * userType, and the second button reads as logout or account to match. A tap on a cell raises an
 * event named by the cell's key.
 */
#include "game/view/login/EnterGameViewOther.h"

#include "engine/display/text/TextFormat.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/components/Kit.h"
#include "game/model/rules/LoginRules.h"

namespace view::login {

namespace rules = model::rules::login;

std::shared_ptr<EnterGameViewOther> EnterGameViewOther::create() {
  auto p = std::shared_ptr<EnterGameViewOther>(new EnterGameViewOther());
  p->build();
  return p;
}

// The base children come first, so the strip is drawn over them. The pane is centred in its frame
// both ways.
void EnterGameViewOther::build() {
  EnterGameView::build();
  kit::frame(*this, {.y = kStripTop, .w = kWidth, .h = kLineHeight});
  strip_ = rt::Sprite::create();
  strip_->setName("strip");
  stripPane_ = kit::pane(*this, {.name = "stripPane",
                                 .x = (kWidth - kStripWidth) / 2,
                                 .y = kStripTop + (kLineHeight - QudaoRender::kHeight) / 2,
                                 .w = kStripWidth,
                                 .h = QudaoRender::kHeight,
                                 .content = strip_,
                                 .axis = kit::PaneAxis::Sideways});
}

void EnterGameViewOther::dropPlatform() {
  kit::drop(ico_);
  if (nameTxt_ && nameTxt_->parent()) removeChild(nameTxt_);
  nameTxt_.reset();
}

// Hiding must also drop the icon and the player name, which the base class does not know of.
void EnterGameViewOther::setShowAccount(bool on) {
  EnterGameView::setShowAccount(on);
  if (!on) dropPlatform();
}

void EnterGameViewOther::setAccount(const std::optional<PanelAccount>& account) {
  account_ = account;
  if (!account || account->userName.empty()) {
    EnterGameView::setAccount(std::nullopt);
    return;
  }
  // An account with a name but no user type is a plain one: platform parts go and the base line
  // shows the user name.
  if (account->userType.empty()) {
    dropPlatform();
    EnterGameView::setAccount(account);
    return;
  }
  // The base line is blanked because the player name takes its place.
  EnterGameView::setAccount(std::nullopt);
  if (!ico_) ico_ = kit::picture(*this, {.x = 20, .y = 16, .art = "art/" + rules::iconWord(account->userType) + "_small.png"});
  if (!nameTxt_) {
    nameTxt_ = rt::TextField::create();
    nameTxt_->setName("playerName");
    nameTxt_->setMouseEnabled(false);
    nameTxt_->setDefaultTextFormat(rt::TextFormat(std::nullopt, 30, 0xFFFFFF, true));
    nameTxt_->setX(80);
    nameTxt_->setY(18);
    nameTxt_->setWidth(500);
    nameTxt_->setHeight(44);
    addChild(nameTxt_);
  }
  nameTxt_->setText(account->playerName);
}

// The second label passed in is ignored; platformShown decides it.
void EnterGameViewOther::showButtons(const std::string& label, std::function<void()> onEnter, const std::string&,
                                     std::function<void()> onAccount) {
  const std::string second(platformShown() ? keys::kBtnLogout : keys::kBtnAccount);
  // An empty lambda stands in for a missing onAccount. The base class tests that argument, so the
  // second button stays and the two-button layout is kept.
  EnterGameView::showButtons(label, std::move(onEnter), second, onAccount ? std::move(onAccount) : [] {});
}

void EnterGameViewOther::onAccountLoginClick() {
  if (platformShown()) {
    setShowAccount(false);
    // userType has to be read before account_ is reset below.
    if (account_->userType == keys::kKeyFacebook) frame::g::event().runEventBridge(keys::kFacebookLogout);
    account_.reset();
    btnAccountLogin_->setButtonByType(kit::Skin::RED_1, std::string(keys::kBtnAccount));
    btnAccountLogin_->setName(std::string(keys::kBtnAccount));
  }
  // Runs after the platform account is cleared, so the owner's callback finds the panel already
  // logged out.
  EnterGameView::onAccountLoginClick();
}

// The list replaces the old one entirely, and an empty list just clears the strip. Cell n stands
// at n * kCellStep.
void EnterGameViewOther::addOtherAccount(const std::vector<std::string>& keys) {
  for (auto& c : cells_) {
    c->removeHandler();
    strip_->removeChild(c);
  }
  cells_.clear();
  for (size_t n = 0; n < keys.size(); ++n) {
    auto cell = QudaoRender::create();
    cell->setInfo({keys[n], [](const std::string& key) { frame::g::event().runEventBridge(key); }});
    cell->setX(kCellStep * static_cast<double>(n));
    strip_->addChild(cell);
    cells_.push_back(cell);
  }
  // Comes last, once strip_ holds its new cells.
  kit::refill(stripPane_, strip_);
}

void EnterGameViewOther::dispose() {
  EnterGameView::dispose();
  // Has to run before stripPane_ is dropped, because clearing the cells ends with a refill of that
  // pane.
  addOtherAccount({});
  dropPlatform();
  kit::drop(stripPane_);
}

}  // namespace view::login
