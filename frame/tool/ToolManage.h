#pragma once
// g::tool(): dotted-path access to nested records (the models read and write their records through it),
// deep copies, the primitive test and equality, weak holders, display-tree tools and time texts.

#include <string>
#include <string_view>

#include "engine/value/Value.h"
#include "frame/tool/ToolDisplay.h"
#include "frame/tool/ToolObjClone.h"
#include "frame/tool/ToolObjUtil.h"

namespace frame {

class MuroFrame;

class ToolObjAction {
 public:
  explicit ToolObjAction(MuroFrame& frame) : frame_(frame) {}

  void setVar(const rt::Value& object, std::string_view name, const rt::Value& value);
  // The field when the object has it; else null.
  rt::Value getVar(const rt::Value& object, std::string_view name);
  // Always true. Makes the missing records on the way; the empty path changes nothing.
  bool setGroupVar(const rt::Value& object, std::string_view path, const rt::Value& value, bool isTrace = true);
  // The object itself for an empty path; null, with a log line, when the path breaks.
  rt::Value getGroupVar(const rt::Value& object, std::string_view path, bool isTrace = true);

 private:
  MuroFrame& frame_;
};

class ToolObj {
 public:
  explicit ToolObj(MuroFrame& frame) : action(frame) {}
  ToolObjAction action;
  ToolObjClone clone;
  ToolObjUtil util;
};

class ToolTime {
 public:
  std::string getString(double time, std::string_view strType = "") const;
};

class ToolManage {
 public:
  explicit ToolManage(MuroFrame& frame) : obj(frame), display(frame) {}
  ToolObj obj;
  ToolDisplay display;
  ToolTime time;
};

}  // namespace frame
