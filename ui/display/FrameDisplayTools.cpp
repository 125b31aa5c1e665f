/*
 * Adapts the framework's display tool interface to this layer's static helpers. The overrides
 * forward to DisplaySearch, MovieClipTool or DisplayUtil, and only searchChild adds a step,
 * turning a class name into class info first. The adapter holds no state, so the one instance that
 * installDisplayTools hands over can serve all callers.
 */
#include "ui/display/FrameDisplayTools.h"

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/value/ClassRegistry.h"
#include "frame/g.h"
#include "frame/tool/ToolManage.h"
#include "ui/display/DisplaySearch.h"
#include "ui/display/DisplayUtil.h"
#include "ui/display/MovieClipTool.h"

namespace ui {
namespace {

// Reached only through the base interface, which keeps UI types out of the framework; override
// makes the compiler reject a signature that drifts from frame::DisplayTools.
class Tools final : public frame::DisplayTools {
 public:
  DisplayList searchAllChild(const std::shared_ptr<rt::DisplayObject>& c, bool inside) override {
    return DisplaySearch::searchAllChild(c, inside);
  }
  DisplayList searchChild(const std::shared_ptr<rt::DisplayObject>& c, std::string_view dottedClass) override {
    // The search needs a ClassInfo, not text. A name the registry does not know gives an empty
    // list, the same answer as a search without matches.
    const rt::ClassInfo* info = rt::ClassRegistry::instance().find(dottedClass);
    return info ? DisplaySearch::searchChild(c, *info) : DisplayList{};
  }
  std::vector<std::shared_ptr<rt::MovieClip>> searchMcFrame(const std::shared_ptr<rt::DisplayObject>& c) override {
    return DisplaySearch::searchMcFrame(c);
  }
  std::shared_ptr<rt::DisplayObject> nameIn(const std::shared_ptr<rt::DisplayObject>& c, std::string_view name) override {
    return DisplaySearch::nameIn(c, name);
  }
  std::shared_ptr<rt::DisplayObject> groupNameIn(const std::shared_ptr<rt::DisplayObject>& c, std::string_view path,
                                                 bool isTrace) override {
    return DisplaySearch::groupNameIn(c, path, isTrace);
  }
  std::string getGroupName(const std::shared_ptr<rt::DisplayObject>& d) override { return DisplaySearch::getGroupName(d); }
  bool objHasDisplay(const rt::Value& v, int maxDoing, int maxDoingConfig) override {
    return DisplaySearch::objHasDisplay(v, maxDoing, maxDoingConfig);
  }
  void gotoStop(const std::shared_ptr<rt::MovieClip>& clip, const rt::Value& frame, int maxTimes) override {
    MovieClipTool::gotoStop(clip, frame, maxTimes);
  }
  void removeAllChild(const rt::Value& display) override { DisplayUtil::removeAllChild(display); }
};

}  // namespace

void installDisplayTools() { frame::g::tool().display.install(std::make_shared<Tools>()); }

}  // namespace ui
