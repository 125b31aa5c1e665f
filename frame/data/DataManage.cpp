/*
 * Runs the client end of the debug monitor links and answers requests that come in over them.
 * connect() wires a socket to a DebugItem. Arriving bytes pass through infoGet(), which cuts them
 * into messages, to getInfo(), which picks the answer and sends it with infoSend(). Each item
 * remembers the last log entry and sample it handed out, as the starting point of the next
 * incremental request. A closed, failed or oversized link ends in drop().
 */
#include "frame/data/DataManage.h"

#include "engine/app/FrameLoop.h"
#include "engine/net/Socket.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/SystemLog.h"
#include "lib/data/CustomByteArray.h"
#include "lib/data/HeadEasy.h"

namespace frame {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.data.DataManage");
  return s;
}

rt::Value entryRecord(const LogEntry& e) {
  return rt::Object::create({{"time", e.time},
                             {"useTime", e.useTime},
                             {"targetType", e.targetType},
                             {"targetName", e.targetName},
                             {"type", e.type},
                             {"info", e.info}});
}

rt::Value samplesRecord(const std::vector<std::pair<std::string, SystemLog::Sample>>& samples) {
  auto out = rt::Object::create();
  for (const auto& [key, s] : samples) out->set(key, rt::Object::create({{"t", s.t}, {"m", s.m}}));
  return out;
}

}  // namespace

DataManage::DataManage(MuroFrame& frame) : frame_(frame) {}
DataManage::~DataManage() = default;

bool DataManage::isLoopbackAddress(const std::string& ip) {
  return ip == "localhost" || ip == "::1" || ip.rfind("127.", 0) == 0;
}

void DataManage::connect(const std::string& ip, uint16_t port) {
  if (!frame_.debug || !isLoopbackAddress(ip)) return;
  rt::FrameLoop* loop = g::loopOrNull();
  if (!loop) return;
  auto item = std::make_unique<DebugItem>();
  // The callbacks need a pointer that survives growth of items_: the unique_ptr may move, the
  // DebugItem it owns does not.
  DebugItem* raw = item.get();
  raw->ip = ip;
  raw->port = port;
  raw->socket = std::make_unique<rt::Socket>(*loop);
  raw->received = lib::CustomByteArray::create();
  rt::SocketHandlers handlers;
  // Unretained: the item owns the socket, and drop() silences it before the item goes.
  handlers.onConnect = [this, raw] {
    raw->connected = true;
    infoSend(*raw, rt::Object::create({{"cmd", Distributor::FrameInfo},
                                       {"info", rt::Object::create({{"id", frame_.frameId()}, {"ver", frame_.frameVer()}})}}));
    frame_.log().pushLog(source(), LogType::_Frame,
                         "DataManage 连接上Debug IP:" + raw->ip + " Port:" + std::to_string(raw->port));
  };
  handlers.onData = [this, raw](size_t) { infoGet(*raw); };
  handlers.onClose = [this, raw] { drop(raw); };
  handlers.onError = [this, raw](const rt::SocketError&) { drop(raw); };
  raw->socket->setHandlers(std::move(handlers));
  // Listed before connecting, because drop() looks the item up in items_; a failure reported from
  // within connect() would otherwise find nothing to remove.
  items_.push_back(std::move(item));
  raw->socket->connect(ip, port);
}

void DataManage::drop(DebugItem* item) {
  // Only pointers are compared, so a second call for an item already dropped does nothing.
  auto it = std::find_if(items_.begin(), items_.end(), [item](const auto& p) { return p.get() == item; });
  if (it == items_.end()) return;
  std::unique_ptr<DebugItem> gone = std::move(*it);
  items_.erase(it);
  // The handlers go first, so that close() cannot lead back into drop().
  gone->socket->setHandlers({});
  gone->socket->close();
  // Released on a later turn: this runs inside one of the socket's own callbacks.
  g::loop().post([dead = std::shared_ptr<DebugItem>(std::move(gone))] {});
}

// The connected flag is never cleared once set, so the socket is asked as well; attempts still
// under way are not counted.
uint32_t DataManage::connectLength() const {
  uint32_t n = 0;
  for (const auto& item : items_)
    if (item->connected && item->socket->connected()) ++n;
  return n;
}

