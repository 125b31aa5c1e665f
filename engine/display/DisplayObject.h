#pragma once
// The base of everything on the display list (flash.display.DisplayObject): position, scale, rotation,
// alpha, visibility, masks, scroll rectangles, filters, bounds, hit tests and coordinate conversion.
// Objects are created with T::create(...) and held by shared_ptr; the parent is a weak back reference, so
// a container owns its children and nothing owns its parent.
//
// Painting interface (for the renderer): an object draws its own content with paintContent() through a
// Painter (Painter.h), in its content coordinates; contentMatrix() maps content coordinates to the parent's (the transform matrix,
// preceded by the scroll rectangle's offset). To draw an object: apply contentMatrix(), clip to
// scrollRect() (in content coordinates) when set, paint the content, then the children in index order.
// Objects with isMask() are not drawn as themselves. Every visual change bumps revision() of the object
// and treeRevision() of it and every ancestor, so Stage::treeRevision() says whether anything on stage
// changed since the last frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/EventDispatcher.h"
#include "engine/display/Matrix.h"
#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"

namespace rt {

class BitmapFilter;
class DisplayObjectContainer;
class Painter;
class Stage;

class DisplayObject : public EventDispatcher {
  RT_CLASS(DisplayObject, EventDispatcher, "flash.display.DisplayObject")

 public:
  ~DisplayObject() override;

  // Identity.
  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  std::shared_ptr<DisplayObjectContainer> parent() const { return parent_.lock(); }
  // The stage when this object is on the display list; null otherwise.
  std::shared_ptr<Stage> stage() const;
  // The topmost object below the stage on this object's branch (the stage for the stage); null off stage.
  std::shared_ptr<DisplayObject> root() const;

  // Transform. Rotation is in degrees, kept in -180..180.
  double x() const { return matrix_.tx; }
  double y() const { return matrix_.ty; }
  void setX(double v);
  void setY(double v);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  // The size of the bounds in the parent's coordinates. Setting one scales the object (no effect when the
  // object has no content in that direction); objects with a box of their own (text fields) resize it.
  double width() const;
  double height() const;
  virtual void setWidth(double v);
  virtual void setHeight(double v);
  // The local transform (transform.matrix). Setting it keeps skew exactly and derives scale and rotation.
  const Matrix& matrix() const { return matrix_; }
  void setMatrix(const Matrix& m);
  // Content to parent coordinates: the scroll rectangle's offset, then matrix().
  Matrix contentMatrix() const;
  // Content to stage coordinates (the whole chain of contentMatrix()).
  Matrix concatenatedMatrix() const;

