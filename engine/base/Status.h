#pragma once
// Expected failures at C++ boundaries (files, decoders, parsers, sockets) travel as rt::Status or
// rt::Result<T>. The code says what kind of failure it is; the message names the input, never a secret.
//
// EXAMPLE:
//   rt::Result<Table> readTable(ByteView in) {
//     RT_ASSIGN_OR_RETURN(auto head, readHeader(in));
//     if (head.rows > kMaxRows) return rt::dataLoss("table rows {} at {}", head.rows, in.offset());
//     return parseRows(in, head);
//   }

#include <fmt/core.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/base/Check.h"

namespace rt {

enum class StatusCode {
  Ok,
  InvalidArgument,
  OutOfRange,
  FailedPrecondition,
  NotFound,
  DataLoss,
  Unavailable,
  Cancelled,
  Internal,
};

const char* statusCodeName(StatusCode code);

class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(StatusCode code, std::string message) : code_(code), message_(std::move(message)) {}

  bool ok() const { return code_ == StatusCode::Ok; }
  StatusCode code() const { return code_; }
  const std::string& message() const { return message_; }
  // "DataLoss: table rows 9 at 12"; "Ok" for success.
  std::string toString() const;

 private:
  StatusCode code_ = StatusCode::Ok;
  std::string message_;
};

inline Status okStatus() { return {}; }

#define RT_STATUS_FACTORY(name, code)                                        \
  template <typename... Args>                                                \
  Status name(fmt::format_string<Args...> format, Args&&... args) {          \
    return Status(StatusCode::code, fmt::format(format, std::forward<Args>(args)...)); \
  }
RT_STATUS_FACTORY(invalidArgument, InvalidArgument)
RT_STATUS_FACTORY(outOfRange, OutOfRange)
RT_STATUS_FACTORY(failedPrecondition, FailedPrecondition)
RT_STATUS_FACTORY(notFound, NotFound)
RT_STATUS_FACTORY(dataLoss, DataLoss)
RT_STATUS_FACTORY(unavailable, Unavailable)
RT_STATUS_FACTORY(cancelled, Cancelled)
RT_STATUS_FACTORY(internalError, Internal)
#undef RT_STATUS_FACTORY

// A value or the Status that explains its absence. Never holds an ok Status without a value.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}  // NOLINT: implicit by design
  Result(Status status) : state_(std::move(status)) {  // NOLINT
    RT_CHECK(!std::get<Status>(state_).ok(), "a Result needs a value or an error");
  }

  bool ok() const { return std::holds_alternative<T>(state_); }
  const Status& status() const {
    static const Status kOk;
    return ok() ? kOk : std::get<Status>(state_);
  }
  T& value() & {
    RT_CHECK(ok(), "value() of a failed Result");
    return std::get<T>(state_);
  }
  const T& value() const& {
    RT_CHECK(ok(), "value() of a failed Result");
    return std::get<T>(state_);
  }
  T&& value() && {
    RT_CHECK(ok(), "value() of a failed Result");
    return std::get<T>(std::move(state_));
  }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T valueOr(T fallback) const& { return ok() ? std::get<T>(state_) : std::move(fallback); }

 private:
  std::variant<T, Status> state_;
};

namespace internal {
inline Status toStatus(const Status& s) { return s; }
template <typename T>
Status toStatus(const Result<T>& r) {
  return r.status();
}
}  // namespace internal

}  // namespace rt

#define RT_RETURN_IF_ERROR(expr)                                        \
  switch (0)                                                            \
  case 0:                                                               \
  default:                                                              \
    if (::rt::Status rt_status_ = ::rt::internal::toStatus(expr); rt_status_.ok()) { \
    } else                                                              \
      return rt_status_

#define RT_CONCAT_INNER(a, b) a##b
#define RT_CONCAT(a, b) RT_CONCAT_INNER(a, b)
// Only ever as a full statement: it expands to several.
#define RT_ASSIGN_OR_RETURN(lhs, expr) RT_ASSIGN_OR_RETURN_IMPL(RT_CONCAT(rt_result_, __LINE__), lhs, expr)
#define RT_ASSIGN_OR_RETURN_IMPL(tmp, lhs, expr) \
  auto tmp = (expr);                             \
  if (!tmp.ok()) return tmp.status();            \
  lhs = std::move(tmp).value()
