#pragma once
// HttpJFQManage: the offer-wall report. Once per run, and only for a new player, it posts the device
// identifiers with the account, role and zone, signed with the installation's salt. New means: outside
// the Korean language set, level 1 with no experience (experience 0 reports, more than 1 at a level above
// 1 ends the watch); in it, a player seen below level 3 who now reaches 3. A failed post is sent again
// every 30,000 ms with the ids of the first attempt until one completes.
//
// The address is the client variable "pushJfqUrl", else the edition setting "jfq.url"; only http and
// https addresses are used, and without a salt ("jfq.salt") the report is given up.
//
// EXAMPLE:
//   auto jfq = app::HttpJFQManage::create();   // watches the player record from now on

#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/http/HttpRequest.h"
#include "engine/value/Function.h"
#include "game/app/ControllerTable.h"

namespace app {

inline constexpr double kJfqRetryMs = 30000;

class HttpJFQManage : public Controller, public std::enable_shared_from_this<HttpJFQManage> {
 public:
  static std::shared_ptr<HttpJFQManage> create();
  ~HttpJFQManage() override;

  bool isPost() const { return isPost_; }
  bool isStart() const { return isStart_; }
  bool inFlight() const { return request_.active(); }

  // The "mac" value: the JSON object "0", "1" … of the addresses of a name table, without
  // "020000000000" and repeats.
  static std::string macJson(const std::vector<std::pair<std::string, std::string>>& table);
  // MD5 of gameid, mac, IDFA, OpenUDID and the salt, joined.
  static std::string sign(const std::string& gameid, const std::string& mac, const std::string& idfa,
                          const std::string& openUdid, const std::string& salt);

 private:
  HttpJFQManage() = default;
  void accountStep();
  void roleStep();
  void sendInfo();
  void pushMac(const std::string& accountId, const std::string& roleId);
  void del();
  void unwatch();

  std::string accountId_;
  std::string id_;
  bool isPost_ = false;
  bool isStart_ = false;
  bool watching_ = false;
  rt::Subscription request_;
  rt::Function accountWatch_;
  rt::Function roleWatch_;
  rt::Function decideWatch_;
};

}  // namespace app
