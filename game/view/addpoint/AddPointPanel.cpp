/*
 * Trains one card, one attribute press at a time. Showing the window draws the card named by
 * AddPointServerID, settles the two blessing toggles and unlocks the buttons. A press runs
 * sendAdd, which locks the window, checks the means, settles the friend and sends the request. The
 * reply comes in two halves: apply updates the models without touching the window, then onAdded
 * compares the parts saved before sending with the new ones, animates the change and unlocks. The
 * toggles decide both the gain range on display and the blessing type sent.
 */
#include "game/view/addpoint/AddPointPanel.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/handle/Request.h"
#include "game/handle/TweenManager.h"
#include "game/model/rules/Training.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::addpoint {

namespace rules = model::rules::training;

namespace {
constexpr double kBannerY = 75, kMiddleY = 110, kMiddleLess = 240, kBackX = 40, kBackY = 130, kTitleY = 88;
constexpr double kCentreX = 320;
using namespace layout;
// The gain range and the blessing box stand under the buttons, the box ending above a 960 stage's bottom bar.
constexpr double kRangeY = kBelowButtons, kBlessingX = 40, kBlessingY = kRangeY + 30, kBlessingW = 560, kBlessingH = 160;
constexpr double kFriendTabX = 200, kRmbTabX = 400, kToggleY = kBlessingY + 30, kRmbPriceDX = 30, kRmbPriceDY = 60;
constexpr double kPulseSeconds = 0.4, kPulseScale = 3;

std::vector<model::FriendModel> friends() { return services().info().friendList().getAll(); }
std::optional<model::FriendModel> friendOf(uint32_t id) {
  // Id 0 stands for no friend and is answered without searching the list.
  if (id == 0) return std::nullopt;
  return services().info().friendList().getItem("id", rt::Value(static_cast<double>(id)));
}
int64_t nowSeconds() { return rules::nowSeconds(services().nowMs()); }

// Unlike the tabs of the card list, these toggles join no SelectGroup, so both blessings can be on
// together. The caller attaches the click handler.
std::shared_ptr<components::TabBtnComponent> toggle(rt::DisplayObjectContainer& parent, std::string_view name,
                                                    std::string_view text, std::string_view up, std::string_view on,
                                                    double x, double y) {
  auto t = components::TabBtnComponent::create();
  t->setName(std::string(name));
  t->setUpImg(std::string(up));
  t->setSelectImg(std::string(on));
  // The text in its own style in both states, set before the first drawing.
  t->setUplanguageID(std::string(text));
  t->setSelectlanguageID(std::string(text));
  t->setText(std::string(text));
  t->setX(x);
  t->setY(y);
  parent.addChild(t);
  return t;
}
}  // namespace

AddPointPanel::AddPointPanel() {
  showTop = false;
  showCenter = false;
}

void AddPointPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&AddPointPanel::doReturn)});
  titleOnBanner(kit::label(*this, {.name = "title", .x = kCentreX, .y = kTitleY, .text = keys::kTextAddTitle, .centred = true}));
  for (size_t i = 0; i < 4; ++i) {
    kit::label(*this, {.x = kLabelX, .y = rowY(i), .text = keys::kTextAttrTitles[i]});
    auto b = components::DisplayIcoButton::create();
    b->setName("attr" + std::to_string(i + 1));
    b->setText(std::string(keys::kTextAttrButtons[i]), kit::Skin::YELLOW_3);
    b->setIco(std::string(keys::kPicAddIcon));
    b->hideNum();
    b->setX(buttonX(i));
    b->setY(buttonY(i));
    // Attributes are numbered from 1 and array places from 0: the button at i = 2 is named "attr3"
    // and sends attribute 3.
    const uint8_t attr = static_cast<uint8_t>(i + 1);
    b->mouseListener(tap(&AddPointPanel::sendAdd, attr));
    addChild(b);
    buttons_[i] = b;
  }
  kit::label(*this, {.x = kLabelX, .y = rowY(4), .text = keys::kTextPotential});
  kit::label(*this, {.x = kLabelX, .y = rowY(5), .text = keys::kTextHonour});
  // The borders are registered before the stretched picture is asked for. If none comes back, the
  // window does without the box.
  components::registerNineRect(keys::kPicBlessingBg, 9, 14, 22, 23);
  if ((blessingBg_ = components::getNineRect(keys::kPicBlessingBg, kBlessingW, kBlessingH))) {
    blessingBg_->setName("blessingBg");
    blessingBg_->setX(kBlessingX);
    blessingBg_->setY(kBlessingY);
    addChild(blessingBg_);
  }
  // Added after the box, since later children are drawn on top of earlier ones.
  friendTab_ = toggle(*this, "friendToggle", keys::kTextFriendToggle, keys::kPicFriendUp, keys::kPicFriendOn, kFriendTabX,
                      kToggleY);
  friendTab_->setOnMouseClick(tap(&AddPointPanel::onFriendZFBtnClick));
  kit::picture(*this, {.name = "friendPicture", .x = kFriendTabX - 40, .y = kToggleY, .art = keys::kPicFriend});
  // The slot stays while the icon inside it is replaced, so the tap listener is attached once,
  // here, and not to the icons.
  friendSlot_ = rt::Sprite::create();
  friendSlot_->setName("friendSlot");
  friendSlot_->setX(kFriendSlotX);
  friendSlot_->setY(kBlessingY + kFriendSlotDY);
  friendSlot_->addEventListener(rt::MouseEvent::CLICK, tap(&AddPointPanel::onClickFriend));
  addChild(friendSlot_);
  // A price the client cannot read would be charged by the server unseen: no premium blessing then.
  costRmb_ = services().clientVarIfSet(keys::kVarCostRmb);
  if (!costRmb_) frame::g::mlog(std::string(keys::kLogNoCostRmb));
  blessingHours_ = services().clientVarIfSet(::model::cards::kFriendBlessing);
  if (!blessingHours_) frame::g::mlog(std::string(keys::kLogNoBlessingHours));
}

