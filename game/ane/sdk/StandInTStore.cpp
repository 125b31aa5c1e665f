#include "game/ane/sdk/StandInTStore.h"

#include "game/ane/sdk/StandInAppStore.h"

namespace ane::sdk {

StandInTStore::StandInTStore(Script script) : StandInSdk("tstore", std::move(script)) {}

void StandInTStore::deliver(TStoreStatus status) {
  if (listener_) listener_(status);
}

void StandInTStore::start(bool release) {
  record(release ? "start release" : "start debug");
  throwScriptedError(script(), "startError");
  answerLater("start", [this](const Answer& a) {
    deliver({TStoreStatus::Kind::Start, std::to_string(a.code), a.ok() ? "" : a.message});
  });
  startScriptedEvents();
}

void StandInTStore::pay(const std::string& appId, const std::string& productId, const std::string& productName,
                        const std::string& tid, const std::string& bpInfo) {
  record("pay " + appId + " " + productId + " name:" + productName + " tid:" + tid + " bp:" + bpInfo);
  answerLater("pay", [this](const Answer& a) {
    std::string level = a.text("level");
    if (level.empty() && a.value("level").isNullish()) {
      if (a.ok()) {
        std::string tx = a.text("transactionId");
        if (tx.empty()) tx = "TX" + std::to_string(++counter_);
        std::string receipt = a.text("receipt");
        if (receipt.empty()) receipt = "signed-receipt-" + tx;
        level = "0|" + tx + "|" + receipt;
      } else {
        level = std::to_string(a.code == 0 ? 1 : a.code) + "|";
      }
    }
    deliver({TStoreStatus::Kind::Payment, std::to_string(a.code), level});
  });
}

void StandInTStore::report(const std::string& code, const std::string& level) {
  later(0, [this, code, level] { deliver({TStoreStatus::Kind::Other, code, level}); });
}

}  // namespace ane::sdk
