#pragma once
// The device's OS version and model texts, from the platform facts (which tests can set).

#include <string>

namespace rt {

class DeviceInfo {
 public:
  // The OS text, e.g. "Linux 6.1.0-18-amd64", "Android Linux 3.4.0".
  static std::string osVersion();
  // The model text: the facts' model, else the machine type uname reports ("x86_64").
  static std::string model();
};

}  // namespace rt
