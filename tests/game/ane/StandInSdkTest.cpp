// The stand-in SDKs' base: scripts, answers on a later frame, events, and records kept between runs.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "game/ane/sdk/PendingList.h"
#include "game/ane/sdk/StandInSdk.h"
#include "game/ane/sdk/StandInStores.h"
#include "tests/game/ane/AneFixture.h"

namespace ane::sdk {
namespace {

using testing::AneTest;

class Probe : public StandInSdk {
 public:
  using StandInSdk::StandInSdk;
  void ask(const std::string& op) {
    // Noted before the answer is asked for, so an operation that is never answered still appears
    // in calls().
    record(op);
    answerLater(op, [this](const Answer& a) { got.push_back(a); });
  }
  std::vector<Answer> got;
};

class StandInSdkTest : public AneTest {};

TEST_F(StandInSdkTest, ScriptAnswersInTurnAndKeepsItsLastAnswer) {
  auto script = Script::parse(R"({
    "options": {"supported": false, "version": "2.1"},
    "answers": {
      "purchase": [{"outcome": "cancel", "code": 2}, {"outcome": "failure", "code": 7, "message": "m"},
                   {"transactionId": "T1", "receipt": "R1", "delay": 500}],
      "setup": {"outcome": "never"},
      "bad": 5
    },
    "events": [{"event": "logout", "after": 100, "reason": "kick"}, {"after": 3}]
  })");
  ASSERT_TRUE(script.ok()) << script.status().message();
  Script s = std::move(script).value();
  // The script's false wins over the true passed in, which is only the fallback for a missing
  // option.
  EXPECT_FALSE(s.flag("supported", true));
  EXPECT_EQ(s.optionText("version"), "2.1");
  EXPECT_EQ(s.next("purchase").outcome, Outcome::Cancel);
  Answer failed = s.next("purchase");
  EXPECT_EQ(failed.outcome, Outcome::Failure);
  EXPECT_EQ(failed.code, 7);
  EXPECT_EQ(failed.message, "m");
  // The third entry answers the third request and, being the last, the fourth as well.
  for (int i = 0; i < 2; ++i) {
    Answer paid = s.next("purchase");
    EXPECT_TRUE(paid.ok());
    EXPECT_EQ(paid.text("receipt"), "R1");
    EXPECT_EQ(paid.delayMs, 500);
    // Changes only the delivered answer; the next request must still read R1.
    paid.with("receipt", "changed");
  }
  EXPECT_EQ(s.next("purchase").text("receipt"), "R1") << "a delivered answer cannot change the script";
  EXPECT_EQ(s.next("setup").outcome, Outcome::Never);
  EXPECT_TRUE(s.next("bad").ok()) << "a member of the wrong kind is skipped";
  EXPECT_TRUE(s.next("unnamed").ok());
  ASSERT_EQ(s.events().size(), 1u) << "an event needs a name";
  EXPECT_EQ(s.events()[0].fields->get("reason").toString(), "kick");