// The toggle object is kept after being taken off the window, so having a parent is part of the
// test: a hidden toggle must not count as a paid blessing.
bool AddPointPanel::premiumOn() const { return rmbTab_ && rmbTab_->parent() && rmbTab_->selected(); }

void AddPointPanel::moduleAddStage() {
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  redrawMidbg(services().settings().stageHeight() - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  onBridge(keys::kRefreshFriend, &AddPointPanel::setFriendIco);
  if (!background_) {
    shown(background_, kit::picture(*this, {.name = "background", .x = 0, .y = kMiddleY, .art = keys::kPicWindowBg, .scale = 2}));
    // Moved to index 0 because moduleInit has already added the buttons and labels, which the
    // background would otherwise cover.
    if (background_) addChildAt(background_, 0);
  }
  // Judged at each showing, as the VIP level may have changed since the last one. Without a known
  // price the toggle is not offered at any level.
  const bool premium = services().info().user().vip() >= 2 && costRmb_.has_value();
  if (premium) {
    shown(taiji_, nullptr);
    if (!rmbTab_) {
      rmbTab_ = toggle(*this, "premiumToggle", keys::kTextPremiumToggle, keys::kPicRmbUp, keys::kPicRmbOn, kRmbTabX, kToggleY);
      rmbTab_->setOnMouseClick(tap(&AddPointPanel::cacleRange));
      kit::picture(*this, {.name = "premiumPicture", .x = kRmbTabX - 40, .y = kToggleY, .art = keys::kPicRmb});
      rmbIcon_ = kit::picture(*this, {.name = "premiumIcon", .x = kRmbTabX, .y = kToggleY + kRmbPriceDY, .art = keys::kPicRmbIcon});
      priceText_ = kit::label(*this, {.name = "price", .x = kRmbTabX + kRmbPriceDX, .y = kToggleY + kRmbPriceDY,
                                      .text = keys::kTextPrice, .values = {rt::Value(static_cast<double>(*costRmb_))}});
    } else if (!rmbTab_->parent()) {
      addChild(rmbTab_);
    }
  } else {
    if (rmbTab_) {
      // Unselected before it is removed, so a toggle that comes back later starts switched off.
      rmbTab_->setSelected(false);
      if (auto p = rmbTab_->parent()) p->removeChild(rmbTab_);
    }
    if (!taiji_) shown(taiji_, kit::picture(*this, {.name = "taiji", .x = kRmbTabX, .y = kToggleY, .art = keys::kPicTaiji}));
  }
  // Drawn as 1 to 1 for now; cacleRange at the end puts in the real range once the toggles are
  // settled.
  shown(range_, kit::label(*this, {.name = "range", .x = kCentreX, .y = kRangeY, .text = keys::kTextRange,
                                   .values = {rt::Value(1), rt::Value(1)}, .centred = true}));
  setInfo(services().settings().asTemp().AddPointServerID());
  // A toggle still on from the last showing also leads here with friend id 0, and setFriendIco
  // then picks a friend. With neither a friend nor the toggle the slot is drawn empty.
  if (services().settings().asTemp().AddPointFriendID() != 0 || friendTab_->selected()) setFriendIco();
  else emptyFriendSlot();
  // onAdded returns early when the window is off the stage, so a window closed during a request is
  // unlocked here at its next showing.
  setBtnStatus(true);
  cacleRange();
}

void AddPointPanel::moduleDelStage() {
  if (friendIcon_) friendIcon_ = cards::disposeSmallRoleIcon(friendIcon_);
  // The picture is disposed, detached and forgotten; the null big_ tells setInfo to create a new
  // one rather than change this one.
  if (big_) {
    cards::disposeBigRoleIcon(big_);
    if (big_->parent()) big_->parent()->removeChild(big_);
    big_.reset();
  }
}

void AddPointPanel::setInfo(uint32_t serverId) {
  // Stored even if the card is not owned. Nothing is redrawn then, and sendAdd finds no card
  // either and sends nothing.
  serverId_ = serverId;
  const auto card = ownedCard(serverId);
  if (!card) return;
  if (!big_) {
    if ((big_ = cards::createBigRoleIcon({.planId = static_cast<int32_t>(card->planId())}))) {
      big_->setName("big");
      // Inserting at the arrow's index puts the picture directly beneath it: with the arrow at 5
      // the picture takes 5 and the arrow moves to 6.
      addChildAt(big_, back_ ? getChildIndex(back_) : numChildren());
    }
  } else {
    // Changing the existing picture keeps its place in the child order.
    cards::changeBigRoleIcon(big_, {.planId = static_cast<int32_t>(card->planId())});
  }
  // The picture is drawn around its origin: it fills its box below the back arrow, which stays on top.
  if (big_) strengthen::fitBig(*big_, kBigX + kBigW / 2, kBigY + kBigH / 2, kBigW, kBigH);
  highlight_ = 0;
  // Attributes start at 1, so a highlight of 0 matches none of them.
  drawValues(0, false);
}

void AddPointPanel::drawValues(int highlight, bool honourPlain) {
  const auto card = ownedCard(serverId_);
  if (!card) return;
  for (size_t i = 0; i < 4; ++i) {
    const uint8_t attr = static_cast<uint8_t>(i + 1);
    // One total serves twice, as the attribute's value and as the price under its button: a total
    // of 12 shows 12 in both places. sendAdd hands the same total to checkAdd, so the drawn price
    // and the checked one must stay derived alike.
    const double total = rules::totalOf(*card, attr);
    shown(values_[i], kit::label(*this, {.name = "value" + std::to_string(attr), .x = kValueX, .y = rowY(i),
                                         .text = highlight == attr ? keys::kTextChanged : keys::kTextValue,
                                         .values = {rt::Value(total)}}));
    shown(costs_[i], kit::label(*this, {.name = "cost" + std::to_string(attr), .x = buttonX(i), .y = buttonY(i) + kPriceDY,
                                        .text = keys::kTextCost, .values = {rt::Value(total)}, .centred = true}));
  }
  shown(potential_, kit::label(*this, {.name = "potential", .x = kValueX, .y = rowY(4), .text = keys::kTextValue,
                                       .values = {rt::Value(static_cast<double>(card->potential()))}}));
  shown(honour_, kit::label(*this, {.name = "honour", .x = kValueX, .y = rowY(5),
                                    .text = honourPlain ? keys::kTextValue : keys::kTextHonourValue,
                                    .values = {rt::Value(static_cast<double>(services().info().user().honor()))}}));
}

// Takes the toggles as they stand at the call, so it has to run after a selection has been set,
// not before.
void AddPointPanel::cacleRange() {
  const auto r = rules::gainRange(friendTab_ && friendTab_->selected(), premiumOn());
  shown(range_, kit::label(*this, {.name = "range", .x = kCentreX, .y = kRangeY, .text = keys::kTextRange,
                                   .values = {rt::Value(r.least), rt::Value(r.most)}, .centred = true}));
}

void AddPointPanel::emptyFriendSlot() {
  if (friendIcon_) friendIcon_ = cards::disposeSmallRoleIcon(friendIcon_);
  // An icon built from no card keeps something drawn in the slot, which has no picture of its own
  // to tap.
  if ((friendIcon_ = cards::createSmallRoleIcon({}))) friendSlot_->addChild(friendIcon_);
}

void AddPointPanel::showFriendIcon(uint32_t planId, uint32_t level) {
  if (friendIcon_) friendIcon_ = cards::disposeSmallRoleIcon(friendIcon_);
  if ((friendIcon_ = cards::createSmallRoleIcon(
           {.planId = static_cast<int32_t>(planId), .lv = level, .showLv = true, .showTupo = true})))
    friendSlot_->addChild(friendIcon_);
}

// Settles the friend in three steps: forget one no longer in the list, pick one if none is left,
// then draw the result. The toggle is set to match, so it may switch on or off without a tap.
void AddPointPanel::setFriendIco() {
  auto temp = services().settings().asTemp();
  // A friend who has left the list counts as no friend.
  if (temp.AddPointFriendID() != 0 && !friendOf(temp.AddPointFriendID())) temp.setAddPointFriendID(0);
  if (temp.AddPointFriendID() == 0) {
    if (const auto pick = rules::pickBlessingFriend(friends(), nowSeconds())) {
      temp.setAddPointFriendID(*pick);
      friendTab_->setSelected(true);
    }
  }
  // Tested a second time because the pick above may have found nobody.
  if (temp.AddPointFriendID() == 0) {
    emptyFriendSlot();
    friendTab_->setSelected(false);
    return;
  }
  // f is dereferenced without a test. This relies on the id having been looked up in the list
  // above or picked from it, so keep those steps first.
  const auto f = friendOf(temp.AddPointFriendID());
  showFriendIcon(f->captionCardTypeId(), f->captionCardLv());
  friendTab_->setSelected(true);
  cacleRange();
}

void AddPointPanel::onFriendZFBtnClick() {
  // A selected toggle here means the tap has just switched it on.
  if (friendTab_->selected()) {
    services().refreshFriends(tap(&AddPointPanel::onFriendsFresh), [] {});
    // With a friend already chosen the range can change at once. With id 0 it waits for the fresh
    // list, since there may be nobody to pick.
    if (services().settings().asTemp().AddPointFriendID() != 0) cacleRange();
    return;
  }
  emptyFriendSlot();
  // Switching off forgets the friend, so switching on again starts a new pick.
  services().settings().asTemp().setAddPointFriendID(0);
  cacleRange();
}

void AddPointPanel::onClickFriend() {
  if (locked_) return;
  services().refreshFriends(tap(&AddPointPanel::openFriendPicker), [] {});
}

void AddPointPanel::onFriendsFresh() {
  // The list may arrive after the window has closed; it must not draw then.
  if (stage()) setFriendIco();
}

void AddPointPanel::openFriendPicker() {
  // Without this test a late answer would open the picker after the player had gone elsewhere.
  if (!stage()) return;
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemFriendList);
}

