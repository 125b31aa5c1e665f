#pragma once
// The one-button notice of the login road: the login title, a text and the OK button. A locked notice
// stays until OK is pressed, which then runs its action.

#include <functional>
#include <string>

#include "game/app/Prompts.h"

namespace view::login {

struct Notice {
  std::string text;  // already translated
  bool locked = false;
  std::function<void()> onOk;
};

// Shows the notice through `show`, or through the framework alert when `show` is empty.
void showNotice(const std::function<void(const app::PromptOptions&)>& show, Notice notice);

}  // namespace view::login
