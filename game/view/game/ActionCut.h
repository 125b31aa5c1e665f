#pragma once
// The pure rules of a battle action's property lists: cutting one target's list into chained hit effects at
// its markers, the numbers a hit shows (with the lifesteal cut and the rage pairing), and the buffs and drop
// of a stretch. No display, no tables: the callers hand in what the tables answer.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace view::game {

// The kinds of a property change.
enum PropertyKind : uint32_t {
  kMarker = 0,
  kBuffAdd = 1,
  kBuffDel = 2,
  kHp = 3,
  kRage = 4,
  kMaxHp = 5,
  kDrop = 6,
};

// The fixed display rows the markers name.
enum FixedRow : uint32_t { kRowComboSwap = 7, kRowSwap = 8, kRowTen = 10, kRowPlain = 11, kRowSelf = 13, kRowFourteen = 14 };

struct PropertyChange {
  uint32_t kind = 0;
  int32_t value = 0;
};

// Who acts on whom in one effect.
enum class Acting { AttackerOnTarget, TargetOnAttacker, TargetOnItself };

// One retained effect of a target, in chain order: effect i hands over to effect i + 1.
struct CutEffect {
  uint32_t row = 0;  // effectDisplay id
  Acting acting = Acting::AttackerOnTarget;
  int start = 0;  // stretch, both ends inclusive
  int end = 0;
  bool isDodge = false;
  bool isCrit = false;
  bool isMY = false;
  bool isRunHW = true;
  bool runAttack = true;
  bool isAOE = false;
};

// What the tables answer while cutting.
struct CutTables {
  std::function<bool(uint32_t id)> hasDisplayRow;                         // effectDisplay has the id
  std::function<std::optional<uint32_t>(uint32_t skillId)> skillEffectId;  // skillActive Effect_id
};

struct CutInput {
  const std::vector<PropertyChange>* list = nullptr;
  uint32_t skillId = 0;
  int targetIndex = 0;
  int targetCount = 1;
  bool attackerShows = true;  // the acting slot's card shows a card
  bool targetShows = true;
};

// An effect that was made and released at once, for the caller's log line.
struct CutDrop {
  enum Reason { NoRow, NoCard } reason = NoRow;
  Acting acting = Acting::AttackerOnTarget;
};

struct CutResult {
  std::vector<CutEffect> effects;
  std::vector<CutDrop> dropped;
  std::vector<std::string> errors;  // table faults, as logged
};

CutResult cutTarget(const CutInput& in, const CutTables& tables);
// The same into `out`, whose lists keep their room.
void cutTarget(const CutInput& in, const CutTables& tables, CutResult& out);

// The error line for a list whose first entry is a marker 8, 9 or 11 (which the action removes), else none.
std::optional<std::string> leadingMarkerFault(std::span<const PropertyChange> list);

// One floating number of a hit.
struct HitNumber {
  int32_t value = 0;
  int32_t rage = 0;  // the paired rage change, applied with it
  uint32_t delay = 0;  // ms of replay time
};

struct HitNumbers {
  std::vector<HitNumber> shown;
  bool crit = false;
  // Rage changes without a shown number (paired with an HP change of 0, or beyond the HP changes): applied
  // to the bar when the numbers show, so the bar keeps the server's value.
  int32_t unshownRage = 0;
  int32_t lifesteal = 0;  // the attacker's gain, 0 for none
};

// The numbers of the stretch [start, end] of `list`; isCrit is the effect's critical flag.
void hitNumbers(const std::vector<PropertyChange>& list, int start, int end, bool isCrit, HitNumbers& out);

// The first HP change of a stretch, or none.
std::optional<int32_t> firstHp(const std::vector<PropertyChange>& list, int start, int end);

// The drop counters.
enum class DropKind { Card, Other, Gold };
// The movie and counter of a drop value, or none for a value that shows nothing.
struct DropShow {
  uint32_t movie = 0;
  DropKind kind = DropKind::Card;
};
std::optional<DropShow> dropShow(int32_t value);

}  // namespace view::game
