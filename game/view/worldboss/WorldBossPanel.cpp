/*
 * Runs the world-boss screen: it finds the boss activity, asks the server for its boss and draws
 * hit points, ranking, cool-down and buttons from the reply. moduleInit makes the lasting widgets
 * and moduleAddStage the rest, then enters the chain chooseActivity, fetchBoss, showBoss at the
 * step the known data allows. The boss data lives in WorldBossManager and is read afresh by each
 * step, while gate_ and chapter_ name the chosen boss. Fighting leads through goFight to the
 * formation window, and encouraging through an alert to buyStep. A gate of 0 means that no boss is
 * chosen.
 */
#include "game/view/worldboss/WorldBossPanel.h"

#include <algorithm>
#include <string>

#include "engine/display/MouseEvent.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/handle/WorldBossManager.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/combat.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/components/PreviewGreenBar.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/worldboss/HurtPlayerComponent.h"
#include "game/view/worldboss/WorldBossKeys.h"
#include "lib/util/TimeToString.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::worldboss {
namespace {

namespace rules = model::rules;
using handle::WorldBossManager;

// Taken off the height of the centre for the middle background: a centre of 800 gives a background
// of 657.
constexpr double kMiddleLess = 143;
// The boss's box runs from x 20 to 210 and from y 150 to 400, which ends well before the border
// picture at x 296.
constexpr double kBackX = 50, kBackY = 130, kTitleY = 88, kBossX = 20, kBossY = 150, kBossW = 190, kBossH = 250;
constexpr double kBorderX = 296, kBorderY = 150, kTextX = 316;
constexpr double kPowerY = 170, kTimeY = 200, kHpY = 240, kPercentY = 270, kBarX = 304, kBarY = 300, kCoolY = 335;
constexpr double kBarWidth = 312, kStampX = 60, kStampY = 260;
constexpr double kEncourageX = 400, kFightX = 540, kButtonsY = 440;
constexpr double kRewardX = 40, kRewardY = 410, kRewardLabelX = 100, kRewardLabelY = 420;
constexpr double kRankTitleY = 540, kRankTitleTextY = 552;
// How far the bottom bar's round buttons rise above the end of the centre.
constexpr double kBarRise = 55;

rt::Value number(double n) { return rt::Value(n); }

void warn(const std::string& line) { log(frame::LogType::_Warning, line); }

// The boss rows of the activity table, in table order.
std::vector<model::ActivityMessageModel> bossRows() {
  std::vector<model::ActivityMessageModel> out;
  auto read = services().read();
  // Without the tables the list is empty, and moduleAddStage then draws no placeholder boss.
  if (!read) return out;
  for (const auto& row : read->activityMessage().getAll())
    if (row.play_id() == keys::kBossPlayId) out.push_back(row);
  return out;
}

// The first gate of a chapter in table order, 0 without one.
uint32_t firstGate(uint32_t chapter) {
  auto read = services().read();
  if (!read) return 0;
  auto row = read->copyConnection().getItem("chapter_id", number(chapter));
  // No row becomes 0, the value that showGate, fetchBoss and onFight all treat as no gate.
  return row ? static_cast<uint32_t>(row->gate_id()) : 0;
}

// The server's activities are matched by chapter: their activityID holds the chapter id of the
// table.
std::optional<model::ActivityServerModel> serverActivity(uint32_t chapter) {
  return services().info().copy().activityServerInfo().getItem("activityID", number(chapter));
}

// Filled by position, so the order chapter, start, end must match the struct. The times stay in
// seconds; showBoss multiplies by 1000 before comparing with the clock.
rules::BossActivity activityOf(const model::ActivityServerModel& a) {
  return {a.activityID(), a.activityStartTime(), a.activityEndTime()};
}

std::vector<rules::BossActivity> bossCandidates() {
  auto read = services().read();
  // An empty result sends chooseActivity back to the home screen, so missing tables end the same
  // way as no activity.
  if (!read) return {};
  return rules::bossCandidates(read->activityMessage(), services().info().copy().activityServerInfo());
}

rt::Value hpValue(int64_t n) {
  // The rule yields both a text id and the number to put in it, so the done and total figures may
  // each come out in a different unit.
  const auto hp = rules::bossHpNumber(n);
  return rt::Value(lang(hp.text, {number(static_cast<double>(hp.value))}));
}

}  // namespace

