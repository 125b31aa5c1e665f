#pragma once
// Answers a few bridges and keeps each call as one line: the key, then the arguments as text, joined by
// "|" ("场景.打开提示|请求好友列表|5000|false").

#include <memory>
#include <string>
#include <vector>

#include "engine/value/Bind.h"
#include "engine/value/NativeObject.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"

namespace handle::testing {

class BridgeRecorder : public rt::NativeObject {
 public:
  static std::shared_ptr<BridgeRecorder> install(const std::vector<std::string>& keys) {
    auto self = std::make_shared<BridgeRecorder>();
    auto* raw = self.get();
    for (const auto& key : keys) {
      frame::g::event().addEventBridge(rt::Value(self), key, rt::makeFunction([raw, key](rt::Args a) {
        std::string line = key;
        for (size_t i = 0; i < a.size(); ++i) line += "|" + a[i].toString();
        raw->calls.push_back(line);
        return rt::Value();
      })).release();
    }
    return self;
  }

  std::vector<std::string> calls;
};

}  // namespace handle::testing
