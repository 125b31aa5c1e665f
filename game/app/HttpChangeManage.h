#pragma once
// HttpChangeManage: the device-account switch of editions with the quick, device-bound login, where the
// account is named after one of the device's MAC addresses. It asks the check service which of the
// device's addresses own an account, offers them as buttons, and on a choice makes that address the
// device's, forgets the saved login and reopens the login window. The service is asked once per run.
//
// The service address is the client variable "useMacChangeUrl"; only http and https addresses are used.
//
// EXAMPLE:
//   auto change = app::HttpChangeManage::create();
//   frame::g::event().runEventBridge("系统.帐号切换");   // the settings panel's entry

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/http/HttpClient.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "game/app/ControllerTable.h"
#include "game/app/Prompts.h"

namespace app {

class HttpChangeManage : public Controller, public std::enable_shared_from_this<HttpChangeManage> {
 public:
  using PromptShow = std::function<void(const PromptOptions&)>;

  // `show` opens its prompts; the shell's prompt window unless given.
  static std::shared_ptr<HttpChangeManage> create(PromptShow show = {});
  ~HttpChangeManage() override;

  void isDo();

  // The account id of an address: its hexadecimal digits as a decimal number, then "#" login mode "#"
  // platform id "#login3".
  static std::string getServerId(const std::string& address, int32_t loginMode, int32_t platformId);

  const std::vector<std::string>& clientMacs() const { return clientMacs_; }
  const std::vector<std::string>& serverIds() const { return serverIds_; }
  const std::optional<std::vector<std::string>>& answer() const { return answer_; }
  bool requesting() const { return request_.active(); }

 private:
  HttpChangeManage() = default;
  void send();
  void answered(const std::string& text);
  void failed(const rt::HttpError& error);
  void changeMacGo();
  void saveUserId(size_t i);
  void show(const PromptOptions& options) const;

  PromptShow show_;
  std::string endpoint_;
  bool addressesRead_ = false;
  std::vector<std::string> clientMacs_;
  std::vector<std::string> serverIds_;
  std::optional<std::vector<std::string>> answer_;
  std::string thisClientMac_;
  rt::Subscription request_;
  std::shared_ptr<rt::Object> bridgeOwner_;
  rt::Function bridge_;
};

}  // namespace app