std::shared_ptr<WorldBossPanel> WorldBossPanel::create() {
  auto p = std::shared_ptr<WorldBossPanel>(new WorldBossPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  p->redrawMidbg(services().settings().heightCenter() - kMiddleLess);
  return p;
}

WorldBossPanel::WorldBossPanel() = default;

// The return button, the encourage button, the ranking and the reward spot are made here and not
// again in moduleAddStage, which builds the parts that depend on the activity.
void WorldBossPanel::moduleInit() {
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = [] { scene::switchModule(keys::kItemIndex); }});
  encourage_ = kit::button(*this, {.name = "encourage", .x = kEncourageX, .y = kButtonsY, .text = keys::kTextEncourage,
                                   .skin = kit::Skin::BTN_ROUND, .onTap = tap(&WorldBossPanel::onEncourage)});
  // The button was created with a plain text; this adds the bonus figure, which is 0 while there
  // is no boss data.
  showEncourageLabel();
  // The module stands under the top bar: the ranking ends where the bottom bar's buttons begin, so the
  // bar's tabs stay usable (the full stage height less 730 ran under them).
  const double height = std::max(HurtPlayerComponent::kHeight,
                                 std::min(static_cast<double>(services().settings().stageHeight()) - kListHeightLess,
                                          static_cast<double>(services().settings().heightCenter()) - kListY - kBarRise));
  // However short the stage, the height is at least 76, so one whole row stays visible.
  list_ = kit::list<HurtPlayerComponent>(
      *this, {.name = "ranking", .rect = {kListX, kListY, kListWidth, height}, .rowHeight = HurtPlayerComponent::kHeight});
  // The reward-information spot: its picture in a sprite of its own, which takes the touch.
  rewardSpot_ = rt::Sprite::create();
  rewardSpot_->setName("rewardSpot");
  rewardSpot_->setX(kRewardX);
  rewardSpot_->setY(kRewardY);
  kit::picture(*rewardSpot_, {.name = "rewardPicture", .art = keys::kPicRewardSpot});
  addChild(rewardSpot_);
  // The handler captures nothing, so it does not depend on the panel still being there.
  rewardSpot_->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([](rt::Args) -> rt::Value {
                                  alert({.title = lang(keys::kTextAlertTitle), .content = lang(keys::kTextRewardInfo),
                                         .canClose = true, .exit = app::PromptButton{lang(keys::kTextOk), {}}});
                                  return {};
                                }));
}

