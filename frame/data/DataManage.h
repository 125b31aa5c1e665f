#pragma once
// g::dataManage(): the debug-monitor link. Filled in by its own layer; until then it holds only the instance it belongs to.

namespace frame {

class MuroFrame;

class DataManage {
 public:
  explicit DataManage(MuroFrame& frame) : frame_(frame) {}

  MuroFrame& frame() { return frame_; }

 private:
  MuroFrame& frame_;
};

}  // namespace frame
