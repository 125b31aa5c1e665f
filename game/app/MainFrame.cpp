/*
 * Carries the game from its first object to the running game as a chain of stages, lettered A to
 * O, where a stage leads to the next by a direct call, a callback or an event. Settings and
 * installed files come first, then the data packs, language, assets and tables, and last the login
 * window and the player's data. File and controller callbacks hold the frame weakly, so an answer
 * that comes after its end does nothing. Where a required file or language is missing, the stage
 * shows a prompt and returns, and the chain stops there.
 */
#include "game/app/MainFrame.h"

#include "engine/app/PlatformFacts.h"
#include "engine/display/Event.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/data/DataManage.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetFileManage.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Item.h"
#include "frame/loader/Load.h"
#include "frame/loader/Team.h"
#include "frame/log/LogType.h"
#include "frame/system/ErrorManage.h"
#include "frame/system/ProcessManage.h"
#include "frame/system/Status.h"
#include "game/app/ASLanguage.h"
#include "game/app/AppKeys.h"
#include "game/app/AllData.h"
#include "game/app/ControlSound.h"
#include "game/app/EditionSplashes.h"
#include "game/app/GameEntry.h"
#include "game/app/EditionSettings.h"
#include "game/app/InstalledConfig.h"
#include "game/app/LanguageStart.h"
#include "game/app/InstalledFiles.h"
#include "game/app/Prompts.h"
#include "game/app/SettingsKeeper.h"
#include "game/app/SettingsLife.h"
#include "game/app/ShellLayers.h"
#include "game/app/StartupControllers.h"
#include "game/app/StartupFiles.h"
#include "game/app/HeldController.h"
#include "game/control/ControlSocket.h"
#include "game/control/ControlUserLoad.h"
#include "game/control/Scene.h"
#include "game/model/ItemNames.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/model/system_edition.h"
#include "lib/data/XMLToObject.h"
#include "lib/device/AirSystemIdle.h"
#include "lib/file/GFile.h"
#include "lib/http/HTTPBase.h"
#include "lib/http/HTTPByte.h"
#include "lib/http/HTTPLoader.h"
#include "lib/time/TimeLine.h"
#include "lib/time/TimePointRun.h"
#include "ui/kit/Loading.h"
#include "ui/kit/MuroSkin.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("MainFrame"); }

std::string gfileFolder() { return ASLanguage::o().defaultGfile; }

bool installed(const std::string& path) { return installedFileExists(path); }

}  // namespace

// The makers are moved out of options_ into controllers_, so options_ must be declared ahead of
// controllers_, and later code reaches the makers through controllers_ alone.
MainFrame::MainFrame(rt::FrameLoop& loop, rt::TweenManager& tweens, std::shared_ptr<rt::Stage> stage,
                     StartupOptions options)
    : loop_(loop),
      tweens_(tweens),
      stage_(stage),
      options_(std::move(options)),
      controllers_(std::move(options_.makers)),
      hintBand_(loop, tweens) {}

MainFrame::~MainFrame() = default;

// Construction takes two steps because construct needs a shared pointer to the frame, which does
// not exist while the constructor runs. Null means that the bridge already holds an object named
// mainFrame; construct registers that name itself, so a second call gets null while the first
// stays registered.
std::shared_ptr<MainFrame> MainFrame::create(rt::FrameLoop& loop, rt::TweenManager& tweens,
                                             std::shared_ptr<rt::Stage> stage, StartupOptions options) {
  if (frame::g::bridge().hasObjName("mainFrame")) return nullptr;
  std::shared_ptr<MainFrame> self(new MainFrame(loop, tweens, std::move(stage), std::move(options)));
  self->construct();
  return self;
}

void MainFrame::userLog(const std::string& text) {
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, text);
}

void MainFrame::errorLog(const std::string& text) {
  frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, text);
}

void MainFrame::keepController(std::string field, std::shared_ptr<Controller> controller) {
  controllers_.keep(std::move(field), std::move(controller));
}

