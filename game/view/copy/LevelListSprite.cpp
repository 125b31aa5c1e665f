/*
 * Shows the chapters of one kind as tabs and the chosen chapter's stages as a list, and leads a
 * tapped stage on to the assist choice or the formation window. The chapter and stage last chosen
 * live in info.copy, and a session flag tells buildList whether to scroll back to that stage.
 * Entering a stage runs handOver, then the friend list request, afterFriends, perhaps the stranger
 * list request, and decide. A press on the icon opens the intro, which closes at the next mouse-up
 * anywhere on the stage.
 */
#include "game/view/copy/LevelListSprite.h"

#include <algorithm>

#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/handle/FastFightManager.h"
#include "game/handle/GetFriendListCout.h"
#include "game/handle/GetStrangerListCount.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/copy/CampaignSource.h"
#include "game/view/copy/CopyKeys.h"
#include "game/view/copy/IIntroduction.h"
#include "game/view/copy/LevelComponent.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::copy {

namespace {
// Both are taken off stage measures in moduleInit, which clamps the results at zero for small
// stages.
constexpr double kPanelLess = 350;
constexpr double kListLess = 65;
constexpr double kBackX = 56, kBackY = 36;
constexpr double kTaskSweep = 56;
// Measured from the row's left edge, 10 past the end of the icon's bands.
constexpr double kIntroArrowX = 140;

void log(std::string_view line) {
  view::log(frame::LogType::_Record, line, frame::LogSource::ofClass("LevelListSprite"));
}

// Whole seconds, the unit in which assistCandidates compares friendBlessing.
int64_t nowSeconds() { return static_cast<int64_t>(services().nowMs() / 1000); }

// The offline shortcut fabricates the hand-over locally: only a debug build with the debug switch on takes it,
// never the saved setting alone.
bool offlineShortcut() {
#ifdef NDEBUG
  return false;
#else
  auto sys = services().settings();
  return sys.Debug() && sys.DebugOffNet();
#endif
}

}  // namespace

std::shared_ptr<LevelListSprite> LevelListSprite::create() {
  return std::shared_ptr<LevelListSprite>(new LevelListSprite());
}

LevelListSprite::LevelListSprite() { setName(std::string(keys::kItemStages)); }

// Builds what stays for the panel's life: list, tab strip, tab group and guide anchors. Tabs
// depend on the chapter kind and are made in moduleAddStage.
void LevelListSprite::moduleInit() {
  auto sys = services().settings();
  setBannerType(PanelBanner::THREE);
  setShowMiddleBg(true);
  redrawMidbg(std::max(0.0, sys.stageHeight() - kPanelLess));
  const double listHeight = std::max(0.0, sys.heightCenter() - kListLess);
  // Taps and presses arrive separately: onRow acts on a finished tap, while onPress opens the
  // intro as soon as the row is touched.
  list_ = kit::list<LevelComponent>(*this, {.name = "stages", .rect = {kListX, kListY, kListWidth, listHeight},
                                            .rowHeight = kRowHeight, .release = "reomoveIcon",
                                            .onRow = tap(&LevelListSprite::onRow),
                                            .onRowDown = tap(&LevelListSprite::onPress)});
  strip_ = rt::Sprite::create();
  strip_->setName("tabStrip");
  strip_->setX(kStripX);
  strip_->setY(kStripY);
  addChild(strip_);
  group_ = components::SelectGroup::create();
  auto& anchors = model::GuideAnchors::the();
  const model::GuideAnchor row{.disp = list_, .width = 596, .height = 109, .arrx = 500, .arry = 80, .arrdir = 4,
                               .guanyiny = 532};
  anchors.put("1_3", row);
  anchors.put("16_1", row);
  anchors.put("17_1", {.disp = strip_, .y = -11, .width = 131, .height = 60, .arrx = 10, .arry = 60, .arrdir = 4,
                       .guanyiny = 532});
}

