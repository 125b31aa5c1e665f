#pragma once
// Window: the kit's framed window: a 3-unit frame of eight parts, a title bar with collapse, maximise and
// close buttons, a bordered content area and a container for the caller's content.

#include <map>
#include <memory>
#include <string>

#include "engine/display/Rectangle.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace ui {

class VarsWindow : public VarsBase {
 public:
  VarsWindow() : content_(rt::Sprite::create()) { setOption("content", rt::Value(content_)); }
  const std::shared_ptr<rt::Sprite>& content() const { return content_; }
  UI_KIT_OPTION(VarsWindow, titleName)
  UI_KIT_OPTION(VarsWindow, x)
  UI_KIT_OPTION(VarsWindow, y)
  UI_KIT_OPTION(VarsWindow, width)
  UI_KIT_OPTION(VarsWindow, height)
  UI_KIT_OPTION(VarsWindow, basicX)
  UI_KIT_OPTION(VarsWindow, basicY)
  UI_KIT_OPTION(VarsWindow, basicWidth)
  UI_KIT_OPTION(VarsWindow, basicHeight)
  UI_KIT_OPTION(VarsWindow, contentX)
  UI_KIT_OPTION(VarsWindow, contentY)
  UI_KIT_OPTION(VarsWindow, contentWidth)
  UI_KIT_OPTION(VarsWindow, contentHeight)
  UI_KIT_OPTION(VarsWindow, stateType)
  UI_KIT_OPTION(VarsWindow, showBg)
  UI_KIT_OPTION(VarsWindow, autoMask)
  UI_KIT_OPTION(VarsWindow, canDrag)
  UI_KIT_OPTION(VarsWindow, minWidth)
  UI_KIT_OPTION(VarsWindow, minHeight)
  UI_KIT_OPTION(VarsWindow, maxWidth)
  UI_KIT_OPTION(VarsWindow, maxHeight)
  UI_KIT_OPTION(VarsWindow, canReSize)
  UI_KIT_OPTION(VarsWindow, canChangeBig)
  UI_KIT_OPTION(VarsWindow, canChangeSmall)
  UI_KIT_OPTION(VarsWindow, canClose)
  UI_KIT_OPTION(VarsWindow, showBackground)

 private:
  std::shared_ptr<rt::Sprite> content_;
};

class Window : public ComponentSprite {
  RT_CLASS(Window, ComponentSprite, "cn.zuv.muroframe.ui.components.Window")

 public:
  static std::shared_ptr<Window> create() { return std::shared_ptr<Window>(new Window()); }
  VarsWindow config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }
  const std::shared_ptr<rt::Sprite>& content() const { return config.content(); }
  void addContent(const std::shared_ptr<rt::DisplayObject>& d);
  void removeContent(const std::shared_ptr<rt::DisplayObject>& d);
  void removeAllContent();
  void reSize(double width, double height);
  void reSizeContent(double width, double height);

 protected:
  Window() = default;
};

class WindowSkin : public SkinSprite {
  RT_CLASS(WindowSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.Window")

 public:
  static constexpr double kTitleHeight = 30;  // T, the title bar as drawn
  static constexpr double kButtonSize = 22;
  static constexpr double kTitleFieldHeight = 20;
  static constexpr int kMinWidth = 100;

  // The rectangles of the frame, title bar, buttons and content parts for an outer size and frame widths.
  static std::map<std::string, rt::Rectangle> partsFor(double w, double h, double b, double c);

  static std::shared_ptr<WindowSkin> create();
  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  void stageRectChange() override;
  void destroy() override;

  const std::shared_ptr<rt::Sprite>& mcWindow() const { return mcWindow_; }
  const std::shared_ptr<rt::Sprite>& mcBg() const { return mcBg_; }
  const std::shared_ptr<rt::Sprite>& part(const std::string& name) const;
  double currentWidth() const { return w_; }
  double currentHeight() const { return h_; }

 private:
  WindowSkin() = default;
  void loadConfig();
  void layout(double w, double h);
  void onClose();

  std::shared_ptr<rt::Sprite> mcBg_;
  std::shared_ptr<rt::Sprite> mcWindow_;
  std::shared_ptr<rt::TextField> txTitle_;
  std::shared_ptr<rt::Shape> mask_;
  std::map<std::string, std::shared_ptr<rt::Sprite>> parts_;
  rt::Function close_;
  std::string state_;
  double w_ = 0, h_ = 0;
};

}  // namespace ui