// The enum's value is the stage letter itself, hence the plain cast for the log. stage_now_ is
// also read by loaderLanguage to tell whether a load has already moved the start-up on.
void MainFrame::enter(StartStage s, std::string_view name) {
  stage_now_ = s;
  entered_.push_back(s);
  userLog("启动阶段 : " + std::string(1, static_cast<char>(s)) + " " + std::string(name));
}

// --- Stage A ---

void MainFrame::construct() {
  auto self = sharedAs(this);
  auto& bridge = frame::g::bridge();
  const rt::Value splashRoot = frame::MinFrame::getInstance().swfRoot();
  // When there is no splash root the frame itself becomes the root. This has to come before the
  // name "root" is registered below, since that reads the value back from the bridge.
  bridge.setSwfRoot(splashRoot.isNullish() ? rt::Value(self) : splashRoot);
  lib::AirSystemIdle::StartAwakeTime(kKeepAwakeMs);

  ui::MuroSkin::setConfig_listenerStageReSize(true);
  frame::g::event().setAutoGloableFPSUpdateUI(false);
  frame::g::log().isTrace = false;
  frame::g::log().isTraceMemory = false;
  frame::g::event().config_UserLog = false;
  // Logged once the log stops echoing to the console.
  enter(StartStage::A, "MainFrame");
  if (auto stage = stage_.lock()) {
    stage->setAlign("TL");
    stage->setScaleMode("noScale");
  }

  userLog("连接监控软件");
  for (const auto& address : options_.monitorAddresses) frame::g::dataManage().connect(address, 8989);

  allInfo_ = rt::Object::create();
  allRead_ = rt::Object::create();
  bridge.setObjByName("root", bridge.swfRoot(), false, false);
  bridge.setObjByName("allInfo", rt::Value(allInfo_), false, false);
  bridge.setObjByName("allRead", rt::Value(allRead_), false, false);
  bridge.setObjByName("mainFrame", rt::Value(self), false, false);
  layers_ = std::make_unique<ShellLayers>();

  const std::string os = frame::g::status().setUserOS();
  (void)frame::g::status().setSWFRootUrl();
  frame::g::loader().isLog = false;
  bridge.setSharedObjectName("TESK");
  frame::g::status().process().reFrameRate(0, os == "Android" ? 85 : 90);

  // The settings are restored and the stage A controllers made before the listener is added, so
  // the event that runs init finds both in place.
  restoreSettings();

  addedToStage_ = rt::makeFunction([weak = std::weak_ptr<MainFrame>(self)](rt::Args) {
    if (auto s = weak.lock()) s->init();
    return rt::Value();
  });
  addEventListener(rt::Event::ADDED_TO_STAGE, addedToStage_);
}

void MainFrame::restoreSettings() {
  // The answer is kept until platformRead, where the clean-up runs once the edition's row has been
  // applied.
  gfileQLDo_ = settings_.restore(options_.deviceMac);
  auto self = sharedAs(this);
  saveBridge_ = rt::makeFunction([weak = std::weak_ptr<MainFrame>(self)](rt::Args) {
    if (auto s = weak.lock()) s->sysSave();
    return rt::Value();
  });
  frame::g::event().addEventBridge(rt::Value(self), keys::kSaveSettings, saveBridge_).release();
  controllers_.makeStage(StartStage::A, *this);
}

void MainFrame::sysSave() { settings_.save(); }

void MainFrame::gfileQL() { app::gfileQL(AllData::getInstance().sys().platformType(), frame::g::status().osType() == "Android"); }

// Gathered anew at each call, so a report carries the user and settings as they stand at that
// moment.
rt::Value MainFrame::getClientInfo() {
  auto& all = AllData::getInstance();
  return rt::Value(clientInfo(all.info(), all.sys()));
}

// --- Controllers ---

std::shared_ptr<Controller> MainFrame::make(const ControllerSlot& slot, ControllerStart& start) {
  return controllers_.make(slot, *this, start);
}

