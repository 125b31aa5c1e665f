/*
 * Keeps the state, picture paths, group and tap handler of a radio mark behind the ISelected
 * interface. Selecting goes through changeStatus(), which only stores the flag and swaps the
 * picture: it neither tells the group nor calls the stored handler, so whoever selects the mark
 * must do both where they are wanted.
 */
#pragma once
// RadioSimpleSelect: a plain radio mark. It does nothing on a tap: its owner selects it, usually through a
// group. A click area makes taps anywhere in that rectangle reach it.

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Sprite.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/ISelected.h"

namespace view::components {

class RadioSimpleSelect : public rt::Sprite, public ISelected {
  RT_CLASS(RadioSimpleSelect, rt::Sprite, "view.components.RadioSimpleSelect")

 public:
  static std::shared_ptr<RadioSimpleSelect> create(const std::string& up = std::string(keys::kPicSelectFalse),
                                                   const std::string& select = std::string(keys::kPicSelectTrue),
                                                   std::optional<rt::Rectangle> clickArea = std::nullopt);

  void setSelected(bool value) override { changeStatus(value); }
  bool selected() const override { return selected_; }
  void changeStatus(bool value) override;
  // Kept as a weak pointer, so the mark does not keep its group alive; group() gives null once the
  // group is gone or when none was set.
  void setGroup(const std::shared_ptr<ISelectGroup>& group) override { group_ = group; }
  std::shared_ptr<ISelectGroup> group() const override { return group_.lock(); }
  // Only the path changes here; the picture on show stays until the next changeStatus(true). The
  // same holds for setUpImg() and changeStatus(false).
  void setSelectImg(const std::string& path) override { selectImg_ = path; }
  std::string selectImg() const override { return selectImg_; }
  void setUpImg(const std::string& path) override { upImg_ = path; }
  std::string upImg() const override { return upImg_; }
  // The mark has no label, so the text is dropped.
  void setText(const std::string&) override {}
  void setOnMouseClick(rt::Function f) override { onMouseClick_ = std::move(f); }
  rt::Function onMouseClick() const override { return onMouseClick_; }
  // There is no extra layer to give, so callers working through ISelected must expect null.
  std::shared_ptr<rt::DisplayObjectContainer> addLayer() override { return nullptr; }
  // The two language ids are stored and handed back, with no effect on the picture.
  void setSelectlanguageID(const std::string& id) override { selectlanguageID_ = id; }
  std::string selectlanguageID() const override { return selectlanguageID_; }
  void setUplanguageID(const std::string& id) override { uplanguageID_ = id; }
  std::string uplanguageID() const override { return uplanguageID_; }
  void dispose() override {}

  const std::optional<rt::Rectangle>& area() const { return area_; }
  // Drawn as a faint shade (black at alpha 0.1).
  void setArea(std::optional<rt::Rectangle> area);
  const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }

 protected:
  RadioSimpleSelect(std::string up, std::string select);

 private:
  std::shared_ptr<rt::Bitmap> picture_;
  std::weak_ptr<ISelectGroup> group_;
  rt::Function onMouseClick_;
  std::string upImg_, selectImg_, selectlanguageID_, uplanguageID_;
  std::optional<rt::Rectangle> area_;
  bool selected_ = false;
};

}  // namespace view::components
