#include "frame/g.h"

#include <memory>

#include "engine/base/Check.h"

namespace frame {
namespace {

std::unique_ptr<MuroFrame>& holder() {
  static std::unique_ptr<MuroFrame> frame;
  return frame;
}
bool& making() {
  static bool flag = false;
  return flag;
}

}  // namespace

MuroFrame& g::instance() {
  auto& frame = holder();
  if (!frame) {
    // A manager that reached the facade while being made would start a second instance.
    RT_CHECK(!making(), "the framework was reached while its instance was being made");
    making() = true;
    frame = std::make_unique<MuroFrame>();
    making() = false;
  }
  return *frame;
}

void g::resetForTesting() { holder().reset(); }

bool g::existsForTesting() { return holder() != nullptr; }

}  // namespace frame