void WorldBossPanel::moduleAddStage() {
  // A placeholder boss until the activity is known: the first boss row's first gate.
  const auto rows = bossRows();
  // A gate kept from an earlier visit wins. The placeholder's gate is only drawn and not stored in
  // gate_, so fetchBoss and onFight still see 0 and do nothing with it.
  if (gate_ != 0) showGate(gate_);
  else if (!rows.empty()) showGate(firstGate(static_cast<uint32_t>(rows.front().chapter_id())));

  shown(border_, kit::picture(*this, {.name = "border", .x = kBorderX, .y = kBorderY, .art = keys::kPicBorder}));
  // Has to follow showGate, which removes this label. It reads 0 of 0 until showBoss puts in the
  // real figures.
  shown(hpText_, kit::label(*this, {.name = "hp", .x = kTextX, .y = kHpY, .text = keys::kTextHp, .values = {rt::Value("0"), rt::Value("0")}}));
  shown(fight_, kit::button(*this, {.name = "fight", .x = kFightX, .y = kButtonsY, .text = keys::kTextFight, .skin = kit::Skin::YELLOW_3,
                               .onTap = tap(&WorldBossPanel::onFight)}));
  // Greyed until the boss data tells whether the fight runs: a tap before then would be lost without a word.
  if (fight_) fight_->setEnabled(false);
  // An empty text means that no reason is known yet, and onFightClosed then stays silent. It also
  // drops the reason left from an earlier visit.
  closedText_ = {};
  closedValues_.clear();
  // The button itself takes no tap while greyed: the screen tells why it is closed.
  if (fight_) listen(fight_, rt::MouseEvent::CLICK, &WorldBossPanel::onFightClosed);
  shown(rankTitleBg_, kit::picture(*this, {.name = "rankTitleBg", .x = kListX, .y = kRankTitleY, .art = keys::kPicRankTitle}));
  if (rankTitleBg_) rankTitleBg_->setWidth(kListWidth);
  shown(rankTitle_, kit::label(*this, {.name = "rankTitle", .x = kListX + kListWidth / 2, .y = kRankTitleTextY,
                                  .text = keys::kTextRankTitle, .centred = true}));
  // Made anew on each arrival and released on departure, so showBoss can take a null bar_ as the
  // sign that the screen has been left.
  bar_ = components::PreviewGreenBar::create();
  bar_->setName("hpBar");
  bar_->setX(kBarX);
  bar_->setY(kBarY);
  bar_->setBarWidth(kBarWidth);
  bar_->setMax(0);
  bar_->setVars(0);
  bar_->setPrevars(0);
  addChild(bar_);
  shown(rewardLabel_, kit::label(*this, {.name = "rewardLabel", .x = kRewardLabelX, .y = kRewardLabelY, .text = keys::kTextReward}));
  // Boss data from an earlier visit may still be held, so the bonus can be shown before the new
  // reply arrives.
  if (WorldBossManager::bossInfo()) showEncourageLabel();

  auto temp = services().settings().asTemp();
  const double next = temp.getActiveInfoNextTime();
  // The stored time is in milliseconds, like the clock. If it is unset or past, the activity list
  // is asked for first; if it is still ahead, the known list is used, and with a gate chosen as
  // well only the boss is fetched.
  if (next == 0 || next < services().nowMs()) {
    WorldBossManager::getActivityInfo(tap(&WorldBossPanel::chooseActivity), {});
  } else if (gate_ == 0) {
    chooseActivity();
  } else {
    fetchBoss();
  }
}

// Leaves gate_ and chapter_ alone, so the next arrival can go straight to fetching the same boss.
void WorldBossPanel::moduleDelStage() {
  if (bar_ && bar_->parent()) bar_->parent()->removeChild(bar_);
  bar_.reset();
  // The cool-down's ticks were in the bag; it emptied with the departure.
  coolLeft_ = 0;
  // Any tick still holding the old generation now returns at once in tickCoolDown.
  ++coolGeneration_;
}

