/*
 * Runs the victory screen: it plans and credits the fight's rewards, then plays them as a timed
 * sequence. moduleInit builds the lasting parts once; moduleAddStage resets the state and defers
 * to nextGo, which makes labels and drop icons and starts playThis. Without a level rise the drops
 * follow directly; with one, the level rows come first and playOver swaps them for the drops. The
 * experience bar runs alongside as a chain of segments, each tween's completion starting the next.
 * Delayed steps compare their showing number with showing_, and thisExit chooses the next screen.
 */
#include "game/view/game/GameOverWin.h"

#include <cmath>
#include <string>

#include "engine/display/MouseEvent.h"
#include "engine/tween/TweenManager.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/ASLanguage.h"
#include "game/control/BattleFetch.h"
#include "game/model/info_copy.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_temp.h"
#include "game/control/Scene.h"
#include "game/handle/UserGuideManager.h"
#include "game/view/Lang.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/game/ExpBrownBar.h"
#include "game/view/game/ExpGreenArr.h"
#include "game/view/game/ExpGreenBar.h"
#include "game/view/game/Flyflag.h"
#include "game/view/game/NameBg.h"
#include "game/view/game/ResultKeys.h"
#include "lib/file/BitmapMovieData.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"
#include "ui/tween/LiteManage.h"

namespace vars = model::progression::vars;

