#pragma once
// The start-up's reads beyond the installed config's rules (InstalledConfig.h): the form its AMF files come
// in, the channel and package ids the installation carries, and the table list inside the data packs.
//
// EXAMPLE (MainFrame):
//   const rt::Value hints = decodeAmfFile(bytes);
//   readInstallationIds(loop, [weak] { if (auto s = weak.lock()) s->readHints(); });
//   buildTables(allRead);                                   // stage L, once the data packs are in

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Object.h"
#include "engine/value/Value.h"

namespace rt {
class FrameLoop;
}

namespace app {

// A file "read through AMFFile": a whole standalone node, or (as some tools write it) the bare AMF3 value;
// undefined when it is neither.
rt::Value decodeAmfFile(const std::vector<uint8_t>& bytes);
std::string textOf(const std::vector<uint8_t>& bytes);

// Reads assets/img/channel.txt and then assets/img/packageID.txt into the settings, logging a file that is
// not there, and then calls `done`.
void readInstallationIds(rt::FrameLoop& loop, std::function<void()> done);

// Makes the tables over `allRead` from config/plan/config.mbin of the data packs: a package around the
// table list, or the list itself. Logs an entry that is neither; without the entry nothing changes.
void buildTables(const std::shared_ptr<rt::Object>& allRead);

}  // namespace app
