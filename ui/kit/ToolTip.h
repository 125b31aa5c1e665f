#pragma once
// ToolTip: the one floating hint, a box with an arrow pointing at the pointer (or a fixed point), holding
// a line of text, wrapped text or a display. It never takes pointer input. Showing puts it on top of the
// root, fades it in on the tween service and, while it follows the pointer, places it every frame; hiding
// fades it out and leaves it on the root.
//
// EXAMPLE:
//   auto tip = ui::MuroSkin::toolTip();
//   tip->show(name, 0, -40);  // plain text, escaped; 40 px above the pointer
//   ...
//   tip->hide();

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace ui {

// The device's own pointer (the mouse cursor of a desktop build). The runtime has no cursor switch, so
// this keeps the wanted state and tells the hook the shell installs whenever it changes.
class SystemPointer {
 public:
  static bool visible();
  static void show();
  static void hide();
  // Called with the new state on every change; an empty hook only keeps the state.
  static void setHook(std::function<void(bool visible)> hook);
  // Shown, without a hook.
  static void resetForTesting();
};

class VarsToolTip : public VarsBase {
 public:
  UI_KIT_OPTION(VarsToolTip, visible)
  VarsToolTip& text(std::optional<rt::Value> v) {
    setOption("text", std::move(v));
    setOption("display", std::nullopt);
    setOption("hideSkin", std::nullopt);
    return *this;
  }
  rt::Value text() const { return get("text"); }
  VarsToolTip& display(std::optional<rt::Value> v) {
    setOption("display", std::move(v));
    setOption("text", std::nullopt);
    return *this;
  }
  rt::Value display() const { return get("display"); }
  UI_KIT_OPTION(VarsToolTip, textSize)
  UI_KIT_OPTION(VarsToolTip, labelColor)
  UI_KIT_OPTION(VarsToolTip, multiLine)
  UI_KIT_OPTION(VarsToolTip, maxWidth)
  UI_KIT_OPTION(VarsToolTip, minWidth)
  UI_KIT_OPTION(VarsToolTip, hideSkin)
  UI_KIT_OPTION(VarsToolTip, followMouse)
  UI_KIT_OPTION(VarsToolTip, xPosition)
  UI_KIT_OPTION(VarsToolTip, yPosition)
  UI_KIT_OPTION(VarsToolTip, x)
  UI_KIT_OPTION(VarsToolTip, y)
};

class ToolTip : public ComponentSprite {
  RT_CLASS(ToolTip, ComponentSprite, "cn.zuv.muroframe.ui.components.ToolTip")

 public:
  static std::shared_ptr<ToolTip> create();
  VarsToolTip config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

  // The label is plain text from outside: it is escaped before it becomes the label's html.
  void show(std::string_view label = "", int x = 0, int y = 0);
  void showDisplay(const std::shared_ptr<rt::DisplayObject>& display, int x = 0, int y = 0);
  void hide();
  void setFollowMouse(bool v);

 protected:
  ToolTip() = default;

 private:
  void place(int x, int y);
};

class ToolTipSkin : public SkinSprite {
  RT_CLASS(ToolTipSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.ToolTip")

 public:
  static constexpr double kArrowMargin = 15;
  static constexpr double kArrowHeight = 10;
  static constexpr double kLabelX = 6;
  static constexpr double kLabelY = 4;
  enum class Across { Left, Centre, Right };
  enum class Along { Above, Below };
  struct Placement {
    Across across;
    Along along;
    double x, y, arrowX, arrowY;
  };
  // Where a box of that size opens for an anchor on a stage rectangle of that width.
  static Placement placeFor(double ax, double ay, double boxW, double boxH, double arrowH, double stageW);

  static std::shared_ptr<ToolTipSkin> create();
  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  // Empties and takes away the holder, stops the fades and the per-frame placement.
  void destroy() override;
  void updatePosition();
  // Places the skin at (x, y) plus the anchor offsets.
  void move(int x, int y) override;

  // Seconds of the fade in and of the fade out.
  double showDelay = 0;
  double hideDelay = 0;

  const std::shared_ptr<rt::TextField>& txLabel() const { return txLabel_; }
  const std::shared_ptr<rt::Sprite>& mcBg() const { return mcBg_; }
  const std::shared_ptr<rt::Shape>& mcArrow() const { return mcArrow_; }
  const std::shared_ptr<rt::Shape>& mcRect() const { return mcRect_; }
  // Holds a display tooltip's content; on the skin only while a display shows.
  const std::shared_ptr<rt::Sprite>& holder() const { return holder_; }
  double boxWidth() const { return boxW_; }
  double boxHeight() const { return boxH_; }

 private:
  ToolTipSkin() = default;
  void changeSize(const Placement& p);
  void applyText(const rt::Object& o, const std::string& text);
  enum class Fade { In, Out };
  void fade(Fade f);
  void onFrame();
  void stopFrames();

  std::shared_ptr<rt::Sprite> mcBg_;
  std::shared_ptr<rt::Shape> mcRect_;
  std::shared_ptr<rt::Shape> mcArrow_;
  std::shared_ptr<rt::TextField> txLabel_;
  std::shared_ptr<rt::Sprite> holder_;
  bool follow_ = true;
  double maxW_ = 50, minW_ = 0;
  double offX_ = 0, offY_ = 0;
  double boxW_ = 60, boxH_ = 30;
  rt::Function perFrame_;
  bool framesOn_ = false;
};

}  // namespace ui