namespace view::battle {
namespace {

namespace keys = resultkeys;

namespace rules = ::model::rules;

// after() counts in milliseconds and the tween delays in seconds; times worked out in seconds are
// multiplied by this before they go to after().
constexpr double kMsPerSecond = 1000;

// Lets the tween engine drive the bar's fill width, which is not an ordinary display property, by
// naming it "fillWidth". Any other name is reported as unknown by both functions, so a misspelt
// property changes nothing on the bar.
rt::TweenTarget fillTarget(const std::shared_ptr<ExpGreenBar>& bar) {
  return rt::TweenTarget::through<ExpGreenBar>(
      bar, [](ExpGreenBar& b, std::string_view name) -> std::optional<double> {
        if (name == "fillWidth") return b.fillWidth();
        return std::nullopt;
      },
      [](ExpGreenBar& b, std::string_view name, double value) {
        if (name != "fillWidth") return false;
        b.setFillWidth(value);
        return true;
      });
}

// Brightness b of 0 or more: each channel c becomes c × (1 − b) + 255 × b.
void setBrightness(rt::DisplayObject& object, double b) {
  // At b = 1 every colour is 0 × c + 255, plain white; at 0.25 a channel of 100 becomes 75 +
  // 63.75, about 139; at 0 the colours are unchanged. The object's own alpha goes into the
  // transform so that brightening doesn't alter its transparency.
  const double keep = 1 - b, add = 255 * b;
  object.setColorTransform(rt::ColorTransform(keep, keep, keep, object.alpha(), add, add, add, 0));
}

// Tweens are killed before the object is taken off, or they would go on moving and fading
// something that may be shown again. Null and an object without a parent are both accepted.
void leave(const std::shared_ptr<rt::DisplayObject>& object) {
  if (!object) return;
  frame::g::tweens().killTweensOf(object);
  if (auto p = object->parent()) p->removeChild(object);
}

}  // namespace

std::shared_ptr<GameOverWin> GameOverWin::create() { return std::shared_ptr<GameOverWin>(new GameOverWin()); }

GameOverWin::GameOverWin() {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

GameOverWin::~GameOverWin() = default;

// Creates parts that outlive a single showing. Plates, bars, arrows and icons are not added to the
// area here; fadeIn adds them when their turn comes, which also sets their stacking order.
void GameOverWin::moduleInit() {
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
  plate_ = NameBg::create();
  plate_->setX((kWidth - NameBg::kWidth) / 2);
  secondPlate_ = NameBg::create();
  secondPlate_->setName("secondNameBg");
  secondPlate_->setX((kWidth - NameBg::kWidth) / 2);
  barGround_ = ExpBrownBar::create();
  fill_ = ExpGreenBar::create();
  fill_->setName("expFill");
  // One arrow for each row of showLevelRows, which indexes arrows_ by row. A fifth row there needs
  // a fifth arrow here.
  for (int i = 0; i < 4; ++i) {
    auto arrow = ExpGreenArr::create();
    arrow->setX(kArrowX);
    arrow->setY(kRowY + kRowStep * i);
    arrows_.push_back(arrow);
  }
  // A missing image leaves its pointer null. The sequence then runs without it, as fadeIn and
  // leave ignore null.
  if (auto data = services().assetBitmap(keys::kImageExp)) expIcon_ = rt::Bitmap::create(data);
  if (auto data = services().assetBitmap(keys::kImageSilver)) silverIcon_ = rt::Bitmap::create(data);
  if (expIcon_) expIcon_->setName(std::string(keys::kImageExp));
  if (silverIcon_) silverIcon_->setName(std::string(keys::kImageSilver));
  if (auto data = services().picture(keys::kPicLevelUp)) {
    sign_ = rt::Bitmap::create(data);
    sign_->setName("levelUpSign");
  }
  // kit::button puts the button on the area, so it is taken off straight away and waits in exit_
  // for playOver.
  exit_ = kit::button(*area_, {.name = "exit", .x = kWidth / 2, .y = kExitY, .text = keys::kTextExit,
                               .skin = kit::Skin::YELLOW_2, .onTap = tap(&GameOverWin::thisExit)});
  area_->removeChild(exit_);
}

// Repeated for each showing because the stage size is read afresh. The area is centred in whole
// pixels, so a height of 100 above the design's shifts it by 50, while the veil starts at 0 and is
// at least as large as the design.
void GameOverWin::layOut() {
  auto sys = services().settings();
  const double height = sys.stageHeight();
  area_->setY(std::trunc((height - kDesignHeight) / 2));
  auto& g = veil_->graphics();
  g.clear();
  g.beginFill(0x000000, kVeilAlpha);
  const double left = std::min<double>(0, sys.stageStartX());
  const double right = std::max<double>(kWidth, sys.stageEndX());
  g.drawRect(left, 0, right - left, std::max(height, kDesignHeight));
  g.endFill();
}

void GameOverWin::moduleAddStage() {
  // Clears before the new number is taken and before anything is made, so parts and pooled icons
  // of a previous showing can't mix with the new ones.
  clearShowing();
  layOut();
  const unsigned showing = ++showing_;
  finished_ = false;
  tapFinishes_ = false;
  // Stays false until showIcos runs. playOver reads it to learn whether the drops still have to be
  // brought in.
  isIcoShow = false;
  expPlayCount = 0;
  award_.reset();
  // The flame is taken from the movie pool for each showing and given back by endExpBar; burst_,
  // by contrast, is created once and kept.
  if (auto data = services().bitmapMovie(keys::kMovieFlame)) flame_ = ui::BitmapMovie::instance(data, kMovieFps);
  // Reset so that the id thisExit later passes to victoryExit can't be a leftover from before this
  // showing. onCardClick sets it when a material is tapped.
  services().settings().asTemp().setMaterialTipID(0);
  listen(sharedAs(this), rt::MouseEvent::CLICK, [this] { onTap(); });
  // The fight is read on the frame after the opening, when the battle screen has finished its own end.
  after(0, [this, showing] {
    if (showing == showing_) nextGo();
  });
}

// Reads the published fight, plans the awards, credits them unless this is a replay, builds the
// labels and icons, and starts the sequence. Labels are made before playThis because fadeIn needs
// their final positions.
void GameOverWin::nextGo() {
  const auto battle = ::game::control::publishedBattle();
  const auto read = services().read();
  if (!battle || !battle->award || !read) {
    frame::g::mlog("【错误】胜利界面没有战斗数据");
    // With award_ still empty, playOver skips the drops and only shows the exit button, so the
    // player can leave even without fight data.
    playOver();
    return;
  }
  auto info = services().info();
  auto user = info.user();
  auto copy = info.copy();

  std::string stageName;
  if (auto row = read->copySmall().getItem("gate_id", static_cast<double>(copy.small()))) stageName = lang(row->gate_name());
  shown(stageName_, kit::label(*area_, {.x = kWidth / 2, .y = kPlateY + kPlateTextDrop, .text = keys::kTextStage,
                                        .values = {rt::Value(stageName)}, .centred = true}));

  banner_->dispose();
  banner_->play(Flyflag::WIN, static_cast<int32_t>(battle->curInstQuality));

  // Planned before the credit below, so the plan starts from the level and experience held before
  // this fight's gains are added. Swapping the two would let the bar start from values already
  // credited.
  award_ = rules::planVictory(*battle->award, user.level(), user.exp(), *read);
  const auto& award = *award_;
  // A kind the rules don't know is logged and the rest of the awards carry on.
  for (uint32_t kind : award.unknownKinds)
    log(frame::LogType::_ErrorLog, std::string(keys::kLogUnknownKind) + std::to_string(kind) + std::string(keys::kLogUnknownKindEnd), this);
  if (!info.game().inGameReplay()) {
    const auto credit = rules::creditVictory(info, *battle->award, *read);
    // Listeners are told only when something was really added, and after the credit, so they find
    // the new contents.
    if (credit.cardsAdded) frame::g::event().runEventBridge(keys::kCardCountChanged);
    if (credit.itemsAdded) frame::g::event().runEventBridge(keys::kItemsChanged);
  }

  shown(expText_, kit::label(*area_, {.x = kExpIconX + kValueGap, .y = kValueY + kValueTextDrop, .text = keys::kTextExp,
                                      .values = {rt::Value(award.expShown)}}));
  shown(silverText_, kit::label(*area_, {.x = kSilverIconX + kValueGap, .y = kValueY + kValueTextDrop,
                                         .text = keys::kTextSilver, .values = {rt::Value(award.silverShown)}}));
  shown(levelText_, kit::label(*area_, {.x = kLevelX, .y = kBarY + 4, .text = keys::kTextLevel,
                                        .values = {rt::Value(award.nowLV)}}));
  makeIcons(award);
  services().playSound(award.levelRose() ? keys::kSoundLevelUp : keys::kSoundWin, keys::kSoundTeam);
  playThis();
}

// Builds one hidden icon for each drop that is to be shown, in one of three forms: a card, a
// fragment tied to a role card, or an equipment icon for other items. made.role records which pool
// the icon must go back to in clearShowing.
void GameOverWin::makeIcons(const rules::VictoryAward& award) {
  const auto read = services().read();
  // Names are left off the icons when the default language is Vietnamese.
  const bool names = app::ASLanguage::o().defaultName != "vi_vn";
  for (size_t i = 0; i < rules::shownDrops(award); ++i) {
    const auto& drop = award.drops[i];
    DropIcon made{.drop = drop};
    if (drop.isCard) {
      made.icon = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(drop.card.miCardTypeID),
                                                  .lv = drop.card.miCardLv, .showLv = true, .showName = names});
      made.role = true;
    } else {
      const auto& item = drop.item;
      const auto type = static_cast<int32_t>(item.miPropsTypeID);
      // Zero means no role card: the item isn't type 7, the tables are absent, or the rules found
      // none. A type 7 item then falls through to the equipment icon.
      const int32_t card = item.miPropsType == 7 && read ? rules::roleFragmentCard(*read, item.miPropsTypeID) : 0;
      const auto count = static_cast<int32_t>(item.miCount);
      if (card != 0) {
        made.icon = cards::createSmallRoleIcon(
            {.planId = card, .num = count, .isSp = true, .showName = names, .showNum = true});
        made.role = true;
        made.card = card;
      } else {
        // Fragments show their exact count. Other items show at least 1, so a count of 0 reads as
        // 1 and 5 stays 5.
        made.icon = cards::creatSmallEquipIcon({.serverId = item.miPropsID,
                                                    .serverType = static_cast<int32_t>(item.miPropsType),
                                                    .planId = type,
                                                    .num = item.miPropsType == 7 ? count : std::max(count, 1),
                                                    .isSp = item.miPropsType == 7, .showName = names, .showNum = true});
      }
    }
    // A drop whose icon can't be made is skipped, which leaves its cell empty for now. If drop 1
    // fails, drop 2 is placed in cell 2 here but stands at index 1 in the list, and flashIn later
    // moves it to cell 1.
    if (!made.icon) continue;
    const auto cell = rules::dropCell(i);
    made.icon->setName("drop" + std::to_string(i));
    made.icon->setX(cell.x);
    made.icon->setY(cell.y);
    made.icon->setVisible(false);
    area_->addChild(made.icon);
    // Taken before the push, so it is the entry's position in icons_list_ and not the drop number
    // i; the two differ once a drop has been skipped.
    const size_t index = icons_list_.size();
    listen(made.icon, rt::MouseEvent::CLICK, [this, index] { onCardClick(index); });
    icons_.push_back(made.icon);
    icons_list_.push_back(std::move(made));
  }
}

