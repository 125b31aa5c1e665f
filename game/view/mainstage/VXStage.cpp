#include "game/view/mainstage/VXStage.h"

#include <algorithm>
#include <vector>
#include <utility>

#include "engine/app/FrameLoop.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Event.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/control/SceneSlide.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/LogType.h"
#include "frame/system/ErrorManage.h"
#include "frame/system/Status.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/ViewSprite.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/mainstage/MenuTop.h"

namespace view {

namespace {

// Where the bars go when hidden: the top bar rises by this much, the bottom bar sinks by it.
constexpr double kBarHideOffset = 100;
// The background's bottom edge lies this far below the stage's.
constexpr double kBackgroundDrop = 68;
// Narrower backgrounds are drawn at twice their size.
constexpr double kBackgroundDoubleBelow = 768;

std::shared_ptr<rt::DisplayObject> createByItem(const std::string& item) {
  rt::Value made = frame::g::loader().asset().asset().getAssetClassObj(item);
  return made.nativeRef<rt::DisplayObject>();
}

}  // namespace

ViewSprite* asView(const std::shared_ptr<rt::DisplayObject>& object) {
  return dynamic_cast<ViewSprite*>(object.get());
}

VXStage::VXStage()
    : onAdded_(rt::makeFunction([this](rt::Args) { onAddedToStage(); })),
      onRemoved_(rt::makeFunction([this](rt::Args) { onRemovedFromStage(); })),
      cleanUpTick_(rt::makeFunction([this](rt::Args) { cleanUpFrame(); })) {
  addEventListener(rt::Event::ADDED_TO_STAGE, onAdded_);
}

VXStage::~VXStage() = default;

std::shared_ptr<VXStage> VXStage::create() { return std::shared_ptr<VXStage>(new VXStage()); }

rt::TweenManager& VXStage::tweens() const { return frame::g::tweens(); }

double VXStage::stageWidth() const { return services().settings().stageWidth(); }
double VXStage::stageHeight() const { return services().settings().stageHeight(); }

std::shared_ptr<rt::DisplayObject> VXStage::module() const {
  if (!child_) return nullptr;
  // The module arriving stands hidden under the one sliding out until the swap.
  const auto& shown = child_->children();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (*it != arriving_) return *it;
  return nullptr;
}

void VXStage::onAddedToStage() {
  removeEventListener(rt::Event::ADDED_TO_STAGE, onAdded_);
  addEventListener(rt::Event::REMOVED_FROM_STAGE, onRemoved_);
  if (!built_) build();
}

void VXStage::build() {
  built_ = true;
  onBridge(keys::kSwitchModule, &VXStage::modleChooes);
  onBridge(keys::kPopWindow, &VXStage::modleWindow);
  onBridge(keys::kCloseWindow, &VXStage::clearWin);
  onBridge(keys::kCloseAllWindows, &VXStage::clearAllWin);
  onBridge(game::control::keys::kSlideModuleAway, &VXStage::slideAway);
  onBridge(game::control::keys::kSlideModuleBack, &VXStage::slideBack);

  child_ = rt::Sprite::create();
  child_->setName("child");
  win_ = rt::Sprite::create();
  win_->setName("win");
  guideLayer_ = rt::Sprite::create();
  guideLayer_->setName("guideLayer");
  if (auto picture = services().picture(keys::kPicStageBg)) {
    background_ = rt::Bitmap::create(picture);
    background_->setName("background");
    background_->setSmoothing(true);
    if (picture->width() < kBackgroundDoubleBelow) {
      background_->setScaleX(2);
      background_->setScaleY(2);
    }
    background_->setX(std::floor((stageWidth() - background_->width()) / 2));
    background_->setY(stageHeight() + kBackgroundDrop - background_->height());
    addChild(background_);
  }

  top_ = MenuTop::create();
  end_ = MenuEnd::create();
  end_->showDo();
  end_->setY(endRestY());

  auto sys = services().settings();
  sys.setHeightTop(static_cast<uint32_t>(kTopHeight));
  sys.setHeightEnd(static_cast<uint32_t>(kEndHeight));
  sys.setHeightCenter(static_cast<uint32_t>(std::max(0.0, endRestY() - kTopHeight)));
  child_->setY(kTopHeight);

  addChild(child_);
  addChild(top_);
  addChild(end_);
  addChild(win_);
  addChild(guideLayer_);
  if (auto guide = createByItem(std::string(keys::kItemUserGuide))) guideLayer_->addChild(guide);
}

void VXStage::onRemovedFromStage() {
  if (end_) end_->hideDo();
  if (!child_) return;
  auto modules = child_->children();  // a delStage() may change the layer
  for (const auto& m : modules)
    if (auto* v = asView(m)) v->delStage();
}

// ---- bar flags ----

// A hidden bar's slide has ended: off the stage unless it was shown again meanwhile.
void VXStage::takeOffBar(const std::shared_ptr<rt::DisplayObject>& bar) {
  if (bar && bar->parent().get() == this) removeChild(bar);
}

void VXStage::showBar(const std::shared_ptr<rt::DisplayObject>& bar, double restY, double hiddenY, bool show) {
  auto& tw = tweens();
  if (show) {
    tw.killTweensOf(bar, rt::KillMode::Stop);
    rt::TweenVars vars;
    vars.set("y", restY).set("alpha", 1);
    // The bottom bar's tabs take no tap until it rests: a finger meant for the window it comes back from (a
    // picker's confirm where the bar's middle tab rises) would open a tab the player has not seen.
    if (bar == end_) {
      const bool slides = bar->y() != restY || bar->alpha() != 1;
      endBarTouchable(!slides);
      if (slides) vars.onComplete = tap(&VXStage::endBarTouchable, true);
    }
    tw.to(bar == top_ ? rt::TweenTarget(top_) : rt::TweenTarget(bar), kSlideSeconds, std::move(vars));
  } else if (bar->parent().get() == this) {
    tw.killTweensOf(bar, rt::KillMode::Stop);
    rt::TweenVars vars;
    vars.set("y", hiddenY).set("alpha", 0);
    vars.onComplete = tap(&VXStage::takeOffBar, bar);
    tw.to(bar == top_ ? rt::TweenTarget(top_) : rt::TweenTarget(bar), kSlideSeconds, std::move(vars));
  }
}

void VXStage::endBarTouchable(bool on) {
  if (!end_) return;
  end_->setMouseEnabled(on);
  end_->setMouseChildren(on);
}

void VXStage::setBars(const std::shared_ptr<rt::DisplayObject>& screen) {
  const ViewSprite* v = asView(screen);
  showBar(top_, 0, -kBarHideOffset, v ? v->showTop : true);
  showBar(end_, endRestY(), endRestY() + kBarHideOffset, v ? v->showEnd : true);
}

// The shown bars, then the centre when it shows, the windows and the tutorial over all, on top in that order.
// Layers already standing so are left: taken off and put back, every screen in them would hear that it left
// the stage and came back, at the cost of a walk through all of them.
void VXStage::stackLayers(const std::shared_ptr<rt::DisplayObject>& screen, bool centre) {
  const ViewSprite* v = asView(screen);
  std::vector<std::shared_ptr<rt::DisplayObject>> layers;
  if (v ? v->showTop : true) layers.push_back(top_);
  if (v ? v->showEnd : true) layers.push_back(end_);
  if (centre) layers.push_back(child_);
  layers.push_back(win_);
  layers.push_back(guideLayer_);
  const auto& now = children();
  if (now.size() >= layers.size() && std::equal(layers.begin(), layers.end(), now.end() - static_cast<std::ptrdiff_t>(layers.size())))
    return;
  for (const auto& layer : layers) addChild(layer);  // adds, or raises to the top
}

void VXStage::speedSet(const std::shared_ptr<rt::DisplayObject>& screen) {
  if (!screen || !built_) return;
  const ViewSprite* v = asView(screen);
  const bool showCenter = v ? v->showCenter : true;
  setBars(screen);

  // A centre sliding away for a switch to come is left to it.
  bool centre = false;
  if (!away_) {
    finishCentreSlide();
    if (showCenter) {
      centre = true;
      slideCentre(0, 1, false, rt::Function());
    } else if (child_->parent().get() == this) {
      slideCentre(-stageWidth(), 0, true, rt::Function());
    }
  }
  stackLayers(screen, centre);
}

// Twice: completing a slide-out starts the slide-in, which must end as well.
void VXStage::finishCentreSlide() {
  tweens().killTweensOf(child_, rt::KillMode::Complete);
  tweens().killTweensOf(child_, rt::KillMode::Complete);
}

void VXStage::slideCentre(double toX, double toAlpha, bool takeOffAfter, rt::Function then) {
  rt::TweenVars vars;
  vars.set("x", toX).set("alpha", toAlpha);
  vars.onComplete = tap(&VXStage::centreSlid, takeOffAfter, std::move(then));
  tweens().to(child_, kSlideSeconds, std::move(vars));
}

void VXStage::centreSlid(bool takeOffAfter, const rt::Function& then) {
  if (takeOffAfter && child_->parent().get() == this) removeChild(child_);
  if (then) then.call();
}

// ---- module switch ----

void VXStage::activate(const std::shared_ptr<rt::DisplayObject>& screen) {
  auto* v = asView(screen);
  if (!v || !v->isInit || !v->isOperating) return;
  services().stopUrlSound();
  v->addStage();
}

void VXStage::arrive(const std::shared_ptr<rt::DisplayObject>& screen) {
  arriving_ = screen;
  forgetPending(screen);
  // A module shown before is activated at once, hidden in its place under the one sliding out, so that its
  // requests leave at the tap. A first opening is set up when the swap shows it.
  if (auto* v = asView(screen); (v && !v->isInit) || screen->parent() == child_) return;
  screen->setVisible(false);
  child_->addChildAt(screen, 0);
  activate(screen);
}

void VXStage::forgetPending(const std::shared_ptr<rt::DisplayObject>& screen) {
  std::erase(clearList_, screen);
}

void VXStage::modleChooes(const std::string& item, bool topMask) {
  log(frame::LogType::_UserAction, std::string(keys::kLogSwitch) + item);
  clearAllWin();
  auto screen = createByItem(item);
  if (!screen) {
    frame::g::status().error().sendInfo(std::string(keys::kSwitchModule) + " : " + item +
                                        std::string(keys::kReportSwitchEmpty));
    slideBack();  // the module kept comes back if it slid away for this switch
    return;
  }
  if (screen->alpha() != 1) screen->setAlpha(1);
  if (away_) {
    const bool shownAlready = child_->numChildren() == 1 && child_->children().front() == screen;
    if (!shownAlready) return arriveAfterAway(screen, topMask);
    slideBack();
  }
  speedSet(screen);

  if (child_->numChildren() == 1 && child_->children().front() == screen) {
    auto* v = asView(screen);
    if (v && v->isInit && v->isOperating) {
      log(frame::LogType::_UserAction, std::string(keys::kLogSwitchShown) + item);
      v->addStage();
    }
    return;
  }

  child_->setY(topMask ? 0 : kTopHeight);
  finishCentreSlide();
  slideCentre(-stageWidth(), 0, false, rt::makeFunction([this](rt::Args) { swap(); }));
  arrive(screen);
}

void VXStage::arriveAfterAway(const std::shared_ptr<rt::DisplayObject>& screen, bool topMask) {
  away_ = false;
  if (built_) {
    setBars(screen);
    // The centre stands over the bars, as every application of the flags leaves it (a bar over the module
    // hid its lowest buttons).
    stackLayers(screen, child_->parent().get() == this);
  }
  child_->setY(topMask ? 0 : kTopHeight);
  arrive(screen);
  if (awayOut_) swap();
  else swapWhenOut_ = true;
}

void VXStage::slideAway() {
  if (away_ || !built_ || child_->parent().get() != this) return;
  away_ = true;
  awayOut_ = swapWhenOut_ = false;
  finishCentreSlide();
  slideCentre(-stageWidth(), 0, false, rt::makeFunction([this](rt::Args) { awayOut(); }));
}

void VXStage::awayOut() {
  awayOut_ = true;
  if (!std::exchange(swapWhenOut_, false)) return;
  swap();
}

void VXStage::slideBack() {
  if (!away_) return;
  away_ = awayOut_ = swapWhenOut_ = false;
  tweens().killTweensOf(child_, rt::KillMode::Stop);
  slideCentre(0, 1, false, rt::Function());
}

void VXStage::swap() {
  const auto incoming = std::exchange(arriving_, nullptr);
  auto outgoing = child_->children();
  for (const auto& m : outgoing) {
    if (m == incoming) continue;
    child_->removeChild(m);
    clearList_.push_back(m);
  }
  if (incoming) {
    if (incoming->parent() != child_) child_->addChild(incoming);
    incoming->setVisible(true);
    if (auto* v = asView(incoming); v && !v->isInit) v->init();
  }
  scheduleCleanUp();
  tweens().killTweensOf(child_, rt::KillMode::JumpToEnd);
  slideCentre(0, 1, false, rt::Function());
}

void VXStage::scheduleCleanUp() {
  if (cleanUpLeft_ > 0) return;
  cleanUpLeft_ = kCleanUpFrames;
  cleanUp_ = frame::g::event().addEnterFrame(cleanUpTick_, rt::Value(sharedAs(this)));
}

void VXStage::cleanUpFrame() {
  if (cleanUpLeft_ <= 0 || --cleanUpLeft_ > 0) return;
  cleanUp_.reset();
  std::vector<std::shared_ptr<rt::DisplayObject>> pending;
  pending.swap(clearList_);  // a delStage() may switch modules again
  std::vector<rt::DisplayObject*> done;
  for (const auto& m : pending) {
    if (std::find(done.begin(), done.end(), m.get()) != done.end()) continue;
    done.push_back(m.get());
    if (auto* v = asView(m)) v->delStage();
    if (auto p = m->parent()) p->removeChild(m);
    tweens().killTweensOf(m, rt::KillMode::JumpToEnd);
  }
  if (!done.empty()) frame::g::loop().returnFreeMemorySoon();
}

// ---- windows ----

std::shared_ptr<rt::DisplayObject> VXStage::modleWindow(const std::string& item) {
  finishCentreSlide();
  log(frame::LogType::_UserAction, std::string(keys::kLogWindow) + item);
  auto window = createByItem(item);
  if (!window) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogWindowFailed));
    return nullptr;
  }
  forgetPending(window);

  // A window may close itself while it opens (it has nothing to show): it is not put back on the stack,
  // where it would stand with nothing that closes it.
  opening_.push_back(window);
  if (window->parent() == win_) {
    auto* v = asView(window);
    if (v && v->isInit && v->isOperating) {
      log(frame::LogType::_UserAction, std::string(keys::kLogWindowShown) + item);
      v->addStage();
    }
    if (!stillOpening(window)) return window;
    window->setAlpha(1);
    win_->addChild(window);  // to the top of the stack
    if (win_->numChildren() == 1) speedSet(window);
    return window;
  }

  const int open = win_->numChildren();
  if (open == 0)
    speedSet(window);
  else if (open == 1)
    speedSet(win_->children().front());
  activate(window);
  if (!stillOpening(window)) return window;
  win_->addChild(window);  // a new screen runs init() and its first addStage() here
  return window;
}

bool VXStage::stillOpening(const std::shared_ptr<rt::DisplayObject>& window) {
  const auto it = std::find(opening_.begin(), opening_.end(), window);
  if (it == opening_.end()) return false;
  opening_.erase(it);
  return true;
}

void VXStage::clearWin(const std::shared_ptr<rt::DisplayObject>& window) {
  if (!window) return;
  std::erase(opening_, window);
  if (auto p = window->parent()) p->removeChild(window);
  auto* v = asView(window);
  if (v) v->delStage();
  frame::g::loop().returnFreeMemorySoon();
  // An alert leaves the bars as they are, unless it put them away itself: a dead screen would stay behind.
  if (v && v->isAlert && v->showTop && v->showEnd && v->showCenter) return;
  if (win_->numChildren() > 0)
    speedSet(win_->children().back());
  else if (auto m = module())
    speedSet(m);
}

void VXStage::clearAllWin() {
  if (!win_) return;
  while (win_->numChildren() > 0) {
    auto window = win_->children().front();
    win_->removeChild(window);
    if (auto* v = asView(window)) v->delStage();
    frame::g::loop().returnFreeMemorySoon();
  }
  if (auto m = module()) speedSet(m);
}

}  // namespace view