// Draws the gate's picture, title and power without storing the gate. The hit points and the
// opening time are removed in every case, so a caller that wants them must draw them afterwards,
// as showBoss does.
void WorldBossPanel::showGate(uint32_t gate) {
  auto read = services().read();
  // A gate of 0 is not looked up at all; it and an unknown gate both leave the row empty.
  const auto row = read && gate != 0 ? read->copySmall().getItem("gate_id", number(gate)) : std::nullopt;
  if (bossIcon_) bossIcon_ = cards::disposeBigRoleIcon(bossIcon_);
  shown(hpText_, nullptr);
  shown(time_, nullptr);
  // With no row the old title and power go too, so nothing of the previous boss stays on the
  // screen.
  if (!row) {
    shown(title_, nullptr);
    shown(power_, nullptr);
    return;
  }
  // The middle of the box goes to fitBig: 20 + 190 / 2 = 115 across and 150 + 250 / 2 = 275 down.
  if ((bossIcon_ = cards::createBigRoleIcon({.planId = row->gate_ico()}))) {
    bossIcon_->setName("boss");
    // Drawn around its origin, the picture fills its box left of the boss's figures, whole on the stage.
    strengthen::fitBig(*bossIcon_, kBossX + kBossW / 2, kBossY + kBossH / 2, kBossW, kBossH);
    // Under the return button, which stands over the boss's picture.
    addChildAt(bossIcon_, back_ && back_->parent().get() == this ? getChildIndex(back_) : numChildren());
  }
  // gate_name is a number used as a text id: it is looked up first, and the boss's name it gives
  // is then put into the title text.
  shown(title_, kit::label(*this, {.name = "title", .x = services().settings().stageWidth() / 2.0, .y = kTitleY,
                              .text = keys::kTextTitle, .values = {rt::Value(lang(std::to_string(row->gate_name())))},
                              .centred = true}));
  titleOnBanner(title_);
  shown(power_, kit::label(*this, {.name = "power", .x = kTextX, .y = kPowerY, .text = keys::kTextPower,
                              .values = {number(row->need_power())}}));
}

void WorldBossPanel::chooseActivity() {
  const auto candidates = bossCandidates();
  // No boss activity known to the server: home, once this activation has ended.
  if (candidates.empty()) return after(0, [] { scene::switchModule(keys::kItemIndex); });
  const auto chosen = rules::chooseBossActivity(candidates, services().nowMs());
  // With candidates but none chosen, the placeholder boss stays and the fight button remains
  // greyed, since no boss is fetched.
  if (!chosen) return;
  chapter_ = candidates[*chosen].chapter;
  // A chapter without a gate gives 0: showGate then clears the boss and fetchBoss returns without
  // asking.
  gate_ = firstGate(chapter_);
  showGate(gate_);
  fetchBoss();
}

void WorldBossPanel::fetchBoss() {
  if (gate_ == 0) return;
  WorldBossManager::getWorldBossInfo(gate_, tap(&WorldBossPanel::showBoss), {});
}

// Looked up again on each call and not kept, so the times are those of the server's present list.
// Empty before a chapter is chosen or when its activity has left the list.
std::optional<rules::BossActivity> WorldBossPanel::chosenActivity() const {
  if (chapter_ == 0) return std::nullopt;
  auto a = serverActivity(chapter_);
  if (!a) return std::nullopt;
  return activityOf(*a);
}

void WorldBossPanel::showBoss() {
  const auto boss = WorldBossManager::bossInfo();
  if (!boss || !bar_) return;  // left before the reply
  shown(stamp_, nullptr);  // the hit points and the opening time go with the gate's redraw
  const int64_t total = boss->miBossTotalHP;
  const int64_t done = rules::bossDamageDone(total, boss->miBosCurHP);
  // Starts the count again from the server's seconds on each reply, so any drift in the local
  // ticks is corrected here.
  startCoolDown(boss->miCD);
  showGate(gate_);
  // Without an activity neither the button nor its reason is touched, so after a fresh arrival it
  // stays greyed and silent.
  if (const auto activity = chosenActivity()) {
    const double now = services().nowMs();
    // The general reason holds for a killed boss and for an activity that is over; NotBegun
    // replaces it with the countdown.
    closedText_ = rules::kTextNotNow;
    closedValues_.clear();
    switch (rules::bossPhase(*activity, now)) {
      case rules::BossPhase::NotBegun: {
        // Seconds are brought to milliseconds before the subtraction: a start at 1000 s with the
        // clock at 940000 ms leaves 60000 ms, one minute.
        const rt::Value opensIn(lib::TimeToString::NumberToFromNow(activity->startSeconds * 1000 - now, lang(keys::kTextDays),
                                                                   lang(keys::kTextHours), lang(keys::kTextMinutes)));
        shown(time_, kit::label(*this, {.name = "opensIn", .x = kTextX, .y = kTimeY, .text = keys::kTextOpensIn, .values = {opensIn}}));
        closedText_ = keys::kTextOpensIn;
        // The same value serves the label and the tip, so both name the same waiting time, taken
        // when the boss data was last drawn.
        closedValues_ = {opensIn};
        if (fight_) fight_->setEnabled(false);
        break;
      }
      case rules::BossPhase::Running:
        // A running activity is not enough: with no hit points left the button is greyed and the
        // killed stamp set, even though the time is not up.
        if (boss->miBosCurHP <= 0) {
          if (fight_) fight_->setEnabled(false);
          shown(stamp_, kit::picture(*this, {.x = kStampX, .y = kStampY, .art = keys::kPicKilled}));
        } else if (fight_) {
          fight_->setEnabled(true);
        }
        break;
      case rules::BossPhase::Over:
        shown(stamp_, kit::picture(*this, {.x = kStampX, .y = kStampY, .art = keys::kPicOver}));
        if (fight_) fight_->setEnabled(false);
        break;
    }
  }
  showEncourageLabel();
  bar_->setMax(static_cast<double>(total));
  bar_->setVars(static_cast<double>(done));
  shown(hpText_, kit::label(*this, {.name = "hp", .x = kTextX, .y = kHpY, .text = keys::kTextHp, .values = {hpValue(done), hpValue(total)}}));
  shown(percent_, kit::label(*this, {.name = "percent", .x = kTextX, .y = kPercentY, .text = keys::kTextPercent,
                                .values = {number(static_cast<double>(rules::bossPercent(done, total)))}}));
  showRanking();
}

