#include "game/app/MainFrame.h"

#include "engine/app/PlatformFacts.h"
#include "engine/display/Event.h"
#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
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
#include "game/app/EditionSettings.h"
#include "game/app/InstalledConfig.h"
#include "game/app/InstalledFiles.h"
#include "game/app/Prompts.h"
#include "game/app/SettingsLife.h"
#include "game/app/StageLayout.h"
#include "game/app/StartupControllers.h"
#include "game/app/StartupWiring.h"
#include "game/app/HeldController.h"
#include "game/control/ControlSocket.h"
#include "game/control/ControlUserLoad.h"
#include "game/control/Scene.h"
#include "game/model/ItemNames.h"
#include "game/model/system/SettingsStore.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/read_copy.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/model/system_edition.h"
#include "game/model/system_account.h"
#include "lib/data/XMLToObject.h"
#include "lib/device/AirSystemIdle.h"
#include "lib/device/NetworkMAC.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileListConfig.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFile.h"
#include "lib/file/GPackage.h"
#include "lib/http/HTTPBase.h"
#include "lib/http/HTTPByte.h"
#include "lib/http/HTTPLoader.h"
#include "lib/time/TimeLine.h"
#include "lib/time/TimePointRun.h"
#include "ui/display/BitmapDataUseColor.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Loading.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinType.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("MainFrame"); }

std::string gfileFolder() { return ASLanguage::o().defaultGfile; }

bool installed(const std::string& path) { return installedFileExists(path); }

// A file "read through AMFFile": a whole standalone node, or (as some tools write it) the bare AMF3 value.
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

std::string textOf(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Whether the activity-chapter table has the chapter (a resumed battle of an activity chapter).
bool activityChapter(int32_t chapter) {
  const auto& table = AllData::getInstance().read().activityMessage();
  return table.getItem("chapter_id", rt::Value(chapter)).has_value();
}

// The uncloseable prompt of a failed settings write; its only button exits.
PromptOptions storageFullPrompt() {
  PromptOptions dialog;
  dialog.title = ASLanguage::o().getStr("0008");
  dialog.content = ASLanguage::o().getStr("0009");
  dialog.yes = PromptButton{ASLanguage::o().getStr("0010"), [] { exitProgram(); }};
  return dialog;
}

}  // namespace

MainFrame::MainFrame(rt::FrameLoop& loop, rt::TweenManager& tweens, std::shared_ptr<rt::Stage> stage,
                     StartupOptions options)
    : loop_(loop), tweens_(tweens), stage_(stage), options_(std::move(options)), hintBand_(loop, tweens) {}

MainFrame::~MainFrame() = default;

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
  controllers_[std::move(field)] = std::move(controller);
}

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
  allDisplay_ = rt::Sprite::create();
  allDisplay_->setName(keys::kAllDisplay);
  bridge.setObjByName(keys::kAllDisplay, rt::Value(allDisplay_), false, true);

  const std::string os = frame::g::status().setUserOS();
  (void)frame::g::status().setSWFRootUrl();
  frame::g::loader().isLog = false;
  bridge.setSharedObjectName("TESK");
  frame::g::status().process().reFrameRate(0, os == "Android" ? 85 : 90);

  restoreSettings();

  addedToStage_ = rt::makeFunction([weak = std::weak_ptr<MainFrame>(self)](rt::Args) {
    if (auto s = weak.lock()) s->init();
    return rt::Value();
  });
  addEventListener(rt::Event::ADDED_TO_STAGE, addedToStage_);
}

void MainFrame::restoreSettings() {
  auto opened = model::SettingsStore::openShared();
  if (opened.ok()) {
    settings_ = std::move(opened).value();
    allSys_ = settings_->tree();
  } else {
    errorLog("本地存储无法打开 : " + opened.status().toString());
    allSys_ = rt::Object::create();
  }
  frame::g::bridge().setObjByName("allSys", rt::Value(allSys_), false, false);
  auto& all = AllData::getInstance();
  auto& sys = all.sys();
  // A mark left by a run that stopped before its clean-up still counts.
  checkClientVersion(sys, !settings_ || settings_->firstStart());
  gfileQLDo_ = cleanUpPending(*allSys_);
  sysSave();
  auto self = sharedAs(this);
  saveBridge_ = rt::makeFunction([weak = std::weak_ptr<MainFrame>(self)](rt::Args) {
    if (auto s = weak.lock()) s->sysSave();
    return rt::Value();
  });
  frame::g::event().addEventBridge(rt::Value(self), keys::kSaveSettings, saveBridge_).release();
  sys.setDebug(false);
  sys.setStageQuality("medium");
  checkStoredMac(sys, all.info(), options_.deviceMac ? options_.deviceMac : [] { return lib::NetworkMAC::ShortMAC(); });
  makeControllers(StartStage::A);
}

