/*
 * Loads the edition's flat name-to-value file once and answers look-ups from memory. current fills
 * a single slot on first use through fromInstallation and fromJson, and later calls share that
 * object until forgetSettings empties the slot. Reading problems end in an empty set, not in an
 * exception.
 */
#include "game/app/EditionSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/base/ClassWideState.h"
#include "engine/fs/Directories.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "frame/log/LogType.h"

namespace app {
namespace {

std::optional<EditionSettings>& slot() {
  static std::optional<EditionSettings> s;
  return s;
}

// Read from the installation again on first use.
void forgetSettings() { slot().reset(); }

}  // namespace

RT_CLASS_WIDE_STATE(forgetSettings);

EditionSettings EditionSettings::fromJson(std::string_view text) {
  EditionSettings out;
  rt::Value parsed;
  try {
    parsed = frame::g::jsonGetObj(text);
  } catch (const std::exception& e) {
    frame::g::log().pushLog(frame::LogSource::ofClass("EditionSettings"), frame::LogType::_ErrorLog,
                            "版本设置无法读取 : ", e.what());
    return out;
  }
  const rt::Object* object = parsed.asObject();
  // Valid JSON that is not an object, such as a list, gives an empty set without a log entry.
  if (!object) return out;
  for (const auto& [name, value] : object->entries())
    if (value.isString() || value.isNumber()) out.values_[std::string(name)] = value;
  return out;
}

EditionSettings EditionSettings::fromInstallation() {
  const auto path = rt::Directories::current().application / std::string(kFile);
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return fromJson(text.str());
}

std::string EditionSettings::text(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return "";
  return it->second.toString();
}

int64_t EditionSettings::integer(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return 0;
  const double v = it->second.toNumber();
  // v == v is false for NaN, and the bounds keep the cast inside the 64-bit range, outside which
  // it is undefined. Fractions are cut: 4100.7 gives 4100.
  return v == v && v > -9e18 && v < 9e18 ? static_cast<int64_t>(v) : 0;
}

// The reference points into the slot; ask again instead of keeping it, since forgetSettings
// destroys the object.
EditionSettings& EditionSettings::current() {
  if (!slot()) slot() = fromInstallation();
  return *slot();
}

}  // namespace app