// Guards against a second request while one is under way. locked_ is kept beside the disabled
// controls because sendAdd and onClickFriend test it themselves. The back arrow is not locked, so
// the window can be left before the reply comes.
void AddPointPanel::setBtnStatus(bool on) {
  locked_ = !on;
  for (auto& b : buttons_)
    if (b) b->setEnabled(on);
  for (auto* t : {&friendTab_, &rmbTab_})
    if (*t) {
      (*t)->setMouseEnabled(on);
      (*t)->setMouseChildren(on);
    }
  friendSlot_->setMouseEnabled(on);
  friendSlot_->setMouseChildren(on);
}

void AddPointPanel::refused(std::string_view text) { alertOk(keys::kTextAlertTitle, text, keys::kTextAlertOk); }

void AddPointPanel::sendAdd(uint8_t attr) {
  if (locked_) return;
  // Locked before the checks, so each return below that sends nothing has to unlock again.
  setBtnStatus(false);
  const auto card = ownedCard(serverId_);
  if (!card) {
    setBtnStatus(true);
    return;
  }
  auto user = services().info().user();
  auto temp = services().settings().asTemp();
  // Read once, so that the check, the blessing type and the price agree within one request.
  const bool premium = premiumOn();
  switch (rules::checkAdd(card->potential(), user.honor(), rules::totalOf(*card, attr), premium, user.rmb(),
                          costRmb_.value_or(0))) {
    case rules::AddCheck::NoPotential:
      refused(keys::kTextNoPotential);
      setBtnStatus(true);
      return;
    case rules::AddCheck::ShortHonour:
      refused(keys::kTextShortHonour);
      setBtnStatus(true);
      return;
    default: break;
  }
  bool withFriend = false;
  if (friendTab_->selected()) {
    // The friend list may have changed since the toggle was drawn, so the friend is settled again
    // as in setFriendIco. If nobody is free, the toggle goes off and the point is added without a
    // friend's blessing.
    if (temp.AddPointFriendID() != 0 && !friendOf(temp.AddPointFriendID())) temp.setAddPointFriendID(0);
    if (temp.AddPointFriendID() == 0)
      if (const auto pick = rules::pickBlessingFriend(friends(), nowSeconds())) temp.setAddPointFriendID(*pick);
    withFriend = temp.AddPointFriendID() != 0;
    if (!withFriend) {
      friendTab_->setSelected(false);
      cacleRange();
    }
  }
  // The switch above has no case for too little currency; it is tested here and gets its own
  // prompt.
  if (premium && user.rmb() < static_cast<double>(costRmb_.value_or(0))) {
    prompt(prompts::IngotsShort{});
    setBtnStatus(true);
    return;
  }
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_CARD_CULTIVATE_RQ>();
  rq->miCardID = serverId_;
  rq->miBlessingType = rules::blessingType(withFriend, premium);
  rq->miFriendID = withFriend ? temp.AddPointFriendID() : 0;
  // Despite the field's name this is the attribute's number, 1 to 4, not a shifted bit: attribute
  // 3 is sent as 3.
  rq->miPropertyBit = attr;
  // What the reply is applied to is fixed now: the window may be showing another card by then.
  const uint32_t cardId = serverId_, friendId = rq->miFriendID;
  // Stays 0 without the premium blessing, and the reply then skips the deduction.
  const int64_t price = premium ? costRmb_.value_or(0) : 0;
  const int64_t hours = blessingHours_.value_or(0);
  sentCard_ = cardId;
  sentFriend_ = friendId;
  // Saved before sending, because apply overwrites the card's parts before onAdded can compare
  // them.
  sentParts_ = trainedParts(cardId);
  send(rq, {.changesState = true},
       {.apply =
            [cardId, friendId, price, hours](game::net::SC_PACK_PLAYER_CARD_CULTIVATE_RS& rs) {
              applyTrained(cardId, *rs.moCardCambatBaseInfo);
              auto user = services().info().user();
              // The reply carries the new honour total, so it replaces the old value. The unsigned
              // number is capped before the cast: 3000000000 becomes 2147483647 instead of turning
              // negative.
              user.setHonor(static_cast<int32_t>(std::min<uint32_t>(rs.miHonour, INT32_MAX)));
              if (friendId != 0) {
                // The friend may have left the list by now, in which case there is no rest to
                // record.
                if (auto f = friendOf(friendId)) f->setFriendBlessing(rules::blessingEnd(nowSeconds(), hours));
                // The friend is used up by this point; clearing the id makes the next setFriendIco
                // or sendAdd pick another.
                services().settings().asTemp().setAddPointFriendID(0);
              }
              // Unlike honour, the currency is lowered by the price fixed at sending.
              if (price > 0) user.setRmb(user.rmb() - static_cast<double>(price));
              frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestAddPoint);
            },
        .show = &AddPointPanel::onAdded,
        .fault = faults(keys::kLogAddWrongId),
        .failed = &AddPointPanel::unlock});
}

