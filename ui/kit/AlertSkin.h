#pragma once

#include "ui/kit/AlertButton.h"

namespace ui {

// The mobile skin of the alert, in the look of the game's alerts (ui/kit/SheetLook.h): the title in the tab on
// the sheet's top edge, the message under it, the buttons in the band at the foot.
class AlertSkin : public SkinSprite {
  RT_CLASS(AlertSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.Alert")

 public:
  static std::shared_ptr<AlertSkin> create();
  static constexpr double kPanelWidth = 422;
  static constexpr double kPanelHeight = 260;
  static constexpr double kTabTop = -26, kTabWidth = 160, kTabHeight = 40, kTabPadding = 24;
  static constexpr double kContentTop = 36, kTitleSize = 20, kContentSize = 17;

  void initialize() override;
  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  void stageRectChange() override;
  void destroy() override;

  const std::shared_ptr<rt::Sprite>& mcBg() const { return mcBg_; }
  const std::shared_ptr<rt::Sprite>& theInfo() const { return theInfo_; }
  const std::shared_ptr<rt::TextField>& txTitle() const { return txTitle_; }
  const std::shared_ptr<rt::TextField>& txContent() const { return txContent_; }
  const std::shared_ptr<AlertButton>& btYes() const { return btYes_; }
  const std::shared_ptr<AlertButton>& btNo() const { return btNo_; }
  const std::shared_ptr<AlertButton>& btExit() const { return btExit_; }

  // The panel's width for a stage width, and the row offset for a row width.
  static int panelWidthFor(double stageWidth);
  static int rowOffsetFor(double rowWidth);

 protected:
  AlertSkin() = default;
  // Draws the panel, the fields and the buttons; every constructor path runs it once.
  void build();

 private:
  void layout();
  void fitTab();
  void onAddedToStage() { reLoadConfig(); }
  std::shared_ptr<rt::Sprite> mcBg_;
  std::shared_ptr<rt::Sprite> theInfo_;
  std::shared_ptr<rt::Sprite> titleTab_;
  std::shared_ptr<rt::TextField> txTitle_;
  std::shared_ptr<rt::TextField> txContent_;
  std::shared_ptr<AlertButton> btYes_, btNo_, btExit_;
  rt::Function onStage_;
};

}  // namespace ui