// Treats the current y as the resting place, so callers set it beforehand. The object goes to its
// raised, transparent start at once and waits there for the delay; without that it would be
// visible until its tween began.
void GameOverWin::fadeIn(const std::shared_ptr<rt::DisplayObject>& object, double delay) {
  if (!object) return;
  if (!object->parent()) area_->addChild(object);
  const double y = object->y();
  object->setY(y - kFadeRise);
  object->setAlpha(0);
  rt::TweenVars vars;
  vars.set("y", y).set("alpha", 1);
  vars.delay = delay;
  frame::g::tweens().to(object, kFadeSeconds, std::move(vars));
}

// Lays out the whole sequence in advance, with delays as multiples of kRowSpacing: plate and stage
// name at 0, experience icon at 1 and its text at 2, silver at 3, level at 4, bar at 5. It needs
// award_ to be set, and nextGo sees to that.
void GameOverWin::playThis() {
  const auto& award = *award_;
  const unsigned showing = showing_;
  plate_->setY(kPlateY);
  fadeIn(plate_, 0);
  // Adding a child again moves it to the front. The label was put on the area when it was made,
  // and the plate came later.
  if (stageName_) area_->addChild(stageName_);  // above its plate
  fadeIn(stageName_, 0);
  if (expIcon_) {
    expIcon_->setX(kExpIconX);
    expIcon_->setY(kValueY);
  }
  fadeIn(expIcon_, kRowSpacing);
  fadeIn(expText_, 2 * kRowSpacing);
  if (silverIcon_) {
    silverIcon_->setX(kSilverIconX);
    silverIcon_->setY(kValueY);
  }
  fadeIn(silverIcon_, 3 * kRowSpacing);
  fadeIn(silverText_, 3 * kRowSpacing);
  fadeIn(levelText_, 4 * kRowSpacing);

  barGround_->setX(kBarX);
  barGround_->setY(kBarY);
  fadeIn(barGround_, 5 * kRowSpacing);
  fill_->setX(kBarX + kFillInset);
  fill_->setY(kBarY + kFillDrop);
  const auto read = services().read();
  fill_->setFillWidth(rules::expBarStart(award, *read));
  fadeIn(fill_, 5 * kRowSpacing);
  // The bar starts to fill only after its own fade has ended. startExpBarOf gets the showing
  // number and drops the call if that showing is over.
  frame::g::tweens().delayedCall(5 * kRowSpacing + kFadeSeconds, tap(&GameOverWin::startExpBarOf, showing), fill_);

  // Without a level rise the drops need no room cleared, so they are scheduled now and a tap may
  // end the wait. With a rise tapFinishes_ stays false, so taps do nothing until the timer calls
  // playOver.
  if (!award.levelRose()) {
    isIcoShow = true;
    tapFinishes_ = true;
    showIcos(6 * kRowSpacing);
    // The wait grows with the drops. With three icons it adds 3 × kIconSpacing, the moment the
    // last one flashes, so the end comes kFinishWait after that flash begins.
    const double end = 6 * kRowSpacing + kFinishWait + kIconSpacing * static_cast<double>(icons_.size());
    after(end * kMsPerSecond, [this, showing] {
      if (showing == showing_) playOver();
    });
    return;
  }
  after(kLevelBlockAt * kMsPerSecond, [this, showing] {
    if (showing == showing_) showLevelRows();
  });
  // kRowSpacing + 3 × kLevelRowSpacing is the delay of the fourth level row, so the rows stay for
  // kFinishWait after the last begins to fade in. Adding a row means raising the 3.
  const double end = kLevelBlockAt + kRowSpacing + 3 * kLevelRowSpacing + kFinishWait;
  after(end * kMsPerSecond, [this, showing] {
    if (showing == showing_) playOver();
  });
}

