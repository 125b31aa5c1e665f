#pragma once
// SelectGroup: a radio group ("selectGroup"), never shown. Members keep their group and state when they
// leave it.

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/view/components/ISelected.h"

namespace view::components {

class SelectGroup : public rt::Sprite, public ISelectGroup {
  RT_CLASS(SelectGroup, rt::Sprite, "view.components.SelectGroup")

 public:
  static std::shared_ptr<SelectGroup> create() { return std::shared_ptr<SelectGroup>(new SelectGroup()); }

  void addObj(const std::shared_ptr<ISelected>& obj) override;
  bool hasObj(const std::shared_ptr<ISelected>& obj) const override;
  bool delObj(const std::shared_ptr<ISelected>& obj) override;
  // Selects obj and unselects the others; with a stranger, every member is unselected.
  void selectObj(const std::shared_ptr<ISelected>& obj) override;
  void unSelectObj(const std::shared_ptr<ISelected>& obj) override;
  void unSelectAll() override;
  void clearAll() override { objArr_.clear(); }
  const std::vector<std::shared_ptr<ISelected>>& selectObjArr() const override { return objArr_; }

 protected:
  SelectGroup() = default;

 private:
  std::vector<std::shared_ptr<ISelected>> objArr_;
};

}  // namespace view::components
