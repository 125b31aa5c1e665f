#pragma once
// The kit's log lines, under the kit's class name as their source.

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"

namespace ui::internal {

inline frame::LogSource kitSource() { return frame::LogSource::ofClass("cn.zuv.muroframe.ui.MuroSkin"); }

template <typename... Parts>
void kitLog(const char* type, const Parts&... parts) {
  frame::g::log().pushLog(kitSource(), type, parts...);
}

}  // namespace ui::internal
