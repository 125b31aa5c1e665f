// Language packs in their object form, as stored in a data pack (AMF3): read into a pack, then every text
// styled as the kit would.
#include <cstdint>

#include "engine/value/Amf3.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/language/LanguageApi.h"
#include "ui/language/LanguageManage.h"
#include "ui/language/LanguagePack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  frame::g::log().isLog = false;
  const size_t before = rt::liveContainerCount();
  {
    auto object = rt::amf3Decode(fuzz::bytesOf(data, size));
    if (object.ok()) {
      auto pack = ui::LanguagePack::fromObject(*object);
      ui::LanguageApi api(ui::language());
      for (const auto& [id, entry] : pack->str) {
        ui::StyleRecord style = api.CopyIdToSetText(pack.get(), id);
        (void)style.outlineSize();
      }
    }
  }
  fuzz::expectNoContainersBeyond(before);
  return 0;
}
