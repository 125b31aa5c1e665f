#pragma once
// What the tips layer needs of a toast and of the gain panel; the screens that draw them implement these.

#include <memory>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace rt {
class DisplayObject;
}

namespace game::control {

// Where and how the gains panel plays: over `on` while it stands (nothing once it has gone), `top` pixels
// down it, `onEnter` as it enters and `onOver` once it is over, its icons flying to the target point.
struct GainsPanel {
  std::weak_ptr<rt::DisplayObject> on;
  double top = 200;
  rt::Function onEnter = {};
  rt::Function onOver = {};
  double targetX = 0, targetY = 0;
};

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
  virtual void playResult(const rt::Value& gains, const GainsPanel& panel) = 0;
  virtual bool isPlaying() const = 0;
};

}  // namespace game::control
