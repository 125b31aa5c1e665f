#include "game/view/home/Index.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/display/BitmapData.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Stage.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/control/SceneSlide.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/GetRewardCoolDown.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/read_card.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/WorldBossRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/components/ITipNumber.h"
#include "game/view/components/NineRects.h"
#include "game/view/home/HomeKeys.h"
#include "lib/file/BitmapMovieData.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::home {

namespace rules = model::rules::home;

namespace {

constexpr std::array<double, kTopButtons> kTopButtonX = {136, 230, 327, 425};
constexpr double kTopButtonY = -50;
// Number badges sit this far from their rectangle's top-left corner; the mail badge from rectangle 4's.
constexpr double kBadgeDx = 65, kBadgeDy = 25;
constexpr double kMailBadgeDx = 50, kMailBadgeDy = 10;
constexpr int kSectButton = 3, kActivitiesButton = 1, kMessagesButton = 4;

constexpr int kLightFps = 6;
constexpr int kLights = 3;
// Buildings from the bottom up: the back of the ring first, the guild in the middle last.
constexpr std::array<int, kBuildings> kBuildingOrder = {1, 2, 3, 4, 8, 7, 6, 5, 0};

constexpr double kWheelX = 580, kWheelY = -20, kPointerY = -27;
constexpr double kWheelStepDegrees = 10;
constexpr double kWheelStepsPerSecond = 12;
constexpr double kWheelHitHeight = 60;

// The entrance stands under the line-up strip's left end, clear of the strip's leadership and power, of the
// plaza's buildings and (its glow too) of the stage's edge; its time text beside it. The picture carries the
// entrance's name.
constexpr double kBossLeft = 60, kBossTop = 142, kBossTextGap = 6;
constexpr int kBossFps = 6;

// The guild level of the news check at entry.
constexpr uint32_t kFragmentType = 7;
constexpr int32_t kGuideLevel = 1;

rt::ColorTransform pressed() {
  rt::ColorTransform ct;
  ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 0.75;
  ct.redOffset = ct.greenOffset = ct.blueOffset = 63;
  return ct;
}

std::string topButtonPath(int i) { return std::string(keys::kPicTopButton) + std::to_string(i) + ".png"; }

std::string moviePath(std::string_view name) {
  return std::string(keys::kMovieFolder) + std::string(name) + ".as3Movie";
}

int localHour(double epochMs) {
  const auto seconds = static_cast<std::time_t>(epochMs / 1000);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return tm.tm_hour;
}

std::shared_ptr<rt::DisplayObject> numberBadge(const char* name, double x, double y) {
  auto badge = frame::g::loader().asset().asset().getAssetClassObj(std::string(keys::kItemTipNumber))
                   .nativeRef<rt::DisplayObject>();
  if (!badge) return nullptr;
  badge->setName(name);
  badge->setX(x);
  badge->setY(y);
  return badge;
}

void setBadge(const std::shared_ptr<rt::DisplayObject>& badge, int32_t value) {
  if (auto* number = dynamic_cast<components::ITipNumber*>(badge.get())) number->setValue(value);
}

}  // namespace

Index::Index() : onPointer_(rt::makeFunction([this](rt::Args a) { mouseDo(a.empty() ? rt::Value() : a[0]); })) {
  setName("index");
  sectLv_ = static_cast<int32_t>(services().clientVarInteger(vars::kSectOpenLevel));
  kejuLv_ = static_cast<int32_t>(services().clientVarInteger(vars::kImperialOpenLevel));
  canShowZP_ = services().clientVarInteger(vars::kTurnTable) == 1;
}

Index::~Index() {
  if (bell_) frame::g::tweens().killTweensOf(bell_, rt::KillMode::Stop);
}

std::shared_ptr<Index> Index::create() { return std::shared_ptr<Index>(new Index()); }

// ---- first build ----

