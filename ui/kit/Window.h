#pragma once
// Window: the kit's framed window: a 3-unit frame of eight parts, a title bar with collapse, maximise and
// close buttons, a bordered content area and a container for the caller's content. The window can be
// dragged by its title bar (or anywhere), resized by its frame, maximised, collapsed, centred and sized
// to its content; the mobile skin does all of it from the live options.
//
// EXAMPLE:
//   auto w = ui::MuroSkin::window();
//   root->addChild(w);
//   w->config.titleName("背包").autoCenter(true).lockDragInRect(ui::MuroSkin::stageRect());
//   w->reSize(300, 200);

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/NativeObject.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace rt {
class MouseEvent;
}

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
  UI_KIT_OPTION(VarsWindow, contentMask)
  UI_KIT_OPTION(VarsWindow, canDrag)
  UI_KIT_OPTION(VarsWindow, canDragBg)
  UI_KIT_OPTION(VarsWindow, minWidth)
  UI_KIT_OPTION(VarsWindow, minHeight)
  UI_KIT_OPTION(VarsWindow, maxWidth)
  UI_KIT_OPTION(VarsWindow, maxHeight)
  UI_KIT_OPTION(VarsWindow, canReSize)
  UI_KIT_OPTION(VarsWindow, canChangeBig)
  UI_KIT_OPTION(VarsWindow, canDoubleClickBigOpen)
  UI_KIT_OPTION(VarsWindow, canChangeSmall)
  UI_KIT_OPTION(VarsWindow, canClose)
  UI_KIT_OPTION(VarsWindow, autoReSizeUseContent)
  UI_KIT_OPTION(VarsWindow, autoUpIndex)
  UI_KIT_OPTION(VarsWindow, showBackground)
  // A rectangle to centre in at every reload (no dragging, no resizing), or any other value to centre
  // in initCenter or the stage rectangle.
  UI_KIT_OPTION(VarsWindow, autoCenter)
  VarsWindow& autoCenter(const rt::Rectangle& r) { return rectOption("autoCenter", r); }
  // Centres once, at the next reload.
  VarsWindow& initCenter(std::optional<rt::Rectangle> r) { return rectOption("initCenter", r); }
  rt::Value initCenter() const { return get("initCenter"); }
  // Present: dragging keeps the window inside the stage rectangle; resizing is held by this rectangle.
  VarsWindow& lockDragInRect(std::optional<rt::Rectangle> r) { return rectOption("lockDragInRect", r); }
  rt::Value lockDragInRect() const { return get("lockDragInRect"); }

 private:
  VarsWindow& rectOption(std::string_view key, std::optional<rt::Rectangle> r) {
    setOption(key, r ? std::optional<rt::Value>(rectangleValue(*r)) : std::nullopt);
    return *this;
  }
  std::shared_ptr<rt::Sprite> content_;
};

class Window : public ComponentSprite {
  RT_CLASS(Window, ComponentSprite, "cn.zuv.muroframe.ui.components.Window")

 public:
  static std::shared_ptr<Window> create() { return std::shared_ptr<Window>(new Window()); }
  VarsWindow config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }
  const std::shared_ptr<rt::Sprite>& content() const { return config.content(); }
  const std::shared_ptr<rt::Sprite>& getContent() const { return config.content(); }
  void addContent(const std::shared_ptr<rt::DisplayObject>& d);
  // A display the content container does not hold is ignored.
  void removeContent(const std::shared_ptr<rt::DisplayObject>& d);
  void removeAllContent();
  void reSize(double width, double height);
  void reSizeContent(double width, double height);

 protected:
  Window() = default;
};

// The mobile skin: the full-stage background mcBg and the window mcWindow with its frame, title bar,
// buttons, content border and background, and the clip mask over the content. Listeners it adds (on its
// parts, on the root and the per-frame step) are all removed by destroy().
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
  void initialize() override;
  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  void stageRectChange() override;
  void destroy() override;
  // Moves the window (not the skin) and writes the position to the options x and y.
  void move(int x, int y) override;

  const std::shared_ptr<rt::Sprite>& mcWindow() const { return mcWindow_; }
  const std::shared_ptr<rt::Sprite>& mcBg() const { return mcBg_; }
  const std::shared_ptr<rt::TextField>& txTitle() const { return txTitle_; }
  const std::shared_ptr<rt::Sprite>& part(const std::string& name) const;
  double currentWidth() const { return w_; }
  double currentHeight() const { return h_; }
  bool resizing() const { return !sizePart_.empty(); }

 private:
  struct Listening {
    std::weak_ptr<rt::EventDispatcher> target;
    std::string type;
    rt::Function handler;
  };

  WindowSkin() = default;
  void loadConfig();
  void reSizeWindow(double w, double h);
  void reSizeContentWindow(double cw, double ch);
  void autoSetContentSize();
  void setToChenter();
  void placeContent(double b, double c);
  bool inComponent() const;

  void listen(const std::shared_ptr<rt::EventDispatcher>& target, std::string_view type, const rt::Function& f);
  void unlisten(const std::shared_ptr<rt::EventDispatcher>& target, std::string_view type, const rt::Function& f);
  void delDragListeners();
  void addChangeSizeListener();
  void delChangeSizeListener();
  void setDoubleClick(bool on);
  void setUpIndex(bool on);

  void topMenuDrag();
  void topMenuMove();
  void dragRelease();
  void beginDrag();
  void changeSizeDown(rt::MouseEvent& e);
  void changeSizeUp();
  void enterFrameReSize();
  void upIndex();
  void btMouseDo(rt::MouseEvent& e);
  void doubleClickBig();

  std::shared_ptr<rt::Sprite> mcBg_;
  std::shared_ptr<rt::Sprite> mcWindow_;
  std::shared_ptr<rt::TextField> txTitle_;
  std::shared_ptr<rt::Shape> mask_;
  std::map<std::string, std::shared_ptr<rt::Sprite>> parts_;
  std::vector<Listening> listening_;
  std::string state_;   // the state last applied
  double w_ = 0, h_ = 0;  // the current outer size
  double contentW_ = 0, contentH_ = 0;  // the current content size
  double minHeight_ = 0;  // the skin's minimum height from the last layout
  bool dragging_ = false;
  // The frame resize in progress: the pressed part, the start rectangle and the grab offset.
  std::string sizePart_;
  rt::Rectangle sizeStart_;
  rt::Point sizeGrab_;
  rt::Function sizeStep_;
};

}  // namespace ui
