/*
 * Runs a campaign fight wave by wave: it asks for a wave's start, publishes the battle from the
 * reply, then requests the missing rounds until the battle holds totalRoundCount of them. The
 * outcome is booked from the start reply, before the remaining rounds arrive: gates opened, clear
 * counted, cost paid. The published battle and the game's field index carry the state between
 * requests, and both must be set before downloadRounds runs. Each round reply either finishes the
 * wave or leads to the next request, with a limit on replies that bring nothing new.
 */
#include "game/control/ControlRound.h"

#include <algorithm>
#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/language/LanguageManage.h"
#include "game/control/ControlKeys.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/model/rules/cards/CampaignRules.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/net/combat.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {
namespace {

// The combatResult values that onStartReply acts on. Any other value counts no clear and reports
// no ending, yet the rounds are still fetched.
constexpr uint32_t kCombatVictory = 3;
constexpr uint32_t kCombatDefeat = 1;
constexpr uint32_t kCombatRoundLimit = 2;
constexpr int32_t kQuestGateCleared = 56;
constexpr uint32_t kActivityChapter = 3;

// Clamps instead of truncating, so -1 becomes 0 and 300 becomes 255 where a plain cast to a byte
// would give 255 and 44.
uint32_t byteOf(int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, 255)); }

}  // namespace

std::shared_ptr<ControlRound> ControlRound::create(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys,
                                                   Hooks hooks) {
  auto self = std::make_shared<ControlRound>(loop, std::move(info), std::move(sys), std::move(hooks));
  self->registerBridge();
  return self;
}

ControlRound::ControlRound(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys, Hooks hooks)
    : BattleFetcher(std::move(info), std::move(sys), std::move(hooks.fetch), keys::kRoundKey, false),
      loop_(loop),
      openGate_(std::move(hooks.openGate)) {}

// Begins the wave named by field, or resumes it when a battle is already published, so an
// interrupted download does not send a second start request.
void ControlRound::start() {
  emptyReplies_ = 0;
  auto copy = info_.copy();
  // The stage's rating before this fight, taken before its first wave is asked for: the start reply of a
  // one-wave victory already counts the clear, and the story and the tutorial ask whether it had been cleared.
  if (info_.game().field() == 0) {
    const auto record = copy.serverInfo().getItem("id", copy.small());
    copy.setOldQuality(record ? static_cast<int32_t>(record->quality()) : 0);
  }
  if (publishedBattle()) {
    downloadRounds();
    return;
  }
  auto rq = std::make_shared<net::CS_PACK_PLAYER_START_COMBAT_RQ1>();
  rq->miInstID = copy.small();
  rq->miCombatIdx = byteOf(info_.game().field());
  const Formation f = formation(info_, sys_, copy.helpFriendId());
  rq->miPosCount = 9;
  *rq->moPosSet = f.slots;
  rq->miAssitID = f.assistId;
  rq->miAssitPosIdx = f.assistSlot;
  fetch(rq, kFightStart, "[通知:后端]获取战斗错误，包ID没有对应上",
        [this](net::SC_PACK_PLAYER_START_COMBAT_RS1& rs) { onStartReply(rs); },
        [this](uint32_t code) { refuseStart(code); });
}

void ControlRound::onStartReply(net::SC_PACK_PLAYER_START_COMBAT_RS1& rs) {
  auto battle = battleOfCampaignStart(rs);
  // Published first because downloadRounds and finish read the battle back through
  // publishedBattle; unpublished, downloadRounds would call start again.
  publishBattle(battle);
  openGates(*battle);
  if (rs.miCombatIdx == 0) reportProgress(1);
  if (battle->combatResult == kCombatVictory) countClear(*battle);
  if (battle->combatResult == kCombatDefeat) reportProgress(3);
  if (battle->combatResult == kCombatRoundLimit) reportProgress(3, "回合数最大");
  // From here field is one past the running wave: the reply for wave 0 stores 1. downloadRounds
  // subtracts the one again, and a later start asks for wave 1 and keeps the old rating.
  info_.game().setField(static_cast<int32_t>(rs.miCombatIdx) + 1);
  // Must precede finish, which would otherwise still see the helper's id and handle the blessing a
  // second time.
  if (rs.miAssitPlayerInvalid == 1) assistUsed(*battle);
  if (battle->round.size() >= battle->totalRoundCount) {
    finish();
  } else {
    downloadRounds();
  }
}

