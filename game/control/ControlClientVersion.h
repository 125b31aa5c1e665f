#pragma once
// ControlClientVersion: at start-up asks the main server for the newest client version and the current
// data-pack version. A newer client stops the game behind an alert that cannot be closed and whose button
// opens the download address (http or https only, in the device's browser); otherwise the start-up goes
// on and reads the data-pack version from s_gv ("" when the check failed).
//
// EXAMPLE:
//   auto check = createControlClientVersion(socket, hooks);
//   check->start([&] { update.run(check->s_gv); });

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/value/NativeObject.h"
#include "game/control/Request.h"
#include "game/control/SocketItem.h"
#include "game/model/system_root.h"
#include "game/net/Record.h"

namespace game::net {
class SC_PACK_CLIENT_UPDATE_CFG_RS;
}  // namespace game::net

namespace game::control {

class ControlSocket;

class ControlClientVersion : public rt::NativeObject {
  RT_CLASS(ControlClientVersion, rt::NativeObject, "system.ControlClientVersion")

 public:
  static constexpr uint32_t kReplyId = 231;

  struct Hooks {
    // Built-in start-up texts by code (the language pack is not loaded yet).
    std::function<std::string(std::string_view code)> startText;
    // The result-code alert (AllData.socketError) and the foreign-reply alert (AllData.socketIdError).
    std::function<void(uint32_t result)> socketError;
    std::function<void()> socketIdError;
    // Opens an address in the device's browser; the default is the runtime's opener (no shell).
    std::function<rt::Status(const std::string& url)> openBrowser;
  };

  static std::shared_ptr<ControlClientVersion> create(model::SystemModel sys, Hooks hooks) {
    return std::make_shared<ControlClientVersion>(std::move(sys), std::move(hooks));
  }
  ControlClientVersion(model::SystemModel sys, Hooks hooks);

  // Begins the check; `callback` runs at most once, when the start-up may go on.
  void start(std::function<void()> callback);

  std::string s_cv;  ///< the newest client version from the reply
  std::string s_gv;  ///< the data-pack version from the reply; "" when the check failed
  const std::string& downloadUrl() const { return downloadUrl_; }

  // A reply as the connection hands it over, read by the request road (public for the start-up's own
  // tests), and the failure alert.
  void onReply(uint32_t id, const std::shared_ptr<lib::CustomByteArray>& body);
  void onFailed();

 private:
  void send();
  void onFault(const RequestFault& fault);
  void onVersion(const net::SC_PACK_CLIENT_UPDATE_CFG_RS& rs);
  void compare();
  void showUpdate();
  void openDownload();
  void proceed();
  std::string text(std::string_view code) const;

  model::SystemModel sys_;
  Hooks hooks_;
  std::function<void()> callback_;
  std::string downloadUrl_;
};

// The check over the settings published as "allSys". It sends through the request road, whose bridge
// `socket` answers; the socket itself is not held.
std::shared_ptr<ControlClientVersion> createControlClientVersion(const std::shared_ptr<ControlSocket>& socket,
                                                                 ControlClientVersion::Hooks hooks = {});

}  // namespace game::control
