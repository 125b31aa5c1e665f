#include "engine/render/internal/DamageTracker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapFilter.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Graphics.h"
#include "engine/display/Point.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/filters/BevelFilter.h"
#include "engine/display/filters/BlurFilter.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/filters/ConvolutionFilter.h"
#include "engine/display/filters/DropShadowFilter.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/text/TextField.h"

namespace rt::internal {
namespace {

// Antialiased edges, snapped bitmaps and stroke joins may reach a little past an object's bounds.
constexpr int kPad = 2;
// More regions than this are merged, the closest first: each is a pass over the tree.
constexpr size_t kMaxRegions = 8;
// Above this share of the device a full redraw is cheaper than clipping.
constexpr double kFullShare = 0.55;
// How far a filter that reads anywhere in its image widens a box: past any device.
constexpr int kEverywhere = 1 << 22;
// Boxes stay within this, however many such filters widen them.
constexpr DeviceBox kFar{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24};

bool hiddenByColor(const ColorTransform& ct) { return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0; }

const DisplayObjectContainer* asContainer(const DisplayObject& o) {
  return o.is<DisplayObjectContainer>() ? static_cast<const DisplayObjectContainer*>(&o) : nullptr;
}

bool alphaOnly(const ColorTransform& ct) {
  return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
         ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}

// Whether painting `o` under `device` makes a layer that is not kept between frames (as the tree painter
// decides).
bool freshLayer(const DisplayObject& o, const Matrix& device) {
  return drawsThroughLayer(o, o.colorTransform(), o.blendMode(), device) && !(o.cacheAsBitmap() && !o.mask());
}

// Whether painting `o` goes through a layer for a reason other than a mask.
bool layerBesidesMask(const DisplayObject& o, const ColorTransform& ct, BlendMode blend) {
  return !o.filters().empty() || o.cacheAsBitmap() || (blend != BlendMode::Normal && blend != BlendMode::Layer) ||
         (blend == BlendMode::Layer && asContainer(o) != nullptr) || !alphaOnly(ct) ||
         (ct.alphaMultiplier < 1 && !o.is<Bitmap>());
}

// The rectangle `graphics` fills when it is one solid, opaque rectangle and nothing else.
std::optional<Rectangle> solidRectangle(const Graphics* graphics) {
  if (graphics == nullptr) return std::nullopt;
  const auto& layers = graphics->layers();
  if (layers.size() != 1) return std::nullopt;
  const Graphics::Layer& layer = layers.front();
  if (!layer.strokes.empty() || !layer.fill || layer.fill->kind != FillStyle::Kind::Solid || !(layer.fill->alpha >= 1))
    return std::nullopt;
  // One outline through four corners, each step along one axis; repeated points and the return to the
  // start are no corners.
  std::array<Point, 4> corners;
  size_t count = 0;
  bool moved = false;
  for (const PathOp& op : layer.fillPath) {
    if (op.kind == PathOp::Kind::Cubic) return std::nullopt;
    if (op.kind == PathOp::Kind::Close) continue;
    // One subpath, begun where it is placed.
    if ((op.kind == PathOp::Kind::Move) == moved) return std::nullopt;
    moved = true;
    const Point p{op.x, op.y};
    if (count > 0 && corners[count - 1] == p) continue;
    if (count == 4) {
      if (p == corners[0]) continue;
      return std::nullopt;
    }
    corners[count++] = p;
  }
  if (count != 4) return std::nullopt;
  for (size_t i = 0; i < 4; ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % 4];
    const Point& across = corners[(i + 2) % 4];
    if ((a.x != b.x) == (a.y != b.y) || a.x == across.x || a.y == across.y) return std::nullopt;
  }
  const double x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
  const double y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
  return Rectangle(x0, y0, x1 - x0, y1 - y0);
}

// `v` as a whole number of pixels, when it is one to well within what a rasteriser resolves.
std::optional<int> wholePixel(double v) {
  constexpr double kSlack = 1e-6;
  if (!std::isfinite(v) || std::abs(v) > 1e6) return std::nullopt;
  const double whole = std::round(v);
  if (std::abs(v - whole) > kSlack) return std::nullopt;
  return static_cast<int>(whole);
}

void add(PixelOutset& to, const PixelOutset& p) {
  to.left += p.left;
  to.top += p.top;
  to.right += p.right;
  to.bottom += p.bottom;
}

// Pixels a blur of `blur` repeated for `quality` passes reaches each side.
int blurReach(double blur, int quality) { return blurRadius(blur) * std::clamp(quality, 0, 15); }

// Whole pixels a shift by `distance` in any direction moves at most.
int shiftReach(double distance) { return clampedWholeNumber<int>(std::ceil(std::min(std::abs(distance), 4096.0))); }

// A filter's reach as a square box: what a pixel reads and where a source pixel shows both lie within it.
std::optional<PixelOutset> reachOf(const BitmapFilter& f) {
  auto even = [](int x, int y) { return PixelOutset{x, y, x, y}; };
  if (const auto* blur = dynamic_cast<const BlurFilter*>(&f))
    return even(blurReach(blur->blurX(), blur->quality()), blurReach(blur->blurY(), blur->quality()));
  // An inner glow reads as far as an outer one reaches, though it shows nothing outside.
  if (const auto* glow = dynamic_cast<const GlowFilter*>(&f))
    return even(blurReach(glow->blurX(), glow->quality()), blurReach(glow->blurY(), glow->quality()));
  if (const auto* shadow = dynamic_cast<const DropShadowFilter*>(&f)) {
    const int shift = shiftReach(shadow->distance());
    return even(blurReach(shadow->blurX(), shadow->quality()) + shift,
                blurReach(shadow->blurY(), shadow->quality()) + shift);
  }
  if (const auto* bevel = dynamic_cast<const BevelFilter*>(&f)) {
    const BevelParams& p = bevel->params();
    const int shift = shiftReach(p.distance);
    return even(blurReach(p.blurX, p.quality) + shift, blurReach(p.blurY, p.quality) + shift);
  }
  if (const auto* matrix = dynamic_cast<const ConvolutionFilter*>(&f))
    return even(std::max(matrix->matrixX(), 0), std::max(matrix->matrixY(), 0));
  if (dynamic_cast<const ColorMatrixFilter*>(&f) != nullptr) return PixelOutset{};
  // Others of ours (a displacement map) read anywhere; a filter not of ours leaves the image alone.
  if (dynamic_cast<const PixelFilter*>(&f) != nullptr) return std::nullopt;
  return PixelOutset{};
}

// Whether `o` drawn under `device` as part of a mask draws exactly when cut, and all its children too.
bool maskDrawsExactly(const DisplayObject& o, const Matrix& device) {
  if (!drawsExactlyWhenCut(o, device) && (o.opaqueBackground() || !o.contentBounds().isEmpty())) return false;
  const auto* container = asContainer(o);
  if (container == nullptr) return true;
  for (const auto& child : container->children()) {
    if (!child || !child->visible() || child->isMask()) continue;
    if (needsLayer(*child, child->colorTransform(), child->blendMode()) || child->scrollRect()) return false;
    if (!maskDrawsExactly(*child, child->contentMatrix().then(device))) return false;
  }
  return true;
}

}  // namespace

