#include "engine/device/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

namespace rt {

std::string formatHardwareAddress(std::span<const uint8_t> bytes) {
  if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; })) return {};
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += ':';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0xF];
  }
  return text;
}

std::vector<NetworkInterface> networkInterfaces() {
  std::vector<NetworkInterface> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_name) continue;
    auto it = std::find_if(out.begin(), out.end(), [&](const NetworkInterface& i) { return i.name == entry->ifa_name; });
    if (it == out.end()) {
      out.push_back({entry->ifa_name, {}, false});
      it = out.end() - 1;
    }
    it->active = it->active || ((entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING));
    // The link-layer entry (one per interface) carries the hardware address.
    if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_PACKET) {
      const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
      const size_t length = std::min<size_t>(link->sll_halen, sizeof(link->sll_addr));
      it->hardwareAddress = formatHardwareAddress({link->sll_addr, length});
    }
  }
  freeifaddrs(list);
  return out;
}

}  // namespace rt
