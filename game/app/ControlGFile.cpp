#include "game/app/ControlGFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/app/FrameLoop.h"
#include "engine/app/WallClock.h"
#include "engine/fs/Directories.h"
#include "engine/http/HttpClient.h"
#include "engine/render/ImageDecoder.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/system/Status.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/MainFrame.h"
#include "game/app/DataPackUpdateRules.h"
#include "game/app/DownLoadGFileManager.h"
#include "lib/data/XMLToObject.h"
#include "lib/file/AMFFile.h"
#include "lib/file/FileTools.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFile.h"
#include "lib/util/FileSize.h"
#include "lib/util/Version.h"
#include "game/app/AppKeys.h"

namespace app {
namespace {

namespace fs = std::filesystem;

frame::LogSource logSource() { return frame::LogSource::ofClass("ControlGFile"); }
void userLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, text); }
void errorLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, text); }

bool webAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string extensionOf(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

bool fresh(const std::string& ver) { return ver.empty() || ver == "0.0.0" || ver == "0"; }

std::string text(std::string_view code) { return ASLanguage::o().getStr(code); }

fs::path nativeOf(int32_t base, const std::string& relative) {
  const auto& d = rt::Directories::current();
  return (base == 4 ? d.documents : d.storage) / relative;
}

}  // namespace

std::shared_ptr<ControlGFile> ControlGFile::create(rt::FrameLoop& loop, OnceCallback<> complete,
                                                   std::function<void(double, double)> loading,
                                                   std::string serverVersion, model::SystemModel sys) {
  std::shared_ptr<ControlGFile> self(
      new ControlGFile(loop, std::move(complete), std::move(loading), std::move(serverVersion), std::move(sys)));
  std::weak_ptr<ControlGFile> weak = self;
  self->versionBridge_ = rt::makeFunction([weak](rt::Args) -> rt::Value {
    auto s = weak.lock();
    if (!s) return rt::Value("");
    return rt::Value(s->dataVersion());
  });
  frame::g::event().addEventBridge(rt::Value(self->bridgeOwner_), kVersionBridge, self->versionBridge_).release();
  return self;
}

ControlGFile::ControlGFile(rt::FrameLoop& loop, OnceCallback<> complete, std::function<void(double, double)> loading,
                           std::string serverVersion, model::SystemModel sys)
    : loop_(loop),
      complete_(std::move(complete)),
      loading_(std::move(loading)),
      serverVersion_(std::move(serverVersion)),
      sys_(std::move(sys)) {}

// The bridge holds its owner weakly: it goes with the controller.
ControlGFile::~ControlGFile() = default;

// The HTTP service of the update; one line to change when the facade offers it.
// The program's one HTTP client, owned by the shell.
rt::HttpClient& ControlGFile::http() { return frame::g::http(); }

std::string ControlGFile::dataVersion() const {
  if (!gfile_) {
    errorLog("系统.GFile版本 失败 , 没有获取到 gfile");
    return "";
  }
  if (!gfile_->ver.empty()) return gfile_->ver;
  errorLog("系统.GFile gfile 版本 失败 , 获取到的是空!");
  const std::string shipped = gBase_ ? gBase_->ver : "";
  if (shipped.empty()) errorLog("系统.GFile gBase 版本 失败 , 获取到的是空!");
  return shipped;
}

int32_t ControlGFile::storeBase() const {
  if (frame::g::status().osType() != "Android") return 1;
  return lib::FileTools::CheckPathCanUse(storeFolder(), 4) ? 4 : 1;
}

std::string ControlGFile::storeFolder() const {
  if (frame::g::status().osType() != "Android") return "assets/";
  return "deziveda/" + sys_.platformType() + "/assets/";
}

// --- Opening ---

void ControlGFile::start() {
  updataList.clear();
  if (!gBase_) gBase_ = lib::GFile::create(shippedFolder + "/head.gf", shippedFolder + "/body.gf", false, "", 2);
  userLog("[GFile]开始打开本地文件!");
  openStores();
  if (fresh(gfile_->ver)) {
    userLog("[GFile]新建用户gfile缓存");
    markArtChanged(true, true);
    gfile_->ver = gBase_->ver;
    gfile_->addVer = gBase_->addVer;
    try {
      gfile_->writeFile();
    } catch (const std::exception& e) {
      errorLog(std::string("[GFile]写入失败 : ") + e.what());
    }
  }
  gfile_->useBlank = true;
  sfile_->useBlank = true;
  userLog("[GFile]GFile检查更新");
  if (!sys_.updataURL().empty() || !sys_.updataURL2().empty()) return checkVersion();
  gfileComplete();
}