void Index::moduleInit() {
  components::registerDefaultRect();
  auto self = sharedAs(this);
  auto& event = frame::g::event();
  bridges_.push_back(
      event.addEventBridge(rt::Value(self), keys::kStopNewIcon, tap(&Index::stopNewIcon)));
  bridges_.push_back(event.addEventBridge(rt::Value(self), keys::kNewMessage, tap(&Index::newMessage)));

  top_ = IndexTeam::create();
  top_->setY(kStripY);
  addChildAt(top_, 0);

  for (int i = 1; i <= kTopButtons; ++i) {
    auto& picture = topBt_[static_cast<size_t>(i - 1)];
    picture = frame::FBitmap::instance(services().picture(topButtonPath(i)));
    picture->setName("topBt" + std::to_string(i));
    picture->setX(kTopButtonX[static_cast<size_t>(i - 1)]);
    picture->setY(kTopButtonY);
    addChild(picture);
  }

  sectNum_ = numberBadge("sectNum", kTopButtonLeft[kSectButton - 1] + kBadgeDx, kTopButtonTop + kBadgeDy);
  if (sectNum_) {
    addChild(sectNum_);
    refreshBadges();
  } else {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogBadgeFailed));
  }

  bell_ = MailBell::create(kTopButtonLeft[kMessagesButton - 1] + kMailBadgeDx, kTopButtonTop + kMailBadgeDy);

  askPolls();
  lastTime_ = frame::g::loop().now();

  promotionNum_ = numberBadge("promotionNum", kTopButtonLeft[kActivitiesButton - 1] + kBadgeDx,
                              kTopButtonTop + kBadgeDy);
  if (promotionNum_) {
    setBadge(promotionNum_, 0);
    addChild(promotionNum_);
  }
}

void Index::askPolls() {
  auto& event = frame::g::event();
  event.runEventBridge(keys::kQuestRepeatRun);
  auto info = services().info();
  const int64_t guildLevel = services().clientVarInteger(vars::kMainBtOpen0);
  if (rules::newsOnEntry(info.alliance().id() > 0, info.user().level(), guildLevel)) event.runEventBridge(keys::kNewsPoll);
}

// ---- activation ----

void Index::moduleAddStage() {
  top_->show();
  fitPlaza();
  showBuildings();
  try {
    writeAnchors();
    startGuide();
  } catch (const std::exception&) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogGuideFailed));
  }

  auto sys = services().settings();
  if (sys.isLoginAgain()) {
    askPolls();
    lastTime_ = frame::g::loop().now();
    sys.setIsLoginAgain(false);
  }
  const rules::PollStep poll = rules::periodicPoll(frame::g::loop().now(), lastTime_, isChat_, services().info().alliance().id() > 0,
                                     delayTime_);
  lastTime_ = poll.lastTime;
  isChat_ = poll.isChat;
  if (poll.poll == rules::Poll::News) frame::g::event().runEventBridge(keys::kNewsPoll);
  else if (poll.poll == rules::Poll::Mail) frame::g::event().runEventBridge(keys::kQuestRepeatRun);

  refreshBadges();
  showHops();
  isAdded_ = true;
  bell_->homeShown(*this);
  if (canShowZP_ && handle::GetRewardCoolDown::turnTableRemain() > 0) addZhuanpan();
  else removeZhuanpan();

  auto info = services().info();
  bool composable = false;
  if (auto read = services().read())
    for (const auto& item : info.props().getAll()) {
      if (item.type() != kFragmentType) continue;
      auto row = read->fragmentCompose().getItem("Itemid", rt::Value(item.planId()));
      if (row && row->Fragment_num() >= 0 && static_cast<uint32_t>(row->Fragment_num()) <= item.count()) {
        composable = true;
        break;
      }
    }
  bts_[7]->setShowEff(composable);

  const auto bossLevel = services().clientVarIfSet(vars::kOtherBtOpen4);
  if (!bossLevel) log(frame::LogType::_Warning, std::string(keys::kLogNoWorldBossRow));
  if (rules::worldBossShown(info.user().level(), bossLevel)) addWorldBoss();
  else removeWorldBoss();

  for (auto type : {rt::MouseEvent::CLICK, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::ROLL_OUT, rt::MouseEvent::MOUSE_DOWN})
    listen(sharedAs(this), type, onPointer_);
}

