// Language packs in their XML form: read into a pack, then every text styled as the kit would.
#include <cstdint>

#include "engine/value/XmlNode.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/language/LanguageApi.h"
#include "ui/language/LanguageManage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  frame::g::log().isLog = false;
  auto xml = rt::parseXml(fuzz::textOf(data, size));
  if (!xml.ok()) return 0;
  ui::LanguageApi api(ui::language());
  auto pack = api.GetInfo(*xml);
  for (const auto& [id, entry] : pack->str) {
    ui::StyleRecord style = api.CopyIdToSetText(pack.get(), id);
    (void)style.outlineSize();
  }
  return 0;
}