bool needsLayer(const DisplayObject& o, const ColorTransform& ct, BlendMode blend) {
  return o.mask() || layerBesidesMask(o, ct, blend);
}

bool drawsThroughLayer(const DisplayObject& o, const ColorTransform& ct, BlendMode blend, const Matrix& device) {
  return needsLayer(o, ct, blend) && !maskClip(o, ct, blend, device);
}

std::optional<DeviceBox> maskClip(const DisplayObject& o, const ColorTransform& ct, BlendMode blend,
                                  const Matrix& device) {
  const std::shared_ptr<DisplayObject>& mask = o.mask();
  if (!mask || mask->opaqueBackground() || layerBesidesMask(o, ct, blend)) return std::nullopt;
  const Graphics* graphics = nullptr;
  if (mask->is<Shape>()) {
    graphics = static_cast<const Shape&>(*mask).graphicsOrNull();
  } else if (mask->is<Sprite>()) {
    const auto& sprite = static_cast<const Sprite&>(*mask);
    if (sprite.numChildren() > 0) return std::nullopt;
    graphics = sprite.graphicsOrNull();
  }
  const std::optional<Rectangle> rect = solidRectangle(graphics);
  if (!rect) return std::nullopt;
  const Matrix m = maskDevice(o, device);
  if (m.b != 0 || m.c != 0) return std::nullopt;
  const Rectangle r = m.transformRect(*rect);
  const std::optional<int> x0 = wholePixel(r.x), y0 = wholePixel(r.y), x1 = wholePixel(r.right()),
                           y1 = wholePixel(r.bottom());
  if (!x0 || !y0 || !x1 || !y1 || *x1 <= *x0 || *y1 <= *y0) return std::nullopt;
  return DeviceBox{*x0, *y0, *x1, *y1};
}

PixelOutset filterOutset(const DisplayObject& o) {
  PixelOutset total;
  for (const auto& f : o.filters())
    if (f) add(total, pixelOutset(*f));
  return total;
}

