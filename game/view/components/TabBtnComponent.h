#pragma once
// TabBtnComponent: a tab ("tabButton"): a picture drawn doubled with its top-left at the origin and a
// label in the selected or the up format, centred two pixels above the picture's middle. A tap selects it
// through its group, or toggles it without one, then calls onMouseClick and plays the tap sound.

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/ISelected.h"
#include "ui/display/BitmapText.h"

namespace view::components {

class TabBtnComponent : public rt::Sprite, public ISelected {
  RT_CLASS(TabBtnComponent, rt::Sprite, "view.components.TabBtnComponent")

 public:
  static std::shared_ptr<TabBtnComponent> create() { auto p = std::shared_ptr<TabBtnComponent>(new TabBtnComponent());
    p->build();
    return p; }

  void setSelected(bool value) override;
  bool selected() const override { return selected_; }
  void changeStatus(bool value) override;
  void setGroup(const std::shared_ptr<ISelectGroup>& group) override { group_ = group; }
  std::shared_ptr<ISelectGroup> group() const override { return group_.lock(); }
  void setSelectImg(const std::string& path) override;
  std::string selectImg() const override { return selectImg_; }
  void setUpImg(const std::string& path) override;
  std::string upImg() const override { return upImg_; }
  void setText(const std::string& languageId) override;
  void setOnMouseClick(rt::Function f) override { onMouseClick_ = std::move(f); }
  rt::Function onMouseClick() const override { return onMouseClick_; }
  std::shared_ptr<rt::DisplayObjectContainer> addLayer() override;
  void setSelectlanguageID(const std::string& id) override { selectlanguageID_ = id; }
  std::string selectlanguageID() const override { return selectlanguageID_; }
  void setUplanguageID(const std::string& id) override { uplanguageID_ = id; }
  std::string uplanguageID() const override { return uplanguageID_; }
  void dispose() override;

  const std::shared_ptr<frame::FBitmap>& picture() const { return picture_; }
  const std::shared_ptr<ui::BitmapText>& label() const { return label_; }

 protected:
  TabBtnComponent();

 private:
  // The format the label is drawn in now.
  const std::string& labelFormat() const { return selected_ ? selectlanguageID_ : uplanguageID_; }
  void build();
  void onTap();
  void showPicture();
  void releaseLabel();

  std::shared_ptr<frame::FBitmap> picture_;
  std::shared_ptr<ui::BitmapText> label_;
  std::shared_ptr<frame::FSprite> addLayer_;
  std::weak_ptr<ISelectGroup> group_;
  rt::Function onMouseClick_;
  rt::Function tap_;
  std::string text_;
  std::string selectImg_{keys::kPicTabSelected}, upImg_{keys::kPicTabUp};
  std::string selectlanguageID_{keys::kTextTabSelected}, uplanguageID_{keys::kTextTabUp};
  bool selected_ = false;
};

}  // namespace view::components
