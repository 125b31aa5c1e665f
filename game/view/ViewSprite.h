#pragma once
// ViewSprite: the base of every screen. It runs init() on its first addition to the display, keeps the
// activation gate (isInit, isOperating) and carries the flags the main stage reads to decide the bars.
//
// A screen overrides the three module steps, never the life-cycle operations themselves:
//   moduleInit()      one-time set-up, before the first activation
//   moduleAddStage()  activation: build lists, register bridge handlers, start requests
//   moduleDelStage()  tear-down of what is particular to the screen
//
// The screen's registrations go in its bag: watch(), onBridge(), listen(), keep() and after() each add one.
// The bag empties at delStage (after moduleDelStage) and with the screen; what moduleAddStage registered
// also ends before a re-activation runs it again, so each of its registrations stands once. Handlers are
// bound weakly to the screen: a member function through rt::bindWeak, a lambda behind a check that the
// screen still lives.
//
// What a screen needs of the program it asks of services() (ScreenServices.h).
//
// EXAMPLE:
//   class ShopPanel : public view::ViewSprite {
//     RT_CLASS(ShopPanel, view::ViewSprite, "view.shops.ShopPanel")
//    public:
//     static std::shared_ptr<ShopPanel> create() { return std::shared_ptr<ShopPanel>(new ShopPanel()); }
//    protected:
//     ShopPanel() { showTop = false; }
//     void moduleAddStage() override {
//       watch(services().allInfo(), "user.gold", &ShopPanel::showGold);
//       onBridge("数据.背包材料数量变化", &ShopPanel::refill);
//       after(500, [this] { hint_->visible(true); });
//     }
//   };

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Sprite.h"
#include "engine/value/Bind.h"
#include "engine/value/Function.h"
#include "game/view/IView.h"
#include "game/view/ScreenServices.h"

namespace view {

class ViewSprite : public rt::Sprite, public IView {
  RT_CLASS(ViewSprite, rt::Sprite, "view.ViewSprite")

 public:
  static std::shared_ptr<ViewSprite> create();
  ~ViewSprite() override;

  // Base init, then the one-time set-up and the first activation, once.
  void init() override;
  // Honoured only while isInit and isOperating hold: the screen is then inactive until the next press on
  // it (or delStage), so a repeated activation of an untouched screen is ignored.
  void addStage() override;
  void delStage() override;

  bool isInit = false;
  bool isOperating = true;
  bool showTop = true;
  bool showEnd = true;
  bool showCenter = true;
  // Closing this screen leaves the bars as they are.
  bool isAlert = false;

  // The program's services to the screens (pictures, sounds, toasts, tables, models, errors), handed in by
  // the shell; the same object as view::services().
  static ScreenServices& services() { return view::services(); }

  // The registrations its bag holds now (for tests and the debug monitor).
  size_t bagSize() const { return bag_.size() + activation_.size(); }

 protected:
  ViewSprite();

  virtual void moduleInit() {}
  virtual void moduleAddStage() {}
  virtual void moduleDelStage() {}

  // --- The bag: registrations that end at delStage ---
  // A data watch on `path` of `data` ("allInfo" and its kin).
  template <typename H>
  void watch(const rt::Value& data, std::string_view path, H&& handler) {
    keep(watchNow(data, path, bound(std::forward<H>(handler))));
  }
  // A handler of the bridge `key`, owned by this screen.
  template <typename H>
  void onBridge(std::string_view key, H&& handler) {
    keep(bridgeNow(key, bound(std::forward<H>(handler))));
  }
  // A listener on another dispatcher (the stage, a shared control); the screen's own children need none.
  template <typename H>
  void listen(const std::shared_ptr<rt::EventDispatcher>& dispatcher, std::string_view type, H&& handler,
              bool useCapture = false) {
    keep(listenNow(dispatcher, type, bound(std::forward<H>(handler)), useCapture));
  }
  // Any other registration: a pooled picture (frame::pooled), a frame callback, a tween's end.
  void keep(rt::Subscription subscription);
  // Calls `handler` once after `ms` of clock time, unless the screen leaves first.
  template <typename H>
  void after(double ms, H&& handler) {
    keep(afterNow(ms, bound(std::forward<H>(handler))));
  }
  // Ends every registration of the bag (delStage does).
  void emptyBag();

 private:
  // A member function of the screen, weakly; a ready rt::Function as it is (its identity kept); any other
  // callable behind a check that the screen lives.
  template <typename H>
  rt::Function bound(H&& handler) {
    using F = std::remove_cvref_t<H>;
    if constexpr (std::is_same_v<F, rt::Function>) {
      return handler;
    } else if constexpr (std::is_member_function_pointer_v<F>) {
      using Class = typename MemberClass<F>::type;
      return rt::bindWeak(std::static_pointer_cast<Class>(shared_from_this()), handler);
    } else {
      std::weak_ptr<rt::NativeObject> alive = weak_from_this();
      return rt::makeFunction([alive, f = F(std::forward<H>(handler))](rt::Args args) -> rt::Value {
        if (alive.expired()) return rt::Value();
        if constexpr (std::is_invocable_v<const F&, rt::Args>) {
          if constexpr (std::is_void_v<std::invoke_result_t<const F&, rt::Args>>) f(args);
          else return rt::Value(f(args));
        } else if constexpr (std::is_void_v<std::invoke_result_t<const F&>>) {
          f();
        } else {
          return rt::Value(f());
        }
        return rt::Value();
      });
    }
  }
  template <typename M>
  struct MemberClass;
  template <typename R, typename C, typename... P>
  struct MemberClass<R (C::*)(P...)> {
    using type = C;
  };
  template <typename R, typename C, typename... P>
  struct MemberClass<R (C::*)(P...) const> {
    using type = C;
  };

  rt::Subscription watchNow(const rt::Value& data, std::string_view path, const rt::Function& handler);
  rt::Subscription bridgeNow(std::string_view key, const rt::Function& handler);
  rt::Subscription listenNow(const std::shared_ptr<rt::EventDispatcher>& dispatcher, std::string_view type,
                             const rt::Function& handler, bool useCapture);
  rt::Subscription afterNow(double ms, const rt::Function& handler);
  static void endAll(std::vector<rt::Subscription>& subscriptions);

  void onFirstAdded(const rt::Value& event);
  void onPress(const rt::Value& event);
  void listenForPress(bool on);

  rt::Function firstAdded_;
  rt::Function press_;
  bool listeningForAdd_ = false;
  bool listeningForPress_ = false;
  // Last: they end first, while what the handlers use still stands.
  std::vector<rt::Subscription> bag_;
  std::vector<rt::Subscription> activation_;  // made by the running moduleAddStage
  bool activating_ = false;
};

}  // namespace view
