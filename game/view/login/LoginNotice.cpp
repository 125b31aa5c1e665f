#include "game/view/login/LoginNotice.h"

#include "game/view/login/LoginKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::login {

void showNotice(const std::function<void(const app::PromptOptions&)>& show, Notice notice) {
  app::PromptOptions dialog;
  dialog.title = ui::language().getString(std::string(keys::kAlertTitle));
  dialog.content = std::move(notice.text);
  dialog.canClose = !notice.locked;
  dialog.exit = app::PromptButton{ui::language().getString(std::string(keys::kAlertExit)), std::move(notice.onOk)};
  if (show)
    show(dialog);
  else
    app::showPrompt(dialog);
}

}  // namespace view::login
