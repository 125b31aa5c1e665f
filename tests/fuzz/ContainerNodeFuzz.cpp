// Data-pack container nodes as read from files and downloads: a plain node, a list or a package, chosen
// by the first byte, read from the rest and written back.
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/services/Services.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "lib/file/GFileBase.h"
#include "lib/file/GListBase.h"
#include "lib/file/GPackage.h"
#include "lib/file/SoftCache.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  if (size == 0) return 0;
  frame::g::log().isLog = false;
  const size_t before = rt::liveContainerCount();
  {
    rt::FrameLoop loop(std::make_shared<rt::ManualClock>());  // pictures decode on the loop
    rt::Services services(loop);
    frame::g::attach(&services);
    std::shared_ptr<lib::GFileBase> node;
    switch (data[0] % 3) {
      case 0: node = lib::GFileBase::create(); break;
      case 1: node = lib::GListBase::create(); break;
      default: node = lib::GPackage::create(); break;
    }
    try {
      node->setByte(rt::ByteArray::create(std::vector<uint8_t>(data + 1, data + size)));
      (void)node->getByte();
    } catch (const std::exception&) {
      // Damaged nodes raise; that is the contract.
    }
    node->dispose();
    loop.runFrame();
    frame::g::attach(nullptr);
  }
  lib::SoftCache::collect();
  fuzz::expectNoContainersBeyond(before);
  return 0;
}
