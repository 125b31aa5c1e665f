/*
 * Cuts one target's list of property changes into effects, each a stretch from an opening marker
 * onwards with a display row, an acting side and flags, and reads the numbers out of such
 * stretches. cutTarget clears the result and lets a Cutter walk the list once: make closes the
 * open effect, picks a row and opens the next, while reach moves the end forward. hitNumbers and
 * firstHp work on an inclusive range of a list, and leadingMarkerFault looks at the first entry
 * alone.
 */
#include "game/view/game/ActionCut.h"

#include <string>

#include "engine/base/Numbers.h"

namespace view::game {

namespace {

// The state of cutting one target's list.
class Cutter {
 public:
  Cutter(const CutInput& in, const CutTables& tables, CutResult& out) : in_(in), tables_(tables), out_(out) {}

  // For marker 2, HP, marker 5, HP, rage, with both effects kept, the stretches are 0 to 1 and 2
  // to 4, ends included. Entries before the first opening marker belong to no effect.
  void run() {
    const auto& list = *in_.list;
    for (int p = 0; p < int(list.size()); ++p) {
      const auto& c = list[size_t(p)];
      if (c.kind != kMarker) {
        reach(p);
        continue;
      }
      switch (c.value) {
        case 0: make(p, Acting::AttackerOnTarget, kRowPlain); break;
        case 1: make(p, Acting::AttackerOnTarget, kRowTen); break;
        case 2:
          // Markers 2 and 14 reset the direction, so the next 7 or 10 turns it to the target's
          // side again.
          swap_ = false;
          make(p, Acting::AttackerOnTarget, in_.skillId);
          break;
        case 3: make(p, Acting::AttackerOnTarget, in_.skillId, Flag::Dodge); break;
        case 4:
          // Marker 4 opens nothing: it flags the open effect and lengthens it.
          if (open_ >= 0) out_.effects[size_t(open_)].isMY = true;
          reach(p);
          break;
        case 5: make(p, Acting::AttackerOnTarget, in_.skillId, Flag::Crit); break;
        case 6: make(p, Acting::TargetOnItself, kRowSelf); break;
        case 7:
        case 10:
          // The side alternates: 7, 10, 7 gives target, attacker, target. The flip stays even when
          // make drops the effect.
          swap_ = !swap_;
          make(p, swap_ ? Acting::TargetOnAttacker : Acting::AttackerOnTarget, c.value == 7 ? kRowSwap : kRowComboSwap);
          break;
        case 8:
          // Marker 8 restarts the open stretch at itself: for an effect opened at 3, an 8 at
          // position 6 leaves entries 3 to 5 outside.
          if (open_ >= 0) start_ = end_ = p;
          break;
        case 12: make(p, Acting::TargetOnAttacker, kRowPlain); break;
        case 13: make(p, Acting::TargetOnAttacker, kRowTen); break;
        case 14:
          swap_ = false;
          make(p, Acting::AttackerOnTarget, kRowFourteen);
          break;
        default: reach(p); break;  // 9, 11 and unknown markers
      }
    }
    // No marker follows the last effect, so without this call its start and end would never be
    // written.
    close();
  }

 private:
  enum class Flag { None, Dodge, Crit };

  void reach(int p) {
    if (open_ >= 0) end_ = p;
  }

  void close() {
    if (open_ < 0) return;
    auto& e = out_.effects[size_t(open_)];
    e.start = start_;
    e.end = end_;
    // An area effect needs several targets and a stretch that begins at entry 0. With three
    // targets, indexes 1 and 2 clear runAttack and index 0 leaves it alone.
    if (in_.targetCount > 1 && e.start == 0) {
      e.isAOE = true;
      if (in_.targetIndex > 0) e.runAttack = false;
    }
    open_ = -1;
  }

  void clearReturn(int which) {
    if (which >= 0) out_.effects[size_t(which)].isRunHW = false;
  }

