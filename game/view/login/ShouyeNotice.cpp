/*
 * Shows the notice sheet in one of two modes read from the client variables: entries drawn as rows
 * from a JSON reply, or a page in the embedded web view. run() lays out the sheet and unrolls it,
 * then fetchNotice() branches on the mode: onReply() builds the rows, showPage() drives the
 * browser. Closing the sheet and a failed fetch both end by running kGetZoneGroups, while
 * dispose() clears everything without that event.
 */
#include "game/view/login/ShouyeNotice.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/login/LoginKeys.h"
#include "game/model/rules/LoginRules.h"
#include "lib/http/HTTPBase.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::login {

namespace rules = model::rules::login;

namespace {

frame::LogSource source() { return frame::LogSource::ofClass("ShouyeNotice"); }
void logLine(const char* type, const std::string& line) { view::log(type, line, source()); }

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

}  // namespace

std::shared_ptr<ShouyeNotice> ShouyeNotice::create(Fetch fetch) {
  auto p = std::shared_ptr<ShouyeNotice>(new ShouyeNotice(std::move(fetch)));
  p->readSettings();
  return p;
}

// A fetch given by the caller takes the place of the HTTP request; an empty one falls back to
// httpPost.
ShouyeNotice::ShouyeNotice(Fetch fetch) : fetch_(fetch ? std::move(fetch) : Fetch(httpPost)) {}

ShouyeNotice::~ShouyeNotice() = default;

void ShouyeNotice::readSettings() {
  // Without the variable the mode is JSON. The forum button needs the HTML mode and a value of
  // exactly "1".
  mode_ = services().clientVarText(keys::kVarNoticeType).value_or(std::string(keys::kNoticeJson));
  forumWanted_ = mode_ == keys::kNoticeHtml && services().clientVarText(keys::kVarForumInNotice).value_or("") == "1";
  // The value read here is itself the start of another variable's name. With a prefix of "forum_"
  // and platform type "a", "forum_a" is tried first, then "forum_default"; if neither exists the
  // address stays empty and openForum() does nothing.
  if (auto prefix = services().clientVarText(keys::kVarForumPrefix)) {
    auto own = services().clientVarText(*prefix + services().settings().platformType());
    forumAddress_ = own ? *own : services().clientVarText(*prefix + "default").value_or("");
  }
}

// Built anew on each call, so a refresh follows the current settings.
std::string ShouyeNotice::address() const {
  auto web = services().settings().webMessage();
  return rules::noticeAddress(web.notice_url(), web.os(), web.pt(), web.gameid(), mode_);
}

void ShouyeNotice::run(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
  if (!container) return;
  catchTouches(*container);
  auto self = sharedAs(this);
  hideBrowser_ = frame::g::event().addEventBridge(rt::Value(self), keys::kHideBrowser,
                                                  rt::makeFunction([] { browser(keys::kBrowserRemove); }));
  showBrowser_ = frame::g::event().addEventBridge(rt::Value(self), keys::kShowBrowser,
                                                  tap(&ShouyeNotice::showBrowserAgain));
  const bool html = mode_ == keys::kNoticeHtml;
  makeImages(html ? Art{keys::kPicNoticeTopHtml, keys::kPicNoticeMiddleHtml, keys::kPicNoticeBottomHtml}
                  : Art{keys::kPicNoticeTop, keys::kPicNoticeMiddle, keys::kPicNoticeBottom});
  // The controls hang on the right edge of the top image, or of the stage when there is no image.
  // A top image at x 20 and 600 wide gives a right edge of 620, with the divider at 570 and the
  // buttons at 580.
  const double right = top_ ? top_->x() + top_->width() : services().settings().stageWidth();
  const double topY = top_ ? top_->y() : 0;
  if (!divider_) divider_ = kit::picture(*this, {.x = right - 50, .y = topY + 53, .art = keys::kPicNoticeLine});
  if (!closeBtn_)
    closeBtn_ = kit::button(*this, {.name = "close", .x = right - 40, .y = topY + 100, .skin = kit::Skin::BTN_CLOSE_1,
                                    .onTap = tap(&ShouyeNotice::close)});
  if (!refreshBtn_)
    refreshBtn_ = kit::button(*this, {.x = right - 40, .y = topY + 220, .skin = kit::Skin::BTN_REFRESH,
                                      .onTap = tap(&ShouyeNotice::refresh)});
  // close() disables these two and takes them off the sheet but keeps the objects, so a later
  // run() has to add and enable them again.
  for (auto* b : {&closeBtn_, &refreshBtn_}) {
    addChild(*b);
    (*b)->setEnabled(true);
  }
  // Rows of an earlier showing go before the sheet opens; the new fetch waits for the end of the
  // unrolling.
  freeRows();
  unroll(tap(&ShouyeNotice::fetchNotice));
}

