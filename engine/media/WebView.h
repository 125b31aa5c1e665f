#pragma once
// The in-game browser. There is no embedded web view on the desktop: an address is opened in the system
// browser (xdg-open, started without a shell, the address one argument), and the viewport, show, hide and
// remove verbs are accepted and only recorded. Only http and https addresses are opened; anything else is
// refused with a log line and reported as a failed load. Load results arrive on a later loop turn.
//
// EXAMPLE:
//   auto view = rt::WebView::create(loop);        // or create(loop, launcher) in tests
//   auto ok = view->onLoadComplete([] { ... });
//   view->setViewport(0, 0, 640, 960);
//   view->loadUrl("https://example.com/notice");

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/base/Subscription.h"
#include "engine/media/internal/CallbackList.h"

namespace rt {

class WebView : public std::enable_shared_from_this<WebView> {
 public:
  // Opens an address somewhere outside the program; an error means it did not start.
  using Launcher = std::function<Status(const std::string& url)>;

  // Reports on `loop`, which must outlive the view. An empty launcher opens addresses in the system browser.
  static std::shared_ptr<WebView> create(FrameLoop& loop, Launcher launcher = {});
  // True for an http or https address with a host and no spaces or control characters.
  static bool isWebAddress(std::string_view url);
  // The desktop launcher: posix_spawnp of xdg-open with `url` as its one argument, reaped from `loop`.
  static Status openInSystemBrowser(FrameLoop& loop, const std::string& url);

  void setViewport(double x, double y, double width, double height);
  void loadUrl(const std::string& url);
  void show();
  void hide();
  void remove();
  void dispose();

  bool visible() const { return visible_; }
  bool disposed() const { return disposed_; }
  // Every verb received, in order ("viewport 0 0 640 960", "load <url>", "show", "hide", "remove",
  // "dispose"), so tests can see what the screens asked for.
  const std::vector<std::string>& verbs() const { return verbs_; }

  Subscription onLoadComplete(std::function<void()> callback) { return completeListeners_.add(std::move(callback)); }
  Subscription onLoadFailed(std::function<void()> callback) { return failedListeners_.add(std::move(callback)); }

 private:
  WebView(FrameLoop& loop, Launcher launcher) : loop_(loop), launcher_(std::move(launcher)) {}
  void report(bool loaded);

  FrameLoop& loop_;
  Launcher launcher_;
  bool visible_ = false;
  bool disposed_ = false;
  std::vector<std::string> verbs_;
  internal::CallbackList<> completeListeners_;
  internal::CallbackList<> failedListeners_;
};

namespace internal {
// Starts `program` (looked up in PATH) with one argument, without a shell, and reaps it from `loop`.
Status spawnWithArgument(FrameLoop& loop, const char* program, const std::string& argument);
}  // namespace internal

}  // namespace rt
