#pragma once
// A container with its own vector drawing (flash.display.Sprite): the usual base of screens, panels and
// buttons. Its graphics are drawn beneath its children.
//
// hitArea: another object whose shape stands for this sprite's in pointer hit tests; the sprite is then
// the target and its children are not. startDrag moves the sprite with the pointer until stopDrag (one
// sprite at a time, per stage).

#include <memory>
#include <optional>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
  RT_CLASS(Sprite, DisplayObjectContainer, "flash.display.Sprite")

 public:
  static std::shared_ptr<Sprite> create();

  Graphics& graphics();
  const Graphics* graphicsOrNull() const { return graphics_.get(); }

  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }
  const std::shared_ptr<Sprite>& hitArea() const { return hitArea_; }
  void setHitArea(std::shared_ptr<Sprite> area);

  // Follows the pointer from now on. lockCenter puts the sprite's origin at the pointer; otherwise it keeps
  // its offset. `bounds` (parent coordinates) limits where the origin may go. No effect off stage.
  void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
  void stopDrag();

  void paintContent(Painter& painter) const override;
  Rectangle contentBounds() const override;
  Rectangle contentRect() const override;
  bool contentHitTest(const Point& contentPoint, bool shapeFlag) const override;

 protected:
  Sprite() = default;

 private:
  std::shared_ptr<Graphics> graphics_;
  std::shared_ptr<Sprite> hitArea_;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
};

}  // namespace rt
