/*
 * Keeps the state of one object on the display list and derives its geometry, bounds and hit tests
 * from it. Position, scale and rotation meet in one matrix; coordinate conversion climbs the
 * parents and joins their matrices, and bounds and hit tests build on that. Property setters
 * ignore values that change nothing and otherwise end in markChanged(), which stamps the object
 * and its ancestors with a new revision. Parent and mask owner are weak references, so they are
 * locked on each use and may turn out to be gone.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>

#include "engine/base/RuntimeLog.h"
#include "engine/display/BitmapFilter.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/display/internal/Broadcast.h"

namespace rt {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Brings an angle into -180..180, both ends included: 270 becomes -90 and -190 becomes 170. NaN
// and infinities become 0.
double normalizeDegrees(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  double d = std::fmod(degrees, 360.0);
  if (d > 180) d -= 360;
  else if (d < -180) d += 360;
  return d;
}

}  // namespace

DisplayObject::~DisplayObject() = default;

std::shared_ptr<Stage> DisplayObject::stage() const {
  const DisplayObject* top = this;
  std::shared_ptr<DisplayObjectContainer> holder;  // keeps `top` alive while we climb
  while (auto p = top->parent_.lock()) {
    holder = std::move(p);
    top = holder.get();
  }
  if (!top->is<Stage>()) return nullptr;
  // An empty `holder` means nothing was climbed, so this object is itself the stage.
  if (holder) return std::static_pointer_cast<Stage>(holder);
  return std::static_pointer_cast<Stage>(self());
}

// Walks up with `below` one step behind, so on reaching the stage it holds the branch's top
// object. A branch that ends without a stage has no root, however many parents it has.
std::shared_ptr<DisplayObject> DisplayObject::root() const {
  if (is<Stage>()) return self();
  std::shared_ptr<DisplayObject> below = self();
  for (auto p = parent(); p; p = p->parent()) {
    if (p->is<Stage>()) return below;
    below = p;
  }
  return nullptr;
}

void DisplayObject::setX(double v) {
  // NaN compares unequal to everything, so the equality test alone would let it into the matrix
  // and from there into the bounds of the whole branch.
  if (matrix_.tx == v || !std::isfinite(v)) return;
  matrix_.tx = v;
  markChanged();
}

void DisplayObject::setY(double v) {
  if (matrix_.ty == v || !std::isfinite(v)) return;
  matrix_.ty = v;
  markChanged();
}

void DisplayObject::setScaleX(double v) {
  if (scaleX_ == v || !std::isfinite(v)) return;
  scaleX_ = v;
  recomposeMatrix();
}

void DisplayObject::setScaleY(double v) {
  if (scaleY_ == v || !std::isfinite(v)) return;
  scaleY_ = v;
  recomposeMatrix();
}

void DisplayObject::setRotation(double degrees) {
  const double d = normalizeDegrees(degrees);
  if (rotation_ == d) return;
  rotation_ = d;
  recomposeMatrix();
}

// Rebuilds a..d from scale and rotation alone: tx and ty stay, while skew set through setMatrix()
// does not survive a later scale or rotation change. Scale 2 by 1 at 90 degrees gives a=0, b=2,
// c=-1, d=0.
void DisplayObject::recomposeMatrix() {
  const double r = rotation_ * kPi / 180.0;
  // Whole quarter turns stay exact, so a rotated object's bounds do not pick up rounding noise.
  double cs = std::cos(r), sn = std::sin(r);
  if (std::fmod(rotation_, 90.0) == 0) {
    cs = std::round(cs);
    sn = std::round(sn);
  }
  matrix_.a = scaleX_ * cs;
  matrix_.b = scaleX_ * sn;
  matrix_.c = -scaleY_ * sn;
  matrix_.d = scaleY_ * cs;
  markChanged();
}

void DisplayObject::setMatrix(const Matrix& m) {
  if (m == matrix_) return;
  matrix_ = m;
  scaleX_ = std::hypot(m.a, m.b);
  scaleY_ = std::hypot(m.c, m.d);
  // Lengths cannot show mirroring, so a negative determinant is recorded as a negative scaleY. A
  // horizontal flip (a=-1, d=1) thus reads back as scaleX 1, scaleY -1, rotation 180, which
  // composes to the same matrix.
  if (m.determinant() < 0) scaleY_ = -scaleY_;
  rotation_ = scaleX_ != 0 ? normalizeDegrees(std::atan2(m.b, m.a) * 180.0 / kPi) : 0;
  markChanged();
}

Matrix DisplayObject::contentMatrix() const {
  if (!scrollRect_) return matrix_;
  // The shift must come before matrix_, as the rectangle is in content coordinates: with a
  // rectangle at (10, 20), content point (10, 20) lands on the object's own origin.
  Matrix m(1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y);
  m.concat(matrix_);
  return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = contentMatrix();
  for (auto p = parent(); p; p = p->parent()) m.concat(p->contentMatrix());
  return m;
}

double DisplayObject::width() const { return boundsIn(contentMatrix(), true).width; }
double DisplayObject::height() const { return boundsIn(contentMatrix(), true).height; }

void DisplayObject::setWidth(double v) {
  if (!std::isfinite(v) || v < 0) return;
  // Measured with the identity matrix, so the present scale does not compound: content 50 wide set
  // to 100 gives scaleX 2, whatever scaleX was. Empty content would mean dividing by zero.
  const Rectangle local = boundsIn(Matrix(), true);
  if (local.width <= 0) return;
  setScaleX(v / local.width);
}

void DisplayObject::setHeight(double v) {
  if (!std::isfinite(v) || v < 0) return;
  const Rectangle local = boundsIn(Matrix(), true);
  if (local.height <= 0) return;
  setScaleY(v / local.height);
}

void DisplayObject::setAlpha(double v) {
  // Values outside 0..1 are kept as given; ColorTransform::apply() clamps the resulting channel.
  if (std::isnan(v) || colorTransform_.alphaMultiplier == v) return;
  colorTransform_.alphaMultiplier = v;
  markChanged();
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
  if (colorTransform_ == ct) return;
  colorTransform_ = ct;
  markChanged();
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
  ColorTransform ct = colorTransform_;
  // The object's own transform acts first, then each parent's outwards: alpha 0.5 inside a parent
  // of alpha 0.5 gives 0.25.
  for (auto p = parent(); p; p = p->parent()) ct.concat(p->colorTransform_);
  return ct;
}

void DisplayObject::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  markChanged();
}

void DisplayObject::setBlendMode(BlendMode mode) {
  if (blendMode_ == mode) return;
  blendMode_ = mode;
  markChanged();
}

// Keeps the two sides of the link in step: mask_ here owns the mask, and the mask's maskOwner_
// points back weakly. The old mask is released first, then the new one is taken from any previous
// owner, and every object touched is marked, since a mask is not drawn as itself.
void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask.get() == this) {
    logWarning("DisplayObject.mask: an object cannot mask itself");
    return;
  }
  if (mask == mask_) return;
  if (mask_) {
    mask_->maskOwner_.reset();
    mask_->markChanged();
  }
  if (mask) {
    // A mask serves one object at a time.
    if (auto previous = mask->maskOwner_.lock()) {
      previous->mask_.reset();
      previous->markChanged();
    }
    mask->maskOwner_ = self();
    mask->markChanged();
  }
  mask_ = std::move(mask);
  markChanged();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> rect) {
  if (scrollRect_ == rect) return;
  scrollRect_ = rect;
  markChanged();
}

void DisplayObject::setCacheAsBitmap(bool v) {
  if (cacheAsBitmap_ == v) return;
  cacheAsBitmap_ = v;
  markChanged();
}

void DisplayObject::setFilters(std::vector<std::shared_ptr<BitmapFilter>> filters) {
  // Null entries are dropped, so readers of the list need no check. There is no equality test as
  // in the other setters, because equal pointers do not show whether a filter's settings have
  // changed.
  std::erase(filters, nullptr);
  filters_ = std::move(filters);
  markChanged();
}

void DisplayObject::setOpaqueBackground(std::optional<uint32_t> rgb) {
  if (opaqueBackground_ == rgb) return;
  opaqueBackground_ = rgb;
  markChanged();
}

void DisplayObject::setScale9Grid(std::optional<Rectangle> grid) {
  if (scale9Grid_ == grid) return;
  scale9Grid_ = grid;
  markChanged();
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Matrix toTarget = concatenatedMatrix();
  // Goes up to stage coordinates and down again through the target's inverse, so the two objects
  // need not share a branch below the stage.
  if (targetSpace) toTarget.concat(targetSpace->concatenatedMatrix().inverted());
  return boundsIn(toTarget, true);
}

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const {
  Matrix toTarget = concatenatedMatrix();
  if (targetSpace) toTarget.concat(targetSpace->concatenatedMatrix().inverted());
  return boundsIn(toTarget, false);
}

Rectangle DisplayObject::boundsIn(const Matrix& toTarget, bool withStrokes) const {
  // A scroll rectangle replaces the content's bounds altogether, even where the content is smaller
  // than it.
  if (scrollRect_) return toTarget.transformRect(*scrollRect_);
  return toTarget.transformRect(withStrokes ? contentBounds() : contentRect());
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (!shapeFlag) return getBounds(nullptr).contains(stageX, stageY);
  const Point stagePoint(stageX, stageY);
  // Visibility is not honoured here, so an invisible object can still be hit, unlike with pointer
  // input.
  return hitsShape(globalToLocal(stagePoint), stagePoint, false);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitsShape(const Point& p, const Point& stagePoint, bool honourVisibility) const {
  if (honourVisibility && !visible_) return false;
  if (scrollRect_ && !scrollRect_->containsPoint(p)) return false;
  // The mask may sit anywhere in the tree, so it is tested from the stage point rather than from
  // `p`, which is in this object's coordinates.
  if (mask_ && !mask_->hitsShape(mask_->globalToLocal(stagePoint), stagePoint, false)) return false;
  return contentHitTest(p, true);
}

bool DisplayObject::contentHitTest(const Point& p, bool /*shapeFlag*/) const { return contentBounds().containsPoint(p); }