void WorldBossPanel::showRanking() {
  const auto boss = WorldBossManager::bossInfo();
  if (!list_ || !boss) return;
  auto user = services().info().user();
  const auto& entries = *boss->moBossInstRankData;
  // Places count from 1, and 0 stands for a player outside the ranking, which the row draws with
  // the no-rank badge.
  place_ = 0;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i] && entries[i]->miUserID == user.id()) {
      place_ = static_cast<uint32_t>(i + 1);
      break;
    }
  // The player's own line comes first, whether ranked or not, so a ranked player appears twice:
  // here and among the entries. Empty entries are skipped but keep their place: with the second of
  // three missing, the others show as 1 and 3.
  std::vector<HurtPlayerComponent::Row> rows{{HurtPlayerComponent::OWN, place_, user.name(), user.id(), double(boss->miTotalDamage)}};
  for (size_t i = 0; i < entries.size(); ++i)
    if (const auto& e = entries[i])
      rows.push_back({HurtPlayerComponent::ENTRY, static_cast<uint32_t>(i + 1), e->mstrName, e->miUserID, double(e->miDamage)});
  kit::fill(list_, rows, &HurtPlayerComponent::fill);
}

void WorldBossPanel::startCoolDown(uint32_t seconds) {
  auto temp = services().settings().asTemp();
  // The end of the cool-down is stored as a clock time: 30 seconds from now is now + 30000.
  // Multiplying by a double keeps a large count from wrapping in 32 bits.
  temp.setWorldBossFightNextTime(services().nowMs() + seconds * 1000.0);
  // Raised before anything else can return, so a chain of ticks from an earlier call stops.
  // Otherwise two chains would run and the seconds would fall twice as fast.
  ++coolGeneration_;
  coolLeft_ = seconds;
  if (seconds == 0) {
    shown(coolText_, nullptr);
    return;
  }
  shown(coolText_, kit::label(*this, {.name = "coolDown", .x = kTextX, .y = kCoolY, .text = keys::kTextCoolDown,
                                 .values = {number(seconds)}}));
  // Copied for the tick, which compares its copy with the member to learn whether it is still the
  // current chain.
  const uint32_t generation = coolGeneration_;
  after(1000, [this, generation] { tickCoolDown(generation); });
}