  // The display row for k, keeping the multi-hit bookkeeping; none when there is no row. `index` is the
  // place the new effect takes when it is retained.
  std::optional<uint32_t> chooseRow(uint32_t k, int index) {
    // A k from 1 to 14 that has a display row is itself the row, whether it came from a marker or
    // is the skill id; other values go through the skill's effect id.
    if (k >= 1 && k <= 14 && tables_.hasDisplayRow && tables_.hasDisplayRow(k)) {
      switch (k) {
        case 2:
        case 4:
          ++hits_;
          pendingFirst_ = index;
          break;
        case 3:
          ++hits_;
          clearReturn(first_);
          break;
        case 5:
          ++hits_;
          pendingSecond_ = index;
          clearReturn(first_);
          break;
        case 6:
          ++hits_;
          clearReturn(second_);
          break;
        default: break;
      }
      return k;
    }
    std::optional<uint32_t> row;
    auto effectId = tables_.skillEffectId ? tables_.skillEffectId(k) : std::nullopt;
    if (!effectId) {
      out_.errors.push_back("未在skillActive中获取到skillId:" + std::to_string(k) + "的内容!");
    } else if (*effectId == 2) {
      // hits_ runs on over the whole list and is shared with the direct rows above. Effect id 2
      // gives row 2, then 3; effect id 4 gives 4, 5, 6. Hits beyond those get no row and are
      // reported below.
      ++hits_;
      if (hits_ == 1) {
        row = 2;
        pendingFirst_ = index;
      } else if (hits_ == 2) {
        row = 3;
        clearReturn(first_);
      }
    } else if (*effectId == 4) {
      ++hits_;
      if (hits_ == 1) {
        row = 4;
        pendingFirst_ = index;
      } else if (hits_ == 2) {
        row = 5;
        pendingSecond_ = index;
        clearReturn(first_);
      } else if (hits_ == 3) {
        row = 6;
        clearReturn(second_);
      }
    } else {
      row = *effectId;
    }
    if (row && tables_.hasDisplayRow && !tables_.hasDisplayRow(*row)) row.reset();
    if (!row) out_.errors.push_back("严重BUG:" + std::to_string(k) + "未找到特效展示数据!");
    return row;
  }

  void make(int p, Acting acting, uint32_t k, Flag flag = Flag::None) {
    // Closing comes first because start_ and end_ still describe the previous effect and are
    // overwritten below.
    close();
    const int index = int(out_.effects.size());
    // -2 means chooseRow recorded no new first or second hit, so first_ and second_ keep their
    // values; -1 in those two means there is no retained hit to clear.
    pendingFirst_ = pendingSecond_ = -2;
    auto row = chooseRow(k, index);
    // A new first or second hit replaces the old one even when it is released: clearing a released hit
    // does nothing.
    const bool shows = acting == Acting::TargetOnItself ? in_.targetShows : in_.attackerShows && in_.targetShows;
    // An effect of the target on itself needs just the target shown; the others need both sides.
    const bool kept = row && shows;
    if (pendingFirst_ != -2) first_ = kept ? index : -1;
    if (pendingSecond_ != -2) second_ = kept ? index : -1;
    if (!kept) {
      // open_ is still -1 here, so the entries behind a dropped effect are skipped until a marker
      // opens another. A missing row is named as the reason even when a card is missing too.
      out_.dropped.push_back({row ? CutDrop::NoCard : CutDrop::NoRow, acting});
      return;
    }
    CutEffect e;
    e.row = *row;
    e.acting = acting;
    e.isDodge = flag == Flag::Dodge;
    e.isCrit = flag == Flag::Crit;
    out_.effects.push_back(e);
    open_ = index;
    start_ = end_ = p;
  }

