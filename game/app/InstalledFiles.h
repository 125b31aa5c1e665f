#pragma once
// Reads of the installed application's files (relative to the installation folder, read-only). Kept
// apart from the start-up's own unit: the file and tween layers of the runtime both name an enum
// rt::Overwrite, so no unit can include both.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Status.h"

namespace rt {
class FrameLoop;
}

namespace app {

bool installedFileExists(const std::string& path);
// Reads the whole file on a later turn of the loop (or fails at once for a path outside the folder).
void readInstalledFile(rt::FrameLoop& loop, const std::string& path,
                       std::function<void(rt::Result<std::vector<uint8_t>>)> done);
// Whether each base directory exists, with its native path, in the order storage, application, cache,
// documents: " sd:true:/path ad:...".
std::string directoryReport();

}  // namespace app
