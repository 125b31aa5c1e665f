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
#include "game/app/Prompts.h"
#include "game/control/Prompts.h"
#include "game/handle/Request.h"
#include "game/view/IView.h"
#include "game/view/ScreenServices.h"
#include "game/view/TextIds.h"
#include "game/view/WidgetDrop.h"

namespace view {

class ViewSprite;
// The catalogue's prompts, their arguments by name: prompt(prompts::IngotsShort{}) returns the alert the
// prompt opened, or undefined; closePrompt(alert) closes it.
namespace prompts = ::game::control::prompts;
using ::game::control::closePrompt;
using ::game::control::prompt;

// A call of the screen with one argument (or none): a member function of any screen class, or a callable.
// It runs only through send(), which hands it the screen while the screen lives.
template <typename Arg>
class ScreenCall {
 public:
  ScreenCall() = default;
  template <typename C, typename R, typename P>
    requires std::is_base_of_v<ViewSprite, C> && std::is_convertible_v<Arg, P>
  ScreenCall(R (C::*member)(P))  // NOLINT(google-explicit-constructor): `.show = &Panel::onDone`
      : run_([member](ViewSprite& screen, Arg a) { (static_cast<C&>(screen).*member)(a); }) {}
  template <typename C, typename R>
    requires std::is_base_of_v<ViewSprite, C>
  ScreenCall(R (C::*member)())  // NOLINT(google-explicit-constructor)
      : run_([member](ViewSprite& screen, Arg) { (static_cast<C&>(screen).*member)(); }) {}
  template <typename F>
    requires(!std::is_member_function_pointer_v<std::remove_cvref_t<F>> &&
             (std::is_invocable_v<F&, Arg> || std::is_invocable_v<F&>))
  ScreenCall(F f)  // NOLINT(google-explicit-constructor)
      : run_([f = std::move(f)](ViewSprite&, Arg a) mutable {
          if constexpr (std::is_invocable_v<F&, Arg>) f(a);
          else f();
        }) {}

  explicit operator bool() const { return static_cast<bool>(run_); }
  void operator()(ViewSprite& screen, Arg a) const { run_(screen, a); }

 private:
  std::function<void(ViewSprite&, Arg)> run_;
};

// The endings of a request a screen sends, in two parts: what the reply changes in the models, and what the
// screen shows of it.
template <typename Reply>
struct Ending {
  // Every accepted reply, whether the screen still lives or not: the models change here only.
  std::function<void(Reply&)> apply = {};
  // After apply, only while the screen lives: the redraw.
  ScreenCall<Reply&> show = {};
  // Every other ending, whether the screen lives or not; left out, the default reaction (faults) without
  // a log line of its own. A screen that reacts otherwise says why where it passes its own.
  handle::FaultHandler fault = {};
  // After fault, only while the screen lives: what the screen undoes (unlocks its buttons).
  ScreenCall<const handle::RequestFault&> failed = {};
};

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

  // The default reaction (handle::showFault) through the screens' services: a refusal shows the server's
  // text; a reply of another id logs `logText` with both ids and reopens the login window; a body cut off
  // or no reply shows the connection's own alert (asked for with alertOnFailure) and nothing more, a lost
  // request logging `lostLine` when given. Public for the flows that send for a screen (the friend list's,
  // the quest rewards').
  static handle::FaultHandler faults(std::string_view logText, std::string_view lostLine = {});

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

  // A press handler for a button, an alert's or a prompt's button: `tap(&Panel::onBuy)`, with values bound
  // after the member (`tap(&Panel::onWash, attr)`), or a callable. It does nothing once the screen has gone.
  template <typename H, typename... A>
  std::function<void()> tap(H&& handler, A&&... bound) {
    using F = std::remove_cvref_t<H>;
    std::weak_ptr<rt::NativeObject> alive = weak_from_this();
    if constexpr (std::is_member_function_pointer_v<F>) {
      using Class = typename MemberClass<F>::type;
      return [alive, handler, ... values = std::forward<A>(bound)] {
        auto self = alive.lock();
        if (!self) return;
        (static_cast<Class&>(static_cast<ViewSprite&>(*self)).*handler)(values...);
      };
    } else {
      static_assert(sizeof...(A) == 0, "values are bound to member functions only");
      return [alive, f = F(std::forward<H>(handler))] {
        if (!alive.expired()) f();
      };
    }
  }

  // --- Requests ---
  // Sends `rq` through the request road; exactly one of the endings' parts runs as `Ending` says. The
  // request has no owner: an accepted reply is applied even after the screen has gone.
  //   send(rq, {.changesState = true, .alertOnFailure = true},
  //        {.apply = applyWash, .show = &WashPointPanel::onWashed, .fault = faults(keys::kLogWashWrongId)});
  template <typename Rq>
  void send(std::shared_ptr<Rq> rq, handle::RequestOptions options, Ending<typename Rq::Reply> ending) {
    using Reply = typename Rq::Reply;
    std::weak_ptr<rt::NativeObject> alive = weak_from_this();
    handle::FaultHandler fault = ending.fault ? std::move(ending.fault) : faults({});
    handle::request(
        std::move(rq), options, nullptr,
        [alive, apply = std::move(ending.apply), show = std::move(ending.show)](Reply& reply) {
          if (apply) apply(reply);
          if (!show) return;
          if (auto self = alive.lock()) show(static_cast<ViewSprite&>(*self), reply);
        },
        [alive, fault = std::move(fault), failed = std::move(ending.failed)](const handle::RequestFault& f) {
          fault(f);
          if (!failed) return;
          if (auto self = alive.lock()) failed(static_cast<ViewSprite&>(*self), f);
        });
  }
  template <typename Rq>
  void send(const Rq& rq, handle::RequestOptions options, std::type_identity_t<Ending<typename Rq::Reply>> ending) {
    send(std::make_shared<Rq>(rq), options, std::move(ending));
  }

  // --- Alerts ---
  // The shell's alert, texts looked up already.
  static void alert(const app::PromptOptions& dialog) { services().alert(dialog); }
  // Title, text and one button that only closes it (ids of the language pack).
  static void alertOk(std::string_view titleId, std::string_view textId, std::string_view buttonId = texts::kGZD00009);
  // A prompt of the catalogue is `prompt(prompts::X{...})` and `closePrompt(alert)` (below the class): free
  // functions, so that a screen's own helpers of those names still stand.

  // --- Widgets made per showing ---
  // Keeps `widget` until the screen leaves the stage, then drops it as the kit does; returns it. A widget
  // the screen took off earlier is left alone.
  template <typename T>
  std::shared_ptr<T> shown(std::shared_ptr<T> widget) {
    if (!widget) return widget;
    std::weak_ptr<T> held = widget;
    keep(rt::Subscription([held] {
      if (auto w = held.lock(); w && w->parent()) kit::drop(w);
    }));
    return widget;
  }
  // The same for a widget the screen also holds in `member`: it is set now and dropped (and emptied) when
  // the screen leaves, unless it holds another widget by then.
  template <typename T, typename U>
  std::shared_ptr<T>& shown(std::shared_ptr<T>& member, std::shared_ptr<U> widget) {
    member = std::move(widget);
    if (!member) return member;
    std::weak_ptr<rt::NativeObject> alive = weak_from_this();
    std::weak_ptr<T> held = member;
    keep(rt::Subscription([alive, held, slot = &member] {
      // Gone while the screen is destroyed: the member is no more.
      if (alive.expired()) return;
      if (auto w = held.lock(); w && *slot == w) kit::drop(*slot);
    }));
    return member;
  }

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
