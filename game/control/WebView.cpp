/*
 * Drives a platform web view from script verbs. A verb arrives through the event bridge at call(),
 * which passes it to the matching method; createWebView must come first, since without a view
 * loadUrl only logs and add and remove do nothing. The view, its two load subscriptions and the
 * interval timer begin together in createWebView and end together in dispose, after which a new
 * view can be created. Load results go back out through the event bridge.
 */
#include "game/control/WebView.h"

#include "engine/app/FrameLoop.h"
#include "engine/media/WebView.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "ui/kit/Alert.h"

namespace game::control {
namespace {

// A value that is not an object gives the default rectangle.
rt::Rectangle rectangleOf(const rt::Value& v) {
  rt::Rectangle r;
  if (const rt::Object* o = v.asObject()) {
    r.x = o->get("x").toNumber();
    r.y = o->get("y").toNumber();
    r.width = o->get("width").toNumber();
    r.height = o->get("height").toNumber();
  }
  return r;
}

}  // namespace

std::shared_ptr<WebView> WebView::create(rt::FrameLoop& loop, Hooks hooks) {
  auto self = std::make_shared<WebView>(loop, std::move(hooks));
  std::weak_ptr<WebView> weak = self;
  // The handler holds a weak pointer, so a verb that arrives after the object is gone answers
  // null. The owner value passed here is what destroy() later removes the registration by.
  frame::g::event().addEventBridge(rt::Value(self), keys::kBrowser, rt::makeFunction([weak](rt::Args args) {
    auto s = weak.lock();
    return s ? s->call(args) : rt::Value::null();
  })).release();
  return self;
}

WebView::WebView(rt::FrameLoop& loop, Hooks hooks) : loop_(loop), hooks_(std::move(hooks)) {}

rt::Value WebView::call(rt::Args args) {
  // A missing or null verb is dropped before logging; an unknown one is logged and then ignored.
  if (args.empty() || args[0].isNullish()) return rt::Value::null();
  const std::string verb = args[0].toString();
  frame::g::log().pushLog(this, frame::LogType::_UserAction, "[WebView]funName : " + verb);
  const rt::Value arg = args.size() > 1 ? args[1] : rt::Value();
  if (verb == keys::kBrowserCreate) createWebView(rectangleOf(arg));
  else if (verb == keys::kBrowserLoadUrl) loadUrl(arg.isNullish() ? std::string() : arg.toString());
  else if (verb == keys::kBrowserAdd) add();
  else if (verb == keys::kBrowserRemove) remove();
  else if (verb == keys::kBrowserDispose) dispose();
  return rt::Value::null();
}

void WebView::createWebView(const rt::Rectangle& viewport) {
  // Only the first call builds the view, subscriptions and timer; later calls just move the
  // existing view, so handlers and timers never double up.
  if (!view_) {
    view_ = hooks_.makeView ? hooks_.makeView() : nullptr;
    if (!view_) {
      frame::g::log().pushLog(this, frame::LogType::_ErrorLog, "设备不支持浏览器");
      return;
    }
    std::weak_ptr<WebView> weak = sharedAs(this);
    onFailed_ = view_->onLoadFailed([weak] {
      if (!weak.lock()) return;
      frame::g::log().pushLog(nullptr, frame::LogType::_ErrorLog, keys::kBrowserFailed);
      frame::g::event().runEventBridge(keys::kBrowserFailed);
    });
    onLoaded_ = view_->onLoadComplete([weak] {
      if (!weak.lock()) return;
      frame::g::log().pushLog(nullptr, frame::LogType::_UserAction, keys::kBrowserLoaded);
      frame::g::event().runEventBridge(keys::kBrowserLoaded);
    });
    check_ = loop_.setInterval(kCheckMs, [weak] {
      if (auto s = weak.lock()) s->check();
    });
  }
  view_->setViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void WebView::loadUrl(const std::string& url) {
  if (!view_) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, "浏览器尚未创建");
    return;
  }
  view_->loadUrl(url);
}

void WebView::add() {
  if (view_ && !view_->visible()) view_->show();
}

void WebView::remove() {
  if (view_ && view_->visible()) view_->hide();
}

void WebView::dispose() {
  if (!view_) return;
  // The member is emptied first, so anything that runs during the teardown already finds no view.
  // A second dispose returns at the test above.
  auto view = std::move(view_);
  view_.reset();
  onLoaded_.reset();
  onFailed_.reset();
  check_.reset();
  view->setViewport(0, 0, 0, 0);
  view->hide();
  view->dispose();
}

void WebView::destroy() {
  dispose();
  frame::g::event().removeEventBridge(rt::Value(sharedAs(this)));
}

// Looks only at the root's direct children, from the last to the first. A missing or childless
// root leaves the view as it is.
void WebView::check() {
  if (!view_) return;
  auto root = hooks_.root ? hooks_.root() : nullptr;
  if (!root || root->numChildren() == 0) return;
  for (int i = root->numChildren() - 1; i >= 0; --i) {
    if (std::dynamic_pointer_cast<ui::Alert>(root->getChildAt(i))) {
      remove();
      return;
    }
  }
  add();
}

std::shared_ptr<WebView> createWebView() {
  WebView::Hooks hooks;
  hooks.makeView = [] { return rt::WebView::create(frame::g::loop()); };
  hooks.root = [] { return frame::g::bridge().swfRoot().nativeRef<rt::DisplayObjectContainer>(); };
  return WebView::create(frame::g::loop(), std::move(hooks));
}

}  // namespace game::control
