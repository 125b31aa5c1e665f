#pragma once
// A controller of a lower layer kept alive by the start-up's table, so MainFrame can hold it with the
// others and hand it out by field name (controllerAs<Held<T>>).

#include <memory>

#include "game/app/ControllerTable.h"

namespace app {

template <typename T>
class Held : public Controller {
 public:
  explicit Held(std::shared_ptr<T> held) : held_(std::move(held)) {}
  const std::shared_ptr<T>& held() const { return held_; }

 private:
  std::shared_ptr<T> held_;
};

}  // namespace app
