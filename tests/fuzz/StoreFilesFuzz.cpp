// The on-device store opened over damaged files: the input is the head file, the free-block file and the
// body file (two little-endian 16-bit lengths first). Every entry is read, then one entry is written into
// the free space and the head committed, so a free block over a live record would show as a changed
// record.
#include <cstdint>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "lib/file/GFile.h"
#include "lib/file/SoftCache.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void put(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<uint8_t> bytesOf(const rt::Value& v) {
  const rt::ByteArray* b = v.asByteArray();
  return b ? std::vector<uint8_t>(b->data().begin(), b->data().end()) : std::vector<uint8_t>{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  if (size < 4) return 0;
  frame::g::log().isLog = false;
  const size_t headSize = std::min<size_t>(data[0] | data[1] << 8, size - 4);
  const size_t blankSize = std::min<size_t>(data[2] | data[3] << 8, size - 4 - headSize);
  const auto folder = fuzz::scratchFolder();
  put(folder / "h.bin", data + 4, headSize);
  put(folder / "f.bin", data + 4 + headSize, blankSize);
  put(folder / "b.bin", data + 4 + headSize + blankSize, size - 4 - headSize - blankSize);
  {
    rt::FrameLoop loop(std::make_shared<rt::ManualClock>());  // pictures decode on the loop
    auto store = lib::GFile::create((folder / "h.bin").string(), (folder / "b.bin").string(), false,
                                    (folder / "f.bin").string(), 0);
    try {
      std::vector<std::pair<std::string, std::vector<uint8_t>>> before;
      for (const auto& node : std::vector(store->list()))
        before.emplace_back(node->path, bytesOf(store->getPathObj(node->path)));
      store->useBlank = true;
      auto added = lib::GFileBase::create();
      added->path = "fuzz-added";
      added->md5 = "fuzz-added";
      added->isBuilder = true;
      added->sourceByte = rt::ByteArray::create(std::vector<uint8_t>(8, 0xAB));
      if (store->push(added)) {
        added->isBuilder = true;
        added->holdStrongly();
        store->getWritePosition(added);
        store->writeBlank();
        store->writeHeadFile();
        // Entries that read before read the same after the write: it went to free space only.
        for (const auto& node : store->list()) node->disposeObj();
        lib::SoftCache::collect();
        for (const auto& [path, bytes] : before) {
          if (bytes.empty()) continue;
          if (bytesOf(store->getPathObj(path)) != bytes) std::abort();
        }
      }
    } catch (const std::exception&) {
      // A store that cannot be written (damaged paths, full) raises.
    }
    store->dispose();
    loop.runFrame();
  }
  lib::SoftCache::collect();
  return 0;
}
