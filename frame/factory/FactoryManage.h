#pragma once
// g::factory(): gives pooled objects back through one object. recover() and dispose() call the object's
// own IFactory operation; any other object is ignored, silently.
//
// EXAMPLE:
//   g::factory().dispose(row);   // a pooled row goes back to its pool; a plain object is left alone

#include "engine/value/Value.h"

namespace frame {

class MuroFrame;

class FactoryManage {
 public:
  explicit FactoryManage(MuroFrame& frame) : frame_(frame) {}

  // Every pool records the objects it made while this is on.
  static bool config_saveAll;

  void recover(const rt::Value& object);
  void dispose(const rt::Value& object);

  MuroFrame& frame() { return frame_; }

 private:
  MuroFrame& frame_;
};

}  // namespace frame
