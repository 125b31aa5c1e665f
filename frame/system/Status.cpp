/*
 * Reports on the running environment from the platform facts and the frame loop, and owns the
 * helpers for frame rate, jobs, errors and scripts. The answers about the root and its stage check
 * hasSwfRoot first; without a root they give an empty result, false or an exception. FPS counts
 * frame callbacks in windows of at least one second and writes each count into the registered text
 * fields.
 */
#include "frame/system/Status.h"

#include <stdexcept>

#include "engine/app/FrameLoop.h"
#include "engine/app/PlatformFacts.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Bind.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/system/ErrorManage.h"
#include "frame/time/TimeObj.h"

namespace frame {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.system.Status");
  return s;
}

}  // namespace

// --- FPS ---

FPS::FPS(MuroFrame& frame) : frame_(frame) {
  // Unretained: removed in the destructor.
  meter_ = rt::makeFunction([this] { onFrame(); });
}

FPS::~FPS() {
  if (started_) frame_.event().removeEnterFrame(meter_);
}

// Both previous times take the same reading, so the first window is measured from here and not
// from 0. Later calls change nothing, which lets the text-field methods call it every time.
void FPS::startFPS() {
  if (started_) return;
  started_ = true;
  prevFrameTime = prevSecondTime = frame_.time().getTime("System");
  frame_.event().addInternalEnterFrame(meter_);
}

void FPS::onFrame() {
  time = frame_.time().getTime("System");
  frameTime = time - prevFrameTime;
  secondTime = time - prevSecondTime;
  if (secondTime >= 1000) {
    rate_ = rt::numberToString(frames);
    std::erase_if(fields_, [](const auto& f) { return f.expired(); });
    for (const auto& weak : fields_)
      if (auto field = weak.lock()) field->setText(rate_);
    frames = 0;
    prevSecondTime = time;
  } else {
    frames += 1;
  }
  prevFrameTime = time;
}

void FPS::autoChangeText(const std::shared_ptr<rt::TextField>& textField) {
  startFPS();
  if (!textField) return;
  for (const auto& f : fields_)
    if (f.lock() == textField) return;
  fields_.push_back(textField);
}

void FPS::delAutoChangeText(const std::shared_ptr<rt::TextField>& textField) {
  startFPS();
  std::erase_if(fields_, [&](const auto& f) { return f.lock() == textField; });
}

// --- JavaScriptManage ---

void JavaScriptManage::unavailable() {
  frame_.log().pushLog(LogSource::ofClass("cn.zuv.muroframe.client.system.JavaScriptManage"), LogType::_System,
                       "播放器没有位于提供外部接口的容器中!外部接口不可用!ExternalInterface.available");
}

void JavaScriptManage::runJs(const std::string&, const std::string&) { unavailable(); }
void JavaScriptManage::openAlert(const std::string&) { unavailable(); }
// The script text only reaches runJs, which drops it and logs that no page is there.
void JavaScriptManage::killKeyCode(int keyCode) {
  runJs("function document.onkeydown(){if(event.keyCode==" + std::to_string(keyCode) +
        "){event.keyCode=0;event.cancelBubble=true;return false;}}");
}
void JavaScriptManage::killAllKey() {
  runJs("function document.onkeydown(){event.keyCode=0;event.cancelBubble=true;return false;}");
}

// --- Status ---

Status::Status(MuroFrame& frame)
    : frame_(frame),
      fps_(std::make_unique<FPS>(frame)),
      js_(std::make_unique<JavaScriptManage>(frame)),
      process_(std::make_unique<ProcessManage>(frame)),
      error_(std::make_unique<ErrorManage>(frame)) {}

// Defined here because deleting through unique_ptr needs the full ErrorManage type, which the
// header only declares.
Status::~Status() = default;

// The flag, not the text, marks the work as done, so an unrecognised system keeps its empty text
// and is not looked up again.
std::string Status::setUserOS() {
  if (osSet_) return osType_;
  osSet_ = true;
  const rt::PlatformFacts& facts = rt::platformFacts();
  const std::string prefix = facts.os.substr(0, 3);
  if (prefix == "AND") osType_ = "Android";
  else if (prefix == "IOS") osType_ = "IOS";
  else if (prefix == "WIN") osType_ = facts.desktop ? "WinAIR" : "WinPlayer";
  if (frame_.log().isLog) frame_.log().pushLog(source(), LogType::_UserAction, "系统 : " + osType_);
  return osType_;
}

std::optional<std::string> Status::setSWFRootUrl() {
  const std::string& url = rt::platformFacts().rootUrl;
  if (!frame_.bridge().hasSwfRoot() || url.empty()) {
    swfRootUrl_.reset();
    return swfRootUrl_;
  }
  // "app/main.swf" gives "main.swf", and an address without a slash is kept whole. One ending in a
  // slash gives an empty text, which is not the same as the nullopt for a missing root.
  const auto slash = url.rfind('/');
  swfRootUrl_ = slash == std::string::npos ? url : url.substr(slash + 1);
  return swfRootUrl_;
}

// False also stands for unknown: a missing root or address is logged and gives the same answer as
// a local file.
bool Status::getNetworkMode() {
  if (!frame_.bridge().hasSwfRoot()) {
    frame_.log().pushLog(source(), LogType::_Frame, "框架ClientFrame.ObjBridge.swfRoot没有设置,无法取得正确的运行环境!");
    return false;
  }
  const std::string& url = rt::platformFacts().rootUrl;
  if (url.empty()) {
    frame_.log().pushLog(source(), LogType::_Frame, "没有取得swfRoot的stage的加载地址,无法取得正确的运行环境!");
    return false;
  }
  return url.substr(0, url.find('/')) != "file:";
}

// Throws after logging when there is no root or loop, so callers must be ready to catch, as
// ProcessManage::reFrameRate is. A fractional rate is cut: 29.97 becomes 29.
int32_t Status::stageFPS() {
  const rt::FrameLoop* loop = g::loopOrNull();
  if (!frame_.bridge().hasSwfRoot() || !loop) {
    frame_.log().pushLog(source(), LogType::_Frame, "必须先设置swfRoot才能取得stage的帧频!");
    throw std::runtime_error("swfRoot is not set");
  }
  return static_cast<int32_t>(loop->frameRate());
}

}  // namespace frame
