/*
 * Holds the bag's decisions as functions over plain entries: sale prices and quick selection, the
 * order and split of fragments, text ids by quality, and the preview of an inheritance between two
 * cards. Ordering and selection change the caller's vector in place. For an inheritance,
 * inheritPreview gathers the figures, inheritAsk turns them into one outcome, and inheritAskText
 * gives that outcome's text id.
 */
#include "game/model/rules/BagRules.h"

#include <algorithm>
#include <cstdlib>

#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/cards/EvolutionRules.h"

namespace model::rules {

namespace {
// Ids are looked up as doubles, which hold each 32-bit id exactly.
rt::Value id(int64_t v) { return rt::Value(static_cast<double>(v)); }
}  // namespace

uint32_t roleSalePrice(const RoleCardModel& card, uint32_t level) { return cards::cardSalePrice(card, level); }
// A sell value of 5 at level 3 gives 5 * 13 = 65.
uint32_t equipSalePrice(const EquipCardModel& equip, uint32_t level) { return equip.sell() * (10 + level); }
uint32_t materialSalePrice(const ItemDataModel& item, uint32_t count) {
  // Clamped before the cast, since a negative price would otherwise become a huge unsigned one.
  return static_cast<uint32_t>(std::max<int64_t>(0, cards::itemSalePrice(item, count)));
}

bool quickPicks(QuickSelect button, const SaleEntry& e) {
  if (!e.typeFound) return false;
  switch (button) {
    case QuickSelect::White: return e.quality >= 0 && e.quality <= 2;
    case QuickSelect::Green:
      // The plan id range is left out with both ends included.
      return (e.quality == 3 || e.quality == 13) && !(e.planId >= kGreenSkipFrom && e.planId <= kGreenSkipTo);
    case QuickSelect::EquipGreen: return e.level == 1 && e.quality == 3;
    case QuickSelect::EquipBlue: return e.level == 1 && e.quality == 4;
  }
  return false;
}

std::vector<uint32_t> quickSelect(std::vector<SaleEntry>& entries, QuickSelect button) {
  std::vector<uint32_t> chosen;
  for (auto& e : entries) {
    // These entries keep their state and do not count towards the limit. The rest are taken in
    // list order, so once kSaleLimit is reached later matches are cleared.
    if (!e.free || e.state == kSaleLocked || e.state == kSaleInTeam || e.state == kSaleWorn) continue;
    // Whatever is not picked is cleared, hand ticks of the skipped types too: the selection no longer holds them.
    if (quickPicks(button, e) && chosen.size() < kSaleLimit) {
      e.state = kSaleTicked;
      chosen.push_back(e.serverId);
    } else {
      e.state = kSaleFree;
    }
  }
  return chosen;
}

bool saleValuable(SaleKind kind, int32_t quality) {
  // For roles 13 is left out although it is above 4, while 14 and 15 count. Negative qualities do
  // not count for either kind.
  if (kind == SaleKind::Role) return quality >= 4 && quality != 13;
  return quality >= 4;
}

void sortValuables(std::vector<Valuable>& items) {
  std::stable_sort(items.begin(), items.end(), [](const Valuable& a, const Valuable& b) {
    // The absolute value ranks -5 level with 5; the higher type id then comes first.
    const int32_t qa = std::abs(a.quality), qb = std::abs(b.quality);
    if (qa != qb) return qa > qb;
    return a.typeId > b.typeId;
  });
}

// Three items give 3, 1 and 110. From five items on the first figure stays at 5, so twelve role
// items give 5, 0.8 and 88.
ValuableStrip valuableStrip(SaleKind kind, size_t count) {
  if (count <= 4) return {count, 1, 110};
  return {5, 0.8, kind == SaleKind::Role ? 88.0 : 82.0};
}

std::string_view saleConfirmText(SaleKind kind) {
  switch (kind) {
    case SaleKind::Role: return "GZB00004";
    case SaleKind::Equip: return "GZB00104";
    case SaleKind::Material: return "GZB00204";
  }
  return {};
}

void roleFragmentOrder(std::vector<FragmentEntry>& entries, uint32_t universal) {
  std::stable_sort(entries.begin(), entries.end(), [universal](const FragmentEntry& a, const FragmentEntry& b) {
    // Composable rows lead whatever their quality; the last tie-break counts the usable universal
    // fragments along with the row's own.
    const bool ca = roleComposable(a, universal), cb = roleComposable(b, universal);
    if (ca != cb) return ca;
    const int32_t qa = std::abs(a.quality), qb = std::abs(b.quality);
    if (qa != qb) return qa > qb;
    return a.count + usableUniversal(a, universal) > b.count + usableUniversal(b, universal);
  });
}

void equipFragmentOrder(std::vector<FragmentEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const FragmentEntry& a, const FragmentEntry& b) {
    const int32_t qa = std::abs(a.quality), qb = std::abs(b.quality);
    if (qa != qb) return qa > qb;
    return a.count > b.count;
  });
  std::vector<FragmentEntry> front, back;
  for (const auto& e : entries) (equipComposable(e) ? front : back).push_back(e);
  // Composable rows end up in rising order and the others stay in falling order behind them.
  // Qualities 5, 4 and 3, of which 5 and 3 are composable, come out as 3, 5, 4.
  std::reverse(front.begin(), front.end());
  front.insert(front.end(), back.begin(), back.end());
  entries = std::move(front);
}

