#pragma once
// DisplayIcoButton: a DisplayButton with an icon and a second text at its right (item "displayIcoButton").
// The label, the icon and the second text stand in one row, in that order, centred on the button's art, so
// that a price beside its coin reads as part of the button; a part the screen placed itself stays.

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
  // The second text as drawn, or none.
  const std::shared_ptr<ui::BitmapTextField>& second() const { return num_; }
  // The room between two parts of the row.
  static constexpr double kPartGap = 6;
  // The room kept free at each end of the art.
  static constexpr double kFaceMargin = 4;

 protected:
  DisplayIcoButton();
  void onCreated() override;
  void centreLabel() override;

 private:
  // Lays the label, the icon and the second text out in their row on the art.
  void arrange();

  std::shared_ptr<rt::Bitmap> icon_;
  std::shared_ptr<rt::TextField> numField_;
  std::shared_ptr<ui::BitmapTextField> num_;
  bool iconPlaced_ = false, numPlaced_ = false;  // moved by setIcoPosition, setNumPosition
};

}  // namespace view::components
