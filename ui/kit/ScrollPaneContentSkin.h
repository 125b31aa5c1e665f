#pragma once
// ScrollPaneContentSkin: the mobile skin of the scroll pane. It draws the view (an all but invisible
// background that takes presses, and the mask), measures the content, and turns touches into drags with a
// rubber band at the ends, a flick that eases on after release, and thin scroll indicators. It tells a click
// from a drag and reports touches to its pane through the pane's pointer entry points.
//
// Pointer positions are the root's, in root coordinates; positions handed to the pane are in content
// coordinates. All motion runs in the framework's per-frame callbacks; the pointer is sampled 8 times a
// second for the flick. A press travelling more than kMouseDragKillLen, counted over every move and the
// release, is a drag: no child and no row of the pane gets its click.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Shape.h"
#include "engine/value/Function.h"
#include "ui/kit/IScrollPaneContent.h"
#include "ui/kit/SkinSprite.h"
#include "ui/tween/MoveRunSprite.h"

namespace rt {
class Event;
class DisplayObject;
}  // namespace rt

namespace ui {

class ScrollPaneContent;

class ScrollPaneContentSkin : public SkinSprite, public IScrollPaneContent {
  RT_CLASS(ScrollPaneContentSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.ScrollPaneContent")

 public:
  static constexpr int kSkinWidth = 6;          // indicator thickness
  static constexpr int kMouseDragKillLen = 40;  // travel above which a press is a drag
  static constexpr int kDragMoveSpeed = 6;      // flick factor on the last sampled movement
  static constexpr int kMinMoveLength = 5;      // a sampled movement this small gives no flick
  static constexpr int kEasingSpeed = 5;        // each frame covers a fifth of the rest of the way
  static constexpr double kRubberBand = 0.3;    // share of the overshoot the content follows
  static constexpr double kSampleRate = 8;      // pointer samples per second
  static constexpr int kBarMinLength = 5;

  static std::shared_ptr<ScrollPaneContentSkin> create();

  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  void destroy() override;

  // Content rectangle, scroll range, clamping and indicator sizes.
  void getContentRect();
  void useContentRectSetBar() override;
  // Redraws the background at width x height and takes it as the view.
  void reSize(int width, int height) override;
  void dragStop() override;
  bool isDroging() const override { return dragMoveLength_ > kMouseDragKillLen; }

  const rt::Rectangle& measuredRect() const { return contentRect_; }
  const rt::Rectangle& dragRect() const { return dragRect_; }
  const std::shared_ptr<rt::Shape>& background() const { return bg_; }
  const std::shared_ptr<rt::Shape>& viewMask() const { return mask_; }
  const std::shared_ptr<rt::Shape>& verticalBar() const { return vBar_; }
  const std::shared_ptr<rt::Shape>& levelBar() const { return hBar_; }
  int dragMoveLength() const { return dragMoveLength_; }
  bool listensForPresses() const { return listening_; }

 protected:
  ScrollPaneContentSkin();

 private:
  void indicatorAndMaskStep();
  void drawBar(const std::shared_ptr<rt::Shape>& bar, double width, double height, double alpha);
  void setListening(bool on);
  void stopRunning();
  void removeRootListeners();
  // The click of a press, heard in capture (over a row) and at target (on the pane's own ground).
  void listenForClick(bool on);

  void onPress();
  void onDragFrame();
  void onSample();
  void onBarFrame() { useContentRectSetBar(); }
  void onRelease();
  void onMove();
  // Adds the way from the last pointer position seen to `q` to the travel (until it makes a drag).
  void travel(rt::Point q);
  void onClick(rt::Event* event);
  void onEaseX() { easeStep(false); }
  void onEaseY() { easeStep(true); }
  void easeStep(bool vertical);
  void longPress();

  std::shared_ptr<ScrollPaneContent> pane() const;
  std::shared_ptr<MoveRunSprite> content() const;
  std::shared_ptr<rt::DisplayObject> root() const;
  // The root's pointer, in root coordinates.
  rt::Point pointer() const;
  rt::Point toContent(rt::Point rootPoint) const;
  bool axisOn(const char* key) const;

  std::shared_ptr<rt::Shape> bg_;
  std::shared_ptr<rt::Shape> mask_;
  std::shared_ptr<rt::Shape> vBar_;
  std::shared_ptr<rt::Shape> hBar_;

  rt::Rectangle contentRect_;
  rt::Rectangle dragRect_;

  // The press record.
  bool tracked_ = false;
  rt::Point pressContent_;
  rt::Point pressPointer_;
  std::optional<rt::Point> lastFrame_;
  std::optional<rt::Point> sample_;
  int dragMoveLength_ = 0;
  double pressTime_ = 0;

  bool listening_ = false;
  bool clickListening_ = false;
  std::weak_ptr<rt::DisplayObject> rootListened_;
  rt::Function press_;
  rt::Function click_;
  rt::Function release_;
  rt::Function move_;
  rt::Function dragFrame_;
  rt::Function sampler_;
  rt::Function barFrame_;
  rt::Function easeX_;
  rt::Function easeY_;
};

}  // namespace ui
