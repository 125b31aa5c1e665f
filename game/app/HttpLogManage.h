#pragma once
// HttpLogManage: the client log. Modules queue events through the bridge "HttpLog" (1 the program was
// opened, 2 a player logged in, 3 a role was created); the events go to the operators' web server one at
// a time, in order, as URL-encoded POSTs. A type stands in the queue at most once; a request that fails or
// gets no answer in 60,000 ms costs only its event, and the next follows at once. An event whose ids are
// not known yet stays first in the queue until the next event is queued.
//
// The address is the client variable "pushLogUrl", else the edition setting of the language in force
// ("log.url.ko_kr", "log.url.id_id", "log.url"); only http and https addresses are posted to.
//
// EXAMPLE:
//   auto log = app::HttpLogManage::create();
//   log->pusLog(1);                                    // or frame::g::event().runEventBridge("HttpLog", 1)

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/http/HttpRequest.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "game/app/ControllerTable.h"

namespace app {

inline constexpr const char* kLogTimeoutTimer = "日志重发倒计时";
inline constexpr double kLogTimeoutMs = 60000;

class HttpLogManage : public Controller, public std::enable_shared_from_this<HttpLogManage> {
 public:
  static std::shared_ptr<HttpLogManage> create();
  ~HttpLogManage() override;

  void pusLog(int32_t type);

  // The types waiting, the first being sent.
  const std::deque<int32_t>& queue() const { return queue_; }
  bool inFlight() const { return request_.active(); }
  // The form of a type as it would be sent now; none when its ids are missing or the type is unknown.
  static std::optional<rt::UrlVariables> formOf(int32_t type);
  // Where the log goes ("" when nowhere usable).
  static std::string endpoint();

 private:
  HttpLogManage() = default;
  void pushList();
  void finished(bool ok);
  void cancelTimeout();

  std::deque<int32_t> queue_;
  rt::Subscription request_;
  std::shared_ptr<rt::Object> bridgeOwner_;
  rt::Function bridge_;
};

}  // namespace app