void LevelListSprite::moduleAddStage() {
  auto info = services().info();
  auto copy = info.copy();
  // Forgets any helper chosen earlier, so a previous choice cannot slip into the next fight.
  copy.setHelpFriendType(0);
  copy.setHelpFriendId(0);
  // Must be read before the tabs and the list are built, because both pick their data source by
  // it.
  copyType_ = static_cast<int32_t>(copy.seleteType());
  shown(back_, kit::button(*this, {.name = "return", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                   .onTap = tap(&LevelListSprite::doReturn)}));
  buildTabs();
  buildList(static_cast<int32_t>(copy.big()));
  // Listens on the stage and not on the row, since the finger may be lifted anywhere.
  if (auto s = stage()) listen(s, rt::MouseEvent::MOUSE_UP, &LevelListSprite::closeIntro);
}

// Opens the intro for a press on the icon's bands. An emptied row has no containerData and is
// ignored.
void LevelListSprite::onPress(const kit::RowTap& pressed) {
  auto row = std::dynamic_pointer_cast<LevelComponent>(pressed.row);
  if (!row || !row->containerData) return;
  switch (model::cards::stagePress(LevelComponent::band(pressed.part), list_->isDroging())) {
    case model::cards::StagePress::Nothing:
      return;
    case model::cards::StagePress::Dragged:
      log(keys::kLogDraggedPress);
      return;
    case model::cards::StagePress::Intro:
      break;
  }
  auto window = scene::openWindow(keys::kItemIntro);
  auto intro = std::dynamic_pointer_cast<IIntroduction>(window);
  auto shown = std::dynamic_pointer_cast<rt::DisplayObject>(window);
  // The window must be both an intro and a display object, as placing it needs the two sides.
  if (!intro || !shown) return;
  intro_ = window;
  // The row's position is relative to the list's content, so converting through the content takes
  // the current scroll into account.
  const rt::Point global = list_->content()->localToGlobal({row->x() + kIntroArrowX, row->y() + kRowHeight / 2});
  auto parent = shown->parent();
  // The panel positions itself in its parent's coordinates. The point goes first because setInfo
  // uses it to place the panel and its arrow.
  intro->centerPoint(parent ? parent->globalToLocal(global) : global);
  intro->setInfo(*row->containerData);
}

// Runs at every mouse-up. intro_ does not own the window, so if none is open or it has already
// gone, nothing happens.
void LevelListSprite::closeIntro() {
  if (auto window = intro_.lock()) scene::closeWindow(window);
  intro_.reset();
}

// Each tab leaves the group, is disposed and then detached. moduleAddStage builds new ones, so any
// left here would show up twice.
void LevelListSprite::moduleDelStage() {
  for (auto& tab : tabs_) {
    group_->delObj(tab);
    tab->dispose();
    if (tab->parent()) tab->parent()->removeChild(tab);
  }
  tabs_.clear();
}

void LevelListSprite::doReturn() {
  // Clears the flag so that the next visit starts at the top of the list and does not jump to the
  // last stage.
  services().info().sessionVars().setCopyIsFastMoveFlag(0);
  scene::switchModule(keys::kItemChapters);
}

// Kind 3 chapters find their stages through the connection table, the others ask the campaign
// source. A gate with no stage row is left out, and without the read tables the result is empty.
std::vector<model::CopySmallModel> LevelListSprite::stagesOf(int32_t chapterId) const {
  if (copyType_ != 3) return CampaignSource::current().stages(chapterId);
  std::vector<model::CopySmallModel> out;
  auto read = services().read();
  if (!read) return out;
  for (int32_t gate : model::cards::chapterGates(read->copyConnection(), chapterId))
    if (auto row = read->copySmall().getItem("gate_id", gate)) out.push_back(*row);
  return out;
}

