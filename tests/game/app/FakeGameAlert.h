/*
 * The setters store text, title, click-to-close and auto-close time, and the matching getters read
 * them back, so a test can check what the code it runs left on the alert. Added displays and the
 * close button's visibility are dropped.
 */
#pragma once
// The shared game alert as the window stack would give it, keeping what the shell sets on it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "game/app/IGameAlert.h"

namespace app::testing {

class FakeGameAlert : public rt::NativeObject, public IGameAlert {
  RT_CLASS(FakeGameAlert, rt::NativeObject, "test.FakeGameAlert")

 public:
  std::string content() const override { return content_; }
  void setContent(const std::string& text) override { content_ = text; }
  std::string title() const override { return title_; }
  void setTitle(const std::string& text) override { title_ = text; }
  void addDisplay(const std::shared_ptr<rt::DisplayObject>&) override {}
  // Keeps the language id alone, in the order of the calls. The callback and the number are
  // dropped, so a test cannot press a button through this class.
  void addButton(const std::string& languageId, rt::Function, int32_t) override { buttons.push_back(languageId); }
  bool clickClose() const override { return clickClose_; }
  void setClickClose(bool on) override { clickClose_ = on; }
  uint32_t autoClose() const override { return autoClose_; }
  void setAutoClose(uint32_t ms) override { autoClose_ = ms; }
  // There is no container behind the fake, so code that asks for one here has to cope with null.
  std::shared_ptr<rt::DisplayObjectContainer> displayContent() const override { return nullptr; }
  void setCloseBtnVisible(bool) override {}

  std::vector<std::string> buttons;

 private:
  std::string title_, content_;
  uint32_t autoClose_ = 0;
  bool clickClose_ = false;
};

}  // namespace app::testing
