#pragma once
// ShouyeNotice: the start-up notice sheet over the login window: the entries fetched as JSON from the
// notice address, or the notice page in the embedded web view. Closing it, or a failed fetch, runs
// "shouye_getFenQu", on which the login window asks for the zone groups.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/login/NoticeSheet.h"
#include "game/view/login/ShouyeNoticeBar.h"
#include "ui/kit/ScrollPaneContent.h"

namespace ui {
class BitmapText;
}

namespace view::login {

class ShouyeNotice : public NoticeSheet {
  RT_CLASS(ShouyeNotice, NoticeSheet, "view.login.ShouyeNotice")

 public:
  using Fetch = std::function<void(const std::string& url, std::function<void(const std::string&)> done,
                                   std::function<void()> failed)>;
  // `fetch` posts to the notice address (an HTTP POST without fields by default).
  static std::shared_ptr<ShouyeNotice> create(Fetch fetch = {});
  ~ShouyeNotice() override;

  void run(const std::shared_ptr<rt::DisplayObjectContainer>& container);
  void refresh();
  void close();
  void dispose();
  // The address of the notice in the sheet's mode.
  std::string address() const;

  const std::string& mode() const { return mode_; }
  bool forumWanted() const { return forumWanted_; }
  const std::string& forumAddress() const { return forumAddress_; }
  bool waiting() const { return waiting_ != nullptr; }
  const std::shared_ptr<components::DisplayButton>& closeButton() const { return closeBtn_; }

  // The reply of a JSON fetch, public for the tests that feed it.
  void onReply(const std::string& text);
  void onFetchFailed();

 private:
  explicit ShouyeNotice(Fetch fetch);
  void readSettings();
  void fetchNotice();
  void showPage();
  void freeRows();
  void dropShownBridges();
  void endClose();
  void showBrowserAgain();
  void openForum();
  void onPageFailed();
  void retryPage();

  Fetch fetch_;
  std::string mode_, forumAddress_, lastAddress_;
  bool forumWanted_ = false;
  bool webWanted_ = false;
  std::shared_ptr<rt::Sprite> pane_;  // the entries, scrolled by scroll_
  std::shared_ptr<ui::ScrollPaneContent> scroll_;
  std::vector<std::shared_ptr<ShouyeNoticeBar>> rows_;
  std::shared_ptr<ui::BitmapText> waiting_;
  std::shared_ptr<components::DisplayButton> closeBtn_, refreshBtn_, forumBtn_;
  std::shared_ptr<rt::Bitmap> divider_;
  rt::Subscription hideBrowser_, showBrowser_, loadFailed_;  // the browser's bridges while shown
};

}  // namespace view::login