void ControlGFile::openStores() {
  if (gfile_) gfile_->dispose();
  if (sfile_) sfile_->dispose();
  const int32_t base = storeBase();
  const std::string folder = base == 4 ? storeFolder() : "assets/";
  gfile_ = lib::GFile::create(folder + "uhead.gf", folder + "ubody.gf", false, folder + "ublank.gf", base);
  sfile_ = lib::GFile::create(folder + "shead.gf", folder + "sbody.gf", false, folder + "sblank.gf", base);
}

// --- Version check and head ---

void ControlGFile::checkVersion() {
  const std::string primary = sys_.updataURL(), secondary = sys_.updataURL2();
  if (currentUrl_.empty()) currentUrl_ = primary;
  else if (currentUrl_ == primary) currentUrl_ = secondary;
  else currentUrl_ = primary;
  if (++failures_ % 3 == 0) return gfileComplete();
  if (currentUrl_.empty()) currentUrl_ = primary;
  userLog("[GFile]服务器 GFile ver : " + serverVersion_ + " 本地版本 : " + gfile_->ver + " 打包版本 : " + gBase_->ver);
  if (!lib::VersionCompare::compare(serverVersion_, gfile_->ver)) {
    userLog("[GFile]不需要升级");
    return gfileComplete();
  }
  userLog("[GFile]需要升级");
  failures_ = 0;
  requestHead(primary + versionedPackFile("head_", serverVersion_), false);
}

void ControlGFile::requestHead(const std::string& url, bool current) {
  if (!webAddress(url)) return updataByteError("地址必须是 http 或 https : " + url);
  rt::HttpRequest request;
  request.url = url;
  if (current) {
    rt::UrlVariables query;
    const double periods = loop_.wallClockMs() / 1000 / 600;
    query.add("exampleSessionId", std::to_string(static_cast<uint32_t>(static_cast<uint64_t>(periods))));
    request.data = std::move(query);
  }
  previousLoaded_ = 0;
  lastTotal_ = 0;
  rt::HttpHandlers on;
  std::weak_ptr<ControlGFile> weak = weak_from_this();
  on.onProgress = [weak](uint64_t loaded, uint64_t total) {
    if (auto s = weak.lock()) {
      s->lastTotal_ = total;
      s->progress(loaded);
    }
  };
  on.onComplete = [weak](const rt::HttpResponse& response) {
    if (auto s = weak.lock()) s->updataByteComplete(response);
  };
  on.onError = [weak](const rt::HttpError& e) {
    if (auto s = weak.lock()) s->updataByteError(e.message);
  };
  request_ = http().load(std::move(request), std::move(on));
}

void ControlGFile::updataByteComplete(const rt::HttpResponse& response) {
  request_.release();
  userLog("[GFile]head.gf下载完毕");
  if (lastTotal_ > 0 && lastTotal_ != response.body.size()) return updataByteError("head.gf 长度不对");
  if (gBase_->ver.empty()) {
    std::error_code ec;
    const fs::path body = nativeOf(storeBase(), (storeBase() == 4 ? storeFolder() : "assets/") + "ubody.gf");
    const bool bodyDone = fs::exists(body, ec) && fs::file_size(body, ec) > 0 &&
                          !fs::exists(body.string() + DownLoadGFileManager::kTempSuffix, ec);
    if (!bodyDone) {
      // The head is kept aside until the body it describes is complete.
      auto head = decodeServerHead(response.body);
      if (!head.ok()) return updataByteError(head.status().toString());
      return beginDownload(response.body);
    }
  }
  auto head = decodeServerHead(response.body);
  if (!head.ok()) return updataByteError(head.status().toString());
  serverHead_ = head.value();
  try {
    for (const auto& entry : std::vector(gfile_->list()))
      if (!serverHead_->getPath(entry->path)) gfile_->clear(entry);
    commit();
  } catch (const std::exception& e) {
    errorLog(std::string("[GFile]写入失败 : ") + e.what());
  }
  std::vector<std::shared_ptr<lib::GFileBase>> changed;
  for (const auto& entry : changedEntries(*serverHead_, gfile_.get(), gBase_.get())) {
    if (safeEntryPath(entry->path) && safeEntryVersion(entry->ver)) changed.push_back(entry);
    else errorLog("[GFile]路径不合法,跳过 : " + entry->path + " ver:" + entry->ver);
  }
  updataList = changed;
  updataLength = static_cast<uint32_t>(changed.size());
  if (updataLength == 0) {
    userLog("更新成功 : " + std::to_string(updataLength));
    recordServerVersion();
    return gfileComplete();
  }
  uint64_t size = 0;
  bool head_ = false, equip = false;
  for (const auto& entry : changed) {
    size += entry->sourceLength;
    if (entry->path.find("assets/img/card/big") != std::string::npos) head_ = true;
    if (entry->path.find("assets/img/equip/big") != std::string::npos) equip = true;
    if (entry->path == "config/plan/config.bin") head_ = equip = true;
    userLog("[GFile更新]" + entry->path + " ver:" + entry->ver);
  }
  updataByteSize = static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
  markArtChanged(head_, equip);
  bytesloaded = 0;
  bytesTotal = static_cast<int32_t>(std::min<uint64_t>(updataByteSize, INT32_MAX));
  if (updataByteSize < kPromptBytes) return loaderItem();
  sizePrompt();
}