void MainFrame::sysSave() {
  rt::Status written = settings_ ? settings_->save() : rt::unavailable("no local store");
  if (written.ok()) return;
  errorLog("本地存储写入失败 : " + written.toString());
  // Before the root is on the display (the first save) the prompt waits for it.
  if (!showPrompt(storageFullPrompt())) savePromptPending_ = true;
}

void MainFrame::gfileQL() { app::gfileQL(AllData::getInstance().sys().platformType(), frame::g::status().osType() == "Android"); }

rt::Value MainFrame::getClientInfo() {
  auto& all = AllData::getInstance();
  return rt::Value(clientInfo(all.info(), all.sys()));
}

// --- Controllers ---

std::shared_ptr<Controller> MainFrame::make(const ControllerSlot& slot, ControllerStart& start) {
  const auto given = options_.makers.find(std::string(slot.field));
  const ControllerMaker& maker = given != options_.makers.end() ? given->second : slot.make;
  if (!maker) {
    userLog("控制器未实现,跳过 : " + std::string(slot.field) + " (" + std::string(slot.className) + ")");
    return nullptr;
  }
  auto made = maker(*this, start);
  if (made) controllers_[std::string(slot.field)] = made;
  return made;
}

void MainFrame::makeControllers(StartStage stage) {
  for (const ControllerSlot* slot : controllersOf(stage)) {
    ControllerStart start;
    make(*slot, start);
  }
}

void MainFrame::makeLoginHandlers() {
  // The last login's handlers go before the next are made, so no two hold a player at once.
  neighbours_.handlers.reset();
  neighbours_.handlers = options_.loginHandlers ? options_.loginHandlers(neighbours_.needs()) : nullptr;
  if (!neighbours_.handlers) neighbours_.handlers = standInHandlers();
}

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
  auto it = controllers_.find(std::string(field));
  return it == controllers_.end() ? nullptr : it->second;
}

std::shared_ptr<DataPackSets> MainFrame::dataPacks() const {
  if (auto update = controllerAs<DataPackUpdate>("controlGFile")) return update;
  return shippedPacks_;
}

// --- Stage B ---

void MainFrame::init() {
  if (initDone_) return;
  initDone_ = true;
  enter(StartStage::B, "init");
  auto& sys = AllData::getInstance().sys();
  sys.setClientTime(std::string(kCreateTime));
  userLog("发版时间:" + std::string(kCreateTime));
  userLog("Event.ADDED_TO_STAGE 完成");
  auto self = sharedAs(this);
  if (auto s = ui::MuroSkin::init(self, rt::platformFacts().os); !s.ok()) errorLog("MuroSkin : " + s.toString());
  if (savePromptPending_) {
    savePromptPending_ = false;
    showPrompt(storageFullPrompt());
  }
  if (auto stage = stage_.lock()) {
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
      if (s && event) s->throttleDo(event->type() == rt::Event::ACTIVATE ? "resume" : "pause");
      return rt::Value();
    });
    stage->addEventListener(rt::Event::ACTIVATE, activity_);
    stage->addEventListener(rt::Event::DEACTIVATE, activity_);
  }
  addChildAt(allDisplay_, 0);

  mainLoader_ = ui::MuroSkin::loading();
  if (mainLoader_) {
    mainLoader_->setName("loader");
    auto captions = rt::Array::create();
    for (const char* code : {"0001", "0002", "0003", "0004", "0005", "0006", "0007"})
      captions->push(ASLanguage::o().getStr(code));
    mainLoader_->config.itemSelectArr(rt::Value(captions)).itemSelectId(0).showLogo(true);
    mainLoader_->reLoadConfig();
    // The carrier's splash places the loading screen itself, beneath its cover.
    if (installed("telecom_icon.png")) keepController("controltelecom", ControlTelecomIcon::create(stage_, sharedAs(this), mainLoader_));
    else addChild(mainLoader_);
  }
  displayComplete_ = true;
  fileComplete_ = true;
  programStart();
}

