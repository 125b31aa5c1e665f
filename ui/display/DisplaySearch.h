#pragma once
// DisplaySearch: finds objects in the display tree by dotted name paths, by class or by frame count,
// writes an object's dotted path and tests whether a value is (or is keyed by) a display object. Static.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/value/Value.h"

namespace ui {

class DisplaySearch {
 public:
  using DisplayList = std::vector<std::shared_ptr<rt::DisplayObject>>;

  // The first direct child of that name; null for an empty name or a non-container.
  static std::shared_ptr<rt::DisplayObject> nameIn(const std::shared_ptr<rt::DisplayObject>& display,
                                                   std::string_view name);
  // Follows the dotted path of child names; the start itself for "". Logs where it stopped when isTrace.
  static std::shared_ptr<rt::DisplayObject> groupNameIn(const std::shared_ptr<rt::DisplayObject>& display,
                                                        std::string_view groupName, bool isTrace = true);
  static std::string getGroupName(const std::shared_ptr<rt::DisplayObject>& display);
  // Depth first, each child followed by its own descendants.
  static DisplayList searchAllChild(const std::shared_ptr<rt::DisplayObject>& container,
                                    bool searchInContainer = true);
  static DisplayList searchChild(const std::shared_ptr<rt::DisplayObject>& container,
                                 const rt::ClassInfo& searchType);
  static std::vector<std::shared_ptr<rt::MovieClip>> searchMcFrame(const std::shared_ptr<rt::DisplayObject>& container);
  static bool objHasDisplay(const rt::Value& obj, int maxDoing = 0, int maxDoingConfig = 1000);
};

}  // namespace ui
