#pragma once
// Identifiers that phones give and this platform has not: the advertising id (IDFA), the OpenUDID and
// the IMEI. They are made up once, in their real formats, and kept in a small file in the storage
// directory, so the same device reports the same identifiers on every start.
//
//   IDFA      "6B29FC40-CA47-4067-B31D-00DD010662DA" (a random version-4 UUID, upper case)
//   OpenUDID  40 lower-case hex digits
//   IMEI      15 digits, the last a Luhn check digit

#include <random>
#include <string>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/fs/SafePath.h"

namespace rt {

struct DeviceIdentifiers {
  std::string idfa;
  std::string openUdid;
  std::string imei;

  // The file's name in the storage directory.
  static constexpr std::string_view kFileName = "device_identifiers";

  // Reads `file`; identifiers missing or malformed there (or the whole file) are made anew and the file is
  // rewritten atomically. Errors only when the file cannot be written.
  static Result<DeviceIdentifiers> loadOrCreate(const SafePath& file);
  // The same for kFileName in the storage directory.
  static Result<DeviceIdentifiers> loadOrCreate();

  static DeviceIdentifiers generate(std::mt19937_64& random);

  static bool isIdfa(std::string_view text);
  static bool isOpenUdid(std::string_view text);
  static bool isImei(std::string_view text);
  // The Luhn check digit ('0'..'9') for a string of decimal digits.
  static char luhnCheckDigit(std::string_view digits);

  friend bool operator==(const DeviceIdentifiers&, const DeviceIdentifiers&) = default;
};

}  // namespace rt
