#include "game/view/ViewSprite.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/base/Status.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "lib/data/CustomByteArray.h"

namespace view {

namespace {
// Every press on a screen or an alert, so that a change sent again is told from the program's own.
uint64_t& pressesOnScreens() {
  static uint64_t count = 0;
  return count;
}
// The last of them, on the stage (one press heard by several screens, or in both phases, counts once).
ViewSprite::Press& lastPress() {
  static ViewSprite::Press press;
  return press;
}
RT_CLASS_WIDE_STATE([] {
  pressesOnScreens() = 0;
  lastPress() = {};
});
void countPress(rt::Args args) {
  ++pressesOnScreens();
  const auto* e = args.empty() ? nullptr : args[0].asNative<rt::MouseEvent>();
  rt::FrameLoop* loop = frame::g::loopOrNull();
  if (!e || !loop) return;
  ViewSprite::Press& last = lastPress();
  const ViewSprite::Press now{e->stageX(), e->stageY(), loop->now(), last.index};
  if (now.x != last.x || now.y != last.y || now.when != last.when) last = {now.x, now.y, now.when, now.index + 1};
}
}  // namespace

// The listeners live on the screen's own dispatcher, so they cannot outlive it: capturing `this` is safe
// and lets the constructor listen before any shared pointer exists.
ViewSprite::ViewSprite()
    : firstAdded_(rt::makeFunction([this](rt::Args) { onFirstAdded(rt::Value()); })),
      press_(rt::makeFunction([this](rt::Args) { onPress(rt::Value()); })),
      counted_(rt::makeFunction([](rt::Args args) { countPress(args); })) {
  addEventListener(rt::Event::ADDED_TO_STAGE, firstAdded_);
  listeningForAdd_ = true;
  for (bool capture : {true, false}) addEventListener(rt::MouseEvent::MOUSE_DOWN, counted_, capture);
}

// The bag ends first, while what its handlers use still stands.
ViewSprite::~ViewSprite() { emptyBag(); }

std::shared_ptr<ViewSprite> ViewSprite::create() { return std::shared_ptr<ViewSprite>(new ViewSprite()); }

void ViewSprite::onFirstAdded(const rt::Value&) {
  if (!listeningForAdd_) return;
  listeningForAdd_ = false;
  removeEventListener(rt::Event::ADDED_TO_STAGE, firstAdded_);
  init();
}

void ViewSprite::init() {
  if (isInit) return;
  isInit = true;
  moduleInit();
  addStage();
}

void ViewSprite::addStage() {
  if (!isInit || !isOperating) return;
  isOperating = false;
  listenForPress(true);
  // A re-activation registers afresh, so each registration stands once.
  endAll(activation_);
  struct Activating {
    bool& on;
    explicit Activating(bool& flag) : on(flag) { on = true; }
    ~Activating() { on = false; }
  } activating(activating_);
  moduleAddStage();
}

void ViewSprite::delStage() {
  listenForPress(false);
  isOperating = true;
  moduleDelStage();
  emptyBag();
}

void ViewSprite::emptyBag() {
  endAll(activation_);
  ViewObject::emptyBag();
}

handle::FaultHandler ViewSprite::faults(std::string_view logText, std::string_view lostLine) {
  return [text = std::string(logText), lost = std::string(lostLine)](const handle::RequestFault& fault) {
    handle::showFault(fault,
                      {.refused = [](uint32_t result) { services().socketError(result); },
                       .wrongId = [] { services().socketIdError(); },
                       .unusable = [] { services().socketUnusable(); },
                       .outcomeUnknown = [] { services().outcomeUnknown(); },
                       .connectFailed = [] { services().connectFailed(); }},
                      {.wrongId = text, .lost = lost});
  };
}

uint64_t ViewSprite::admitChange(::game::net::SocketRequest& rq) {
  const uint32_t id = rq.bagID();
  auto bytes = rq.getByte();
  const std::span<const uint8_t> body = bytes.ok() ? (*bytes)->data() : std::span<const uint8_t>();
  const double now = frame::g::loop().now();
  auto& last = lastChange_;
  const uint64_t presses = pressesOnScreens();
  const Press press = lastPress();
  // The press that sends this one is the second tap of the press that sent the last, the next press, near
  // and soon: whatever the first changed since (a claim of all that finds the next quest finished) is asked
  // for by the same intention.
  const bool secondTap = press.index == last.press.index + 1 && press.when - last.press.when <= kSecondTapMs &&
                         std::abs(press.x - last.press.x) <= kSecondTapReach &&
                         std::abs(press.y - last.press.y) <= kSecondTapReach;
  const bool again = last.serial != 0 && last.id == id && last.presses != presses &&
                     (secondTap || std::ranges::equal(last.body, body));
  if (again && (!last.ended || now - last.at <= kSecondTapMs)) {
    if (secondTap) last.press = press;  // a third tap goes on from here
    if (last.ended) {
      auto redraw = last.ended;  // the call may send again
      redraw(*this);
    }
    return 0;
  }
  last = {.serial = last.serial + 1, .id = id, .body = {body.begin(), body.end()}, .at = now, .presses = presses,
          .press = press};
  return last.serial;
}

void ViewSprite::changeEnded(uint64_t serial, std::function<void(ViewSprite&)> screenPart) {
  if (lastChange_.serial != serial) return;
  if (!screenPart) {
    lastChange_ = {.serial = serial};
    return;
  }
  lastChange_.at = frame::g::loop().now();
  lastChange_.ended = std::move(screenPart);
}

void ViewSprite::alertOk(std::string_view titleId, std::string_view textId, std::string_view buttonId) {
  services().alert({.title = lang(std::string(titleId)),
                    .content = lang(std::string(textId)),
                    .exit = app::PromptButton{lang(std::string(buttonId)), {}}});
}

void ViewSprite::onPress(const rt::Value&) {
  listenForPress(false);
  isOperating = true;
}

void ViewSprite::listenForPress(bool on) {
  if (on == listeningForPress_) return;
  listeningForPress_ = on;
  // Both phases: the capture listener hears presses on children even when they stop the event, the other
  // one presses on the screen itself.
  for (bool capture : {true, false}) {
    if (on)
      addEventListener(rt::MouseEvent::MOUSE_DOWN, press_, capture);
    else
      removeEventListener(rt::MouseEvent::MOUSE_DOWN, press_, capture);
  }
}

}  // namespace view
