#pragma once
// NoticePanel: the in-game notice board ("view_noticePanel"), popped by the more menu. Its board unrolls
// like the start-up notice and shows the operator's notices for the player's edition and zone: a list of
// rows fetched as JSON ("json"), or the notice page in the embedded web view ("html"), kept to the
// configured notice host. A refresh fetches again; closing rolls the board up and closes the window.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "game/view/ViewObject.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/login/NoticeSheet.h"
#include "game/view/login/ShouyeNoticeBar.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::user {

class NoticeBoard : public login::NoticeSheet {
  RT_CLASS(NoticeBoard, login::NoticeSheet, "view.user.NoticeBoard")

 public:
  using Fetch = std::function<void(const std::string& url, std::function<void(const std::string&)> done,
                                   std::function<void()> failed)>;
  static std::shared_ptr<NoticeBoard> create(Fetch fetch = {});
  ~NoticeBoard() override;

  // Lays the board over `container`, unrolls it and loads; `closed` runs once it has rolled up.
  void run(const std::shared_ptr<rt::DisplayObjectContainer>& container, std::function<void()> closed);
  void refresh();
  void close();
  void dispose();
  std::string address() const;

  const std::string& mode() const { return mode_; }
  bool waiting() const { return waiting_ != nullptr; }

  void onReply(const std::string& text);
  void onFetchFailed();

 private:
  explicit NoticeBoard(Fetch fetch);
  // A step of the board, bound weakly: it does nothing once the board has gone.
  void fetchNotice();
  void showBrowser();
  void openForum();
  void pageFailed();
  void reloadPage();
  void showPage();
  void freeRows();
  void endClose();

  Fetch fetch_;
  std::string mode_, forumAddress_, lastAddress_;
  bool forumWanted_ = false, webWanted_ = false, closing_ = false;
  std::function<void()> closed_;
  std::shared_ptr<rt::Sprite> pane_;
  std::shared_ptr<ui::ScrollPaneContent> scroll_;
  std::vector<std::shared_ptr<login::ShouyeNoticeBar>> rows_;
  std::shared_ptr<ui::BitmapText> waiting_;
  std::shared_ptr<components::DisplayButton> closeBtn_, refreshBtn_, forumBtn_;
  std::shared_ptr<rt::Bitmap> divider_;
  rt::Subscription hideBrowser_, showBrowser_, loadFailed_;
};

class NoticePanel : public ViewSprite {
  RT_CLASS(NoticePanel, ViewSprite, "view.user.NoticePanel")

 public:
  static std::shared_ptr<NoticePanel> create();

 protected:
  NoticePanel();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void close();

  std::shared_ptr<NoticeBoard> board_;
};

}  // namespace view::user
