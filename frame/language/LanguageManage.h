#pragma once
// g::language(): language packs and text binding. Filled in by its own layer; until then it holds only the instance it belongs to.

namespace frame {

class MuroFrame;

class LanguageManage {
 public:
  explicit LanguageManage(MuroFrame& frame) : frame_(frame) {}

  MuroFrame& frame() { return frame_; }

 private:
  MuroFrame& frame_;
};

}  // namespace frame
