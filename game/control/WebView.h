#pragma once
// WebView: the in-game browser behind the bridge "场景.浏览器" (verb, then its arguments): "createWebView"
// (rectangle: an object with x, y, width, height), "loadUrl" (address), "add", "remove", "dispose". While
// a web view exists a check runs once a second: a framework alert on the root takes the view off the
// stage, and with none it comes back, so the view never covers an alert. Page loads are reported through
// "场景.浏览器加载完毕" and "场景.浏览器加载失败".
//
// EXAMPLE:
//   auto browser = createWebView();
//   g::event().runEventBridge("场景.浏览器", "createWebView", rect);
//   g::event().runEventBridge("场景.浏览器", "loadUrl", "https://example.com/notice");

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Subscription.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Rectangle.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"

namespace rt {
class FrameLoop;
class WebView;
}  // namespace rt

namespace game::control {

class WebView : public rt::NativeObject {
  RT_CLASS(WebView, rt::NativeObject, "system.WebView")

 public:
  static constexpr double kCheckMs = 1000;

  struct Hooks {
    // The platform's web view, or null on a device without one.
    std::function<std::shared_ptr<rt::WebView>()> makeView;
    // The root display object whose children are checked for alerts.
    std::function<std::shared_ptr<rt::DisplayObjectContainer>()> root;
  };

  // Registers "场景.浏览器".
  static std::shared_ptr<WebView> create(rt::FrameLoop& loop, Hooks hooks);
  WebView(rt::FrameLoop& loop, Hooks hooks);

  // One verb with its arguments; the verb's result (null without a verb).
  rt::Value call(rt::Args args);
  void createWebView(const rt::Rectangle& viewport);
  void loadUrl(const std::string& url);
  void add();
  void remove();
  void dispose();
  void destroy();

  const std::shared_ptr<rt::WebView>& view() const { return view_; }

 private:
  void check();

  rt::FrameLoop& loop_;
  Hooks hooks_;
  std::shared_ptr<rt::WebView> view_;
  rt::Subscription check_;
  rt::Subscription onLoaded_;
  rt::Subscription onFailed_;
};

// The browser over the runtime's web view and the framework's root.
std::shared_ptr<WebView> createWebView();

}  // namespace game::control
