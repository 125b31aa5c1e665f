#pragma once
// g::loader(): the asset loader. Filled in by its own layer; until then it holds only the instance it belongs to.

namespace frame {

class MuroFrame;

class Load {
 public:
  explicit Load(MuroFrame& frame) : frame_(frame) {}

  MuroFrame& frame() { return frame_; }

 private:
  MuroFrame& frame_;
};

}  // namespace frame
