// The player hub's web replies (outside text from the notice, guide and invitation servers): the JSON with
// its strings' raw line breaks made "<br>" (a break written as a JSON escape stays the character), and the
// invitation body's result id.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/rules/UserRules.h"
#include "game/model/rules/WebReplies.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void checkStrings(const rt::Value& v, int depth) {
  if (depth > 64) return;
  if (v.isString()) {
    const std::string s = v.toString();
    if (s.find('\n') != std::string::npos || s.find('\r') != std::string::npos) std::abort();
    return;
  }
  if (const rt::Array* a = v.asArray())
    for (size_t i = 0; i < a->size(); ++i) checkStrings(a->get(i), depth + 1);
  if (const rt::Object* o = v.asObject())
    for (const auto& [key, value] : o->entries()) checkStrings(value, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const std::string text(fuzz::textOf(data, size));
  // Without an escape in the reply, no text keeps a line break.
  if (auto parsed = model::rules::parseWithBreaks(text); parsed && text.find('\\') == std::string::npos)
    checkStrings(*parsed, 0);
  const std::string id = model::rules::user::invitationResultId(text);
  if (id != "GGSreturnNetError") {
    if (id.size() > 9 + 16) std::abort();
    for (char c : id.substr(9))
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) std::abort();
  }
  (void)model::rules::user::invitationAccepted(text);
  return 0;
}
