#include "game/view/home/HomeRules.h"

#include <cmath>

#include "game/view/home/HomeKeys.h"

namespace view::home {

PollStep periodicPoll(double now, double lastTime, bool isChat, bool inGuild, double gapMs) {
  if (lastTime > now) lastTime = now;
  if (!(now - lastTime > gapMs)) return {Poll::None, lastTime, isChat};
  // The flag flips also when the mail poll stands in for the news check.
  return {isChat && inGuild ? Poll::News : Poll::Mail, now, !isChat};
}

bool newsOnEntry(bool inGuild, int64_t level, int64_t guildLevel) { return inGuild && level >= guildLevel; }

MailNote noteNewMail(uint32_t mailId, std::optional<uint32_t> storedId, bool pending) {
  if (mailId == 0) return {};
  if (storedId && *storedId == mailId) return {};
  return {true, !pending};
}

int bounceHeight(int count) { return 24 >> (kBounces - count); }

double bounceSeconds(int count) { return 0.3 / std::pow(2.0, 4 - count); }

PlazaFit fitPlaza(double width, double height, double stripBottom, double heightCenter, double stageWidth) {
  PlazaFit fit;
  fit.x = std::trunc((stageWidth - width) / 2);
  fit.y = stripBottom + kPlazaGap;
  fit.freeHeight = static_cast<int64_t>(std::trunc(heightCenter - fit.y - height));
  const auto free = static_cast<double>(fit.freeHeight);
  if (height <= 0) return fit;
  if (free > kPlazaSlack) {
    fit.scale = std::min(kPlazaMaxScale, 1 + (free - kPlazaSlack) / height);
    // A hair over the product keeps 149.99999… (the cap's 0.2 in binary) from truncating to 149.
    fit.y += free - std::trunc(height * (fit.scale - 1) * 1.5 + 1e-9);
  } else if (free < -kPlazaSlack) {
    fit.scale = 1 + free / height;
  }
  return fit;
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

BuildingRoute buildingRoute(int id) {
  switch (id) {
    case 0: return {"帮派", keys::kItemNoGuild, Opening::Guild};
    case 1: return {"阵法", keys::kItemFormations, Opening::Module};
    case 2: return {"加点", keys::kItemAddPoint, Opening::Module};
    case 3: return {"换装", keys::kItemEquipment, Opening::Module};
    case 4: return {"进阶", keys::kItemEvolution, Opening::Module};
    case 5: return {"升级", keys::kItemStrengthen, Opening::Module};
    case 6: return {"背包", keys::kItemBag, Opening::Window};
    case 7: return {"碎片", keys::kItemFragments, Opening::Module};
    case 8: return {"图鉴", keys::kItemAlbum, Opening::Window};
    default: return {};
  }
}

std::optional<int> buildingIdOf(std::string_view name) {
  if (name.size() != 3 || !name.starts_with("bt")) return std::nullopt;
  const char digit = name[2];
  if (digit < '0' || digit >= '0' + kBuildings) return std::nullopt;
  return digit - '0';
}

bool buildingOpen(int64_t level, std::optional<int64_t> openLevel) { return level >= openLevel.value_or(0); }

bool addPointHops(int32_t honor, int64_t level, int64_t addPointLevel) {
  return honor >= 1000 && level >= addPointLevel;
}

bool formationsHop(int64_t level, uint32_t freeResetsUsed) {
  return level >= 10 && 2 - static_cast<int64_t>(freeResetsUsed) > 0;
}

std::optional<int> topButtonAt(double x, double y) {
  for (int i = 0; i < kTopButtons; ++i) {
    const double left = kTopButtonLeft[static_cast<size_t>(i)];
    if (x >= left && x < left + kTopButtonSize && y >= kTopButtonTop && y < kTopButtonTop + kTopButtonSize)
      return i + 1;
  }
  return std::nullopt;
}

SectTap sectTap(int64_t level, int64_t sectLevel, int64_t done, int64_t sectCount) {
  if (level < sectLevel) return SectTap::Locked;
  return done < sectCount ? SectTap::Open : SectTap::Done;
}

std::string_view worldBossText(int hour) { return hour < 15 ? keys::kTextBossBeforeThree : keys::kTextBossFromThree; }

bool worldBossShown(int64_t level, std::optional<int64_t> openLevel) { return openLevel && level >= *openLevel; }

int32_t anchorY(int id, double scaleY) {
  if (id < 0 || id >= kBuildings) return 0;
  return static_cast<int32_t>(std::trunc(kAnchors[static_cast<size_t>(id)].y * scaleY));
}

SlotState stripSlot(int slot, bool mainHalf, int32_t bcardMax, int32_t scardMax) {
  if (slot < 1 || slot > kStripSlots) return {};
  if (mainHalf) return {slot <= bcardMax, slot};
  return {slot <= scardMax + 1, slot == 1 ? 1 : slot + 4};
}

uint32_t changeTeamNum(int slot, bool mainHalf) {
  if (slot == 1) return 1;
  return mainHalf ? 2 : 6;
}

bool benchAllowed(int64_t level, int64_t openLevel) { return level >= openLevel; }

}  // namespace view::home
