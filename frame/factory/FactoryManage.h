#pragma once
// g::factory(): pools of display objects. Filled in by its own layer; until then it holds only the instance it belongs to.

namespace frame {

class MuroFrame;

class FactoryManage {
 public:
  explicit FactoryManage(MuroFrame& frame) : frame_(frame) {}

  MuroFrame& frame() { return frame_; }

 private:
  MuroFrame& frame_;
};

}  // namespace frame
