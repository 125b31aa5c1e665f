#pragma once
// Pure decisions of the campaign screens: the activity cache and when it asks again, the chapter and stage
// rows (locks, stars, texts and flags), the stage list's tap routing, its sweep guard and the hand-over to the
// assist choice, the stage intro's drop order and placement, and the assist list's blocks, hours and the
// currency of a paid cool-down clear. The screens draw what these return.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/read_copy.h"
#include "game/model/rules/cards/CampaignRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"

namespace model::cards {

// --- Activity cache ------------------------------------------------------------------------------------------
// The activity tab asks the server when the next-request time is 0 or has passed.
bool activityListDue(double nextTimeMs, double nowMs);
// The next-request time after an answer: the server's refresh seconds after an accepted list, ten minutes
// after a refusal or a failure.
double activityNextTime(bool accepted, double nowMs, uint32_t nextRefreshSeconds);
inline constexpr double kActivityRetryMs = 600000;
struct ActivityWindow {
  uint32_t id = 0;
  double start = 0, end = 0;  // seconds since the epoch
};
// One window per listed activity, its remaining seconds counted from the present whole second. A remaining
// time below zero lies in the past: an activity begun an hour ago has -3600 to its start.
ActivityWindow activityWindow(uint32_t id, int32_t remainStart, int32_t remainEnd, double nowMs);

enum class ActivityState { NotStarted, Running, Ended };
ActivityState activityState(double startSeconds, double endSeconds, double nowMs);

// --- A text slot of a row: a language id and its fill-ins; an empty id hides the slot ------------------------
struct SlotText {
  std::string id;
  std::vector<int64_t> values;
  bool operator==(const SlotText&) const = default;
};

// --- Chapter row ---------------------------------------------------------------------------------------------
struct ChapterRow {
  bool isOkFlag = false;
  bool isNewOpen = false;
  SlotText txt1;  // filled with the chapter's name after the values
  SlotText txt3, txt4, txt5;
  bool showStar = false;
};
ChapterRow chapterRow(const CopyConnectionModel_ArrayLib& connections, const CopyConditionModel_ArrayLib& conditions,
                      const OpenFlags& flags, const Progress& progress, int32_t chapterId, int32_t mainProgress,
                      int32_t playerLevel);

// --- Stage row -----------------------------------------------------------------------------------------------
enum class RowMark { None, NewMark, Sweep };
struct StageRow {
  bool isOkFlag = false;
  bool isNewOpen = false;
  bool canFastFight = false;
  bool enabled = true;
  bool countShown = true;
  int32_t stars = 0;
  int32_t times = 0;
  RowMark mark = RowMark::None;
  SlotText txt1, txt2, txt3, txt4, txt5;  // txt1 is filled with the stage's name after the values
};
// `kind` is the chapter kind: 1 main, 2 fengyao, 3 activity.
StageRow stageRow(const CopySmallModel& gate, int32_t kind, const CopyConditionModel_ArrayLib& conditions,
                  const Progress& progress, int32_t mainProgress, int32_t playerLevel, int64_t power);

// --- Stage list ----------------------------------------------------------------------------------------------
// The bands of a stage row that a touch tells apart, from its left: the icon's lead (a press shows the
// intro, a tap acts on the row), the icon (both stay on it), the icon's tail (a tap stays on it, a press does
// nothing) and the sweep button; anything else is the row.
enum class StageBand { Row, IconLead, Icon, IconTail, Sweep };
// A press shows the intro on the icon of any row while the list stands still.
enum class StagePress { Nothing, Dragged, Intro };
StagePress stagePress(StageBand band, bool dragging);
enum class StageTap { IconZone, Sweep, Dragged, BuyPower, Enter, Nothing };
StageTap stageTap(StageBand band, const StageRow& row, bool dragging, int64_t needPower, int64_t power);

// Accepts one sweep tap in each second, counted from the last accepted one.
class SweepGuard {
 public:
  bool accept(double nowMs);

 private:
  std::optional<double> last_;
};
inline constexpr double kSweepGuardMs = 1000;

// The stranger list is asked for when it holds fewer than 2, or all candidates are fewer than 5.
bool strangersWanted(size_t strangers, size_t candidates);
enum class HandOver { Formation, FormationWithGuide, AssistChoice };
// `newcomer`: level 1, no experience and the tutorial not complete; `offline`: the debug shortcut.
HandOver handOver(size_t candidates, size_t strangers, bool newcomer, bool offline);

// --- Stage intro ---------------------------------------------------------------------------------------------
struct DropEntry {
  int32_t type = 0;  // 1 role card, 2 equipment, 3 item
  int32_t id = 0;
  bool operator==(const DropEntry&) const = default;
};
// Role cards, then equipment, then items, each id once whatever its type.
std::vector<DropEntry> dropList(const Drops& drops);
// The pop-up's y: lifted above the stage's bottom when it would run past it.
double introY(double arrowY, double height, double stageHeight);

// --- Assist choice -------------------------------------------------------------------------------------------
struct AssistFriend {
  uint32_t id = 0;
  std::string name;
  uint32_t status = 0;
  uint32_t friendBlessing = 0;  // whole second the cool-down ends
  uint32_t relation = 0;
  uint32_t card = 0, lv = 0, skill = 0;
};
struct AssistStranger {
  uint32_t id = 0;
  std::string name;
  uint32_t card = 0, lv = 0;
};
struct AssistRow {
  uint32_t id = 0;
  std::string name;
  uint32_t planId = 0, lv = 0;
  std::optional<uint32_t> zhenfa;  // strangers carry none
  int32_t isFriend = 0;            // 1 friend, 2 stranger
  std::optional<uint32_t> relation;
  int64_t time = 0;                // seconds of cool-down left
  std::optional<int32_t> point;
};
// The friendship points a friend's assist promises on his row and a won stage pays: 150 for a close friend
// (relation 1), 50 for one followed.
int32_t assistPoints(uint32_t relation);
// The client variable of the hours a friend rests after an assist (no row: none).
inline constexpr progression::vars::Integer kFriendBlessing{"friendBlessing", 0};
// The friends who may assist now (status 1, cool-down over).
size_t assistCandidates(const std::vector<AssistFriend>& friends, int64_t nowSeconds);
// Available friends, every stranger, then the friends on cool-down, each block in its list's order.
std::vector<AssistRow> assistRows(const std::vector<AssistFriend>& friends,
                                  const std::vector<AssistStranger>& strangers, int64_t nowSeconds);
// Whole hours of a cool-down, rounded up.
int64_t coolDownHours(int64_t seconds);

enum class ClearCurrency { Points, Premium };
ClearCurrency clearCurrency(uint32_t vip, double friendship, int64_t pointPrice);
// The balance after a clear: never below 0.
double afterClear(double balance, int64_t price);
// A cached army is shown while its own fetch is younger than the fresh span; one never fetched is not.
bool armyFresh(double fetchedMs, double nowMs, int64_t freshSeconds);

}  // namespace model::cards
