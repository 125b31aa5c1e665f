#pragma once
// ScrollBar: the kit's item scroll bar, a strip of selectable items behind a window. Items sit in one row
// (or one column) of fixed-size cells; the strip eases until the item nearest the window's centre sits on
// it, and the change callback tells the owner whenever another item becomes selected.
//
// EXAMPLE:
//   auto bar = MuroSkin::scrollBar();
//   bar->config.maskWidth(400).itemWidth(80).itemHeight(80).seleteChangeRun(rt::makeFunction([] { ... }));
//   bar->reLoadConfig();
//   bar->addItem(icon);          // each item operation reloads the skin
//   int picked = bar->seleteId();
//
// The skin (ScrollBarSkin) owns the cells and every display of the look; item displays stay the caller's
// and only leave their cells when the cells go. The change callback may change the bar (it runs inside
// selections, removals and frame passes, which work on snapshots of the cells).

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
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace rt {
class Event;
class MouseEvent;
class Stage;
}  // namespace rt

namespace ui {

class VarsScrollBar : public VarsBase {
 public:
  VarsScrollBar() { setOption("item", rt::Value(rt::Array::create())); }

  UI_KIT_OPTION(VarsScrollBar, item)
  UI_KIT_OPTION(VarsScrollBar, showBg)
  UI_KIT_OPTION(VarsScrollBar, maskWidth)
  UI_KIT_OPTION(VarsScrollBar, maskHeight)
  UI_KIT_OPTION(VarsScrollBar, itemWidth)
  UI_KIT_OPTION(VarsScrollBar, itemHeight)
  UI_KIT_OPTION(VarsScrollBar, itemSkinSeleteBg)
  UI_KIT_OPTION(VarsScrollBar, itemSkinNoSeleteBg)
  UI_KIT_OPTION(VarsScrollBar, itemRegisterInCenter)
  UI_KIT_OPTION(VarsScrollBar, autoScale)
  UI_KIT_OPTION(VarsScrollBar, autoScaleValue)
  UI_KIT_OPTION(VarsScrollBar, isVerticalOrLevel)
  UI_KIT_OPTION(VarsScrollBar, hasUpBt)
  UI_KIT_OPTION(VarsScrollBar, hasDownBt)
  UI_KIT_OPTION(VarsScrollBar, easingSpeed)
  UI_KIT_OPTION(VarsScrollBar, seleteItem)
  UI_KIT_OPTION(VarsScrollBar, seleteChangeRun)
  // Turns easing on; only an option object edited by hand can hold false.
  VarsScrollBar& easing() {
    setOption("easing", rt::Value(true));
    return *this;
  }

  // The item list, made with the option object; null only when a caller replaced it with a non-list.
  rt::Array* itemList() const { return get("item").asArray(); }
};

class ScrollBar : public ComponentSprite {
  RT_CLASS(ScrollBar, ComponentSprite, "cn.zuv.muroframe.ui.components.ScrollBar")

 public:
  static std::shared_ptr<ScrollBar> create() { return std::shared_ptr<ScrollBar>(new ScrollBar()); }
  VarsScrollBar config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

  // Each of these reloads the skin afterwards; a display already listed is not added twice.
  void addItem(const std::shared_ptr<rt::DisplayObject>& display);
  void delItem(const std::shared_ptr<rt::DisplayObject>& display);
  void delAllItem();

  // The selected item's display, or null.
  std::shared_ptr<rt::DisplayObject> seleteDisplay() const;
  // The selected item's index, -1 when none is selected.
  int seleteId() const;

 protected:
  ScrollBar() = default;
};

// What the component may ask of an item scroll bar's skin.
class IScrollBar {
 public:
  virtual ~IScrollBar() = default;
  virtual void initialize() = 0;
  virtual void destroy() = 0;
  virtual void setStageRect(const rt::Rectangle& r) = 0;
  virtual const rt::Rectangle& stageRect() const = 0;
  virtual void stageRectChange() = 0;
  virtual void move(int x, int y) = 0;
  virtual void reSize(int width, int height) = 0;
  virtual void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) = 0;
};

// The default art under the selected item, drawn around its origin; its size is the default cell size.
class ScrollBarSkinSelect : public rt::Sprite {
  RT_CLASS(ScrollBarSkinSelect, rt::Sprite, "cn.zuv.muroframe.ui.skinlib.mobile.ScrollBarSkinSelect")

 public:
  static constexpr double kWidth = 100;
  static constexpr double kHeight = 100;
  static std::shared_ptr<ScrollBarSkinSelect> create();

 protected:
  ScrollBarSkinSelect() = default;
};

// The default art under every other item, drawn around its origin.
class ScrollBarSkinNoSelect : public rt::Sprite {
  RT_CLASS(ScrollBarSkinNoSelect, rt::Sprite, "cn.zuv.muroframe.ui.skinlib.mobile.ScrollBarSkinNoSelect")

 public:
  static std::shared_ptr<ScrollBarSkinNoSelect> create();

 protected:
  ScrollBarSkinNoSelect() = default;
};

class ScrollBarSkin;

// One cell of the strip: its origin is the cell's centre, where the item's display sits.
class ScrollBarItem : public rt::Sprite {
  RT_CLASS(ScrollBarItem, rt::Sprite, "cn.zuv.muroframe.ui.skinlib.mobile.ScrollBarItem")

 public:
  static std::shared_ptr<ScrollBarItem> create(const std::shared_ptr<ScrollBarSkin>& bar,
                                               std::shared_ptr<rt::DisplayObject> display, int index);

  int inNo() const { return inNo_; }
  const std::shared_ptr<rt::DisplayObject>& display() const { return display_; }
  bool isLive = true;

  bool isSelete() const { return isSelete_; }
  // Becoming selected calls the bar's change callback before the look changes.
  void setIsSelete(bool v);
  // Moves the cell to the slot of that index; -1 keeps the index.
  void setSize(int index = -1);
  // Leaves the strip and gives the display back (detached, not destroyed). Once.
  void destroy();
  bool isDestroyed() const { return destroyed_; }

  const std::shared_ptr<rt::DisplayObject>& seleteArt() const { return seleteArt_; }
  const std::shared_ptr<rt::DisplayObject>& noSeleteArt() const { return noSeleteArt_; }

 protected:
  ScrollBarItem() = default;

 private:
  void onClick(rt::MouseEvent& e);
  void listenClicks(bool on);

  std::weak_ptr<ScrollBarSkin> bar_;
  std::shared_ptr<rt::DisplayObject> display_;
  std::shared_ptr<rt::DisplayObject> seleteArt_;
  std::shared_ptr<rt::DisplayObject> noSeleteArt_;
  int inNo_ = 0;
  bool isSelete_ = false;
  bool destroyed_ = false;
};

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