void LevelListSprite::buildTabs() {
  struct Tab {
    int32_t id, name;
  };
  std::vector<Tab> chapters;
  if (copyType_ == 3) {
    for (const auto& a : CampaignSource::current().activities()) chapters.push_back({a.chapter_id(), a.chapter_name_sim()});
  } else {
    for (const auto& c : CampaignSource::current().chapters(copyType_)) chapters.push_back({c.chapter_id(), c.chapter_name_sim()});
  }
  const int32_t entry = static_cast<int32_t>(services().info().copy().big());
  for (size_t i = 0; i < chapters.size(); ++i) {
    auto tab = components::TabBtnComponent::create();
    // The chapter id doubles as the tab's name; tapTab finds the tab by it.
    tab->setName(std::to_string(chapters[i].id));
    tab->setUpImg(std::string(keys::kPicTabUp));
    tab->setSelectImg(std::string(keys::kPicTabOn));
    tab->setUplanguageID(std::string(keys::kTextTabFormat));
    tab->setSelectlanguageID(std::string(keys::kTextTabFormat));
    tab->setText(std::to_string(chapters[i].name));
    tab->setX(kTabWidth * static_cast<double>(i));
    tab->setGroup(group_);
    group_->addObj(tab);
    const int32_t id = chapters[i].id;
    tab->setOnMouseClick(tap(&LevelListSprite::tapTab, id));
    strip_->addChild(tab);
    tabs_.push_back(tab);
    if (id == entry) {
      group_->selectObj(tab);
      // Shifts the strip to bring the entry tab forward, but no further than the tabs overflow it.
      // With six tabs of 100 in a strip of 400 the overflow is 200: tab 1 shifts by 100, tab 5 by
      // 200 and not 500. If all tabs fit, the strip stays put.
      strip_->setX(kStripX - std::min(tab->x(), std::max(0.0, kTabWidth * static_cast<double>(chapters.size()) - kStripWidth)));
    }
  }
}

void LevelListSprite::tapTab(int32_t chapterId) {
  for (const auto& tab : tabs_)
    if (tab->name() == std::to_string(chapterId)) group_->selectObj(tab);
  // Stored before the list is built, because moveToChosen reads the chapter from there.
  services().info().copy().setBig(static_cast<uint32_t>(chapterId));
  buildList(chapterId);
  frame::g::event().runEventBridge(keys::kCloseGuide);
}

void LevelListSprite::buildList(int32_t chapterId) {
  std::vector<LevelComponent::Row> rows;
  // The kind travels with the stage, as a row needs it before it can work out its state.
  for (const auto& stage : stagesOf(chapterId)) rows.push_back({.kind = copyType_, .stage = rt::Value(stage.getObject())});
  kit::fill(list_, rows, &LevelComponent::setRow);
  // The flag is 1 after an already opened stage was entered, so coming back scrolls to that stage.
  if (services().info().sessionVars().copyIsFastMoveFlag() == 1) moveToChosen();
}

// Uses the same stagesOf order as the rows, so an index here is a row's index. If the stored stage
// belongs to another chapter, the list does not move.
void LevelListSprite::moveToChosen() {
  const int32_t small = static_cast<int32_t>(services().info().copy().small());
  const auto stages = stagesOf(static_cast<int32_t>(services().info().copy().big()));
  for (size_t i = 0; i < stages.size(); ++i)
    if (stages[i].gate_id() == small) list_->fastMoveIndex(static_cast<uint32_t>(i));
}

void LevelListSprite::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<LevelComponent>(tapped.row);
  if (!row || !row->containerData) return;
  // A copy, because entering the stage may release the row and reset its containerData while the
  // stage is still in use.
  const auto stage = *row->containerData;
  const int64_t power = services().info().user().power();
  // stageTap weighs the band, the row's state, dragging and the power at hand; each branch below
  // just carries out its verdict.
  switch (model::cards::stageTap(LevelComponent::band(tapped.part), row->state(), list_->isDroging(), stage.need_power(),
                                 power)) {
    case model::cards::StageTap::IconZone:
      log(keys::kLogIconTap);
      return;
    case model::cards::StageTap::Dragged:
      log(keys::kLogDraggedTap);
      return;
    case model::cards::StageTap::Sweep:
      sweep(row);
      return;
    case model::cards::StageTap::BuyPower:
      prompt(prompts::BuyPower{});
      return;
    case model::cards::StageTap::Enter:
      handOver(stage, row->isNewOpen);
      return;
    case model::cards::StageTap::Nothing:
      return;
  }
}

