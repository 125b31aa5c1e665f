// The start-up notice's reply (outside text from the notice server) into its entries and their plain bodies.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/model/rules/LoginRules.h"
#include "game/model/rules/WebReplies.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const std::string_view text = fuzz::textOf(data, size);
  const std::string broken = model::rules::htmlLineBreaks(text);
  if (broken.find('\n') != std::string::npos || broken.find('\r') != std::string::npos) std::abort();
  auto entries = model::rules::login::parseNoticeEntries(text);
  const bool escapes = text.find('\\') != std::string_view::npos;
  if (!entries) return 0;
  for (const auto& e : *entries) {
    if (e.title.empty()) std::abort();  // untitled entries are skipped
    for (const std::string* t : {&e.title, &e.content, &e.createTime})
      // A break as it is in a text is "<br>"; one stays only where the reply wrote it as an escape.
      if (!escapes && (t->find('\n') != std::string::npos || t->find('\r') != std::string::npos)) std::abort();
    (void)model::rules::login::noticePlainText(e.content);
  }
  return 0;
}
