#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include "engine/app/PlatformFacts.h"

namespace rt {

std::string DeviceInfo::osVersion() { return platformFacts().os; }

std::string DeviceInfo::model() {
  if (!platformFacts().model.empty()) return platformFacts().model;
  utsname name{};
  return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

}  // namespace rt