// The two shares add up to e.need in both branches. With a need of 10, 4 usable universal and 7
// own fragments, universalFirst gives 4 universal and 6 own, otherwise 7 own and 3 universal.
FragmentShares fragmentShares(const FragmentEntry& e, uint32_t universal, bool universalFirst) {
  const uint32_t usable = usableUniversal(e, universal);
  FragmentShares s;
  if (universalFirst) {
    // A row allowing more universal fragments than it needs never asks for a negative own share.
    s.universal = std::min(usable, e.need);
    s.own = e.need - s.universal;
  } else {
    s.own = std::min(e.count, e.need);
    s.universal = e.need - s.own;
  }
  return s;
}

// Qualities -4 and 14 share the text of 4, and -5 and 15 that of 5; an unlisted quality such as 0
// gives an empty view.
std::string_view roleComposeText(int32_t quality, bool withUniversal) {
  switch (quality) {
    case 1: case 2: return withUniversal ? "GZC10009" : "GZC00009";
    case 3: return withUniversal ? "GZC10010" : "GZC00010";
    case 4: case -4: case 14: return withUniversal ? "GZC10011" : "GZC00011";
    case 5: case -5: case 15: return withUniversal ? "GZC10012" : "GZC00012";
    case 6: return withUniversal ? "GZC10013" : "GZC00013";
    default: return {};
  }
}

std::string_view equipComposeText(int32_t quality) {
  switch (quality) {
    case 1: case 2: return "GZC00023";
    case 3: return "GZC00024";
    case 4: case 14: return "GZC00025";
    case 5: case 15: return "GZC00026";
    case 6: return "GZC00027";
    default: return {};
  }
}

std::string_view equipComposedText(int32_t quality) {
  switch (quality) {
    case 1: case 2: return "GZC00029";
    case 3: return "GZC00030";
    case 4: case 14: return "GZC00031";
    case 5: case 15: return "GZC00032";
    case 6: return "GZC00033";
    default: return {};
  }
}

// Needs both card types; without either it returns the preview as constructed. Without an inherit
// rule the stage stays 0 and the level and skill figures are still worked out from it.
InheritPreview inheritPreview(const ReadModel& read, const InheritInput& in) {
  InheritPreview p;
  if (!in.mainType || !in.materialType) return p;
  const RoleCardModel& mt = *in.mainType;
  const RoleCardModel& tt = *in.materialType;
  const int32_t own = static_cast<int32_t>(mt.CtupoLV());
  int32_t stage = 0;
  bool shownChanged = false;
  if (auto rule = cards::inheritRule(read.chuanchengduiying(), mt, tt)) {
    p.ruled = true;
    p.price = static_cast<uint32_t>(std::max(0, rule->tael_ratio()));
    stage = cards::inheritBreakthrough(mt, tt, *rule);
    // Compares the material's stage less the rule's loss with the main card's own: 5 - 1 = 4
    // against 3 is a change. This is kept apart from stageChanged, which uses the stage from
    // inheritBreakthrough.
    shownChanged = static_cast<int32_t>(tt.CtupoLV()) - rule->lose_lv() > own;
  } else {
    shownChanged = own != 0;
  }
  p.stage = stage;
  p.stageShownChanged = shownChanged;
  p.stageChanged = stage != own;
  if (in.mainInFront) {
    // The evolved card's id is the plan id plus 500 per stage, so 1001 at stage 2 looks up 2001.
    // Its leadership replaces the present one in the sum: 95 - 10 + 16 = 101 is over a maximum of
    // 100. If no such row exists, overLead is left as it was.
    if (auto evolved = read.cardRole().getItem("card_id", id(static_cast<int64_t>(in.main.planId) + 500 * stage)))
      p.overLead = in.consumptionMax < in.consumption - static_cast<int64_t>(mt.Cleadership()) + evolved->Cleadership();
  }
  p.level = cards::inheritLevel(mt, in.main.level, in.material.level, stage);
  p.levelChanged = p.level != in.main.level;
  // The cap is looked up only when the stage does not fall below the main card's own; otherwise 30
  // applies.
  const uint32_t cap = stage >= own ? cards::inheritSkillCap(mt, stage, read.cardRoleEvolution(), read.cardRole(),
                                                              read.skillActive())
                                    : 30;
  p.skillKnown = read.skillActive().getItem("id", id(mt.CHskill())).has_value();
  if (p.skillKnown) {
    p.skillLevel = cards::inheritSkillLevel(in.main.skillLevel, in.material.skillLevel, cap);
    p.skillChanged = p.skillLevel != in.main.skillLevel;
  }
  return p;
}

// The first check that applies wins, so a card short of silver is not asked about its formation,
// and a lost formation is reported before excess leadership. A price equal to gold passes.
InheritAsk inheritAsk(const InheritPreview& p, int64_t gold, bool mainHasFormation, bool materialHasFormation,
                      bool formationToggle) {
  if (!p.ruled) return InheritAsk::Nothing;
  if (static_cast<int64_t>(p.price) > gold) return InheritAsk::SilverShort;
  if (!p.stageChanged) return InheritAsk::NoStageChange;
  if (mainHasFormation && !materialHasFormation && formationToggle) return InheritAsk::FormationLost;
  if (p.overLead) return InheritAsk::OverLead;
  return InheritAsk::Send;
}

std::string_view inheritAskText(InheritAsk ask) {
  switch (ask) {
    case InheritAsk::SilverShort: return "GGC10008";
    case InheritAsk::FormationLost: return "GGC10011";
    case InheritAsk::OverLead: return "GGC10012";
    case InheritAsk::NoStageChange: return "GGC10010";
    // Nothing and Send have no text and give an empty view.
    default: return {};
  }
}

}  // namespace model::rules
