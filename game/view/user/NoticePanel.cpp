/*
 * Carries a notice board from unrolling through loading to rolling up, and ties it to a window.
 * run lays out the sheet and starts the unrolling, which leads to fetchNotice; from there the mode
 * read at construction sends control either to a list request answered in onReply or to showPage
 * and the browser events. Two flags steer late callbacks: closing_ turns away replies that come
 * during the roll-up, and webWanted_ tells whether the web view may be put back. close plays the
 * roll-up and reports through the stored callback, while dispose tears down at once and reports
 * nothing.
 */
#include "game/view/user/NoticePanel.h"

#include <string>

#include "engine/media/WebView.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/user/UserKeys.h"
#include "game/model/rules/UserRules.h"
#include "game/model/rules/WebReplies.h"
#include "lib/http/HTTPBase.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::user {

namespace rules = model::rules::user;
namespace {

namespace lk = login::keys;

// The default Fetch. An empty callback is skipped, as calling an empty std::function would throw.
void httpPost(const std::string& url, std::function<void(const std::string&)> done, std::function<void()> failed) {
  lib::HTTPBase::create(
      url,
      rt::makeFunction([done](lib::HTTPBase& r) {
        if (done) done(r.data);
      }),
      false, nullptr, true, true, rt::makeFunction([failed](rt::Args) {
        if (failed) failed();
      }));
}

// A value of another type reads as empty, so a notice whose title is a number counts as one
// without a title.
std::string text(const rt::Value& v) { return v.isString() ? v.toString() : std::string(); }

}  // namespace

std::shared_ptr<NoticeBoard> NoticeBoard::create(Fetch fetch) {
  return std::shared_ptr<NoticeBoard>(new NoticeBoard(std::move(fetch)));
}

// An empty fetch falls back to httpPost, so a caller can supply its own transport. The mode is
// read here once and kept for the board's life; the forum button needs both the html mode and a
// client variable equal to "1".
NoticeBoard::NoticeBoard(Fetch fetch) : fetch_(fetch ? std::move(fetch) : Fetch(httpPost)) {
  auto& s = services();
  mode_ = s.clientVarText(keys::kVarNoticeType).value_or(std::string(lk::kNoticeJson));
  forumWanted_ = mode_ == lk::kNoticeHtml && s.clientVarText(keys::kVarForumInNotice).value_or("") == "1";
  forumAddress_ = rules::forumAddress([](std::string_view k) { return view::services().clientVarText(k); },
                               s.settings().platformType())
                      .value_or("");
}

NoticeBoard::~NoticeBoard() = default;

// Takes the zone from the first stored account and leaves it unset when the list is empty. A
// missing zone is logged, yet the address is still returned.
std::string NoticeBoard::address() const {
  auto sys = services().settings();
  auto web = sys.webMessage();
  auto accounts = sys.userAccountList().getAll();
  std::optional<uint32_t> zone;
  if (!accounts.empty()) zone = accounts.front().zoneId();
  const rules::NoticeAddress a = rules::noticeAddress(web.notice_url(), web.os(), web.pt(), zone, std::to_string(web.gameid()), mode_);
  if (a.zoneMissing) log(frame::LogType::_ErrorLog, std::string(keys::kLogNoZone));
  return a.url;
}

// A null container ends the call before closed is stored, so that callback never runs.
void NoticeBoard::run(const std::shared_ptr<rt::DisplayObjectContainer>& container, std::function<void()> closed) {
  if (!container) return;
  closed_ = std::move(closed);
  closing_ = false;
  catchTouches(*container);
  const rt::Value self(sharedAs(this));
  hideBrowser_ = frame::g::event().addEventBridge(self, std::string(keys::kHideBrowser),
                                                  rt::makeFunction([] { browser(lk::kBrowserRemove); }));
  showBrowser_ = frame::g::event().addEventBridge(self, std::string(keys::kShowBrowser),
                                                  tap(&NoticeBoard::showBrowser));
  if (mode_ == lk::kNoticeHtml)
    makeImages(Art{lk::kPicNoticeTopHtml, lk::kPicNoticeMiddleHtml, lk::kPicNoticeBottomHtml});
  else if (mode_ == lk::kNoticeJson)
    makeImages(Art{lk::kPicNoticeTop, lk::kPicNoticeMiddle, lk::kPicNoticeBottom});
  // The side controls hang on the top picture's right edge; without that picture the stage's right
  // edge and y 0 stand in. With an edge at 600 the divider goes to x 550 and both buttons to 560.
  const double right = top_ ? top_->x() + top_->width() : services().settings().stageWidth();
  const double topY = top_ ? top_->y() : 0;
  if (!divider_) divider_ = kit::picture(*this, {.x = right - 50, .y = topY + 53, .art = "art/line.png"});
  if (!closeBtn_)
    closeBtn_ = kit::button(*this, {.name = "close", .x = right - 40, .y = topY + 100, .skin = kit::Skin::BTN_CLOSE_1,
                                    .onTap = tap(&NoticeBoard::close)});
  if (!refreshBtn_)
    refreshBtn_ = kit::button(*this, {.name = "refresh", .x = right - 40, .y = topY + 220,
                                      .skin = kit::Skin::BTN_REFRESH, .onTap = tap(&NoticeBoard::refresh)});
  // close leaves both buttons disabled and off the display, so a later run has to add and enable
  // them again.
  for (auto* b : {&closeBtn_, &refreshBtn_}) {
    addChild(*b);
    (*b)->setEnabled(true);
  }
  freeRows();
  unroll(tap(&NoticeBoard::fetchNotice));
}

