#pragma once
// IOSNetworkMAC: the members of NetworkMAC on iOS, where the interface list comes from the
// network-information extension. Every call into the extension is guarded and logged. On this platform the
// extension is a stand-in over the runtime's interface list; tests inject their own.

#include <functional>
#include <string>
#include <vector>

#include "engine/device/NetworkInterfaces.h"
#include "lib/device/ListMacDo.h"

namespace lib {

class IOSNetworkMAC {
 public:
  // Lists the interfaces; may raise.
  using Extension = std::function<std::vector<rt::NetworkInterface>()>;

  static std::string MAC();
  static std::string MinMac();
  static std::string ShortMAC();
  static std::vector<std::string> MACList();
  static std::vector<std::string> MinMacList();
  static MacNameTable MACNameList();
  static MacNameTable MinMacNameList();
  // The address of the first interface of that name, or "".
  static std::string MACName(const std::string& name);
  static std::string MinMacName(const std::string& name);

  static void setExtensionForTesting(Extension extension);
  static void resetForTesting();
};

}  // namespace lib