void ShouyeNotice::refresh() { fetchNotice(); }

void ShouyeNotice::fetchNotice() {
  const std::string url = address();
  logLine(frame::LogType::_UserAction, std::string(keys::kLogNoticeAsked) + url + std::string(keys::kLogNoticeAskedTail));
  if (mode_ == keys::kNoticeJson) {
    // A refresh while the label is still up does not add a second one.
    if (!waiting_) {
      auto sys = services().settings();
      waiting_ = kit::label(
          *this,
          {.name = "waiting", .x = sys.stageWidth() / 2.0, .y = sys.stageHeight() / 2.0, .text = keys::kNoticeWaiting,
           .centred = true});
    }
    fetch_(url, tap(&ShouyeNotice::onReply), tap(&ShouyeNotice::onFetchFailed));
    return;
  }
  if (mode_ != keys::kNoticeHtml) return;
  // Its place is derived from the middle image, so without that image there is no button. A
  // refresh keeps the one already made.
  if (forumWanted_ && !forumBtn_ && middle_) {
    forumBtn_ = kit::button(*this, {.x = middle_->x() + middle_->width() / 2,
                                    .y = bottom_->y() - 30,
                                    .text = keys::kBtnForum,
                                    .skin = kit::Skin::YELLOW_2,
                                    .onTap = tap(&ShouyeNotice::openForum)});
  }
  // Kept for retryPage(), which loads the same address again.
  lastAddress_ = url;
  showPage();
}

void ShouyeNotice::showPage() {
  if (stage()) {
    // With the forum button wanted, the view gives up 80 of its height to make room for it.
    browser(keys::kBrowserCreate, webViewRectangle(forumWanted_ ? kContentHeight - 80 : kContentHeight));
    webWanted_ = true;
    addBrowser();
    // A token member: a second page replaces the first one's handler rather than adding one.
    loadFailed_ = frame::g::event().addEventBridge(rt::Value(sharedAs(this)), keys::kBrowserFailed,
                                                   tap(&ShouyeNotice::onPageFailed));
  }
  browser(keys::kBrowserLoadUrl, rt::Value(lastAddress_));
}

void ShouyeNotice::showBrowserAgain() {
  // The hide event removes the view without clearing webWanted_, so this flag tells whether there
  // is a page to bring back.
  if (webWanted_) addBrowser();
}

void ShouyeNotice::openForum() {
  if (!forumAddress_.empty()) openAddress(forumAddress_);
}

void ShouyeNotice::onPageFailed() {
  // Keeps a show-browser event from restoring the failed page while the alert is up; retryPage()
  // sets it again.
  webWanted_ = false;
  browser(keys::kBrowserRemove);
  loadFailedAlert(tap(&ShouyeNotice::retryPage));
}

void ShouyeNotice::retryPage() {
  webWanted_ = true;
  addBrowser();
  browser(keys::kBrowserLoadUrl, rt::Value(lastAddress_));
}