// The hook runs for every listed gate, known or not, while a progress row is added only when the
// id has none, so a repeated gate keeps its record.
void ControlRound::openGates(const model::BattleModel& battle) {
  auto progress = info_.copy().serverInfo();
  for (uint32_t gate : battle.nextInstIDList) {
    if (openGate_) openGate_(gate);
    if (!progress.getItem("id", gate)) {
      ::model::CopyServerModel row;
      row.setId(gate);
      progress.addItem(row);
    }
  }
  if (!battle.nextInstIDList.empty()) frame::g::event().runEventBridge(keys::kGateCountChanged);
}

void ControlRound::countClear(const model::BattleModel& battle) {
  auto copy = info_.copy();
  const uint32_t gate = copy.small();
  auto progress = copy.serverInfo();
  auto record = progress.getItem("id", gate);
  if (!record) {
    ::model::CopyServerModel row;
    row.setId(gate);
    progress.addItem(row);
    // Looked up again so that the count and rating below go to the list's own entry.
    record = progress.getItem("id", gate);
    frame::g::event().runEventBridge(keys::kGateCountChanged);
  }
  if (record) {
    record->setTimes(record->times() + 1);
    // The rating only rises: a stored 2 becomes 3 after a 3, and stays 3 after a later 1.
    if (battle.curInstQuality > record->quality()) record->setQuality(battle.curInstQuality);
  }
  frame::g::event().runEventBridge(keys::kQuestStageChanged);
  // Builds a fresh object per call, so the two bridges do not share one mutable value.
  auto cleared = [gate] { return rt::Value(rt::Object::create({{"copyId", gate}})); };
  frame::g::event().runEventBridge(keys::kQuestSectHandFinish, kQuestGateCleared, cleared());
  frame::g::event().runEventBridge(keys::kQuestAllianceHandFinish, kQuestGateCleared, cleared());
  auto user = info_.user();
  if (const ::model::ReadModel* tables = read()) {
    if (auto row = tables->copySmall().getItem("gate_id", static_cast<int32_t>(gate))) {
      using namespace ::model::cards;
      if (auto cost = fightCharge(*row, FightKind::Campaign, FightReply::Result, static_cast<int32_t>(battle.combatResult)))
        payFight(user, *cost);
    }
  }
  // Set after payFight, so the battle's curSpirit is the value that remains, and it is set even
  // when no table row gives a cost.
  user.setPower(static_cast<int32_t>(battle.curSpirit));
  reportProgress(2);
}

void ControlRound::assistUsed(const model::BattleModel&) {
  auto copy = info_.copy();
  const uint32_t helper = copy.helpFriendId();
  if (copy.helpFriendType() == 1) {
    blessFriend(helper);
  } else {
    info_.strangerList().delItem("id", helper);
  }
  copy.setHelpFriendId(0);
}

// Returns false when the id is not in the friend list. The stamp is the current second plus the
// configured hours: 2 hours at second 1000000 gives 1007200. Without tables the hours are 0 and
// the stamp is the present time. It is overwritten, not extended, so repeated calls do not add up.
bool ControlRound::blessFriend(uint32_t friendId) {
  auto friendRow = info_.friendList().getItem("id", friendId);
  if (!friendRow) return false;
  int64_t hours = 0;
  if (const ::model::ReadModel* tables = read())
    hours = ::model::progression::ClientVars(tables->clientVarsConfig()).integer(::model::cards::kFriendBlessing);
  const double nowSeconds = std::floor(loop_.wallClockMs() / 1000.0);
  friendRow->setFriendBlessing(static_cast<uint32_t>(std::max(0.0, nowSeconds + static_cast<double>(hours) * 3600)));
  return true;
}

