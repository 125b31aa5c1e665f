/*
 * Feeds raw pointer, wheel, key and text input into a stage and checks which objects hear about
 * it, in what order and with what data. Pointer input first looks for the topmost object that
 * accepts it, and that target then drives press, click, hover and focus; keys and text go to the
 * focused object instead. Listeners write short lines into a log that the tests compare whole.
 * Time passes only through the test loop, so double-click limits can be tested to the millisecond.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/FocusEvent.h"
#include "engine/display/Keyboard.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextEvent.h"
#include "engine/value/Bind.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

// Builds a named sprite with a filled rectangle at its own origin. The fill matters, since a
// sprite is hit through what it draws, and the position is set on the sprite, so local coordinates
// start at 0.
std::shared_ptr<Sprite> button(const char* name, double x, double y, double w = 50, double h = 50) {
  auto s = Sprite::create();
  s->setName(name);
  s->graphics().beginFill(0x808080);
  s->graphics().drawRect(0, 0, w, h);
  s->setX(x);
  s->setY(y);
  return s;
}

// An editable object: takes focus and keeps the text it is sent.
class Field : public InteractiveObject {
 public:
  static std::shared_ptr<Field> create() { return std::shared_ptr<Field>(new Field()); }
  // Without this a press on the object would clear the focus, as it does for the plain sprites in
  // these tests.
  bool isFocusable() const override { return true; }
  bool wantsTextInput() const override { return true; }
  // Default action for text: it runs unless a listener has called preventDefault on the event.
  void textInputDefault(TextEvent& e) override { text += e.text(); }
  void keyDownDefault(KeyboardEvent& e) override {
    // The check for empty text is needed because pop_back on an empty string is undefined
    // behaviour.
    if (e.keyCode() == Keyboard::BACKSPACE && !text.empty()) text.pop_back();
  }
  // Nothing is drawn, so this area of 100 x 20 is what makes the object hittable.
  Rectangle contentBounds() const override { return {0, 0, 100, 20}; }
  std::string text;
};

class StageInputTest : public testing::LoopTest {
 protected:
  std::shared_ptr<Stage> stage_ = Stage::create(loop(), 400, 300);
  std::vector<std::string> log_;

  // Logs the given mouse events of an object as type@name, followed by < and the related object's
  // name if there is one.
  void watch(const std::shared_ptr<DisplayObject>& o, std::vector<std::string_view> types) {
    for (auto type : types)
      o->addEventListener(type, makeFunction([this, o = o.get()](MouseEvent& e) {
                            // Events bubble up to watched parents as well; skipping that phase
                            // logs an event at its target alone.
                            if (e.eventPhase() == EventPhase::Bubbling) return;
                            std::string line = e.type() + "@" + o->name();
                            if (e.relatedObject()) line += "<" + e.relatedObject()->name();
                            log_.push_back(line);
                          }));
  }
  // Press and release at the same moment and place. Tests of double clicks add the gap between two
  // calls themselves.
  void click(double x, double y) {
    stage_->injectMouseDown(x, y);
    stage_->injectMouseUp(x, y);
  }
};

TEST_F(StageInputTest, TopmostTargetHonoursVisibilityAndMouseFlags) {
  auto below = stage_->addChild(button("below", 0, 0));
  auto above = stage_->addChild(button("above", 0, 0));
  // Children added later lie on top, so the second button wins where both cover the point.
  EXPECT_EQ(stage_->mouseTargetAt(10, 10), above);
  above->setVisible(false);
  EXPECT_EQ(stage_->mouseTargetAt(10, 10), below);
  above->setVisible(true);
  above->setMouseEnabled(false);
  EXPECT_EQ(stage_->mouseTargetAt(10, 10), below) << "a disabled sprite's own drawing lets presses through";

  auto group = stage_->addChild(Sprite::create());
  auto inner = group->addChild(button("inner", 100, 0));
  EXPECT_EQ(stage_->mouseTargetAt(110, 10), inner);
  group->setMouseChildren(false);
  // With its children switched off, the group takes the press itself, though it was the child's
  // drawing that was hit.
  EXPECT_EQ(stage_->mouseTargetAt(110, 10), group);
  EXPECT_EQ(stage_->mouseTargetAt(300, 200), stage_) << "empty space belongs to the stage";
}

TEST_F(StageInputTest, ShapesDeliverToTheirContainerAndHitAreaStandsIn) {
  auto holder = stage_->addChild(Sprite::create());
  auto shape = holder->addChild(Shape::create());
  shape->graphics().beginFill(0);
  shape->graphics().drawRect(0, 0, 20, 20);
  // A shape takes no mouse input of its own, so its sprite parent becomes the target.
  EXPECT_EQ(stage_->mouseTargetAt(5, 5), holder);

  auto area = stage_->addChild(button("area", 200, 200));
  // The area must not be a target itself, or it would take the presses meant for the holder.
  area->setMouseEnabled(false);
  holder->setHitArea(area);
  EXPECT_EQ(stage_->mouseTargetAt(210, 210), holder);
  EXPECT_EQ(stage_->mouseTargetAt(5, 5), stage_) << "with a hit area, the sprite's own shape no longer counts";
}

TEST_F(StageInputTest, ScrollRectAndMaskClipPresses) {
  auto clipped = stage_->addChild(button("clipped", 0, 0, 100, 100));
  clipped->setScrollRect(Rectangle(0, 0, 30, 30));
  EXPECT_EQ(stage_->mouseTargetAt(10, 10), clipped);
  // The drawing reaches 100, but the scroll rectangle cuts it off at 30, for presses as well as
  // for painting.
  EXPECT_EQ(stage_->mouseTargetAt(50, 50), stage_);

  auto masked = stage_->addChild(button("masked", 200, 0, 100, 100));
  auto m = stage_->addChild(button("mask", 200, 0, 10, 10));
  masked->setMask(m);
  // The mask was added last and covers this point too, yet the press goes to the object it masks.
  EXPECT_EQ(stage_->mouseTargetAt(205, 5), masked);
  EXPECT_EQ(stage_->mouseTargetAt(250, 50), stage_) << "the mask itself is not a target either";
}

TEST_F(StageInputTest, ClickNeedsPressAndReleaseOnTheSameObject) {
  auto a = stage_->addChild(button("a", 0, 0));
  auto b = stage_->addChild(button("b", 100, 0));
  for (auto& o : {a, b})
    watch(o, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::RELEASE_OUTSIDE});
  click(10, 10);
  EXPECT_EQ(log_, (std::vector<std::string>{"mouseDown@a", "mouseUp@a", "click@a"}));
  log_.clear();
  stage_->injectMouseDown(10, 10);
  stage_->injectMouseUp(110, 10);
  // The release belongs to the object under the pointer, while the one that was pressed learns
  // that it happened elsewhere. Neither gets a click.
  EXPECT_EQ(log_, (std::vector<std::string>{"mouseDown@a", "mouseUp@b", "releaseOutside@a"}));
}

TEST_F(StageInputTest, DoubleClickWithinHalfASecond) {
  auto a = stage_->addChild(button("a", 0, 0));
  watch(a, {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
  struct Case {
    const char* name;
    bool enabled;
    double gapMs;
    std::vector<std::string> want;
  };
  // The limit of 500 ms is inclusive. A double click replaces the second click instead of
  // following it, and an object that has not enabled it gets two plain clicks, however quick.
  const Case cases[] = {
      {"enabled, quick", true, 300, {"click@a", "doubleClick@a"}},
      {"enabled, at the limit", true, 500, {"click@a", "doubleClick@a"}},
      {"enabled, too slow", true, 501, {"click@a", "click@a"}},
      {"not enabled", false, 100, {"click@a", "click@a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this pause the last click of one case could pair up with the first click of the
    // next.
    advance(10000);  // forget earlier clicks
    log_.clear();
    a->setDoubleClickEnabled(c.enabled);
    click(10, 10);
    advance(c.gapMs);
    click(10, 10);
    EXPECT_EQ(log_, c.want);
  }
}

TEST_F(StageInputTest, HoverSendsOutRollOutRollOverOverWithRelatedObjects) {
  auto panel = stage_->addChild(Sprite::create());
  panel->setName("panel");
  auto left = panel->addChild(button("left", 0, 0));
  auto right = panel->addChild(button("right", 100, 0));
  auto other = stage_->addChild(button("other", 200, 0));
  for (auto& o : std::vector<std::shared_ptr<DisplayObject>>{panel, left, right, other})
    watch(o, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});

  stage_->injectMouseMove(10, 10);
  // On entry the roll events run from the outer object to the inner one, and mouseOver comes last.
  // There is no previous object, so no related name is logged.
  EXPECT_EQ(log_, (std::vector<std::string>{"rollOver@panel", "rollOver@left", "mouseOver@left"}));
  log_.clear();
  stage_->injectMouseMove(110, 10);
  EXPECT_EQ(log_, (std::vector<std::string>{"mouseOut@left<right", "rollOut@left<right", "rollOver@right<left",
                                            "mouseOver@right<left"}))
      << "the panel is not left when moving between its children";
  log_.clear();
  stage_->injectMouseMove(210, 10);
  // Leaving runs the other way, from the inner object to the panel. The out events name the object
  // being entered, the over events the one just left.
  EXPECT_EQ(log_, (std::vector<std::string>{"mouseOut@right<other", "rollOut@right<other", "rollOut@panel<other",
                                            "rollOver@other<right", "mouseOver@other<right"}));
}

TEST_F(StageInputTest, HoverRefreshesWhenObjectsMoveUnderAStillPointer) {
  auto a = stage_->addChild(button("a", 0, 0));
  watch(a, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
  stage_->injectMouseMove(10, 10);
  log_.clear();
  a->setX(200);
  // No pointer input arrives after the move, so the frame itself must look again at what lies
  // under the pointer.
  stepFrames(1);
  // The stage is the related object, and its empty name leaves the line ending in "<".
  EXPECT_EQ(log_, (std::vector<std::string>{"rollOut@a<"})) << "towards the unnamed stage";
}

TEST_F(StageInputTest, PressMovesFocusAndTextGoesToTheFocus) {
  auto field = stage_->addChild(Field::create());
  field->setName("field");
  auto plain = stage_->addChild(button("plain", 0, 100));
  std::vector<std::string> focusLog;
  for (auto type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT})
    field->addEventListener(type, makeFunction([&](FocusEvent& e) { focusLog.push_back(e.type()); }));

  click(10, 10);
  EXPECT_EQ(stage_->focus(), field);
  EXPECT_TRUE(stage_->focusWantsTextInput());
  stage_->injectTextInput("ab");
  stage_->injectTextInput("c");
  stage_->injectKeyDown(Keyboard::BACKSPACE);
  // "ab" and "c" add up to "abc", and the key then removes the last letter.
  EXPECT_EQ(field->text, "ab");

  // A listener can keep text out.
  auto block = makeFunction([](TextEvent& e) { e.preventDefault(); });
  field->addEventListener(TextEvent::TEXT_INPUT, block);
  stage_->injectTextInput("x");
  EXPECT_EQ(field->text, "ab");
  field->removeEventListener(TextEvent::TEXT_INPUT, block);

  click(10, 110);  // a sprite that is not focusable clears the focus
  EXPECT_EQ(stage_->focus(), nullptr);
  EXPECT_EQ(focusLog, (std::vector<std::string>{"focusIn", "focusOut"}));
  // With no focus there is no receiver, so the text must vanish and not reach the former field.
  stage_->injectTextInput("lost");
  EXPECT_EQ(field->text, "ab");
}

TEST_F(StageInputTest, MouseFocusChangeCanKeepFocus) {
  auto field = stage_->addChild(Field::create());
  stage_->addChild(button("plain", 0, 100));
  click(10, 10);
  // This event asks the focused object before a press takes its focus away; preventing it cancels
  // the change.
  field->addEventListener(FocusEvent::MOUSE_FOCUS_CHANGE, makeFunction([](FocusEvent& e) { e.preventDefault(); }));
  click(10, 110);
  EXPECT_EQ(stage_->focus(), field);
}

TEST_F(StageInputTest, KeysGoToTheFocusOrTheStage) {
  std::vector<uint32_t> stageKeys;
  stage_->addEventListener(KeyboardEvent::KEY_DOWN,
                           makeFunction([&](KeyboardEvent& e) { stageKeys.push_back(e.keyCode()); }));
  // Nothing has the focus yet, so the key goes straight to the stage.
  stage_->injectKeyDown(Keyboard::BACK);
  auto field = stage_->addChild(Field::create());
  stage_->setFocus(field);
  stage_->injectKeyDown(Keyboard::ENTER, 13);  // bubbles from the field to the stage
  EXPECT_EQ(stageKeys, (std::vector<uint32_t>{Keyboard::BACK, Keyboard::ENTER}));
  auto panel = stage_->addChild(Sprite::create());
  panel->addChild(field);
  // Set again after the field has changed parents, so that the removal below surely starts from a
  // focused field.
  stage_->setFocus(field);
  bool outWhileOnStage = false;
  field->addEventListener(FocusEvent::FOCUS_OUT,
                          makeFunction([&](FocusEvent&) { outWhileOnStage = field->stage() != nullptr; }));
  stage_->removeChild(panel);
  EXPECT_EQ(stage_->focus(), nullptr) << "focus leaves with the branch that holds it";
  // The event is sent before the branch is detached, so a handler can still reach the stage from
  // the field.
  EXPECT_TRUE(outWhileOnStage);
}

// A focus-out handler that raises the field's branch (as a window opened over it does) takes it off the
// stage and back: the field hears one FOCUS_OUT, not one for each raise it causes.
TEST_F(StageInputTest, AFocusOutHandlerThatRaisesTheFieldsBranchHearsOneFocusOut) {
  auto layer = stage_->addChild(Sprite::create());
  auto field = layer->addChild(Field::create());
  stage_->addChild(button("plain", 0, 100));
  int outs = 0, ins = 0;
  field->addEventListener(FocusEvent::FOCUS_OUT, makeFunction([&](FocusEvent&) {
                            if (++outs > 3) return;  // bounded, so that a fault fails instead of overflowing
                            // Adding a child that is already there moves it to the top, which
                            // takes the focused field off the stage for a moment.
                            stage_->addChild(layer);
                          }));
  field->addEventListener(FocusEvent::FOCUS_IN, makeFunction([&](FocusEvent&) { ++ins; }));
  click(10, 10);
  ASSERT_EQ(stage_->focus(), field);
  // The press clears the focus, and the handler's raise happens in the middle of that. The count
  // stays at one only if the field no longer counts as focused by then.
  click(10, 110);
  EXPECT_EQ(outs, 1);
  // Coming back to the stage does not restore the focus, so there is no second FOCUS_IN.
  EXPECT_EQ(ins, 1);
  EXPECT_EQ(stage_->focus(), nullptr);
  // A FOCUS_OUT handler that moves the focus on wins: the object first asked for hears no FOCUS_IN.
  auto other = stage_->addChild(Field::create());
  other->setY(200);
  int otherIns = 0;
  other->addEventListener(FocusEvent::FOCUS_IN, makeFunction([&](FocusEvent&) { ++otherIns; }));
  stage_->setFocus(field);
  // Pushes the counter past the first handler's bound, so that handler returns at once and only
  // the one added next acts.
  outs = 10;
  field->addEventListener(FocusEvent::FOCUS_OUT, makeFunction([&](FocusEvent&) { stage_->setFocus(nullptr); }));
  // The field loses the focus first; its handler then clears it, and this outer call must notice
  // that and not carry on with its own target.
  stage_->setFocus(other);
  EXPECT_EQ(stage_->focus(), nullptr);
  EXPECT_EQ(otherIns, 0);
}

TEST_F(StageInputTest, MouseEventCarriesLocalAndStagePoints) {
  auto a = stage_->addChild(button("a", 100, 50));
  a->setScaleX(2);
  // Values no correct event would give here, so a listener that never ran fails the checks.
  double localX = -1, stageX = -1;
  a->addEventListener(MouseEvent::MOUSE_DOWN, makeFunction([&](MouseEvent& e) {
                        localX = e.localX();
                        stageX = e.stageX();
                        EXPECT_TRUE(e.buttonDown());
                      }));
  stage_->injectMouseDown(120, 60);
  // The sprite starts at x=100 and is stretched twice, so stage x 120 is local (120 - 100) / 2 =
  // 10.
  EXPECT_EQ(localX, 10);
  EXPECT_EQ(stageX, 120);
  EXPECT_EQ(a->mouseX(), 10);
}

TEST_F(StageInputTest, WheelGoesToTheObjectUnderThePointer) {
  auto a = stage_->addChild(button("a", 0, 0));
  int delta = 0;
  a->addEventListener(MouseEvent::MOUSE_WHEEL, makeFunction([&](MouseEvent& e) { delta = e.delta(); }));
  // The wheel call carries no position, so this move decides which object it reaches.
  stage_->injectMouseMove(10, 10);
  stage_->injectWheel(-3);
  EXPECT_EQ(delta, -3);
}

TEST_F(StageInputTest, DragFollowsThePointerWithinBounds) {
  auto parent = stage_->addChild(Sprite::create());
  parent->setX(100);
  auto knob = parent->addChild(button("knob", 10, 10));
  // The knob sits at stage (110, 10), so the press lands 5 right of and 5 below its origin.
  stage_->injectMouseDown(115, 15);
  // The bounds are in the parent's coordinates and limit the knob's x and y. A height of 0 allows
  // sideways movement only.
  knob->startDrag(false, Rectangle(0, 0, 50, 0));
  stage_->injectMouseMove(135, 40);
  // 135 minus the parent's 100 minus the press offset of 5 gives 30.
  EXPECT_EQ(knob->x(), 30) << "keeps the press offset";
  EXPECT_EQ(knob->y(), 0) << "clamped to the bounds";
  stage_->injectMouseMove(400, 40);
  // The pointer would put the knob at 295, so the right bound holds it at 50.
  EXPECT_EQ(knob->x(), 50);
  knob->stopDrag();
  stage_->injectMouseMove(120, 40);
  EXPECT_EQ(knob->x(), 50);

  knob->startDrag(true);
  // The knob jumps at once, without waiting for a move: 120 - 100 = 20. The earlier bounds no
  // longer apply, so y can reach 40.
  EXPECT_EQ(knob->x(), 20) << "lockCenter puts the origin under the pointer";
  EXPECT_EQ(knob->y(), 40);
}

}  // namespace
}  // namespace rt
