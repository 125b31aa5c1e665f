/*
 * Passes text lookups to the installed language service.
 */
#include "frame/language/LanguageManage.h"

#include "frame/MuroFrame.h"
#include "frame/log/Log.h"

namespace frame {

std::string LanguageManage::getStringArr(std::string_view id, const std::vector<rt::Value>& values) {
  if (service_) return service_->getString(id, values);
  if (!warned_) {
    // Nothing resets the flag, so a service removed after the warning is not reported again.
    warned_ = true;
    frame_.log().pushLog(LogSource::ofClass("cn.zuv.muroframe.client.language.LanguageManage"), LogType::_Frame,
                         "多语言管理尚未安装");
  }
  return "";
}

}  // namespace frame
