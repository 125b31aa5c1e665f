// The development server's input: any bytes a client sends, cut into frames and decoded by request id.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/value/Object.h"
#include "tools/devserver/DevServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static devserver::DevServer server(devserver::DevServer::Player::fromJson(
                                         R"({"account": {"name": "a", "password": "p", "accountId": 1},
          "zones": [{"miZoneID": 1, "miGroupID": 1}], "roles": [], "cards": [{"moEquipIDList": [1]}]})")
                                         .value());
  // Split at an input-chosen point so that frames also arrive in pieces.
  const size_t cut = size > 0 ? data[0] % (size + 1) : 0;
  server.handle(0, std::span<const uint8_t>(data, cut));
  server.handle(0, std::span<const uint8_t>(data + cut, size - cut));
  return 0;
}
