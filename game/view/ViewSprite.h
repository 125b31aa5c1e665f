#pragma once
// ViewSprite: the base of every screen. It runs init() on its first addition to the display, keeps the
// activation gate (isInit, isOperating) and carries the flags the main stage reads to decide the bars.
//
// A screen overrides the three module steps, never the life-cycle operations themselves:
//   moduleInit()      one-time set-up, before the first activation
//   moduleAddStage()  activation: build lists, register bridge handlers, start requests
//   moduleDelStage()  tear-down of what is particular to the screen
//
// The screen's registrations go in its bag (ViewObject.h): watch(), onBridge(), listen(), keep() and after()
// each add one. The bag empties at delStage (after moduleDelStage) and with the screen; what moduleAddStage
// registered also ends before a re-activation runs it again, so each of its registrations stands once.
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
#include <cstdint>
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
#include "game/view/ViewObject.h"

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

class ViewSprite : public rt::Sprite, public IView, public ViewObject {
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

  size_t bagSize() const override { return ViewObject::bagSize() + activation_.size(); }

  // --- Requests ---
  // Sends `rq` through the request road; exactly one of the endings' parts runs as `Ending` says. The
  // request has no owner: an accepted reply is applied even after the screen has gone. Public for the flows
  // that send for a screen (the quest rewards'): their taps are the screen's. False when nothing was sent,
  // the rest of a double tap.
  //   send(rq, {.changesState = true},
  //        {.apply = applyWash, .show = &WashPointPanel::onWashed, .fault = faults(keys::kLogWashWrongId)});
  //
  // A request that changes state is sent once for a double tap: the same one as the screen's last (its
  // class and body bytes, or its class from a press that is the second tap of the press that sent the last,
  // within kSecondTapMs and kSecondTapReach of it) while that is in flight, or within kSecondTapMs of its
  // send or its ending, is the rest of the player's one intention and is not sent. In flight, the first's ending redraws for both;
  // once it has ended, its screen part (.show or .failed) runs again, so what the second tap locked is let
  // go. A press after that time is a new one, as a repeatable action (the attribute points) wants; so is
  // one after another change went between (a slot list put back as it was), and one after a refusal, which
  // changed nothing. The same change sent with no press on a screen since is the program's own (a flow
  // that asks again), no second tap.
  template <typename Rq>
  bool send(std::shared_ptr<Rq> rq, handle::RequestOptions options, Ending<typename Rq::Reply> ending) {
    using Reply = typename Rq::Reply;
    uint64_t change = 0;
    if (options.changesState && (change = admitChange(*rq)) == 0) return false;
    std::weak_ptr<rt::NativeObject> alive = weak_from_this();
    handle::FaultHandler fault = ending.fault ? std::move(ending.fault) : faults({});
    handle::request(
        std::move(rq), options, nullptr,
        [alive, change, apply = std::move(ending.apply), show = std::move(ending.show)](Reply& reply) {
          if (apply) apply(reply);
          auto self = alive.lock();
          if (!self) return;
          auto& screen = static_cast<ViewSprite&>(*self);
          if (change != 0)
            screen.changeEnded(change, [show, kept = std::make_shared<Reply>(reply)](ViewSprite& s) {
              if (show) show(s, *kept);
            });
          if (show) show(screen, reply);
        },
        [alive, change, fault = std::move(fault), failed = std::move(ending.failed)](const handle::RequestFault& f) {
          fault(f);
          auto self = alive.lock();
          if (!self) return;
          auto& screen = static_cast<ViewSprite&>(*self);
          if (change != 0 && f.refused()) {
            screen.changeEnded(change, nullptr);
          } else if (change != 0) {
            handle::RequestFault kept = f;
            kept.reply = nullptr;  // valid only during this call
            screen.changeEnded(change, [failed, kept](ViewSprite& s) {
              if (failed) failed(s, kept);
            });
          }
          if (failed) failed(screen, f);
        });
    return true;
  }
  template <typename Rq>
  bool send(const Rq& rq, handle::RequestOptions options, std::type_identity_t<Ending<typename Rq::Reply>> ending) {
    return send(std::make_shared<Rq>(rq), options, std::move(ending));
  }

  // The default reaction (handle::showFault) through the screens' services: a refusal shows the server's
  // text; a reply of another id logs `logText` with both ids and reopens the login window; a request that
  // changes state and lost its answer says its outcome is unknown; otherwise a body cut off or no reply
  // shows the connection's alert (asked for with alertOnFailure), once; a lost request logs `lostLine`
  // when given. Public for the flows that send for a screen (the friend list's, the quest rewards').
  static handle::FaultHandler faults(std::string_view logText, std::string_view lostLine = {});

 protected:
  ViewSprite();

  virtual void moduleInit() {}
  virtual void moduleAddStage() {}
  virtual void moduleDelStage() {}

  // The bag, tap and shown are ViewObject's; the bag also empties at delStage.
  void emptyBag() override;

  // --- Alerts ---
  // The shell's alert, texts looked up already.
  static void alert(const app::PromptOptions& dialog) { services().alert(dialog); }
  // Title, text and one button that only closes it (ids of the language pack).
  static void alertOk(std::string_view titleId, std::string_view textId, std::string_view buttonId = texts::kGZD00009);
  // A prompt of the catalogue is `prompt(prompts::X{...})` and `closePrompt(alert)` (below the class): free
  // functions, so that a screen's own helpers of those names still stand.

 public:
  // A press on the stage: where and when it went down, and its place among the presses on screens.
  struct Press {
    double x = 0, y = 0, when = 0;
    uint64_t index = 0;
  };

 private:
  std::vector<rt::Subscription>& bagNow() override { return activating_ ? activation_ : ViewObject::bagNow(); }

  void onFirstAdded(const rt::Value& event);
  void onPress(const rt::Value& event);
  void listenForPress(bool on);

  // The serial a state change is sent under, or 0 when it is the rest of a double tap (see send).
  uint64_t admitChange(::game::net::SocketRequest& rq);
  // The change has ended; `screenPart` is its redraw or undo, for a second tap that comes after; none for a
  // refusal, after which the same press is sent again.
  void changeEnded(uint64_t serial, std::function<void(ViewSprite&)> screenPart);

  // The last state change the screen sent.
  struct SentChange {
    uint64_t serial = 0;
    uint32_t id = 0;
    std::vector<uint8_t> body;
    double at = 0;  // the loop clock at its send, then at its ending
    uint64_t presses = 0;  // the presses on screens counted at its send
    Press press;  // the last of them
    std::function<void(ViewSprite&)> ended;  // empty while in flight
  };
  SentChange lastChange_;

  rt::Function firstAdded_;
  rt::Function press_;
  rt::Function counted_;  // every press, for send
  bool listeningForAdd_ = false;
  bool listeningForPress_ = false;
  std::vector<rt::Subscription> activation_;  // made by the running moduleAddStage
  bool activating_ = false;
};

}  // namespace view
