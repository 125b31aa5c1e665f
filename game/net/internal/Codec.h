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
