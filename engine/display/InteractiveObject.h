#pragma once
// A display object that takes pointer and keyboard input (flash.display.InteractiveObject).
//
// Focus and text input: the stage keeps one focused InteractiveObject. A press moves focus to the
// innermost pressed object that isFocusable() (or clears it), sending FOCUS_OUT/FOCUS_IN. Keys and text go
// to the focus as KEY_DOWN/KEY_UP and TEXT_INPUT events; when no listener prevented the default, the stage
// then calls the focus's keyDownDefault() / textInputDefault(), which is where an editable text field
// edits itself. wantsTextInput() tells a window shell to show the soft keyboard or start IME composition.

#include <memory>

#include "engine/display/DisplayObject.h"

namespace rt {

class KeyboardEvent;
class TextEvent;

class InteractiveObject : public DisplayObject {
  RT_CLASS(InteractiveObject, DisplayObject, "flash.display.InteractiveObject")

 public:
  // Whether this object itself can be the target of pointer events (its children are separate).
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // Whether a second click within 500 ms on this object is a DOUBLE_CLICK instead of a CLICK.
  bool doubleClickEnabled() const { return doubleClickEnabled_; }
  void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
  bool tabEnabled() const { return tabEnabled_; }
  void setTabEnabled(bool v) { tabEnabled_ = v; }
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int v) { tabIndex_ = v; }

  // Whether a press on this object gives it focus. Default: tabEnabled().
  virtual bool isFocusable() const { return tabEnabled_; }
  // Whether this object, when focused, edits text (soft keyboard, IME). Default: false.
  virtual bool wantsTextInput() const { return false; }
  // Default actions, run by the stage after dispatch when no listener prevented them.
  virtual void keyDownDefault(KeyboardEvent& /*event*/) {}
  virtual void textInputDefault(TextEvent& /*event*/) {}

 protected:
  InteractiveObject() = default;

 private:
  bool mouseEnabled_ = true;
  bool doubleClickEnabled_ = false;
  bool tabEnabled_ = false;
  int tabIndex_ = -1;
};

}  // namespace rt