// Shows old and new values side by side, one row after another. It uses the same second plate and
// title as the drops, and playOver later clears both along with the rows.
void GameOverWin::showLevelRows() {
  const auto read = services().read();
  const auto values = rules::levelUpValues(*award_, services().info().user().power(), *read);
  kit::drop(secondTitle_);
  secondPlate_->setY(kSecondPlateY);
  fadeIn(secondPlate_, 0);
  shown(secondTitle_, kit::label(*area_, {.x = kWidth / 2, .y = kSecondPlateY + kPlateTextDrop,
                                          .text = keys::kTextLevelUp, .centred = true}));
  fadeIn(secondTitle_, 0);
  struct Row {
    std::string_view oldText, newText;
    int32_t oldValue, newValue;
  };
  const Row rows[] = {{keys::kTextOldLevel, keys::kTextNewLevel, values.oldLevel, values.newLevel},
                      {keys::kTextOldPower, keys::kTextNewPower, values.oldPower, values.newPower},
                      {keys::kTextOldLeader, keys::kTextNewLeader, values.oldLeader, values.newLeader},
                      {keys::kTextOldBench, keys::kTextNewBench, values.oldBench, values.newBench}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const double y = kRowY + kRowStep * static_cast<double>(i);
    // Row 0 starts at kRowSpacing and row 3 at kRowSpacing + 3 × kLevelRowSpacing; playThis relies
    // on this when it times the end.
    const double delay = kRowSpacing + kLevelRowSpacing * static_cast<double>(i);
    auto oldText = shown(kit::label(*area_, {.x = kOldValueX, .y = y, .text = rows[i].oldText,
                                             .values = {rt::Value(rows[i].oldValue)}}));
    auto newText = shown(kit::label(*area_, {.x = kNewValueX, .y = y, .text = rows[i].newText,
                                             .values = {rt::Value(rows[i].newValue)}}));
    // Set anew each time because fadeIn takes y as the target, and a fade cut short would have
    // left the arrow somewhere above its row.
    arrows_[i]->setY(y);
    fadeIn(arrows_[i], delay);
    fadeIn(oldText, delay);
    fadeIn(newText, delay);
    // Kept so that playOver can drop the rows before the drops take their place. A label that
    // couldn't be made is left out.
    for (auto* t : {&oldText, &newText})
      if (*t) rowTexts_.push_back(*t);
  }
}

