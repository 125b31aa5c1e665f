#include "lib/device/IOSNetworkMAC.h"

#include <algorithm>
#include <exception>

#include "engine/base/ClassWideState.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "lib/device/NetworkMAC.h"

namespace lib {
namespace {

IOSNetworkMAC::Extension& extension() {
  static IOSNetworkMAC::Extension e;
  return e;
}

std::vector<rt::NetworkInterface> listInterfaces() {
  if (extension()) return extension()();
  return rt::networkInterfaces();
}

const frame::LogSource& source() {
  static const frame::LogSource s = frame::LogSource::ofClass("cn.zuv.device.IOSNetworkMAC");
  return s;
}

void logFailure(const char* prefix, const std::exception& e) {
  frame::g::log().pushLog(source(), frame::LogType::_ErrorLog, std::string(prefix) + e.what());
}

}  // namespace

std::string IOSNetworkMAC::MAC() {
  try {
    return ListMacDo::getHardwareMac("ios", MACNameList());
  } catch (const std::exception& e) {
    logFailure("IOS 走ANE 错误 : ", e);
    return {};
  }
}

std::string IOSNetworkMAC::MinMac() { return NetworkMAC::withoutSeparators(MAC()); }

std::string IOSNetworkMAC::ShortMAC() {
  const std::string mac = MinMac();
  return mac.empty() ? std::string() : "0x" + mac;
}

std::vector<std::string> IOSNetworkMAC::MACList() {
  std::vector<std::string> out;
  try {
    for (const auto& i : listInterfaces())
      if (!i.hardwareAddress.empty() && std::find(out.begin(), out.end(), i.hardwareAddress) == out.end())
        out.push_back(i.hardwareAddress);
  } catch (const std::exception& e) {
    logFailure("IOS 走ANE读取列表 错误 : ", e);
  }
  std::string joined;
  for (size_t k = 0; k < out.size(); ++k) joined += (k ? "," : "") + out[k];
  frame::g::log().pushLog(source(), frame::LogType::_UserAction, "IOS 走ANE读取列表 " + joined);
  return out;
}

std::vector<std::string> IOSNetworkMAC::MinMacList() {
  auto out = MACList();
  for (auto& a : out) a = NetworkMAC::withoutSeparators(a);
  return out;
}

MacNameTable IOSNetworkMAC::MACNameList() {
  MacNameTable table;
  try {
    table = NetworkMAC::nameTable(listInterfaces(), false);
  } catch (const std::exception& e) {
    logFailure("IOS 走ANE读取列表 错误 : ", e);
  }
  auto record = rt::Object::create();
  for (const auto& [name, address] : table) record->set(name, address);
  frame::g::log().pushLog(source(), frame::LogType::_UserAction, "IOS 走ANE读取列表 " + frame::g::jsonGetStr(record));
  return table;
}

MacNameTable IOSNetworkMAC::MinMacNameList() {
  auto table = MACNameList();
  for (auto& e : table) e.second = NetworkMAC::withoutSeparators(e.second);
  return table;
}

std::string IOSNetworkMAC::MACName(const std::string& name) {
  try {
    for (const auto& i : listInterfaces())
      if (i.name == name) return i.hardwareAddress;
  } catch (const std::exception& e) {
    logFailure("IOS 走ANE读取列表 错误 : ", e);
  }
  return {};
}

std::string IOSNetworkMAC::MinMacName(const std::string& name) { return NetworkMAC::withoutSeparators(MACName(name)); }

void IOSNetworkMAC::setExtensionForTesting(Extension e) { extension() = std::move(e); }

void IOSNetworkMAC::resetForTesting() { extension() = nullptr; }

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::IOSNetworkMAC::resetForTesting);