void MainFrame::makeLoginHandlers() {
  // The last login's handlers go before the next are made, so no two hold a player at once.
  neighbours_.handlers.reset();
  neighbours_.handlers = options_.loginHandlers ? options_.loginHandlers(neighbours_.needs()) : nullptr;
  if (!neighbours_.handlers) neighbours_.handlers = standInHandlers();
}

// The order matters: the socket's session ends while the old player's id still stands, then new
// handlers are made, and the user data is cleared last. False means that there is no userLoad to
// clear with; the first two steps have then still been done.
bool MainFrame::clearUserInfo() {
  // A player's session ends here: what it still had queued or under way must not go out, with the cleared
  // player's id, nor answer into the next login. Before any player entered there is no session to end: the
  // login's own requests go on.
  if (AllData::getInstance().info().user().id() != 0)
    if (auto socket = controllerAs<Held<game::control::ControlSocket>>("controlSocket"); socket && socket->held())
      socket->held()->endSession();
  makeLoginHandlers();
  if (!neighbours_.userLoad) return false;
  neighbours_.userLoad->clearUserInfo();
  return true;
}

std::shared_ptr<Controller> MainFrame::controller(std::string_view field) const {
  return controllers_.find(field);
}

// The controlGFile controller wins whenever it exists. Without it the answer is shippedPacks_,
// which stays null until checkGfile fills it, so callers must accept null.
std::shared_ptr<DataPackSets> MainFrame::dataPacks() const {
  if (auto update = controllerAs<DataPackUpdate>("controlGFile")) return update;
  return shippedPacks_;
}

// --- Stage B ---

void MainFrame::init() {
  // ADDED_TO_STAGE comes again whenever the frame is taken off the stage and put back; the flag
  // lets only the first one start the chain.
  if (initDone_) return;
  initDone_ = true;
  enter(StartStage::B, "init");
  auto& sys = AllData::getInstance().sys();
  sys.setClientTime(std::string(kCreateTime));
  userLog("发版时间:" + std::string(kCreateTime));
  userLog("Event.ADDED_TO_STAGE 完成");
  auto self = sharedAs(this);
  if (auto s = ui::MuroSkin::init(self, rt::platformFacts().os); !s.ok()) errorLog("MuroSkin : " + s.toString());
  settings_.displayReady();
  if (auto stage = stage_.lock()) {
    // Fitted once by hand, because RESIZE tells only of later changes.
    stageReSize(stage->stageWidth(), stage->stageHeight());
    resize_ = rt::makeFunction([weak = std::weak_ptr<MainFrame>(self)](rt::Args) {
      auto s = weak.lock();
      auto st = s ? s->stage_.lock() : nullptr;
      if (st) s->stageReSize(st->stageWidth(), st->stageHeight());
      return rt::Value();
    });
    stage->addEventListener(rt::Event::RESIZE, resize_);
    activity_ = rt::makeFunction([weak = std::weak_ptr<MainFrame>(self)](rt::Args args) {
      auto s = weak.lock();
      const auto* event = args.size() > 0 ? args[0].asNative<rt::Event>() : nullptr;
      // One handler serves both events: ACTIVATE gives resume, and DEACTIVATE, the only other type
      // it is registered for, gives pause.
      if (s && event) s->throttleDo(event->type() == rt::Event::ACTIVATE ? "resume" : "pause");
      return rt::Value();
    });
    stage->addEventListener(rt::Event::ACTIVATE, activity_);
    stage->addEventListener(rt::Event::DEACTIVATE, activity_);
  }
  // Index 0 puts this layer beneath the loading screen and the hint sprite, which are added on top
  // later.
  addChildAt(layers_->layer(), 0);

  // Without a loader both the carrier's splash and the loading screen are left out, and the start
  // goes on.
  if (const auto& loader = layers_->makeLoader()) {
    // The carrier's splash places the loading screen itself, beneath its cover.
    if (installed("telecom_icon.png")) keepController("controltelecom", ControlTelecomIcon::create(stage_, sharedAs(this), loader));
    else addChild(loader);
  }
  displayComplete_ = true;
  fileComplete_ = true;
  programStart();
}

