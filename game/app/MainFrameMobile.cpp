/*
 * Picks the phone root by edition key and threads phone work through the base start-up. Each
 * create() runs construct() before mobileConstruct(), because identifiers are read only where the
 * settings are still empty. allConfigComplete does its extra work and then calls the base, whereas
 * changeServerOk leaves the base call to a continuation that startEditionRow passes on and that
 * ends in superChangeServerOk, in the same call or on a later loop turn. handedBack_ guards that
 * last step.
 */
#include "game/app/MainFrameMobile.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/device/ApplicationExit.h"
#include "engine/device/DeviceIdentifiers.h"
#include "engine/device/DeviceInfo.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/system/Status.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/ControlPartyTrack.h"
#include "game/app/EditionSettings.h"
#include "game/app/EditionTable.h"
#include "game/app/Prompts.h"
#include "game/app/SplashIndex.h"
#include "game/model/system_root.h"
#include "lib/device/IOSNetworkMAC.h"
#include "lib/device/ListMacDo.h"
#include "lib/device/NetworkMAC.h"
#include "lib/util/Version.h"

namespace app {
namespace {

std::optional<rt::DeviceIdentifiers>& identifiers() {
  static std::optional<rt::DeviceIdentifiers> ids;
  return ids;
}

// This platform's identifiers are made once and kept in the storage folder.
const rt::DeviceIdentifiers& platformIdentifiers() {
  // A failed load throws before the optional is filled, so the next call tries again.
  // readIdentifiers catches the exception and leaves the setting as it was.
  if (!identifiers()) {
    auto loaded = rt::DeviceIdentifiers::loadOrCreate();
    if (!loaded.ok()) throw std::runtime_error(loaded.status().toString());
    identifiers() = *loaded;
  }
  return *identifiers();
}

rt::Value macArray(const std::vector<std::string>& list) {
  auto out = rt::Array::create();
  for (const auto& mac : list)
    if (std::find_if(out->items().begin(), out->items().end(), [&](const rt::Value& v) { return v.toString() == mac; }) ==
        out->items().end())
      out->push(rt::Value(mac));
  return rt::Value(out);
}

}  // namespace

DeviceSource DeviceSource::platform() {
  DeviceSource d;
  d.osDescription = [] { return rt::DeviceInfo::osVersion() + " " + rt::DeviceInfo::model(); };
  d.iosShortMac = [] { return lib::IOSNetworkMAC::ShortMAC(); };
  d.idfa = [] { return platformIdentifiers().idfa; };
  d.openUdid = [] { return platformIdentifiers().openUdid; };
  d.imei = [] { return platformIdentifiers().imei; };
  d.setAmbientAudio = [] { return true; };  // the desktop mixer always plays beside other programs
  return d;
}

MainFrameMobile::MainFrameMobile(rt::FrameLoop& loop, rt::TweenManager& tweens, std::shared_ptr<rt::Stage> stage,
                                 StartupOptions options, DeviceSource device)
    : MainFrame(loop, tweens, std::move(stage), std::move(options)), device_(std::move(device)) {}

std::shared_ptr<MainFrameMobile> MainFrameMobile::create(rt::FrameLoop& loop, rt::TweenManager& tweens,
                                                         std::shared_ptr<rt::Stage> stage, StartupOptions options,
                                                         DeviceSource device) {
  // Checked before anything is built, so a refused second root registers no bridges and changes no
  // settings.
  if (frame::g::bridge().hasObjName("mainFrame")) return nullptr;
  std::shared_ptr<MainFrameMobile> self(
      new MainFrameMobile(loop, tweens, std::move(stage), std::move(options), std::move(device)));
  // The base comes first: mobileConstruct fills in only the identifiers that the restored settings
  // lack.
  self->construct();
  self->mobileConstruct();
  return self;
}

std::shared_ptr<MainFrameMobile_id_id> MainFrameMobile_id_id::create(rt::FrameLoop& loop, rt::TweenManager& tweens,
                                                                     std::shared_ptr<rt::Stage> stage,
                                                                     StartupOptions options, DeviceSource device) {
  if (frame::g::bridge().hasObjName("mainFrame")) return nullptr;
  std::shared_ptr<MainFrameMobile_id_id> self(
      new MainFrameMobile_id_id(loop, tweens, std::move(stage), std::move(options), std::move(device)));
  self->construct();
  self->mobileConstruct();
  // Set before the caller receives the root, and so before it can be put on the display.
  ASLanguage::o().defaultName = "id_id";
  return self;
}

// Finds the tags by plain text search, not by parsing: the first exact platform tag counts, and
// one with attributes is not found. A file that cannot be opened reads as empty text and gives "".
std::string installedEditionKey(const std::filesystem::path& installDir) {
  std::ifstream in(installDir / "config" / "config.xml", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr std::string_view open = "<platform>", close = "</platform>";
  const size_t from = text.find(open);
  if (from == std::string::npos) return "";
  const size_t to = text.find(close, from + open.size());
  if (to == std::string::npos) return "";
  std::string key = text.substr(from + open.size(), to - from - open.size());
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!key.empty() && blank(key.back())) key.pop_back();
  while (!key.empty() && blank(key.front())) key.erase(key.begin());
  return key;
}

bool indonesianEdition(std::string_view editionKey) { return editionKey.find("id_id") != std::string_view::npos; }

std::shared_ptr<MainFrameMobile> createMobileRoot(std::string_view editionKey, rt::FrameLoop& loop,
                                                  rt::TweenManager& tweens, std::shared_ptr<rt::Stage> stage,
                                                  StartupOptions options, DeviceSource device) {
  if (indonesianEdition(editionKey))
    return MainFrameMobile_id_id::create(loop, tweens, std::move(stage), std::move(options), std::move(device));
  return MainFrameMobile::create(loop, tweens, std::move(stage), std::move(options), std::move(device));
}

// Counts from the end, so the system name may have several words: "iPhone OS 6.1.3 iPad" splits
// into four words and gives 6.1.3. Fewer than two words give an empty string.
std::string MainFrameMobile::osVersionOf(const std::string& description) {
  std::istringstream in(description);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words.size() >= 2 ? words[words.size() - 2] : "";
}

// Four characters or fewer are hidden whole, since the prefix would show all of them: abcd becomes
// four stars, abcdef becomes abcd and four stars. An empty identifier stays empty, so the log
// shows that there is none.
std::string MainFrameMobile::masked(const std::string& identifier) {
  if (identifier.size() <= 4) return identifier.empty() ? "" : "****";
  return identifier.substr(0, 4) + "****";
}

void MainFrameMobile::mobileConstruct() {
  auto self = sharedAs(this);
  auto add = [&](const char* key, rt::Function f) {
    bridges_.push_back(f);
    frame::g::event().addEventBridge(rt::Value(bridgeOwner_), key, f).release();
  };
  add(keys::kExit, rt::makeFunction([](rt::Args) {
        rt::ApplicationExit::exit(frame::g::loop(), 0);
        return rt::Value();
      }));
  add(keys::kShortMacList, rt::makeFunction([](rt::Args) {
        return macArray(lib::NetworkMAC::MAC().empty() ? lib::IOSNetworkMAC::MinMacList() : lib::NetworkMAC::MinMacList());
      }));
  add(keys::kMacList, rt::makeFunction([](rt::Args) {
        auto map = rt::Object::create();
        if (frame::g::status().osType() == "IOS")
          for (const auto& [name, address] : lib::IOSNetworkMAC::MinMacNameList()) map->set(name, address);
        return rt::Value(map);
      }));
  // runRow later reads this flag for the adapters' Debug setting, so they get "false" unless
  // something turns it on in between.
  AllData::getInstance().sys().setDebug(false);
  if (!device_.setAmbientAudio || !device_.setAmbientAudio()) errorLog("AudioPlaybackMode错误");
  readIdentifiers();
  if (frame::g::status().osType() == "Android") addExitListener();
}

void MainFrameMobile::readIdentifiers() {
  auto& sys = AllData::getInstance().sys();
  const std::string os = frame::g::status().osType();
  // Tells a failed read from an empty answer: a missing source or an exception gives nullopt and
  // the setter is skipped, while an empty string is stored.
  auto read = [](const std::function<std::string()>& source) -> std::optional<std::string> {
    if (!source) return std::nullopt;
    try {
      return source();
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  if (os == "IOS") {
    const std::string version = osVersionOf(device_.osDescription ? device_.osDescription() : "");
    // The version stands on opposite sides of this comparison and the one for the IDFA, so each
    // identifier is tied to its own range of iOS versions.
    if (sys.MAC().empty() && lib::VersionCompare::compare("6.9.9", version)) {
      try {
        std::string mac = device_.iosShortMac ? device_.iosShortMac() : "";
        // A rejected address is stored as empty, so the emptiness check above still lets a later
        // read through.
        if (lib::ListMacDo::isOkMac(mac).empty()) mac = "";
        sys.setMAC(mac);
        userLog("IOS MAC : " + masked(mac));
      } catch (const std::exception&) {
        errorLog("IOS 获取MAC 失败");
      }
    }
    if (sys.IDFA().empty() && lib::VersionCompare::compare(version, "5.9.9"))
      if (auto idfa = read(device_.idfa)) sys.setIDFA(*idfa);
    if (sys.OpenUDID().empty())
      if (auto udid = read(device_.openUdid)) sys.setOpenUDID(*udid);
    userLog("OpenUDID : " + masked(sys.OpenUDID()));
    userLog("IDFA : " + masked(sys.IDFA()));
  } else if (os == "Android" && sys.IMEI().empty()) {
    if (auto imei = read(device_.imei)) {
      // The text "null" counts as no identifier; stored as it stands, it would fill the setting
      // and stop later reads.
      const std::string value = *imei == "null" ? "" : *imei;
      sys.setIMEI(value);
      userLog("IMEI : " + masked(value));
    }
  }
}

// The edition's adapter is started before the base step, so its init has run when the version
// check begins. Editions outside both branches go straight to the base.
void MainFrameMobile::allConfigComplete() {
  const std::string key = AllData::getInstance().sys().platformType();
  const auto& settings = EditionSettings::current();
  if (key == "and_ko_kr_google" || key == "and_ko_kr_tstore") {
    // The order of the pairs matters: when makeAdapter builds the PartyTrackAdapter itself, it
    // takes the id from the first and the key from the second, whatever their names.
    auto track = makeAdapter("ANE_AND_PartyTrack", {{"partyTrack.appId", settings.text("partyTrack.appId")},
                                                    {"partyTrack.appKey", settings.text("partyTrack.appKey")}});
    track->init(nullptr);
    aneLib_.push_back(track);
    if (!controller("controlPartyTrack"))
      keepController("controlPartyTrack",
                     ControlPartyTrack::create(settings.integer("partyTrack.firstEvent.tstore"),
                                               settings.integer("partyTrack.firstEvent")));
  } else if (key == "and_zh_tw_google" || key == "ios_zh_tw_app") {
    auto tapjoy = makeAdapter("ANE_ANE_Tapjoy", {{"tapjoy.appId", settings.text("tapjoy.appId")},
                                                 {"tapjoy.secretKey", settings.text("tapjoy.secretKey")}});
    tapjoy->init(nullptr);
    aneLib_.push_back(tapjoy);
  }
  MainFrame::allConfigComplete();
}

// Does not call the base itself: the row decides when that happens. A row that continues at once
// builds the main stage inside runRow, before the notifications adapter exists; one that waits for
// its SDK lets this method finish first.
void MainFrameMobile::changeServerOk() {
  // The splash goes first; a root that is not the splash (started without it) has nothing to clear.
  if (auto* splash = frame::g::bridge().swfRoot().asNative<SplashIndex>()) splash->clearIndex();
  userLog("初始化平台 : " + AllData::getInstance().sys().platformType());
  runRow();
  auto notices = makeAdapter("ANE_Distriqt_Notifications", {});
  notices->init(nullptr);
  aneLib_.push_back(notices);
}

// Runs the starts in row order without waiting for a slow one: the next begins while an earlier
// adapter may still hold the continuation.
void startEditionRow(const EditionRow& row, const std::function<std::string(const std::string&)>& setting,
                     const Continuation& continuation, std::vector<std::shared_ptr<ISpeedANE>>& aneLib,
                     std::vector<std::shared_ptr<ISpeedHTTP>>& httpLib) {
  for (const EditionStart& start : row.starts) {
    switch (start.what) {
      case EditionStart::What::Continue:
        continuation();
        break;
      case EditionStart::What::RemoveExitPrompt:
        removeExitListener();
        break;
      case EditionStart::What::Tracker: {
        auto tracker = makeTracker(start.kind);
        tracker->init(nullptr);
        httpLib.push_back(tracker);
        break;
      }
      case EditionStart::What::Adapter: {
        AdapterArgs args;
        for (const auto& name : start.args) args.emplace_back(name, setting(name));
        auto adapter = makeAdapter(start.kind, std::move(args));
        // Stored before init, because init may run the continuation at once, and the next stage
        // then already finds the adapter in the list.
        aneLib.push_back(adapter);
        adapter->init(start.continues ? continuation : Continuation());
        break;
      }
    }
  }
}

void MainFrameMobile::runRow() {
  // The adapters are kept in aneLib_ and may hold the continuation, so a strong pointer in it
  // would form a cycle that keeps the root alive.
  std::weak_ptr<MainFrameMobile> weak = sharedAs(this);
  const auto setting = [](const std::string& name) -> std::string {
    if (name == "Debug") return AllData::getInstance().sys().Debug() ? "true" : "false";
    return EditionSettings::current().text(name);
  };
  startEditionRow(editionRow(AllData::getInstance().sys().platformType()), setting,
                  [weak] {
                    if (auto s = weak.lock()) s->superChangeServerOk();
                  },
                  aneLib_, httpLib_);
}

void MainFrameMobile::superChangeServerOk() {
  // The row's invariant gives one hand-back; a second would place the main stage twice.
  if (handedBack_) return errorLog("平台SDK初始化重复回调");
  // Set before the base call, so a second hand-back arriving while the main stage is being built
  // is refused as well.
  handedBack_ = true;
  userLog("平台SDK初始化完毕");
  MainFrame::changeServerOk();
}

}  // namespace app
