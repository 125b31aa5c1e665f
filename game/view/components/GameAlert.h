#pragma once
// GameAlert: the game's modal message box ("view_gameAlert", a new one for each opening): a framed box with
// a title, a text, added displays and up to four buttons on a veil over the whole stage. It closes by its
// cross, a tap anywhere while `clickClose` is on, `autoClose`, or a button's handler.

#include <array>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/app/IGameAlert.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/GameAlertBg.h"

namespace view::components {

class GameAlert : public ViewSprite, public app::IGameAlert {
  RT_CLASS(GameAlert, ViewSprite, "view.components.GameAlert")

 public:
  static std::shared_ptr<GameAlert> create() { auto p = std::shared_ptr<GameAlert>(new GameAlert());
    p->build();
    return p; }

  static constexpr double kWidth = 500, kWidthThree = 565;
  // The title stands in the tab picture that rides on the box's top edge; the text begins under the cross.
  static constexpr double kTitlePictureTop = -32, kTitleHeight = 36;
  static constexpr double kTitleY = -30, kContentY = 56;
  static constexpr double kCloseX = 484, kCloseY = 17;

  std::string content() const override { return content_; }
  void setContent(const std::string& text) override;
  std::string title() const override { return title_; }
  void setTitle(const std::string& text) override;
  void addDisplay(const std::shared_ptr<rt::DisplayObject>& obj) override;
  void addButton(const std::string& languageId, rt::Function handler = {}, int32_t skinType = 2) override;
  bool clickClose() const override { return clickClose_; }
  void setClickClose(bool value) override;
  uint32_t autoClose() const override { return autoClose_; }
  void setAutoClose(uint32_t ms) override;
  std::shared_ptr<rt::DisplayObjectContainer> displayContent() const override { return contentSprite_; }
  void setCloseBtnVisible(bool value) override;

  // Button x in the box for n buttons (the slot's index in reading order).
  static double buttonX(int n, int index, double width);
  const std::shared_ptr<DisplayButton>& button(int i) const { return buttons_[i]; }

 protected:
  GameAlert();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void build();
  void close(bool withSound);
  void layout();
  void centre();
  void drawVeil();
  void sizeWidth(double width);

  std::string title_, content_;
  bool clickClose_ = false;
  uint32_t autoClose_ = 0;
  std::shared_ptr<GameAlertBg> mcBg_;
  std::shared_ptr<rt::TextField> txTitle_, txContent_;
  std::shared_ptr<rt::Sprite> contentSprite_;
  std::array<std::shared_ptr<DisplayButton>, 4> buttons_;
  std::shared_ptr<rt::Bitmap> titlePicture_;
  std::shared_ptr<DisplayButton> btnClose_;
  rt::Function tapClose_;
  double width_ = kWidth;
};

}  // namespace view::components
