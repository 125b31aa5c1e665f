// A local-store file as found on the device: opened, read, changed and flushed.
#include <cstdint>
#include <fstream>

#include "engine/store/LocalStore.h"
#include "engine/value/Object.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const auto folder = fuzz::scratchFolder();
  std::filesystem::create_directories(folder / "local-store");
  {
    std::ofstream out(folder / "local-store" / "fuzz.amf", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const size_t before = rt::liveContainerCount();
  {
    auto store = rt::LocalStore::open("fuzz", folder);
    if (!store.ok()) std::abort();  // the content never makes opening fail
    (void)(*store)->size();
    (void)rt::Value((*store)->data()).toString();
    (*store)->data()->set("fuzz", 1);
    (void)(*store)->flush();
  }
  fuzz::expectNoContainersBeyond(before);
  return 0;
}
