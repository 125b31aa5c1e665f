#include "game/ane/sdk/StandInStore.h"

#include "game/ane/sdk/SdkError.h"

namespace ane::sdk {

StandInStore::StandInStore(std::string name, Script script) : StandInSdk(std::move(name), std::move(script)) {}

void StandInStore::sinkReports(StoreReportSink sink) {
  sink_ = std::move(sink);
  setEventSink([this](const std::string& name, const Answer& fields) {
    StoreReport r = reportOf(name, fields, 0);
    if (fields.fields->has("code")) r.code = fields.wholeNumber("code");
    if (!fields.fields->has("level")) r.level = std::to_string(r.code);
    if (sink_) sink_(r);
  });
}

StoreReport StandInStore::reportOf(std::string kind, const Answer& a, int64_t successCode) {
  StoreReport r;
  r.kind = std::move(kind);
  r.code = a.ok() ? successCode : a.code;
  r.level = a.fields->has("level") ? a.text("level") : std::to_string(r.code);
  if (a.fields->has("data")) {
    r.data = a.value("data");
  } else {
    auto data = a.fields->clone();
    data->remove("level");
    data->remove("code");
    // What a stand-in hands over as a session is no report data: a real SDK gives it only by its getter.
    for (const char* secret : {"session", "token", "payToken", "pfkey"}) data->remove(secret);
    if (!data->empty()) r.data = rt::Value(data);
  }
  return r;
}

Answer StandInStore::answerAs(std::string_view operation, std::string kind, int64_t successCode) {
  return answerLater(operation, [this, kind = std::move(kind), successCode](const Answer& a) {
    if (sink_) sink_(reportOf(kind, a, successCode));
  });
}

void StandInStore::reportLater(StoreReport report, double delayMs) {
  later(delayMs, [this, report = std::move(report)] {
    if (sink_) sink_(report);
  });
}

void StandInStore::throwIfScripted(std::string_view where) const {
  if (const_cast<StandInStore*>(this)->script().flag("startThrows", false))
    throw SdkError("Error", 3500, std::string(where) + " : 扩展不可用");
}

}  // namespace ane::sdk
