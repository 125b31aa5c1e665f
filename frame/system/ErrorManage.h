#pragma once
// g::status().error(): uncaught errors and explicit reports, logged and posted once per distinct detail.

#include <string>

namespace frame {

class MuroFrame;

class ErrorManage {
 public:
  explicit ErrorManage(MuroFrame& frame) : frame_(frame) {}

  bool config_httpPost = true;
  bool config_postRepeat = false;

 private:
  MuroFrame& frame_;
};

}  // namespace frame
