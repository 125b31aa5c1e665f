// The asset list (config/assets.xml): every file element becomes a loader item of a team; nothing is
// fetched.
#include <cstdint>
#include <memory>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/value/XmlNode.h"
#include "frame/g.h"
#include "frame/loader/DownloadTransport.h"
#include "frame/loader/Load.h"
#include "frame/loader/LoadXMLConfig.h"
#include "frame/log/Log.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Drops the handlers and returns an empty subscription, so a started item never gets an answer.
class NoTransport final : public frame::DownloadTransport {
 public:
  rt::Subscription load(rt::HttpRequest, rt::HttpHandlers) override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  auto xml = rt::parseXml(fuzz::textOf(data, size));
  if (!xml.ok()) return 0;
  rt::FrameLoop loop(std::make_shared<rt::ManualClock>());
  // One process runs many inputs, so items from an earlier list must not carry over into this one.
  frame::g::resetForTesting();
  frame::g::log().isLog = false;
  frame::g::loader().setTransportForTesting(std::make_shared<NoTransport>());
  {
    // The scope ends the config before the framework instance it was given is reset.
    frame::LoadXMLConfig config(frame::g::instance(), "fuzz");
    config.readList(*xml);
    // A few frames let work queued by the list run.
    for (int i = 0; i < 3; ++i) loop.runFrame();
  }
  frame::g::resetForTesting();
  return 0;
}
