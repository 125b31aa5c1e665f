#pragma once
// The guild-war screens' alerts: a titled text with buttons, each of which closes the alert before its
// action unless it keeps it open; and the one-button notice.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/IGameAlert.h"

namespace view::bangzhan {

struct WarButton {
  std::string_view text;
  std::function<void()> action = {};
  bool keepsOpen = false;
};

// Null when no alert could be opened.
std::shared_ptr<app::IGameAlert> warAlert(std::string_view title, std::string_view text,
                                          const std::vector<std::string>& fill, std::vector<WarButton> buttons,
                                          bool clickClose = true);
// Title and text with one "BZ000031" button that only closes.
std::shared_ptr<app::IGameAlert> warNotice(std::string_view title, std::string_view text,
                                           const std::vector<std::string>& fill = {});

}  // namespace view::bangzhan
