#pragma once
// ControlLanguage: switches the language pack when the settings' `defaultLanguage` is assigned (at its
// creation and after every change of the field), with the waiting overlay shown while the pack loads.

#include <memory>
#include <string>

#include "engine/value/Function.h"
#include "game/app/ControllerTable.h"

namespace app {

class ControlLanguage : public Controller, public std::enable_shared_from_this<ControlLanguage> {
 public:
  static std::shared_ptr<ControlLanguage> create();
  ~ControlLanguage() override;

  void setLanguage(const std::string& name);

 private:
  ControlLanguage() = default;
  void switched();
  rt::Function watch_;
};

}  // namespace app
