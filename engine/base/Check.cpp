/*
 * Reports a broken invariant on stderr, then aborts without unwinding, so no destructors run.
 */
#include "engine/base/Check.h"

#include <cstdio>
#include <cstdlib>

namespace rt::internal {

void checkFailed(const char* file, int line, const char* condition, const char* message) {
  std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, condition, message);
  std::abort();
}

}  // namespace rt::internal