void NoticeBoard::refresh() { fetchNotice(); }

// A show event does nothing in json mode, before a page has been set up or after a failed load, as
// webWanted_ is false in each case.
void NoticeBoard::showBrowser() {
  if (webWanted_) browser(lk::kBrowserAdd, rt::Value(std::static_pointer_cast<rt::DisplayObject>(sharedAs(this))));
}

void NoticeBoard::openForum() {
  if (!forumAddress_.empty()) openAddress(forumAddress_);
}

// Clearing webWanted_ first keeps a show event from bringing the failed page back while the alert
// is up.
void NoticeBoard::pageFailed() {
  webWanted_ = false;
  browser(lk::kBrowserRemove);
  loadFailedAlert(tap(&NoticeBoard::reloadPage));
}

// Loads the address of the last attempt again instead of working it out anew, and marks the page
// as wanted so that show events count again.
void NoticeBoard::reloadPage() {
  webWanted_ = true;
  browser(lk::kBrowserAdd, rt::Value(std::static_pointer_cast<rt::DisplayObject>(sharedAs(this))));
  browser(lk::kBrowserLoadUrl, rt::Value(lastAddress_));
}

// Serves the first load and each refresh. A mode other than json or html ends here without a
// request.
void NoticeBoard::fetchNotice() {
  if (mode_ != lk::kNoticeJson && mode_ != lk::kNoticeHtml) return;
  const std::string url = address();
  log(frame::LogType::_UserAction, "已经向 " + url + " 请求公告数据");
  if (mode_ == lk::kNoticeJson) {
    // One label serves repeated requests; onReply drops it once a reply has parsed.
    if (!waiting_) {
      auto sys = services().settings();
      waiting_ = kit::label(*this, {.name = "waiting", .x = sys.stageWidth() / 2.0, .y = sys.stageHeight() / 2.0,
                                    .text = keys::kTextNoticeWaiting, .centred = true});
    }
    fetch_(url, tap(&NoticeBoard::onReply),
           tap(&NoticeBoard::onFetchFailed));
    return;
  }
  // The button is placed by the middle and bottom pictures, so it is left out while either is
  // absent. A refresh does not make a second one.
  if (forumWanted_ && !forumBtn_ && middle_ && bottom_) {
    forumBtn_ = kit::button(*this, {.name = "forum", .x = middle_->x() + middle_->width() / 2, .y = bottom_->y() - 30,
                                    .text = keys::kTextForum, .skin = kit::Skin::YELLOW_2,
                                    .onTap = tap(&NoticeBoard::openForum)});
  }
  lastAddress_ = url;
  showPage();
}

void NoticeBoard::showPage() {
  // The page is built from the configured notice address only; anything else never reaches the web view.
  if (!rt::WebView::isWebAddress(lastAddress_)) return;
  // The rectangle is 80 shorter when the forum button is wanted, which leaves room for it.
  // Assigning loadFailed_ replaces the subscription held from an earlier load.
  if (stage()) {
    browser(lk::kBrowserCreate, webViewRectangle(forumWanted_ ? kContentHeight - 80 : kContentHeight));
    webWanted_ = true;
    browser(lk::kBrowserAdd, rt::Value(std::static_pointer_cast<rt::DisplayObject>(sharedAs(this))));
    loadFailed_ = frame::g::event().addEventBridge(rt::Value(sharedAs(this)), lk::kBrowserFailed,
                                                   tap(&NoticeBoard::pageFailed));
  }
  browser(lk::kBrowserLoadUrl, rt::Value(lastAddress_));
}

