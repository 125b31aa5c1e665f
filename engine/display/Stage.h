#pragma once
// The root of the display list (flash.display.Stage): its size, frame rate and quality, the keyboard focus,
// pointer and key input, and the frame broadcasts.
//
// Frames: the stage subscribes to the FrameLoop it is made on. In EnterFrame it advances the playing movie clips
// on this stage, broadcasts ENTER_FRAME and FRAME_CONSTRUCTED, then runs the frame scripts of clips that
// reached a new frame; in ExitFrame it broadcasts EXIT_FRAME; in Render, after invalidate(), RENDER. The
// broadcasts reach every display object with a listener for them, in the order the objects got their first
// listener; ENTER_FRAME and EXIT_FRAME also reach objects that are not on any stage (from the newest stage),
// RENDER only objects on this stage. In Input the pointer's hover state is refreshed, since objects may
// have moved under a still pointer.
//
// Input is delivered at once by the inject* calls, in stage coordinates (the window shell calls them from
// its Input phase). A press and release on the same object is a CLICK; on a doubleClickEnabled object a
// second click within 500 ms of the loop clock is a DOUBLE_CLICK instead. Hover changes send, in order,
// MOUSE_OUT to the old target, ROLL_OUT to the old target and its ancestors that the pointer left (innermost
// first), ROLL_OVER to the newly entered ones (outermost first) and MOUSE_OVER to the new target. Keys go to
// the focus (else the stage); TEXT_INPUT only to the focus. See InteractiveObject.h for focus and text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Subscription.h"
#include "engine/display/DisplayObjectContainer.h"

namespace rt {

class FrameLoop;
class Sprite;

class Stage : public DisplayObjectContainer {
  RT_CLASS(Stage, DisplayObjectContainer, "flash.display.Stage")

 public:
  // Runs on `loop`, which must outlive the stage.
  static std::shared_ptr<Stage> create(FrameLoop& loop, double stageWidth = 640, double stageHeight = 960);
  FrameLoop& loop() const { return *loop_; }
  ~Stage() override;

  double stageWidth() const { return stageWidth_; }
  double stageHeight() const { return stageHeight_; }
  // Changes the size and dispatches RESIZE when it differs.
  void setStageSize(double width, double height);
  // The loop's frame rate.
  double frameRate() const;
  void setFrameRate(double framesPerSecond);
  // "low", "medium", "high", "best" ... kept as given (lower case).
  const std::string& quality() const { return quality_; }
  void setQuality(std::string_view quality);
  // "noScale", "showAll", "exactFit", "noBorder": how the window shell fits the stage.
  const std::string& scaleMode() const { return scaleMode_; }
  void setScaleMode(std::string_view mode) { scaleMode_ = mode; }
  // "", "T", "TL", "B" ...: where the shell aligns the stage in the window.
  const std::string& align() const { return align_; }
  void setAlign(std::string_view align) { align_ = align; }
  // Background colour 0xRRGGBB the renderer clears to.
  uint32_t color() const { return color_; }
  void setColor(uint32_t rgb);

  // The focused object, or null (also when it has left this stage since).
  std::shared_ptr<InteractiveObject> focus() const;
  // Moves focus, sending FOCUS_OUT to the old and FOCUS_IN to the new object. Null clears it.
  void setFocus(const std::shared_ptr<InteractiveObject>& object);
  // True when the focus edits text (the shell shows the soft keyboard / enables IME).
  bool focusWantsTextInput() const;
  // The shell reports whether the device's on-screen keyboard is showing. On a change the stage sends
  // SOFT_KEYBOARD_ACTIVATE to the focus, or SOFT_KEYBOARD_DEACTIVATE to the object that had the keyboard
  // (when it is still on this stage).
  void setSoftKeyboardShown(bool shown);
  bool softKeyboardShown() const { return softKeyboardShown_; }

  // The pointer in stage coordinates and whether it is pressed.
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }
  bool buttonDown() const { return buttonDown_; }

  // Asks for a RENDER broadcast before the next render.
  void invalidate() { invalidated_ = true; }

  // Input, in stage coordinates. Delivered before these return.
  void injectMouseDown(double x, double y);
  void injectMouseMove(double x, double y);
  void injectMouseUp(double x, double y);
  void injectWheel(int delta);
  void injectKeyDown(uint32_t keyCode, uint32_t charCode = 0);
  void injectKeyUp(uint32_t keyCode, uint32_t charCode = 0);
  void injectTextInput(std::string_view text);

  // The topmost object that would receive a press at a stage point: this stage when nothing else.
  std::shared_ptr<InteractiveObject> mouseTargetAt(double x, double y);

  // Used by Sprite::startDrag / stopDrag.
  void beginDrag(const std::shared_ptr<Sprite>& sprite, bool lockCenter, std::optional<Rectangle> bounds);
  void endDrag(const Sprite* sprite);
  std::shared_ptr<Sprite> draggedSprite() const { return drag_.sprite.lock(); }

  // Whether anything on this stage changed since `revision` (compare with treeRevision()).
  bool changedSince(uint64_t revision) const { return treeRevision() > revision; }

  // The frame steps, as the loop runs them; public so a shell without a loop phase can call them.
  void runEnterFrame();
  void runExitFrame();
  void runRender();

 protected:
  Stage(double width, double height);

 private:
  struct Drag {
    std::weak_ptr<Sprite> sprite;
    Point offset;
    std::optional<Rectangle> bounds;
  };

  void movePointer(double x, double y);
  void updateHover();
  void updateDrag();
  void sendMouse(const std::shared_ptr<InteractiveObject>& target, std::string_view type, bool bubbles,
                 const std::shared_ptr<InteractiveObject>& related = nullptr, int delta = 0);
  std::shared_ptr<DisplayObject> focusTarget() const;
  bool isPrimary() const;

  double stageWidth_;
  double stageHeight_;
  std::string quality_ = "high";
  std::string scaleMode_ = "noScale";
  std::string align_;
  uint32_t color_ = 0xFFFFFF;
  bool invalidated_ = false;

  double mouseX_ = 0;
  double mouseY_ = 0;
  bool pointerSeen_ = false;
  bool buttonDown_ = false;
  std::weak_ptr<InteractiveObject> over_;
  std::weak_ptr<InteractiveObject> pressed_;
  std::weak_ptr<InteractiveObject> lastClick_;
  double lastClickTime_ = -1e18;
  std::weak_ptr<InteractiveObject> focus_;
  bool softKeyboardShown_ = false;
  std::weak_ptr<InteractiveObject> softKeyboardTarget_;
  Drag drag_;
  FrameLoop* loop_ = nullptr;

  // Declared last: the loop callbacks use everything above.
  Subscription inputPhase_;
  Subscription enterFramePhase_;
  Subscription exitFramePhase_;
  Subscription renderPhase_;
};

}  // namespace rt
