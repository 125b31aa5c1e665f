/*
 * Turns a Notice into a one-button prompt, moving the text and action out of its by-value
 * argument, and hands it to the caller's `show` or else to app::showPrompt.
 */
#include "game/view/login/LoginNotice.h"

#include "game/view/Lang.h"
#include "game/view/login/LoginKeys.h"

namespace view::login {

void showNotice(const std::function<void(const app::PromptOptions&)>& show, Notice notice) {
  app::PromptOptions dialog;
  dialog.title = lang(std::string(keys::kAlertTitle));
  dialog.content = std::move(notice.text);
  dialog.canClose = !notice.locked;
  dialog.exit = app::PromptButton{lang(std::string(keys::kAlertExit)), std::move(notice.onOk)};
  if (show)
    show(dialog);
  else
    app::showPrompt(dialog);
}

}  // namespace view::login
