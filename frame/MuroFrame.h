#pragma once
// The framework instance: makes and owns the thirteen managers in a fixed order (a manager may use, while
// it is made, only those made before it) and gives the instance its id and version. Managers reach each
// other through this instance, never through the facade g.

#include <memory>
#include <string>

namespace frame {

class ToolManage;
class Log;
class LogType;
class SystemLog;
class Status;
class EventManage;
class TimeObj;
class ObjBridge;
class Load;
class LanguageManage;
class DataControl;
class DataManage;
class FactoryManage;

class MuroFrame {
 public:
  MuroFrame();
  ~MuroFrame();
  MuroFrame(const MuroFrame&) = delete;
  MuroFrame& operator=(const MuroFrame&) = delete;

  static constexpr const char* kVersion = "1.0.6";

  ToolManage& tool() { return *tool_; }
  Log& log() { return *log_; }
  LogType& logType() { return *logType_; }
  SystemLog& syslog() { return *syslog_; }
  Status& status() { return *status_; }
  EventManage& event() { return *event_; }
  TimeObj& time() { return *time_; }
  ObjBridge& bridge() { return *bridge_; }
  Load& loader() { return *loader_; }
  LanguageManage& language() { return *language_; }
  DataControl& dataControl() { return *dataControl_; }
  DataManage& dataManage() { return *dataManage_; }
  FactoryManage& factory() { return *factory_; }

  const std::string& frameId() const { return id_; }
  const std::string& frameVer() const { return version_; }

  // The application's debug switch.
  bool debug = false;

  const std::string& runMode() const { return runMode_; }
  // "Speed" switches off the log, the memory sampler, bridge and watch logging, the forced refresh after
  // rate callbacks and the loader's speed tracking; nothing switches them back on.
  void setRunMode(std::string mode);

  void destroy() {}

  // The id form: base-36 clock, ".", two base-36 random numbers of 0 to 99,999 run together.
  static std::string makeId(double clockMs, uint32_t first, uint32_t second);

 private:
  std::string id_;
  std::string version_ = kVersion;
  std::unique_ptr<ToolManage> tool_;
  std::unique_ptr<Log> log_;
  std::unique_ptr<LogType> logType_;
  std::unique_ptr<SystemLog> syslog_;
  std::unique_ptr<Status> status_;
  std::unique_ptr<EventManage> event_;
  std::unique_ptr<TimeObj> time_;
  std::unique_ptr<ObjBridge> bridge_;
  std::unique_ptr<Load> loader_;
  std::unique_ptr<LanguageManage> language_;
  std::unique_ptr<DataControl> dataControl_;
  std::unique_ptr<DataManage> dataManage_;
  std::unique_ptr<FactoryManage> factory_;
  std::string runMode_;
};

}  // namespace frame
