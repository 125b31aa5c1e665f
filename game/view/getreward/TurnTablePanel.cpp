/*
 * Shows a prize wheel and steers it through a small state machine. Activation builds the layers
 * and leaves the panel Ready; spin moves it to Waiting and sends the request, onSpun matches the
 * answer to a sector and starts the turn, and onSpinEnded shows the prize text, then either
 * returns to Ready or waits for a closing click. The sector list built from the prize table is
 * shared by drawing, matching and the prize text, so its order must not change while the panel is
 * open.
 */
#include "game/view/getreward/TurnTablePanel.h"

#include <string>

#include "engine/display/MouseEvent.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/enums/GoodsType.h"
#include "game/handle/GetRewardMsgCount.h"
#include "game/model/read/ReadModel.h"
#include "game/model/read_shop.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "ui/display/BitmapText.h"

namespace view::getreward {
namespace {

constexpr double kWidth = 640, kDarkAlpha = 0.85;
constexpr double kFrameX = 10, kFrameY = 20, kTitleY = 30, kHeadingY = 640, kStartY = 330;
constexpr double kBandWidth = 548, kBandHeight = 50, kBandY = 690, kTipY = 702, kTextY = 780;
constexpr double kAmountAbove = 2;
// The row type whose tip is shown before a spin, and also after one whose prize is on no sector.
constexpr int32_t kTopPrize = 99;
// The close button in the frame's top right corner.
constexpr double kCloseX = 590, kCloseY = 60;

}  // namespace

std::shared_ptr<TurnTablePanel> TurnTablePanel::create() {
  return std::shared_ptr<TurnTablePanel>(new TurnTablePanel());
}

TurnTablePanel::TurnTablePanel() = default;

void TurnTablePanel::moduleAddStage() {
  const auto settings = services().settings();
  const double stageHeight = settings.stageHeight();
  setY((stageHeight - kLayoutHeight) / 2);
  state_ = State::Ready;
  dark_ = rt::Shape::create();
  dark_->setName("dark");
  dark_->graphics().beginFill(0x000000, kDarkAlpha);
  // The panel is centred by shifting it, so the layer starts at minus that shift to reach the
  // stage's top: on a stage 1000 high, y is 50 and the rectangle begins at -50.
  dark_->graphics().drawRect(0, -y(), settings.stageWidth(), stageHeight);
  dark_->graphics().endFill();
  addChild(dark_);
  auto add = [this](std::string_view art, double x, double y) {
    shown(kit::picture(*this, {.x = x, .y = y, .art = art}));
  };
  add(keys::kPicWheelFrame, kFrameX, kFrameY);
  add(keys::kPicWheelTitle, 170, kTitleY);
  wheel_ = rt::Sprite::create();
  wheel_->setName("wheel");
  wheel_->setX(kWheelCentre.x);
  wheel_->setY(kWheelCentre.y);
  addChild(wheel_);
  buildWheel();
  add(keys::kPicWheelPointer, kWheelCentre.x - 30, kWheelCentre.y - kWheelRadius - 150);
  start_ = rt::Sprite::create();
  start_->setName("start");
  if (auto p = kit::picture(*start_, {.art = keys::kPicWheelStart})) {
    start_->setX(kWheelCentre.x - p->width() / 2);
    start_->setY(kStartY);
  }
  start_->setButtonMode(true);
  // The function is kept in a member because moduleDelStage has to hand the same one to
  // removeEventListener.
  startTap_ = tap(&TurnTablePanel::spin);
  start_->addEventListener(rt::MouseEvent::CLICK, startTap_);
  addChild(start_);
  // A way out before a spin: the spins left stay the server's. Away while a spin is asked for and turns.
  shown(close_, kit::button(*this, {.name = "close", .x = kCloseX, .y = kCloseY, .skin = kit::Skin::BTN_CLOSE,
                                    .onTap = tap(&TurnTablePanel::closeSelf)}));
  // Must come after buildWheel, which fills topTips_ from the table.
  showTip(topTips_, false);
  add(keys::kPicWheelText, 70, kTextY);
}

void TurnTablePanel::buildWheel() {
  frame::g::tweens().killTweensOf(wheel_);
  wheel_->setRotation(0);
  sectors_.clear();
  auto read = services().read();
  if (!read) return;
  for (const auto& row : read->zhuanpanxianshi().getAll()) {
    if (row.type() == kTopPrize && topTips_ == 0) topTips_ = row.tips();
    // Goes on instead of leaving the loop: the top prize's row may come after the rows that fill
    // the sectors, and its tip is still needed.
    if (sectors_.size() >= kSectors) continue;
    sectors_.push_back(sectorOf(row));
  }
  for (size_t s = 0; s < sectors_.size(); ++s) {
    auto icon = sectorIcon(sectors_[s]);
    const Pose p = sectorPose(s);
    icon->setName("sector" + std::to_string(s));
    icon->setX(p.x);
    icon->setY(p.y);
    icon->setRotation(p.rotation);
    wheel_->addChild(icon);
  }
  // Set after the icons are in place, so the turn moves one finished picture.
  wheel_->setCacheAsBitmap(true);
}

std::shared_ptr<rt::Sprite> TurnTablePanel::sectorIcon(const Sector& s) {
  // The icon's centre is the sprite's origin, so it turns about its own middle.
  auto icon = rt::Sprite::create();
  if (s.type == enums::GoodsType::CARD) {
    if (auto head = cards::createSmallRoleIcon({.planId = s.awardId})) {
      head->setX(-head->width() / 2);
      head->setY(-head->height() / 2);
      icon->addChild(head);
      // Remembered because these icons have to go back through disposeSmallRoleIcon when the panel
      // leaves the stage.
      cardIcons_.push_back(head);
    }
    return icon;
  }
  auto centred = [&](std::string_view art) {
    auto p = kit::picture(*icon, {.art = art});
    if (!p) return p;
    p->setX(-p->width() / 2);
    p->setY(-p->height() / 2);
    return p;
  };
  centred(keys::kPicSectorBack);
  // A kind the wheel has no picture for shows its frame alone.
  if (const auto prize = prizePicture(s.type, s.value); !prize.empty()) centred(prize);
  auto front = centred(keys::kPicSectorFront);
  if (showsAmount(s.type) && s.value > 0) {
    const auto [id, n] = amountText(s.value);
    if (auto amount = kit::label(*icon, {.name = "amount", .text = id, .values = {rt::Value(static_cast<double>(n))}})) {
      // The amount sits just inside the frame's lower edge. With a front 100 high, centred, the
      // bottom is at 50, and a label 20 high goes to 50 - 2 - 20 = 28. Without a front the origin
      // serves as the bottom.
      const double bottom = front ? front->y() + front->height() : 0;
      amount->setX(-amount->width() / 2);
      amount->setY(bottom - kAmountAbove - amount->height());
    }
  }
  return icon;
}

void TurnTablePanel::showTip(int32_t tipsId, bool won) {
  // Clears the previous heading, band and text first, so repeated calls replace the tip instead of
  // stacking a second one.
  hideTip();
  heading_ = kit::picture(*this, {.name = "heading", .x = 220, .y = kHeadingY,
                                  .art = won ? keys::kPicWheelGot : keys::kPicWheelCanGet});
  band_ = rt::Shape::create();
  band_->setName("band");
  auto& g = band_->graphics();
  // Dark in the middle, fading towards both ends, with a light line above and below.
  constexpr int kSteps = 8;
  for (int i = 0; i < kSteps; ++i) {
    // Each pass is 34.25 narrower on both sides, from 548 wide down to 68.5. The layers overlap,
    // so the middle gets all eight and reaches an opacity of about 0.64, while the outer ends keep
    // a single 0.12.
    const double inset = (kBandWidth / 2) * i / kSteps;
    g.beginFill(0x000000, 0.12);
    g.drawRect(inset, 0, kBandWidth - 2 * inset, kBandHeight);
    g.endFill();
    g.beginFill(0xFFE8A0, 0.08);
    g.drawRect(inset, 0, kBandWidth - 2 * inset, 1);
    g.drawRect(inset, kBandHeight - 1, kBandWidth - 2 * inset, 1);
    g.endFill();
  }
  band_->setX((kWidth - kBandWidth) / 2);
  band_->setY(kBandY);
  addChild(band_);
  const std::string text = lang(std::to_string(tipsId));
  tip_ = kit::label(*this, {.name = "tip", .x = kWidth / 2, .y = kTipY, .text = keys::kTextWheelTip,
                            .values = {rt::Value(text)}, .centred = true});
}

void TurnTablePanel::hideTip() {
  kit::drop(tip_);
  kit::drop(heading_);
  if (band_ && band_->parent()) removeChild(band_);
  band_.reset();
}

void TurnTablePanel::spin() {
  // Leaving Ready before the request goes out means a second press cannot ask for another spin.
  if (state_ != State::Ready) return;
  state_ = State::Waiting;
  hideTip();
  if (start_->parent()) removeChild(start_);
  if (close_) close_->setVisible(false);
  handle::GetRewardMsgCount::sendGetRewardReq(2, handle::keys::kPrizeWheelKind, 1, tap(&TurnTablePanel::onSpun),
                                              tap(&TurnTablePanel::closeSelf));
}

void TurnTablePanel::onSpun() {
  auto list = services().settings().asTemp().ChouJiangResult();
  const rt::Object* first = list && list->size() > 0 ? list->get(0).asObject() : nullptr;
  if (!first) return closeSelf();
  // A card is matched by its type id with a count of 1, and an entry without miPropsID by its own
  // type, count and plan id. An entry that has miPropsID but no miCardID gets no key and so no
  // sector.
  std::optional<PrizeKey> key;
  if (!first->get("miCardID").isNullish()) {
    key = PrizeKey{enums::GoodsType::CARD, 1, static_cast<int32_t>(first->get("miCardTypeID").toUint32())};
  } else if (first->get("miPropsID").isNullish()) {
    key = PrizeKey{static_cast<int32_t>(first->get("type").toUint32()), static_cast<int32_t>(first->get("count").toUint32()),
                   static_cast<int32_t>(first->get("planId").toUint32())};
  }
  stop_ = key ? stopSector(sectors_, *key) : std::nullopt;
  if (!stop_) {
    // A prize no sector shows: the wheel stays and the prize's text is not known; it ends as a spin would.
    frame::g::mlog("TurnTablePanel 奖品不在转盘上");
    return onSpinEnded();
  }
  std::uniform_real_distribution<double> r(0, 1);
  // Chance decides only the number of whole turns; the sector comes from the server's answer.
  target_ = targetAngle(wholeTurns(r(random_)), *stop_);
  state_ = State::Spinning;
  // The target angle is counted from zero, while after an earlier spin the wheel still stands at
  // that spin's end.
  wheel_->setRotation(0);
  rt::TweenVars v;
  v.set("rotation", target_);
  v.onComplete = rt::TweenCallback(tap(&TurnTablePanel::onSpinEnded));
  frame::g::tweens().to(wheel_, kSpinSeconds, std::move(v));
}

void TurnTablePanel::onSpinEnded() {
  // Reached from the tween's end and also straight from onSpun, where stop_ is empty and the top
  // prize's tip is used.
  showTip(stop_ ? sectors_[*stop_].tips : topTips_, true);
  // A reference into the handler's counter, which counts the spins after this one. Starting at 1,
  // the first ending lowers it to 0 and brings the start button back; the second finds 0 and
  // leaves just the closing click.
  int32_t& left = handle::GetRewardMsgCount::turnTableRemain();
  if (left <= 0) {
    state_ = State::Closing;
    closeTap_ = tap(&TurnTablePanel::closeSelf);
    addEventListener(rt::MouseEvent::CLICK, closeTap_);
    return;
  }
  --left;  // the spin the server confirmed
  state_ = State::Ready;
  addChild(start_);
  if (close_) close_->setVisible(true);
}

void TurnTablePanel::closeSelf() {
  // Closing also makes spin ignore any press that still arrives.
  state_ = State::Closing;
  scene::closeWindow(sharedAs(this));
}

void TurnTablePanel::moduleDelStage() {
  if (closeTap_) removeEventListener(rt::MouseEvent::CLICK, closeTap_);
  closeTap_ = {};
  if (start_) {
    start_->removeEventListener(rt::MouseEvent::CLICK, startTap_);
    if (start_->parent()) removeChild(start_);
    start_.reset();
  }
  hideTip();
  // The role icons are handed back before the wheel lets go of its children.
  for (auto& icon : cardIcons_) cards::disposeSmallRoleIcon(icon);
  cardIcons_.clear();
  if (wheel_) {
    // A spin cut short must not go on to onSpinEnded, which would put a new tip on a panel that is
    // being taken down.
    frame::g::tweens().killTweensOf(wheel_);
    wheel_->removeChildren();
    if (wheel_->parent()) removeChild(wheel_);
    wheel_.reset();
  }
  if (dark_ && dark_->parent()) removeChild(dark_);
  dark_.reset();
  sectors_.clear();
  // stop_ is an index into sectors_, so the two are cleared together.
  stop_.reset();
}

}  // namespace view::getreward
