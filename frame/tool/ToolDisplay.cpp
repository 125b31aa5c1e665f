#include "frame/tool/ToolDisplay.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/log/Log.h"

namespace frame {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.tool.display.ToolDisplaySearch");
  return s;
}

}  // namespace

DisplayTools* ToolDisplay::tools() {
  if (!tools_ && !warned_) {
    warned_ = true;
    frame_.log().pushLog(source(), LogType::_Frame, "显示工具尚未安装");
  }
  return tools_.get();
}

DisplayTools::DisplayList ToolDisplay::allChild(const std::shared_ptr<rt::DisplayObject>& container,
                                                bool searchInContainer) {
  auto* t = tools();
  return t ? t->searchAllChild(container, searchInContainer) : DisplayTools::DisplayList{};
}

DisplayTools::DisplayList ToolDisplay::child(const std::shared_ptr<rt::DisplayObject>& container,
                                             std::string_view dottedClass) {
  auto* t = tools();
  return t ? t->searchChild(container, dottedClass) : DisplayTools::DisplayList{};
}

std::vector<std::shared_ptr<rt::MovieClip>> ToolDisplay::mcFrame(const std::shared_ptr<rt::DisplayObject>& container) {
  auto* t = tools();
  return t ? t->searchMcFrame(container) : std::vector<std::shared_ptr<rt::MovieClip>>{};
}

std::shared_ptr<rt::DisplayObject> ToolDisplay::nameIn(const std::shared_ptr<rt::DisplayObject>& container,
                                                       std::string_view name) {
  auto* t = tools();
  return t ? t->nameIn(container, name) : nullptr;
}

std::shared_ptr<rt::DisplayObject> ToolDisplay::groupNameIn(const std::shared_ptr<rt::DisplayObject>& container,
                                                            std::string_view path, bool isTrace) {
  auto* t = tools();
  return t ? t->groupNameIn(container, path, isTrace) : nullptr;
}

std::shared_ptr<rt::DisplayObject> ToolDisplay::groupNameInRoot(std::string_view path, bool isTrace) {
  auto root = frame_.bridge().swfRoot().nativeRef<rt::DisplayObject>();
  if (!root) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "请先设置g.bridge.swfRoot");
    return nullptr;
  }
  return groupNameIn(root, path, isTrace);
}

std::string ToolDisplay::getGroupName(const std::shared_ptr<rt::DisplayObject>& display) {
  auto* t = tools();
  return t ? t->getGroupName(display) : std::string();
}

bool ToolDisplay::objHasDisplay(const rt::Value& value, int maxDoing, int maxDoingConfig) {
  auto* t = tools();
  return t ? t->objHasDisplay(value, maxDoing, maxDoingConfig) : value.asNative<rt::DisplayObject>() != nullptr;
}

void ToolDisplay::gotoStop(const std::shared_ptr<rt::MovieClip>& clip, const rt::Value& frame, int maxTimes) {
  if (auto* t = tools()) t->gotoStop(clip, frame, maxTimes);
}

void ToolDisplay::removeAllChild(const rt::Value& display) {
  if (auto* t = tools()) t->removeAllChild(display);
}

}  // namespace frame
