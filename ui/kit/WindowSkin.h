#pragma once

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
#include "ui/kit/Window.h"

namespace rt {
class MouseEvent;
}

namespace ui {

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