void MainFrame::stageReSize(double w, double h) { layers_->fit(*this, w, h); }

void MainFrame::throttleDo(const std::string& kind) { ControlSound::throttleDo(kind); }

// --- Stage C ---

void MainFrame::programStart() {
  // Both flags must be up, and both are lowered a few lines on, so a repeated call returns here
  // instead of starting the chain twice.
  if (!fileComplete_ || !displayComplete_) return;
  enter(StartStage::C, "programStart");
  fileComplete_ = displayComplete_ = false;
  lib::HTTPByte::config_isLog = false;
  lib::HTTPBase::config_isLog = false;
  lib::HTTPLoader::config_isLog = false;
  frame::g::event().setFPSEnterFrameIsSuper(false);
  lib::TimeLine::useSuperEnterFrame = false;
  lib::TimePointRun::useSuperEnterFrame = false;
  auto& errors = frame::g::status().error();
  // Error reporting is set up before loaderConfig, because the first missing file already sends a
  // report through fileBug.
  errors.start();
  startErrorReports(errors, AllData::getInstance().sys(), rt::bindWeak(sharedAs(this), &MainFrame::getClientInfo),
                    EditionSettings::current().text(EditionSettings::kWebHost));
  AllData::getInstance().sys().setHasTB(true);
  loaderConfig();
}

// --- Stage D ---

void MainFrame::fileBug(const std::string& path) {
  errorLog("运行缺少文件 : " + path);
  // The start-up ends at this prompt, since callers return straight after fileBug. The prompt's
  // callback runs the clean-up and does not resume the chain.
  showPrompt(missingFilePrompt([weak = std::weak_ptr<MainFrame>(sharedAs(this))] {
    if (auto s = weak.lock()) s->gfileQL();
  }));
  frame::g::status().error().sendInfo("GFILE无法获取语言包," + directoryReport());
}

void MainFrame::readInstalled(const std::string& path, std::function<void(rt::Result<std::vector<uint8_t>>)> done) {
  readInstalledFile(loop_, path, std::move(done));
}

void MainFrame::loaderConfig() {
  enter(StartStage::D, "loaderConfig");
  userLog("检查文件!");
  const std::string head = gfileFolder() + "/head.gf";
  const std::string body = gfileFolder() + "/body.gf";
  // Only half a pack is refused: head.gf without body.gf stops here, while a folder with neither
  // file passes on to the config checks.
  if (installed(head) && !installed(body)) return fileBug(body);
  for (const char* path : {"config/config.xml", "config/config_platform.amf"})
    if (!installed(path)) return fileBug(path);
  userLog("下载config/config.xml内容");
  layers_->showStep(1, 0, 0);
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  readInstalled("config/config.xml", [weak](rt::Result<std::vector<uint8_t>> bytes) {
    if (auto s = weak.lock()) s->configXmlRead(std::move(bytes));
  });
}

// --- Stage E ---

void MainFrame::configXmlRead(rt::Result<std::vector<uint8_t>> bytes) {
  enter(StartStage::E, "config");
  auto& sys = AllData::getInstance().sys();
  // A file found a moment ago that cannot be read or parsed is treated as missing, not waited on for ever.
  if (!bytes.ok()) return fileBug("config/config.xml");
  if (auto applied = applyConfigXml(sys, lib::XMLToObject::to(rt::Value(textOf(*bytes)))); !applied.ok()) {
    errorLog(applied.toString());
    return fileBug("config/config.xml");
  }
  layers_->showStep(1, 1, 2);
  const std::string key = sys.platformType();
  if (key == "and_uc") keepController("controlUCIcon", ControlUCIcon::create(stage_));
  if (key == "and_baidu") keepController("controlBaiduIcon", ControlBaiduIcon::create(stage_));
  userLog("平台 : " + key);
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  readInstalled("config/config_platform.amf", [weak](rt::Result<std::vector<uint8_t>> read) {
    if (auto s = weak.lock()) s->platformRead(std::move(read));
  });
}