void LevelListSprite::sweep(const std::shared_ptr<LevelComponent>& row) {
  // A tap that fastFightTime_ turns down is dropped before anything is changed or sent.
  if (!fastFightTime_.accept(services().nowMs())) return;
  curLevelComponent_ = row;
  // Remembered so that swept can tell whether the sweep raised the player's level.
  oldLevel_ = services().info().user().level();
  const int32_t gate = row->containerData->gate_id();
  services().info().copy().setSmall(static_cast<uint32_t>(gate));
  handle::FastFightManager::fastfight(static_cast<uint32_t>(gate), std::static_pointer_cast<rt::DisplayObject>(shared_from_this()),
                                      tap(&LevelListSprite::swept, gate));
}

void LevelListSprite::swept(int32_t gate) {
  auto info = services().info();
  // stageRow depends on the player's level, so a level gained may change other rows and the whole
  // list is rebuilt. Otherwise, and for kind 3, refilling the swept row is enough.
  if (static_cast<uint32_t>(info.user().level()) != oldLevel_ && copyType_ != 3) {
    buildList(static_cast<int32_t>(info.copy().big()));
  } else if (auto shown = curLevelComponent_.lock(); shown && shown->containerData) {
    // Reached only if the row still exists and has not been emptied since the sweep began. It is
    // refilled from its own data to pick up the new state.
    shown->setInfo(rt::Value(shown->containerData->getObject()));
  }
  auto record = rt::Object::create({{"copyId", gate}});
  frame::g::event().runEventBridge("sect_hand_finish_task", kTaskSweep, rt::Value(record));
  frame::g::event().runEventBridge("alliance_hand_finish_task", kTaskSweep, rt::Value(record));
}

// Stores the stage, then fetches the friend list before deciding. A newly opened stage sets the
// flag to 0, any other to 1, which controls the scroll on return.
void LevelListSprite::handOver(const model::CopySmallModel& stage, bool isNew) {
  auto info = services().info();
  info.sessionVars().setCopyIsFastMoveFlag(isNew ? 0 : 1);
  info.copy().setSmall(static_cast<uint32_t>(stage.gate_id()));
  if (offlineShortcut()) {
    decide();
    return;
  }
  handle::GetFriendListCout::friendList(tap(&LevelListSprite::afterFriends));
}

// Counts the friends able to assist now and asks the server for strangers only if the rules want
// them, given both counts. Either way it ends in decide.
void LevelListSprite::afterFriends() {
  auto info = services().info();
  std::vector<model::cards::AssistFriend> friends;
  for (const auto& f : info.friendList().getAll())
    friends.push_back({.id = f.id(), .status = f.status(), .friendBlessing = f.friendBlessing()});
  const size_t candidates = model::cards::assistCandidates(friends, nowSeconds());
  const size_t strangers = info.strangerList().getAll().size();
  if (!model::cards::strangersWanted(strangers, candidates)) {
    decide();
    return;
  }
  handle::GetStrangerListCount::strangerList(tap(&LevelListSprite::decide));
}

// Reached directly, after the friend list or after the stranger list, so it counts the candidates
// afresh instead of relying on an earlier result.
void LevelListSprite::decide() {
  auto info = services().info();
  std::vector<model::cards::AssistFriend> friends;
  for (const auto& f : info.friendList().getAll())
    friends.push_back({.id = f.id(), .status = f.status(), .friendBlessing = f.friendBlessing()});
  const auto user = info.user();
  // All three must hold: level 1, no experience and a guide not yet completed. Level 1 with 5
  // experience is no longer a newcomer.
  const bool newcomer = user.level() == 1 && user.exp() == 0 && info.userGuideComplete() == 0;
  const bool offline = offlineShortcut();
  const auto to = model::cards::handOver(model::cards::assistCandidates(friends, nowSeconds()),
                                         info.strangerList().getAll().size(), newcomer, offline);
  auto copy = info.copy();
  if (to == model::cards::HandOver::AssistChoice) {
    info.setFightType(0);
    scene::switchModule(keys::kItemAssist);
    return;
  }
  // Both remaining outcomes skip the assist choice, so the helper is cleared before the formation
  // window opens.
  copy.setHelpFriendType(0);
  copy.setHelpFriendId(0);
  if (to == model::cards::HandOver::FormationWithGuide)
    frame::g::event().runEventBridge(keys::kSetGuideFlow, std::string("1_4"));
  info.setFightType(0);
  scene::openWindow(keys::kItemFormation);
}

}  // namespace view::copy
