#pragma once
// ViewObject: what every view object shares, screens, list rows and the panels that are no screen: the bag
// of its registrations, press handlers that do nothing once it has gone, and the widgets it makes per
// showing. A class of the display tree adds it beside its display base:
//
//   class PrizeBar : public components::ComponentBar   (a list row: ComponentBar is a ViewObject)
//   class SkillSheet : public rt::Sprite, public view::ViewObject
//
// The bag ends with the object; a screen (ViewSprite) also empties it when it leaves the stage, a list
// cell when the list takes it back into its pool. Handlers are bound weakly: a member function does
// nothing once the object has gone, and a lambda stands behind the same check.
//
// EXAMPLE:
//   void PrizeBar::fill(const Row& row) {
//     shown(title_, kit::label(*this, {.name = "title", .text = keys::kTextTitle}));   // dropped on release
//     after(300, &PrizeBar::endPulse);
//   }
//   void Panel::tick(int left) {   // redrawn while the panel stands: replaced, the bag does not grow
//     shown(counter_, kit::label(*this, {.name = "counter", .text = keys::kTextLeft, .values = {left}}));
//   }
//   void Panel::showTask(const Task& t) {   // a group rebuilt together
//     content_.empty();
//     for (const auto& line : t.lines) shown(content_, kit::label(*this, {...}));
//   }
//   kit::button(*this, {.text = keys::kBtnOk, .onTap = tap(&SkillSheet::close)});
//   icon->setOnMouseClick(tap(&SkillSheet::showCard, cardId));   // the listener form, as an rt::Function

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/EventDispatcher.h"
#include "engine/value/Bind.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/control/ITips.h"
#include "game/view/components/KitDrop.h"

namespace rt {
class DisplayObject;
}

namespace view {

// A second tap this soon after the first, and this near it, is the rest of a double tap, as long as the
// stage counts a double click: a screen's state change is not sent for it again (ViewSprite::send), nor
// does it act on a list row that came under the finger meanwhile (kit::list).
inline constexpr double kSecondTapMs = 500, kSecondTapReach = 40;

// A handler made by ViewObject::tap: callable with the caller's arguments or with none (a member that
// takes none, or takes bound values, is called without them), and an rt::Function listener as well, which
// hands the handler the event when it takes one, or, for a member of typed parameters (a bridge's texts),
// the arguments converted as every bound member's are. It does nothing once its object has gone.
template <typename Make, typename Listener = std::nullptr_t>
class Tap {
 public:
  Tap(std::weak_ptr<rt::NativeObject> alive, Make make, Listener listener = {})
      : alive_(std::move(alive)), make_(std::move(make)), listener_(std::move(listener)) {}

  template <typename... X>
  void operator()(X&&... args) const {
    auto self = alive_.lock();
    if (!self) return;
    auto&& call = make_(*self);
    using Call = decltype(call)&;
    if constexpr (std::is_invocable_v<Call, X...>) {
      call(std::forward<X>(args)...);
    } else if constexpr (sizeof...(X) == 1 && (std::is_same_v<std::remove_cvref_t<X>, rt::Args> && ...) &&
                         std::is_invocable_v<Call, const rt::Value&>) {
      static const rt::Value kUndefined;
      const rt::Args a = (args, ...);
      call(a.empty() ? kUndefined : a[0]);
    } else {
      static_assert(std::is_invocable_v<Call>, "the handler takes neither these arguments nor none");
      call();
    }
  }

  // The listener form: `dispatcher->addEventListener(type, tap(&Panel::onEvent))`.
  operator rt::Function() const {  // NOLINT(google-explicit-constructor): where a listener is wanted
    if constexpr (!std::is_same_v<Listener, std::nullptr_t>) {
      auto self = alive_.lock();
      return self ? listener_(self) : rt::Function();
    } else {
      return rt::makeFunction([t = *this](rt::Args args) -> rt::Value {
        t(args);
        return rt::Value();
      });
    }
  }

 private:
  std::weak_ptr<rt::NativeObject> alive_;
  Make make_;  // the object's handler, bound to it for one call
  Listener listener_;  // a typed member's listener, made from the living object
};

// Widgets shown together and redrawn together (a task's whole content, a row of values): a member of the
// view object, filled through `shown(group_, kit::label(...))`. It empties on a redraw (`group_.empty()`)
// and when its object's bag empties; a widget taken off earlier is left alone.
class Showing {
 public:
  Showing() = default;
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

  // Drops every widget shown in the group so far.
  void empty() {
    // Swapped out first: a drop may reach back into the object.
    std::vector<std::function<void()>> dropping;
    dropping.swap(drops_);
    for (auto& d : dropping) d();
  }
  // The widgets shown since the group last emptied (taken off or not).
  size_t size() const { return drops_.size(); }

