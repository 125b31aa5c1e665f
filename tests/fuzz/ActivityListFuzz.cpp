// The activity server's list (outside text) into activities, their banner addresses and the clean-up of the
// banner folder; and the same bytes as a request head to the development server's activity answers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/value/Object.h"
#include "game/model/rules/progression/PromotionRules.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/Promotion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const std::string text(fuzz::textOf(data, size));
  const std::string base = "http://127.0.0.1:3080/";
  if (auto list = model::progression::promotion::parseActivities(text)) {
    std::vector<std::string> stored;
    for (const auto& a : *list) {
      auto address = model::progression::promotion::bannerAddress(base, a.imageLink);
      if (!address) continue;
      // A banner never leaves the base: no climbing segment survives.
      if (address->rfind(base, 0) != 0 || address->find("/../") != std::string::npos) std::abort();
      stored.push_back(*address);
      stored.push_back(*address + ".old");
    }
    stored.push_back("http://elsewhere/x.png");
    for (const auto& path : model::progression::promotion::staleBanners(base, *list, stored))
      if (path.rfind(base, 0) != 0) std::abort();
  }
  auto sample = rt::Object::create();
  (void)devserver::answerPromotionHttp(rt::Value(sample), text);
  return 0;
}
