#pragma once
// ChangBa: the partner promotion tracker. It tells the partner's endpoint (origin an edition setting, path
// "/games/vorlen.php") when a role was created ("平台.changba.注册成功") and when the player first reaches
// level 40 in a run: "register" always goes first, then "levelreach". Reports go by GET, only over http(s)
// to the configured origin, and carry only the identifiers the edition setting allows; the reply is only
// logged.
//
// EXAMPLE (edition settings):
//   {"changba.origin": "https://partner.example.com", "changba.identifiers": "account,macaddress"}

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ane/AdapterBridges.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/StartGate.h"

namespace ane {

class ChangBa : public ISpeedHTTP, public std::enable_shared_from_this<ChangBa> {
 public:
  static constexpr const char* kKind = "ChangBa";
  static constexpr const char* kPath = "/games/vorlen.php";
  static constexpr int kChangbaLv = 40;

  struct Settings {
    std::string origin;       // "https://host[:port]"
    bool sendAccount = false;  // the saved device MAC text
    bool sendMacList = false;  // the hardware addresses
  };
  // Reads "changba.origin" and "changba.identifiers" (comma-separated: "account", "macaddress").
  static Settings settingsOf(const std::string& origin, const std::string& identifiers);
  // The endpoint, or "" when the origin is no plain http(s) origin.
  static std::string endpointOf(const std::string& origin);

  using Send = std::function<void(const std::string& url, std::function<void(const std::string&)> reply,
                                  std::function<void()> error)>;
  using MacList = std::function<std::vector<std::string>()>;

  explicit ChangBa(Settings settings, Send send = {}, MacList macs = {});
  void init(Continuation method) override;
  const std::string& kind() const override { return kind_; }

  bool isLvUP() const { return isLvUP_; }
  bool pending() const { return pending_ != 0; }
  void registerReport();
  void levelUP();

 private:
  std::string query(const std::string& event) const;
  std::string macAddressValue() const;

  std::string kind_ = kKind;
  Settings settings_;
  std::string changbaUrl_;
  Send send_;
  MacList macs_;
  AdapterLog log_{"[唱吧]", "ane.ChangBa"};
  AdapterBridges bridges_;
  bool isLvUP_ = false;
  uint64_t pending_ = 0, issued_ = 0;
};

}  // namespace ane
