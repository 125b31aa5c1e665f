#pragma once
// RuleNotice: the terms sheet of the Korean and Simplified Chinese packs: the edition's terms pages one
// after another in the embedded web view, each agreed to with a button that comes alive once its page has
// loaded. When the step ends (all agreed, or nothing to show) it runs "条款完毕". Without an embedded web
// view the pages open in the device's browser and the agree button is live at once, so the sheet can close.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/login/NoticeSheet.h"

namespace view::login {

class RuleNotice : public NoticeSheet {
  RT_CLASS(RuleNotice, NoticeSheet, "view.login.RuleNotice")

 public:
  static std::shared_ptr<RuleNotice> create();
  ~RuleNotice() override;

  void run(const std::shared_ptr<rt::DisplayObjectContainer>& container);
  bool loadFailed() const { return loadFailed_; }

 private:
  RuleNotice() = default;
  void agree();
  void showPage();
  void loadPage();
  void showBrowserAgain();
  void onPageLoaded();
  void onPageFailed();
  void retryPage();
  void closeSheet();
  void endSheet();
  void dropBridges();

  std::vector<std::string> pages_;
  std::weak_ptr<rt::DisplayObjectContainer> container_;
  bool webWanted_ = false;
  bool loadFailed_ = false;
  std::shared_ptr<components::DisplayButton> agreeBtn_;
  rt::Subscription hideBrowser_, showBrowser_, loaded_, failed_;  // the browser's bridges while shown
};

}  // namespace view::login