void MainFrame::platformRead(rt::Result<std::vector<uint8_t>> bytes) {
  if (!bytes.ok()) return fileBug("config/config_platform.amf");
  const rt::Value config = decodeAmfFile(*bytes);
  // Bytes that decode to something other than an object are handled like a file that could not be
  // read.
  if (!config.isObject()) return fileBug("config/config_platform.amf");
  applyPlatformConfig(AllData::getInstance().sys(), config);
  // Runs at most once per restore. The stored mark is lowered and saved only after gfileQL has
  // returned, so a start cut off before that leaves the saved mark as it was.
  if (gfileQLDo_) {
    gfileQLDo_ = false;
    gfileQL();
    setCleanUpPending(*settings_.tree(), false);
    sysSave();
  }
  allConfigComplete();
}

// --- Stage F ---

void MainFrame::allConfigComplete() {
  enter(StartStage::F, "allConfigComplete");
  // These come before controlClientVer, and their results are not looked at: a controller that
  // cannot be made does not hold up the start. The slot pointer is used unchecked, so a name
  // listed here must have an entry in the slot table.
  for (const char* field : {"httpLogManage", "controlMassage", "controlSocket"}) {
    ControllerStart start;
    make(*controllerSlot(field), start);
  }
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  ControllerStart start;
  start.done = OnceCallback<>("controlClientVer", [weak] {
    if (auto s = weak.lock()) s->checkGfile();
  });
  // With no controller made, nobody else would call done, so it is called here. The pending test
  // covers a maker that called done and then returned null; stage G must not be entered twice. The
  // later stages use the same pattern.
  if (!make(*controllerSlot("controlClientVer"), start) && start.done.pending()) start.done();
}

// --- Stage G ---

void MainFrame::checkGfile() {
  enter(StartStage::G, "checkGfile");
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  ControllerStart start;
  start.done = OnceCallback<>("controlGFile", [weak] {
    if (auto s = weak.lock()) s->moviePlay();
  });
  start.progress = [weak](double loaded, double total) {
    if (auto s = weak.lock()) s->layers_->showStep(2, loaded, total);
  };
  layers_->showStep(2);
  if (make(*controllerSlot("controlGFile"), start)) return;
  // The shipped packs must be set before done runs, because done leads on to the language stage,
  // which asks dataPacks for its pictures.
  shippedPacks_ = std::make_shared<ShippedDataPacks>(gfileFolder());
  if (start.done.pending()) start.done();
}

// --- Stage H ---

void MainFrame::moviePlay() {
  enter(StartStage::H, "moviePlay");
  userLog("播放开场动画");
  // Android goes straight to the ids. Elsewhere the video's done leads to the same place, also
  // when no video controller can be made.
  if (frame::g::status().osType() == "Android") return readIds();
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  ControllerStart start;
  start.done = OnceCallback<>("indexVideo", [weak] {
    if (auto s = weak.lock()) s->readIds();
  });
  if (!make(*controllerSlot("indexVideo"), start) && start.done.pending()) start.done();
}

// --- Stage I ---

void MainFrame::readIds() {
  enter(StartStage::I, "ids and hints");
  readInstallationIds(loop_, [weak = std::weak_ptr<MainFrame>(sharedAs(this))] {
    if (auto s = weak.lock()) s->readHints();
  });
}

void MainFrame::readHints() {
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  readInstalled(gfileFolder() + "/hint.amf", [weak](rt::Result<std::vector<uint8_t>> bytes) {
    auto s = weak.lock();
    if (!s) return;
    // A failed read becomes an undefined value and so fails the object test below just as a bad
    // file does. Hints are optional: both cases are logged and the language stage follows.
    const rt::Value config = bytes.ok() ? decodeAmfFile(*bytes) : rt::Value();
    if (config.isObject()) {
      s->hintBand_.start(hintsFrom(config), AllData::getInstance().sys(), s);
    } else {
      errorLog("3秒变化提示文件【hint.amf】，载入失败！");
    }
    s->loaderLanguage();
  });
}

