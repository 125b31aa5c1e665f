#pragma once
// g::dataControl(): objects exchanged with servers over TCP, one link per API id. An object travels as its
// AMF3 encoding enciphered with DES (ECB, last block completed with zeros) behind a 26-byte big-endian
// header: kind (1 whole, 2 large), plain length, body length, MD5 of the body.
//
// The DES key is a setting with no built-in value: without one the transport neither links nor sends.
// Received packets are reassembled per link across reads; an announced body over 16 MiB closes the link.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/value/Value.h"

namespace rt {
class Socket;
}

namespace frame {

class MuroFrame;

class SocketClient {
 public:
  static constexpr size_t kMaxPiece = 1024;
  static constexpr size_t kHeader = 26;
  static constexpr uint32_t kMaxBody = 16u * 1024 * 1024;
  static constexpr const char* READ = "read";

  // Connects at once.
  SocketClient(MuroFrame& frame, std::string ip, uint16_t port);
  ~SocketClient();

  // Frames and writes one packet in pieces of at most 1024 bytes.
  void send(uint32_t startLength, std::span<const uint8_t> body);
  void closeSocket();
  bool connected() const;

  // A verified body with its plain length.
  std::function<void(std::vector<uint8_t> body, uint32_t plainLength)> onRead;

 private:
  void onData();

  MuroFrame& frame_;
  std::string ip_;
  uint16_t port_;
  std::unique_ptr<rt::Socket> socket_;
  std::vector<uint8_t> buffer_;
};

class DataEncryption {
 public:
  static constexpr const char* T_DES = "DES";
  static constexpr const char* T_AES = "AES";
  // In place; an unknown cipher name leaves the bytes unchanged. False when the cipher refused the key.
  static bool Encryption(std::string_view type, std::vector<uint8_t>& info, std::span<const uint8_t> key);
  static bool Decryption(std::string_view type, std::vector<uint8_t>& info, std::span<const uint8_t> key);
};

class DataControl {
 public:
  explicit DataControl(MuroFrame& frame);
  ~DataControl();

  // The key from hexadecimal text (16 digits for DES); false, keeping no key, for text that is not hex.
  bool setKey(std::string_view hex);
  bool hasKey() const { return !key_.empty(); }

  void linkSocketToApi(const std::string& apiId, const std::string& ip, uint16_t port);
  SocketClient* getSocketForID(const std::string& apiId);
  double getAPIIDForSocketClient(const SocketClient* client) const;
  void sendOut(const std::string& apiId, const rt::Value& info, std::string_view infoType = "Socket");
  // The object decoded from a verified body, or undefined.
  rt::Value readOver(std::vector<uint8_t> body, uint32_t startLength, std::string_view infoType = "Socket");

  // Every decoded object, with the API id of its link.
  std::function<void(const std::string& apiId, const rt::Value& info)> onMessage;

 private:
  struct Link {
    std::string ip;
    uint16_t port = 0;
    std::unique_ptr<SocketClient> client;
  };

  MuroFrame& frame_;
  std::vector<uint8_t> key_;
  std::map<std::string, Link> links_;
};

}  // namespace frame
