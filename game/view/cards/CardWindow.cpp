/*
 * Gives the card pop-ups their place, dimmed backdrop, frame and closing, along with stage-wide
 * pointer listening for those that are dragged. attach() subscribes at the stage, and heard()
 * sorts the events into the virtual onPress(), onRelease() and onFollow() hooks. The subscriptions
 * are members, so replacing or resetting one ends the listening.
 */
#include "game/view/cards/CardWindow.h"

#include <cmath>

#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "game/control/Scene.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/cards/CardKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::cards {

CardWindow::CardWindow(double height, double frameHeight) : height_(height), frameHeight_(frameHeight) {}

std::shared_ptr<components::ComponentSprite> makeFrame() {
  auto& assets = frame::g::loader().asset().asset();
  const std::string item(keys::kItemComponentSprite);
  // Prefers the frame the asset list supplies and makes a plain one if the item is absent or of
  // another type.
  if (assets.getAssetItem(item)) {
    if (auto f = assets.getAssetClassObj(item).nativeRef<components::ComponentSprite>()) return f;
  }
  return components::ComponentSprite::create();
}

void CardWindow::buildWindow() {
  auto sys = services().settings();
  // With a stage height of 961 and a window of 770 this gives floor(95.5) = 95, a whole pixel. It
  // must come before the drawing below, which uses y().
  setY(std::floor((sys.stageHeight() - height_) / 2));
  auto& g = graphics();
  g.clear();
  g.beginFill(0x000000, kDim);
  // Drawn in the window's own coordinates, so its position is subtracted to start at the stage's
  // edge.
  g.drawRect(sys.stageStartX() - x(), sys.stageStartY() - y(), sys.stageEndX(), sys.stageEndY());
  g.endFill();
  if (!frame_) frame_ = makeFrame();
  frame_->setName("frame");
  frame_->setHeight(frameHeight_);
  addChildAt(frame_, 0);
}

void CardWindow::closeSelf() {
  if (parent()) {
    scene::closeWindow(sharedAs(this));
    return;
  }
  // Asked while the stage is still opening the window again: once it stands on the stack.
  frame::g::tweens().delayedCall(0, tap(&CardWindow::closeOnceShown),
                                 rt::TweenTargetKey(this));
}

void CardWindow::closeOnceShown() {
  // Checked again, since without a parent closeSelf() would schedule another call each time.
  if (parent()) closeSelf();
}

void CardWindow::attach(std::string_view type, StageListening& listening, bool on) {
  // Dropping the old subscriptions first keeps a repeated switch-on from hearing events twice, and
  // lets switching off work without a stage.
  listening.capture.reset();
  listening.atStage.reset();
  auto s = stage();
  if (!on || !s) return;
  auto& events = frame::g::event();
  listening.capture = events.addListener(rt::Value(s), type, tap(&CardWindow::heard), true);
  // A capture listener does not hear events whose target is the stage itself, so a second one is
  // needed.
  listening.atStage = events.addListener(rt::Value(s), type, tap(&CardWindow::heardAtStage));
}

void CardWindow::heard(const rt::Value& event) {
  auto* e = event.asNative<rt::Event>();
  if (!e) return;
  if (e->type() == rt::MouseEvent::MOUSE_DOWN) onPress(*e);
  else if (e->type() == rt::MouseEvent::MOUSE_UP) onRelease(*e);
  else if (e->type() == rt::MouseEvent::ROLL_OUT) onRollOut(*e);
}

void CardWindow::heardAtStage(const rt::Value& event) {
  auto* e = event.asNative<rt::Event>();
  auto st = stage();
  // Events bubbling up from children were already heard in the capture phase; the target check
  // keeps them from being handled twice.
  if (e && st && e->target().get() == static_cast<rt::EventDispatcher*>(st.get())) heard(event);
}

void CardWindow::listenPress(bool on) { attach(rt::MouseEvent::MOUSE_DOWN, press_, on); }

void CardWindow::listenRelease(bool on) {
  attach(rt::MouseEvent::MOUSE_UP, release_, on);
  attach(rt::MouseEvent::ROLL_OUT, rollOut_, on);
}

void CardWindow::onRollOut(rt::Event& e) {
  auto s = stage();
  // Leaving the stage ends a drag like a release, as the real release may happen outside and go
  // unheard.
  if (s && e.target().get() == static_cast<rt::EventDispatcher*>(s.get())) onRelease(e);
}

void CardWindow::follow(bool on) {
  follow_.reset();
  if (on) follow_ = frame::g::event().addEnterFrame(tap(&CardWindow::onFollow));
}

double CardWindow::pointerX() const {
  auto s = stage();
  return s ? s->mouseX() : 0;
}

void bindText(const std::shared_ptr<rt::TextField>& field, const std::string& id, const std::vector<rt::Value>& values) {
  if (!field) return;
  if (id.empty()) field->setText("");
  ui::language().setBitmapField(field, id, values);
}

}  // namespace view::cards
