#pragma once
// ControlQuality: applies the settings' `stageQuality` to the display at its creation and after every
// change of the field.

#include <memory>

#include "engine/display/Stage.h"
#include "engine/value/Function.h"
#include "game/app/ControllerTable.h"

namespace app {

class ControlQuality : public Controller, public std::enable_shared_from_this<ControlQuality> {
 public:
  static std::shared_ptr<ControlQuality> create(std::weak_ptr<rt::Stage> stage);
  ~ControlQuality() override;
  void setQuality();

 private:
  explicit ControlQuality(std::weak_ptr<rt::Stage> stage) : stage_(std::move(stage)) {}
  std::weak_ptr<rt::Stage> stage_;
  rt::Function watch_;
};

}  // namespace app
