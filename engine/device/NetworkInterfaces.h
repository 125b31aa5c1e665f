#pragma once
// The machine's network interfaces with their hardware (MAC) addresses, read from getifaddrs.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

struct NetworkInterface {
  std::string name;  // "eth0", "wlan0", "lo"
  // "AA:BB:CC:DD:EE:FF"; empty when the interface has none (loopback, tunnels).
  std::string hardwareAddress;
  bool active = false;  // up and running
  friend bool operator==(const NetworkInterface&, const NetworkInterface&) = default;
};

// Every interface once, in the system's order; empty when the list cannot be read.
std::vector<NetworkInterface> networkInterfaces();

// Upper-case hex pairs joined by ':'; empty for no bytes or all zeros (no real address).
std::string formatHardwareAddress(std::span<const uint8_t> bytes);

}  // namespace rt