void NoticeBoard::onReply(const std::string& body) {
  // A reply can arrive after the board has left the display or begun to roll up; no rows may be
  // built then.
  if (!parent() || closing_) return;
  if (body.empty()) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogNoticeEmpty));
    return;
  }
  // Parsed first, so pretty-printed JSON reads; the line breaks inside texts become "<br>" afterwards.
  const auto parsed = model::rules::parseWithBreaks(body);
  if (!parsed) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogNoticeBad) + body);
    close();
    return;
  }
  kit::drop(waiting_);
  const rt::Array* list = parsed->asArray();
  log(frame::LogType::_Ordinary, "获取了 " + std::to_string(list ? list->size() : 0) + " 条公告");
  // The old rows go only now, so a refresh keeps the previous list until a new reply has parsed.
  freeRows();
  pane_ = rt::Sprite::create();
  pane_->setName("entries");
  const double paneX = top_ ? top_->x() + 85 : 0, paneY = top_ ? top_->y() + 90 : 0;
  const double paneWidth = top_ ? top_->width() - 150 : 0;
  scroll_ = kit::pane(*this, {.x = paneX, .y = paneY, .w = paneWidth, .h = kContentHeight + 5, .content = pane_});
  // Valid JSON that is not an array leaves an empty pane, without the placeholder row.
  if (!list) return;
  std::vector<::model::rules::login::NoticeEntry> shown;
  for (size_t i = 0; i < list->size(); ++i) {
    const rt::Value row = list->get(i);
    const rt::Object* o = row.asObject();
    if (!o || text(o->get("title")).empty()) continue;
    shown.push_back({text(o->get("title")), text(o->get("content")), text(o->get("createTime"))});
  }
  // Counts the rows kept, not those received: three entries without titles also lead to the
  // placeholder.
  if (shown.empty())
    shown.push_back({lang(keys::kTextNoticeEmptyTitle), lang(keys::kTextNoticeEmptyContent), lang(keys::kTextNoticeEmptyTime)});
  // Rows stack by their own heights with a gap of 10: heights 60 and 80 put the first at 0, the
  // second at 70 and a third at 160. The text is set before the height is read.
  double y = 0;
  for (const auto& e : shown) {
    auto row = login::ShouyeNoticeBar::create();
    row->updateView(e);
    row->setY(y);
    y += row->rowHeight() + 10;
    pane_->addChild(row);
    rows_.push_back(row);
  }
  // The scroll pane was built round a still empty sprite, so it is refilled once the rows are in.
  kit::refill(scroll_, pane_);
  addChild(closeBtn_);
  addChild(refreshBtn_);
}

void NoticeBoard::onFetchFailed() {
  log(frame::LogType::_ErrorLog, std::string(keys::kLogNoticeFailed));
  services().alert({.title = lang(keys::kTextAlertTitle), .content = lang(keys::kTextNoticeFailed), .canClose = true,
                    .exit = app::PromptButton{lang(keys::kTextAlertExit), {}}});
}

// Rows give up their handlers before their references go. The pane is detached from whatever
// parent it has at that moment.
void NoticeBoard::freeRows() {
  for (auto& r : rows_) r->removeHandler();
  rows_.clear();
  kit::drop(scroll_);
  if (pane_) {
    if (auto p = pane_->parent()) p->removeChild(pane_);
    pane_.reset();
  }
}

// A second tap during the roll-up returns at once, so the closing steps run once. It relies on run
// having made the two side buttons.
void NoticeBoard::close() {
  if (closing_) return;
  closing_ = true;
  if (forumBtn_) {
    forumBtn_->dispose();
    forumBtn_.reset();
  }
  // Dropped before the browser is disposed of, so that a show event cannot put the web view back
  // while the board rolls up.
  hideBrowser_.reset();
  showBrowser_.reset();
  if (mode_ == lk::kNoticeJson) freeRows();
  else if (mode_ == lk::kNoticeHtml) browser(lk::kBrowserDispose);
  webWanted_ = false;
  kit::drop(waiting_);
  for (auto* b : {&closeBtn_, &refreshBtn_}) {
    (*b)->setEnabled(false);
    if ((*b)->parent()) removeChild(*b);
  }
  if (divider_ && divider_->parent()) removeChild(divider_);
  rollUp(tap(&NoticeBoard::endClose));
}

// The callback is moved out and the member cleared before the call, because the owner may dispose
// of the board from inside it; the local copy lives until the call returns.
void NoticeBoard::endClose() {
  leaveDisplay();
  loadFailed_.reset();
  auto closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed();
}

// Clears closed_ so that the owner is not called back. After close webWanted_ is already false, so
// the browser is not disposed of twice.
void NoticeBoard::dispose() {
  hideBrowser_.reset();
  showBrowser_.reset();
  loadFailed_.reset();
  if (webWanted_) browser(lk::kBrowserDispose);
  webWanted_ = false;
  freeRows();
  kit::drop(waiting_);
  releaseImages();
  kit::drop(divider_);
  for (auto* b : {&closeBtn_, &refreshBtn_, &forumBtn_})
    if (*b) {
      (*b)->dispose();
      b->reset();
    }
  closed_ = nullptr;
  leaveDisplay();
}

std::shared_ptr<NoticePanel> NoticePanel::create() { return std::shared_ptr<NoticePanel>(new NoticePanel()); }

NoticePanel::NoticePanel() = default;

// Each showing begins with a fresh board, which reads the notice mode anew; one left from before
// is disposed of first.
void NoticePanel::moduleAddStage() {
  if (board_) board_->dispose();
  board_ = NoticeBoard::create();
  board_->setName("board");
  board_->run(std::static_pointer_cast<rt::DisplayObjectContainer>(sharedAs(this)), tap(&NoticePanel::close));
}

void NoticePanel::close() { scene::closeWindow(shared_from_this()); }

void NoticePanel::moduleDelStage() {
  if (board_) board_->dispose();
  board_.reset();
}

}  // namespace view::user