void WorldBossPanel::tickCoolDown(uint32_t generation) {
  // Stops a tick that a newer count or a departure has overtaken, and keeps the unsigned count
  // from going below 0.
  if (generation != coolGeneration_ || coolLeft_ == 0) return;
  --coolLeft_;
  // At 0 the label goes and no further tick is set: a count of 3 shows 3, 2 and 1 and is gone
  // after the third tick.
  if (coolLeft_ == 0) {
    shown(coolText_, nullptr);
    return;
  }
  shown(coolText_, kit::label(*this, {.name = "coolDown", .x = kTextX, .y = kCoolY, .text = keys::kTextCoolDown,
                                 .values = {number(coolLeft_)}}));
  after(1000, [this, generation] { tickCoolDown(generation); });
}

void WorldBossPanel::onFight() {
  if (gate_ == 0) return;  // no activity chosen yet: nothing to fight
  // Cleared on every tap, so a paid skip from an earlier fight does not carry over; only
  // skipCoolDown sets it again.
  services().settings().asTemp().setWorldBossMoneyFight(false);
  // With no cool-down running the formation opens at once; otherwise the player is first asked to
  // pay for the skip.
  if (rules::bossFight(coolDownRunning()) == rules::BossFight::Fight) return goFight();
  alert({.title = lang(keys::kTextAlertTitle),
         .content = lang(keys::kTextSkip, {number(rules::kBossSkipPrice)}),
         .yes = app::PromptButton{lang(keys::kTextOk), tap(&WorldBossPanel::skipCoolDown)},
         .no = app::PromptButton{lang(keys::kTextCancel), {}}});
}

void WorldBossPanel::onFightClosed() {
  // This listener hears clicks in either state, so it must leave an enabled button to onFight.
  if (!fight_ || fight_->enabled() || closedText_.empty()) return;
  services().tips(closedText_, closedValues_);
}

void WorldBossPanel::skipCoolDown() {
  // Having exactly the price is enough. The balance is read when the player confirms, not when the
  // alert was opened.
  if (services().info().user().rmb() < rules::kBossSkipPrice) {
    alert({.title = lang(keys::kTextAlertTitle), .content = lang(keys::kTextSkipShort), .canClose = true,
           .exit = app::PromptButton{lang(keys::kTextOk), {}}});
    return;
  }
  // Only the flag is set here; no ingots are taken from the model at this point.
  services().settings().asTemp().setWorldBossMoneyFight(true);
  goFight();
}

// Everything the formation window needs is written before it opens: the fight type, the gate,
// which goes into both the copy data and the temporary settings, and no helping friend, so that
// one from an earlier fight is not taken along.
void WorldBossPanel::goFight() {
  auto info = services().info();
  info.setFightType(3);
  auto copy = info.copy();
  copy.setHelpFriendId(0);
  copy.setHelpFriendType(0);
  copy.setSmall(gate_);
  services().settings().asTemp().setWorldBossID(gate_);
  scene::openWindow(keys::kItemFormation);
}

rules::EncourageVars WorldBossPanel::encourageVars() {
  rules::EncourageVars vars;
  auto& s = services();
  // Pairs each variable's name with the field it fills, so a new variable needs one more pair and
  // gets the same missing-value warning.
  const std::pair<std::string_view, std::optional<int64_t>*> read[] = {
      {keys::kVarPercent, &vars.percent}, {keys::kVarHonourCost, &vars.honourCost},
      {keys::kVarGoldCost, &vars.goldCost}, {keys::kVarBigGoldCost, &vars.bigGoldCost}};
  for (const auto& [name, slot] : read) {
    *slot = s.clientVarIfSet(name);
    // The field stays empty and the loop goes on, so one missing variable does not hide the others
    // from the log.
    if (!*slot) warn(std::string(keys::kLogNoEncourageVar) + std::string(name));
  }
  return vars;
}

