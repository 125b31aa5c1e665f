#pragma once
// Finds what a frame must redraw. Each walk keeps, per drawn object, where its own content and its whole
// subtree lay on the device and the revisions it was drawn at; the next walk descends only into subtrees
// whose tree revision moved and collects, for every object whose drawing changed, its place before and
// after: the whole subtree when its transform, colour, visibility, blend, clip, mask or filters changed,
// else its own content and the children that left, came or changed. Boxes are widened by the filters of
// every ancestor and clipped by their scroll rectangles and masks, so they bound every pixel a change can
// touch.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/SpareNodes.h"
#include "engine/display/BlendMode.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/Matrix.h"
#include "engine/display/Rectangle.h"
#include "engine/display/filters/PixelFilter.h"

namespace rt {
class DisplayObject;
class NativeObject;
}  // namespace rt

namespace rt::internal {

struct DeviceBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int64_t area() const { return empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
  bool intersects(const DeviceBox& o) const { return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  DeviceBox unite(const DeviceBox& o) const;
  DeviceBox intersect(const DeviceBox& o) const;
};

// Whether `o`'s own drawing under `device` comes out the same when cut by a clip: boxes, pictures and texts
// drawn without rotation or skew. cairo clips other paths' edges and rasterises them a little differently.
bool drawsExactlyWhenCut(const DisplayObject& o, const Matrix& device);
// The same for `o` cut by `region` alone (device pixels): also true when the only edges a cut could draw
// differently, curves and slanted lines, lie clear of the region, as a rounded panel's corners do of most.
bool drawsExactlyWhenCutBy(const DisplayObject& o, const Matrix& device, const DeviceBox& region);
// Whether painting `o` with `ct` and `blend` may go through a layer: an image of its own, processed and
// then composited. Only drawsThroughLayer knows whether a mask that cuts like a clip leaves it out.
bool needsLayer(const DisplayObject& o, const ColorTransform& ct, BlendMode blend);
// Whether painting `o` with `ct` and `blend` goes through a layer when `device` maps its content: as
// needsLayer, but for an object cut to its mask's rectangle instead (maskClip).
bool drawsThroughLayer(const DisplayObject& o, const ColorTransform& ct, BlendMode blend, const Matrix& device);
// How far `o`'s filtered image reaches past its source, in device pixels each side.
PixelOutset filterOutset(const DisplayObject& o);
// How far `o`'s filters make a pixel of its image depend on the pixels around it, in device pixels each
// side (so also how far the image reaches past its source); nullopt when a filter reads pixels anywhere in
// the image (a displacement map).
std::optional<PixelOutset> filterReach(const DisplayObject& o);
// Whether any piece of `o`'s layer, drawn alone under `device` with what its pixels read, comes out as that
// piece of the whole layer: its filters read only nearby pixels and its mask draws exactly when cut.
bool layerCuts(const DisplayObject& o, const Matrix& device);
// Where `o`'s mask is drawn when `o`'s content is drawn under `device`: the mask keeps its place on stage.
Matrix maskDevice(const DisplayObject& o, const Matrix& device);
// The device rectangle that `o`, drawn with `ct` and `blend` under `device`, is cut to in place of a layer:
// when its mask is its one reason for a layer and a clip cuts exactly as the mask does, the mask being one
// solid, opaque rectangle (a shape or a sprite without children or background) whose edges land on whole
// device pixels. Nullopt otherwise.
std::optional<DeviceBox> maskClip(const DisplayObject& o, const ColorTransform& ct, BlendMode blend,
                                  const Matrix& device);
// Device bounds of what painting `o` covers, filters of descendants included. `toDevice` maps o's content.
Rectangle deviceBounds(const DisplayObject& o, const Matrix& toDevice);
// The same for `o` drawn as a mask: its content and children, without its own clip and filters.
Rectangle maskBounds(const DisplayObject& mask, const Matrix& toDevice);

class DamageTracker {
 public:
  // Forgets every object: the next update asks for the whole device.
  void reset();
  // Walks `root` as drawn with its own transform onto a device of `width` x `height`.
  void update(const DisplayObject& root, int width, int height);
  // Whether the last update asks for the whole device (first frame, or most of it changed).
  bool full() const { return full_; }
  // The device regions to redraw when not full(); empty when nothing visible changed.
  const std::vector<DeviceBox>& regions() const { return regions_; }
  // Whether drawing `o` straight onto the device can touch `region`; false only for an object known to
  // lie outside it.
  bool touches(const DisplayObject& o, const DeviceBox& region) const;
  // Whether `o` was on the tree the last update walked.
  bool tracks(const DisplayObject* o) const { return nodes_.contains(o); }