void ControlGFile::sizePrompt() {
  PromptOptions dialog;
  dialog.title = text("0034");
  dialog.content = ASLanguage::o().getStr("0035", lib::FileSize::getSize(updataByteSize));
  std::weak_ptr<ControlGFile> weak = weak_from_this();
  dialog.yes = PromptButton{text("0036"), [weak] {
                            if (auto s = weak.lock()) s->loaderItem();
                          }};
  prompt(dialog);
}

void ControlGFile::updataByteError(const std::string& why) {
  request_.release();
  ++failures_;
  userLog("[GFile]head.gf下载失败 : " + std::to_string(failures_) + " " + why);
  if (failures_ % 3 != 0) return updataByteErrorGo();
  errorLog("没有获取到版本脑袋");
  PromptOptions dialog;
  dialog.title = text("0037");
  dialog.content = text("0038") + sys_.updataURL() + "head.gf";
  std::weak_ptr<ControlGFile> weak = weak_from_this();
  dialog.yes = PromptButton{text("0039"), [weak] {
                            if (auto s = weak.lock()) s->updataByteErrorGo();
                          }};
  dialog.exit = PromptButton{text("0040"), [weak] {
                             if (auto s = weak.lock()) s->gfileComplete();
                           }};
  prompt(dialog);
}

void ControlGFile::updataByteErrorGo() { requestHead(currentUrl_ + "head.gf", true); }

// --- Entries ---

void ControlGFile::loaderItem() {
  if (item_) return;
  if (updataList.empty()) {
    recordServerVersion();
    return gfileComplete();
  }
  item_ = updataList.back();
  updataList.pop_back();
  failures_ = 0;
  requestItem();
}

void ControlGFile::requestItem() {
  const std::string url = sys_.updataURL() + versionedEntryPath(item_->path, item_->ver);
  if (!webAddress(url)) return itemError("地址必须是 http 或 https : " + url);
  rt::HttpRequest request;
  request.url = url;
  previousLoaded_ = 0;
  rt::HttpHandlers on;
  std::weak_ptr<ControlGFile> weak = weak_from_this();
  on.onProgress = [weak](uint64_t loaded, uint64_t) {
    if (auto s = weak.lock()) s->progress(loaded);
  };
  on.onComplete = [weak](const rt::HttpResponse& response) {
    if (auto s = weak.lock()) s->itemComplete(response);
  };
  on.onError = [weak](const rt::HttpError& e) {
    if (auto s = weak.lock()) s->itemError(e.message);
  };
  request_ = http().load(std::move(request), std::move(on));
}

