/*
 * Declares two abstract interfaces that know each other: an item is handed its group, and the
 * group takes, finds and selects items. Both sides pass shared pointers, so code can join them
 * without knowing either concrete class. An item's look comes in pairs, one image path and one
 * language id for the selected state and one for the up state.
 */
#pragma once
// The contracts of a selectable item and of a radio group ("tabButton", "selectGroup"). Selection through
// the group keeps at most one member selected; changeStatus shows a state without asking the group.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/value/Function.h"

namespace view::components {

// Declared ahead because ISelected names the group in its signatures; a shared pointer to an
// incomplete type is enough there.
class ISelectGroup;

class ISelected {
 public:
  virtual ~ISelected() = default;
  virtual void setSelected(bool value) = 0;
  virtual bool selected() const = 0;
  virtual void changeStatus(bool value) = 0;
  // An implementer that stores this pointer strongly, in a group that also holds its items
  // strongly, makes an ownership cycle that must be broken by hand.
  virtual void setGroup(const std::shared_ptr<ISelectGroup>& group) = 0;
  virtual std::shared_ptr<ISelectGroup> group() const = 0;
  virtual void setSelectImg(const std::string& path) = 0;
  virtual std::string selectImg() const = 0;
  virtual void setUpImg(const std::string& path) = 0;
  virtual std::string upImg() const = 0;
  virtual void setText(const std::string& languageId) = 0;
  virtual void setOnMouseClick(rt::Function f) = 0;
  virtual rt::Function onMouseClick() const = 0;
  virtual std::shared_ptr<rt::DisplayObjectContainer> addLayer() = 0;
  virtual void setSelectlanguageID(const std::string& id) = 0;
  virtual std::string selectlanguageID() const = 0;
  virtual void setUplanguageID(const std::string& id) = 0;
  virtual std::string uplanguageID() const = 0;
  virtual void dispose() = 0;
};

class ISelectGroup {
 public:
  virtual ~ISelectGroup() = default;
  virtual void addObj(const std::shared_ptr<ISelected>& obj) = 0;
  virtual bool hasObj(const std::shared_ptr<ISelected>& obj) const = 0;
  virtual bool delObj(const std::shared_ptr<ISelected>& obj) = 0;
  virtual void selectObj(const std::shared_ptr<ISelected>& obj) = 0;
  virtual void unSelectObj(const std::shared_ptr<ISelected>& obj) = 0;
  virtual void unSelectAll() = 0;
  virtual void clearAll() = 0;
  // Returned by reference: copy the vector before a loop that adds or removes members, as such a
  // change may invalidate the iterators.
  virtual const std::vector<std::shared_ptr<ISelected>>& selectObjArr() const = 0;
};

}  // namespace view::components