 private:
  friend class ViewObject;
  std::vector<std::function<void()>> drops_;
  bool inBag_ = false;  // its emptying stands in the object's bag
};

class ViewObject {
 public:
  ViewObject() = default;
  ViewObject(const ViewObject&) = delete;
  ViewObject& operator=(const ViewObject&) = delete;
  virtual ~ViewObject();

  // The registrations its bag holds now (for tests and the debug monitor).
  virtual size_t bagSize() const { return bag_.size(); }

  // A list's cell given back to its pool, or filled again: the cell's bag empties, so what its last fill
  // showed goes. False for a display that is no view object.
  static bool emptyBagOf(rt::DisplayObject& cell);

 protected:
  // --- The bag ---
  // A data watch on `path` of `data` ("allInfo" and its kin).
  template <typename H>
  void watch(const rt::Value& data, std::string_view path, H&& handler) {
    keep(watchNow(data, path, bound(std::forward<H>(handler))));
  }
  // A handler of the bridge `key`, owned by this object.
  template <typename H>
  void onBridge(std::string_view key, H&& handler) {
    keep(bridgeNow(key, bound(std::forward<H>(handler))));
  }
  // A listener on another dispatcher (the stage, a shared control); the object's own children need none.
  template <typename H>
  void listen(const std::shared_ptr<rt::EventDispatcher>& dispatcher, std::string_view type, H&& handler,
              bool useCapture = false) {
    keep(listenNow(dispatcher, type, bound(std::forward<H>(handler)), useCapture));
  }
  // Any other registration: a pooled picture (frame::pooled), a frame callback, a tween's end.
  void keep(rt::Subscription subscription);
  // Calls `handler` once after `ms` of clock time, unless the bag empties first.
  template <typename H>
  void after(double ms, H&& handler) {
    keep(afterNow(ms, bound(std::forward<H>(handler))));
  }
  // Ends every registration of the bag.
  virtual void emptyBag();

  // A press handler: `tap(&Panel::onBuy)`, with values bound after the member (`tap(&Panel::onWash, attr)`),
  // or a callable. A std::function of the caller's arguments (or of none), or an rt::Function listener.
  template <typename H, typename... A>
  auto tap(H&& handler, A&&... values) {
    using F = std::remove_cvref_t<H>;
    std::weak_ptr<rt::NativeObject> alive = selfObject().weak_from_this();
    if constexpr (std::is_member_function_pointer_v<F>) {
      using Class = typename MemberClass<F>::type;
      if constexpr (sizeof...(A) > 0) {
        auto make = [handler, vs = std::make_tuple(std::forward<A>(values)...)](rt::NativeObject& self) {
          return [&object = asMember<Class>(self), handler, &vs] {
            std::apply([&](const auto&... v) { (object.*handler)(v...); }, vs);
          };
        };
        return Tap<decltype(make)>(std::move(alive), std::move(make));
      } else {
        auto make = [handler](rt::NativeObject& self) { return std::bind_front(handler, &asMember<Class>(self)); };
        using Call = decltype(make(std::declval<rt::NativeObject&>()));
        if constexpr (std::is_invocable_v<Call, rt::Args> || std::is_invocable_v<Call, const rt::Value&> ||
                      std::is_invocable_v<Call>) {
          return Tap<decltype(make)>(std::move(alive), std::move(make));
        } else {
          // Generic, so a member whose parameters come from no argument (a row's tap) is bound only
          // where a listener is asked for.
          auto listener = [handler](const auto& self) {
            return rt::bindWeak(std::shared_ptr<Class>(self, &asMember<Class>(*self)), handler);
          };
          return Tap<decltype(make), decltype(listener)>(std::move(alive), std::move(make), std::move(listener));
        }
      }
    } else {
      static_assert(sizeof...(A) == 0, "values are bound to member functions only");
      auto make = [f = F(std::forward<H>(handler))](rt::NativeObject&) -> const F& { return f; };
      return Tap<decltype(make)>(std::move(alive), std::move(make));
    }
  }

  // --- Gains ---
  // The gains panel of an award a request of this object brings (view::applyAward, or
  // services().playPrizeResult for a gains record made here): on `panel.on`, this object itself unless
  // given, held weakly, so a reply after it has gone is applied and plays nothing.
  //   .apply = [panel = gainsPanel({.top = 0})](Rs& rs) { view::applyAward(*rs.moAward, panel); }
  ::game::control::GainsPanel gainsPanel(::game::control::GainsPanel panel = {});

