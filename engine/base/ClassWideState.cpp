/*
 * Keeps the resets in a function-local static, so static initialisers in other files can register
 * before this one's have run.
 */
#include "engine/base/ClassWideState.h"

#include <vector>

namespace rt {
namespace {

std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

bool addClassWideReset(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void resetClassWideState() {
  for (const auto& reset : resets()) reset();
}

}  // namespace rt