 private:
  // What of an object, besides its content, decides how its subtree is drawn.
  struct Look {
    Matrix device;
    ColorTransform color;
    BlendMode blend = BlendMode::Normal;
    std::optional<Rectangle> scroll;
    std::optional<uint32_t> background;
    const DisplayObject* mask = nullptr;
    uint64_t maskRevision = 0;
    Matrix maskMatrix;
    bool shown = false;
    bool cached = false;
    bool filtered = false;
    bool operator==(const Look&) const = default;
  };
  struct Node {
    std::weak_ptr<const NativeObject> owner;
    const DisplayObject* parent = nullptr;
    uint64_t revision = 0;
    uint64_t treeRevision = 0;
    Look look;
    DeviceBox own;
    DeviceBox tree;
    std::vector<const DisplayObject*> children;
    uint64_t seen = 0;
    // What each region's pass draws of this object whatever the region's size: its own drawing when a
    // clip would alter it, its whole subtree when it is drawn through a layer made anew each time.
    DeviceBox drawnWhole;
    // drawnWhole is its own drawing, which a region clear of its curves may cut.
    bool wholeIsOwn = false;
  };
  // What an ancestor does to a box drawn inside it: its filters widen it, then its scroll rectangle and
  // mask cut it.
  struct Effect {
    std::optional<DeviceBox> clip;
    PixelOutset reach;
  };

  DeviceBox visit(const DisplayObject& o, const DisplayObject* parent, const Matrix& device, bool covered);
  // Whether the region's pass may cut `o`, whose own drawing it would otherwise draw whole.
  bool cutsExactly(const DisplayObject* o, const DeviceBox& region) const;
  DeviceBox lift(DeviceBox box) const;
  DeviceBox boxOf(const Rectangle& deviceRect) const;
  void damage(const DeviceBox& box);
  // Forgets `child`'s record (and its subtree's) when it still names `parent`; its place is damaged when
  // `damaged`.
  void drop(const DisplayObject* child, const DisplayObject* parent, bool damaged);
  void finish();
  void forget(const DisplayObject* o);
  void setDrawnWhole(const DisplayObject* o, const DeviceBox& box);
  // Lists of children whose storage is kept for the next frame's records, so a changed container costs
  // no allocation for its list.
  std::vector<const DisplayObject*> takeList();
  void giveBack(std::vector<const DisplayObject*>&& list);

  using NodeMap = std::unordered_map<const DisplayObject*, Node>;
  using BoxMap = std::unordered_map<const DisplayObject*, DeviceBox>;
  NodeMap nodes_;
  // Objects come and go by the dozen each round (numbers, movies): their records are made from forgotten
  // ones' storage, since a map entry of its own would cost an allocation each time.
  SpareNodes<NodeMap, 256> spareNodes_;
  SpareNodes<BoxMap, 256> spareBoxes_;
  std::vector<std::vector<const DisplayObject*>> spareLists_;
  // The comparison of a container's children with those it had; not used across a visit of another.
  std::vector<std::pair<const DisplayObject*, size_t>> stay_;
  std::vector<Effect> effects_;
  // Objects with a non-empty drawnWhole.
  BoxMap drawnWhole_;
  std::vector<DeviceBox> regions_;
  DeviceBox device_;
  const DisplayObject* root_ = nullptr;
  uint64_t frame_ = 0;
  bool full_ = true;
};

}  // namespace rt::internal
