// The content packer over a page arrow movie's description (a small JSON text): the store reads it, draws
// its frames and packs the movie. A description whose numbers are not sizes is refused, never cast.
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "tests/fuzz/FuzzSupport.h"
#include "tools/content/Pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const auto folder = fuzz::scratchFolder();
  {
    std::ofstream out(folder / "com.components.rightarrow.as3Movie", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    content::packStore(folder / "head.gf", folder / "body.gf", folder, {"com.components.rightarrow.as3Movie"});
  } catch (const std::runtime_error&) {
    // refused: the packer names the file and the fault
  }
  return 0;
}
