/*
 * Shows the defeat result and credits what the lost fight still earned. moduleInit builds the
 * lasting parts once; each showing then runs from moduleAddStage through nextGo, which fills in
 * names and awards, to playThis, which starts the fades, and playOver, which reveals the exit
 * button. showing_ numbers the showings so that a delayed step from an earlier one does nothing,
 * while finished_ and tapFinishes_ decide whether a tap or the timer may still end the current
 * one.
 */
#include "game/view/game/GameOverLose.h"

#include <cmath>
#include <string>

#include "engine/display/MouseEvent.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/BattleFetch.h"
#include "game/model/info_copy.h"
#include "game/model/system_temp.h"
#include "game/control/Scene.h"
#include "game/model/rules/ResultAwards.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/game/Flyflag.h"
#include "game/view/game/ResultKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"
#include "ui/tween/LiteManage.h"

namespace view::battle {
namespace {

namespace keys = resultkeys;

namespace rules = ::model::rules;

}  // namespace

// The constructor is protected, so std::make_shared could not reach it; a member can call new
// itself.
std::shared_ptr<GameOverLose> GameOverLose::create() { return std::shared_ptr<GameOverLose>(new GameOverLose()); }

GameOverLose::GameOverLose() {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

GameOverLose::~GameOverLose() = default;

// The veil is added before the area and therefore lies beneath it. The button is built here once
// and taken off again, held by exit_ until playOver puts it back.
void GameOverLose::moduleInit() {
  veil_ = rt::Shape::create();
  veil_->setName("veil");
  addChild(veil_);
  area_ = rt::Sprite::create();
  area_->setName("area");
  addChild(area_);
  banner_ = Flyflag::create();
  banner_->setX(kBannerX);
  banner_->setY(kBannerY);
  area_->addChild(banner_);
  exit_ = kit::button(*area_, {.x = kWidth / 2, .y = kExitY, .text = keys::kTextExit, .skin = kit::Skin::YELLOW_2,
                               .onTap = tap(&GameOverLose::thisExit)});
  area_->removeChild(exit_);
}

void GameOverLose::moduleAddStage() {
  auto sys = services().settings();
  const double height = sys.stageHeight();
  // Centres the 900-high design on the stage in whole pixels: a height of 1136 gives 118, and a
  // height of 800 gives -50, which cuts both ends equally.
  area_->setY(std::trunc((height - kDesignHeight) / 2));
  auto& g = veil_->graphics();
  g.clear();
  g.beginFill(0x000000, kVeilAlpha);
  // The veil covers at least the 640 design width and grows with a wider stage: from -64 to 704 it
  // is 768 wide.
  const double left = std::min<double>(0, sys.stageStartX());
  const double right = std::max<double>(kWidth, sys.stageEndX());
  g.drawRect(left, 0, right - left, std::max(height, kDesignHeight));
  g.endFill();

  // Each delayed call keeps this number and compares it with showing_, which moduleDelStage raises
  // too, so a call that arrives after closing is ignored.
  const unsigned showing = ++showing_;
  finished_ = false;
  tapFinishes_ = false;
  banner_->dispose();
  banner_->play(Flyflag::LOSE);
  shown(picture_, kit::picture(*area_, {.name = "defeatPicture", .art = keys::kPicDefeat, .scale = kPictureScale}));
  if (picture_) {
    picture_->setX(std::trunc(kWidth / 2 - picture_->width() / 2));
    picture_->setY(kPictureY);
  }
  listen(sharedAs(this), rt::MouseEvent::CLICK, [this] {
    if (tapFinishes_) playOver();
  });
  after(0, [this, showing] {
    if (showing == showing_) nextGo();
  });
}

void GameOverLose::nextGo() {
  auto info = services().info();
  auto copy = info.copy();
  const auto read = services().read();
  const bool worldBoss = info.FightType() == 3;

  // The chapter name comes from activityMessage when seleteType is 3 and from copyBig otherwise. A
  // world-boss fight, a missing table set or a missing row leaves it empty.
  std::string chapter;
  if (!worldBoss && read) {
    const double big = copy.big();
    if (copy.seleteType() == 3) {
      if (auto row = read->activityMessage().getItem("chapter_id", big)) chapter = lang(row->chapter_name());
    } else if (auto row = read->copyBig().getItem("chapter_id", big)) {
      chapter = lang(row->chapter_name());
    }
  }
  std::string stage;
  if (read)
    if (auto row = read->copySmall().getItem("gate_id", static_cast<double>(copy.small()))) stage = lang(row->gate_name());
  shown(chapterName_, kit::label(*area_, {.y = kNameY, .text = keys::kTextChapter, .values = {rt::Value(chapter)}}));
  // Right-aligned, which needs the finished label's width: 120 wide puts it at 190, so it ends at
  // 310.
  if (chapterName_) chapterName_->setX(kChapterRight - chapterName_->width());
  shown(stageName_, kit::label(*area_, {.x = worldBoss ? kWidth / 2 : kStageLeft, .y = kNameY,
                                        .text = keys::kTextStageLost, .values = {rt::Value(stage)},
                                        .centred = worldBoss}));

  awardTexts_.clear();  // the last showing's, dropped by the bag
  if (const auto battle = ::game::control::publishedBattle(); battle && battle->award) {
    const auto shown = rules::defeatAward(*battle->award);
    // In a replay the lines below still appear, but nothing is credited a second time.
    if (!info.game().inGameReplay() && read) rules::creditDefeat(info.user(), *battle->award, *read);
    // Each line that has an amount shows, so nothing credited goes unseen.
    if (shown.silver) addAwardText(keys::kTextSilverLine, *shown.silver);
    if (shown.prestige) addAwardText(keys::kTextPrestigeLine, *shown.prestige);
  }
  services().playSound(keys::kSoundLose, keys::kSoundTeam);
  playThis();
}

// Each line adds a label and an amount, so half the list's size is the row number: silver sits at
// 640, and with two texts in the list prestige lands at 684.
void GameOverLose::addAwardText(std::string_view label, int32_t amount) {
  const double y = kLineY + kLineStep * static_cast<double>(awardTexts_.size() / 2);
  if (auto l = shown(kit::label(*area_, {.x = kLabelX, .y = y, .text = label}))) awardTexts_.push_back(l);
  if (auto v = shown(kit::label(*area_, {.name = "amount", .x = kAmountX, .y = y, .text = keys::kTextAmount,
                                         .values = {rt::Value(amount)}})))
    awardTexts_.push_back(v);
}

// The object's present y is taken as its resting place, so it must be positioned first; a name at
// 290 starts at 250 and sinks back.
void GameOverLose::fadeIn(const std::shared_ptr<rt::DisplayObject>& object) {
  if (!object) return;
  const double y = object->y();
  object->setY(y - kFadeRise);
  object->setAlpha(0);
  auto info = ui::LiteInfo::create();
  info->set("y", y).set("alpha", 1);
  ui::LiteManage::append(object, kFadeSeconds, info);
}

void GameOverLose::playThis() {
  if (exit_->parent()) exit_->parent()->removeChild(exit_);
  fadeIn(picture_);
  fadeIn(chapterName_);
  fadeIn(stageName_);
  tapFinishes_ = true;
  const unsigned showing = showing_;
  after(kFinishMs, [this, showing] {
    if (showing == showing_) playOver();
  });
}

// Both the tap and the timer lead here, and finished_ lets only the first through. Tweens are
// brought to their end so that no name stays half faded or above its place.
void GameOverLose::playOver() {
  if (finished_) return;
  finished_ = true;
  tapFinishes_ = false;
  ui::LiteManage::killAll(true);
  area_->addChild(exit_);
}

void GameOverLose::thisExit() {
  auto info = services().info();
  info.game().setInGameReplay(false);  // the fight is left for good: the next one credits again
  auto copy = info.copy();
  // Helper type 2 with a real id is an entry of the stranger list, which is used up by this fight
  // and removed.
  if (copy.helpFriendId() != 0 && copy.helpFriendType() == 2)
    info.strangerList().delItem("id", rt::Value(copy.helpFriendId()));
  if (info.FightType() == 3) {
    scene::closeWindow(sharedAs(this));
    scene::switchModule(keys::kItemWorldBoss);
    return;
  }
  scene::closeAllWindows();
  scene::switchModule(keys::kLevelList);
}

void GameOverLose::moduleDelStage() {
  ++showing_;
  banner_->dispose();
  if (exit_->parent()) exit_->parent()->removeChild(exit_);
}

}  // namespace view::battle
