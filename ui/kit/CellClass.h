#pragma once
// CellClass: a display class the virtual grid makes its cells of, with the class-wide pool that keeps idle
// cells (lib::AdvancedFactory). It stands for a C++ type at run time, so a pane and its rows can name
// cell classes without templates; rows name theirs by dotted class name, resolved in a table that the
// layer's set-up fills with add().
//
// EXAMPLE:
//   CellClass::add(CellClass::of<CardCell>());          // once, so rows can name "game.view.CardCell"
//   pane->fastSetContent(CellClass::of<CardCell>(), 610, 115, "removeHandler");

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "lib/tool/AdvancedFactory.h"

namespace ui {

class CellClass {
 public:
  CellClass() = default;

  template <typename T>
  static CellClass of() {
    static_assert(std::is_base_of_v<rt::DisplayObject, T>, "cells are display objects");
    static const Ops ops{
        T::staticClassInfo().name(),
        [] { return std::shared_ptr<rt::DisplayObject>(lib::AdvancedFactory::getInstance<T>()); },
        [](const std::shared_ptr<rt::DisplayObject>& cell) { lib::AdvancedFactory::addRecover<T>(cell); },
        [](uint32_t strength) { lib::AdvancedFactory::setPrototype<T>(strength); },
        [] { return lib::AdvancedFactory::firmCount<T>(); },
        [] { return lib::AdvancedFactory::hasPool<T>(); },
    };
    return CellClass(&ops);
  }

  // Named classes for rows' own cell classes. find gives the empty class for an unknown name.
  static void add(const CellClass& cellClass);
  static CellClass find(std::string_view dottedName);
  static void resetForTesting();

  explicit operator bool() const { return ops_ != nullptr; }
  bool operator==(const CellClass& other) const { return ops_ == other.ops_; }
  // The dotted class name; "" for the empty class.
  std::string_view name() const { return ops_ ? ops_->name : std::string_view(); }

  // An idle pooled cell, else a new one; null for the empty class.
  std::shared_ptr<rt::DisplayObject> getInstance() const { return ops_ ? ops_->make() : nullptr; }
  // Pools the cell; a cell of another class is not taken.
  void addRecover(const std::shared_ptr<rt::DisplayObject>& cell) const {
    if (ops_) ops_->recover(cell);
  }
  // At most `strength` idle cells held firmly; 0 empties and drops the pool.
  void setPrototype(uint32_t strength) const {
    if (ops_) ops_->setPrototype(strength);
  }
  size_t firmCount() const { return ops_ ? ops_->firmCount() : 0; }
  bool hasPool() const { return ops_ && ops_->hasPool(); }

 private:
  struct Ops {
    std::string_view name;
    std::shared_ptr<rt::DisplayObject> (*make)();
    void (*recover)(const std::shared_ptr<rt::DisplayObject>&);
    void (*setPrototype)(uint32_t);
    size_t (*firmCount)();
    bool (*hasPool)();
  };
  explicit CellClass(const Ops* ops) : ops_(ops) {}

  const Ops* ops_ = nullptr;
};

}  // namespace ui
