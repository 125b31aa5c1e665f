#pragma once
// The tutorial anchors: where the guide overlay points for each step ("flow_step" keys such as "1_5").
// They refer to live screen objects, so they are kept here, for the current run only, and not in the
// settings object: the tree is persisted and deep-copied by every watch run, and a display object in it
// would be written to disk, kept alive by the copies, and refused by the data watches. Screens are held
// weakly; an anchor whose screen has gone is not found.
//
// Clearing the scratch record leaves the anchors alone; the bars that register once per run stay usable.
//
// EXAMPLE:
//   model::GuideAnchors::the().put("1_5", {.disp = startButton, .width = 120, .height = 60, .arrdir = 1});
//   if (auto a = model::GuideAnchors::the().find(flow, step)) overlay.pointAt(*a);

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {
class DisplayObject;
}

namespace model {

struct GuideAnchor {
  std::weak_ptr<rt::DisplayObject> disp{};///< the screen object the step points at
  double x = 0, y = 0;                    ///< highlight box offset from disp's origin, design pixels
  double width = 0, height = 0;           ///< highlight box size
  double arrx = 0, arry = 0;              ///< arrow offset from the box's top-left corner
  int32_t arrdir = 0;                     ///< 1 left-down, 2 right-down, 3 right-up, 4 left-up
  double guanyiny = 0;                    ///< vertical position of the guide's dialog
};

class GuideAnchors {
 public:
  static GuideAnchors& the();
  static std::string keyOf(uint32_t flow, uint32_t step);

  // A later registration under a key replaces the earlier one.
  void put(std::string_view key, GuideAnchor anchor);
  // None for flow or step 0, a missing key or a screen that has gone (its entry is dropped).
  std::optional<GuideAnchor> find(uint32_t flow, uint32_t step);
  std::optional<GuideAnchor> find(std::string_view key);
  size_t size() const { return anchors_.size(); }
  void clear() { anchors_.clear(); }

 private:
  std::unordered_map<std::string, GuideAnchor> anchors_;
};

}  // namespace model
