#pragma once
// Checks for broken invariants. RT_CHECK aborts in every build; RT_DCHECK only in debug builds.
// Expected failures are not checks: they return rt::Status or rt::Result.

namespace rt::internal {
[[noreturn]] void checkFailed(const char* file, int line, const char* condition, const char* message);
}  // namespace rt::internal

#define RT_CHECK(condition, message)                                             \
  do {                                                                           \
    if (!(condition)) ::rt::internal::checkFailed(__FILE__, __LINE__, #condition, message); \
  } while (false)

#ifdef NDEBUG
#define RT_DCHECK(condition, message) \
  do {                                \
  } while (false)
#else
#define RT_DCHECK(condition, message) RT_CHECK(condition, message)
#endif
