#include "engine/device/DeviceIdentifiers.h"

#include <algorithm>
#include <array>

#include "engine/base/RuntimeLog.h"
#include "engine/fs/Files.h"

namespace rt {
namespace {

constexpr char kLowerHex[] = "0123456789abcdef";
constexpr char kUpperHex[] = "0123456789ABCDEF";

bool allOf(std::string_view text, std::string_view allowed) {
  return std::all_of(text.begin(), text.end(), [&](char c) { return allowed.find(c) != std::string_view::npos; });
}

std::string makeIdfa(std::mt19937_64& random) {
  std::array<uint8_t, 16> bytes{};
  for (auto& b : bytes) b = static_cast<uint8_t>(random() & 0xFF);
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kUpperHex[bytes[i] >> 4];
    text += kUpperHex[bytes[i] & 0xF];
  }
  return text;
}

std::string makeOpenUdid(std::mt19937_64& random) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += kLowerHex[random() & 0xF];
  return text;
}

std::string makeImei(std::mt19937_64& random) {
  std::string digits = "35";  // a common reporting-body prefix of real type allocation codes
  while (digits.size() < 14) digits += static_cast<char>('0' + random() % 10);
  return digits + DeviceIdentifiers::luhnCheckDigit(digits);
}

std::string serialise(const DeviceIdentifiers& ids) {
  return "IDFA=" + ids.idfa + "\nOpenUDID=" + ids.openUdid + "\nIMEI=" + ids.imei + "\n";
}

DeviceIdentifiers parse(std::string_view text) {
  DeviceIdentifiers ids;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "IDFA") ids.idfa = value;
    else if (key == "OpenUDID") ids.openUdid = value;
    else if (key == "IMEI") ids.imei = value;
  }
  return ids;
}

}  // namespace

bool DeviceIdentifiers::isIdfa(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash != (text[i] == '-')) return false;
    if (!dash && !allOf(text.substr(i, 1), kUpperHex)) return false;
  }
  return true;
}

bool DeviceIdentifiers::isOpenUdid(std::string_view text) { return text.size() == 40 && allOf(text, kLowerHex); }

bool DeviceIdentifiers::isImei(std::string_view text) {
  return text.size() == 15 && allOf(text, "0123456789") && luhnCheckDigit(text.substr(0, 14)) == text[14];
}

char DeviceIdentifiers::luhnCheckDigit(std::string_view digits) {
  int sum = 0;
  bool doubleIt = true;  // the digit next to the check digit is doubled
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    int d = *it - '0';
    if (doubleIt) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    sum += d;
    doubleIt = !doubleIt;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

DeviceIdentifiers DeviceIdentifiers::generate(std::mt19937_64& random) {
  return {makeIdfa(random), makeOpenUdid(random), makeImei(random)};
}

Result<DeviceIdentifiers> DeviceIdentifiers::loadOrCreate(const SafePath& file) {
  DeviceIdentifiers ids;
  if (auto bytes = readFile(file); bytes.ok())
    ids = parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  std::random_device seed;
  std::mt19937_64 random((static_cast<uint64_t>(seed()) << 32) ^ seed());
  const DeviceIdentifiers fresh = generate(random);
  bool changed = false;
  auto keep = [&](std::string& field, const std::string& made, bool valid) {
    if (valid) return;
    field = made;
    changed = true;
  };
  keep(ids.idfa, fresh.idfa, isIdfa(ids.idfa));
  keep(ids.openUdid, fresh.openUdid, isOpenUdid(ids.openUdid));
  keep(ids.imei, fresh.imei, isImei(ids.imei));
  if (changed) {
    const std::string text = serialise(ids);
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    Status written = writeFile(file, {data, text.size()}, WriteOptions{WriteMode::Atomic, 0600});
    if (!written.ok()) return written;
  }
  return ids;
}

Result<DeviceIdentifiers> DeviceIdentifiers::loadOrCreate() {
  RT_ASSIGN_OR_RETURN(auto file, SafePath::under(BaseDirectory::Storage, kFileName));
  return loadOrCreate(file);
}

}  // namespace rt
