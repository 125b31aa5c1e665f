#pragma once
// The contract every screen and pop-up keeps with the main stage: set up once, become active, leave.

namespace view {

class IView {
 public:
  virtual ~IView() = default;
  virtual void init() = 0;
  virtual void addStage() = 0;
  virtual void delStage() = 0;
};

}  // namespace view
