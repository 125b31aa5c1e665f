/*
 * Turns configuration rows, player progress and clock values into decisions the campaign screens
 * can draw or act on. chapterRow and stageRow combine the lock and star rules with text slots, and
 * stageTap then reads the flags stageRow set to route a touch. The assist functions share two
 * predicates, so counting candidates and listing them agree. Apart from SweepGuard, which
 * remembers its last accepted tap, results depend on the arguments alone. Times come partly in
 * milliseconds and partly in seconds, so units matter when calling these.
 */
#include "game/model/rules/cards/CampaignChoiceRules.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace model::cards {

bool activityListDue(double nextTimeMs, double nowMs) { return nextTimeMs == 0 || nextTimeMs <= nowMs; }

double activityNextTime(bool accepted, double nowMs, uint32_t nextRefreshSeconds) {
  return accepted ? nowMs + nextRefreshSeconds * 1000.0 : nowMs + kActivityRetryMs;
}

ActivityWindow activityWindow(uint32_t id, int32_t remainStart, int32_t remainEnd, double nowMs) {
  // The present is floored first so that both ends are whole seconds. At 5900 ms, remaining times
  // of -3 and 10 give a window from 2 to 15.
  const double second = std::floor(nowMs / 1000);
  return {id, second + remainStart, second + remainEnd};
}

// The start instant already counts as Running and the end instant as Ended. Bounds are in seconds
// and the clock in milliseconds, hence the factor 1000.
ActivityState activityState(double startSeconds, double endSeconds, double nowMs) {
  if (nowMs < startSeconds * 1000) return ActivityState::NotStarted;
  if (nowMs < endSeconds * 1000) return ActivityState::Running;
  return ActivityState::Ended;
}

ChapterRow chapterRow(const CopyConnectionModel_ArrayLib& connections, const CopyConditionModel_ArrayLib& conditions,
                      const OpenFlags& flags, const Progress& progress, int32_t chapterId, int32_t mainProgress,
                      int32_t playerLevel) {
  ChapterRow row;
  // Set before the lock test, so a locked chapter can carry isNewOpen too.
  row.isNewOpen = chapterIsNew(connections, progress, chapterId, mainProgress);
  if (!chapterEnterable(conditions, chapterId, flags, playerLevel)) {
    auto c = conditions.getItem("chapter_or_gate_id", chapterId);
    row.txt1 = {"GZA01003", {}};
    row.txt3 = {"GZA09002", {}};
    // Only a level lock (71) fills these slots; a chapter locked by a gate (72) leaves txt4 and
    // txt5 empty, which hides them.
    if (c && c->action_type() == 71) {
      row.txt4 = {"GZA06002", {}};
      row.txt5 = {"GZA07002", {c->condition_value_min()}};
    }
    return row;
  }
  row.isOkFlag = true;
  row.showStar = true;
  row.txt1 = {row.isNewOpen ? "GZA01001" : "GZA01002", {}};
  row.txt3 = {"GZA11101",
              {chapterStars(connections, flags, progress, chapterId), chapterMaxStars(connections, chapterId)}};
  return row;
}