// --- Stage J ---

void MainFrame::loaderLanguage() {
  enter(StartStage::J, "loaderLanguage");
  // Added even when the hint file failed, so ensureSprite has to work without an earlier start.
  addChild(hintBand_.ensureSprite());
  userLog("载入多语言");
  auto& language = ui::language();
  serveLanguageImages([weak = std::weak_ptr<MainFrame>(sharedAs(this))] {
    auto s = weak.lock();
    return s ? s->dataPacks() : nullptr;
  });
  auto& sys = AllData::getInstance().sys();
  const std::string name = sys.defaultLanguage();
  const auto item = sys.languageList().getItem("name", rt::Value(name));
  // A language that is not in the list stops the chain: the callback that leads to stage K has not
  // been built yet.
  if (!item) {
    errorLog("多语言出错 : " + name);
    showPrompt(unknownLanguagePrompt(name));
    return;
  }
  const std::string url = item->url();
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  // Shared, so that copies of done spend the same single call and loaderAssets is entered once.
  auto next = std::make_shared<OnceCallback<>>("language pack", [weak] {
    if (auto s = weak.lock()) s->loaderAssets();
  });
  auto done = [next](const rt::Status& status) {
    // A failed pack is logged, and the start still goes on to stage K.
    if (!status.ok()) errorLog("语言包载入失败 : " + status.toString());
    (*next)();
  };
  // The text after the last dot chooses the way: "lang/a.xml" is loaded by its address, while
  // "lang/a.gf" or a name without a dot is taken from the pack data. The comparison respects case,
  // so "a.XML" goes the second way.
  const size_t dot = url.find_last_of('.');
  if (dot != std::string::npos && url.substr(dot + 1) == "xml") {
    startSound();
    layers_->showStep(3);
    language.loadConfig(item->name(), url, done);
    if (stage_now_ != StartStage::J) return;  // the pack was already there
    if (auto loading = frame::g::loader().getItem(url); loading && layers_->loader()) {
      layers_->lockLoader(std::static_pointer_cast<frame::AbstractItemBase>(loading));
      // The loading screen first follows the config file alone. Once that is complete it is handed
      // to the team that the language layer names after the url, unless the loader has gone or the
      // start-up has left stage J by then.
      loading->onComplete([weak, url] {
        auto s = weak.lock();
        if (!s || !s->layers_->loader() || s->stage_now_ != StartStage::J) return;
        if (auto team = frame::g::loader().getTeam(url + "《Language全部内容》"))
          s->layers_->lockLoader(std::static_pointer_cast<frame::AbstractItemBase>(team));
      });
    }
    return;
  }
  frame::g::mlog(url);
  auto entry = AllData::getInstance().file_path(url);
  const rt::Value pack = AllData::getInstance().file_pathobj(url);
  // Both the entry and its object are needed, one for the name and one for the content. The object
  // is disposed of on this path as well as after the load below.
  if (!entry || pack.isNullish()) {
    AllData::getInstance().file_disposeObj(url);
    return fileBug(url);
  }
  layers_->showStep(3);
  startSound();
  // An entry without a name of its own is loaded under the language name from the settings.
  language.loadConfigByte(entry->name.empty() ? name : entry->name, pack, done);
  AllData::getInstance().file_disposeObj(url);
}

void MainFrame::startSound() {
  // An existing sound controller is kept, so calling this again only starts the music anew.
  if (!controller("controlSound")) {
    ControllerStart start;
    make(*controllerSlot("controlSound"), start);
  }
  // The tune is drawn only when music plays.
  const bool musicOn = AllData::getInstance().sys().music() != 0;
  // A random source given in the options replaces the built-in generator, which draws from 0 up to
  // but not including 1. Capturing this is enough, as draw is used up before the method returns.
  const auto draw = [this] { return options_.random ? options_.random() : std::uniform_real_distribution<double>(0, 1)(random_); };
  playOpeningMusic(musicOn, musicOn ? draw() : 0);
}