std::optional<PixelOutset> filterReach(const DisplayObject& o) {
  PixelOutset total;
  for (const auto& f : o.filters()) {
    if (!f) continue;
    const std::optional<PixelOutset> p = reachOf(*f);
    if (!p) return std::nullopt;
    add(total, *p);
  }
  return total;
}

bool layerCuts(const DisplayObject& o, const Matrix& device) {
  if (!filterReach(o)) return false;
  const std::shared_ptr<DisplayObject>& mask = o.mask();
  return !mask || maskDrawsExactly(*mask, maskDevice(o, device));
}

Matrix maskDevice(const DisplayObject& o, const Matrix& device) {
  return o.mask()->concatenatedMatrix().then(o.concatenatedMatrix().inverted()).then(device);
}

Rectangle deviceBounds(const DisplayObject& o, const Matrix& toDevice) {
  Rectangle r = maskBounds(o, toDevice);
  if (o.scrollRect()) r = r.intersection(toDevice.transformRect(*o.scrollRect()));
  if (!o.filters().empty() && !r.isEmpty()) {
    const PixelOutset p = filterOutset(o);
    r = {r.x - p.left, r.y - p.top, r.width + p.left + p.right, r.height + p.top + p.bottom};
  }
  return r;
}

Rectangle maskBounds(const DisplayObject& o, const Matrix& toDevice) {
  Rectangle r = toDevice.transformRect(o.contentBounds());
  if (o.opaqueBackground()) r = r.unionWith(toDevice.transformRect(o.boundsIn(Matrix(), true)));
  if (const auto* container = asContainer(o)) {
    for (const auto& child : container->children()) {
      if (!child || !child->visible() || child->isMask()) continue;
      r = r.unionWith(deviceBounds(*child, child->contentMatrix().then(toDevice)));
    }
  }
  return r;
}

DeviceBox DeviceBox::unite(const DeviceBox& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

DeviceBox DeviceBox::intersect(const DeviceBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DamageTracker::reset() {
  nodes_.clear();
  drawnWhole_.clear();
  regions_.clear();
  root_ = nullptr;
  full_ = true;
}

void DamageTracker::update(const DisplayObject& root, int width, int height) {
  device_ = {0, 0, width, height};
  regions_.clear();
  ++frame_;
  if (root_ != &root) {
    nodes_.clear();
    drawnWhole_.clear();
    root_ = &root;
  }
  const bool everything = nodes_.empty();
  full_ = everything;
  effects_.clear();
  visit(root, nullptr, root.contentMatrix(), everything);
  if (everything) regions_.clear();
  else finish();
}

bool DamageTracker::touches(const DisplayObject& o, const DeviceBox& region) const {
  if (full_) return true;
  auto it = nodes_.find(&o);
  return it == nodes_.end() || it->second.tree.intersects(region);
}

DeviceBox DamageTracker::boxOf(const Rectangle& r) const {
  if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
    return {};
  auto coord = [](double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); };
  return {coord(std::floor(r.x)) - kPad, coord(std::floor(r.y)) - kPad, coord(std::ceil(r.right())) + kPad,
          coord(std::ceil(r.bottom())) + kPad};
}

DeviceBox DamageTracker::lift(DeviceBox box) const {
  for (auto it = effects_.rbegin(); it != effects_.rend() && !box.empty(); ++it) {
    const PixelOutset& r = it->reach;
    box = DeviceBox{box.x0 - r.left, box.y0 - r.top, box.x1 + r.right, box.y1 + r.bottom}.intersect(kFar);
    if (it->clip) box = box.intersect(*it->clip);
  }
  return box.empty() ? DeviceBox{} : box;
}

std::vector<const DisplayObject*> DamageTracker::takeList() {
  if (spareLists_.empty()) return {};
  auto list = std::move(spareLists_.back());
  spareLists_.pop_back();
  return list;
}

void DamageTracker::giveBack(std::vector<const DisplayObject*>&& list) {
  constexpr size_t kSpareLists = 64;
  if (list.capacity() == 0 || spareLists_.size() >= kSpareLists) return;
  list.clear();
  spareLists_.push_back(std::move(list));
}

namespace {

// Whether `container` holds `children` in that order (no container holds none).
bool sameChildren(const std::vector<const DisplayObject*>& children, const DisplayObjectContainer* container) {
  if (container == nullptr) return children.empty();
  const auto& now = container->children();
  if (now.size() != children.size()) return false;
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i].get() != children[i]) return false;
  return true;
}

}  // namespace

