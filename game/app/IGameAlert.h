#pragma once
// The contract of the game's own alert ("view_gameAlert"): callers set the title and the text first, then
// the closing rules, displays and buttons, each of which lays the alert out again.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/value/Function.h"

namespace app {

class IGameAlert {
 public:
  virtual ~IGameAlert() = default;
  virtual std::string content() const = 0;
  virtual void setContent(const std::string& text) = 0;
  virtual std::string title() const = 0;
  virtual void setTitle(const std::string& text) = 0;
  // Adds a display under the text.
  virtual void addDisplay(const std::shared_ptr<rt::DisplayObject>& obj) = 0;
  // A fifth button is ignored; skin 2 is YELLOW_2.
  virtual void addButton(const std::string& languageId, rt::Function handler = {}, int32_t skinType = 2) = 0;
  virtual bool clickClose() const = 0;
  virtual void setClickClose(bool value) = 0;
  virtual uint32_t autoClose() const = 0;
  // Each write schedules one more close, that many milliseconds from now.
  virtual void setAutoClose(uint32_t ms) = 0;
  // The container of the added displays, or null.
  virtual std::shared_ptr<rt::DisplayObjectContainer> displayContent() const = 0;
  virtual void setCloseBtnVisible(bool value) = 0;
};

}  // namespace app