std::string ControlRound::progressText() const {
  auto copy = info_.copy();
  const uint32_t kind = copy.seleteType();
  std::string text = kind == 1 ? "副本" : kind == 2 ? "精英" : kind == kActivityChapter ? "活动" : "";
  const ::model::ReadModel* tables = read();
  if (!tables) return text;
  // A missing row leaves its part empty; the blanks stay, so the parts keep their places.
  std::string chapter;
  const auto big = static_cast<int32_t>(copy.big());
  if (kind == kActivityChapter) {
    if (auto row = tables->activityMessage().getItem("chapter_id", big))
      chapter = frame::g::language().getString(std::to_string(row->chapter_name_sim()));
  } else if (auto row = tables->copyBig().getItem("chapter_id", big)) {
    chapter = frame::g::language().getString(std::to_string(row->chapter_name_sim()));
  }
  std::string gate;
  if (auto row = tables->copySmall().getItem("gate_id", static_cast<int32_t>(copy.small())))
    gate = frame::g::language().getString(std::to_string(row->gate_name()));
  return text + " " + chapter + " " + gate;
}

// Kind 1 marks the first wave's start, 2 a victory, 3 a defeat or the round limit, the latter with
// a reason.
void ControlRound::reportProgress(int kind, const std::string& reason) {
  frame::g::event().runEventBridge(keys::kProgressStats, kind, progressText(), reason);
}

void ControlRound::downloadRounds() {
  auto battle = publishedBattle();
  if (!battle) {
    start();
    return;
  }
  if (battle->round.size() >= battle->totalRoundCount) {
    finish();
    return;
  }
  auto rq = std::make_shared<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ>();
  rq->miCombatIdx = byteOf(static_cast<int64_t>(info_.game().field()) - 1);
  // The number of rounds already held tells the server where to continue: with 5 of 12 it sends 5.
  rq->miGetedRoundCount = byteOf(static_cast<int64_t>(battle->round.size()));
  fetch(
      rq, kRoundFetch, "获取战斗小包，包ID没有对应上", [this](net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs) { onRoundReply(rs); },
      [this](uint32_t code) {
        failed();
        socketError(code);
      },
      [this, battle](const net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs) { return copyOfTakenReply(battle, rs, replies_); });
}

void ControlRound::onRoundReply(net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs) {
  auto battle = publishedBattle();
  if (!battle) {
    // Deleted while the request was out: nothing to extend, so the wave starts again.
    start();
    return;
  }
  const RoundsTaken taken = addMissingRounds(battle, rs, replies_, this);
  if (battle->round.size() >= battle->totalRoundCount) {
    finish();
    return;
  }
  // Counts consecutive replies without a new round; one added round resets it. If repeat were 3,
  // the fourth empty reply in a row would give up. Without this limit, empty replies would keep
  // the requests going forever.
  emptyReplies_ = taken.added == 0 ? emptyReplies_ + 1 : 0;
  if (emptyReplies_ > kRoundFetch.repeat) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                            "获取战斗小包没有新的回合, 已有" + std::to_string(battle->round.size()) + "/" +
                                std::to_string(battle->totalRoundCount));
    emptyReplies_ = 0;
    unusableReply();
    return;
  }
  downloadRounds();
}

void ControlRound::finish() {
  // Fetched before complete so the log below still has the battle.
  auto battle = publishedBattle();
  complete();
  if (battle) logBattleJson(this, *battle);
  auto copy = info_.copy();
  const uint32_t helper = copy.helpFriendId();
  // A helper id of 0 means there is none or assistUsed has already dealt with it.
  if (copy.helpFriendType() == 1 && helper != 0 && !blessFriend(helper)) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                            "[通知:前端]好友数据里缺乏 ID 为 : " + std::to_string(helper));
  }
}

}  // namespace game::control