void Index::fitPlaza() {
  if (!bg_) bg_ = frame::FBitmap::instance(services().picture(keys::kPicPlaza));
  bg_->setName("bg");
  bg_->setScaleY(1);
  const double width = bg_->width(), height = bg_->height();
  const double centre = services().settings().heightCenter();
  const PlazaFit fit = home::fitPlaza(width, height, top_->y() + top_->height(), centre);
  bg_->setX(fit.x);
  bg_->setY(fit.y);
  bg_->setScaleY(fit.scale);
  point_.setScaleY(fit.scale);
  for (const auto& [label, value] : {std::pair{keys::kLogCentreHeight, centre}, std::pair{keys::kLogPlazaY, fit.y},
                                     std::pair{keys::kLogPlazaHeight, height},
                                     std::pair{keys::kLogFreeHeight, static_cast<double>(fit.freeHeight)},
                                     std::pair{keys::kLogPlazaScale, fit.scale}})
    log(frame::LogType::_UserAction, std::string(label) + rt::Value(value).toString());
  bg_->setSmoothing(services().settings().stageScale() != 1 || fit.scale != 1);
  addChildAt(bg_, 0);

  for (int i = 0; i < kLights; ++i) {
    auto& light = lights_[static_cast<size_t>(i)];
    if (!light) {
      auto data = services().bitmapMovie(moviePath(std::string(keys::kMovieLight) + std::to_string(i + 1)));
      if (!data) continue;
      light = ui::BitmapMovie::instance(data, kLightFps);
      light->setName("light" + std::to_string(i + 1));
      light->gotoPlay(rt::Value(1), 0);
    }
    // Effect movies are drawn around their registration point.
    light->setScaleY(fit.scale);
    light->setX(fit.x + std::trunc(width / 2));
    light->setY(fit.y + std::trunc(height * fit.scale / 2));
    addChildAt(light, static_cast<size_t>(i + 1));
  }
}

void Index::showBuildings() {
  size_t at = static_cast<size_t>(getChildIndex(bg_)) + 1;
  for (const auto& light : lights_)
    if (light && light->parent().get() == this) ++at;
  for (int id : kBuildingOrder) {
    auto& bt = bts_[static_cast<size_t>(id)];
    if (!bt) bt = HomeBt::create(static_cast<uint32_t>(id), point_.s(id));
    bt->setX(bg_->x() + point_.p(id).x);
    bt->setY(bg_->y() + point_.p(id).y);
    bt->show();
    addChildAt(bt, at++);
    for (auto type : {rt::MouseEvent::CLICK, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::ROLL_OUT, rt::MouseEvent::MOUSE_DOWN})
      listen(bt, type, onPointer_);
  }
}

void Index::writeAnchors() {
  if (xinshouDataOK_) return;
  auto& anchors = model::GuideAnchors::the();
  auto put = [&anchors](std::initializer_list<const char*> names, const std::shared_ptr<rt::DisplayObject>& disp,
                        model::GuideAnchor a) {
    a.disp = disp;
    for (const char* name : names) anchors.put(name, a);
  };
  put({"11_2"}, topBt_[kSectButton - 1], {.x = -10, .y = -10, .width = 95, .height = 87, .arrx = 0, .arry = 60, .arrdir = 3, .guanyiny = 450});
  put({"14_1"}, topBt_[kActivitiesButton - 1], {.x = -10, .y = -10, .width = 95, .height = 87, .arrx = 0, .arry = 60, .arrdir = 3, .guanyiny = 450});
  put({"3_2", "4_6"}, top_, {.x = 133, .y = 86, .width = 490, .height = 115, .arrx = 250, .arry = 122, .arrdir = 3, .guanyiny = 532});
  put({"19_2"}, top_, {.x = 575, .y = 86, .width = 60, .height = 115, .arrx = 0, .arry = 122, .arrdir = 3, .guanyiny = 532});
  put({"5_1"}, bts_[5], {.x = -70, .y = -155, .width = 143, .height = 220, .arrx = 100, .arry = -10, .arrdir = 1, .guanyiny = 220});
  put({"6_2"}, bts_[4], {.x = -70, .y = -151, .width = 143, .height = 208, .arrx = 0, .arry = 10, .arrdir = 2, .guanyiny = 220});
  put({"9_1"}, bts_[3], {.x = -70, .y = -105, .width = 132, .height = 150, .arrx = 0, .arry = -10, .arrdir = 2, .guanyiny = 220});
  put({"13_1"}, bts_[1], {.x = -55, .y = -130, .width = 110, .height = 180, .arrx = 55, .arry = -10, .arrdir = 2, .guanyiny = 532});
  put({"15_1"}, bts_[2], {.x = -60, .y = -120, .width = 116, .height = 160, .arrx = 50, .arry = -10, .arrdir = 2, .guanyiny = 180});
  put({"18_2"}, bts_[0], {.x = -90, .y = -180, .width = 180, .height = 253, .arrx = 180, .arry = 180, .arrdir = 4, .guanyiny = 180});
  xinshouDataOK_ = true;
}

void Index::startGuide() {
  auto info = services().info();
  if (info.user().level() == kGuideLevel && info.user().exp() == 0 && info.userGuideComplete() == 0)
    frame::g::event().runEventBridge(keys::kGuideStart);
}

