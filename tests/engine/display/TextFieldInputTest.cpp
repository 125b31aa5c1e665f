#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "engine/display/FocusEvent.h"
#include "engine/display/Keyboard.h"
#include "engine/display/SoftKeyboardEvent.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextEvent.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/TextFieldType.h"
#include "engine/value/Bind.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

// Input through the stage: focus by a press, TEXT_INPUT and keys to the focus, then the field's defaults.
class TextFieldInputTest : public testing::LoopTest {
 protected:
  void SetUp() override {
    stage_ = Stage::create(loop(), 400, 300);
    field_ = stage_->addChild(TextField::create());
    field_->setType(TextFieldType::INPUT);
    field_->setX(10);
    field_->setY(10);
    field_->setWidth(200);
    field_->setHeight(24);
    field_->addEventListener(Event::CHANGE, makeFunction([this](Args) { ++changes_; }));
  }

  std::shared_ptr<Stage> stage_;
  std::shared_ptr<TextField> field_;
  int changes_ = 0;
};

TEST_F(TextFieldInputTest, PressGivesFocusAndTypedTextGoesIn) {
  stage_->injectTextInput("lost");  // no focus yet
  EXPECT_EQ(field_->text(), "");
  stage_->injectMouseDown(20, 20);
  stage_->injectMouseUp(20, 20);
  ASSERT_EQ(stage_->focus(), field_);
  EXPECT_TRUE(stage_->focusWantsTextInput());
  stage_->injectTextInput("\xE4\xBD\xA0\xE5\xA5\xBD");  // 你好, as an IME commits it
  stage_->injectTextInput("ab");
  stage_->injectKeyDown(Keyboard::BACKSPACE);
  EXPECT_EQ(field_->text(), "\xE4\xBD\xA0\xE5\xA5\xBD" "a");
  EXPECT_EQ(changes_, 3);
  EXPECT_EQ(field_->caretIndex(), 3);
}

TEST_F(TextFieldInputTest, PreventedTextInputIsNotInserted) {
  stage_->setFocus(field_);
  std::vector<std::string> seen;
  field_->addEventListener(TextEvent::TEXT_INPUT, makeFunction([&seen](TextEvent& e) {
                             seen.push_back(e.text());
                             if (e.text() == "x") e.preventDefault();
                           }));
  stage_->injectTextInput("x");
  stage_->injectTextInput("y");
  EXPECT_EQ(seen, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(field_->text(), "y");
  EXPECT_EQ(changes_, 1);
}

TEST_F(TextFieldInputTest, EnterBreaksOnlyMultilineFieldsAndLosingFocusStopsInput) {
  stage_->setFocus(field_);
  stage_->injectTextInput("a");
  stage_->injectKeyDown(Keyboard::ENTER);
  EXPECT_EQ(field_->text(), "a");
  field_->setMultiline(true);
  stage_->injectKeyDown(Keyboard::ENTER);
  stage_->injectTextInput("b");
  EXPECT_EQ(field_->text(), "a\rb");
  stage_->setFocus(nullptr);
  stage_->injectTextInput("c");
  EXPECT_EQ(field_->text(), "a\rb");
}

// The on-screen keyboard's notices go to the field it types into and bubble; each change is sent once, and
// the closing notice reaches the field that had the keyboard even after the focus moved on.
TEST_F(TextFieldInputTest, OnScreenKeyboardNoticesReachTheFieldAndBubble) {
  auto panel = stage_->addChild(Sprite::create());
  panel->addChild(field_);
  std::vector<std::string> heard;
  for (auto type : {SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE})
    panel->addEventListener(type, makeFunction([&heard](Event& e) {
                              auto target = std::dynamic_pointer_cast<DisplayObject>(e.target());
                              heard.push_back(std::string(e.type()) + "@" + (target ? target->name() : ""));
                            }));
  field_->setName("name");
  stage_->setSoftKeyboardShown(true);  // nothing has the focus: nobody hears it
  stage_->setSoftKeyboardShown(false);
  EXPECT_TRUE(heard.empty());
  stage_->setFocus(field_);
  stage_->setSoftKeyboardShown(true);
  stage_->setSoftKeyboardShown(true);
  stage_->setFocus(nullptr);
  stage_->setSoftKeyboardShown(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"softKeyboardActivate@name", "softKeyboardDeactivate@name"}));
  // a field taken off the stage meanwhile hears nothing more
  stage_->setFocus(field_);
  stage_->setSoftKeyboardShown(true);
  panel->removeChild(field_);
  stage_->setSoftKeyboardShown(false);
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace rt
