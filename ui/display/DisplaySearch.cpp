/*
 * Finds displays by name, dotted path or class, and checks whether a value leads to a display
 * object. Path lookups go down one direct-child search per part, while the type searches filter
 * one flat list gathered from the whole tree. Objects that are no containers simply yield nothing
 * in these searches.
 */
#include "ui/display/DisplaySearch.h"

#include "engine/display/Stage.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "frame/log/LogType.h"

namespace ui {
namespace {

std::shared_ptr<rt::DisplayObjectContainer> asContainer(const std::shared_ptr<rt::DisplayObject>& d) {
  return d && d->is<rt::DisplayObjectContainer>() ? std::static_pointer_cast<rt::DisplayObjectContainer>(d) : nullptr;
}

// Each child comes before its own descendants: for a holding b and c, followed by d, the order is
// a, b, c, d; without deep it is a, d.
void collect(const rt::DisplayObjectContainer& c, bool deep, DisplaySearch::DisplayList& out) {
  for (const auto& child : c.children()) {
    out.push_back(child);
    if (deep)
      if (auto sub = asContainer(child)) collect(*sub, true, out);
  }
}

}  // namespace

std::shared_ptr<rt::DisplayObject> DisplaySearch::nameIn(const std::shared_ptr<rt::DisplayObject>& display,
                                                         std::string_view name) {
  auto c = asContainer(display);
  if (!c || name.empty()) return nullptr;
  if (auto hit = c->getChildByName(name)) return hit;
  for (const auto& child : c->children())
    if (child->name() == name) return child;
  return nullptr;
}

std::shared_ptr<rt::DisplayObject> DisplaySearch::groupNameIn(const std::shared_ptr<rt::DisplayObject>& display,
                                                              std::string_view groupName, bool isTrace) {
  // An empty path means the starting display itself, even when that is null.
  if (groupName.empty()) return display;
  std::shared_ptr<rt::DisplayObject> at = display;
  size_t pos = 0;
  while (true) {
    const size_t dot = groupName.find('.', pos);
    // In "panel.list" the first part ends at the dot at 5 and the next starts at 6. An empty part,
    // as in "panel..list" or "panel.", matches nothing and fails the whole lookup.
    const std::string_view part = groupName.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
    auto next = nameIn(at, part);
    if (!next) {
      // Both the caller's flag and the log's switch must be on. The variable at still holds the
      // last step that was found, so the message can name where the path broke off.
      if (isTrace && frame::g::log().isLog) {
        frame::g::log().pushLog(frame::LogSource::ofClass("cn.zuv.display.DisplaySearch"), frame::LogType::_ErrorLog,
                                getGroupName(display) + " 检索 " + std::string(groupName) + " 失败,中断在:" +
                                    getGroupName(at));
      }
      return nullptr;
    }
    at = std::move(next);
    if (dot == std::string_view::npos) return at;
    pos = dot + 1;
  }
}

std::string DisplaySearch::getGroupName(const std::shared_ptr<rt::DisplayObject>& display) {
  if (!display) return {};
  std::string path = display->name();
  // Only a container gets its parents' names in front; any other display gives its bare name.
  if (!asContainer(display)) return path;
  for (auto parent = display->parent(); parent; parent = parent->parent()) {
    // The stage ends the path as the fixed word "Stage" instead of its own name. Off the stage,
    // the path starts at the topmost parent.
    if (parent->is<rt::Stage>()) return "Stage." + path;
    path = parent->name() + "." + path;
  }
  return path;
}

// The container itself is not in the result. The list is separate from the child lists, so a
// caller can remove children while walking it.
DisplaySearch::DisplayList DisplaySearch::searchAllChild(const std::shared_ptr<rt::DisplayObject>& container,
                                                         bool searchInContainer) {
  DisplayList out;
  if (auto c = asContainer(container)) collect(*c, searchInContainer, out);
  return out;
}

DisplaySearch::DisplayList DisplaySearch::searchChild(const std::shared_ptr<rt::DisplayObject>& container,
                                                      const rt::ClassInfo& searchType) {
  DisplayList out;
  for (auto& d : searchAllChild(container))
    if (d->classInfo().isA(searchType)) out.push_back(d);
  return out;
}

std::vector<std::shared_ptr<rt::MovieClip>> DisplaySearch::searchMcFrame(const std::shared_ptr<rt::DisplayObject>& container) {
  std::vector<std::shared_ptr<rt::MovieClip>> out;
  for (auto& d : searchAllChild(container))
    if (d->is<rt::MovieClip>()) {
      auto mc = std::static_pointer_cast<rt::MovieClip>(d);
      // Clips with a single frame are left out, as they have nothing to play.
      if (mc->totalFrames() > 1) out.push_back(mc);
    }
  return out;
}

// Follows a single chain: the value, then the first key of that dictionary, then the first key of
// the next. Dictionary values and further keys are not looked at, so a display behind a second key
// goes unnoticed. maxDoing is the starting count of steps and maxDoingConfig the limit.
bool DisplaySearch::objHasDisplay(const rt::Value& obj, int maxDoing, int maxDoingConfig) {
  rt::Value at = obj;
  while (true) {
    if (at.asNative<rt::DisplayObject>()) return true;
    rt::Value key;
    if (auto* dict = at.asDictionary()) {
      auto keys = dict->keys();
      if (keys.empty()) return false;
      key = keys.front();
    } else {
      // Plain objects, arrays and every other value enumerate text or index keys, or none.
      return false;
    }
    // A plain key can neither be a display nor lead to one, so the chain ends here.
    if (key.isBoolean() || key.isNumber() || key.isString() || key.isNullish()) return false;
    if (key.asNative<rt::DisplayObject>()) return true;
    // Dictionaries that are each other's keys would loop forever. Starting at 0 with a limit of 2,
    // two steps down pass and the third logs and answers true, so a true result can also mean that
    // the limit was reached.
    if (++maxDoing > maxDoingConfig) {
      frame::g::log().pushLog(nullptr, frame::LogType::_Frame,
                              "objHasDisplay查询超过次数限制,请检测检测对象有无相互引用,导致死循环!");
      return true;
    }
    at = key;
  }
}

}  // namespace ui