// Builds the row in layers: defaults, recorded progress, lock state, sweep right, then the daily
// limit. Later layers overwrite earlier ones, so their order matters.
StageRow stageRow(const CopySmallModel& gate, int32_t kind, const CopyConditionModel_ArrayLib& conditions,
                  const Progress& progress, int32_t mainProgress, int32_t playerLevel, int64_t power) {
  StageRow row;
  const int32_t id = gate.gate_id();
  row.txt4 = {"GZA04001", {}};
  row.txt5 = {"GZA05001", {0, 0}};
  row.isNewOpen = gateIsNew(progress, id, mainProgress);
  if (row.isNewOpen) row.mark = RowMark::NewMark;
  row.txt1 = {row.isNewOpen ? "GZA01001" : "GZA01002", {}};

  const int32_t limit = gate.number_of_times();
  auto it = progress.find(id);
  if (it != progress.end()) {
    row.stars = it->second.quality;
    row.times = it->second.times;
  } else if (id <= mainProgress) {
    // A gate with no progress row that main progress has reached counts as fully starred, with 0
    // clears. gateIsNew uses the same comparison, so such a gate isn't marked new.
    row.stars = 3;
  }

  if (gateFightable(conditions, id, progress, playerLevel)) {
    row.isOkFlag = true;
    row.txt2 = {"GZA02001", {}};
    row.txt3 = {"GZA03001", {gate.need_power()}};
    if (limit > 0) row.txt5 = {"GZA05001", {row.times, limit}};
    row.countShown = limit > 0;
    // Too little power changes only the texts. isOkFlag stays true, and stageTap answers such a
    // row with BuyPower.
    if (gate.need_power() > power) {
      row.txt2 = {"GZA02003", {}};
      row.txt3 = {"GZA03003", {gate.need_power()}};
    }
  } else {
    auto c = conditions.getItem("chapter_or_gate_id", id);
    row.enabled = false;
    row.countShown = false;
    row.txt1 = {"GZA01003", {}};
    if (c && c->action_type() == 72) {
      row.txt2 = {"GZA06004", {}};
      // Integer division drops the last two digits: 1203 shows as 12.
      row.txt3 = {"GZA06005", {c->condition_value_min() / 100}};
    } else if (c && c->condition_value_min() == c->condition_value_max()) {
      // Equal bounds mean a minimum alone, so one number is shown; otherwise the text gets both
      // ends of the range.
      row.txt2 = {"GZA06002", {}};
      row.txt3 = {"GZA07002", {c->condition_value_max()}};
    } else if (c) {
      row.txt2 = {"GZA06002", {}};
      row.txt3 = {"GZA07002", {c->condition_value_min(), c->condition_value_max()}};
    }
  }

  if (kind == 1 || kind == 2) {
    if (row.stars == 3) {
      row.canFastFight = true;
      row.mark = RowMark::Sweep;
    } else if (row.stars > 0) {
      row.mark = RowMark::None;
    }
  }

  // Comes last so that a used-up limit closes even a fightable row: with limit 3 and 3 clears,
  // isOkFlag turns false. canFastFight may stay true, but stageTap needs both flags to sweep. A
  // limit of 0 means unlimited.
  if (limit != 0 && row.times >= limit) {
    row.isOkFlag = false;
    row.enabled = false;
    row.countShown = true;
    row.txt4 = {"GZA04003", {}};
    if (limit > 0) row.txt5 = {"GZA05003", {row.times, limit}};
  }
  return row;
}

StagePress stagePress(StageBand band, bool dragging) {
  if (band != StageBand::IconLead && band != StageBand::Icon) return StagePress::Nothing;
  return dragging ? StagePress::Dragged : StagePress::Intro;
}

// The order of tests is the rule. Icon bands win over everything, and a permitted sweep is
// accepted even while dragging. A touch on the sweep band of a row that can't sweep falls through
// and acts like one on the row itself.
StageTap stageTap(StageBand band, const StageRow& row, bool dragging, int64_t needPower, int64_t power) {
  if (band == StageBand::Icon || band == StageBand::IconTail) return StageTap::IconZone;
  if (row.isOkFlag && row.canFastFight && band == StageBand::Sweep) return StageTap::Sweep;
  if (dragging) return StageTap::Dragged;
  if (row.isOkFlag) return needPower > power ? StageTap::BuyPower : StageTap::Enter;
  return StageTap::Nothing;
}

bool SweepGuard::accept(double nowMs) {
  // A refused tap leaves last_ alone, so rapid tapping can't prolong the wait. Taps at 0, 600 and
  // 1000 ms are accepted, refused and accepted.
  if (last_ && nowMs - *last_ < kSweepGuardMs) return false;
  last_ = nowMs;
  return true;
}

// One stranger beside ten candidates still asks; two strangers beside three candidates don't.
bool strangersWanted(size_t strangers, size_t candidates) { return strangers < 2 || candidates + strangers < 5; }

