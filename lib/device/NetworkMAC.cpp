#include "lib/device/NetworkMAC.h"

#include "engine/base/ClassWideState.h"

#include <algorithm>

namespace lib {
namespace {

struct Source {
  bool injected = false;
  std::optional<std::vector<rt::NetworkInterface>> interfaces;
};

Source& source() {
  static Source s;
  return s;
}

// nullopt without network information.
std::optional<std::vector<rt::NetworkInterface>> interfaces() {
  if (source().injected) return source().interfaces;
  return rt::networkInterfaces();
}

std::string plain(std::string address) {
  if (address.starts_with("0x")) address.erase(0, 2);
  return address;
}

}  // namespace

std::string NetworkMAC::withoutSeparators(std::string address) {
  std::erase_if(address, [](char c) { return c == '-' || c == ':'; });
  return address;
}

std::string NetworkMAC::MAC() {
  if (!interfaces()) return {};
  return ListMacDo::getHardwareMac("android", MACNameList());
}

std::string NetworkMAC::MinMac() { return withoutSeparators(MAC()); }

std::string NetworkMAC::ShortMAC() {
  const std::string mac = MinMac();
  return mac.empty() ? std::string() : "0x" + mac;
}

std::vector<std::string> NetworkMAC::MACList() {
  std::vector<std::string> out;
  const auto list = interfaces();
  if (!list) return out;
  for (const auto& i : *list) {
    std::string a = plain(i.hardwareAddress);
    if (!a.empty() && std::find(out.begin(), out.end(), a) == out.end()) out.push_back(std::move(a));
  }
  return out;
}

std::vector<std::string> NetworkMAC::MinMacList() {
  std::vector<std::string> out = MACList();
  for (auto& a : out) a = withoutSeparators(a);
  return out;
}

MacNameTable NetworkMAC::MACNameList() {
  const auto list = interfaces();
  if (!list) return {};
  return nameTable(*list, true);
}

MacNameTable NetworkMAC::nameTable(const std::vector<rt::NetworkInterface>& list, bool stripHexPrefix) {
  MacNameTable table;
  std::vector<std::string> repeated;  // names met more than once
  for (const auto& i : list) {
    std::string a = stripHexPrefix ? plain(i.hardwareAddress) : i.hardwareAddress;
    if (a.empty()) continue;
    const bool isRepeated = std::find(repeated.begin(), repeated.end(), i.name) != repeated.end();
    auto first = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == i.name; });
    if (!isRepeated && first != table.end()) {
      // The second address of a name: both go under "name.address".
      first->first = i.name + "." + first->second;
      repeated.push_back(i.name);
      table.emplace_back(i.name + "." + a, a);
    } else if (isRepeated) {
      table.emplace_back(i.name + "." + a, a);
    } else {
      table.emplace_back(i.name, a);
    }
  }
  return table;
}

MacNameTable NetworkMAC::MinMacNameList() {
  MacNameTable table = MACNameList();
  for (auto& e : table) e.second = withoutSeparators(e.second);
  return table;
}

void NetworkMAC::setInterfacesForTesting(std::optional<std::vector<rt::NetworkInterface>> list) {
  source().injected = true;
  source().interfaces = std::move(list);
}

void NetworkMAC::resetForTesting() { source() = Source{}; }

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::NetworkMAC::resetForTesting);