  const CutInput& in_;
  const CutTables& tables_;
  CutResult& out_;
  // Index of the open effect in out_.effects, or -1 when none is open; start_ and end_ count only
  // while it is set.
  int open_ = -1;
  int start_ = 0;
  int end_ = 0;
  bool swap_ = false;
  int hits_ = 0;
  int first_ = -1;
  int second_ = -1;
  int pendingFirst_ = -2;
  int pendingSecond_ = -2;
};

}  // namespace

CutResult cutTarget(const CutInput& in, const CutTables& tables) {
  CutResult out;
  cutTarget(in, tables, out);
  return out;
}

// The result is emptied first, so one object can serve many calls; a null list leaves it empty.
void cutTarget(const CutInput& in, const CutTables& tables, CutResult& out) {
  out.effects.clear();
  out.dropped.clear();
  out.errors.clear();
  if (in.list) Cutter(in, tables, out).run();
}

// In the cutter 8, 9 and 11 open no effect and merely move or extend an open one, so at the front
// of a list they have nothing to act on.
std::optional<std::string> leadingMarkerFault(std::span<const PropertyChange> list) {
  if (list.empty() || list.front().kind != kMarker) return std::nullopt;
  switch (list.front().value) {
    case 8: return std::string("[通知:后端]首动作不可能为连击 : 8!");
    case 9: return std::string("[通知:后端]首动作不可能为吸血 : 9!");
    case 11: return std::string("[通知:后端]首动作不可能为反击吸血 : 11!");
    default: return std::nullopt;
  }
}

void hitNumbers(const std::vector<PropertyChange>& list, int start, int end, bool isCrit, HitNumbers& out) {
  out.shown.clear();
  out.crit = false;
  out.unshownRage = 0;
  out.lifesteal = 0;
  start = start < 0 ? 0 : start;
  // For an empty list end becomes -1, so none of the loops runs.
  end = end >= int(list.size()) ? int(list.size()) - 1 : end;
  // The HP list ends before the first HP change behind a lifesteal marker (the entry before it, inside
  // the stretch or not).
  uint32_t hpCount = 0;
  bool firstNegative = false;
  for (int p = start; p <= end; ++p) {
    const auto& c = list[size_t(p)];
    if (c.kind != kHp) continue;
    if (p > 0 && list[size_t(p - 1)].kind == kMarker && list[size_t(p - 1)].value == 9) break;
    if (hpCount == 0) firstNegative = c.value < 0;
    // A change of 0 is not shown but still takes its place in time: -50, 0, -30 gives two numbers
    // with delays 0 and 200.
    if (c.value != 0) out.shown.push_back({c.value, 0, hpCount * 100});
    ++hpCount;
  }
  out.crit = isCrit && hpCount > 0 && firstNegative;
  // The i-th rage change goes with the i-th HP change; without a shown number it is applied unshown.
  uint32_t rageIndex = 0;
  for (int p = start; p <= end; ++p) {
    const auto& c = list[size_t(p)];
    if (c.kind != kRage) continue;
    // The delay doubles as the pairing key. With HP -50, 0, -30 and rage 5, 6, 7, the 5 joins -50,
    // the 7 joins -30, and the 6 goes into unshownRage.
    const uint32_t delay = rageIndex++ * 100;
    bool paired = false;
    for (auto& num : out.shown)
      if (num.delay == delay) {
        num.rage = c.value;
        paired = true;
        break;
      }
    // A server's rage can be anything: the sum holds at the ends of its range.
    if (!paired) out.unshownRage = rt::clampedWholeNumber<int32_t>(static_cast<double>(out.unshownRage) + c.value);
  }
  // Lifesteal: each HP change inside an open run sets the amount; any other entry closes the run.
  bool run = false;
  // The last amount wins: marker 9, HP 20, HP 30 gives 30, while marker 9, HP 20, rage, HP 30
  // gives 20 because the rage closes the run.
  for (int p = start; p <= end; ++p) {
    const auto& c = list[size_t(p)];
    if (c.kind == kMarker && c.value == 9) {
      run = true;
    } else if (c.kind == kHp && run) {
      out.lifesteal = c.value;
    } else {
      run = false;
    }
  }
}

// An HP change of 0 counts as found; an empty optional means the range holds no HP entry.
std::optional<int32_t> firstHp(const std::vector<PropertyChange>& list, int start, int end) {
  if (start < 0) start = 0;
  for (int p = start; p <= end && p < int(list.size()); ++p)
    if (list[size_t(p)].kind == kHp) return list[size_t(p)].value;
  return std::nullopt;
}

std::optional<DropShow> dropShow(int32_t value) {
  switch (value) {
    case 1: return DropShow{201, DropKind::Card};
    case 2:
    case 3:
    case 4: return DropShow{203, DropKind::Other};
    case 5: return DropShow{202, DropKind::Gold};
    default: return std::nullopt;
  }
}

}  // namespace view::game
