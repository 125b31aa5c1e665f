#pragma once
// Crash tests of file writers: runs a write in a child process that ends at once (as if killed) right
// after its k-th file step (a write, sync, rename, removal ... reported through rt::fileStep), so the test
// can reopen what it left and check that it is the state before or after the write, never one between.
//
// EXAMPLE:
//   for (int k = 1; !rt::testing::runKilledAtStep(k, [&] { store->flush(); }); ++k) checkReopened();

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "engine/fs/Files.h"

namespace rt::testing {

// True when the write finished before reaching step k (nothing was killed); false when it was killed.
inline bool runKilledAtStep(int k, const std::function<void()>& write) {
  constexpr int kKilled = 77;
  const pid_t child = ::fork();
  if (child == 0) {
    int steps = 0;
    setFileStepHookForTesting([&steps, k](std::string_view) {
      if (++steps == k) ::_exit(kKilled);
    });
    write();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "the writer crashed by itself at step " << k;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  EXPECT_TRUE(code == 0 || code == kKilled) << "the writer failed at step " << k << " with " << code;
  return code == 0;
}

}  // namespace rt::testing
