/*
 * Runs the window that washes trained points off one card, one attribute at a time, by one or ten
 * points. calcCost works out a cost per attribute from the card, its type row and the chosen tab;
 * onWash reads that stored cost and either sends it or asks for confirmation first. sendWash locks
 * the window, notes the card and its trained parts, and onWashed compares the reply with those
 * notes to highlight and pulse what moved. costs_ must be filled before setBtnStatus runs, because
 * it decides which buttons may be enabled.
 */
#include "game/view/addpoint/WashPointPanel.h"

#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/Request.h"
#include "game/handle/TweenManager.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"

namespace vars = model::progression::vars;

namespace view::addpoint {

namespace rules = model::rules::training;

namespace {
constexpr double kBannerY = 75, kMiddleY = 110, kMiddleLess = 200, kBackX = 40, kBackY = 130, kTitleY = 88;
constexpr double kCentreX = 320;
using namespace layout;
// The caption and the tabs stand under the buttons, the tabs' panel ending above a 960 stage's bottom bar.
constexpr double kCaptionY = kBelowButtons, kTabsX = 53, kTabsY = kCaptionY + 30, kTabsW = 533, kTabsH = 138;
// kTabsY is 614 + 30 = 644, so the tabs stand at y 684 and their panel ends at 644 + 138 = 782.
constexpr double kOneTabX = 150, kTenTabX = 380, kTabY = kTabsY + 40, kPulseSeconds = 0.4, kPulseScale = 3;
// The incense burner stands right of the card's values; its smoke rises from the burner's mouth.
constexpr double kBurnerX = 500, kBurnerY = 250, kSmokeX = 515, kSmokeY = 150;
constexpr int kSmokeFps = 6;

}  // namespace

WashPointPanel::WashPointPanel() {
  showTop = false;
  showCenter = false;
}

// Builds the parts that stay for the life of the window. What depends on the card is drawn later
// by setInfo, which needs the buttons, tabs and prices made here.
void WashPointPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&WashPointPanel::doReturn)});
  titleOnBanner(kit::label(*this, {.name = "title", .x = kCentreX, .y = kTitleY, .text = keys::kTextWashTitle, .centred = true}));
  for (size_t i = 0; i < 4; ++i) {
    kit::label(*this, {.x = kLabelX, .y = rowY(i), .text = keys::kTextAttrTitles[i]});
    auto b = components::DisplayIcoButton::create();
    b->setName("wash" + std::to_string(i + 1));
    b->hideNum();
    // Index 2, which is attribute 3, lands at x 180 and y 460 + 92 = 552: first column, second
    // row.
    b->setX(buttonX(i));
    b->setY(buttonY(i));
    // Attributes count from 1 in requests and rules, while the arrays here count from 0.
    const uint8_t attr = static_cast<uint8_t>(i + 1);
    b->mouseListener(tap(&WashPointPanel::onWash, attr));
    addChild(b);
    buttons_[i] = b;
  }
  kit::label(*this, {.x = kLabelX, .y = rowY(4), .text = keys::kTextPotential});
  kit::label(*this, {.x = kLabelX, .y = rowY(5), .text = keys::kTextHonour});
  components::registerNineRect(keys::kPicBlessingBg, 9, 14, 22, 23);
  if (auto panel = components::getNineRect(keys::kPicBlessingBg, kTabsW, kTabsH)) {
    panel->setName("tabsBg");
    panel->setX(kTabsX);
    panel->setY(kTabsY);
    addChild(panel);
  }
  group_ = components::SelectGroup::create();
  auto tab = [&](std::string_view text, std::string_view up, std::string_view on, double x) {
    auto t = components::TabBtnComponent::create();
    t->setName(std::string(text));
    t->setUpImg(std::string(up));
    t->setSelectImg(std::string(on));
    // The text in its own style in both states, set before the first drawing.
    t->setUplanguageID(std::string(text));
    t->setSelectlanguageID(std::string(text));
    t->setText(std::string(text));
    t->setX(x);
    t->setY(kTabY);
    t->setGroup(group_);
    group_->addObj(t);
    t->setOnMouseClick(tap(&WashPointPanel::calcCost));
    addChild(t);
    return t;
  };
  oneTab_ = tab(keys::kTextWashOne, keys::kPicFriendUp, keys::kPicFriendOn, kOneTabX);
  tenTab_ = tab(keys::kTextWashTen, keys::kPicRmbUp, keys::kPicRmbOn, kTenTabX);
  group_->selectObj(oneTab_);
  auto& s = services();
  // Read before the first calcCost, which passes prices_ to washCost for each attribute.
  prices_.normal = s.clientVarInteger(vars::kWashCostNormal);
  prices_.special = s.clientVarInteger(vars::kWashCostSpecial);
  prices_.depth = s.clientVarInteger(vars::kWashMax);
}