// --- Stage K ---

void MainFrame::loaderAssets() {
  enter(StartStage::K, "loaderAssets");
  // Also reached after a failed language load, so the check has to cope with a text that yields no
  // bitmap.
  checkLanguageFont();
  userLog("载入Asset内容!");
  auto& sys = AllData::getInstance().sys();
  // The team is created and its handlers attached before loadXMLConfig is called at the end under
  // the same name, so a list that completes at once is still heard.
  auto team = frame::g::loader().addTeam(sys.assetName());
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  auto next = std::make_shared<OnceCallback<>>("asset list", [weak] {
    if (auto s = weak.lock()) s->assetsComplete();
  });
  const std::string url = sys.assetURL();
  team->onComplete([next] { (*next)(); });
  // A failed list stops the start-up here: the list is not a missing installed file, so the prompt that
  // clears the local packs is not for it. The log says why the loading screen stays.
  team->onError([weak, next, url] {
    auto s = weak.lock();
    // An error that arrives after completion is passed over, because next has been spent by then.
    if (s && next->pending()) frame::g::log().pushLog(s.get(), frame::LogType::_ErrorLog, "Asset列表载入失败 : " + url);
  });
  layers_->showStep(5);
  layers_->lockLoader(std::static_pointer_cast<frame::AbstractItemBase>(team));
  frame::g::loader().loadXMLConfig(sys.assetName(), url);
}

// --- Stage L ---

void MainFrame::assetsComplete() {
  enter(StartStage::L, "assetsComplete");
  userLog("Asset资源载入完毕!");
  // The tables are built first: the client variables, the push notice flag and the word filter
  // below all read from them. The loaded files are cleared only afterwards.
  buildTables(allRead_);
  frame::g::loader().asset().file().clearLibFile();
  auto& all = AllData::getInstance();
  applyClientVars(all.sys(), all.read(), frame::g::status().error(), rt::bindWeak(sharedAs(this), &MainFrame::getClientInfo),
                  EditionSettings::current().text(EditionSettings::kWebHost));
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  const bool apple = all.sys().webMessage().paypt() == "apple" || all.sys().webMessage().pt() == "apple";
  auto update = controllerAs<DataPackUpdate>("controlGFile");
  for (const ControllerSlot* slot : controllersOf(StartStage::L)) {
    ControllerStart start;
    if (slot->field == "pushNoticeManage") {
      // IOS reads pushNoticeIOS; any other system reads pushNoticeAndroid. With the flag off the
      // controller is not made at all.
      const char* var = frame::g::status().osType() == "IOS" ? "pushNoticeIOS" : "pushNoticeAndroid";
      if (!model::progression::ClientVars(all.read().clientVarsConfig()).flagByInteger(var)) continue;
      make(*slot, start);
      continue;
    }
    const bool equip = slot->field == "controlEquipImg";
    if (equip || slot->field == "controlHeadImg") {
      start.done = OnceCallback<>(std::string(slot->field), [weak, equip] {
        if (auto s = weak.lock()) s->iconReady(equip);
      });
      // update is null when stage G fell back to the shipped packs, and the pictures then count as
      // unchanged.
      start.changed = update && (equip ? update->equipimgChange() : update->headimgChange());
      start.inCacheDirectory = apple;
      // A cache may report ready inside its maker; a missing cache counts as ready.
      if (!make(*slot, start) && start.done.pending()) start.done();
      continue;
    }
    make(*slot, start);
  }
  makeLoginHandlers();
  // An unfilled neighbour costs a warning and does not stop the start.
  for (std::string_view slot : neighbours_.missing())
    frame::g::log().pushLog(logSource(), frame::LogType::_Warning, "控制器未接入 : " + std::string(slot));
  serverInfoBridge_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->getServerInfo();
    return rt::Value();
  });
  // The chain rests at the login window until this event arrives; it is what brings on stage O.
  frame::g::event().addEventBridge(rt::Value(sharedAs(this)), "场景.角色数据获取完毕", serverInfoBridge_).release();
  model::progression::feedWordFilter(all.read().pingbici());
  // Both caches may have reported ready inside their makers. Then changeServerOk has already
  // removed the loader and reset iconProgress_, and no progress updates may be started after it.
  if (layers_->loader()) {
    iconProgress_ = loop_.onPhase(rt::FramePhase::EnterFrame, [this] {
      // The two caches share one bar, so 3 of 10 and 5 of 20 are shown as 8 of 30. A cache that
      // was not made adds nothing.
      size_t done = 0, total = 0;
      for (const char* field : {"controlEquipImg", "controlHeadImg"})
        if (auto cache = controllerAs<IconCache>(field)) {
          done += cache->entriesDone();
          total += cache->entriesTotal();
        }
      layers_->showStep(6, static_cast<double>(done), static_cast<double>(total));
    });
  }
}

