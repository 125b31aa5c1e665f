#pragma once
// DisplayIcoButton: a DisplayButton with an icon and a second text at its right (item "displayIcoButton").

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "game/enums/ButtonSkinType.h"
#include "game/view/components/DisplayButton.h"

namespace view::components {

class DisplayIcoButton : public DisplayButton, public IDisplayIcoButton {
  RT_CLASS(DisplayIcoButton, DisplayButton, "view.components.DisplayIcoButton")

 public:
  static std::shared_ptr<DisplayIcoButton> create() {
    return made(new DisplayIcoButton());
  }

  void setText(const std::string& languageId, int32_t skinType = enums::ButtonSkinType::GREEN_4) override;
  void setIco(const std::string& url) override;
  void setNum(const std::string& languageId, int32_t n) override;
  void setSmallText(const std::string& languageId, const std::string& arg) override;
  void setIcoPosition(double x, double y) override;
  void setNumPosition(double x, double y) override;
  void hideNum() override;
  void setNumVisible(bool value) override;
  void setIcoVisible(bool value) override;

  const std::shared_ptr<rt::Bitmap>& icon() const { return icon_; }
  // The label's middle left of the button's, leaving room at the right for the icon and the second text.
  static constexpr double kLabelAcross = -60;

 protected:
  DisplayIcoButton();
  void onCreated() override;

 private:
  std::shared_ptr<rt::Bitmap> icon_;
  std::shared_ptr<rt::TextField> numField_;
  std::shared_ptr<ui::BitmapTextField> num_;
};

}  // namespace view::components