void ControlGFile::itemComplete(const rt::HttpResponse& response) {
  request_.release();
  auto entry = item_;
  if (!entryMatches(*entry, response.body)) return itemError("内容校验失败");
  const std::string ext = extensionOf(entry->path);
  auto bytes = rt::ByteArray::create(response.body);
  try {
    if (ext == "jpg" || ext == "png") {
      auto bitmap = std::dynamic_pointer_cast<lib::GBitmapData>(entry);
      if (!bitmap) return itemError("图片条目不是位图");
      std::weak_ptr<ControlGFile> weak = weak_from_this();
      const uint32_t round = ++decodeRound_;
      decodeTimeout_ = loop_.setTimeout(decodeTimeoutMs, [weak] {
        if (auto s = weak.lock()) s->itemError("图片解码超时");
      });
      rt::decodeBitmapData(response.body, [weak, bitmap, bytes, round](rt::Result<std::shared_ptr<rt::BitmapData>> decoded) {
        auto s = weak.lock();
        if (!s || s->item_ != bitmap || s->decodeRound_ != round) return;
        s->decodeTimeout_.reset();
        if (!decoded.ok()) return s->itemError("图片解码失败 : " + decoded.status().toString());
        bitmap->width = static_cast<uint32_t>(decoded.value()->width());
        bitmap->height = static_cast<uint32_t>(decoded.value()->height());
        bitmap->transparent = decoded.value()->transparent();
        // Encoded files are kept as they came; pixel modes are written from the decoded pixels.
        if (bitmap->imageCompress >= lib::GBitmapData::compressByte) bitmap->sourceByte = bytes;
        else bitmap->sourceByte.reset();
        bitmap->isBuilder = true;
        bitmap->setObj(decoded.value());
        s->itemDecoded(bitmap);
      }, loop_);
      return;
    }
    if ((ext == "xml" || ext == "json") && !dynamic_cast<lib::AMFFile*>(entry.get()))
      return itemError("文本条目不是对象条目");
    entry->isBuilder = true;
    if (ext == "xml") {
      const rt::Value tree = lib::XMLToObject::to(rt::Value(response.text()));
      if (tree.isNullish()) return itemError("XML 解析失败");
      entry->sourceByte.reset();
      entry->setObj(tree);
    } else if (ext == "json") {
      entry->sourceByte.reset();
      entry->setObj(frame::g::jsonGetObj(response.text()));
    } else {
      entry->sourceByte = bytes;
      // Kinds that rebuild their body from what they decoded must decode it first.
      if (!entry->writesSource()) entry->setBodyByte(bytes);
    }
  } catch (const std::exception& e) {
    entry->isBuilder = false;
    return itemError(std::string("内容解析失败 : ") + e.what());
  }
  itemDecoded(entry);
}

void ControlGFile::itemDecoded(const std::shared_ptr<lib::GFileBase>& entry) { writeNewFile(entry); }

void ControlGFile::writeNewFile(const std::shared_ptr<lib::GFileBase>& entry) {
  // The pre-update version is what the head records until the last entry; push would sum the entries'.
  const std::string ver = gfile_->ver, addVer = gfile_->addVer;
  try {
    if (auto old = gfile_->getPath(entry->path)) gfile_->clear(old);
    if (gfile_->push(entry)) {
      gfile_->ver = ver;
      gfile_->addVer = addVer;
      entry->isBuilder = true;
      gfile_->getWritePosition(entry);
    } else {
      errorLog("[GFile]条目无法加入 : " + entry->path);
    }
    ++uncommitted_;
    const uint32_t batch = std::max<uint32_t>(commitEntries, static_cast<uint32_t>(gfile_->childCount() / 2));
    if (uncommitted_ >= batch || loop_.wallClockMs() - committedAtMs_ >= commitIntervalMs) commit();
  } catch (const std::exception& e) {
    gfile_->ver = ver;
    gfile_->addVer = addVer;
    errorLog(std::string("[GFile]写入失败 : ") + e.what());
  }
  userLog("文件更新完毕 : " + entry->path);
  entry->isBuilder = false;
  entry->sourceByte.reset();
  entry->disposeObj();
  item_.reset();
  loaderItem();
}

void ControlGFile::commit() {
  // Counted as done first: a failed write is not tried again for every later entry.
  uncommitted_ = 0;
  committedAtMs_ = loop_.wallClockMs();
  gfile_->writeBlank();
  gfile_->writeHeadFile();
}

void ControlGFile::itemError(const std::string& why) {
  request_.release();
  decodeTimeout_.reset();
  ++decodeRound_;  // a decode still under way belongs to the failed attempt
  if (!item_) return;
  item_->isBuilder = false;
  const std::string address = sys_.updataURL() + versionedEntryPath(item_->path, item_->ver);
  if (++failures_ % 3 != 0) {
    errorLog("[GFile]文件下载失败 : " + address + " " + why);
    return requestItem();
  }
  errorLog("没有获取文件 : " + address);
  PromptOptions dialog;
  dialog.title = text("0041");
  dialog.content = "File URL:" + address + text("0042");
  std::weak_ptr<ControlGFile> weak = weak_from_this();
  dialog.yes = PromptButton{text("0039"), [weak] {
                            if (auto s = weak.lock(); s && s->item_) s->requestItem();
                          }};
  dialog.exit = PromptButton{text("0040"), [weak] {
                             if (auto s = weak.lock()) {
                               s->item_.reset();
                               s->gfileComplete();
                             }
                           }};
  prompt(dialog);
}

