// Installed configuration from arbitrary bytes: config/config.xml through the XML reader into the
// settings, config/config_platform.amf and hint.amf through the AMF3 reader, and the edition settings
// (config/edition_settings.json).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/value/Amf3.h"
#include "engine/value/Object.h"
#include "game/app/EditionSettings.h"
#include "game/app/InstalledConfig.h"
#include "lib/data/XMLToObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto tree = rt::Object::create();
  model::SystemModel sys(tree, "", "");
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)app::applyConfigXml(sys, lib::XMLToObject::to(rt::Value(text)));
  auto decoded = rt::amf3Decode(std::span<const uint8_t>(data, size));
  if (decoded.ok()) {
    app::applyPlatformConfig(sys, *decoded);
    (void)app::hintsFrom(*decoded);
  }
  (void)app::pushBugListNames(text, "and_test");
  (void)app::EditionSettings::fromJson(text).text("jfq.salt");
  return 0;
}
