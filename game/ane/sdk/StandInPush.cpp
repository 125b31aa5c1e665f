#include "game/ane/sdk/StandInPush.h"

#include "game/ane/sdk/StandInAppStore.h"

namespace ane::sdk {

StandInPush::StandInPush(Script script) : StandInSdk("push", std::move(script)) {}

void StandInPush::start() {
  record("start");
  throwScriptedError(script(), "startError");
  startScriptedEvents();
}

void StandInPush::setListener(std::function<void(const std::string&, const std::string&)> listener) {
  setEventSink([listener](const std::string& name, const Answer& a) {
    if (listener) listener(name, a.text("text"));
  });
}

}  // namespace ane::sdk
