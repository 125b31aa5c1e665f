#pragma once
// StandInSdk: what every stand-in SDK shares. Answers go out on a later turn of the frame loop (the next
// frame, or after the answer's delay), never inside the call that asked; an answer whose outcome is
// "never" is dropped. A stand-in destroyed first delivers nothing more. It also raises the SDK's own
// events: those its script lists (after their delay, counted from start()) and those a test raises.
//
// EXAMPLE (a stand-in of some SDK):
//   void StandInPay::pay(const std::string& order) {
//     record("pay " + order);
//     answerLater("pay", [this](const Answer& a) { if (sink_) sink_(a); });
//   }

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ane/sdk/Script.h"

namespace ane::sdk {

class StandInSdk {
 public:
  using EventSink = std::function<void(const std::string& name, const Answer& fields)>;

  StandInSdk(std::string name, Script script);
  virtual ~StandInSdk();
  StandInSdk(const StandInSdk&) = delete;
  StandInSdk& operator=(const StandInSdk&) = delete;

  const std::string& sdkName() const { return name_; }
  Script& script() { return script_; }

  // Where the SDK's own events go (one sink; the adapter's listener).
  void setEventSink(EventSink sink) { eventSink_ = std::move(sink); }
  // Schedules the script's events; the first call only.
  void startScriptedEvents();
  // Raises an event of the SDK on the next frame (after `delayMs`).
  void raise(std::string name, std::shared_ptr<rt::Object> fields = rt::Object::create(), double delayMs = 0);

  // What the adapter asked of the SDK, in order ("purchase p1"): ids and codes only, never secrets.
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 protected:
  void record(std::string call) { calls_.push_back(std::move(call)); }
  // Takes the script's next answer to `operation` and delivers it later; returns a copy of it.
  Answer answerLater(std::string_view operation, std::function<void(const Answer&)> deliver);
  // Delivers `answer` later (after its delay), unless its outcome is Never.
  void deliverLater(const Answer& answer, std::function<void(const Answer&)> deliver);
  // Runs `run` on a later turn of the loop, unless the stand-in has gone.
  void later(double delayMs, std::function<void()> run);

 private:
  std::string name_;
  Script script_;
  EventSink eventSink_;
  bool eventsStarted_ = false;
  std::vector<std::string> calls_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ane::sdk