// Brings in the plate, the title and then the icons. The first icon comes one kIconSpacing after
// the title starts and each following one a further spacing later. Setting isIcoShow first keeps
// playOver from running this again.
void GameOverWin::showIcos(double delay) {
  isIcoShow = true;
  kit::drop(secondTitle_);
  secondPlate_->setY(kSecondPlateY);
  fadeIn(secondPlate_, delay);
  shown(secondTitle_, kit::label(*area_, {.x = kWidth / 2, .y = kSecondPlateY + kPlateTextDrop,
                                          .text = keys::kTextDrops, .centred = true}));
  fadeIn(secondTitle_, delay);
  for (size_t k = 0; k < icons_list_.size(); ++k)
    flashIn(k, delay + kIconSpacing * static_cast<double>(k + 1));
}

// Prepares a still hidden icon, in the cell of its list position and fully white, and schedules
// its appearance.
void GameOverWin::flashIn(size_t index, double delay) {
  auto icon = icons_list_[index].icon;
  const auto cell = rules::dropCell(index);
  icon->setX(cell.x);
  icon->setY(cell.y);
  setBrightness(*icon, 1);
  frame::g::tweens().delayedCall(delay, tap(&GameOverWin::flashShow, showing_, index), icon);
}

void GameOverWin::flashShow(unsigned showing, size_t index) {
  // A late call could otherwise reach an icon of another showing, since the same index may exist
  // there too.
  if (showing_ != showing || index >= icons_list_.size()) return;
  icons_list_[index].icon->setVisible(true);
  // Ends with the showing (clearShowing), before the icon goes back to its pool.
  flashes_.push_back(frame::g::event().addEnterFrame(
      rt::makeFunction([icon = icons_list_[index].icon, brightness = std::make_shared<double>(1)] {
        // The counter is held by shared pointer so that its value lasts from frame to frame. Once
        // it reaches 0 the handler stays registered but does nothing; the step is clamped at 0
        // because a negative brightness would darken the icon.
        if (*brightness <= 0) return;
        *brightness = std::max(0.0, *brightness - kBrightnessStep);
        setBrightness(*icon, *brightness);
      })));
}

