#include "frame/g.h"

#include "frame/bridge/ObjBridge.h"

#include <memory>

#include <stdexcept>

#include "engine/app/WallClock.h"
#include "engine/base/Check.h"
#include "engine/base/ClassWideState.h"
#include "engine/services/Services.h"
#include "engine/value/Json.h"

namespace frame {
namespace {

std::unique_ptr<MuroFrame>& holder() {
  static std::unique_ptr<MuroFrame> frame;
  return frame;
}
bool& making() {
  static bool flag = false;
  return flag;
}
rt::Services*& attached() {
  static rt::Services* services = nullptr;
  return services;
}

}  // namespace

MuroFrame& g::instance() {
  auto& frame = holder();
  if (!frame) {
    // A manager that reached the facade while being made would start a second instance.
    RT_CHECK(!making(), "the framework was reached while its instance was being made");
    making() = true;
    frame = std::make_unique<MuroFrame>();
    making() = false;
  }
  return *frame;
}

std::string g::jsonGetStr(const rt::Value& o) {
  instance();
  auto text = rt::jsonStringify(o);
  if (!text.ok()) throw std::invalid_argument(text.status().message());
  return *text;
}

rt::Value g::jsonGetObj(std::string_view str) {
  instance();
  auto value = rt::jsonParse(str);
  if (!value.ok()) throw std::invalid_argument(value.status().message());
  return *value;
}

MinFrame& MinFrame::getInstance() {
  static MinFrame holder;
  return holder;
}

rt::Services& g::services() {
  RT_CHECK(attached() != nullptr, "no services are attached to the framework");
  return *attached();
}

rt::Services* g::servicesOrNull() { return attached(); }
rt::FrameLoop& g::loop() { return services().loop(); }
rt::FrameLoop* g::loopOrNull() { return attached() ? &attached()->loop() : nullptr; }
rt::TweenManager& g::tweens() { return services().tweens(); }
rt::TweenManager* g::tweensOrNull() { return attached() ? &attached()->tweens() : nullptr; }
rt::HttpClient& g::http() { return services().http(); }
rt::SoundMixer& g::audio() { return services().audio(); }

void g::attach(rt::Services* services) { attached() = services; }

double g::wallClockMs() {
  const rt::Services* services = attached();
  return services ? services->loop().wallClockMs() : rt::systemEpochMs();
}

void g::release() {
  // The program's root and named objects go first, while the instance stands: their parts drop their
  // listeners on it as they go. Anything that still reaches the facade while the instance goes makes a
  // new one; that goes too, so no instance outlives the release.
  if (holder()) holder()->bridge().releaseHeld();
  while (holder()) {
    std::unique_ptr<MuroFrame> going = std::move(holder());
    going.reset();
  }
}

bool g::exists() { return holder() != nullptr; }

}  // namespace frame

RT_CLASS_WIDE_STATE([] { ::frame::MinFrame::getInstance().resetForTesting(); });
