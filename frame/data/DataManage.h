#pragma once
// g::dataManage(): the link to a debug monitor. While debugging is on the client connects out to the
// monitor (loopback addresses only: the link hands out the log and the named objects) and answers its
// requests for log entries, memory samples and named objects. Messages are AMF3 objects {cmd, info} behind a
// big-endian 32-bit length.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Value.h"

namespace rt {
class Socket;
}

namespace lib {
class CustomByteArray;
}

namespace frame {

class MuroFrame;
struct LogEntry;

struct Distributor {
  static constexpr uint32_t FrameInfo = 1;
  static constexpr uint32_t GetLog = 2;
  static constexpr uint32_t GetAllLog = 3;
  static constexpr uint32_t GetSysLog = 4;
  static constexpr uint32_t GetAllSysLog = 5;
  static constexpr uint32_t GetBridgeLink = 6;
  static constexpr uint32_t GetBridgeNoLink = 7;
  static constexpr uint32_t GetUserKey = 8;
  static constexpr uint32_t HeartBeat = 9;
  static constexpr uint32_t CLOSE_SOCKET = 99;
  static constexpr uint32_t CLOSE_ALL_SOCKET = 100;
};

class DataManage {
 public:
  static constexpr uint16_t kMonitorPort = 8989;

  explicit DataManage(MuroFrame& frame);
  ~DataManage();

  // One attempt, no retry; nothing while g.debug is off or for an address that is not loopback.
  void connect(const std::string& ip, uint16_t port = kMonitorPort);
  uint32_t connectLength() const;
  void sendUserKey(const std::string& key);

  static bool isLoopbackAddress(const std::string& ip);

 private:
  struct DebugItem {
    std::string ip;
    uint16_t port = 0;
    std::unique_ptr<rt::Socket> socket;
    std::shared_ptr<lib::CustomByteArray> received;
    std::weak_ptr<const LogEntry> endLog;
    std::string endSysLog;
    bool connected = false;
  };

  void infoSend(DebugItem& item, const rt::Value& info);
  void infoGet(DebugItem& item);
  void getInfo(DebugItem& item, const rt::Value& info);
  void drop(DebugItem* item);

  MuroFrame& frame_;
  std::vector<std::unique_ptr<DebugItem>> items_;
};

}  // namespace frame
