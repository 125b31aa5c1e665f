#pragma once
// Start and stop of a stage component that works only while the stage runs it (the bottom bar).

namespace view {

class ISpeed {
 public:
  virtual ~ISpeed() = default;
  virtual void showDo() = 0;
  virtual void hideDo() = 0;
};

}  // namespace view
