#pragma once
// What the tips layer needs of a toast and of the gain panel; the screens that draw them implement these.

#include <vector>

#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace game::control {

// A toast: create() shows the language id's text with its values (ignored while one is showing); exit()
// hides and detaches it.
class ITips {
 public:
  virtual ~ITips() = default;
  virtual void create(const std::vector<rt::Value>& args) = 0;
  virtual void exit() = 0;
};

// The animated panel of gains after a battle or a reward.
class IGainPanel {
 public:
  virtual ~IGainPanel() = default;
  virtual void playResult(const rt::Value& container, const rt::Value& gains, double top, const rt::Function& enter,
                          const rt::Function& over, double targetX, double targetY) = 0;
  virtual bool isPlaying() const = 0;
};

}  // namespace game::control
