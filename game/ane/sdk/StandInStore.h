#pragma once
// StandInStore: the common part of the scripted store SDKs. An operation's answer becomes a report of the
// SDK on a later frame: a success carries the SDK's own success code, a failure or a cancel the answer's
// code; the answer's "level" field, when given, is the report's level (else the code as text) and its
// "data" field the report's data (else the answer's other fields as an object). The SDK's own events
// (logout, an invalid session …) are raised with StandInSdk::raise or listed in the script; their fields
// "code", "level" and "data" fill the report the same way.
//
// A script may make start() throw: {"options": {"startThrows": true}}.

#include <string>
#include <string_view>

#include "game/ane/sdk/StandInSdk.h"
#include "game/ane/sdk/StoreReport.h"

namespace ane::sdk {

class StandInStore : public StandInSdk {
 public:
  StandInStore(std::string name, Script script);

 protected:
  void sinkReports(StoreReportSink sink);
  // Takes the operation's next answer and reports it later as `kind`; returns the answer.
  Answer answerAs(std::string_view operation, std::string kind, int64_t successCode);
  // Reports at once on a later frame.
  void reportLater(StoreReport report, double delayMs = 0);
  // Throws the scripted start error, if the script asks for one.
  void throwIfScripted(std::string_view where) const;
  // The report an answer makes.
  static StoreReport reportOf(std::string kind, const Answer& a, int64_t successCode);
  const StoreReportSink& reportSink() const { return sink_; }
  void reportSinkOrNothing(const StoreReport& report) const {
    if (sink_) sink_(report);
  }

 private:
  StoreReportSink sink_;
};

}  // namespace ane::sdk
