#pragma once
// g::status().error(): uncaught errors and explicit reports. Each report is logged, then posted as a JSON
// text in an HTTP form to every registered endpoint, once per distinct detail text.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace rt {
class HttpClient;
}

namespace frame {

class MuroFrame;

class ErrorManage {
 public:
  explicit ErrorManage(MuroFrame& frame);
  ~ErrorManage();

  bool config_httpPost = true;
  bool config_postRepeat = false;

  // Starts catching the errors that escape every callback of the loop. Needs the root (g::bridge()).
  void start();
  // Only http and https endpoints are accepted; each function adds one value to the report's `add` list.
  void addPushServer(const std::string& url, const std::string& postName,
                     std::vector<rt::Function> addInfoMethod = {});
  void clearServer() { servers_.clear(); }
  // Reports `info` as a custom error (id "8888", name and message "自定义").
  void sendInfo(const std::string& info);
  // Reports an error that nothing else caught.
  void reportUncaught(const std::string& id, const std::string& name, const std::string& message,
                      const std::string& detail);

  size_t inFlight() const { return requests_.size(); }
  const std::vector<std::string>& postedDetails() const { return posted_; }

 private:
  struct Server {
    std::string url;
    std::string postName;
    std::vector<rt::Function> add;
  };
  void send(const std::string& id, const std::string& name, const std::string& message, const std::string& detail);
  rt::Value deviceRecord() const;
  rt::HttpClient& http();

  MuroFrame& frame_;
  std::vector<Server> servers_;
  std::vector<std::string> posted_;
  std::vector<std::string> pending_;  // details being posted, not yet confirmed
  std::unique_ptr<rt::HttpClient> http_;
  std::vector<std::shared_ptr<rt::Subscription>> requests_;
};

}  // namespace frame