void MainFrame::showStep(int step, double loaded, double total) {
  if (!mainLoader_) return;
  mainLoader_->config.itemSelectId(step);
  mainLoader_->reLoadConfig();
  if (total > 0 || loaded > 0) mainLoader_->setLoading(loaded, total);
}

void MainFrame::stageReSize(double w, double h) {
  if (w == osWidth_ && h == osHeight_) return;
  const double oldW = osWidth_, oldH = osHeight_;
  osWidth_ = w;
  osHeight_ = h;
  auto& sys = AllData::getInstance().sys();
  const QualityChoice q = qualityFor(frame::g::status().osType(), rt::platformFacts().os, w, h);
  if (q.stopLayout) {
    osWidth_ = oldW;
    osHeight_ = oldH;
    return;
  }
  if (q.quality) sys.setStageQuality(*q.quality);
  if (frame::g::status().osType() == "Android")
    userLog("Android品质设置 : " + rt::platformFacts().os + " " + sys.stageQuality());
  userLog("Event.RESIZE : " + rt::Value(w).toString() + "*" + rt::Value(h).toString());
  auto& g = graphics();
  g.clear();
  g.beginFill(0x0E0604);
  g.drawRect(0, 0, w, h);
  g.endFill();
  const StageGeometry geo = designSpaceFor(w, h);
  sys.setStageWidth(geo.stageWidth);
  sys.setStageHeight(geo.stageHeight);
  sys.setStageScale(geo.stageScale);
  allDisplay_->setScaleX(geo.stageScale);
  allDisplay_->setScaleY(geo.stageScale);
  allDisplay_->setX(geo.layerX);
  allDisplay_->setY(geo.layerY);
  sys.setStageStartX(geo.stageStartX);
  sys.setStageEndX(geo.stageEndX);
  sys.setStageStartY(geo.stageStartY);
  sys.setStageEndY(geo.stageEndY);
}

void MainFrame::throttleDo(const std::string& kind) { ControlSound::throttleDo(kind); }

// --- Stage C ---

void MainFrame::programStart() {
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
  errors.start();
  startErrorReports(errors, AllData::getInstance().sys(), rt::bindWeak(sharedAs(this), &MainFrame::getClientInfo),
                    EditionSettings::current().text(EditionSettings::kWebHost));
  AllData::getInstance().sys().setHasTB(true);
  loaderConfig();
}

// --- Stage D ---

void MainFrame::fileBug(const std::string& path) {
  errorLog("运行缺少文件 : " + path);
  PromptOptions dialog;
  dialog.title = ASLanguage::o().getStr("0013");
  dialog.content = ASLanguage::o().getStr("0014");
  dialog.yes = PromptButton{ASLanguage::o().getStr("0015"), [weak = std::weak_ptr<MainFrame>(sharedAs(this))] {
                            if (auto s = weak.lock()) s->gfileQL();
                            exitProgram();
                          }};
  showPrompt(dialog);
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
  if (installed(head) && !installed(body)) return fileBug(body);
  for (const char* path : {"config/config.xml", "config/config_platform.amf"})
    if (!installed(path)) return fileBug(path);
  userLog("下载config/config.xml内容");
  showStep(1, 0, 0);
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
  showStep(1, 1, 2);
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
  if (!config.isObject()) return fileBug("config/config_platform.amf");
  applyPlatformConfig(AllData::getInstance().sys(), config);
  if (gfileQLDo_) {
    gfileQLDo_ = false;
    gfileQL();
    setCleanUpPending(*allSys_, false);
    sysSave();
  }
  allConfigComplete();
}

// --- Stage F ---

