#pragma once
// g::dataControl(): the encrypted object transport. Filled in by its own layer; until then it holds only the instance it belongs to.

namespace frame {

class MuroFrame;

class DataControl {
 public:
  explicit DataControl(MuroFrame& frame) : frame_(frame) {}

  MuroFrame& frame() { return frame_; }

 private:
  MuroFrame& frame_;
};

}  // namespace frame