DeviceBox DamageTracker::visit(const DisplayObject& o, const DisplayObject* parent, const Matrix& device,
                               bool covered) {
  bool known = false;
  if (auto it = nodes_.find(&o); it != nodes_.end()) {
    Node& n = it->second;
    const bool same = !n.owner.expired() && n.owner.lock().get() == static_cast<const NativeObject*>(&o);
    if (same && n.parent == parent) {
      known = true;
    } else {
      // Another object at a freed address, or one that came here from another parent: what it drew there
      // goes, and its subtree is walked anew.
      if (same && n.seen != frame_) damage(n.tree);
      std::vector<const DisplayObject*> children = std::move(n.children);
      forget(&o);
      for (const DisplayObject* child : children) drop(child, &o, false);
      giveBack(std::move(children));
    }
  }

  const std::shared_ptr<DisplayObject>& mask = o.mask();
  if (known && !covered) {
    Node& n = nodes_.find(&o)->second;
    const bool maskSame = mask.get() == n.look.mask &&
                          (!mask || (mask->treeRevision() == n.look.maskRevision &&
                                     mask->concatenatedMatrix() == n.look.maskMatrix));
    if (maskSame && n.treeRevision == o.treeRevision()) {
      n.seen = frame_;
      return n.tree;
    }
  }

  const auto* container = asContainer(o);
  Look look;
  look.device = device;
  look.color = o.colorTransform();
  look.blend = o.blendMode();
  look.scroll = o.scrollRect();
  look.background = o.opaqueBackground();
  look.shown = o.visible() && !o.isMask() && !hiddenByColor(o.colorTransform());
  look.cached = o.cacheAsBitmap();
  look.filtered = !o.filters().empty();
  if (mask) {
    look.mask = mask.get();
    look.maskRevision = mask->treeRevision();
    look.maskMatrix = mask->concatenatedMatrix();
  }

  DeviceBox oldOwn, oldTree;
  std::vector<const DisplayObject*> oldChildren;
  bool selfChanged = true;
  bool listChanged = true;
  bool whole = true;
  if (known) {
    Node& n = nodes_.find(&o)->second;
    oldOwn = n.own;
    oldTree = n.tree;
    oldChildren = std::move(n.children);
    // A child leaving changes the drawing of the container's own content only where that content is its
    // opaque background, which spans its children.
    listChanged = !sameChildren(oldChildren, container);
    selfChanged = n.revision != o.revision() || (listChanged && look.background);
    // A filter or a leaf changes its whole drawing with any change of its own; a container whose look
    // stayed changed its own content or its list of children.
    whole = !(n.look == look) ||
            ((selfChanged || listChanged) && (container == nullptr || look.filtered || n.look.filtered));
  }

  DeviceBox own, tree;
  std::vector<const DisplayObject*> children = takeList();
  if (look.shown) {
    // The layer is filtered first, then cut by the scroll rectangle as it is composited and by the mask.
    Effect effect;
    if (look.scroll) effect.clip = boxOf(device.transformRect(*look.scroll));
    if (mask) {
      const DeviceBox shape = boxOf(maskBounds(*mask, maskDevice(o, device)));
      effect.clip = effect.clip ? effect.clip->intersect(shape) : shape;
    }
    const std::optional<PixelOutset> reach = filterReach(o);
    effect.reach = reach.value_or(PixelOutset{kEverywhere, kEverywhere, kEverywhere, kEverywhere});
    effects_.push_back(effect);
    own = lift(boxOf(device.transformRect(look.background ? o.boundsIn(Matrix(), true) : o.contentBounds())));
    tree = own;
    if (container != nullptr) {
      children.reserve(static_cast<size_t>(container->numChildren()));
      for (const auto& child : container->children()) {
        if (!child) continue;
        children.push_back(child.get());
        tree = tree.unite(visit(*child, &o, child->contentMatrix().then(device), covered || whole));
      }
    }
    effects_.pop_back();
  }

  if (!covered) {
    if (whole) {
      damage(oldTree);
      damage(tree);
    } else if (selfChanged) {
      damage(oldOwn);
      damage(own);
    }
  }
  if (known && (selfChanged || listChanged) && !oldChildren.empty()) {
    // Children that left are forgotten, their places damaged; children that stayed but changed order
    // change what covers what over the whole subtree.
    auto& stay = stay_;
    stay.clear();
    for (size_t i = 0; i < children.size(); ++i) stay.emplace_back(children[i], i);
    std::sort(stay.begin(), stay.end());
    const bool placesCount = !covered && !whole;
    bool reordered = false;
    size_t last = 0;
    bool first = true;
    for (const DisplayObject* child : oldChildren) {
      auto at = std::lower_bound(stay.begin(), stay.end(), std::make_pair(child, size_t{0}));
      if (at == stay.end() || at->first != child) {
        drop(child, &o, placesCount);
        continue;
      }
      if (!first && at->second < last) reordered = true;
      last = at->second;
      first = false;
    }
    if (reordered && placesCount) {
      damage(oldTree);
      damage(tree);
    }
  }

  Node& n = spareNodes_.at(nodes_, &o)->second;
  n.owner = o.weak_from_this();
  n.parent = parent;
  n.revision = o.revision();
  n.treeRevision = o.treeRevision();
  n.look = look;
  n.own = own;
  n.tree = tree;
  giveBack(std::move(n.children));
  n.children = std::move(children);
  giveBack(std::move(oldChildren));
  n.seen = frame_;
  n.drawnWhole = {};
  n.wholeIsOwn = false;
  if (look.shown) {
    // A layer that cannot be cut is drawn whole for any region it touches; one that can costs what the
    // region covers, and the whole of what it holds that a cut would alter.
    if (freshLayer(o, device) && !layerCuts(o, device)) n.drawnWhole = tree;
    else if (!own.empty() && !drawsExactlyWhenCut(o, device)) {
      n.drawnWhole = own;
      n.wholeIsOwn = true;
    }
  }
  setDrawnWhole(&o, n.drawnWhole);
  return tree;
}

