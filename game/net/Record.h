#pragma once
// The shapes every game-server message class shares. Requests write their body with getByte(), replies
// read theirs with readByte(); nested records do both. The classes themselves are generated from
// game/net/schema/*.msg into the build tree.
//
// EXAMPLE:
//   CS_PACK_ZONE__LIST_RQ rq;
//   rq.miGroupID = 3;
//   RT_ASSIGN_OR_RETURN(auto body, rq.getByte());   // fails on a text or list too long for the wire
//   ...
//   CS_PACK_ZONE__LIST_RQ::Reply rs;                 // SC_PACK_ZONE__LIST_RS: each request names its reply
//   rs.readByte(body);                               // never throws; logs once when the body is short
//   // Replies are read only by the request road (game/control/Request.h): a truncated one is a failure.

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class Value;
class Status;
template <typename T>
class Result;
}  // namespace rt

namespace lib {
class CustomByteArray;
}

namespace game::net {

// Lists and nested records are shared: handlers keep them in models after the reply is gone.
template <typename T>
using List = std::shared_ptr<std::vector<T>>;

// Every request and reply: the message id of its class.
class ISocketAutoCreate {
 public:
  virtual ~ISocketAutoCreate() = default;
  virtual uint32_t bagID() const = 0;
};

// A request the connection can send. getObj() is the view for logs and the debug monitor: secret fields
// (passwords) show as "******", never in clear.
class SocketRequest : public ISocketAutoCreate {
 public:
  virtual const char* className() const = 0;
  // The body, little-endian, positioned at its end. Fails (writing nothing usable) when a text exceeds
  // 65,535 bytes, a list exceeds what its count can carry, or the body exceeds 65,519 bytes.
  virtual rt::Result<std::shared_ptr<lib::CustomByteArray>> getByte() = 0;
  virtual rt::Value getObj() = 0;
};

// A reply. readByte() decodes from the buffer's position and never throws; decodedWhole() tells whether
// every field (nested records included) was read, since a short body keeps the defaults of what is missing.
class SocketReply : public ISocketAutoCreate {
 public:
  virtual const char* className() const = 0;
  virtual SocketReply& readByte(lib::CustomByteArray& info) = 0;
  virtual bool decodedWhole() const = 0;
  virtual rt::Value getObj() = 0;
};

}  // namespace game::net