  // --- Widgets made per showing ---
  // Keeps `widget` until the bag empties, then drops it as the kit does; returns it. A widget taken off
  // earlier is left alone.
  template <typename T>
  std::shared_ptr<T> shown(std::shared_ptr<T> widget) {
    if (!widget) return widget;
    std::weak_ptr<T> held = widget;
    keep(rt::Subscription([held] {
      if (auto w = held.lock(); w && w->parent()) kit::drop(w);
    }));
    return widget;
  }
  // `member` (a data member or an std::array's element, never one of a vector that grows) shows `widget`
  // until the bag empties. A redraw replaces: what the member held is dropped as the kit drops, and the
  // member stands in the bag once however often it is redrawn. When the bag empties it is dropped and
  // emptied, unless it holds another widget than the last shown (one set by hand, or none) by then.
  template <typename T, typename U>
  std::shared_ptr<T>& shown(std::shared_ptr<T>& member, std::shared_ptr<U> widget) {
    std::shared_ptr<T> next = std::move(widget);
    if (member && member != next) kit::drop(member);
    member = std::move(next);
    if (ShownSlot* known = shownSlot(&member)) {
      known->widget = member;
      return member;
    }
    if (!member) return member;
    shownSlots_.push_back({&member, member});
    std::weak_ptr<rt::NativeObject> alive = selfObject().weak_from_this();
    keep(rt::Subscription([this, alive, slot = &member] {
      // Gone while the object is destroyed: the member is no more.
      if (alive.expired()) return;
      if (forgetSlot(slot, *slot)) kit::drop(*slot);
    }));
    return member;
  }
  template <typename T>  // `shown(member, nullptr)`: it shows nothing from now
  std::shared_ptr<T>& shown(std::shared_ptr<T>& member, std::nullptr_t) {
    return shown(member, std::shared_ptr<T>());
  }
  // `widget` shown as part of `group`: dropped when the group empties, on a redraw or with the bag. The
  // group stands in the bag once.
  template <typename T>
  std::shared_ptr<T> shown(Showing& group, std::shared_ptr<T> widget) {
    if (!widget) return widget;
    std::weak_ptr<T> held = widget;
    group.drops_.push_back([held] {
      if (auto w = held.lock(); w && w->parent()) kit::drop(w);
    });
    if (!group.inBag_) {
      group.inBag_ = true;
      std::weak_ptr<rt::NativeObject> alive = selfObject().weak_from_this();
      keep(rt::Subscription([alive, g = &group] {
        if (alive.expired()) return;
        g->inBag_ = false;
        g->empty();
      }));
    }
    return widget;
  }

  // Where keep() puts a registration now (a screen's activation has its own).
  virtual std::vector<rt::Subscription>& bagNow() { return bag_; }
  static void endAll(std::vector<rt::Subscription>& subscriptions);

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

 private:
  // The display object this is part of.
  rt::NativeObject& selfObject();
  template <typename Class>
  static Class& asMember(rt::NativeObject& self) {
    if constexpr (std::is_base_of_v<rt::NativeObject, Class>) return static_cast<Class&>(self);
    else return static_cast<Class&>(*dynamic_cast<ViewObject*>(&self));
  }

  // A member function, weakly; a ready rt::Function as it is (its identity kept); any other callable
  // behind a check that the object lives.
  template <typename H>
  rt::Function bound(H&& handler) {
    using F = std::remove_cvref_t<H>;
    if constexpr (std::is_same_v<F, rt::Function>) {
      return handler;
    } else if constexpr (std::is_member_function_pointer_v<F>) {
      using Class = typename MemberClass<F>::type;
      return rt::bindWeak(std::static_pointer_cast<Class>(selfObject().shared_from_this()), handler);
    } else {
      std::weak_ptr<rt::NativeObject> alive = selfObject().weak_from_this();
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

  rt::Subscription watchNow(const rt::Value& data, std::string_view path, const rt::Function& handler);
  rt::Subscription bridgeNow(std::string_view key, const rt::Function& handler);
  rt::Subscription listenNow(const std::shared_ptr<rt::EventDispatcher>& dispatcher, std::string_view type,
                             const rt::Function& handler, bool useCapture);
  rt::Subscription afterNow(double ms, const rt::Function& handler);

  // The members shown through shown(member, widget), each with the last widget it showed; a member stands
  // here while its entry stands in the bag.
  struct ShownSlot {
    const void* slot;
    std::weak_ptr<const void> widget;
  };
  ShownSlot* shownSlot(const void* slot);
  // Forgets `slot`; true when it still holds the last widget shown in it.
  bool forgetSlot(const void* slot, const std::shared_ptr<const void>& holds);

  std::vector<rt::Subscription> bag_;
  std::vector<ShownSlot> shownSlots_;
};

}  // namespace view
