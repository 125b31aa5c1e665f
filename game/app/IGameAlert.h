#pragma once
// The shared game alert that the window item "view_gameAlert" makes; the screen layer implements it. The
// shell only fills its texts and closing rules (server result codes).

#include <string>

namespace app {

class IGameAlert {
 public:
  virtual ~IGameAlert() = default;
  virtual void setTitle(const std::string& text) = 0;
  virtual void setContent(const std::string& text) = 0;
  // Milliseconds until the alert closes itself.
  virtual void setAutoClose(double ms) = 0;
  // A tap anywhere closes it.
  virtual void setClickClose(bool on) = 0;
};

}  // namespace app
