#pragma once
// NetworkMAC: the hardware addresses of the device's network interfaces (Android and desktop builds),
// plain, without separators ("Min") and in the short form ("0x" + the digits), by list and by name.
//
// EXAMPLE:
//   std::string stored = NetworkMAC::ShortMAC();   // "0x001A2B3C4D5E", or "" without an address

#include <optional>
#include <string>
#include <vector>

#include "engine/device/NetworkInterfaces.h"
#include "lib/device/ListMacDo.h"

namespace lib {

class NetworkMAC {
 public:
  static std::string MAC();
  static std::string MinMac();
  static std::string ShortMAC();
  static std::vector<std::string> MACList();
  static std::vector<std::string> MinMacList();
  static MacNameTable MACNameList();
  static MacNameTable MinMacNameList();

  // The name table of an interface list: a name met again puts each of its addresses under "name.address".
  static MacNameTable nameTable(const std::vector<rt::NetworkInterface>& list, bool stripHexPrefix);
  // Every "-" and ":" removed.
  static std::string withoutSeparators(std::string address);
  // Replaces the platform's list; nullopt: no network information.
  static void setInterfacesForTesting(std::optional<std::vector<rt::NetworkInterface>> interfaces);
  static void resetForTesting();
};

}  // namespace lib