  // The text must parse and its root must be an object, so an array or a bare string is refused
  // like broken JSON.
  for (const char* bad : {"", "[]", "{", "\"x\""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Script::parse(bad).ok());
  }
}

TEST_F(StandInSdkTest, AnswersComeOnALaterFrameAfterTheirDelayOrNever) {
  Script s;
  s.set("a", {Answer::success()}).set("b", {Answer::failure(3, "", 1000)}).set("c", {Answer::never()});
  Probe sdk("probe", s);
  sdk.ask("a");
  sdk.ask("b");
  sdk.ask("c");
  EXPECT_TRUE(sdk.got.empty()) << "never inside the call";
  // Only "a" has no delay; "b" waits for 1000 ms and "c" is never answered.
  stepFrames(1);
  ASSERT_EQ(sdk.got.size(), 1u);
  advanceWithFrames(1100);
  ASSERT_EQ(sdk.got.size(), 2u);
  EXPECT_EQ(sdk.got[1].code, 3);
  advanceWithFrames(100000);
  EXPECT_EQ(sdk.got.size(), 2u);
  EXPECT_EQ(sdk.calls(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(StandInSdkTest, AStandInThatHasGoneDeliversNothing) {
  Script s;
  s.set("a", {Answer::success({}, 500)});
  std::vector<std::string> events;
  {
    // The probe goes away with an answer due in 500 ms and a raised event still waiting. The list
    // of events is declared outside so that it outlives the probe and can show a late delivery.
    Probe sdk("probe", s);
    sdk.setEventSink([&](const std::string& name, const Answer&) { events.push_back(name); });
    sdk.ask("a");
    sdk.raise("logout");
  }
  advanceWithFrames(1000);
  EXPECT_TRUE(events.empty());
}

TEST_F(StandInSdkTest, ScriptedEventsStartOnceAndTestsRaiseMore) {
  Script s;
  s.event({"logout", 200, rt::Object::create()});
  Probe sdk("probe", s);
  std::vector<std::string> events;
  sdk.setEventSink([&](const std::string& name, const Answer&) { events.push_back(name); });
  sdk.startScriptedEvents();
  // A second start must not schedule the events again, or "logout" would appear twice at the end.
  sdk.startScriptedEvents();
  // Raised after the scripted event was scheduled, yet delivered first, because that one waits for
  // 200 ms.
  sdk.raise("sessionInvalid");
  stepFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"sessionInvalid"}));
  advanceWithFrames(300);
  EXPECT_EQ(events, (std::vector<std::string>{"sessionInvalid", "logout"}));
}

TEST_F(StandInSdkTest, AnEventsCodeIsHeldToWhatADoubleCarriesAsAnAnswersIs) {
  auto script = Script::parse(R"({
    "answers": {"start": {"outcome": "failure", "code": 1e300}},
    "events": [{"event": "up", "code": 1e300}, {"event": "down", "code": -1e300}, {"event": "plain", "code": 7.9},
               {"event": "text", "code": "12"}]})");
  ASSERT_TRUE(script.ok());
  StandInNd91 sdk(*script);
  std::map<std::string, int64_t> codes;
  sdk.setReportSink([&](const StoreReport& r) { codes[r.kind] = r.code; });
  sdk.start(1, "key", 0);
  stepFrames(2);
  // Codes are held to 9e15 either way, which is below 2^53 and so exact in a double. The fraction
  // of 7.9 is cut off, and a code given as text counts as 0.
  const std::map<std::string, int64_t> expected{
      {"init", 9'000'000'000'000'000}, {"up", 9'000'000'000'000'000}, {"down", -9'000'000'000'000'000},
      {"plain", 7}, {"text", 0}};
  EXPECT_EQ(codes, expected);
}

TEST_F(StandInSdkTest, PendingRecordsOutliveTheListAndADamagedFileReadsEmpty) {
  // The "sdk" folder does not exist yet; saving has to create it.
  const auto file = dir() / "sdk" / "store.json";
  {
    PendingList pending(file);
    pending.add(rt::Object::create({{"identifier", "T1"}, {"n", 1}}));
    pending.add(rt::Object::create({{"identifier", "T2"}, {"n", 2}}));
    // find() hands out the record itself, so the change is made in place and save() then writes
    // it.
    pending.find("identifier", "T2")->set("n", 3);
    pending.save();
  }
  PendingList again(file);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again.find("identifier", "T2")->get("n").toNumber(), 3);
  EXPECT_TRUE(again.remove("identifier", "T1"));
  EXPECT_FALSE(again.remove("identifier", "T1"));
  // A fresh list reads the file and finds one record, so remove() has written its change without a
  // call to save().
  EXPECT_EQ(PendingList(file).size(), 1u);

  std::ofstream(file, std::ios::trunc) << "[{\"identifier\": ";
  EXPECT_EQ(PendingList(file).size(), 0u);
  // Of the four elements only the object is kept.
  EXPECT_EQ(PendingList::decode(R"([1, "x", {"a": 1}, null])").size(), 1u);
  // Without a file the list works in memory alone.
  PendingList memory;
  memory.add(rt::Object::create());
  EXPECT_EQ(memory.size(), 1u);
}

}  // namespace
}  // namespace ane::sdk