void GameOverWin::startExpBarOf(unsigned showing) {
  if (showing == showing_) startExpBar();
}

// Splits the gain into segments and plays them from the first. The flame is placed at the right
// end of the fill, so the starting width must already be set, as playThis does.
void GameOverWin::startExpBar() {
  segments_ = rules::expBarSegments(*award_, *services().read());
  expPlayCount = 0;
  if (flame_) {
    flame_->setX(fill_->x() + fill_->fillWidth());
    flame_->setY(fill_->y() + kFlameDrop);
    area_->addChild(flame_);
    flame_->gotoPlay(rt::Value(1), 0);
  }
  playSegment(0);
}

// Plays one stretch of the bar and has its tween call the next index on completion, so the
// segments run strictly one after another. An index past the end, which includes an empty list,
// finishes the run.
void GameOverWin::playSegment(size_t index) {
  if (index >= segments_.size()) {
    endExpBar();
    return;
  }
  expPlayCount = static_cast<int>(index) + 1;
  const auto segment = segments_[index];
  // A burst marks the bar starting over: the width drops to 0 before the tween begins, so the
  // tween runs from empty up to segment.to and not from the previous end.
  if (segment.burst) {
    fill_->setFillWidth(0);
    playBurst();
  }
  if (segment.sign) playGongXi();
  // A segment without duration ends the run at this point, and entries after it are not played.
  // The burst and sign above have already been started by then.
  if (segment.seconds <= 0) {
    endExpBar();
    return;
  }
  rt::TweenVars vars;
  vars.set("fillWidth", segment.to);
  // Linear, so the fill moves at an even speed and doesn't slow down at the end of each segment.
  vars.ease = rt::Ease::linear();
  vars.onUpdate = tap(&GameOverWin::followFill);
  // The showing number is bound together with the next index, and playSegmentOf checks it before
  // going on.
  vars.onComplete = tap(&GameOverWin::playSegmentOf, showing_, index + 1);
  frame::g::tweens().to(fillTarget(fill_), segment.seconds, std::move(vars));
}

void GameOverWin::followFill() {
  if (flame_) flame_->setX(fill_->x() + fill_->fillWidth());
}

void GameOverWin::playSegmentOf(unsigned showing, size_t index) {
  if (showing == showing_) playSegment(index);
}

// Called by the end of the chain and again by clearShowing, so resetting flame_ matters: it makes
// the second call harmless and keeps the movie from going back to the pool twice. The flame is
// taken off its parent before it is recovered.
void GameOverWin::endExpBar() {
  if (!flame_) return;
  if (auto p = flame_->parent()) p->removeChild(flame_);
  ui::BitmapMovie::recover(flame_);
  flame_.reset();
}

// Creates the burst on first use and keeps it for later ones. Adding it again brings it above the
// bar, and each call restarts it from frame 1. Without movie data nothing plays and the bar
// carries on.
void GameOverWin::playBurst() {
  if (!burst_) {
    if (auto data = services().bitmapMovie(keys::kMovieBurst)) burst_ = ui::BitmapMovie::create(data, kMovieFps);
    if (!burst_) return;
    burst_->setName("burst");
  }
  burst_->setX(fill_->x() - kBurstLeft);
  burst_->setY(fill_->y() - kBurstUp);
  area_->addChild(burst_);
  burst_->gotoPlay(rt::Value(1), 1, rt::makeFunction([burstEnded = tap(&GameOverWin::burstEnded)] { burstEnded(); }));
}

