#include "game/ane/sdk/StandInSms.h"

#include "game/ane/sdk/StandInAppStore.h"

namespace ane::sdk {

StandInSms::StandInSms(Script script) : StandInSdk("sms", std::move(script)) {}

void StandInSms::start() {
  record("start");
  throwScriptedError(script(), "startError");
}

void StandInSms::listenReceived() {
  record("listen");
  listening_ = true;
}

void StandInSms::send(const std::string& address, const std::string& text) {
  record("send " + address + " " + text);
  Answer a = answerLater("send", [this](const Answer& answer) {
    if (answer.ok()) {
      if (listener_.sent) listener_.sent();
    } else if (listener_.cancelled) {
      listener_.cancelled(answer.message);
    }
  });
  if (a.outcome == Outcome::Success && !a.text("reply").empty()) {
    const std::string from = a.text("replyFrom").empty() ? address : a.text("replyFrom");
    receive(from, a.text("reply"), a.delayMs + a.number("replyDelay", 2000));
  }
}

void StandInSms::receive(const std::string& sender, const std::string& text, double delayMs) {
  later(delayMs, [this, sender, text] {
    if (listening_ && listener_.received) listener_.received(sender, text);
  });
}

}  // namespace ane::sdk
