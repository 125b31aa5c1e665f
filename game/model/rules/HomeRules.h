#pragma once
// The home screen's rules, apart from its layout: when a return visit polls, what a new mail id does to the
// badge, the badges' numbers, the level gates of the buildings, the top buttons and the world boss, the
// world-boss text by hour and the line-up strip's open and locked slots.

#include <cstdint>
#include <optional>
#include <string_view>

namespace model::rules::home {

// The world boss's texts before 15:00 and from then on.
inline constexpr std::string_view kTextBossBeforeThree = "WBS00027";
inline constexpr std::string_view kTextBossFromThree = "WBS00028";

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
// Open at and above its level; a missing row (none) opens it at any level.
bool buildingOpen(int64_t level, std::optional<int64_t> openLevel);

// Hops on each activation.
bool addPointHops(int32_t honor, int64_t level, int64_t addPointLevel);
bool formationsHop(int64_t level, uint32_t freeResetsUsed);

// --- The sect task's top button ---
enum class SectTap { Locked, Open, Done };
SectTap sectTap(int64_t level, int64_t sectLevel, int64_t done, int64_t sectCount);

// --- World boss ---
// By the server's list when it holds a boss activity (`running`: the one the boss screen shows runs now),
// else by the device's hour: the hour alone says "opens at 15:00" while a fight the server opened runs.
std::string_view worldBossText(int hour, std::optional<bool> running = std::nullopt);
// Shown from its open level on; a missing row hides it.
bool worldBossShown(int64_t level, std::optional<int64_t> openLevel);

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

}  // namespace model::rules::home
