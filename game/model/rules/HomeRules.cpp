/*
 * Answers the home screen's questions from plain values passed in, keeping no state of its own.
 * Where something must be remembered, as with the poll time and flag or a new mail id, the result
 * tells the caller what to store for the next call.
 */
#include "game/model/rules/HomeRules.h"

namespace model::rules::home {

PollStep periodicPoll(double now, double lastTime, bool isChat, bool inGuild, double gapMs) {
  // After the clock goes back the gap is 0, so no poll is due, but the returned time is `now` and
  // the wait starts afresh.
  if (lastTime > now) lastTime = now;
  // A gap of exactly `gapMs` does not poll yet.
  if (!(now - lastTime > gapMs)) return {Poll::None, lastTime, isChat};
  // The flag flips also when the mail poll stands in for the news check.
  return {isChat && inGuild ? Poll::News : Poll::Mail, now, !isChat};
}

bool newsOnEntry(bool inGuild, int64_t level, int64_t guildLevel) { return inGuild && level >= guildLevel; }

MailNote noteNewMail(uint32_t mailId, std::optional<uint32_t> storedId, bool pending) {
  // Id 0 stands for no mail and neither stores nor raises.
  if (mailId == 0) return {};
  if (storedId && *storedId == mailId) return {};
  return {true, !pending};
}

int32_t sectBadge(int64_t level, int64_t sectLevel, int64_t sectCount, int64_t done) {
  if (level < sectLevel) return 0;
  const int64_t left = sectCount - done;
  return left > 0 ? static_cast<int32_t>(left) : 0;
}

int32_t activitiesBadge(const ActivityFacts& f) {
  int32_t n = 0;
  if (f.shareAdapter && f.shareRows && (f.shareState == 1 || f.shareState == 2)) ++n;
  if (f.level >= f.imperialLevel && (f.examRewarded || f.examFinished)) ++n;
  return n;
}

bool buildingOpen(int64_t level, std::optional<int64_t> openLevel) { return level >= openLevel.value_or(0); }

bool addPointHops(int32_t honor, int64_t level, int64_t addPointLevel) {
  return honor >= 1000 && level >= addPointLevel;
}

bool formationsHop(int64_t level, uint32_t freeResetsUsed) {
  // Widened to signed before subtracting: 3 resets used give -1, where unsigned arithmetic would
  // wrap to a large positive number.
  return level >= 10 && 2 - static_cast<int64_t>(freeResetsUsed) > 0;
}

SectTap sectTap(int64_t level, int64_t sectLevel, int64_t done, int64_t sectCount) {
  if (level < sectLevel) return SectTap::Locked;
  return done < sectCount ? SectTap::Open : SectTap::Done;
}

std::string_view worldBossText(int hour, std::optional<bool> running) {
  if (running) return *running ? kTextBossFromThree : kTextBossBeforeThree;
  return hour < 15 ? kTextBossBeforeThree : kTextBossFromThree;
}

bool worldBossShown(int64_t level, std::optional<int64_t> openLevel) { return openLevel && level >= *openLevel; }

SlotState stripSlot(int slot, bool mainHalf, int32_t bcardMax, int32_t scardMax) {
  if (slot < 1 || slot > kStripSlots) return {};
  if (mainHalf) return {slot <= bcardMax, slot};
  // Both halves share place 1. Bench slot 2 maps to place 6 and slot 5 to place 9; a `scardMax` of
  // 2 opens slots 1 to 3, as the shared slot comes on top.
  return {slot <= scardMax + 1, slot == 1 ? 1 : slot + 4};
}

uint32_t changeTeamNum(int slot, bool mainHalf) {
  if (slot == 1) return 1;
  return mainHalf ? 2 : 6;
}

bool benchAllowed(int64_t level, int64_t openLevel) { return level >= openLevel; }

}  // namespace model::rules::home