void ControlGFile::recordServerVersion() {
  if (!serverHead_) return;
  gfile_->ver = serverHead_->ver;
  gfile_->addVer = serverHead_->addVer;
  try {
    commit();
  } catch (const std::exception& e) {
    errorLog(std::string("[GFile]写入失败 : ") + e.what());
  }
}

// --- The whole body (a build without the shipped set) ---

void ControlGFile::beginDownload(const std::vector<uint8_t>& head) {
  const int32_t base = storeBase();
  const std::string folder = base == 4 ? storeFolder() : "assets/";
  const fs::path body = nativeOf(base, folder + "ubody.gf");
  const fs::path headFile = nativeOf(base, folder + "uhead.gf");
  const fs::path blank = nativeOf(base, folder + "ublank.gf");
  gfile_->dispose();
  bodyDownload_ = DownLoadGFileManager::create(loop_);
  bodyDownload_->prompt = prompt;
  std::weak_ptr<ControlGFile> weak = weak_from_this();
  auto done = [weak, head, headFile, blank] {
    auto s = weak.lock();
    if (!s) return;
    // Only now does the head name the body: written whole, then the stores open on it.
    std::error_code ec;
    fs::remove(blank, ec);
    fs::remove(headFile.string() + lib::GFile::kBackupSuffix, ec);
    const fs::path next = headFile.string() + ".new";
    {
      std::ofstream out(next, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    }
    fs::rename(next, headFile, ec);
    if (ec) errorLog("[GFile]写入失败 : " + ec.message());
    s->gfile_->dispose();
    s->sfile_->dispose();
    s->start();
  };
  auto failed = [weak] {
    auto s = weak.lock();
    if (!s) return;
    // Each new attempt fetches the head again; after three the start-up goes on with what it has.
    if (++s->bodyFailures_ % 3 == 0) return s->gfileComplete();
    s->start();
  };
  auto moved = [weak](uint64_t loaded, uint64_t total) {
    auto s = weak.lock();
    if (!s) return;
    s->bytesloaded = static_cast<int32_t>(std::min<uint64_t>(loaded, INT32_MAX));
    s->bytesTotal = static_cast<int32_t>(std::min<uint64_t>(total, INT32_MAX));
    if (s->loading_) s->loading_(static_cast<double>(loaded), static_cast<double>(total));
  };
  bodyDownload_->download(currentUrl_ + versionedPackFile("body_", serverVersion_), body, serverVersion_, done, failed,
                          moved);
}

// --- Finish ---

void ControlGFile::gfileComplete() {
  // An update cut short keeps the entries it wrote.
  if (uncommitted_ > 0 && gfile_) {
    try {
      commit();
    } catch (const std::exception& e) {
      errorLog(std::string("[GFile]写入失败 : ") + e.what());
    }
  }
  if (complete_.pending()) {
    userLog("[GFile]完成执行回调");
    complete_();
  }
  loading_ = nullptr;
}

void ControlGFile::progress(uint64_t loaded) {
  const uint64_t added = loaded > previousLoaded_ ? loaded - previousLoaded_ : 0;
  previousLoaded_ = loaded;
  bytesloaded = static_cast<int32_t>(std::min<uint64_t>(uint64_t(std::max(bytesloaded, 0)) + added, INT32_MAX));
  if (loading_) loading_(bytesloaded, bytesTotal);
}

void ControlGFile::markArtChanged(bool head, bool equip) {
  // A cache built before the update would be reused otherwise when the update is cut short.
  bool save = false;
  if (head && !headimgChange_) {
    headimgChange_ = true;
    if (sys_.saveHeadImg()) sys_.setSaveHeadImg(false), save = true;
  }
  if (equip && !equipimgChange_) {
    equipimgChange_ = true;
    if (sys_.saveEquipImg()) sys_.setSaveEquipImg(false), save = true;
  }
  if (save) frame::g::event().runEventBridge(::app::keys::kSaveSettings);
}

std::shared_ptr<Controller> makeControlGFile(MainFrame& frame, ControllerStart& start) {
  auto check = frame.controllerAs<ClientVersionCheck>("controlClientVer");
  auto update = ControlGFile::create(frame.loop(), std::move(start.done), start.progress,
                                     check ? check->dataVersion() : std::string(), AllData::getInstance().sys());
  update->start();
  return update;
}

}  // namespace app