void ShouyeNotice::onReply(const std::string& text) {
  // The reply can arrive after the sheet has left the display, when there is nothing to build the
  // rows on.
  if (!parent()) {
    logLine(frame::LogType::_ErrorLog, std::string(keys::kLogNoticeClosed));
    return;
  }
  if (text.empty()) {
    logLine(frame::LogType::_ErrorLog, std::string(keys::kLogNoticeEmpty));
    return;
  }
  const auto entries = rules::parseNoticeEntries(text);
  // Text that cannot be parsed is logged and leaves the rows as they are. A reply that parses to
  // an empty list goes on and gets the placeholder entry below.
  if (!entries) {
    logLine(frame::LogType::_ErrorLog, std::string(keys::kLogNoticeBad) + text);
    return;
  }
  logLine(frame::LogType::_Ordinary, "获取了 " + std::to_string(entries->size()) + " 条公告");
  kit::drop(waiting_);
  // A refresh comes here with the previous rows still shown; they are released before the new pane
  // takes over the members.
  freeRows();
  pane_ = rt::Sprite::create();
  pane_->setName("entries");
  // For a top image at x 20 and 600 wide, the pane starts at 105 and is 450 wide, so it ends at
  // 555, left of the buttons at 580.
  const double paneX = top_ ? top_->x() + 85 : 0, paneY = top_ ? top_->y() + 90 : 0;
  const double paneWidth = top_ ? top_->width() - 150 : 0;
  scroll_ = kit::pane(*this, {.x = paneX, .y = paneY, .w = paneWidth, .h = kContentHeight + 5, .content = pane_});
  // Copied because the parsed list is const and the placeholder may have to be added.
  std::vector<rules::NoticeEntry> shown = *entries;
  if (shown.empty()) {
    shown.push_back({lang(keys::kNoticeEmptyTitle), lang(keys::kNoticeEmptyBody),
                     lang(keys::kNoticeEmptyDate)});
  }
  double y = 0;
  for (const auto& e : shown) {
    auto row = ShouyeNoticeBar::create();
    // The row must have its entry before its height is asked for, as the next row is placed by it.
    // Rows 120 and 80 high stand at 0 and 130, and a third would stand at 220.
    row->updateView(e);
    row->setY(y);
    y += row->rowHeight() + 10;
    pane_->addChild(row);
    rows_.push_back(row);
  }
  // The pane was created around an empty sprite, so it is refilled once the rows are in.
  kit::refill(scroll_, pane_);
  // the touch catcher and the buttons stay above the entries
  addChild(closeBtn_);
  addChild(refreshBtn_);
}

void ShouyeNotice::onFetchFailed() {
  logLine(frame::LogType::_ErrorLog, std::string(keys::kLogNoticeFetchFailed));
  // The close path's clean-up: the touch catcher must not outlive the sheet, or it swallows every touch.
  dropShownBridges();
  kit::drop(waiting_);
  freeRows();
  leaveDisplay();
  // Run after the clean-up, as in endClose(), so a notice that cannot be fetched still leads on to
  // the zone groups.
  frame::g::event().runEventBridge(keys::kGetZoneGroups);
}

// Rows get removeHandler() before their references are dropped, and the scroll pane goes before
// the content it holds. With nothing shown it does no work, which run() relies on the first time.
void ShouyeNotice::freeRows() {
  for (auto& r : rows_) r->removeHandler();
  rows_.clear();
  kit::drop(scroll_);
  if (pane_) {
    if (auto p = pane_->parent()) p->removeChild(pane_);
    pane_.reset();
  }
}

void ShouyeNotice::dropShownBridges() {
  hideBrowser_.reset();
  showBrowser_.reset();
}

void ShouyeNotice::close() {
  if (forumBtn_) {
    forumBtn_->dispose();
    forumBtn_.reset();
  }
  dropShownBridges();
  // Each mode clears its own content before the roll-up: the rows here, the embedded view in the
  // other branch.
  if (mode_ == keys::kNoticeJson) freeRows();
  else if (mode_ == keys::kNoticeHtml) browser(keys::kBrowserDispose);
  webWanted_ = false;
  kit::drop(waiting_);
  // Disabled and removed before the roll-up, so a second tap cannot start the closing again. Both
  // exist by now, since run() makes them.
  for (auto* b : {&closeBtn_, &refreshBtn_}) {
    (*b)->setEnabled(false);
    if ((*b)->parent()) removeChild(*b);
  }
  if (divider_ && divider_->parent()) removeChild(divider_);
  rollUp(tap(&ShouyeNotice::endClose));
}

// Runs when the roll-up is over; the event comes last, once the sheet is off the display.
void ShouyeNotice::endClose() {
  leaveDisplay();
  loadFailed_.reset();
  frame::g::event().runEventBridge(keys::kGetZoneGroups);
}

// The final clean-up, with no roll-up: unlike close(), it also releases the images and disposes of
// the buttons. The checks let it run on a sheet that was never shown.
void ShouyeNotice::dispose() {
  dropShownBridges();
  freeRows();
  kit::drop(waiting_);
  loadFailed_.reset();
  // Works by owner: the bridges of this class are registered under this object.
  frame::g::event().removeEventBridge(rt::Value(sharedAs(this)));
  releaseImages();
  kit::drop(divider_);
  for (auto* b : {&closeBtn_, &refreshBtn_, &forumBtn_})
    if (*b) {
      (*b)->dispose();
      b->reset();
    }
  leaveDisplay();
}

}  // namespace view::login
