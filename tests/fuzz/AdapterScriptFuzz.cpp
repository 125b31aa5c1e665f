// The stand-in SDKs' inputs: a script book or script (a developer's file) and a store's kept records.
#include <cstdint>
#include <cstdlib>

#include "game/ane/sdk/PendingList.h"
#include "game/ane/sdk/Script.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const auto text = fuzz::textOf(data, size);
  if (auto script = ane::sdk::Script::parse(text); script.ok()) {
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
