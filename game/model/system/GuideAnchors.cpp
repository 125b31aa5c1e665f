/*
 * Holds one process-wide map from keys to anchors, filled by put and read by find, whose numeric
 * form builds the key and defers to the text form.
 */
#include "game/model/system/GuideAnchors.h"

#include "engine/base/ClassWideState.h"
#include "engine/display/DisplayObject.h"

namespace model {

GuideAnchors& GuideAnchors::the() {
  static GuideAnchors anchors;
  return anchors;
}

std::string GuideAnchors::keyOf(uint32_t flow, uint32_t step) {
  return std::to_string(flow) + "_" + std::to_string(step);
}

void GuideAnchors::put(std::string_view key, GuideAnchor anchor) { anchors_[std::string(key)] = std::move(anchor); }

std::optional<GuideAnchor> GuideAnchors::find(uint32_t flow, uint32_t step) {
  if (flow == 0 || step == 0) return std::nullopt;
  return find(keyOf(flow, step));
}

std::optional<GuideAnchor> GuideAnchors::find(std::string_view key) {
  auto it = anchors_.find(std::string(key));
  if (it == anchors_.end()) return std::nullopt;
  // Expiry is noticed only on lookup, so size() can still count anchors whose screen has gone.
  if (it->second.disp.expired()) {
    anchors_.erase(it);
    return std::nullopt;
  }
  return it->second;
}

}  // namespace model

// The static instance outlives any screen, so its clearing is registered here.
RT_CLASS_WIDE_STATE([] { ::model::GuideAnchors::the().clear(); });
