/*
 * Leads the player through the terms pages, one agreement per page. run() is the head of the loop:
 * it shows the first entry of pages_ or closes the sheet, and agree() removes that entry and calls
 * run() again. Browser events steer the step between: a loaded page enables the agree button, a
 * failed one raises a retry alert. closeSheet() and endSheet() finish the step.
 */
#include "game/view/login/RuleNotice.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/app/ASLanguage.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/login/LoginKeys.h"
#include "game/model/rules/LoginRules.h"

namespace view::login {

namespace rules = model::rules::login;

namespace {

frame::LogSource source() { return frame::LogSource::ofClass("RuleNotice"); }
void userLog(const std::string& line) { log(frame::LogType::_UserAction, line, source()); }
bool carrierEdition() { return services().settings().platformType() == keys::kEditionCarrier; }

}  // namespace

std::shared_ptr<RuleNotice> RuleNotice::create() {
  auto p = std::shared_ptr<RuleNotice>(new RuleNotice());
  p->pages_ = rules::termsPages(services().clientVarText(std::string(keys::kVarTermsPrefix) + services().settings().platformType()));
  return p;
}

RuleNotice::~RuleNotice() = default;

void RuleNotice::run(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
  if (!container) return;
  // Held weakly: agree() locks it to run again, and run() returns at once when the container is
  // gone by then.
  container_ = container;
  catchTouches(*container);
  auto self = sharedAs(this);
  // run() is entered again for each page, so these two bridges are added on the first pass and
  // kept until endSheet().
  if (!hideBrowser_.active()) {
    hideBrowser_ = frame::g::event().addEventBridge(rt::Value(self), keys::kHideBrowser,
                                                    rt::makeFunction([] { browser(keys::kBrowserRemove); }));
    showBrowser_ = frame::g::event().addEventBridge(rt::Value(self), keys::kShowBrowser,
                                                    tap(&RuleNotice::showBrowserAgain));
  }
  const std::string& language = app::ASLanguage::o().defaultName;
  const bool termsLanguage = language == keys::kLanguageKo || language == keys::kLanguageZh;
  if (!services().settings().ruleReaded() && termsLanguage && !pages_.empty()) {
    makeImages({keys::kPicTermsTop, keys::kPicNoticeMiddleHtml, keys::kPicNoticeBottomHtml});
    // A middle image shorter than the full content height is unrolled first and the page follows;
    // at full height, or without images, the page is shown directly.
    if (hasImages() && middle_->height() < kContentHeight) {
      unroll(tap(&RuleNotice::showPage));
    } else {
      showPage();
    }
    return;
  }
  closeSheet();
}

void RuleNotice::showPage() {
  auto self = sharedAs(this);
  if (!agreeBtn_) {
    const double x = middle_ ? middle_->x() + middle_->width() / 2 : services().settings().stageWidth() / 2;
    const double y = bottom_ ? bottom_->y() - 30 : services().settings().stageHeight() - 100;
    agreeBtn_ = kit::button(*this, {.x = x, .y = y, .text = keys::kBtnAgree, .skin = kit::Skin::YELLOW_2,
                                    .onTap = tap(&RuleNotice::agree)});
  }
  // Stays disabled until onPageLoaded(), or until the page has gone to the device's browser below.
  agreeBtn_->setEnabled(false);
  bool embedded = false;
  if (stage()) {
    // The view is 80 shorter than the content area, which leaves room for the agree button at the
    // foot of the sheet.
    embedded = browser(keys::kBrowserCreate, webViewRectangle(kContentHeight - 80));
    if (embedded) {
      webWanted_ = true;
      addBrowser();
      // agree() drops loaded_, so each new page subscribes afresh here, while a retry of the same
      // page keeps its handlers.
      if (!loaded_.active()) {
        loaded_ = frame::g::event().addEventBridge(rt::Value(self), keys::kBrowserLoaded,
                                                   tap(&RuleNotice::onPageLoaded));
        failed_ = frame::g::event().addEventBridge(rt::Value(self), keys::kBrowserFailed,
                                                   tap(&RuleNotice::onPageFailed));
      }
    }
  }
  if (embedded) {
    loadPage();
    return;
  }
  // No embedded web view: the page opens in the device's browser and the player can agree at once.
  userLog(std::string(keys::kLogNoticeAsked) + pages_.front() + std::string(keys::kLogTermsAskedTail));
  openAddress(pages_.front());
  agreeBtn_->setEnabled(true);
}

void RuleNotice::showBrowserAgain() {
  if (webWanted_) addBrowser();
}

void RuleNotice::onPageLoaded() {
  // A load event that follows a failure must not enable the button; loadPage() clears the flag for
  // the next attempt.
  if (!loadFailed_ && agreeBtn_) agreeBtn_->setEnabled(true);
}

void RuleNotice::onPageFailed() {
  // Cleared while the alert is up, so that a show-browser event cannot bring the failed page back;
  // retryPage() sets it again.
  webWanted_ = false;
  loadFailed_ = true;
  browser(keys::kBrowserRemove);
  loadFailedAlert(tap(&RuleNotice::retryPage));
}

void RuleNotice::retryPage() {
  webWanted_ = true;
  addBrowser();
  loadPage();
}

void RuleNotice::loadPage() {
  userLog(std::string(keys::kLogNoticeAsked) + pages_.front() + std::string(keys::kLogTermsAskedTail));
  loadFailed_ = false;
  browser(keys::kBrowserLoadUrl, rt::Value(pages_.front()));
}

void RuleNotice::agree() {
  loaded_.reset();
  if (agreeBtn_) {
    agreeBtn_->dispose();
    agreeBtn_.reset();
  }
  auto sys = services().settings();
  // The carrier edition ends after one agreement and stores the terms as unread, so that flag does
  // not skip them the next time.
  if (carrierEdition()) {
    sys.setRuleReaded(false);
    closeSheet();
    return;
  }
  // With two pages, the first agreement leaves one and run() shows it; the second empties the
  // list, records the terms as read, and run() goes on to closeSheet().
  if (!pages_.empty()) pages_.erase(pages_.begin());
  if (pages_.empty()) sys.setRuleReaded(true);
  run(container_.lock());
}

void RuleNotice::closeSheet() {
  userLog("dispose进入");
  releaseTouches();
  browser(keys::kBrowserDispose);
  // Cleared before the roll-up, during which a show-browser event could otherwise add the view
  // again.
  webWanted_ = false;
  if (hasImages()) {
    rollUp(tap(&RuleNotice::endSheet));
    return;
  }
  endSheet();
  userLog("触发过渡函数");
}

void RuleNotice::endSheet() {
  leaveDisplay();
  if (agreeBtn_) {
    agreeBtn_->dispose();
    agreeBtn_.reset();
  }
  releaseImages();
  dropBridges();
  // Comes last, when the sheet has left the display and its bridges are dropped. The carrier
  // edition ends without this event.
  if (!carrierEdition()) {
    frame::g::event().runEventBridge(keys::kTermsDone);
    userLog(std::string(keys::kLogTermsDone));
  }
}

void RuleNotice::dropBridges() {
  for (auto* bridge : {&hideBrowser_, &showBrowser_, &loaded_, &failed_}) bridge->reset();
}

}  // namespace view::login
