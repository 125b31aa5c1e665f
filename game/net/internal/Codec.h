#pragma once
// Helpers the generated message code shares: the decode-error log lines, the encode limits and the plain
// object lookups of readObject.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"

namespace game::net::internal {

// "ID:2 SC_PACK_USER_LOGIN_RS 解二进制包readByte出错,前后端包对应不上!" while logging is on.
void logReplyDecodeError(uint32_t id, std::string_view className);
// "包结构体 Stru_ZONE_CFG 解二进制包readByte出错,前后端包对应不上!" while logging is on.
void logRecordDecodeError(std::string_view className);

// Open while a reply or record decodes: only the outermost decode logs its failure, so a damaged reply
// gives one line however many records it nests.
class DecodeNesting {
 public:
  DecodeNesting() { ++depth_; }
  ~DecodeNesting() { --depth_; }
  DecodeNesting(const DecodeNesting&) = delete;
  DecodeNesting& operator=(const DecodeNesting&) = delete;
  bool outermost() const { return depth_ == 1; }

 private:
  static inline int depth_ = 0;
};

// Ends the decode of the enclosing reply or record: a nested record was cut short, so nothing after it
// (the rest of a list announced longer than the body) can be read whole.
[[noreturn]] void stopAtPartialRecord();

rt::Status textTooLong(std::string_view owner, std::string_view field, size_t bytes);
rt::Status listTooLong(std::string_view owner, std::string_view field, size_t size, uint32_t limit);
rt::Status bodyTooLong(std::string_view owner, size_t bytes);

// The own property `key` of `o`, or null (also for a null object).
inline const rt::Value* propertyOf(const rt::Object* o, std::string_view key) {
  return o ? o->find(key) : nullptr;
}
inline const rt::Array* arrayOf(const rt::Object* o, std::string_view key) {
  const rt::Value* v = propertyOf(o, key);
  return v ? v->asArray() : nullptr;
}
// How many elements readObject takes: the count field's value, at most what the array holds.
inline size_t takeCount(int64_t count, size_t available) {
  if (count <= 0) return 0;
  return static_cast<uint64_t>(count) < available ? static_cast<size_t>(count) : available;
}

}  // namespace game::net::internal
