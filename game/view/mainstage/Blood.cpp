/*
 * Draws the player's level on an orb beside a cropped experience bar and keeps both current.
 * Showing takes the pictures, starts the watches and draws once; from then on a change to a
 * watched value rebuilds the level text and the bar from the current user data. Hiding ends the
 * watches before it gives up what they would redraw, and the orb can be shown again afterwards.
 */
#include "game/view/mainstage/Blood.h"

#include <cmath>

#include "engine/display/BitmapData.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/factory/PooledDisplay.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "game/view/mainstage/MenuTop.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view {

namespace {

// Paths into the value from allInfo(). The bar depends on both experience values, so a new maximum
// must redraw it as well.
constexpr const char* kWatched[] = {"user.level", "user.exp", "user.expMax"};
constexpr double kExpBarX = 14;
constexpr double kExpBarY = 104;

}  // namespace

// The watches are members and end with the orb, so the handler may capture `this`.
Blood::Blood() : onChange_(rt::makeFunction([this](rt::Args) { redraw(); })) {}

Blood::~Blood() = default;

std::shared_ptr<Blood> Blood::create() {
  auto orb = std::shared_ptr<Blood>(new Blood());
  orb->setName("blood");
  orb->setMouseEnabled(false);
  orb->setMouseChildren(false);
  orb->show();
  return orb;
}

void Blood::watch(bool on) {
  // Old watches are dropped first, so switching on twice does not leave two sets calling redraw().
  watches_.clear();
  if (!on) return;
  rt::Value info = services().allInfo();
  for (const char* path : kWatched) watches_.push_back(frame::g::event().addEventData(info, path, onChange_));
}

void Blood::show() {
  if (shown_) return;
  // Set before redraw() below, which returns at once while the orb is not shown.
  shown_ = true;
  const bool smooth = services().settings().stageScale() != 1;
  // The order matters: the orb is added last, so it lies over the bar's background and is the
  // picture that redraw() finds with pictures_.back().
  for (const char* path : {"art/main_expbarbg.png", "art/main_qiu.png"}) {
    auto picture = frame::FBitmap::instance(services().picture(path));
    picture->setSmoothing(smooth);
    if (std::string_view(path) == "art/main_expbarbg.png") picture->setY(kExpBarY - 4);
    addChild(picture);
    pictures_.push_back(picture);
    pooled_.push_back(frame::pooled(picture));
  }
  expPicture_ = services().picture("art/expBarZZ.png");
  watch(true);
  redraw();
}

void Blood::hide() {
  if (!shown_) return;
  shown_ = false;
  watch(false);
  if (auto p = parent()) p->removeChild(sharedAs(this));
  pooled_.clear();
  pictures_.clear();
  if (expBar_) {
    removeChild(expBar_);
    expBar_.reset();
  }
  if (level_) {
    ui::language().removeBitmapText(level_);
    level_.reset();
  }
}

// Text and bar are replaced, not adjusted. Without a bar picture, or when barCut() gives no cut,
// the level still appears and the bar is absent.
void Blood::redraw() {
  if (!shown_) return;
  auto user = services().info().user();
  if (level_) ui::language().removeBitmapText(level_);
  level_ = ui::language().getBitmapField("GWB01010", {rt::Value(user.level())});
  if (level_) {
    addChild(level_);
    if (!pictures_.empty()) {
      const auto& ball = pictures_.back();
      // Centres the text on whole pixels: an orb 100 wide at x 0 with text 31 wide gives 34, not
      // 34.5.
      level_->setX(std::floor(ball->x() + (ball->width() - level_->width()) / 2));
      level_->setY(std::floor(ball->y() + (ball->height() - level_->height()) / 2));
    }
  }
  if (expBar_) {
    removeChild(expBar_);
    expBar_.reset();
  }
  if (!expPicture_) return;
  auto cut = MenuTop::barCut(user.exp(), user.expMax(), expPicture_->width(), true);
  if (!cut) return;
  expBar_ = rt::Bitmap::create(expPicture_);
  expBar_->setName("expBar");
  // The bar is cropped to the cut rather than scaled, so its art is not squeezed at low
  // experience.
  expBar_->setScrollRect(rt::Rectangle(cut->left, 0, cut->width, expPicture_->height()));
  expBar_->setX(kExpBarX);
  expBar_->setY(kExpBarY);
  addChild(expBar_);
}

}  // namespace view
