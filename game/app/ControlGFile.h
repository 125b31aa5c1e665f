#pragma once
// ControlGFile: owns the three data packs the program keeps open (the shipped set, the downloaded set and
// the scratch set) and brings the downloaded set up to the data version the game server announced: it
// fetches the head of that version from the update server, works out the changed entries, asks before a
// large download, fetches each changed entry, checks it against the head, writes it, and records the
// new version after the last one. Completion is signalled once, whatever the outcome.
//
// The downloaded set's recorded version stays what it was until the last entry is written, so an update
// cut short is found again at the next start; the entries committed before are current and not fetched
// again. Written entries are committed (the head rewritten) in batches, by count and by time, and when
// the update ends however it ends: a crash fetches at most the last batch again. In a build shipped without the shipped set the whole body is fetched in ranges first, and the
// head is written only after the body is complete.
//
// EXAMPLE (the start-up):
//   auto update = ControlGFile::create(loop, std::move(done), progress, versionCheck->s_gv, sys);
//   update->start();

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "game/app/OnceCallback.h"
#include "game/app/Prompts.h"
#include "game/app/StartupControllers.h"
#include "game/model/system_root.h"
#include "game/app/AppKeys.h"

namespace rt {
class FrameLoop;
class HttpClient;
struct HttpResponse;
}  // namespace rt

namespace lib {
class GFile;
class GFileBase;
class GListBase;
}  // namespace lib

namespace app {

class DownLoadGFileManager;
class MainFrame;
struct ControllerStart;

class ControlGFile : public DataPackUpdate, public std::enable_shared_from_this<ControlGFile> {
 public:
  static constexpr uint32_t kPromptBytes = 200000;
  static constexpr const char* kVersionBridge = ::app::keys::kPackVersion;

  static std::shared_ptr<ControlGFile> create(rt::FrameLoop& loop, OnceCallback<> complete,
                                              std::function<void(double loaded, double total)> loading,
                                              std::string serverVersion, model::SystemModel sys);
  ~ControlGFile() override;

  // The alerts (size prompt, failure alerts, the ranged download's consent); the framework alert by default.
  std::function<void(const PromptOptions&)> prompt = [](const PromptOptions& dialog) { showPrompt(dialog); };
  // The longest an image entry may take to decode before it counts as failed.
  double decodeTimeoutMs = 10000;
  // The folder of the shipped set in the installation.
  std::string shippedFolder = "assets";
  // A batch of written entries is committed at this many entries or half the store's, whichever is more,
  // or once this long has passed since the last commit. A commit writes the whole head, so batches that
  // grow with the store keep the head bytes proportional to the entries: about three entry heads are
  // written for each entry fetched, however large the store (an eighth of it wrote nine).
  uint32_t commitEntries = 256;
  double commitIntervalMs = 2000;

  // Runs the update from the opening of the stores.
  void start();

  std::shared_ptr<lib::GFile> gfile() const override { return gfile_; }
  std::shared_ptr<lib::GFile> gBase() const override { return gBase_; }
  std::shared_ptr<lib::GFile> sfile() const override { return sfile_; }
  bool headimgChange() const override { return headimgChange_; }
  bool equipimgChange() const override { return equipimgChange_; }

  // The data version shown to the player ("系统.GFile版本").
  std::string dataVersion() const;

  uint32_t updataLength = 0;
  uint32_t updataByteSize = 0;
  int32_t bytesloaded = 0;
  int32_t bytesTotal = 0;
  // The entries still to fetch, the next one last.
  std::vector<std::shared_ptr<lib::GFileBase>> updataList;
  const std::string& currentUrl() const { return currentUrl_; }
  bool completed() const { return !complete_.pending(); }

 private:
  ControlGFile(rt::FrameLoop& loop, OnceCallback<> complete, std::function<void(double, double)> loading,
               std::string serverVersion, model::SystemModel sys);
  rt::HttpClient& http();
  void openStores();
  void checkVersion();
  void requestHead(const std::string& url, bool current);
  void updataByteComplete(const rt::HttpResponse& response);
  void updataByteError(const std::string& why);
  void updataByteErrorGo();
  void sizePrompt();
  void loaderItem();
  void requestItem();
  void itemComplete(const rt::HttpResponse& response);
  void itemDecoded(const std::shared_ptr<lib::GFileBase>& entry);
  void itemError(const std::string& why);
  void writeNewFile(const std::shared_ptr<lib::GFileBase>& entry);
  // Writes the free-block file and the head: every entry written so far is committed.
  void commit();
  void recordServerVersion();
  void beginDownload(const std::vector<uint8_t>& head);
  void gfileComplete();
  void progress(uint64_t loaded);
  void markArtChanged(bool head, bool equip);
  std::string storeFolder() const;
  int32_t storeBase() const;

  rt::FrameLoop& loop_;
  OnceCallback<> complete_;
  std::function<void(double, double)> loading_;
  std::string serverVersion_;
  model::SystemModel sys_;
  std::shared_ptr<lib::GFile> gBase_;
  std::shared_ptr<lib::GFile> gfile_;
  std::shared_ptr<lib::GFile> sfile_;
  std::shared_ptr<lib::GListBase> serverHead_;
  std::shared_ptr<lib::GFileBase> item_;
  std::shared_ptr<DownLoadGFileManager> bodyDownload_;
  std::string currentUrl_;
  int32_t failures_ = 0;
  int32_t bodyFailures_ = 0;
  uint64_t previousLoaded_ = 0;
  uint64_t lastTotal_ = 0;
  bool headimgChange_ = false;
  bool equipimgChange_ = false;
  rt::Subscription request_;
  rt::Subscription decodeTimeout_;
  uint32_t decodeRound_ = 0;
  uint32_t uncommitted_ = 0;
  double committedAtMs_ = 0;
  std::shared_ptr<rt::Object> bridgeOwner_ = rt::Object::create();
  rt::Function versionBridge_;
};

// The start-up's maker: the server's data version from the version check, the settings of the running
// client; the update starts at once.
std::shared_ptr<Controller> makeControlGFile(MainFrame& frame, ControllerStart& start);

}  // namespace app
