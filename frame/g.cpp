#include "frame/g.h"

#include <memory>

#include <stdexcept>

#include "engine/base/Check.h"
#include "engine/value/Json.h"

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

std::string g::jsonGetStr(const rt::Value& o) {
  instance();
  auto text = rt::jsonStringify(o);
  if (!text.ok()) throw std::invalid_argument(text.status().message());
  return *text;
}

rt::Value g::jsonGetObj(std::string_view str) {
  instance();
  auto value = rt::jsonParse(str);
  if (!value.ok()) throw std::invalid_argument(value.status().message());
  return *value;
}

MinFrame& MinFrame::getInstance() {
  static MinFrame holder;
  return holder;
}

void g::resetForTesting() { holder().reset(); }

bool g::existsForTesting() { return holder() != nullptr; }

}  // namespace frame