  // Colour. alpha is the colour transform's alpha multiplier.
  double alpha() const { return colorTransform_.alphaMultiplier; }
  void setAlpha(double v);
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct);
  ColorTransform concatenatedColorTransform() const;
  bool visible() const { return visible_; }
  void setVisible(bool v);
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode);

  // Clipping and effects.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  // Clips this object to the mask's shape; the mask itself is then not drawn. Null removes it.
  void setMask(std::shared_ptr<DisplayObject> mask);
  // True while this object serves as another object's mask.
  bool isMask() const { return !maskOwner_.expired(); }
  std::shared_ptr<DisplayObject> maskOwner() const { return maskOwner_.lock(); }
  const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
  void setScrollRect(std::optional<Rectangle> rect);
  bool cacheAsBitmap() const { return cacheAsBitmap_ || !filters_.empty(); }
  void setCacheAsBitmap(bool v);
  // The renderer applies these in order; setting copies the list (not the filters), as callers expect to
  // replace the whole list to change it.
  const std::vector<std::shared_ptr<BitmapFilter>>& filters() const { return filters_; }
  void setFilters(std::vector<std::shared_ptr<BitmapFilter>> filters);
  // An opaque 0xRRGGBB painted behind the content's bounds; nullopt for none.
  const std::optional<uint32_t>& opaqueBackground() const { return opaqueBackground_; }
  void setOpaqueBackground(std::optional<uint32_t> rgb);
  const std::optional<Rectangle>& scale9Grid() const { return scale9Grid_; }
  void setScale9Grid(std::optional<Rectangle> grid);

  // Bounds of this object and its children in `targetSpace`'s coordinates (stage coordinates for null);
  // getRect leaves out strokes.
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  Rectangle getRect(const DisplayObject* targetSpace) const;
  template <typename T>
  Rectangle getBounds(const std::shared_ptr<T>& targetSpace) const {
    return getBounds(static_cast<const DisplayObject*>(targetSpace.get()));
  }
  template <typename T>
  Rectangle getRect(const std::shared_ptr<T>& targetSpace) const {
    return getRect(static_cast<const DisplayObject*>(targetSpace.get()));
  }
  // Bounds in content coordinates mapped by `toTarget` (content to target).
  virtual Rectangle boundsIn(const Matrix& toTarget, bool withStrokes) const;

  // Whether a stage point lies in the stage bounds (shapeFlag false) or on the drawn shape of this object
  // or a descendant (shapeFlag true).
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  // Whether the stage bounds of the two objects overlap.
  bool hitTestObject(const DisplayObject& other) const;
  // `contentPoint` in content coordinates; `honourVisibility` skips invisible objects as pointer input does.
  virtual bool hitsShape(const Point& contentPoint, const Point& stagePoint, bool honourVisibility) const;

  Point localToGlobal(const Point& p) const { return concatenatedMatrix().transformPoint(p); }
  Point globalToLocal(const Point& p) const { return concatenatedMatrix().inverted().transformPoint(p); }
  // The pointer in content coordinates (0 off stage).
  double mouseX() const;
  double mouseY() const;

  // What the renderer draws for this object itself, in content coordinates. Default: nothing.
  virtual void paintContent(Painter& painter) const;
  // The object's own content bounds (with strokes) and rectangle (without), in content coordinates.
  virtual Rectangle contentBounds() const { return {}; }
  virtual Rectangle contentRect() const { return contentBounds(); }
  // Whether the object's own content covers a content point: its drawn shape when `shapeFlag`, else its
  // content bounds.
  virtual bool contentHitTest(const Point& contentPoint, bool shapeFlag) const;

  // Bumped on each visual change of this object (properties or content).
  uint64_t revision() const { return revision_; }
  // The newest revision of this object or any descendant.
  uint64_t treeRevision() const { return treeRevision_; }
  // Records a visual change: subclasses call it when their content changes.
  void markChanged();

  // The object and its descendants, depth first, parent before children.
  virtual void collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out);

 protected:
  DisplayObject() = default;

  // shared_from_this() as a DisplayObject.
  std::shared_ptr<DisplayObject> self() const;

  std::shared_ptr<EventDispatcher> eventParent() const override;
  void listenersChanged(std::string_view type) override;

 private:
  friend class DisplayObjectContainer;

  void recomposeMatrix();

  std::string name_;
  std::weak_ptr<DisplayObjectContainer> parent_;
  Matrix matrix_;
  double scaleX_ = 1;
  double scaleY_ = 1;
  double rotation_ = 0;
  ColorTransform colorTransform_;
  bool visible_ = true;
  bool cacheAsBitmap_ = false;
  BlendMode blendMode_ = BlendMode::Normal;
  std::shared_ptr<DisplayObject> mask_;
  std::weak_ptr<DisplayObject> maskOwner_;
  std::optional<Rectangle> scrollRect_;
  std::vector<std::shared_ptr<BitmapFilter>> filters_;
  std::optional<uint32_t> opaqueBackground_;
  std::optional<Rectangle> scale9Grid_;
  uint64_t revision_ = 0;
  uint64_t treeRevision_ = 0;
};

}  // namespace rt
