/*
 * Decodes start-up files, loads the installation's ids and builds the configuration tables, with
 * AllData as the shared place where ids and tables end up. The id reads are asynchronous and
 * chained, so the caller continues from the callback rather than after the call. Missing or
 * unusable input is logged or skipped instead of stopping the start-up.
 */
#include "game/app/StartupFiles.h"

#include <exception>
#include <utility>

#include "engine/base/Status.h"
#include "engine/value/Amf3.h"
#include "engine/value/ByteArray.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/InstalledFiles.h"
#include "game/model/read/ReadModel.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileListConfig.h"
#include "lib/file/GPackage.h"

namespace app {
namespace {

void logLine(const char* type, const std::string& text) {
  frame::g::log().pushLog(frame::LogSource::ofClass("MainFrame"), type, text);
}

}  // namespace

// Tries the AMFFile node first. An exception or a result that is not an object falls through to
// the plain AMF3 decode, so a bare non-object value can still be read.
rt::Value decodeAmfFile(const std::vector<uint8_t>& bytes) {
  try {
    auto node = lib::AMFFile::create();
    node->setIsRecover(false);
    rt::Value v = node->setByte(rt::ByteArray::create(bytes));
    if (v.isObject()) return v;
  } catch (const std::exception&) {
  }
  auto plain = rt::amf3Decode(bytes);
  return plain.ok() ? *plain : rt::Value();
}

// The bytes are copied as they are; a trailing line break in an id file becomes part of the id.
std::string textOf(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The second read starts inside the first one's callback, so `loop` must outlive the first read.
// `done` runs after both, whether or not the files were found, and may be empty.
void readInstallationIds(rt::FrameLoop& loop, std::function<void()> done) {
  readInstalledFile(loop, "assets/img/channel.txt", [&loop, done = std::move(done)](rt::Result<std::vector<uint8_t>> channel) {
    auto& sys = AllData::getInstance().sys();
    if (channel.ok()) {
      sys.setChannelID(textOf(*channel));
      logLine(frame::LogType::_UserAction, "获得 channelID = " + sys.channelID());
    } else {
      logLine(frame::LogType::_UserAction, "没有文件 : assets/img/channel.txt");
    }
    readInstalledFile(loop, "assets/img/packageID.txt", [done](rt::Result<std::vector<uint8_t>> package) {
      if (package.ok()) AllData::getInstance().sys().setPackageID(textOf(*package));
      else logLine(frame::LogType::_UserAction, "没有文件：assets/img/packageID.txt");
      if (done) done();
    });
  });
}

void buildTables(const std::shared_ptr<rt::Object>& allRead) {
  auto& all = AllData::getInstance();
  auto entry = all.file_path("config/plan/config.mbin");
  if (!entry) return;
  entry->setIsRecover(false);
  (void)all.file_pathobj("config/plan/config.mbin");
  // The entry is a package around the table list (or, written by hand, the list itself).
  auto* list = dynamic_cast<lib::AMFFileListConfig*>(entry.get());
  // A package takes precedence over the direct cast; an inner entry of another type leaves `list`
  // null and ends in the log line below.
  if (auto* package = dynamic_cast<lib::GPackage*>(entry.get()))
    list = dynamic_cast<lib::AMFFileListConfig*>(package->inner().get());
  if (list) {
    // Set before fromPack receives the list, so that the list can already resolve paths through
    // AllData.
    list->getItemMethod = [](const std::string& path) { return AllData::getInstance().file_path(path); };
    all.setRead(model::ReadModel::fromPack(*list, allRead));
  } else {
    logLine(frame::LogType::_ErrorLog, "config/plan/config.mbin 不是配置表列表");
  }
  // Released only after the tables are made, and also when the entry was no table list; `entry`
  // still holds its own reference until the return.
  all.file_disposeObj("config/plan/config.mbin");
}

}  // namespace app
