#include "lib/device/ListMacDo.h"

#include <set>

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/log/LogSource.h"

namespace lib {
namespace {

// Whether `name` wins over the kept name at an equal score.
bool winsTie(const std::string& name, const std::string& kept) {
  const bool longName = name.size() >= 3, longKept = kept.size() >= 3;
  if (longName && !longKept) return true;
  if (longName && longKept && name.size() < kept.size()) return true;
  if (name.size() == kept.size() || (!longName && !longKept)) {
    const size_t shorter = std::min(name.size(), kept.size());
    for (size_t i = 0; i < shorter; ++i)
      if (static_cast<unsigned char>(name[i]) < static_cast<unsigned char>(kept[i])) return true;
    return name.size() > kept.size();
  }
  return false;
}

}  // namespace

int ListMacDo::score(std::string_view address) {
  const std::set<char> distinct(address.begin(), address.end());
  int s = static_cast<int>(distinct.size());
  if (address.find('-') != std::string_view::npos) --s;
  if (address.find(':') != std::string_view::npos) --s;
  return s;
}

std::string ListMacDo::isOkMac(std::string_view text) {
  if (text.empty()) return {};
  std::string_view bare = text;
  if (bare.starts_with("0x")) bare.remove_prefix(2);
  if (score(bare) < 3) {
    frame::g::log().pushLog(frame::LogSource::ofClass("cn.zuv.data.ListMacDo"), frame::LogType::_Warning,
                            "检测到假MAC : " + std::string(text));
    return {};
  }
  return std::string(text);
}

std::string ListMacDo::getHardwareMac(std::string_view type, const MacNameTable& nameTable) {
  const bool ios = type == "ios";
  std::string en[3];
  std::string kept, keptName;
  int keptScore = 0;
  for (const auto& [name, address] : nameTable) {
    if (ios) {
      for (int i = 0; i < 3; ++i)
        if (name == "en" + std::to_string(i)) en[i] = isOkMac(address);
    }
    const int s = score(address);
    if (s > keptScore || (s == keptScore && winsTie(name, keptName))) {
      kept = address;
      keptName = name;
      keptScore = s;
    }
  }
  std::string result = kept;
  if (ios) {
    for (const std::string& a : en)
      if (!a.empty()) {
        result = a;
        break;
      }
  }
  return isOkMac(result);
}

}  // namespace lib