void GameOverWin::burstEnded() {
  if (burst_)
    if (auto p = burst_->parent()) p->removeChild(burst_);
}

// Swells the sign and shrinks it back around a fixed centre. place() shifts x and y by half the
// scaled size: at width 200 and scale 1.5 the left edge lies 150 left of kSignX, exactly half of
// 300.
void GameOverWin::playGongXi() {
  if (!sign_) return;
  const double w = sign_->bitmapData() ? sign_->bitmapData()->width() : 0;
  const double h = sign_->bitmapData() ? sign_->bitmapData()->height() : 0;
  const auto place = [w, h](double scale) {
    auto info = ui::LiteInfo::create();
    info->set("scaleX", scale).set("scaleY", scale).set("x", kSignX - w * scale / 2).set("y", kSignY - h * scale / 2);
    return info;
  };
  // A segment may call this while the sign is still moving from an earlier one. Old steps are
  // killed and scale and position reset, so the new run starts from normal size.
  ui::LiteManage::killTweensOf(sign_);
  sign_->setScaleX(1);
  sign_->setScaleY(1);
  sign_->setX(kSignX - w / 2);
  sign_->setY(kSignY - h / 2);
  area_->addChild(sign_);
  ui::LiteManage::append(sign_, kSignStepSeconds, place(kSignScale));
  // The same target a second time changes nothing on screen; it holds the sign large for one more
  // step before it shrinks.
  ui::LiteManage::append(sign_, kSignStepSeconds, place(kSignScale));
  auto back = place(1);
  back->onComplete = rt::makeFunction([signShrunk = tap(&GameOverWin::signShrunk, showing_)] { signShrunk(); });
  ui::LiteManage::append(sign_, kSignStepSeconds, back);
}

void GameOverWin::signShrunk(unsigned showing) {
  if (showing != showing_) return;
  after(kSignStaysMs, [this] {
    if (sign_ && sign_->parent()) sign_->parent()->removeChild(sign_);
  });
}

void GameOverWin::onTap() {
  if (tapFinishes_) playOver();
}

// Ends the sequence once, whoever asks first. After a level rise this is a change of scene more
// than an end: the rows leave, the drops come in and the exit button appears while they are still
// flashing.
void GameOverWin::playOver() {
  if (finished_) return;
  finished_ = true;
  tapFinishes_ = false;
  // True only when the level rows were the path taken and a plan exists. Without fight data award_
  // is empty and only the button below remains to be shown.
  if (!isIcoShow && award_) {
    const auto read = services().read();
    if (read && rules::victoryWheel(*award_, *read, services().clientVarInteger(vars::kTurnTable),
                                    services().info().game().inGame()))
      scene::openWindow(keys::kItemTurnTable);
    // The rows, the arrows and the plate go first because showIcos uses the same plate. leave()
    // also kills the plate's tween, so the coming fade doesn't compete with an old one.
    for (auto& t : rowTexts_) kit::drop(t);
    rowTexts_.clear();
    for (auto& a : arrows_) leave(a);
    leave(secondPlate_);
    showIcos(kRowSpacing);  // drops the level rows' title for its own
  }
  exit_->setVisible(true);
  area_->addChild(exit_);
}

