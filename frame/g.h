#pragma once
// g: the framework's static facade. Every module reaches the managers through it; the first use of any
// member makes the one framework instance and its managers.
//
// EXAMPLE:
//   frame::g::event().runEventBridge("Socket.发送", request);
//   frame::g::mlog("reached", step);

#include <string>
#include <string_view>

#include "engine/value/Value.h"
#include "frame/MuroFrame.h"
#include "frame/log/Log.h"

namespace frame {

class g {
 public:
  static MuroFrame& instance();

  static ToolManage& tool() { return instance().tool(); }
  static Log& log() { return instance().log(); }
  static LogType& logType() { return instance().logType(); }
  static SystemLog& syslog() { return instance().syslog(); }
  static Status& status() { return instance().status(); }
  static EventManage& event() { return instance().event(); }
  static TimeObj& time() { return instance().time(); }
  static ObjBridge& bridge() { return instance().bridge(); }
  static Load& loader() { return instance().loader(); }
  static LanguageManage& language() { return instance().language(); }
  static DataControl& dataControl() { return instance().dataControl(); }
  static DataManage& dataManage() { return instance().dataManage(); }
  static FactoryManage& factory() { return instance().factory(); }

  static bool debug() { return instance().debug; }
  static void setDebug(bool on) { instance().debug = on; }
  static const std::string& frameId() { return instance().frameId(); }
  static const std::string& frameVer() { return instance().frameVer(); }
  static void destroy() { instance().destroy(); }

  template <typename... Parts>
  static void mlog(const Parts&... parts) {
    log().pushMinLog(parts...);
  }

  // Drops the instance; the next use makes a new one. Class-wide state between tests.
  static void resetForTesting();
  static bool existsForTesting();
};

}  // namespace frame
