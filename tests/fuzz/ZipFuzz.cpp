// ZIP archives (downloaded updates): every entry is read and the archive written back out.
#include <cstdint>

#include "frame/file/zipArchive/ZipArchive.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  frame::g::log().isLog = false;
  auto zip = frame::ZipArchive::create();
  zip->open(fuzz::bytesOf(data, size));
  size_t bytes = 0;
  for (int32_t i = 0; i < zip->numFiles(); ++i) bytes += zip->getFileAt(i)->data().size();
  (void)bytes;
  if (zip->numFiles() > 0) (void)zip->output();
  return 0;
}
