#pragma once
// g::status(): where the program runs (operating system, network or local start, stage frame rate), with
// the job queue, the frame-rate meter, error reports and the hosting-page script bridge.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/value/Function.h"
#include "frame/system/ProcessManage.h"

namespace rt {
class TextField;
}

namespace frame {

class MuroFrame;

class FPS {
 public:
  explicit FPS(MuroFrame& frame);
  ~FPS();

  double time = 0;
  double frameTime = 0;
  double prevFrameTime = 0;
  double secondTime = 0;
  double prevSecondTime = 0;
  double frames = 0;

  void startFPS();
  const std::string& getFPS() const { return rate_; }
  // Text fields (held weakly) that show the rate each time a one-second window closes.
  void autoChangeText(const std::shared_ptr<rt::TextField>& textField);
  void delAutoChangeText(const std::shared_ptr<rt::TextField>& textField);

 private:
  void onFrame();
  MuroFrame& frame_;
  std::string rate_;
  bool started_ = false;
  std::vector<std::weak_ptr<rt::TextField>> fields_;
  rt::Function meter_;
};

// Calls into a hosting web page; there is never one on this platform, so every call reports that.
class JavaScriptManage {
 public:
  explicit JavaScriptManage(MuroFrame& frame) : frame_(frame) {}
  void runJs(const std::string& jsStr, const std::string& method = "");
  void openAlert(const std::string& info);
  void killKeyCode(int keyCode);
  void killAllKey();

 private:
  void unavailable();
  MuroFrame& frame_;
};

class ErrorManage;

class Status {
 public:
  explicit Status(MuroFrame& frame);
  ~Status();

  // "Android", "IOS", "WinAIR" / "WinPlayer", or "" for other systems; set once.
  std::string setUserOS();
  const std::string& osType() const { return osType_; }
  // The last path part of the address the root was loaded from.
  std::optional<std::string> setSWFRootUrl();
  const std::optional<std::string>& swfRootUrl() const { return swfRootUrl_; }
  // False for a root loaded from a local file address.
  bool getNetworkMode();
  // The stage's frame rate; raises when no root is set.
  int32_t stageFPS();
  std::string capabilities() const { return {}; }

  FPS& fps() { return *fps_; }
  JavaScriptManage& js() { return *js_; }
  ProcessManage& process() { return *process_; }
  ErrorManage& error() { return *error_; }

 private:
  MuroFrame& frame_;
  std::string osType_;
  bool osSet_ = false;
  std::optional<std::string> swfRootUrl_;
  std::unique_ptr<FPS> fps_;
  std::unique_ptr<JavaScriptManage> js_;
  std::unique_ptr<ProcessManage> process_;
  std::unique_ptr<ErrorManage> error_;
};

}  // namespace frame
