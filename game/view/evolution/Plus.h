#pragma once
// Plus: the pulsing plus sign an evolution window shows where the main card stood after a success,
// "art/plusIcon.png" centred on its origin, pulsing between twice and 2.4 times its size (0.6 s each way).

#include <memory>

#include "game/view/strengthen/Plus.h"

namespace view::evolution {

class Plus : public strengthen::Plus {
  RT_CLASS(Plus, strengthen::Plus, "view.evolution.Plus")

 public:
  static std::shared_ptr<Plus> create();

 private:
  Plus();
};

}  // namespace view::evolution
