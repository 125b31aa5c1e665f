#include "lib/device/AirSystemIdle.h"

#include "engine/base/ClassWideState.h"
#include "engine/device/KeepAwake.h"
#include "engine/display/EventDispatcher.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"

namespace lib {
namespace {

constexpr double kCheckRate = 0.1;  // calls per second: every 10 s

struct State {
  bool keepAwake = false;
  double span = 0;
  double lastActivity = 0;
  bool checking = false;
  rt::Function check;
  rt::Function press;
  std::weak_ptr<rt::EventDispatcher> root;
};

State& state() {
  static State s;
  return s;
}

double now() { return frame::g::time().getTime(); }

void stopChecking() {
  State& s = state();
  if (s.checking) frame::g::event().removeFPSEnterFrame(kCheckRate, s.check);
  s.checking = false;
}

void onCheck() {
  State& s = state();
  if (s.lastActivity + s.span < now()) {
    AirSystemIdle::SetKeepAwake(false);
    stopChecking();
  }
}

void startChecking() {
  State& s = state();
  if (s.checking) return;
  if (!s.check) s.check = rt::makeFunction([](rt::Args) { onCheck(); });
  frame::g::event().addFPSEnterFrame(kCheckRate, s.check, false).release();
  s.checking = true;
}

void onPress() {
  State& s = state();
  if (s.span <= 0) return;
  s.lastActivity = now();
  if (!s.keepAwake) {
    AirSystemIdle::SetKeepAwake(true);
    startChecking();
  }
}

}  // namespace

void AirSystemIdle::SetKeepAwake(bool on) {
  state().keepAwake = on;
  rt::KeepAwake::setEnabled(on);
}

bool AirSystemIdle::keepAwake() { return state().keepAwake; }

void AirSystemIdle::StartAwakeTime(double spanMs) {
  State& s = state();
  SetKeepAwake(true);
  s.span = spanMs;
  s.lastActivity = now();
  if (!s.press) s.press = rt::makeFunction([](rt::Args) { onPress(); });
  if (auto old = s.root.lock()) old->removeEventListener(rt::MouseEvent::MOUSE_DOWN, s.press);
  s.root.reset();
  if (auto root = frame::g::bridge().swfRoot().nativeRef<rt::EventDispatcher>()) {
    root->addEventListener(rt::MouseEvent::MOUSE_DOWN, s.press);
    s.root = root;
  }
  startChecking();
}

void AirSystemIdle::EndAwakeTime() {
  State& s = state();
  SetKeepAwake(false);
  s.span = 0;
  if (auto root = s.root.lock()) root->removeEventListener(rt::MouseEvent::MOUSE_DOWN, s.press);
  s.root.reset();
  stopChecking();
}

void AirSystemIdle::UserDo() {
  if (state().span > 0) state().lastActivity = now();
}

void AirSystemIdle::resetForTesting() {
  state() = State{};
  rt::KeepAwake::resetForTesting();
}

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::AirSystemIdle::resetForTesting);
