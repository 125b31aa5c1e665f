#include "frame/data/DataControl.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/RuntimeLog.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/Md5.h"
#include "engine/net/Socket.h"
#include "engine/value/Amf3.h"
#include "frame/MuroFrame.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/tool/ToolManage.h"

namespace frame {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.data.socket.SocketClient");
  return s;
}

void putU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
void putU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}
uint32_t getU32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool blockCipher(bool encrypt, bool aes, std::vector<uint8_t>& info, std::span<const uint8_t> key) {
  const size_t block = aes ? rt::kAesBlockSize : rt::kDesBlockSize;
  // Each block alone (ECB); a short last block is completed with zeros.
  if (info.size() % block) info.resize(info.size() + block - info.size() % block, 0);
  rt::CipherSettings settings;
  settings.mode = rt::CipherMode::Ecb;
  settings.padding = rt::CipherPadding::None;
  auto out = aes ? (encrypt ? rt::aesEncrypt(info, key, settings) : rt::aesDecrypt(info, key, settings))
                 : (encrypt ? rt::desEncrypt(info, key, settings) : rt::desDecrypt(info, key, settings));
  if (!out.ok()) return false;
  info = std::move(*out);
  return true;
}

}  // namespace

bool DataEncryption::Encryption(std::string_view type, std::vector<uint8_t>& info, std::span<const uint8_t> key) {
  if (type == T_DES) return blockCipher(true, false, info, key);
  if (type == T_AES) return blockCipher(true, true, info, key);
  rt::logInfo("没有这种加密方式.");
  return true;
}

bool DataEncryption::Decryption(std::string_view type, std::vector<uint8_t>& info, std::span<const uint8_t> key) {
  if (type == T_DES) return blockCipher(false, false, info, key);
  if (type == T_AES) return blockCipher(false, true, info, key);
  rt::logInfo("没有这种解密方式");
  return true;
}

// --- SocketClient ---

SocketClient::SocketClient(MuroFrame& frame, std::string ip, uint16_t port)
    : frame_(frame), ip_(std::move(ip)), port_(port), socket_(std::make_unique<rt::Socket>(g::loop())) {
  rt::SocketHandlers handlers;
  handlers.onConnect = [this] { frame_.log().pushLog(source(), LogType::_SocketInfo, "连接成功", ip_, port_); };
  handlers.onData = [this](size_t) { onData(); };
  handlers.onClose = [this] { closeSocket(); };
  handlers.onError = [this](const rt::SocketError& error) {
    const bool security = error.kind == rt::SocketErrorKind::Timeout;
    frame_.log().pushLog(source(), LogType::_SocketInfo, security ? "连接失败，安全错误" : "连接失败，IO错误", error.message);
    closeSocket();
  };
  socket_->setHandlers(std::move(handlers));
  socket_->connect(ip_, port_);
}

SocketClient::~SocketClient() = default;

bool SocketClient::connected() const { return socket_ && socket_->connected(); }

void SocketClient::closeSocket() {
  frame_.log().pushLog(source(), LogType::_SocketInfo, "Socket 执行关闭连接.", ip_, port_);
  if (!socket_) return;
  socket_->setHandlers({});
  socket_->close();
  // Dropped on a later turn: this may run inside one of the socket's own callbacks.
  g::loop().post([dead = std::shared_ptr<rt::Socket>(std::move(socket_))] {});
  buffer_.clear();
}

void SocketClient::send(uint32_t startLength, std::span<const uint8_t> body) {
  if (!connected()) return;
  std::vector<uint8_t> packet;
  packet.reserve(kHeader + body.size());
  putU16(packet, body.size() > kMaxPiece - kHeader ? 2 : 1);
  putU32(packet, startLength);
  putU32(packet, static_cast<uint32_t>(body.size()));
  const auto digest = rt::md5(body);
  packet.insert(packet.end(), digest.begin(), digest.end());
  packet.insert(packet.end(), body.begin(), body.end());
  for (size_t at = 0; at < packet.size(); at += kMaxPiece) {
    const size_t n = std::min(kMaxPiece, packet.size() - at);
    socket_->writeBytes(std::span<const uint8_t>(packet.data() + at, n));
    socket_->flush();
  }
}

