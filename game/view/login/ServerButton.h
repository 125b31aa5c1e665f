#pragma once
// ServerButton: one zone-group or zone button of the zone panels, its background and label chosen by the
// zone's state (0 new, 1 fast, 2 busy, 3 hot, 4 offline, 5 a group). Taps on its children count as taps
// on the button.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"

namespace ui {
class BitmapText;
}

namespace view::login {

class ServerButton : public rt::Sprite {
  RT_CLASS(ServerButton, rt::Sprite, "view.login.ServerButton")

 public:
  static constexpr int32_t NEW = 0, FAST = 1, BUSY = 2, HOT = 3, OFFLINE = 4, ZONE = 5;
  static constexpr double kHeight = 68;

  static std::shared_ptr<ServerButton> create();
  // The background art of a state; "" for a state without one.
  static std::string_view backgroundOf(int32_t state);
  // Registers the cuts of the zone panels' nine-slice art.
  static void registerArt();

  void setButtonData(int32_t state, const std::string& label, double width, uint32_t id);
  void dispose();

  int32_t type = 0;
  uint32_t serverID = 0;
  uint32_t zoneID = 0;
  std::string serverName;
  uint32_t status = 0;

 private:
  ServerButton() = default;
  std::shared_ptr<rt::DisplayObject> background_;
  std::shared_ptr<rt::Bitmap> badge_;
  std::shared_ptr<ui::BitmapText> label_;
};

}  // namespace view::login
