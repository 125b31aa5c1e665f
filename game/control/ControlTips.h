#pragma once
// ControlTips: short toasts in their own window ("tipsSprite", a cached screen) and the entry to the gain
// panel. A toast of kind 0 reuses the tip on show when it is of the toast class, so a second toast within
// the first's two seconds is ignored by the tip itself.
//
// EXAMPLE:
//   auto tips = createControlTips();
//   tips->run(0, {rt::Value("GWE00010"), rt::Value(3)});

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/control/HandlerSlots.h"
#include "game/control/ITips.h"

namespace game::control {

class ControlTips : public rt::NativeObject, public Toasts {
  RT_CLASS(ControlTips, rt::NativeObject, "system.ControlTips")

 public:
  struct Hooks {
    // The toast window's content (the cached "tipsSprite" screen), taken once.
    std::function<std::shared_ptr<rt::DisplayObjectContainer>()> container;
    // A new toast of the "defaultTips" class, and whether an object is one.
    std::function<std::shared_ptr<rt::DisplayObject>()> makeTip;
    std::function<bool(const rt::DisplayObject&)> isTip;
    // The gain panel, made on first use.
    std::function<std::shared_ptr<IGainPanel>()> makeGainPanel;
  };

  static std::shared_ptr<ControlTips> create(Hooks hooks) { return std::make_shared<ControlTips>(std::move(hooks)); }
  explicit ControlTips(Hooks hooks);

  // Kind 0 with a language id and its values; another kind shows with the tip already made, if any.
  void run(uint32_t kind, const std::vector<rt::Value>& args) override;
  // A toast of kind 0 in place of the one showing, which ends at once: for a notice that is a tap's only
  // outcome, which the showing one would otherwise swallow.
  void runInstead(const std::vector<rt::Value>& args);
  void exit();
  void clear();
  void playPrizeResult(const rt::Value& gains, const GainsPanel& panel) override;
  bool getPrizePlaying() override;

  const std::shared_ptr<rt::DisplayObject>& tip() const { return tip_; }
  const std::shared_ptr<rt::DisplayObjectContainer>& container() const { return container_; }

 private:
  IGainPanel* gainPanel();

  Hooks hooks_;
  std::shared_ptr<rt::DisplayObjectContainer> container_;
  std::shared_ptr<rt::DisplayObject> tip_;
  std::shared_ptr<IGainPanel> gainPanel_;
};

// The tips layer over the asset list's "tipsSprite" and "defaultTips" items; the gain panel is left to
// the shell (`makeGainPanel`).
std::shared_ptr<ControlTips> createControlTips(std::function<std::shared_ptr<IGainPanel>()> makeGainPanel = {});

}  // namespace game::control