void WorldBossPanel::showEncourageLabel() {
  if (!encourage_) return;
  const auto boss = WorldBossManager::bossInfo();
  rules::EncourageVars vars;
  // Only the percentage is read, and not through encourageVars, so that a redraw does not fill the
  // log with warnings about costs it does not need.
  vars.percent = services().clientVarIfSet(keys::kVarPercent);
  // Steps bought times the percentage of one step: 3 steps of 10 give 30. The steps are widened
  // first, so the product is worked out in 64 bits.
  const int64_t bonus = boss ? static_cast<int64_t>(boss->miBufferTimes) * rules::encourageStepPercent(vars) : 0;
  encourage_->setButtonByType(kit::Skin::BTN_ROUND, std::string(keys::kTextEncourage), "", std::to_string(bonus));
}

// Gathers the facts, lets the rules choose the offer, and then either tells the player why there
// is none or asks for confirmation.
void WorldBossPanel::onEncourage() {
  const auto boss = WorldBossManager::bossInfo();
  if (!boss || gate_ == 0) {
    // Before the first boss data there is nothing to buy a step for.
    warn(std::string(keys::kLogNoBossData));
    // Called with empty facts just for its text, so the wording of the refusal comes from the same
    // rules as the other answers.
    alert({.title = lang(keys::kTextAlertTitle), .content = lang(rules::encourageStep({}, {}).text), .canClose = true,
           .exit = app::PromptButton{lang(keys::kTextOk), {}}});
    return;
  }
  auto user = services().info().user();
  const auto activity = chosenActivity();
  rules::EncourageFacts facts{.steps = boss->miBufferTimes,
                              .running = activity && rules::bossRunning(*activity, services().nowMs()),
                              .bossAlive = boss->miBosCurHP > 0,
                              .honour = user.honor(),
                              .vip = user.vip()};
  const auto vars = encourageVars();
  const auto step = rules::encourageStep(facts, vars);
  std::vector<rt::Value> values;
  // The values must match the places in the offer's text. Ingots asked in place of honour need
  // three: the bonus, the honour cost and the ingot price. The other two paid offers need the
  // bonus and the price.
  switch (step.offer) {
    case rules::EncourageOffer::IngotsForHonour:
      values = {number(step.bonus), number(vars.honourCost.value_or(0)), number(step.price)};
      break;
    case rules::EncourageOffer::Honour:
    case rules::EncourageOffer::BigIngots: values = {number(step.bonus), number(step.price)}; break;
    default: break;
  }
  // An unpaid step is an answer and not a sale: its text is shown with a single button, and
  // nothing is sent.
  if (!step.paid()) {
    alert({.title = lang(keys::kTextAlertTitle), .content = lang(step.text), .canClose = true,
           .exit = app::PromptButton{lang(keys::kTextOk), {}}});
    return;
  }
  // The step travels with the confirm button, so buyStep charges the very price this alert showed,
  // even if the client variables or the boss data change while it is open.
  alert({.title = lang(keys::kTextAlertTitle), .content = lang(step.text, values),
         .yes = app::PromptButton{lang(keys::kTextOk), tap(&WorldBossPanel::buyStep, step)},
         .no = app::PromptButton{lang(keys::kTextCancel), {}}});
}

void WorldBossPanel::buyStep(rules::EncourageStep step) {
  // The step is paid once the server has taken it, whatever became of the screen; the label redraws only
  // while it lives.
  WorldBossManager::sendGuWu(gate_,
                             [step, redraw = tap(&WorldBossPanel::showEncourageLabel)] {
                               // Fetched when the reply comes, so the price is taken off the
                               // balance of that moment and not off the one seen when the alert
                               // opened.
                               auto user = services().info().user();
                               // The step's goods decide the purse: with 50 honour and a price of
                               // 20 the model ends at 30, and the ingots are left alone.
                               if (step.goods == rules::kGoodsHonour)
                                 user.setHonor(static_cast<int32_t>(user.honor() - step.price));
                               else user.setRmb(user.rmb() - static_cast<double>(step.price));
                               // Comes last, once the price is off the model.
                               redraw();
                             },
                             {});
}

}  // namespace view::worldboss