void MainFrame::allConfigComplete() {
  enter(StartStage::F, "allConfigComplete");
  for (const char* field : {"httpLogManage", "controlMassage", "controlSocket"}) {
    ControllerStart start;
    make(*controllerSlot(field), start);
  }
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  ControllerStart start;
  start.done = OnceCallback<>("controlClientVer", [weak] {
    if (auto s = weak.lock()) s->checkGfile();
  });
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
    if (auto s = weak.lock()) s->showStep(2, loaded, total);
  };
  showStep(2);
  if (make(*controllerSlot("controlGFile"), start)) return;
  shippedPacks_ = std::make_shared<ShippedDataPacks>(gfileFolder());
  if (start.done.pending()) start.done();
}

// --- Stage H ---

void MainFrame::moviePlay() {
  enter(StartStage::H, "moviePlay");
  userLog("播放开场动画");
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
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  readInstalled("assets/img/channel.txt", [weak](rt::Result<std::vector<uint8_t>> channel) {
    auto s = weak.lock();
    if (!s) return;
    auto& sys = AllData::getInstance().sys();
    if (channel.ok()) {
      sys.setChannelID(textOf(*channel));
      userLog("获得 channelID = " + sys.channelID());
    } else {
      userLog("没有文件 : assets/img/channel.txt");
    }
    s->readInstalled("assets/img/packageID.txt", [weak](rt::Result<std::vector<uint8_t>> package) {
      auto s2 = weak.lock();
      if (!s2) return;
      if (package.ok()) AllData::getInstance().sys().setPackageID(textOf(*package));
      else userLog("没有文件：assets/img/packageID.txt");
      s2->readHints();
    });
  });
}

void MainFrame::readHints() {
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  readInstalled(gfileFolder() + "/hint.amf", [weak](rt::Result<std::vector<uint8_t>> bytes) {
    auto s = weak.lock();
    if (!s) return;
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
  addChild(hintBand_.ensureSprite());
  userLog("载入多语言");
  auto& language = ui::language();
  for (bool downloaded : {true, false}) {
    language.config_img_gfile.push_back([weak = std::weak_ptr<MainFrame>(sharedAs(this)), downloaded](const std::string& path) {
      auto s = weak.lock();
      auto packs = s ? s->dataPacks() : nullptr;
      auto set = packs ? (downloaded ? packs->gfile() : packs->gBase()) : nullptr;
      auto node = set ? set->getPath(path) : nullptr;
      if (!node) return rt::Value::null();
      rt::Value found = set->getPathObj(path);
      // A language image is drawn at once, and may be flattened into a card's picture the same frame: one still
      // waiting for its decoding is decoded now, as the pack's other pictures are.
      if (auto* picture = dynamic_cast<lib::GBitmapData*>(node.get())) picture->decodeNow();
      return found;
    });
  }
  auto& sys = AllData::getInstance().sys();
  const std::string name = sys.defaultLanguage();
  const auto item = sys.languageList().getItem("name", rt::Value(name));
  if (!item) {
    errorLog("多语言出错 : " + name);
    PromptOptions dialog;
    dialog.title = ASLanguage::o().getStr("0011");
    dialog.content = ASLanguage::o().getStr("0012") + name;
    dialog.defaultButtons = true;
    showPrompt(dialog);
    return;
  }
  const std::string url = item->url();
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  auto next = std::make_shared<OnceCallback<>>("language pack", [weak] {
    if (auto s = weak.lock()) s->loaderAssets();
  });
  auto done = [next](const rt::Status& status) {
    if (!status.ok()) errorLog("语言包载入失败 : " + status.toString());
    (*next)();
  };
  const size_t dot = url.find_last_of('.');
  if (dot != std::string::npos && url.substr(dot + 1) == "xml") {
    startSound();
    showStep(3);
    language.loadConfig(item->name(), url, done);
    if (stage_now_ != StartStage::J) return;  // the pack was already there
    if (auto loading = frame::g::loader().getItem(url); loading && mainLoader_) {
      mainLoader_->setLockLoader(std::static_pointer_cast<frame::AbstractItemBase>(loading));
      loading->onComplete([weak, url] {
        auto s = weak.lock();
        if (!s || !s->mainLoader_ || s->stage_now_ != StartStage::J) return;
        if (auto team = frame::g::loader().getTeam(url + "《Language全部内容》"))
          s->mainLoader_->setLockLoader(std::static_pointer_cast<frame::AbstractItemBase>(team));
      });
    }
    return;
  }
  frame::g::mlog(url);
  auto entry = AllData::getInstance().file_path(url);
  const rt::Value pack = AllData::getInstance().file_pathobj(url);
  if (!entry || pack.isNullish()) {
    AllData::getInstance().file_disposeObj(url);
    return fileBug(url);
  }
  showStep(3);
  startSound();
  language.loadConfigByte(entry->name.empty() ? name : entry->name, pack, done);
  AllData::getInstance().file_disposeObj(url);
}

void MainFrame::startSound() {
  std::shared_ptr<Controller> sound;
  if (!controller("controlSound")) {
    ControllerStart start;
    sound = make(*controllerSlot("controlSound"), start);
  }
  auto& sys = AllData::getInstance().sys();
  if (sys.music() == 0) return playBgSound();
  const double r = options_.random ? options_.random() : std::uniform_real_distribution<double>(0, 1)(random_);
  const std::string tune = r < 0.5 ? "s_sby01" : "s_sby02";
  std::weak_ptr<MainFrame> weak = sharedAs(this);
  if (!playPackSound(tune, kMusicGroup, 1, [weak] {
        if (auto s = weak.lock()) s->playBgSound();
      }))
    playBgSound();
}

void MainFrame::playBgSound() { playPackSound("m_bg", kMusicGroup, -1, nullptr); }

// --- Stage K ---

void MainFrame::fontCheck() {
  auto& language = ui::language();
  auto colours = [&language]() -> size_t {
    auto text = language.getBitmapField("no_font_check");
    auto bitmap = text ? text->bitmapData() : nullptr;
    return bitmap ? ui::BitmapDataUseColor::getAllColor(*bitmap).size() : 1;
  };
  size_t count = colours();
  if (count >= 2) return userLog("文本字体合格 : 色彩数量 " + std::to_string(count));
  language.copyFontId("FONT1", "FONT2");
  userLog("切换字体 FONT1 -> FONT2");
  count = colours();
  if (count >= 2) return userLog("文本字体更改后合格 : 色彩数量 " + std::to_string(count));
  language.copyFontId("FONT1", "MSYH_Bold");
  language.copyFontId("FONT2", "MSYH_Bold");
  userLog("切换字体 FONT1 -> MSYH_Bold");
  userLog("切换字体 FONT2 -> MSYH_Bold");
  ui::SkinVer::LanguageFontId() = "MSYH_Bold";
}

void MainFrame::loaderAssets() {
  enter(StartStage::K, "loaderAssets");
  fontCheck();
  userLog("载入Asset内容!");
  auto& sys = AllData::getInstance().sys();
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
    if (s && next->pending()) frame::g::log().pushLog(s.get(), frame::LogType::_ErrorLog, "Asset列表载入失败 : " + url);
  });
  showStep(5);
  if (mainLoader_) mainLoader_->setLockLoader(std::static_pointer_cast<frame::AbstractItemBase>(team));
  frame::g::loader().loadXMLConfig(sys.assetName(), url);
}