void Index::refreshBadges() {
  auto info = services().info();
  const int64_t level = info.user().level();
  setBadge(sectNum_, rules::sectBadge(level, sectLv_, services().clientVarInteger(vars::kSectCount),
                                     info.sect().sect_task_num()));
  if (!promotionNum_) return;
  rules::ActivityFacts facts;
  facts.shareAdapter = !frame::g::event().runEventBridge(keys::kShareAdapter).empty();
  if (auto read = services().read()) facts.shareRows = !read->fenxiangneirong().getAll().empty();
  facts.shareState = info.activity().share_task_state();
  facts.level = level;
  facts.imperialLevel = kejuLv_;
  facts.examRewarded = info.user().examRewarded();
  facts.examFinished = info.user().examFinished();
  setBadge(promotionNum_, rules::activitiesBadge(facts));
}

void Index::showHops() {
  auto user = services().info().user();
  const int64_t addPointLevel = services().clientVarInteger(vars::kAddPointLevel);
  bts_[2]->setShowEff(rules::addPointHops(user.honor(), user.level(), addPointLevel));
  bts_[1]->setShowEff(rules::formationsHop(user.level(), user.FreeResetArmySkillCount()));
}

// ---- leave ----

void Index::moduleDelStage() {
  removeZhuanpan();
  top_->remove();
  bell_->homeHidden();
  if (bg_) bg_->dispose();
  bg_.reset();
  for (auto& light : lights_) {
    if (light) light->dispose();
    light.reset();
  }
  for (auto& bt : bts_) {
    if (!bt) continue;
    bt->hide();
    if (bt->parent()) removeChild(bt);
  }
  isAdded_ = false;
}

// ---- pointer ----

void Index::releaseAll() {
  for (auto& picture : topBt_)
    if (picture) picture->setColorTransform(rt::ColorTransform());
  for (auto& bt : bts_)
    if (bt) bt->mouseOut();
}

void Index::mouseDo(const rt::Value& event) {
  releaseAll();
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  const std::string type = e->type();
  if (auto* bt = dynamic_cast<HomeBt*>(e->currentTarget().get())) {
    if (type == rt::MouseEvent::CLICK) {
      tapPoint_ = {e->stageX(), e->stageY()};
      buildingTapped(*bt);
    }
    else if (type == rt::MouseEvent::MOUSE_DOWN) bt->mouseDown();
    return;
  }
  if (e->currentTarget().get() != this) return;
  const rt::Point p = globalToLocal({e->stageX(), e->stageY()});
  const auto button = topButtonAt(p.x, p.y);
  if (type == rt::MouseEvent::MOUSE_DOWN && button) {
    topBt_[static_cast<size_t>(*button - 1)]->setColorTransform(pressed());
    return;
  }
  if (type != rt::MouseEvent::CLICK) return;
  tapPoint_ = {e->stageX(), e->stageY()};
  if (button) {
    topButtonTapped(*button);
    return;
  }
  if (zhuanpanBg_ && zhuanpan_ && zhuanpan_->parent().get() == this) {
    const double left = kWheelX - std::trunc(zhuanpanBg_->width() / 2);
    const double top = kWheelY - std::trunc(zhuanpanBg_->height() / 2);
    if (p.x >= left && p.x < left + zhuanpanBg_->width() && p.y >= top && p.y < top + kWheelHitHeight) {
      // The turns left are lowered by the wheel when the server confirms a turn, not on opening it.
      removeZhuanpan();
      holdSecondTap();
      scene::openWindow(keys::kItemTurnTable);
    }
  }
}

void Index::buildingTapped(HomeBt& bt) {
  const auto id = buildingIdOf(bt.name());
  if (!id) return;
  const int64_t openLevel =
      services().clientVarIfSet(vars::kMainBtOpen.name(static_cast<uint32_t>(*id))).value_or(vars::kMainBtOpen.missing);
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
  if (!rules::buildingOpen(services().info().user().level(), openLevel)) {
    services().tips(keys::kTextTabLocked, {rt::Value(static_cast<double>(openLevel))});
    return;
  }
  const BuildingRoute route = buildingRoute(*id);
  log(frame::LogType::_UserAction, std::string(route.log));
  holdSecondTap();
  switch (route.how) {
    case Opening::Guild: openGuild(); break;
    case Opening::Module: scene::switchModule(route.item); break;
    case Opening::Window: scene::openWindow(route.item); break;
  }
}

