#include "game/ane/sdk/StandInSdk.h"

#include "engine/app/FrameLoop.h"
#include "frame/g.h"

namespace ane::sdk {

StandInSdk::StandInSdk(std::string name, Script script) : name_(std::move(name)), script_(std::move(script)) {}

StandInSdk::~StandInSdk() { *alive_ = false; }

void StandInSdk::later(double delayMs, std::function<void()> run) {
  rt::FrameLoop* loop = frame::g::loopOrNull();
  if (!loop) return;
  std::weak_ptr<bool> alive = alive_;
  auto guarded = [alive, run = std::move(run)] {
    if (auto a = alive.lock(); a && *a) run();
  };
  if (delayMs <= 0) {
    loop->post(std::move(guarded));
  } else {
    // The timer's token is let go: the guard keeps a late answer from reaching a stand-in that has gone.
    loop->setTimeout(delayMs, std::move(guarded)).release();
  }
}

void StandInSdk::deliverLater(const Answer& answer, std::function<void(const Answer&)> deliver) {
  if (answer.outcome == Outcome::Never) return;
  later(answer.delayMs, [answer, deliver = std::move(deliver)] { deliver(answer); });
}

Answer StandInSdk::answerLater(std::string_view operation, std::function<void(const Answer&)> deliver) {
  Answer answer = script_.next(operation);
  deliverLater(answer, std::move(deliver));
  return answer;
}

void StandInSdk::startScriptedEvents() {
  if (eventsStarted_) return;
  eventsStarted_ = true;
  for (const ScriptedEvent& e : script_.events()) raise(e.name, e.fields->clone(), e.afterMs);
}

void StandInSdk::raise(std::string name, std::shared_ptr<rt::Object> fields, double delayMs) {
  later(delayMs, [this, name = std::move(name), fields = std::move(fields)] {
    if (!eventSink_) return;
    Answer a = Answer::success(fields);
    eventSink_(name, a);
  });
}

}  // namespace ane::sdk