// Opens the detail window that fits the drop. What to display is written to the temporary settings
// before the window opens, so it is in place by then. Item types other than 3, 2 and 7 open
// nothing, nor does a type 7 item without a role card.
void GameOverWin::onCardClick(size_t index) {
  if (index >= icons_list_.size()) return;
  const auto& drop = icons_list_[index].drop;
  auto temp = services().settings().asTemp();
  if (drop.isCard) {
    temp.setDisplayBigHeroServerId(drop.card.miCardID);
    scene::openWindow(keys::kItemSelfHeroCard);
    return;
  }
  const auto& item = drop.item;
  if (item.miPropsType == 3) {
    temp.setMaterialTipID(item.miPropsTypeID);
    scene::openWindow(keys::kItemMaterialTip);
  } else if (item.miPropsType == 2) {
    temp.setDisplayBigEquipServerId(item.miPropsID);
    temp.setDisplayBigEquipPlanOrSvr(false);
    scene::openWindow(keys::kItemPropsCard);
  } else if (item.miPropsType == 7 && icons_list_[index].role) {
    temp.setDisplayBigHeroCardId(static_cast<uint32_t>(icons_list_[index].card));
    temp.setDisplayBigCardIsSP(true);
    scene::openWindow(keys::kItemHeroCard);
  }
}

void GameOverWin::thisExit() {
  ui::LiteManage::killAll(false);
  auto info = services().info();
  info.game().setInGameReplay(false);  // the fight is left for good: the next one credits again
  auto copy = info.copy();
  // The route is worked out from the copy data and the material id before any window is closed or
  // module switched.
  const auto route = rules::victoryExit({.fightType = info.FightType(),
                                         .helpFriendType = copy.helpFriendType(),
                                         .helpFriendId = copy.helpFriendId(),
                                         .materialTipId = services().settings().asTemp().MaterialTipID(),
                                         .oldQuality = copy.oldQuality()});
  auto self = sharedAs(this);
  switch (route) {
    case rules::VictoryExit::WorldBoss:
      scene::closeWindow(self);
      scene::switchModule(keys::kItemWorldBoss);
      return;
    case rules::VictoryExit::BefriendStranger: {
      // The id is read first because it is needed after the screen has changed. The stranger
      // leaves the list last, once the window for adding a friend has been opened.
      const uint32_t stranger = copy.helpFriendId();
      scene::closeWindow(self);
      scene::openWindow(keys::kItemFriendAdd);
      info.strangerList().delItem("id", rt::Value(stranger));
      return;
    }
    // The guide step is called first, then the case runs on into the ordinary return to the stage
    // list.
    case rules::VictoryExit::StageListTutorial:
      handle::UserGuideManager::callCopyEndUserGuide(copy.small());
      [[fallthrough]];
    case rules::VictoryExit::StageList:
      scene::closeAllWindows();
      scene::switchModule(keys::kLevelList);
      return;
  }
}

// Takes a showing apart and leaves the lasting parts ready for the next. It runs both on opening
// and on closing, so it has to cope with empty lists and null pointers.
void GameOverWin::clearShowing() {
  flashes_.clear();
  for (auto& made : icons_list_) {
    auto& icon = made.icon;
    frame::g::tweens().killTweensOf(icon);
    // Icons go back to a pool and will be used elsewhere, so tint, alpha and visibility are
    // restored first. One returned while hidden or white could turn up that way on another screen.
    icon->setColorTransform(rt::ColorTransform());
    icon->setAlpha(1);
    icon->setVisible(true);
    if (auto p = icon->parent()) p->removeChild(icon);
    // The two kinds of icon have separate disposal calls; role, set in makeIcons, tells which one
    // made this icon.
    if (made.role) cards::disposeSmallRoleIcon(icon);
    else cards::disposeSmallEquipIcon(icon);
  }
  icons_list_.clear();
  icons_.clear();
  segments_.clear();
  if (exit_) leave(exit_);
  if (banner_) banner_->dispose();
  rowTexts_.clear();  // the texts are the bag's to drop
  for (const auto& part : std::initializer_list<std::shared_ptr<rt::DisplayObject>>{
           plate_, secondPlate_, expIcon_, silverIcon_, barGround_, fill_, burst_})
    leave(part);
  for (auto& a : arrows_) leave(a);
  if (fill_) frame::g::tweens().killTweensOf(fill_);  // the fill's own tweens are keyed by its class
  endExpBar();
}

void GameOverWin::moduleDelStage() {
  // Raised before the clearing, so delayed steps still waiting find a different number and stop.
  ++showing_;
  award_.reset();
  clearShowing();
}

}  // namespace view::battle