double DisplayObject::mouseX() const {
  auto s = stage();
  return s ? globalToLocal({s->mouseX(), s->mouseY()}).x : 0;
}

double DisplayObject::mouseY() const {
  auto s = stage();
  return s ? globalToLocal({s->mouseX(), s->mouseY()}).y : 0;
}

void DisplayObject::paintContent(Painter& /*painter*/) const {}

// One new number goes to the object and every ancestor, so a changed branch is found by comparing
// treeRevision() from the top down. Ancestors keep their own revision(), as their own content did
// not change.
void DisplayObject::markChanged() {
  const uint64_t r = internal::nextRevision();
  revision_ = r;
  treeRevision_ = r;
  for (auto p = parent(); p; p = p->parent()) p->treeRevision_ = r;
  // A mask's shape changes what its owner shows.
  if (auto owner = maskOwner_.lock()) {
    owner->treeRevision_ = r;
    for (auto p = owner->parent(); p; p = p->parent()) p->treeRevision_ = r;
  }
}

void DisplayObject::collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) {
  out.push_back(self());
}

// Works only once a shared_ptr owns the object; shared_from_this() throws when called from a
// constructor.
std::shared_ptr<DisplayObject> DisplayObject::self() const {
  return std::static_pointer_cast<DisplayObject>(std::const_pointer_cast<NativeObject>(shared_from_this()));
}

std::shared_ptr<EventDispatcher> DisplayObject::eventParent() const { return parent_.lock(); }

void DisplayObject::listenersChanged(std::string_view type) {
  // After the last listener for a type is removed, hasEventListener() is false and nothing is
  // added.
  if (internal::isBroadcastType(type) && hasEventListener(type))
    internal::addToBroadcast(type, self());
}

}  // namespace rt
