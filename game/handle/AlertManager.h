#pragma once
// Opens the shared game alert and hands it to the caller, who fills in title, text and buttons. The alert
// is already on screen when it is returned.

#include <memory>

#include "game/app/IGameAlert.h"

namespace handle {

class AlertManager {
 public:
  // Null when no window handler gave an alert; callers test for it.
  static std::shared_ptr<app::IGameAlert> getAlert();
};

}  // namespace handle
