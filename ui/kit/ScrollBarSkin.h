#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/Array.h"
#include "engine/value/Function.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/IScrollBar.h"
#include "ui/kit/ScrollBar.h"
#include "ui/kit/ScrollBarItem.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace rt {
class MouseEvent;
class Stage;
}  // namespace rt

namespace ui {

// The mobile skin of the item scroll bar.
class ScrollBarSkin : public SkinSprite, public IScrollBar {
  RT_CLASS(ScrollBarSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.ScrollBar")

 public:
  // The background art's own size, the window's size when maskWidth / maskHeight are absent.
  static constexpr double kBgWidth = 400;
  static constexpr double kBgHeight = 120;
  // The capture priority that puts the bar's pointer handling before any cell's.
  static constexpr int kPointerPriority = 9999999;
  // Still frames after which the centre watcher rests while nothing presses or moves the strip.
  static constexpr int kWatcherRestFrames = 24;

  static std::shared_ptr<ScrollBarSkin> create();

  void initialize() override { SkinSprite::initialize(); }
  void destroy() override;
  void setStageRect(const rt::Rectangle& r) override { SkinSprite::setStageRect(r); }
  const rt::Rectangle& stageRect() const override { return SkinSprite::stageRect(); }
  void stageRectChange() override { SkinSprite::stageRectChange(); }
  void move(int x, int y) override { SkinSprite::move(x, y); }
  void reSize(int width, int height) override { SkinSprite::reSize(width, height); }
  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;

  void setDefaultSelete();
  const std::shared_ptr<ScrollBarItem>& itemSelete() const { return itemSelete_; }
  void setItemSelete(const std::shared_ptr<ScrollBarItem>& cell);
  // The selected cell's index, 0 when none is selected.
  int seleteId() const { return itemSelete_ ? itemSelete_->inNo() : 0; }
  // Selects without moving the strip; beyond the last means the last; negative or no cells: nothing.
  void setSeleteId(int index);
  int maxItemLength() const;
  void seleteMoveToItem(const std::shared_ptr<ScrollBarItem>& cell);
  void seleteMoveToId(int index);

  // The cells in strip order.
  std::vector<std::shared_ptr<ScrollBarItem>> cells() const;
  std::shared_ptr<ScrollBarItem> cellOf(const std::shared_ptr<rt::DisplayObject>& display) const;
  // The cell of that index, beyond the last meaning the last; null for a negative index or no cells.
  std::shared_ptr<ScrollBarItem> cellForIndex(int index) const;

  const std::shared_ptr<rt::Sprite>& bg() const { return bg_; }
  const std::shared_ptr<rt::Shape>& windowMask() const { return mask_; }
  const std::shared_ptr<rt::Sprite>& strip() const { return strip_; }
  double itemWidth() const { return itemWidth_; }
  double itemHeight() const { return itemHeight_; }
  bool isVerticalOrLevel() const { return vertical_; }
  double mouseDragKillLen() const { return mouseDragKillLen_; }
  const rt::Rectangle& dragRect() const { return dragRect_; }
  // The target of the strip along its axis.
  double target() const { return target_; }
  bool moving() const { return moving_; }
  bool watching() const { return watching_; }
  int stillFrames() const { return stillFrames_; }

  // Used by the cells.
  const rt::Function& seleteChangeRun() const { return seleteChangeRun_; }
  bool autoScaleEnabled() const { return autoScale_; }
  double autoScaleShare() const { return autoScaleValue_; }

 protected:
  ScrollBarSkin() = default;

 private:
  double position() const;
  void setPosition(double v);
  double centre() const;
  double cellSize() const { return vertical_ ? itemHeight_ : itemWidth_; }
  double centringFor(const ScrollBarItem* cell) const;
  void setTarget(double v);
  void matchCells();
  void listenPointer();
  void unlistenPointer();

  void startMotion();
  void stopMotion();
  void motionStep();
  void onMotionFrame() { motionStep(); }
  void startWatcher();
  void stopWatcher();
  void centreSelect();
  void onWatcherFrame();
  void onSamplerFrame();

  void onPress(rt::MouseEvent& e);
  void onUp(rt::MouseEvent& e);
  void onStageUp(rt::MouseEvent& e);
  void onClick(rt::MouseEvent& e);
  void onRollOver(rt::MouseEvent& e);
  void onRollOut(rt::MouseEvent& e);
  void onWheel(rt::MouseEvent& e);
  void endPress();
  void release();
  void releaseDecision();
  rt::Point pointer() const;

  std::shared_ptr<rt::Sprite> bg_;
  std::shared_ptr<rt::Shape> mask_;
  std::shared_ptr<rt::Sprite> strip_;
  double itemWidth_ = 0;
  double itemHeight_ = 0;
  bool vertical_ = false;
  bool easing_ = true;
  double easingSpeed_ = 5;
  bool autoScale_ = false;
  double autoScaleValue_ = 0.9;
  double mouseDragKillLen_ = 5;
  double dragMoveSpeed_ = 1;
  double dragMaxSpeed_ = 2;
  double minMoveLength_ = 3;
  rt::Rectangle dragRect_;
  rt::Function seleteChangeRun_;
  std::shared_ptr<ScrollBarItem> itemSelete_;
  int stillFrames_ = 10;
  double watchedPosition_ = 0;
  double target_ = 0;

  bool listening_ = false;
  bool moving_ = false;
  bool watching_ = false;
  bool sampling_ = false;
  bool pressed_ = false;
  bool wheelOn_ = false;
  rt::Point pressPoint_;
  rt::Point lastPointer_;
  double travelled_ = 0;
  std::weak_ptr<rt::Stage> upStage_;
};

}  // namespace ui
