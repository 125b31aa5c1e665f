#pragma once
// The pure rules of the home screen, its buildings and its line-up strip: when a return visit polls, what a
// new mail id does to the badge, how the plaza picture is fitted, the badges' numbers, where a tapped
// building or top button leads and at which level, the world-boss text by hour, the building anchors and the
// strip's open and locked slots. No display, no requests: the screens call these and show the answers.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace view::home {

// --- Polls ---
inline constexpr double kPollGapMs = 300000;
enum class Poll { None, Mail, News };
struct PollStep {
  Poll poll = Poll::None;
  double lastTime = 0;  // the new `_lastTime`
  bool isChat = false;  // the new `_isChat`
};
// The periodic refresh of an activation at `now` (runtime clock): a clock that went back counts from now;
// more than `gapMs` since the last poll asks for one, alternating mail and guild news while in a guild.
PollStep periodicPoll(double now, double lastTime, bool isChat, bool inGuild, double gapMs = kPollGapMs);
// Whether the first build and a login again also ask for the guild news.
bool newsOnEntry(bool inGuild, int64_t level, int64_t guildLevel);

// --- New-mail badge ---
// What a mail id of "getted_new_message" does: store it as the player's newest (and save), and raise the
// badge. The newest id is always stored, so a mail already read never raises the badge again; only the
// raising waits for a pending badge to be cleared.
struct MailNote {
  bool store = false;
  bool raise = false;
};
MailNote noteNewMail(uint32_t mailId, std::optional<uint32_t> storedId, bool pending);
// One cycle of the badge: bounce k (count = 3, 2, 1) rises by 24 >> (3 - count) px, each way taking
// 0.3 s / 2^(4 - count); then a rest before the next cycle.
inline constexpr int kBounces = 3;
inline constexpr double kBounceRestSeconds = 1.2;
int bounceHeight(int count);
double bounceSeconds(int count);

// --- Plaza ---
inline constexpr double kPlazaGap = 80;       // between the strip's bottom and the plaza picture
inline constexpr double kPlazaSlack = 30;     // free height within ±30 leaves the picture as it is
inline constexpr double kPlazaMaxScale = 1.2;
struct PlazaFit {
  double x = 0, y = 0;
  int64_t freeHeight = 0;
  double scale = 1;  // vertical scale of the picture and the anchors
};
PlazaFit fitPlaza(double width, double height, double stripBottom, double heightCenter, double stageWidth = 640);

// --- Badges ---
// Sect tasks left today, from the sect level on; 0 below it or once the tasks are done.
int32_t sectBadge(int64_t level, int64_t sectLevel, int64_t sectCount, int64_t done);
struct ActivityFacts {
  bool shareAdapter = false;  // "友盟.isSuper" answered
  bool shareRows = false;     // the share table has a row
  uint32_t shareState = 0;
  int64_t level = 0, imperialLevel = 25;
  bool examRewarded = false, examFinished = false;
};
int32_t activitiesBadge(const ActivityFacts& f);

// --- Buildings ---
inline constexpr int kBuildings = 9;
enum class Opening { Module, Window, Guild };
struct BuildingRoute {
  std::string_view log;  // the user-action log text
  std::string_view item;
  Opening how = Opening::Module;
};
// Ids 0 to 8; the guild opens one of two modules after asking the server.
BuildingRoute buildingRoute(int id);
// The building id of a display name "bt" + one digit, else none.
std::optional<int> buildingIdOf(std::string_view name);
// Open at and above its level; a missing row (none) opens it at any level.
bool buildingOpen(int64_t level, std::optional<int64_t> openLevel);

// Hops on each activation.
bool addPointHops(int32_t honor, int64_t level, int64_t addPointLevel);
bool formationsHop(int64_t level, uint32_t freeResetsUsed);

// --- Top buttons ---
inline constexpr int kTopButtons = 4;
inline constexpr double kTopButtonSize = 88;
inline constexpr std::array<double, kTopButtons> kTopButtonLeft = {126, 220, 317, 415};
inline constexpr double kTopButtonTop = -60;
// The button 1..4 whose hit rectangle holds the point (screen coordinates), first match in order; else none.
std::optional<int> topButtonAt(double x, double y);
enum class SectTap { Locked, Open, Done };
SectTap sectTap(int64_t level, int64_t sectLevel, int64_t done, int64_t sectCount);

// --- World boss ---
std::string_view worldBossText(int hour);
// Shown from its open level on; a missing row hides it.
bool worldBossShown(int64_t level, std::optional<int64_t> openLevel);

// --- Anchors of the buildings on the plaza picture ---
struct Anchor {
  int32_t x = 0, y = 0;
  double scale = 1;
};
inline constexpr std::array<Anchor, kBuildings> kAnchors = {{{265, 158, 1},
                                                             {368, 20, 0.6},
                                                             {472, 95, 0.65},
                                                             {516, 230, 0.74},
                                                             {372, 312, 0.8},
                                                             {157, 312, 0.8},
                                                             {13, 230, 0.74},
                                                             {59, 95, 0.65},
                                                             {160, 20, 0.6}}};
// The anchor's y for the picture's vertical scale, truncated.
int32_t anchorY(int id, double scaleY);

// --- Line-up strip ---
inline constexpr int kStripSlots = 5;
struct SlotState {
  bool open = false;
  int place = 1;  // team.item<place>
};
// Slot 1..5 in the main half (item1..item5, open up to bcard_max) or the bench half (item1, item6..item9,
// open up to scard_max + 1).
SlotState stripSlot(int slot, bool mainHalf, int32_t bcardMax, int32_t scardMax);
// The editor's view for a tapped slot: 1 the captain, 2 the members, 6 the bench.
uint32_t changeTeamNum(int slot, bool mainHalf);
// The toggle may turn to the bench from its open level on.
bool benchAllowed(int64_t level, int64_t openLevel);

}  // namespace view::home
