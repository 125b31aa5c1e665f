// The start-up notice's reply (outside text from the notice server) into its entries and their plain bodies.
#include <cstdint>
#include <cstdlib>

#include "game/model/rules/LoginRules.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const std::string text = model::rules::login::noticeLineBreaks(fuzz::textOf(data, size));
  if (text.find('\n') != std::string::npos || text.find('\r') != std::string::npos) std::abort();
  auto entries = model::rules::login::parseNoticeEntries(text);
  if (!entries) return 0;
  for (const auto& e : *entries) {
    if (e.title.empty()) std::abort();  // untitled entries are skipped
    (void)model::rules::login::noticePlainText(e.content);
  }
  return 0;
}
