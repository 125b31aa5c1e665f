// Saving the settings object as the client does after each purchase or notice change: a full tree at its
// defaults with a saved account and 50 pending records (20 App Store, 20 Google Play, 10 notifications),
// copied with its secret sealed, encoded as AMF3 and written atomically to the local store.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/LocalStore.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/model/system/SettingsStore.h"
#include "game/model/system_account.h"
#include "game/model/system_notice.h"
#include "game/model/system_purchase.h"
#include "game/model/system_root.h"

namespace {

class BenchDirectory {
 public:
  BenchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rt-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void fill(model::SystemModel& sys) {
  sys.setDefault();
  model::UserAccount account;
  account.setUserName("player");
  account.setPassword("0cc175b9c0f1b6a831c399e269772661");
  account.setZoneId(3);
  sys.userAccountList().addItem(account);
  for (int i = 0; i < 20; ++i) {
    // App Store receipts run to a few kilobytes; distinct texts, so AMF3 cannot share them.
    const std::string receipt = std::to_string(i) + std::string(2000, 'r');
    model::TransactionInfo t;
    t.setIdentifier("10000000" + std::to_string(i));
    t.setReceipt(receipt);
    t.setBase64(receipt + "=");
    t.setAccountId(7);
    t.setGameUserId(12);
    sys.AppTransaction().addItem(t);
    model::GoogleTransactionInfo g;
    g.setTransactionId("GPA.3300-" + std::to_string(i));
    g.setTransactionReceipt(receipt.substr(0, 600));
    g.setSignature(std::string(344, 's'));
    g.setOriginalMessage(receipt.substr(0, 600));
    sys.GoogleTransaction().addItem(g);
  }
  for (int i = 0; i < 10; ++i) {
    model::NotificationsInfo n;
    n.setId(500 + i);
    n.setTime(1.7e12 + i * 3600000.0);
    n.setTitle("体力已经恢复满了,快来继续冒险吧!");
    sys.notification().addItem(n);
  }
}

void BM_SaveSettingsWith50PendingRecords(benchmark::State& state) {
  frame::g::resetForTesting();
  BenchDirectory dir;
  auto local = rt::LocalStore::open("TESK", dir.path()).value();
  auto settings =
      model::SettingsStore::open(local, rt::SafePath::under(dir.path(), "keys/settings.key").value()).value();
  frame::g::bridge().setObjByName("allSys", settings->tree());
  model::SystemModel sys(settings->tree(), "allSys", "");
  fill(sys);
  for (auto _ : state) {
    auto status = settings->save();
    if (!status.ok()) state.SkipWithError(status.toString().c_str());
  }
  state.counters["bytes"] = static_cast<double>(local->size());
}
BENCHMARK(BM_SaveSettingsWith50PendingRecords)->Unit(benchmark::kMillisecond);

}  // namespace
