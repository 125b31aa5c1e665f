// The store SDKs' answers the adapters read: login and payment replies as JSON, the level texts of the
// Xiaomi, ChangWan and 91 reports and the share SDK's result.
#include <cstdint>
#include <cstdlib>

#include "game/ane/tables/AndroidStoreRules.h"
#include "game/ane/tables/EwanRules.h"
#include "game/ane/tables/QQRules.h"
#include "game/ane/tables/SocialRules.h"
#include "game/ane/tables/UnionRules.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const auto text = fuzz::textOf(data, size);
  using namespace ane::tables;
  if (const QQLogin login = qqLogin(text); login.ok && login.openid.empty()) std::abort();
  (void)errorId(qqLogin(text).errorCode);
  (void)qqPayReply(text);
  if (const UnionLogin login = unionLogin(text); login.ok && (login.uid.empty() || login.session.empty())) std::abort();
  (void)unionLogout(text);
  if (const DjoyLogin login = djoyLogin(text); login.ok && login.token.empty()) std::abort();
  (void)djoyPaid(text);
  if (const MiuiLogin login = miuiLogin(text); login.ok && login.uid.empty()) std::abort();
  if (const ChangWanOutcome o = changWanStatus("201", text); o.storeLogin && o.token.empty()) std::abort();
  for (NdKind kind : {NdKind::Start, NdKind::Login, NdKind::Pay, NdKind::Other})
    if (ndReport(kind, text, text).lines.empty()) std::abort();
  (void)levelCode(text);
  if (auto code = umResponseCode(text)) (void)umShareAnswer(*code);
  return 0;
}