void AddPointPanel::onAdded(game::net::SC_PACK_PLAYER_CARD_CULTIVATE_RS& rs) {
  // Off the stage the next showing draws afresh.
  if (!stage()) return;
  // If the window has moved to another card, or the card is gone, the animation is left out, but
  // the friend, the range and the lock below are still dealt with.
  if (serverId_ == sentCard_ && ownedCard(sentCard_)) {
    const auto moved = movedParts(sentParts_, *rs.moCardCambatBaseInfo);
    // Ends as the moved attribute standing latest in kApplyOrder, since drawValues can highlight
    // one number. It stays 0 when nothing moved.
    int last = 0;
    for (uint8_t attr : rules::kApplyOrder)
      if (moved[attr - 1]) last = attr;
    highlight_ = last;
    drawValues(last, true);
    // Runs after drawValues, which replaces the value labels; a pulse started earlier would play
    // on labels no longer shown. Every moved attribute pulses, not just the highlighted one.
    for (uint8_t attr : rules::kApplyOrder)
      if (moved[attr - 1] && values_[attr - 1])
        handle::TweenManager::runTween(values_[attr - 1], kPulseSeconds, kPulseScale);
  }
  // apply has already reset AddPointFriendID, so this picks the next free friend or empties the
  // slot and switches the toggle off.
  if (sentFriend_ != 0) setFriendIco();
  // Needed even after setFriendIco, which returns without redrawing the range when nobody is left.
  cacleRange();
  setBtnStatus(true);
}

void AddPointPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemCardList);
}

}  // namespace view::addpoint
