#pragma once
// g::tool().display: display-tree search, clip positioning and child removal. The operations belong to the
// UI layer above the framework, which installs them at start-up (ui::installDisplayTools); until then every
// search finds nothing and logs once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace frame {

class MuroFrame;

// What the UI layer provides.
class DisplayTools {
 public:
  using DisplayList = std::vector<std::shared_ptr<rt::DisplayObject>>;
  virtual ~DisplayTools() = default;
  virtual DisplayList searchAllChild(const std::shared_ptr<rt::DisplayObject>& container, bool searchInContainer) = 0;
  virtual DisplayList searchChild(const std::shared_ptr<rt::DisplayObject>& container, std::string_view dottedClass) = 0;
  virtual std::vector<std::shared_ptr<rt::MovieClip>> searchMcFrame(const std::shared_ptr<rt::DisplayObject>& c) = 0;
  virtual std::shared_ptr<rt::DisplayObject> nameIn(const std::shared_ptr<rt::DisplayObject>& c, std::string_view name) = 0;
  virtual std::shared_ptr<rt::DisplayObject> groupNameIn(const std::shared_ptr<rt::DisplayObject>& c,
                                                         std::string_view path, bool isTrace) = 0;
  virtual std::string getGroupName(const std::shared_ptr<rt::DisplayObject>& display) = 0;
  virtual bool objHasDisplay(const rt::Value& value, int maxDoing, int maxDoingConfig) = 0;
  virtual void gotoStop(const std::shared_ptr<rt::MovieClip>& clip, const rt::Value& frame, int maxTimes) = 0;
  virtual void removeAllChild(const rt::Value& display) = 0;
};

class ToolDisplay {
 public:
  explicit ToolDisplay(MuroFrame& frame) : frame_(frame) {}

  void install(std::shared_ptr<DisplayTools> tools) { tools_ = std::move(tools); }
  bool installed() const { return tools_ != nullptr; }

  // search
  DisplayTools::DisplayList allChild(const std::shared_ptr<rt::DisplayObject>& container, bool searchInContainer = true);
  DisplayTools::DisplayList child(const std::shared_ptr<rt::DisplayObject>& container, std::string_view dottedClass);
  std::vector<std::shared_ptr<rt::MovieClip>> mcFrame(const std::shared_ptr<rt::DisplayObject>& container);
  std::shared_ptr<rt::DisplayObject> nameIn(const std::shared_ptr<rt::DisplayObject>& container, std::string_view name);
  std::shared_ptr<rt::DisplayObject> groupNameIn(const std::shared_ptr<rt::DisplayObject>& container,
                                                 std::string_view path, bool isTrace = true);
  // groupNameIn on the root; logs "请先设置g.bridge.swfRoot" while no root is set.
  std::shared_ptr<rt::DisplayObject> groupNameInRoot(std::string_view path, bool isTrace = true);
  std::string getGroupName(const std::shared_ptr<rt::DisplayObject>& display);
  bool objHasDisplay(const rt::Value& value, int maxDoing = 0, int maxDoingConfig = 1000);
  // mc
  void gotoStop(const std::shared_ptr<rt::MovieClip>& clip, const rt::Value& frame, int maxTimes = 50);
  // util
  void removeAllChild(const rt::Value& display);

 private:
  DisplayTools* tools();

  MuroFrame& frame_;
  std::shared_ptr<DisplayTools> tools_;
  bool warned_ = false;
};

}  // namespace frame
