#pragma once
// g: the framework's static facade. Every module reaches the managers through it; the first use of any
// member makes the one framework instance and its managers. The services it hands out (the frame loop,
// tweens, HTTP, sound) belong to the program's owner of the loop, which attaches them before the framework
// runs (the shell's start-up, a test fixture) and detaches them before they go.
//
// EXAMPLE:
//   frame::g::event().runEventBridge("Socket.发送", request);
//   frame::g::mlog("reached", step);

#include <string>
#include <string_view>

#include "engine/value/Value.h"
#include "frame/MuroFrame.h"
#include "frame/log/Log.h"

namespace rt {
class FrameLoop;
class HttpClient;
class Services;
class SoundMixer;
class TweenManager;
}  // namespace rt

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

  // The attached services; reaching them while none are attached is a programming error (RT_CHECK).
  static rt::Services& services();
  static rt::Services* servicesOrNull();
  static rt::FrameLoop& loop();
  static rt::FrameLoop* loopOrNull();
  static rt::TweenManager& tweens();
  static rt::TweenManager* tweensOrNull();
  static rt::HttpClient& http();
  static rt::SoundMixer& audio();
  // Attaches the services of the loop the framework runs on; null detaches. The owner detaches before
  // destroying them.
  static void attach(rt::Services* services);
  // The attached loop's wall clock; the system's while none is attached.
  static double wallClockMs();

  static bool debug() { return instance().debug; }
  static void setDebug(bool on) { instance().debug = on; }
  static const std::string& frameId() { return instance().frameId(); }
  static const std::string& frameVer() { return instance().frameVer(); }
  static void destroy() { instance().destroy(); }

  // The value as JSON text; raises std::invalid_argument for a value JSON cannot hold (a cycle).
  static std::string jsonGetStr(const rt::Value& o);
  // The text parsed into plain objects and arrays; raises std::invalid_argument for text that is not JSON.
  static rt::Value jsonGetObj(std::string_view str);

  template <typename... Parts>
  static void mlog(const Parts&... parts) {
    log().pushMinLog(parts...);
  }

  // Drops the instance and all it holds (named objects, listeners), before the services they borrow go;
  // the next use makes a new one.
  static void release();
  // The same, between tests.
  static void resetForTesting() { release(); }
  // Whether the instance stands: code that may run after a release (a destructor, a late timer) asks first
  // rather than making a new one.
  static bool exists();
};

// The same managers under the accessor names of modules written against the older facades.
class ClientFrame {
 public:
  static frame::Log& Log() { return g::log(); }
  static frame::TimeObj& TimeObj() { return g::time(); }
  static frame::EventManage& EventManage() { return g::event(); }
  static frame::SystemLog& SystemLog() { return g::syslog(); }
  static frame::Status& Status() { return g::status(); }
  static frame::DataControl& DataControl() { return g::dataControl(); }
  static frame::DataManage& DataManage() { return g::dataManage(); }
  static frame::ObjBridge& ObjBridge() { return g::bridge(); }
  static frame::Load& Loader() { return g::loader(); }
  static const std::string& ApiID() { return g::frameId(); }
  static const std::string& FrameVer() { return g::frameVer(); }
};

class MaxSpeed {
 public:
  static Log& log() { return g::log(); }
  static LogType& logType() { return g::logType(); }
  static SystemLog& syslog() { return g::syslog(); }
  static Status& status() { return g::status(); }
  static EventManage& event() { return g::event(); }
  static TimeObj& time() { return g::time(); }
  static ObjBridge& bridge() { return g::bridge(); }
  static Load& loader() { return g::loader(); }
  static DataControl& dataControl() { return g::dataControl(); }
  static DataManage& dataManage() { return g::dataManage(); }
  static LanguageManage& language() { return g::language(); }
  static const std::string& ApiID() { return g::frameId(); }
  static const std::string& frameVer() { return g::frameVer(); }
  static void destroy() { g::destroy(); }
};

// The holder through which the splash program hands its root display object to the main program. It takes
// only its first value.
class MinFrame {
 public:
  static MinFrame& getInstance();
  const rt::Value& swfRoot() const { return swfRoot_; }
  void setSwfRoot(const rt::Value& root) {
    if (swfRoot_.isNullish()) swfRoot_ = root;
  }
  void resetForTesting() { swfRoot_ = rt::Value(); }

 private:
  rt::Value swfRoot_;
};

}  // namespace frame