// --- Stage M ---

void MainFrame::iconReady(bool equip) {
  // The caches may finish in either order. The first to report stops at the test below, and the
  // second carries the start on to the login window.
  if (equip) {
    userLog("装备图标准备完毕");
    equipIconComplete_ = true;
  } else {
    userLog("卡牌图标准备完毕");
    headIconComplete_ = true;
  }
  if (!equipIconComplete_ || !headIconComplete_) return;
  enter(StartStage::M, "icons ready");
  hintBand_.remove();
  changeServerOk();
}

// --- Stage N ---

void MainFrame::changeServerOk() {
  enter(StartStage::N, "changeServerOk");
  // The progress updates end before the loader they draw on is removed.
  iconProgress_.reset();
  layers_->removeLoader();
  const rt::Value mainStage = frame::g::loader().asset().asset().getAssetClassObj(std::string(items::kMainStart));
  // A missing start display is only logged; the login window is opened in either case.
  if (auto* display = mainStage.asNative<rt::DisplayObject>()) {
    layers_->layer()->addChild(std::static_pointer_cast<rt::DisplayObject>(display->shared_from_this()));
  } else {
    userLog("控制器未实现,跳过 : view_mainStart");
  }
  if (!scene::openWindow(items::kLoginview)) userLog("控制器未实现,跳过 : view_loginview");
  loginWindow_ = true;
  userLog("启动完成 : 登录窗口");
  if (options_.onLoginWindow) options_.onLoginWindow();
}

// --- Stage O ---

void MainFrame::getServerInfo() {
  enter(StartStage::O, "getServerInfo");
  userLog("进入游戏服务器抓取数据完毕!");
  // Set before enterGame, which saves the settings only when this flag and both icon flags are up.
  serverInfoComplete_ = true;
  enterGame();
  // Ends the keep-awake time begun in construct, which thus covers loading and login.
  lib::AirSystemIdle::EndAwakeTime();
}

void MainFrame::enterGame() {
  if (equipIconComplete_ && headIconComplete_ && serverInfoComplete_) sysSave();
  // This method is its own callback: a false answer leaves here, and the callback runs it again
  // from the top, including the save above.
  if (!app::enterGame([weak = std::weak_ptr<MainFrame>(sharedAs(this))] {
        if (auto s = weak.lock()) s->enterGame();
      }))
    return;
  // Since the method can run several times, the flag makes sure that the autosave tick is added
  // once.
  if (!autosave_) {
    autosave_ = true;
    autosaveTick_ = rt::bindWeak(sharedAs(this), &MainFrame::sysSave);
    frame::g::event().addFPSEnterFrame(0.005, autosaveTick_, false).release();
  }
  quietLogWithoutMonitors();
}

}  // namespace app
