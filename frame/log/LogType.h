#pragma once
// The ten log kinds. Each is a class constant and, with the same name, a member of every instance, so
// callers write LogType::_Frame or g::logType()._Frame.

namespace frame {

class LogType {
 public:
  static constexpr const char* _Frame = "框架";
  static constexpr const char* _Record = "记录";
  static constexpr const char* _Warning = "警告";
  static constexpr const char* _System = "系统";
  static constexpr const char* _UserAction = "操作记录";
  static constexpr const char* _Screens = "截图";
  static constexpr const char* _ErrorLog = "错误";
  static constexpr const char* _UserSubmissions = "用户提交";
  static constexpr const char* _Ordinary = "普通模式";
  static constexpr const char* _SocketInfo = "Socket数据层";
};

}  // namespace frame
