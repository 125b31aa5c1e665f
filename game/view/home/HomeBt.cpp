/*
 * Draws one plaza building and animates its icon, choosing lit or dark pictures by comparing the
 * user's level with the open level. show builds the pictures and hide gives them up, so the
 * animation methods check that they exist first. A building shown while closed watches the level,
 * and the change that opens it redraws the label and applies an effect asked for earlier. Squash
 * and hop are chains of tweens on the icon, each starting the next on completion, so killing the
 * icon's tweens breaks the chain.
 */
#include "game/view/home/HomeBt.h"

#include <cmath>
#include <string>

#include "engine/display/BitmapData.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/view/ScreenServices.h"
#include "game/view/home/HomeKeys.h"

namespace vars = model::progression::vars;

namespace view::home {

namespace {

constexpr double kSquashScale = 0.7;
constexpr double kSquashSeconds = 0.4;
constexpr double kRestSeconds = 0.3;

struct HopStep {
  double seconds, y, scaleY;
};
// Each y is a position, not an offset, and negative is up. The last row equals kIconRestY at scale
// 1, so a round ends at rest. A round takes 0.928 s, and with the pause the hop repeats about
// every 2.9 s.
constexpr HopStep kHop[] = {{0.34, -60, 1.2}, {0.25, -5, 0.8}, {0.17, -12, 1.1}, {0.084, -5, 0.9}, {0.084, -5, 1}};
constexpr double kHopPauseSeconds = 2;

std::string pathOf(std::string_view stem, uint32_t id) { return std::string(stem) + std::to_string(id) + ".png"; }

}  // namespace

HomeBt::HomeBt(uint32_t id, double bgScale) : id_(id), bgScale_(bgScale) {
  setName("bt" + std::to_string(id));
  setMouseChildren(false);
  // Read once, at construction. Without a row for this id the level falls back to
  // kMainBtOpen.missing.
  openLv_ = services().clientVarIfSet(vars::kMainBtOpen.name(id)).value_or(vars::kMainBtOpen.missing);
}

HomeBt::~HomeBt() {
  // The tweens are keyed by the icon and their callbacks lead back to this building, so they end
  // with it.
  if (icon_) frame::g::tweens().killTweensOf(icon_, rt::KillMode::Stop);
}

std::shared_ptr<HomeBt> HomeBt::create(uint32_t id, double bgScale) {
  auto bt = std::shared_ptr<HomeBt>(new HomeBt(id, bgScale));
  bt->lvChange(false);
  return bt;
}

bool HomeBt::isOpen() const { return services().info().user().level() >= openLv_; }

std::shared_ptr<frame::FBitmap> HomeBt::take(const std::string& path) {
  auto picture = frame::FBitmap::instance(services().picture(path));
  picture->setSmoothing(services().settings().stageScale() != 1);
  return picture;
}

void HomeBt::show() {
  if (isShow_) return;
  isShow_ = true;
  const bool open = isOpen();
  bg_ = take(std::string(open ? keys::kPicPlate : keys::kPicPlateDark));
  bg_->setName("plate");
  bg_->setScaleX(bgScale_);
  bg_->setScaleY(bgScale_);
  if (bgScale_ != 1) bg_->setSmoothing(true);
  bg_->setX(-std::trunc(bg_->width() / 2));
  // trunc cuts toward zero: at a scale of 0.8, -92 becomes -73.6 and then -73.
  bg_->setY(std::trunc(kPlateTop * bgScale_));
  addChild(bg_);

  icon_ = rt::Sprite::create();
  icon_->setName("icon");
  iconPicture_ = take(pathOf(open ? keys::kPicIcon : keys::kPicIconDark, id_));
  // Squash and hop stretch the icon, so it is smoothed even at a stage scale of 1.
  iconPicture_->setSmoothing(true);
  iconPicture_->setX(-std::trunc(iconPicture_->width() / 2));
  // Puts the picture's bottom centre at the sprite's origin, so a change of scaleY moves the top
  // while the foot stays put.
  iconPicture_->setY(-iconPicture_->height());
  icon_->addChild(iconPicture_);
  icon_->setY(kIconRestY);
  addChild(icon_);

  tx_ = take(pathOf(open ? keys::kPicLabel : keys::kPicLabelDark, id_));
  tx_->setName("label");
  addChild(tx_);
  drawLabel();
  watchLevel(!open);
}

void HomeBt::hide() {
  watchLevel(false);
  // Must come before icon_ is reset, since the icon is the key by which its tweens and the delayed
  // hop are found. showEff_ is left as it is, so the wish for the effect outlasts a hide.
  stopIcon();
  playEff_ = false;
  for (auto* picture : {&bg_, &iconPicture_, &tx_}) {
    if (*picture) (*picture)->dispose();
    picture->reset();
  }
  if (icon_) removeChild(icon_);
  icon_.reset();
  isShow_ = false;
}

void HomeBt::watchLevel(bool on) {
  if (!on) {
    levelWatch_.reset();
    return;
  }
  // One watch at a time: lvChange asks again at each level that still leaves the building closed.
  if (levelWatch_.active()) return;
  levelWatch_ = frame::g::event().addEventData(services().allInfo(), "user.level",
                                               tap(&HomeBt::levelChanged));
}

void HomeBt::levelChanged() { lvChange(true); }

void HomeBt::lvChange(bool byWatch) {
  const bool open = isOpen();
  // Only a shown building watches; the watch ends at the first level that opens it.
  if (open) watchLevel(false);
  else if (isShow_) watchLevel(true);
  if (tx_) {
    tx_->setBitmapData(services().picture(pathOf(open ? keys::kPicLabel : keys::kPicLabelDark, id_)));
    // The lit and dark labels may differ in width, so the new one is centred again.
    drawLabel();
  }
  // setShowEff only stores its value while the building is closed. Calling it again with that
  // value starts a hop that was asked for too early.
  if (byWatch) setShowEff(showEff_);
}

void HomeBt::drawLabel() {
  if (!tx_) return;
  tx_->setX(-std::trunc(tx_->width() / 2));
  tx_->setY(kLabelTop);
}

void HomeBt::stopIcon() {
  if (icon_) frame::g::tweens().killTweensOf(icon_, rt::KillMode::Stop);
}

void HomeBt::setShowEff(bool value) {
  showEff_ = value;
  if (!isOpen()) return;
  if (value) mouseEff();
  else mouseOut();
}

void HomeBt::mouseDown() {
  // A hop in progress is not interrupted by a press.
  if (!isOpen() || !isShow_ || playEff_) return;
  playEff_ = false;
  stopIcon();
  squash(true);
}

void HomeBt::squash(bool down) {
  if (!isOpen() || !isShow_ || !icon_) return;
  rt::TweenVars vars;
  vars.set("scaleY", down ? kSquashScale : 1).set("y", kIconRestY);
  vars.ease = rt::Ease::backIn();
  // Each end starts the opposite move, so the icon pulses between 0.7 and 1 until its tweens are
  // killed or the building is hidden.
  vars.onComplete = tap(&HomeBt::squash, !down);
  frame::g::tweens().to(icon_, kSquashSeconds, std::move(vars));
}

void HomeBt::mouseOut() {
  if (!isOpen() || !isShow_ || !icon_) return;
  // While the effect is wanted, a release goes back to hopping instead of settling at rest.
  if (showEff_) {
    if (!playEff_) mouseEff();
    return;
  }
  if (icon_->y() == kIconRestY && icon_->scaleY() == 1) return;
  playEff_ = false;
  stopIcon();
  rt::TweenVars vars;
  vars.set("y", kIconRestY).set("scaleY", 1);
  frame::g::tweens().to(icon_, kRestSeconds, std::move(vars));
}

void HomeBt::mouseEff() {
  if (!isOpen() || !isShow_ || !icon_) return;
  playEff_ = true;
  // Ends a squash or an earlier hop first, so two chains never pull at the same icon.
  stopIcon();
  hopStep(0);
}

// Runs one row of kHop and passes step + 1 on: steps 0 to 4 move the icon, and step 5 waits out
// the pause.
void HomeBt::hopStep(int step) {
  if (!icon_) return;
  if (step == static_cast<int>(std::size(kHop))) {
    // Tied to the icon, so stopIcon cancels the wait as well as the moves.
    frame::g::tweens().delayedCall(kHopPauseSeconds, tap(&HomeBt::hopAgain),
                                   rt::TweenTargetKey(icon_));
    return;
  }
  const HopStep& h = kHop[step];
  rt::TweenVars vars;
  vars.set("y", h.y).set("scaleY", h.scaleY);
  vars.ease = rt::Ease::backIn();
  vars.onComplete = tap(&HomeBt::hopStep, step + 1);
  frame::g::tweens().to(icon_, h.seconds, std::move(vars));
}

// After the pause, only while the effect still plays.
void HomeBt::hopAgain() {
  if (playEff_) hopStep(0);
}

}  // namespace view::home