void SocketClient::onData() {
  if (!socket_) return;
  rt::ByteArray incoming;
  socket_->readBytes(incoming);
  buffer_.insert(buffer_.end(), incoming.bytes().begin(), incoming.bytes().end());
  // Whole packets from the front; an incomplete rest waits for the next arrival.
  size_t at = 0;
  while (buffer_.size() - at >= kHeader) {
    const uint8_t* head = buffer_.data() + at;
    const uint32_t plain = getU32(head + 2);
    const uint32_t length = getU32(head + 6);
    if (length > kMaxBody) {
      frame_.log().pushLog(source(), LogType::_SocketInfo, "Socket ← 接收数据,长度不对,废弃包!");
      closeSocket();
      return;
    }
    if (buffer_.size() - at < kHeader + length) break;
    std::vector<uint8_t> body(head + kHeader, head + kHeader + length);
    const auto digest = rt::md5(body);
    const bool intact = std::equal(digest.begin(), digest.end(), head + 10);
    at += kHeader + length;
    if (intact && onRead) onRead(std::move(body), plain);
    if (!socket_) return;  // closed by the reader
  }
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(at));
}

// --- DataControl ---

DataControl::DataControl(MuroFrame& frame) : frame_(frame) {}
DataControl::~DataControl() = default;

bool DataControl::setKey(std::string_view hex) {
  auto bytes = rt::hexDecode(hex);
  if (!bytes.ok()) {
    key_.clear();
    return false;
  }
  key_ = std::move(*bytes);
  return true;
}

void DataControl::linkSocketToApi(const std::string& apiId, const std::string& ip, uint16_t port) {
  if (!hasKey()) {
    frame_.log().pushLog(LogSource::ofClass("cn.zuv.muroframe.client.data.DataControl"), LogType::_Warning,
                         "DataControl 没有设置密钥,不能建立连接");
    return;
  }
  Link& link = links_[apiId];
  if (link.client) link.client->closeSocket();
  link.ip = ip;
  link.port = port;
  link.client = std::make_unique<SocketClient>(frame_, ip, port);
  link.client->onRead = [this, apiId](std::vector<uint8_t> body, uint32_t plain) {
    rt::Value info = readOver(std::move(body), plain);
    if (!info.isUndefined() && onMessage) onMessage(apiId, info);
  };
}

SocketClient* DataControl::getSocketForID(const std::string& apiId) {
  auto it = links_.find(apiId);
  return it == links_.end() ? nullptr : it->second.client.get();
}

double DataControl::getAPIIDForSocketClient(const SocketClient* client) const {
  for (const auto& [id, link] : links_)
    if (link.client.get() == client) return rt::stringToNumber(id);
  return 0;
}

void DataControl::sendOut(const std::string& apiId, const rt::Value& info, std::string_view infoType) {
  if (infoType != "Socket" || !hasKey()) return;
  SocketClient* client = getSocketForID(apiId);
  if (!client) return;
  std::vector<uint8_t> bytes = rt::amf3Encode(frame_.tool().obj.clone.deepClone(info));
  const auto plain = static_cast<uint32_t>(bytes.size());
  if (!DataEncryption::Encryption(DataEncryption::T_DES, bytes, key_)) return;
  client->send(plain, bytes);
  frame_.log().pushLog(source(), LogType::_SocketInfo, "Socket ↑ 数据原始长度:", plain);
}

rt::Value DataControl::readOver(std::vector<uint8_t> body, uint32_t startLength, std::string_view infoType) {
  if (infoType != "Socket" || !hasKey()) return rt::Value();
  if (!DataEncryption::Decryption(DataEncryption::T_DES, body, key_)) return rt::Value();
  if (body.size() < startLength) return rt::Value();
  body.resize(startLength);
  auto value = rt::amf3Decode(body);
  return value.ok() ? *value : rt::Value();
}

}  // namespace frame
