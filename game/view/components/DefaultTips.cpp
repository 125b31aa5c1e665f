/*
 * Shows one short notice at a time: create() fills and measures the label, draws the band around
 * it, starts listening for a press and hands over to keeping(), which places the toast, fades it
 * in and sets the timer. A press and the timer end it by the same route, through the controller if
 * that holds this toast, else through exit(). The playing_ flag spans the whole run, from create()
 * to exit().
 */
#include "game/view/components/DefaultTips.h"

#include <cmath>

#include "engine/display/Matrix.h"
#include "engine/display/MouseEvent.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/control/ControlTips.h"
#include "game/control/Scene.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/TipsSprite.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

namespace {
// Ends the toast as the tips layer does: through the program's controller when it holds this toast,
// otherwise the toast ends itself and its layer window closes.
void endThroughController(const std::shared_ptr<DefaultTips>& self) {
  auto controller =
      frame::g::bridge().getObjByName(keys::kControlTips, false).nativeRef<game::control::ControlTips>();
  if (controller && controller->tip() == self) {
    controller->exit();
    return;
  }
  // The layer is read first because exit() takes the toast off its parent, after which parent()
  // could no longer name the window to close.
  auto layer = self->parent();
  self->exit();
  if (std::dynamic_pointer_cast<TipsSprite>(layer)) scene::closeWindow(layer);
}
}  // namespace

// The press listener lives on the toast's own dispatcher.
DefaultTips::DefaultTips()
    : press_(rt::makeFunction([this](rt::Args) {
        listenPress(false);
        endThroughController(sharedAs(this));
      })) {}

void DefaultTips::build() {
  label_ = rt::TextField::create();
  label_->setName("m_label");
  label_->setMouseEnabled(false);
  addChild(label_);
}

DefaultTips::~DefaultTips() = default;

void DefaultTips::listenPress(bool on) {
  // Repeated calls are harmless: the press handler switches listening off, and exit() may then ask
  // for the same again.
  if (on == listening_) return;
  listening_ = on;
  if (on)
    addEventListener(rt::MouseEvent::MOUSE_DOWN, press_);
  else
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, press_);
}

void DefaultTips::create(const std::vector<rt::Value>& args) {
  // A notice that arrives while another is showing is dropped, not queued.
  if (playing_) return;
  playing_ = true;
  label_->setWidth(0);
  label_->setHeight(0);
  std::string id = args.empty() ? std::string() : args[0].toString();
  rt::Value fill = args.size() > 1 ? args[1] : rt::Value(std::string());
  // The field keeps what an earlier id's style set: each notice starts from the toast's own look.
  label_->setDefaultTextFormat(rt::TextFormat({}, kTextSize, kTextColour, false));
  ui::language().setField(label_, id, {fill});
  if (label_->height() <= 0) {
    // A format without a height: the text's own.
    label_->setAutoSize("left");
    const double h = label_->height();
    label_->setAutoSize("none");
    label_->setHeight(h);
  }
  label_->setWidth(label_->textWidth() + 10);
  // The toast's origin is its horizontal centre, so the label starts half its width to the left,
  // on a whole pixel: a width of 101 gives -50.5, floored to -51.
  label_->setX(std::floor(-label_->width() / 2));
  label_->setY(1 + kPaddingTop);
  drawBand();
  addChild(label_);
  listenPress(true);
  keeping();
}

void DefaultTips::drawBand() {
  auto& g = graphics();
  g.clear();
  const double h = label_->height() + 2 * kPaddingTop;
  rt::Matrix m;
  m.createGradientBox(2 * kBandHalfWidth, h, 0, -kBandHalfWidth, 1);
  // The band is opaque in the middle (127 of 255) and clear at both ends, so it has no visible
  // side edges.
  g.beginGradientFill(rt::GradientType::Linear, {0, 0, 0}, {0, 1, 0}, {0, 127, 255}, m);
  g.drawRect(-kBandHalfWidth, 1, 2 * kBandHalfWidth, h);
  g.endFill();
  for (double y : {0.0, label_->height() + 32}) {
    rt::Matrix lm;
    lm.createGradientBox(2 * kBandHalfWidth, 1, 0, -kBandHalfWidth, y);
    g.beginGradientFill(rt::GradientType::Linear, {kLineColour, kLineColour, kLineColour}, {0, 1, 0}, {0, 127, 255},
                        lm);
    g.drawRect(-kBandHalfWidth, y, 2 * kBandHalfWidth, 1);
    g.endFill();
  }
}

void DefaultTips::keeping() {
  auto& tweens = frame::g::tweens();
  tweens.killTweensOf(sharedAs(this));
  auto sys = services().settings();
  setX(sys.stageWidth() / 2.0);
  setY(sys.stageHeight() / 2.0 - height());
  setAlpha(0.1);
  setVisible(true);
  rt::TweenVars vars;
  vars.set("alpha", 1);
  tweens.to(sharedAs(this), kFadeSeconds, std::move(vars));
  // The delayed call is filed under this fresh token and not under the toast, so exit() has to
  // cancel it separately from the fade.
  timer_ = std::make_shared<int>(0);
  tweens.delayedCall(kShowSeconds, tap(&DefaultTips::timeUp),
                     rt::TweenTargetKey(timer_));
}

void DefaultTips::timeUp() { endThroughController(sharedAs(this)); }

void DefaultTips::exit() {
  auto& tweens = frame::g::tweens();
  // The fade is stopped before alpha is put back to 1; left running, it could go on changing the
  // alpha of a toast that has ended.
  tweens.killTweensOf(sharedAs(this));
  setVisible(false);
  setAlpha(1);
  if (timer_) tweens.killTweensOf(rt::TweenTargetKey(timer_));
  timer_.reset();
  listenPress(false);
  if (parent()) parent()->removeChild(sharedAs(this));
  label_->setText("");
  // From here create() accepts the next notice.
  playing_ = false;
}

}  // namespace view::components