void DamageTracker::drop(const DisplayObject* child, const DisplayObject* parent, bool damaged) {
  auto it = nodes_.find(child);
  if (it == nodes_.end() || it->second.parent != parent || it->second.seen == frame_) return;
  if (damaged) damage(it->second.tree);
  std::vector<const DisplayObject*> children = std::move(it->second.children);
  forget(child);
  for (const DisplayObject* c : children) drop(c, child, false);
  giveBack(std::move(children));
}

void DamageTracker::damage(const DeviceBox& raw) {
  DeviceBox box = raw.intersect(device_);
  if (raw.empty() || box.empty()) return;
  // Overlapping regions become one, so no pixel is drawn twice and the list stays short.
  for (size_t i = 0; i < regions_.size();) {
    if (regions_[i].intersects(box)) {
      box = box.unite(regions_[i]);
      regions_[i] = regions_.back();
      regions_.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  regions_.push_back(box);
  while (regions_.size() > kMaxRegions) {
    size_t bestA = 0, bestB = 1;
    int64_t bestGrowth = -1;
    for (size_t a = 0; a < regions_.size(); ++a) {
      for (size_t b = a + 1; b < regions_.size(); ++b) {
        const int64_t growth = regions_[a].unite(regions_[b]).area() - regions_[a].area() - regions_[b].area();
        if (bestGrowth < 0 || growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
    }
    const DeviceBox merged = regions_[bestA].unite(regions_[bestB]);
    regions_[bestB] = regions_.back();
    regions_.pop_back();
    regions_[bestA] = merged;
    // The merged box may now overlap others.
    const DeviceBox again = regions_[bestA];
    regions_[bestA] = regions_.back();
    regions_.pop_back();
    damage(again);
  }
}

void DamageTracker::forget(const DisplayObject* o) {
  if (auto node = nodes_.extract(o)) {
    giveBack(std::move(node.mapped().children));
    node.mapped() = Node();
    spareNodes_.keep(std::move(node));
  }
  spareBoxes_.keep(drawnWhole_.extract(o));
}

void DamageTracker::setDrawnWhole(const DisplayObject* o, const DeviceBox& box) {
  if (box.empty()) spareBoxes_.keep(drawnWhole_.extract(o));
  else spareBoxes_.at(drawnWhole_, o)->second = box;
}

bool DamageTracker::cutsExactly(const DisplayObject* o, const DeviceBox& region) const {
  // Only an object this walk reached is known to be alive.
  const auto it = nodes_.find(o);
  if (it == nodes_.end() || it->second.seen != frame_ || !it->second.wholeIsOwn) return false;
  return drawsExactlyWhenCutBy(*o, it->second.look.device, region);
}

void DamageTracker::finish() {
  // Each region's pass costs its area and the whole of what it cannot cut.
  int64_t area = 0;
  for (const DeviceBox& r : regions_) {
    area += r.area();
    for (const auto& [object, box] : drawnWhole_)
      if (box.intersects(r) && !cutsExactly(object, r)) area += box.intersect(device_).area();
  }
  if (static_cast<double>(area) > kFullShare * static_cast<double>(device_.area())) {
    full_ = true;
    regions_.clear();
  }
}

}  // namespace rt::internal