void DataManage::sendUserKey(const std::string& key) {
  for (const auto& item : items_)
    infoSend(*item, rt::Object::create({{"cmd", Distributor::GetUserKey}, {"info", rt::Object::create({{"key", key}})}}));
}

void DataManage::infoSend(DebugItem& item, const rt::Value& info) {
  // Dropped, not queued: a key passed to sendUserKey() while a link is still connecting does not
  // reach that monitor.
  if (!item.socket->connected()) return;
  lib::CustomByteArray body;
  body._w_Object(info);
  auto framed = lib::HeadEasy::addHead(body);
  item.socket->writeBytes(framed->data());
  item.socket->flush();
}

void DataManage::infoGet(DebugItem& item) {
  rt::ByteArray incoming;
  item.socket->readBytes(incoming);
  // A message may arrive in several parts, so new bytes go behind those kept in received; the
  // position then returns to 0 for delHeads() to parse from the start.
  item.received->setPosition(item.received->length());
  item.received->writeBytes(incoming.data());
  item.received->setPosition(0);
  bool tooLarge = false;
  for (const auto& payload : lib::HeadEasy::delHeads(*item.received, &tooLarge)) {
    rt::Value info;
    try {
      info = payload->_r_Object();
    } catch (const std::exception&) {
      continue;  // a message that does not decode is dropped; the next ones still count
    }
    getInfo(item, info);
    // Answering can end in drop(). The item's memory lasts until a later turn, but its remaining
    // messages must not be answered, so membership in items_ decides whether to go on.
    if (std::none_of(items_.begin(), items_.end(), [&](const auto& p) { return p.get() == &item; })) return;
  }
  if (tooLarge) drop(&item);
}

void DataManage::getInfo(DebugItem& item, const rt::Value& info) {
  const rt::Object* message = info.asObject();
  if (!message) return;
  const uint32_t cmd = message->get("cmd").toUint32();
  auto reply = [&](const char* key, rt::Value value) {
    infoSend(item, rt::Object::create({{"cmd", cmd}, {"info", rt::Object::create({{key, std::move(value)}})}}));
  };
  switch (cmd) {
    case Distributor::FrameInfo:
      infoSend(item, rt::Object::create({{"cmd", cmd},
                                         {"info", rt::Object::create({{"id", frame_.frameId()}, {"ver", frame_.frameVer()}})}}));
      break;
    case Distributor::GetLog:
    case Distributor::GetAllLog: {
      // GetAllLog starts from null, and so does GetLog when nothing was sent yet or the remembered
      // entry has been freed, since endLog is weak. Both update endLog, so a GetLog after a
      // GetAllLog continues from the last entry that one sent.
      auto last = cmd == Distributor::GetLog ? item.endLog.lock() : nullptr;
      const auto entries = frame_.log().getLogUsePosition(last.get());
      // With no entries the monitor gets no answer, and endLog stays as it was.
      if (entries.empty()) break;
      item.endLog = entries.back();
      auto list = rt::Array::create();
      for (const auto& e : entries) list->push(entryRecord(*e));
      reply("log", list);
      break;
    }
    case Distributor::GetSysLog:
    case Distributor::GetAllSysLog: {
      const auto samples = frame_.syslog().getUsePosition(cmd == Distributor::GetSysLog ? item.endSysLog : "");
      // Unlike the log, an empty result is still answered; endSysLog then keeps its old value.
      if (!samples.empty()) item.endSysLog = samples.back().first;
      reply("syslog", samplesRecord(samples));
      break;
    }
    case Distributor::GetBridgeLink:
    case Distributor::GetBridgeNoLink: {
      const rt::Object* config = message->get("config").asObject();
      const std::string group = config && config->has("groupName") ? config->get("groupName").toString() : "";
      const bool link = cmd == Distributor::GetBridgeLink;
      auto bridge = rt::Object::create();
      // GetBridgeLink is answered with {cmd: 6, info: {bridge: {link: ...}}}, GetBridgeNoLink with
      // cmd 7 and nolink in its place.
      bridge->set(link ? "link" : "nolink", link ? frame_.bridge().getLinkObj(group) : frame_.bridge().getNoLinkObj(group));
      reply("bridge", bridge);
      break;
    }
    default:
      break;  // user keys, heartbeats and close requests are received and ignored
  }
}

}  // namespace frame