HandOver handOver(size_t candidates, size_t strangers, bool newcomer, bool offline) {
  if (candidates > 0 || strangers > 0) return HandOver::AssistChoice;
  return newcomer || offline ? HandOver::FormationWithGuide : HandOver::Formation;
}

std::vector<DropEntry> dropList(const Drops& drops) {
  std::vector<DropEntry> out;
  // One set serves all three types, so an id found among both cards and items appears once, as a
  // card.
  std::set<int32_t> seen;
  auto add = [&](int32_t type, const std::vector<int32_t>& ids) {
    for (int32_t id : ids)
      if (seen.insert(id).second) out.push_back({type, id});
  };
  add(1, drops.cards);
  add(2, drops.equipment);
  add(3, drops.items);
  return out;
}

double introY(double arrowY, double height, double stageHeight) {
  // With arrowY 500, height 300 and stage height 640, the pop-up would end at 800, so it goes to
  // 280, leaving 60 below it. Otherwise it sits a quarter of its height above the arrow.
  if (arrowY + height > stageHeight) return stageHeight - height - 60;
  return arrowY - height / 4;
}

namespace {

bool admitted(const AssistFriend& f) { return f.status == 1; }
// The second in which the cool-down ends already counts as rested.
bool rested(const AssistFriend& f, int64_t now) { return now - static_cast<int64_t>(f.friendBlessing) >= 0; }

AssistRow friendRow(const AssistFriend& f, int64_t now) {
  AssistRow r;
  r.id = f.id;
  r.name = f.name;
  r.planId = f.card;
  r.lv = f.lv;
  r.zhenfa = f.skill;
  r.isFriend = 1;
  r.relation = f.relation;
  r.time = rested(f, now) ? 0 : static_cast<int64_t>(f.friendBlessing) - now;
  r.point = assistPoints(f.relation);
  return r;
}

}  // namespace

int32_t assistPoints(uint32_t relation) { return relation == 1 ? 150 : 50; }

size_t assistCandidates(const std::vector<AssistFriend>& friends, int64_t nowSeconds) {
  return static_cast<size_t>(std::count_if(friends.begin(), friends.end(), [&](const AssistFriend& f) {
    return admitted(f) && rested(f, nowSeconds);
  }));
}

// Two passes over the friends, split by rested, put the strangers between the blocks. The first
// block has as many rows as assistCandidates counts. Stranger rows leave zhenfa, relation and
// point unset.
std::vector<AssistRow> assistRows(const std::vector<AssistFriend>& friends,
                                  const std::vector<AssistStranger>& strangers, int64_t nowSeconds) {
  std::vector<AssistRow> out;
  for (const auto& f : friends)
    if (admitted(f) && rested(f, nowSeconds)) out.push_back(friendRow(f, nowSeconds));
  for (const auto& s : strangers) {
    AssistRow r;
    r.id = s.id;
    r.name = s.name;
    r.planId = s.card;
    r.lv = s.lv;
    r.isFriend = 2;
    out.push_back(r);
  }
  for (const auto& f : friends)
    if (admitted(f) && !rested(f, nowSeconds)) out.push_back(friendRow(f, nowSeconds));
  return out;
}

// Adding 3599 before dividing rounds up: 3600 seconds give 1 hour, 3601 give 2.
int64_t coolDownHours(int64_t seconds) { return seconds <= 0 ? 0 : (seconds + 3599) / 3600; }

ClearCurrency clearCurrency(uint32_t vip, double friendship, int64_t pointPrice) {
  // Premium needs both a vip above 3 and too few points. A lower vip gets Points even when the
  // balance falls short, so the caller still has to compare it with the price.
  return vip > 3 && friendship < static_cast<double>(pointPrice) ? ClearCurrency::Premium : ClearCurrency::Points;
}

double afterClear(double balance, int64_t price) { return std::max(0.0, balance - static_cast<double>(price)); }

bool armyFresh(double fetchedMs, double nowMs, int64_t freshSeconds) {
  return fetchedMs != 0 && nowMs - fetchedMs < static_cast<double>(freshSeconds) * 1000;
}

}  // namespace model::cards
