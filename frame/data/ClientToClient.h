#pragma once
// The message form for exchanges between clients: a record of an id and a deep copy of the information,
// so what the sender changes afterwards does not travel. The receiving side hands an incoming record to the
// handler registered for its id; a record without a handler is kept as the last one of its id.
//
// EXAMPLE:
//   ClientToClient link;
//   link.onAPI("friend", rt::makeFunction([](rt::Value info) { ... }));
//   rt::Value record = link.sendToAPI("friend", info);   // hand it to any transport
//   link.readToAPI(record.asObject()->get("ID"), record.asObject()->get("info"));

#include <string>
#include <unordered_map>

#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace frame {

class ClientToClient {
 public:
  // The record {ID, info} with a deep copy of info.
  rt::Value sendToAPI(const rt::Value& ID, const rt::Value& info) const;
  // Takes a record in: a deep copy of info goes to the id's handler (true), or is kept for lastOf (false).
  bool readToAPI(const rt::Value& ID, const rt::Value& info);
  // The handler of an id (one per id; a later one replaces it, an empty function removes it).
  void onAPI(const rt::Value& ID, rt::Function handler);
  // The last record of an id that found no handler; undefined when none.
  rt::Value lastOf(const rt::Value& ID) const;

 private:
  std::unordered_map<std::string, rt::Function> handlers_;
  std::unordered_map<std::string, rt::Value> unhandled_;
};

}  // namespace frame
