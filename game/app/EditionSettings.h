#pragma once
// The per-edition settings of the phone build: adapter ids and keys, tracker event ids, reporter
// addresses and the offer-wall signing salt. They are configuration of the installation
// (config/edition_settings.json, a flat JSON object of names to texts or numbers), never part of the
// program; a name the file lacks reads as empty text or 0, and a missing or unreadable file gives all
// defaults.
//
// EXAMPLE (config/edition_settings.json):
//   {"jfq.salt": "0123456789abcdef0123456789abcdef", "partyTrack.firstEvent.tstore": 4100}

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/value/Value.h"

namespace app {

class EditionSettings {
 public:
  static constexpr std::string_view kFile = "config/edition_settings.json";
  // The installation's web host ("http://host:port"): the built-in web endpoints stand on it.
  static constexpr std::string_view kWebHost = "web.host";

  // Reads kFile from the installation folder.
  static EditionSettings fromInstallation();
  static EditionSettings fromJson(std::string_view text);

  std::string text(std::string_view name) const;
  int64_t integer(std::string_view name) const;
  bool has(std::string_view name) const { return values_.count(std::string(name)) != 0; }
  void set(std::string name, rt::Value value) { values_[std::move(name)] = std::move(value); }

  // The one the program uses; tests may replace it.
  static EditionSettings& current();

 private:
  std::map<std::string, rt::Value, std::less<>> values_;
};

}  // namespace app