void Index::holdSecondTap() {
  rt::FrameLoop* loop = frame::g::loopOrNull();
  auto onStage = stage();
  if (!loop || !onStage || !tapPoint_) return;
  const double stageX = tapPoint_->x, stageY = tapPoint_->y;
  secondTap_.clear();
  // Caught before any widget hears it: the press, its release and its click.
  auto swallow = rt::makeFunction([stageX, stageY](rt::MouseEvent& e) {
    if (std::abs(e.stageX() - stageX) <= kSecondTapReach && std::abs(e.stageY() - stageY) <= kSecondTapReach)
      e.stopImmediatePropagation();
  });
  for (std::string_view type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK})
    secondTap_.push_back(frame::g::event().addListener(rt::Value(onStage), type, swallow, true));
  secondTap_.push_back(loop->setTimeout(kSecondTapMs, tap([this] { secondTap_.clear(); })));
}

void Index::openGuild() {
  // The home slides out while the guild standing is asked for; an answer that opens nothing brings it back.
  scene::slideModuleAway();
  handle::AllianceManager::getAllianceInfoSettled(
      [] {
        auto info = view::services().info();
        if (info.alliance().id() == 0) {
          scene::switchModule(keys::kItemNoGuild);
          return;
        }
        frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kEnterOwnGuildCondition);
        scene::switchModule(keys::kItemOwnGuild);
      },
      [] {
        log(frame::LogType::_ErrorLog, std::string(keys::kLogGuildFailed));
        scene::slideModuleBack();
      },
      [] { scene::slideModuleBack(); });
}

void Index::topButtonTapped(int button) {
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
  try {
    switch (button) {
      case 1:
        holdSecondTap();
        scene::openWindow(keys::kItemPromotion);
        break;
      case 2:
        holdSecondTap();
        scene::openWindow(keys::kItemEveryday);
        break;
      case 3: {
        auto info = services().info();
        const int64_t count = services().clientVarInteger(vars::kSectCount);
        switch (rules::sectTap(info.user().level(), sectLv_, info.sect().sect_task_num(), count)) {
          case rules::SectTap::Locked: services().tips(keys::kTextSectLocked); break;
          case rules::SectTap::Done: services().tips(keys::kTextSectDone); break;
          case rules::SectTap::Open:
            info.indexTemp().setCur_task_view(0);
            holdSecondTap();
            scene::switchModule(keys::kItemSectTasks);
            break;
        }
        break;
      }
      case 4:
        bell_->read();
        holdSecondTap();
        scene::switchModule(keys::kItemMessages);
        break;
      default: break;
    }
  } catch (const std::exception& e) {
    log(frame::LogType::_ErrorLog, e.what());
  }
}

// ---- lucky wheel ----

void Index::addZhuanpan() {
  if (!zhuanpan_) {
    zhuanpan_ = rt::Sprite::create();
    zhuanpan_->setName("zhuanpan");
    zhuanpanBg_ = frame::FBitmap::instance(services().picture(keys::kPicWheel));
    zhuanpanBg_->setX(-std::trunc(zhuanpanBg_->width() / 2));
    zhuanpanBg_->setY(-std::trunc(zhuanpanBg_->height() / 2));
    zhuanpan_->addChild(zhuanpanBg_);
    zhuanpanPoint_ = frame::FBitmap::instance(services().picture(keys::kPicWheelPointer));
    zhuanpanPoint_->setName("zhuanpanPoint");
    zhuanpanPoint_->setX(kWheelX - std::trunc(zhuanpanPoint_->width() / 2));
    zhuanpanPoint_->setY(kPointerY - std::trunc(zhuanpanPoint_->height() / 2));
  }
  zhuanpan_->setX(kWheelX);
  zhuanpan_->setY(kWheelY);
  addChildAt(zhuanpanPoint_, 0);
  addChildAt(zhuanpan_, 0);
  if (!zhuanpanTurn_.active()) {
    zhuanpanTurn_ =
        frame::g::event().addFPSEnterFrame(kWheelStepsPerSecond, tap(&Index::turnWheel));
  }
}

void Index::removeZhuanpan() {
  zhuanpanTurn_.reset();
  if (!zhuanpan_) return;
  if (zhuanpan_->parent()) zhuanpan_->parent()->removeChild(zhuanpan_);
  if (zhuanpanBg_) zhuanpanBg_->dispose();
  if (zhuanpanPoint_) zhuanpanPoint_->dispose();
  zhuanpan_.reset();
  zhuanpanBg_.reset();
  zhuanpanPoint_.reset();
}

