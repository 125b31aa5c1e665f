#include "game/view/getreward/GetRewardRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/enums/ChouJiangBigType.h"
#include "game/enums/GoodsType.h"
#include "game/model/read_shop.h"
#include "game/view/getreward/GetRewardKeys.h"

namespace view::getreward {

using enums::GoodsType;

Kind kindOf(const model::LotteryTypeModel& row) {
  Kind k;
  k.id = row.Lottery_typeid();
  k.bigtype = row.bigtype();
  k.uitype = row.uitype();
  k.costtype = row.costtype();
  k.costnum = row.costnum();
  k.tencostnum = row.tencostnum();
  k.prestigeNeed = row.Prestige_need();
  k.prestigeDisplay = row.Prestige_display();
  k.lvNeed = row.lv_need();
  k.lvDisplay = row.lv_display();
  k.teamlvNeed = row.teamlv_need();
  k.teamlvDisplay = row.teamlv_display();
  k.name = row.name();
  k.describe = row.describe();
  k.prizes = {{{row.type1(), row.id1()}, {row.type2(), row.id2()}, {row.type3(), row.id3()}, {row.type4(), row.id4()}}};
  return k;
}

std::optional<double> balanceOf(const Holdings& h, int32_t costtype) {
  switch (costtype) {
    case GoodsType::YINLIANG: return h.gold;
    case GoodsType::YUANBAO: return h.rmb;
    case GoodsType::YOUQING_DIAN: return h.friendship;
    case GoodsType::BANGPAI_JINBI: return static_cast<double>(h.guildCoins);
    default: return std::nullopt;
  }
}

int32_t priceOf(const Kind& k, int32_t times) { return times == 10 ? k.tencostnum : k.costnum; }

namespace {

constexpr Check kSend{};
Check prompt(std::string_view name) { return {Refusal::Prompt, name}; }

bool cardBagFull(const Holdings& h, int32_t n) {
  return static_cast<int64_t>(h.roleCards) + n > static_cast<int64_t>(h.cardBag);
}
bool equipBagFull(const Holdings& h, int32_t n) { return static_cast<int64_t>(h.equips) + n > h.equipMax; }

// The bag the kind's draws fill: card draws the card bag, other draws the equipment bag.
std::optional<Check> bagByBigType(const Kind& k, int32_t n, const Holdings& h) {
  if (k.bigtype == enums::ChouJiangBigType::SHOP_CARD && cardBagFull(h, n)) return Check{Refusal::CardBagFull};
  if (k.bigtype == enums::ChouJiangBigType::SHOP_OTHER && equipBagFull(h, n)) return prompt(keys::kPromptBagFull);
  return std::nullopt;
}

// The currency of `costtype` against the price; `rmbPrompt` is what short ingots show.
std::optional<Check> currency(const Kind& k, int32_t n, const Holdings& h, std::string_view rmbPrompt) {
  const auto balance = balanceOf(h, k.costtype);
  if (!balance || k.costtype == GoodsType::BANGPAI_JINBI) return Check{Refusal::Unsendable};
  if (*balance >= priceOf(k, n)) return std::nullopt;
  switch (k.costtype) {
    case GoodsType::YINLIANG: return prompt(keys::kPromptSilverShort);
    case GoodsType::YOUQING_DIAN: return prompt(keys::kPromptPointsShort);
    default: return prompt(rmbPrompt);
  }
}

}  // namespace

Check checkRowDraw(const Kind& k, int32_t times, const Holdings& h) {
  if (k.lvNeed != 0 && k.lvNeed > h.level) return {Refusal::LevelToast};
  switch (k.uitype) {
    case 1:
      if (k.costtype == GoodsType::YINLIANG) {
        if (equipBagFull(h, times)) return prompt(keys::kPromptBagFull);
      } else if (k.costtype == GoodsType::YOUQING_DIAN) {
        if (cardBagFull(h, times)) return {Refusal::CardBagFull};
      } else if (auto bag = bagByBigType(k, times, h)) {
        return *bag;
      }
      return currency(k, times, h, keys::kPromptRmbShort).value_or(kSend);
    case 2:
      if (auto bag = bagByBigType(k, times, h)) return *bag;
      return currency(k, times, h, times == 10 ? keys::kPromptRmbShort : keys::kPromptTopUp).value_or(kSend);
    case 3:
      if (k.prestigeNeed != 0 && h.prestige < k.prestigeNeed) return {Refusal::PrestigeAlert};
      if (auto bag = bagByBigType(k, times, h)) return *bag;
      return currency(k, times, h, keys::kPromptTopUp).value_or(kSend);
    default: return {Refusal::Unsendable};
  }
}

Check checkAgainDraw(const Kind& k, int32_t times, const Holdings& h) {
  if (!offersOnceMore(k) || (times == 10 && !offersTenMore(k))) return {Refusal::Unsendable};
  if (auto bag = bagByBigType(k, times, h)) return *bag;
  return currency(k, times, h, keys::kPromptRmbShort).value_or(kSend);
}

Check checkGuildDraw(const Kind& k, const Holdings& h) {
  if (h.onCoolDown) return {Refusal::GuildCoolDown};
  if (h.guildLevel < k.teamlvNeed) return {Refusal::GuildLevel};
  if (h.guildCoins < static_cast<uint32_t>(std::max(0, k.costnum))) return {Refusal::GuildCoins};
  const auto has = [&](int32_t goods) {
    return std::any_of(k.prizes.begin(), k.prizes.end(), [&](const auto& p) { return p.first == goods; });
  };
  if (has(GoodsType::CARD) && cardBagFull(h, 1)) return {Refusal::CardBagFull};
  if (has(GoodsType::EQUIPMENT) && equipBagFull(h, 1)) return prompt(keys::kPromptBagFull);
  return kSend;
}

bool rowKindKnown(int32_t uitype) { return uitype >= 1 && uitype <= 3; }

std::vector<Kind> listedKinds(const std::vector<Kind>& all, int32_t tab, int32_t level, int32_t prestige) {
  std::vector<Kind> out;
  for (const auto& k : all)
    if (k.bigtype == tab && level >= k.lvDisplay && prestige >= k.prestigeDisplay && rowKindKnown(k.uitype))
      out.push_back(k);
  return out;
}

std::vector<Kind> listedGuildKinds(const std::vector<Kind>& all, int32_t guildLevel) {
  std::vector<Kind> out;
  for (const auto& k : all)
    if (k.bigtype == 4 && k.teamlvDisplay <= guildLevel) out.push_back(k);
  return out;
}

bool offersOnceMore(const Kind& k) { return k.bigtype != 4; }
bool offersTenMore(const Kind& k) { return k.bigtype != 4 && k.tencostnum != 0; }

std::pair<bool, double> refreshDue(double last, double now) {
  if (last > now) last = now;
  if (now - last > kRefreshDelayMs) return {true, now};
  return {false, last};
}

Point bigCardCentre(size_t i) {
  const bool top = i < 5;
  const double c = static_cast<double>(top ? i : i - 5);
  return {100 + 110 * c, top ? 572.0 : 740.0};
}

Point dealSlot(size_t j) {
  if (j < 5) return {490 - 110 * static_cast<double>(j), 512};
  return {50 + 110 * static_cast<double>(j - 5), 680};
}

double fanAngle(size_t index) {
  static constexpr std::array<double, kTenSlots> kAngles = {40, 30, 20, 10, 0, -40, -30, -20, -10, 0};
  return index < kTenSlots ? kAngles[index] : 0;
}

Pose fanPose(size_t index) {
  const double a = fanAngle(index) * std::numbers::pi / 180;
  const double dx = kBackStart.x - kFanPivot.x, dy = kBackStart.y - kFanPivot.y;
  // Screen y points down, so this turn is clockwise on screen for a positive angle.
  return {kFanPivot.x + dx * std::cos(a) - dy * std::sin(a), kFanPivot.y + dx * std::sin(a) + dy * std::cos(a),
          fanAngle(index)};
}

size_t dealSlotOf(size_t back) { return kTenSlots - 1 - back; }
double dealDelay(size_t back) { return 0.1 * static_cast<double>(kTenSlots - 1 - back); }
size_t backUnder(size_t bigCard) { return bigCard < 5 ? 5 + bigCard : 9 - bigCard; }
double turnDelayMs(size_t bigCard) { return 83.0 * static_cast<double>(bigCard < 5 ? bigCard : 9 - bigCard); }

Split splitTen(const std::vector<Entry>& entries) {
  Split s;
  for (const auto& e : entries) {
    switch (e.kind) {
      case EntryKind::Currency: s.currencies.push_back(e); break;
      case EntryKind::Fragment:
        if (e.planId == keys::kUniversalFragment) break;
        if (s.fragments.size() < kTenSlots) s.fragments.push_back(e);
        else ++s.dropped;
        break;
      default:
        if (s.bigCards.size() < kTenSlots) s.bigCards.push_back(e);
        else ++s.dropped;
    }
  }
  return s;
}

Pose sectorPose(size_t s) {
  const double deg = kSectorStep * static_cast<double>(s);
  const double a = deg * std::numbers::pi / 180;
  // Counter-clockwise from straight up on a screen whose y points down.
  return {-kWheelRadius * std::sin(a), -kWheelRadius * std::cos(a), -deg};
}

std::string_view prizePicture(int32_t type, int32_t value) {
  switch (type) {
    case GoodsType::YUANBAO:
      return value < 88 ? "art/icon_m_bg_yb1.png" : value <= 886 ? "art/icon_m_bg_yb2.png" : "art/icon_m_bg_yb.png";
    case GoodsType::YINLIANG:
      return value < 188888 ? "art/icon_m_bg_yl1.png" : value <= 888886 ? "art/icon_m_bg_yl2.png" : "art/icon_m_bg_yl.png";
    case 99: return "art/ipadair.png";
    case 98: return "art/choujiang_dianhuaka.png";
    default: return "";
  }
}

bool showsAmount(int32_t type) { return type == GoodsType::YUANBAO || type == GoodsType::YINLIANG; }

std::pair<std::string_view, int64_t> amountText(int64_t amount) {
  if (amount > 100000000) return {keys::kTextAmountYi, amount / 100000000};
  if (amount > 10000) return {keys::kTextAmountWan, amount / 10000};
  return {keys::kTextAmount, amount};
}

Sector sectorOf(const model::TurnTableItems& row) { return {row.type(), row.value(), row.award_id(), row.tips()}; }

std::optional<size_t> stopSector(const std::vector<Sector>& sectors, const PrizeKey& key) {
  for (size_t s = 0; s < sectors.size(); ++s)
    if (sectors[s].type == key.type && sectors[s].value == key.value && sectors[s].awardId == key.awardId) return s;
  return std::nullopt;
}

int32_t wholeTurns(double r) { return 5 + static_cast<int32_t>(std::floor(5 * std::clamp(r, 0.0, 0.999999))); }
double targetAngle(int32_t turns, size_t sector) { return 360.0 * turns + kSectorStep * static_cast<double>(sector); }

std::pair<std::string_view, int64_t> coinText(uint32_t coins) {
  if (coins >= 100000000u) return {keys::kTextCoinsYi, coins / 100000000u};
  if (coins > 100000u) return {keys::kTextCoinsWan, coins / 10000u};
  return {keys::kTextCoins, coins};
}

std::pair<std::string_view, int64_t> coolDownText(double r) {
  if (r > 86400000) return {keys::kTextGuildDays, static_cast<int64_t>(r / 86400000)};
  if (r > 3600000) return {keys::kTextGuildHours, static_cast<int64_t>(r / 3600000)};
  if (r > 60000) return {keys::kTextGuildMinutes, static_cast<int64_t>(r / 60000)};
  return {keys::kTextGuildMinutes, 1};
}

}  // namespace view::getreward
