#pragma once
// ToolTipSkin: the mobile skin of the tooltip: the framed text box, placed by the pointer and faded in and
// out.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/ToolTip.h"
#include "ui/kit/VarsBase.h"

namespace ui {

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