// ---- world boss ----

void Index::addWorldBoss() {
  removeWorldBoss();
  worldBoss_ = rt::Sprite::create();
  worldBoss_->setName("worldBoss");
  // The named picture always; until the first tap the glow plays around it, centred on it (a glow alone is a
  // faint ring that names nothing).
  bmpWorldBoss_ = frame::FBitmap::instance(services().picture(keys::kPicWorldBossStill));
  worldBoss_->addChild(bmpWorldBoss_);
  if (!worldbossClicked_)
    if (auto data = services().bitmapMovie(moviePath(keys::kMovieWorldBoss))) {
      effectWorldBoss_ = ui::BitmapMovie::instance(data, kBossFps);
      effectWorldBoss_->gotoPlay(rt::Value(1), 0);
      const rt::Rectangle glow = effectWorldBoss_->getBounds(effectWorldBoss_.get());
      effectWorldBoss_->setX(bmpWorldBoss_->width() / 2 - glow.x - glow.width / 2);
      effectWorldBoss_->setY(bmpWorldBoss_->height() / 2 - glow.y - glow.height / 2);
      // The glow's frame reaches past the picture, down into the line-up strip: it takes no tap, the named
      // picture does, so a tap on a line-up card stays the card's.
      auto glowHolder = rt::Sprite::create();
      glowHolder->setName("worldBossGlow");
      glowHolder->setMouseEnabled(false);
      glowHolder->setMouseChildren(false);
      glowHolder->addChild(effectWorldBoss_);
      worldBoss_->addChild(glowHolder);
    }
  worldBoss_->setX(kBossLeft);
  worldBoss_->setY(kBossTop);
  auto read = services().read();
  const auto phase = read ? model::rules::knownBossPhase(model::rules::bossCandidates(read->activityMessage(),
                                                                                      services().info().copy().activityServerInfo()),
                                                         services().nowMs())
                          : std::nullopt;
  const auto running = phase ? std::optional<bool>(*phase == model::rules::BossPhase::Running) : std::nullopt;
  txtWorldbossTime_ = ui::language().getBitmapField(std::string(rules::worldBossText(localHour(services().nowMs()), running)));
  if (txtWorldbossTime_) {
    txtWorldbossTime_->setName("worldBossTime");
    txtWorldbossTime_->setX(kBossLeft + bmpWorldBoss_->width() + kBossTextGap);
    txtWorldbossTime_->setY(std::round(kBossTop + (bmpWorldBoss_->height() - txtWorldbossTime_->height()) / 2));
    addChild(txtWorldbossTime_);
  }
  if (!worldBossTap_)
    worldBossTap_ = rt::makeFunction([this](rt::Args a) {
      if (auto* e = a.empty() ? nullptr : a[0].asNative<rt::MouseEvent>()) tapPoint_ = rt::Point{e->stageX(), e->stageY()};
      worldBossTapped();
    });
  worldBoss_->addEventListener(rt::MouseEvent::CLICK, worldBossTap_);
  addChild(worldBoss_);
}

void Index::removeWorldBoss() {
  if (txtWorldbossTime_) ui::language().removeBitmapText(txtWorldbossTime_);
  txtWorldbossTime_.reset();
  if (effectWorldBoss_) effectWorldBoss_->dispose();
  effectWorldBoss_.reset();
  if (bmpWorldBoss_) bmpWorldBoss_->dispose();
  bmpWorldBoss_.reset();
  if (worldBoss_) {
    worldBoss_->removeEventListener(rt::MouseEvent::CLICK, worldBossTap_);
    if (worldBoss_->parent()) worldBoss_->parent()->removeChild(worldBoss_);
  }
  worldBoss_.reset();
}

void Index::worldBossTapped() {
  worldbossClicked_ = true;
  holdSecondTap();
  scene::switchModule(keys::kItemWorldBoss);
}

void Index::turnWheel() {
  if (zhuanpan_) zhuanpan_->setRotation(zhuanpan_->rotation() + kWheelStepDegrees);
}

void Index::stopNewIcon() {
  bell_->read();
  lastTime_ = -rules::kPollGapMs;
}

// The bridge's count; a call without one changes nothing.
void Index::newMessage(const rt::Value& count) {
  if (!count.isUndefined()) bell_->newMail(count.toUint32());
}

}  // namespace view::home
