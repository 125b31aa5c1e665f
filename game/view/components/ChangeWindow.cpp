/*
 * Runs a picture billboard that cross-fades through a list of names taken from a client variable.
 * play() loads the pictures and starts a cycle: a delayed call begins the fade, a step on each
 * frame shifts the alphas, and endFade() advances the index and schedules the next delay. The
 * index, picture list and dots move together, and stop() resets them all but keeps the names, so
 * play() can start again.
 */
#include "game/view/components/ChangeWindow.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ComponentKeys.h"

namespace vars = model::progression::vars;

namespace view::components {

std::shared_ptr<ChangeWindow> ChangeWindow::create(const std::string& varName) {
  auto w = std::shared_ptr<ChangeWindow>(new ChangeWindow());
  w->load(varName);
  return w;
}

ChangeWindow::~ChangeWindow() = default;

// Names are appended to "art/", so anything that could lead out of that folder is refused. The
// test for two dots is broad: "ads/one.png" passes, but "a..b.png" does not.
bool ChangeWindow::safeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.find('\0') != std::string::npos) return false;
  return name.find("..") == std::string::npos;
}

std::vector<std::string> ChangeWindow::parseNames(const std::string& value) {
  std::vector<std::string> out;
  for (auto& name : model::progression::parseList(value)) {
    if (safeName(name)) {
      out.push_back(std::move(name));
    } else if (!name.empty()) {
      log(frame::LogType::_ErrorLog, "广告牌文件名不可用: " + name);
    }
  }
  return out;
}

void ChangeWindow::load(const std::string& varName) {
  auto value = services().clientVarText(varName);
  // The prize variable is a fallback only for a variable that is absent; one that is present but
  // empty is kept and leaves no names.
  if (!value) value = services().clientVarText(keys::kVarBillboardPrize);
  if (value) names_ = parseNames(*value);
  delay_ = static_cast<double>(services().clientVarInteger(vars::kBillboardDelay)) * 1000;
  if (names_.empty())
    log(frame::LogType::_ErrorLog, "配置文件中没找到对应的广告牌字符串");
  current_ = rt::Bitmap::create();
  current_->setName("current");
  next_ = rt::Bitmap::create();
  next_->setName("next");
  next_->setAlpha(0);
  dots_ = rt::Shape::create();
  dots_->setName("dots");
  // Added first, so the coming picture lies under the current one and the dots lie on top.
  addChild(next_);
  addChild(current_);
  addChild(dots_);
}

void ChangeWindow::play() {
  if (names_.empty() || playing_) return;
  for (const auto& n : names_)
    if (auto p = services().picture("art/" + n)) pictures_.push_back(p);
  if (!pictures_.empty()) reLoadConfig();
  playing_ = true;
  schedule();
  drawDots();
}

// Each delay gets a fresh token as its key, which lets stop() cancel exactly the call that is
// pending.
void ChangeWindow::schedule() {
  timer_ = std::make_shared<int>(0);
  frame::g::tweens().delayedCall(delay_ / 1000,
                                 tap(&ChangeWindow::startFade),
                                 rt::TweenTargetKey(timer_));
}

void ChangeWindow::reLoadConfig() {
  index_ = 0;
  next_->setAlpha(0);
  if (pictures_.empty()) return;
  current_->setBitmapData(pictures_[0]);
  current_->setAlpha(1);
  // With a single picture both layers show it, and the cycle fades it into itself.
  next_->setBitmapData(pictures_.size() > 1 ? pictures_[1] : pictures_[0]);
}

void ChangeWindow::startFade() {
  timer_.reset();
  // No fade starts without pictures, which also keeps the modulo in endFade() from dividing by
  // zero.
  if (pictures_.empty() || fading_) return;
  fading_ = true;
  fade_ = frame::g::event().addEnterFrame(tap(&ChangeWindow::fadeStep));
}

void ChangeWindow::fadeStep() {
  current_->setAlpha(current_->alpha() - kFadeStep);
  next_->setAlpha(next_->alpha() + kFadeStep);
  if (current_->alpha() <= 0) endFade();
}

void ChangeWindow::endFade() {
  fade_.reset();
  fading_ = false;
  // Wraps at the end of the list: from index 2 of 3 the current picture becomes 0 and the waiting
  // one 1.
  index_ = (index_ + 1) % pictures_.size();
  current_->setBitmapData(pictures_[index_]);
  current_->setAlpha(1);
  next_->setBitmapData(pictures_[(index_ + 1) % pictures_.size()]);
  next_->setAlpha(0);
  schedule();
  drawDots();
}

void ChangeWindow::drawDots() {
  auto& g = dots_->graphics();
  g.clear();
  const size_t n = pictures_.size();
  if (n == 0) return;
  const double w = pictures_[index_]->width(), h = pictures_[index_]->height();
  // Centres the row of dots: for a width of 600, three dots and a spacing of 20, the first is at
  // 300 - 20 = 280 and the last at 320.
  const double first = w / 2 - kDotSpacing * static_cast<double>(n - 1) / 2;
  for (size_t i = 0; i < n; ++i) {
    g.beginFill(0xFFFFFF, i == index_ ? 1 : 0.5);
    g.drawCircle(first + kDotSpacing * static_cast<double>(i), h - kDotBottom, i == index_ ? 6 : 5);
    g.endFill();
  }
}

void ChangeWindow::stop() {
  current_->setAlpha(1);
  next_->setAlpha(1);
  if (timer_) frame::g::tweens().killTweensOf(rt::TweenTargetKey(timer_));
  timer_.reset();
  // Both layers let go of their pictures before these are released below.
  current_->setBitmapData(nullptr);
  next_->setBitmapData(nullptr);
  pictures_.clear();
  for (const auto& n : names_) services().releasePicture("art/" + n);
  index_ = 0;
  next_->setAlpha(0);
  playing_ = false;
  fade_.reset();
  fading_ = false;
  dots_->graphics().clear();
}

void ChangeWindow::destroy() {
  stop();
  removeChildren();
  for (const auto& n : names_) services().releasePicture("art/" + n);
  // With no names left, a later play() returns at once.
  names_.clear();
}

}  // namespace view::components
