#pragma once
// Alert: the message box, a panel with a title, a message and up to three buttons over a background
// layer. Made by MuroSkin::alert; a touched button runs its callback and closes the alert.

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace ui {

class VarsAlert : public VarsBase {
 public:
  VarsAlert() {
    titleName("警告框");
    showBg(true);
    canDrag(true);
    canReSize(false);
    canChangeBig(false);
    canDoubleClickBigOpen(false);
    canChangeSmall(false);
    content_ = rt::Sprite::create();
    setOption("content", rt::Value(content_));
  }
  const std::shared_ptr<rt::Sprite>& content() const { return content_; }
  UI_KIT_OPTION(VarsAlert, titleName)
  UI_KIT_OPTION(VarsAlert, showBg)
  UI_KIT_OPTION(VarsAlert, canDrag)
  UI_KIT_OPTION(VarsAlert, canReSize)
  UI_KIT_OPTION(VarsAlert, canChangeBig)
  UI_KIT_OPTION(VarsAlert, canDoubleClickBigOpen)
  UI_KIT_OPTION(VarsAlert, canChangeSmall)
  UI_KIT_OPTION(VarsAlert, canClose)
  UI_KIT_OPTION(VarsAlert, autoCenter)
  // Stored for other skin libraries; the mobile skin reads none of these.
  UI_KIT_OPTION(VarsAlert, x)
  UI_KIT_OPTION(VarsAlert, y)
  UI_KIT_OPTION(VarsAlert, width)
  UI_KIT_OPTION(VarsAlert, height)
  UI_KIT_OPTION(VarsAlert, basicX)
  UI_KIT_OPTION(VarsAlert, basicY)
  UI_KIT_OPTION(VarsAlert, basicWidth)
  UI_KIT_OPTION(VarsAlert, basicHeight)
  UI_KIT_OPTION(VarsAlert, contentX)
  UI_KIT_OPTION(VarsAlert, contentY)
  UI_KIT_OPTION(VarsAlert, contentWidth)
  UI_KIT_OPTION(VarsAlert, contentHeight)
  UI_KIT_OPTION(VarsAlert, stateType)
  UI_KIT_OPTION(VarsAlert, autoMask)
  UI_KIT_OPTION(VarsAlert, contentMask)
  UI_KIT_OPTION(VarsAlert, canDragBg)
  UI_KIT_OPTION(VarsAlert, lockDragInRect)
  UI_KIT_OPTION(VarsAlert, minWidth)
  UI_KIT_OPTION(VarsAlert, minHeight)
  UI_KIT_OPTION(VarsAlert, maxWidth)
  UI_KIT_OPTION(VarsAlert, maxHeight)
  UI_KIT_OPTION(VarsAlert, autoReSizeUseContent)
  UI_KIT_OPTION(VarsAlert, autoUpIndex)
  UI_KIT_OPTION(VarsAlert, showBackground)
  UI_KIT_OPTION(VarsAlert, initCenter)
  UI_KIT_OPTION(VarsAlert, titleText)
  UI_KIT_OPTION(VarsAlert, contentText)
  UI_KIT_OPTION(VarsAlert, hasBtYes)
  UI_KIT_OPTION(VarsAlert, hasBtNo)
  UI_KIT_OPTION(VarsAlert, hasBtExit)
  UI_KIT_OPTION(VarsAlert, btYesText)
  UI_KIT_OPTION(VarsAlert, btNoText)
  UI_KIT_OPTION(VarsAlert, btExitText)
  UI_KIT_OPTION(VarsAlert, btYesMethod)
  UI_KIT_OPTION(VarsAlert, btNoMethod)
  UI_KIT_OPTION(VarsAlert, btExitMethod)

 private:
  std::shared_ptr<rt::Sprite> content_;
};

class Alert : public ComponentSprite {
  RT_CLASS(Alert, ComponentSprite, "cn.zuv.muroframe.ui.components.Alert")

 public:
  static std::shared_ptr<Alert> create() { return std::shared_ptr<Alert>(new Alert()); }
  VarsAlert config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

 protected:
  Alert() = default;
};

// A drawn button with a caption field `tx`; a touch runs its callback, then closes the nearest component.
class AlertButton : public rt::Sprite {
  RT_CLASS(AlertButton, rt::Sprite, "cn.zuv.muroframe.ui.skinlib.mobile.AlertButton")

 public:
  static std::shared_ptr<AlertButton> create(double width = 100, double height = 44);
  void setText(std::string_view text);
  void setMethod(rt::Function f) { method_ = std::move(f); }
  void destroy();
  const std::shared_ptr<rt::TextField>& tx() const { return tx_; }

 protected:
  AlertButton() = default;

 private:
  void onClick();
  std::shared_ptr<rt::TextField> tx_;
  double height_ = 44;
  rt::Function method_;
  rt::Function listener_;
};

// The mobile skin of the alert.
class AlertSkin : public SkinSprite {
  RT_CLASS(AlertSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.Alert")

 public:
  static std::shared_ptr<AlertSkin> create();
  static constexpr double kPanelWidth = 422;
  static constexpr double kPanelHeight = 260;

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
  void onAddedToStage() { reLoadConfig(); }
  std::shared_ptr<rt::Sprite> mcBg_;
  std::shared_ptr<rt::Sprite> theInfo_;
  std::shared_ptr<rt::TextField> txTitle_;
  std::shared_ptr<rt::TextField> txContent_;
  std::shared_ptr<AlertButton> btYes_, btNo_, btExit_;
  rt::Function onStage_;
};

// The "Button" skin: keeps the options handed to it and draws nothing.
class ButtonSkin : public SkinSprite {
  RT_CLASS(ButtonSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.Button")

 public:
  static std::shared_ptr<ButtonSkin> create() { return std::shared_ptr<ButtonSkin>(new ButtonSkin()); }

 protected:
  ButtonSkin() = default;
};

// Escapes text for an html text field.
std::string escapeHtml(std::string_view text);

}  // namespace ui
