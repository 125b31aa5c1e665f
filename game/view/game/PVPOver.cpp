/*
 * Fills a result screen from the published battle each time it comes on stage. The fixed parts, a
 * veil, an area with the banner and three buttons, are built once in moduleInit; moduleAddStage
 * then fits them to the stage, clears the last result and calls fill. fill settles victory_ first,
 * because the choice of texts, sounds and rows follows from it, and lays the rows out downwards
 * with a running y. The replay flag in the game info links the buttons to fill: replay sets it,
 * back clears it, and fill credits the award only while it is off.
 */
#include "game/view/game/PVPOver.h"

#include <cmath>

#include "frame/g.h"
#include "game/control/BattleFetch.h"
#include "game/model/BattleModel.h"
#include "game/model/info_copy.h"
#include "game/model/system_temp.h"
#include "game/control/Scene.h"
#include "game/handle/PVPDataManager.h"
#include "game/model/rules/ResultAwards.h"
#include "game/view/components/Kit.h"
#include "game/view/game/Flyflag.h"
#include "game/view/game/ResultKeys.h"
#include "ui/display/BitmapText.h"

namespace view::battle {
namespace {

namespace keys = resultkeys;

namespace rules = ::model::rules;

constexpr uint32_t kArena = 1, kGuildWar = 2;
constexpr size_t kGuildRows = 4;  // rows from the guild coins on

}  // namespace

std::shared_ptr<PVPOver> PVPOver::create() { return std::shared_ptr<PVPOver>(new PVPOver()); }

PVPOver::PVPOver() {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

PVPOver::~PVPOver() = default;

void PVPOver::moduleInit() {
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
  // Captions, actions and kButtonX are matched by index, so a change of order has to be made in
  // all three.
  const std::string_view texts[3] = {keys::kPvpReplay, keys::kPvpCompare, keys::kPvpReturn};
  void (PVPOver::*actions[3])() = {&PVPOver::replay, &PVPOver::compare, &PVPOver::back};
  for (size_t i = 0; i < 3; ++i)
    buttons_[i] = kit::button(*area_, {.x = kButtonX[i], .y = kButtonY, .text = texts[i], .skin = kit::Skin::GREEN_2,
                                       .onTap = tap(actions[i])});
}

// Gives null for a name not on show, such as "rating" after a defeat.
std::shared_ptr<ui::BitmapText> PVPOver::text(std::string_view name) const {
  for (const auto& [n, t] : texts_)
    if (n == name) return t;
  return nullptr;
}

// A label is listed under its name only if it was really created, so text() does not hand out an
// entry that is null.
void PVPOver::label(std::string_view name, double x, double y, std::string_view id, std::vector<rt::Value> values) {
  if (auto t = shown(kit::label(*area_, {.name = name, .x = x, .y = y, .text = id, .values = std::move(values)})))
    texts_.emplace_back(std::string(name), t);
}

void PVPOver::clear() {
  banner_->dispose();
  // The texts, stars and badge are the bag's to drop.
  texts_.clear();
  stars_.clear();
}

void PVPOver::moduleAddStage() {
  auto sys = services().settings();
  const double height = sys.stageHeight();
  // Centres the 900-high design: a stage of 1000 gives y = 50, one of 800 gives y = -50.
  area_->setY(std::trunc((height - kDesignHeight) / 2));
  auto& g = veil_->graphics();
  g.clear();
  g.beginFill(0x000000, kVeilAlpha);
  // The veil is a sibling of area_, so the vertical shift does not move it. It spans at least 0 to
  // 640 and widens with the stage: edges at -100 and 740 give a width of 840.
  const double left = std::min<double>(0, sys.stageStartX());
  const double right = std::max<double>(kWidth, sys.stageEndX());
  g.drawRect(left, 0, right - left, std::max(height, kDesignHeight));
  g.endFill();
  clear();
  fill();
}

// Looks for the name in the fight list first, then in the scratch record, then in the kept pair.
// The kept name counts only if its id matches, so another opponent's name is not shown by mistake;
// with no match the result is empty.
std::string PVPOver::resolveOpponent() {
  auto info = services().info();
  auto temp = services().settings().asTemp();
  const uint32_t id = temp.PvPFightID();
  if (auto entry = info.pvpFightList().getItem("userID", rt::Value(id))) return entry->strName();
  const std::string stored = temp.PvPFightName();
  if (stored.empty()) return id == keptOpponentId_ ? keptOpponentName_ : std::string();
  // The scratch name is used up here. It has to be kept in the members below, or the next fill for
  // this fight would find nothing.
  temp.setPvPFightName("");
  keptOpponentId_ = id;
  keptOpponentName_ = stored;
  // The army cache may not hold this opponent (a fight not started from a cached list): nothing to name.
  if (auto army = handle::PVPDataManager::getArmyDataByID(id)) {
    ::model::InfoPlayerPVPModel player;
    player.setStrName(stored);
    player.setUserID(id);
    army->pvpdata = player;
  }
  return stored;
}

void PVPOver::fill() {
  const auto battle = ::game::control::publishedBattle();
  if (!battle) {
    frame::g::mlog("【错误】对战结果界面没有战斗数据");
    return;
  }
  auto info = services().info();
  const uint32_t fightType = info.FightType();
  // Has to precede the first use of side(), which reads victory_ at the time of the call.
  victory_ = battle->combatResult == 0 || battle->combatResult == 3;
  const auto side = [this](const keys::PvpText& t) { return victory_ ? t.win : t.lose; };

  services().playSound(victory_ ? keys::kSoundWin : keys::kSoundLose, keys::kSoundTeam);
  banner_->play(victory_ ? Flyflag::WIN : Flyflag::LOSE, victory_ ? static_cast<int32_t>(battle->curInstQuality) : 0);

  opponent_ = resolveOpponent();
  double y = kRowTop;
  label("title", kLabelX, y, side(keys::kPvpTitle));
  label("opponent", kOpponentX, y, side(keys::kPvpOpponent), {rt::Value(opponent_)});
  y += kRowStep;
  label("rounds", kLabelX, y, side(keys::kPvpRounds));
  label("roundsValue", kValueX, y, side(keys::kPvpAmount), {rt::Value(roundsOf(*battle))});
  y += kRowStep;
  if (victory_) {
    label("rating", kLabelX, y, keys::kPvpRating);
    const int32_t stars = static_cast<int32_t>(battle->curInstQuality);
    for (int32_t i = 0; i < 3; ++i) {
      // A rating of 2 draws stars at x = 360 and 410; the third, at 460, needs a rating of exactly
      // 3, the same condition as for the badge.
      if (stars < i + 1 || (i == 2 && stars != 3)) continue;
      if (auto s = shown(kit::picture(*area_, {.name = "star" + std::to_string(i), .x = kStarX + kStarStep * i,
                                               .y = y + kStarDrop, .art = keys::kPicPvpStar})))
        stars_.push_back(s);
    }
    if (stars == 3)
      shown(badge_, kit::picture(*area_, {.name = "perfectWin", .x = kBadgeX, .y = y + kStarDrop, .art = keys::kPicPerfectWin}));
    // Only a victory uses up this line. The currency rows therefore start at y = 440 after a
    // victory and at 390 after a defeat.
    y += kRowStep;
  }

  // Without an award the rows still appear, with 0 as their amounts.
  const auto shown = battle->award ? rules::pvpAward(*battle->award) : rules::PvpAward{};
  const size_t rows = fightType == kGuildWar ? rules::kPvpRows : kGuildRows;
  for (size_t i = 0; i < rows; ++i) {
    const std::string n = std::to_string(i);
    label("row" + n, kLabelX, y, side(keys::kPvpRows[i]));
    label("value" + n, kValueX, y, side(keys::kPvpAmount), {rt::Value(shown.rows[i].value_or(0))});
    y += kRowStep;
  }
  // Every activation comes through here, so crediting during a replay would pay the same award
  // again.
  if (battle->award && !info.game().inGameReplay())
    if (const auto read = services().read()) rules::creditPvp(info, *battle->award, *read);

  if (victory_) {
    auto temp = services().settings().asTemp();
    if (fightType == kArena) temp.setPvPDataInvalid(true);
    if (fightType == kGuildWar) temp.setBangzhanDataInvalid(true);
  }
}

uint32_t PVPOver::roundsOf(const ::game::model::BattleModel& battle) {
  // A duel's or a stronghold's reply brings every round with it and no round download names a total.
  if (battle.totalRoundCount > 0) return battle.totalRoundCount;
  return static_cast<uint32_t>(battle.round.size());
}

void PVPOver::replay() {
  // Set before the battle window opens, so the result that follows the replay already finds the
  // flag on and credits nothing.
  services().info().game().setInGameReplay(true);
  scene::closeAllWindows();
  scene::openWindow(keys::kItemBattle);
}

void PVPOver::compare() {
  auto info = services().info();
  // Only the arena names the player to compare with here; other fights open the window with that
  // id untouched.
  if (info.FightType() == kArena) {
    auto temp = services().settings().asTemp();
    temp.setComparePlayerID(temp.PvPFightID());
  }
  scene::openWindow(keys::kItemCompare);
}

void PVPOver::back() {
  services().info().game().setInGameReplay(false);  // the fight is left for good: the next one credits again
  // A fight type other than these two clears the flag but switches to no module.
  switch (services().info().FightType()) {
    case kArena: scene::switchModule(keys::kItemArena); break;
    case kGuildWar: scene::switchModule(keys::kItemGuildWar); break;
    default: break;
  }
}

void PVPOver::moduleDelStage() { clear(); }

}  // namespace view::battle
