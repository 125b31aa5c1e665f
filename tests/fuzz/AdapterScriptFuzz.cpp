// The stand-in SDKs' inputs: a script book or script (a developer's file) and a store's kept records. A
// script also drives a stand-in store over a few frames, so its answers and events become reports.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/services/Services.h"
#include "frame/g.h"
#include "game/ane/sdk/PendingList.h"
#include "game/ane/sdk/Script.h"
#include "game/ane/sdk/SdkError.h"
#include "game/ane/sdk/StandInStores.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The script's events and its start answer, reported as a store SDK reports them.
void runAsStore(const ane::sdk::Script& script) {
  auto clock = std::make_shared<rt::ManualClock>();
  rt::FrameLoop loop(clock);
  rt::Services services(loop);
  rt::Services* before = frame::g::servicesOrNull();
  frame::g::attach(&services);
  {
    ane::sdk::StandInNd91 store(script);
    store.setReportSink([](const ane::sdk::StoreReport& r) {
      if (r.kind.empty()) std::abort();
    });
    try {
      store.start(1, "key", 0);
    } catch (const ane::sdk::SdkError&) {
      // A script may make the start throw.
    }
    for (int i = 0; i < 3; ++i) {
      clock->advance(1000);
      loop.runFrame();
    }
  }
  loop.runFrame();  // what was still due finds the stand-in gone
  frame::g::attach(before);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const auto text = fuzz::textOf(data, size);
  if (auto script = ane::sdk::Script::parse(text); script.ok()) {
    runAsStore(*script);
    for (const char* op : {"setup", "purchase", "login"}) {
      ane::sdk::Answer a = script->next(op);
      if (a.delayMs < 0 || !a.fields) std::abort();
      (void)a.text("receipt");
    }
  }
  if (auto book = ane::sdk::ScriptBook::parse(text); book.ok()) (void)book->of("appStore").next("purchase");
  for (const auto& record : ane::sdk::PendingList::decode(text))
    if (!record) std::abort();
  return 0;
}