// --- Stage L ---

void MainFrame::buildTables() {
  auto& all = AllData::getInstance();
  auto entry = all.file_path("config/plan/config.mbin");
  if (!entry) return;
  entry->setIsRecover(false);
  (void)all.file_pathobj("config/plan/config.mbin");
  // The entry is a package around the table list (or, written by hand, the list itself).
  auto* list = dynamic_cast<lib::AMFFileListConfig*>(entry.get());
  if (auto* package = dynamic_cast<lib::GPackage*>(entry.get()))
    list = dynamic_cast<lib::AMFFileListConfig*>(package->inner().get());
  if (list) {
    list->getItemMethod = [](const std::string& path) { return AllData::getInstance().file_path(path); };
    all.setRead(model::ReadModel::fromPack(*list, allRead_));
  } else {
    errorLog("config/plan/config.mbin 不是配置表列表");
  }
  all.file_disposeObj("config/plan/config.mbin");
}

void MainFrame::assetsComplete() {
  enter(StartStage::L, "assetsComplete");
  userLog("Asset资源载入完毕!");
  buildTables();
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
      start.changed = update && (equip ? update->equipimgChange() : update->headimgChange());
      start.inCacheDirectory = apple;
      // A cache may report ready inside its maker; a missing cache counts as ready.
      if (!make(*slot, start) && start.done.pending()) start.done();
      continue;
    }
    make(*slot, start);
  }
  makeLoginHandlers();
  for (std::string_view slot : neighbours_.missing())
    frame::g::log().pushLog(logSource(), frame::LogType::_Warning, "控制器未接入 : " + std::string(slot));
  serverInfoBridge_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->getServerInfo();
    return rt::Value();
  });
  frame::g::event().addEventBridge(rt::Value(sharedAs(this)), "场景.角色数据获取完毕", serverInfoBridge_).release();
  model::progression::feedWordFilter(all.read().pingbici());
  if (mainLoader_) {
    iconProgress_ = loop_.onPhase(rt::FramePhase::EnterFrame, [this] {
      size_t done = 0, total = 0;
      for (const char* field : {"controlEquipImg", "controlHeadImg"})
        if (auto cache = controllerAs<IconCache>(field)) {
          done += cache->entriesDone();
          total += cache->entriesTotal();
        }
      showStep(6, static_cast<double>(done), static_cast<double>(total));
    });
  }
}

