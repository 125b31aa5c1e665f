#pragma once
// A fixture with a manual-clock loop, the services on it (a silent audio device) attached to a fresh
// framework instance, and its log kept quiet and captured.
//
// Error lines fail the test: a runtime log line at error level, or a framework log entry of the error kind,
// unless the test said it expects one (expectErrorLine) before the fixture ends.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/services/Services.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "tests/support/LoopTest.h"

namespace frame::testing {

class FrameTest : public rt::testing::LoopTest {
 protected:
  FrameTest() : services_(loop(), [] { return std::make_unique<rt::NullAudioDevice>(44100); }) {
    // 2014-03-09 04:05:07 UTC: a fixed wall clock that moves with the manual clock.
    loop().setWallClockMs(1394337907000.0);
    g::resetForTesting();
    g::attach(&services_);
    g::log().isTrace = false;
    previousSink_ = rt::setLogSink([this](rt::LogLevel level, std::string_view line) {
      if (level == rt::LogLevel::Error) runtimeErrors_.emplace_back(line);
      if (previousSink_) previousSink_(level, line);
    });
  }
  ~FrameTest() override {
    rt::setLogSink(std::move(previousSink_));
    g::resetForTesting();
    g::attach(nullptr);
  }

  void TearDown() override {
    std::vector<std::string> unexpected;
    for (const auto& line : runtimeErrors_)
      if (!expected(line)) unexpected.push_back(line);
    if (g::exists())
      for (const auto& e : g::log().entries())
        if (e->type == LogType::_ErrorLog && !expected(e->info)) unexpected.push_back(e->info);
    for (const auto& line : unexpected) ADD_FAILURE() << "unexpected error line in the log: " << line;
  }

  rt::Services& services() { return services_; }

  // An error line holding `fragment` (every one, any number) is part of what the test checks.
  void expectErrorLine(std::string_view fragment) { expectedErrors_.emplace_back(fragment); }

  // The info texts of every entry in the ring, oldest first.
  std::vector<std::string> logInfos() const {
    std::vector<std::string> out;
    for (const auto& e : g::log().entries()) out.push_back(e->info);
    return out;
  }
  bool logged(std::string_view info) const {
    for (const auto& e : g::log().entries())
      if (e->info == info) return true;
    return false;
  }

 private:
  bool expected(std::string_view line) const {
    return std::any_of(expectedErrors_.begin(), expectedErrors_.end(),
                       [&](const std::string& fragment) { return line.find(fragment) != std::string_view::npos; });
  }

  rt::Services services_;
  rt::LogSink previousSink_;
  std::vector<std::string> runtimeErrors_;
  std::vector<std::string> expectedErrors_;
};

}  // namespace frame::testing