void WashPointPanel::moduleAddStage() {
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  // A 960 stage gives a height of 960 - 200 = 760.
  redrawMidbg(services().settings().stageHeight() - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  if (!background_) {
    shown(background_, kit::picture(*this, {.name = "background", .y = kMiddleY, .art = keys::kPicWindowBg, .scale = 2}));
    // Index 0 puts the picture beneath all other children. It is made on the first showing and
    // kept for later ones.
    if (background_) addChildAt(background_, 0);
  }
  shown(caption_, kit::label(*this, {.name = "caption", .x = kCentreX, .y = kCaptionY, .text = keys::kTextWashCaption,
                                     .centred = true}));
  // setInfo comes before setBtnStatus because it fills costs_, from which the enabled state is
  // taken. Enabling here also clears a lock left by a request whose reply came while the window
  // was off the stage.
  setInfo(services().settings().asTemp().AddPointServerID());
  setBtnStatus(true);
  lightIncense();
}

// Puts out the former smoke first, so a repeated showing does not leave two movies running.
// Without movie data the burner stands alone.
void WashPointPanel::lightIncense() {
  putOutIncense();
  shown(burner_, kit::picture(*this, {.name = "burner", .x = kBurnerX, .y = kBurnerY, .art = keys::kPicBurner}));
  if (auto data = services().bitmapMovie(keys::kMovieSmoke)) {
    smoke_ = ui::BitmapMovie::instance(data, kSmokeFps);
    smoke_->setName("smoke");
    smoke_->setX(kSmokeX);
    smoke_->setY(kSmokeY);
    addChild(smoke_);
    smoke_->gotoPlay(rt::Value(1));
  }
}

void WashPointPanel::putOutIncense() {
  // The burner is replaced by the next lighting, or goes with the bag.
  if (smoke_) {
    smoke_->dispose();
    smoke_.reset();
  }
}

// The big picture is disposed, detached and reset here, so the next setInfo finds big_ empty and
// creates a new one. The smoke goes too and is lit again by moduleAddStage.
void WashPointPanel::moduleDelStage() {
  if (big_) {
    cards::disposeBigRoleIcon(big_);
    if (big_->parent()) big_->parent()->removeChild(big_);
    big_.reset();
  }
  putOutIncense();
}

// The id is stored even when no owned card has it, but nothing is drawn then. An existing picture
// is changed in place instead of being created again.
void WashPointPanel::setInfo(uint32_t serverId) {
  serverId_ = serverId;
  const auto card = ownedCard(serverId);
  if (!card) return;
  if (!big_) {
    if ((big_ = cards::createBigRoleIcon({.planId = static_cast<int32_t>(card->planId())}))) {
      big_->setName("big");
      // Taking the back arrow's own index pushes the arrow one place up, so it stays above the
      // picture and can be tapped.
      addChildAt(big_, back_ ? getChildIndex(back_) : numChildren());
    }
  } else {
    cards::changeBigRoleIcon(big_, {.planId = static_cast<int32_t>(card->planId())});
  }
  // The picture is drawn around its origin: it fills its box below the back arrow, which stays on top.
  if (big_) strengthen::fitBig(*big_, kBigX + kBigW / 2, kBigY + kBigH / 2, kBigW, kBigH);
  // Attributes run from 1 to 4, so a highlight of 0 marks none of them.
  drawValues(0, false);
  calcCost();
}

// Redraws the four totals, the potential and the honour from the current models. `highlight` is
// the one attribute written in the changed style, and `honourPlain` picks the plain style for
// honour, as after a wash.
void WashPointPanel::drawValues(int highlight, bool honourPlain) {
  const auto card = ownedCard(serverId_);
  if (!card) return;
  for (size_t i = 0; i < 4; ++i) {
    const uint8_t attr = static_cast<uint8_t>(i + 1);
    shown(values_[i], kit::label(*this, {.name = "value" + std::to_string(attr), .x = kValueX,
                                         .y = rowY(i),
                                         .text = highlight == attr ? keys::kTextChanged : keys::kTextValue,
                                         .values = {rt::Value(static_cast<double>(rules::totalOf(*card, attr)))}}));
  }
  shown(potential_, kit::label(*this, {.name = "potential", .x = kValueX, .y = rowY(4), .text = keys::kTextValue,
                                       .values = {rt::Value(static_cast<double>(card->potential()))}}));
  shown(honour_, kit::label(*this, {.name = "honour", .x = kValueX, .y = rowY(5),
                                    .text = honourPlain ? keys::kTextValue : keys::kTextHonourValue,
                                    .values = {rt::Value(static_cast<double>(services().info().user().honor()))}}));
}

// Must run again whenever the card, its trained parts, the tab or the rmb balance changes, since
// onWash sends the price and points stored here without working them out anew.
void WashPointPanel::calcCost() {
  const auto card = ownedCard(serverId_);
  const auto row = card ? cardRow(card->planId()) : std::nullopt;
  const uint32_t count = tenTab_ && tenTab_->selected() ? 10 : 1;
  const double rmb = services().info().user().rmb();
  for (size_t i = 0; i < 4; ++i) {
    const uint8_t attr = static_cast<uint8_t>(i + 1);
    auto& b = buttons_[i];
    costs_[i] = row ? rules::washCost(rules::baseValue(*row, attr, card->level()), rules::totalOf(*card, attr),
                                      rules::trainedOf(*card, attr), count, prices_)
                    : rules::WashCost{};
    const auto& c = costs_[i];
    // Enabled first because the same button may have been disabled by an earlier None; only that
    // case disables it again below.
    b->setEnabled(true);
    switch (c.kind) {
      case rules::WashKind::Normal:
        b->setText(std::string(keys::kTextWashNormal[i]), kit::Skin::YELLOW_3);
        b->setIco(std::string(keys::kPicSubIcon));
        break;
      case rules::WashKind::Special:
        b->setText(std::string(keys::kTextWashSpecial[i]), kit::Skin::GREEN_3);
        b->setIco(std::string(keys::kPicSubGreen));
        break;
      case rules::WashKind::None:
        b->setText(std::string(keys::kTextWashNone[i]), kit::Skin::GREEN_3);
        b->setIco(std::string(keys::kPicSubGray));
        b->setEnabled(false);
        break;
    }
    // Too little rmb changes just the look of the price: with 15 held and a price of 20 the short
    // style is used, yet the button stays enabled and sendWash turns the wash down.
    const std::string_view text = c.kind == rules::WashKind::None ? keys::kTextWashNoPrice
                                  : rmb < static_cast<double>(c.price) ? keys::kTextWashPriceShort
                                                                        : keys::kTextWashPrice;
    shown(priceTexts_[i], kit::label(*this, {.name = "price" + std::to_string(attr), .x = buttonX(i),
                                             .y = buttonY(i) + kPriceDY, .text = text,
                                             .values = {rt::Value(static_cast<double>(c.price))}, .centred = true}));
  }
  // The loop above has enabled buttons, so a pending request has to switch them off again.
  if (locked_) setBtnStatus(false);
}

// The range check guards the index attr - 1 into costs_. A Normal wash is sent at once, a Special
// one goes through the confirmation.
void WashPointPanel::onWash(uint8_t attr) {
  if (locked_ || attr < 1 || attr > 4) return;
  const auto c = costs_[attr - 1];
  if (c.kind == rules::WashKind::None) return;
  if (c.kind == rules::WashKind::Special) {
    callAlert(attr);
    return;
  }
  sendWash(attr, c.price, c.points);
}

// The price and points are bound to the yes button when the question opens, so the wash that is
// sent matches the price the player was shown.
void WashPointPanel::callAlert(uint8_t attr) {
  const auto c = costs_[attr - 1];
  alert({.title = lang(keys::kTextAlertTitle),
         .content = lang(keys::kTextWashConfirm, {rt::Value(std::to_string(c.price))}),
         .yes = app::PromptButton{lang(keys::kTextAlertOk), tap(&WashPointPanel::sendWash, attr, c.price, c.points)},
         .no = app::PromptButton{lang(keys::kTextWashCancel), {}}});
}

// The lock is tested again because the confirmation can be answered some time after the tap. It is
// then taken before the balance check, and released at once if the rmb falls short, as no reply
// will come to do so.
void WashPointPanel::sendWash(uint8_t attr, int64_t price, uint32_t points) {
  if (locked_) return;
  setBtnStatus(false);
  if (services().info().user().rmb() < static_cast<double>(price)) {
    alertOk(keys::kTextAlertTitle, keys::kTextWashShort, keys::kTextAlertOk);
    setBtnStatus(true);
    return;
  }
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_WASH_POINT_RQ>();
  rq->miCardId = serverId_;
  rq->miType = attr;
  rq->miPointCount = static_cast<uint16_t>(points);
  // The cost may settle on a single point although ten were asked for; the selected tab then
  // follows what is really sent.
  if (points == 1 && group_) group_->selectObj(oneTab_);
  sentCard_ = serverId_;
  // Taken before sending, because applying the reply overwrites the card's parts and onWashed
  // could no longer tell which ones moved.
  sentParts_ = trainedParts(serverId_);
  // The apply step captures the id and price by value and not the panel, so it still charges the
  // right card if the window has moved to another.
  const uint32_t cardId = serverId_;
  send(rq, {.changesState = true},
       {.apply =
            [cardId, price](game::net::SC_PACK_PLAYER_WASH_POINT_RS& rs) {
              applyTrained(cardId, *rs.moCardCambatBaseInfo);
              // The rmb is reduced by the price of the request; the reply is not consulted for it.
              auto user = services().info().user();
              user.setRmb(user.rmb() - static_cast<double>(price));
            },
        .show = &WashPointPanel::onWashed,
        .fault = faults(keys::kLogWashWrongId),
        .failed = &WashPointPanel::unlock});
}

void WashPointPanel::onWashed(game::net::SC_PACK_PLAYER_WASH_POINT_RS& rs) {
  // Off the stage the next showing draws afresh.
  if (!stage()) return;
  // Cleared ahead of calcCost, which would otherwise switch the buttons off as for a request still
  // under way.
  locked_ = false;
  if (serverId_ == sentCard_ && ownedCard(sentCard_)) {
    const auto moved = movedParts(sentParts_, *rs.moCardCambatBaseInfo);
    // Only one value can be highlighted, so the last moved attribute in kApplyOrder wins, while
    // the pulse below runs on every moved one. If 1 and 3 moved and 3 comes later in that order, 3
    // is highlighted and both pulse.
    int last = 0;
    for (uint8_t attr : rules::kApplyOrder)
      if (moved[attr - 1]) last = attr;
    // Drawn before the pulses start, as drawing sets the labels in values_ that the tweens then
    // run on.
    drawValues(last, true);
    for (uint8_t attr : rules::kApplyOrder)
      if (moved[attr - 1] && values_[attr - 1])
        handle::TweenManager::runTween(values_[attr - 1], kPulseSeconds, kPulseScale);
  }
  // Done even if another card is now displayed, since the wash has changed the rmb that the price
  // styles depend on.
  calcCost();
  setBtnStatus(true);
}

// Sets the lock and the controls together. Unlocking leaves a button disabled where its cost is
// None, and the tabs follow the lock so that the point count cannot be changed by a tap during a
// request.
void WashPointPanel::setBtnStatus(bool on) {
  locked_ = !on;
  for (size_t i = 0; i < 4; ++i)
    if (buttons_[i]) buttons_[i]->setEnabled(on && costs_[i].kind != rules::WashKind::None);
  for (auto* t : {&oneTab_, &tenTab_})
    if (*t) {
      (*t)->setMouseEnabled(on);
      (*t)->setMouseChildren(on);
    }
}

void WashPointPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemCardList);
}

}  // namespace view::addpoint