// --- Stage M ---

void MainFrame::iconReady(bool equip) {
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
  iconProgress_.reset();
  if (mainLoader_) {
    if (auto p = mainLoader_->parent()) p->removeChild(mainLoader_);
    mainLoader_->destroy();
    mainLoader_.reset();
  }
  const rt::Value mainStage = frame::g::loader().asset().asset().getAssetClassObj(std::string(items::kMainStart));
  if (auto* display = mainStage.asNative<rt::DisplayObject>()) {
    allDisplay_->addChild(std::static_pointer_cast<rt::DisplayObject>(display->shared_from_this()));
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
  serverInfoComplete_ = true;
  enterGame();
  lib::AirSystemIdle::EndAwakeTime();
}

void MainFrame::enterGame() {
  if (equipIconComplete_ && headIconComplete_ && serverInfoComplete_) sysSave();
  auto& all = AllData::getInstance();
  const auto accounts = all.sys().userAccountList().getAll();
  if (accounts.empty() || accounts.front().zoneId() == 0) {
    errorLog("缺少分区的账号");
    PromptOptions dialog;
    dialog.title = "提示";
    dialog.content = "分区为空,请联系客服!";
    dialog.defaultButtons = true;
    showPrompt(dialog);
    return;
  }
  auto& event = frame::g::event();
  event.runEventBridge("数据.人物卡牌信息变化");
  auto user = all.info().user();
  const int32_t fb = user.curFbID();
  if (fb == 0) {
    scene::switchModule(items::kIndex);
  } else {
    frame::g::bridge().delObjByName("PlayGameInfo");
    auto copy = all.info().copy();
    const uint32_t big = static_cast<uint32_t>(fb / 100) * 100;
    copy.setBig(big);
    copy.setSeleteType(activityChapter(static_cast<int32_t>(big)) ? 3 : 1);
    copy.setSmall(static_cast<uint32_t>(fb));
    std::weak_ptr<MainFrame> weak = sharedAs(this);
    auto ok = rt::makeFunction([](rt::Args) {
      userLog("准备进入战斗view_game");
      scene::openWindow(items::kGame);
      return rt::Value();
    });
    auto failed = rt::makeFunction([weak](rt::Args) {
      auto s = weak.lock();
      if (!s) return rt::Value();
      AllData::getInstance().info().user().setCurFbID(0);
      s->enterGame();
      return rt::Value();
    });
    event.runEventBridge("Socket包.战斗数据", ok, failed);
    event.runEventBridge("场景.关闭新手引导");
  }
  if (!autosave_) {
    autosave_ = true;
    autosaveTick_ = rt::bindWeak(sharedAs(this), &MainFrame::sysSave);
    event.addFPSEnterFrame(0.005, autosaveTick_, false).release();
  }
  const uint32_t monitors = frame::g::dataManage().connectLength();
  userLog("现在连接的客户端数量 " + std::to_string(monitors));
  // A reader of the log (the log file named on the command line) counts as a monitor.
  if (monitors == 0 && !frame::g::log().heard()) {
    auto& log = frame::g::log();
    log.isLog = false;
    log.isTrace = false;
    log.setMaxItem(0);
    frame::g::loader().isLog = false;
  }
}

}  // namespace app
