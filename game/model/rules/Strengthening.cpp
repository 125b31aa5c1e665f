/*
 * Works out what strengthening a role card or a piece of equipment would give and cost, and which
 * owned cards or pieces can be spent on it. Lookups go from a server id to the player's record and
 * from there, by plan id, to the type row; a missing step ends in an empty or zero result. Chosen
 * materials travel as a fixed array of slots in which 0 is free, which the picker rows and
 * summaries read. The formulas live in the cards helpers, and the code here gathers their inputs
 * and shapes the answers.
 */
#include "game/model/rules/Strengthening.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/LineUp.h"
#include "game/model/rules/cards/ScreenRules.h"

namespace model::rules {

namespace {

// An id of 0 marks an empty slot, so it is answered before the list is searched.
std::optional<InfoRoleCardModel> ownedCard(const InfoModel& info, uint32_t serverId) {
  if (serverId == 0) return std::nullopt;
  return info.roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId)));
}

std::optional<PropsModel> ownedItem(const InfoModel& info, uint32_t serverId) {
  if (serverId == 0) return std::nullopt;
  return info.props().getItem("serverId", rt::Value(static_cast<double>(serverId)));
}

std::optional<RoleCardModel> cardRow(const ReadModel& read, uint32_t planId) {
  return read.cardRole().getItem("card_id", rt::Value(static_cast<double>(planId)));
}

std::optional<EquipCardModel> equipRow(const ReadModel& read, uint32_t planId) {
  return read.cardEquip().getItem("Id", rt::Value(static_cast<double>(planId)));
}

void logMissingCard(uint32_t planId, uint32_t serverId) {
  frame::g::mlog("【错误】没有找到卡牌：planId=" + std::to_string(planId) + ", serverID为" + std::to_string(serverId));
}

bool contains(const auto& list, uint32_t id) { return std::find(std::begin(list), std::end(list), id) != std::end(list); }

// The sums are made in 64 bits and narrowed here, so a very large total stops at the 32-bit limit
// instead of turning negative.
int32_t clampI32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t getFactor(int32_t quality, const progression::ClientVars& vars) { return cards::strengthenFactor(quality, vars); }

bool isProtectLv(int32_t userLevel, const progression::ClientVars& vars) {
  const auto text = vars.text("userLvForStrength");
  if (!text) return false;
  // The limit itself is still protected: with a setting of 30, level 30 gives true and level 31
  // false. Without the setting nobody is protected.
  return userLevel <= progression::parseInteger(*text);
}

bool inLineUp(const InfoModel& info, uint32_t serverId) {
  // Without this check an id of 0 would match the first empty line-up slot.
  if (serverId == 0) return false;
  const auto team = info.team();
  for (uint32_t k = 1; k <= kSlots; ++k)
    if (slotCard(team, k) == serverId) return true;
  return false;
}

// A card that is not held, or whose type has no row, is worth 0, so callers can add up ids without
// checking them first.
int64_t roleOfferExp(const InfoModel& info, const ReadModel& read, uint32_t serverId) {
  const auto card = ownedCard(info, serverId);
  if (!card) return 0;
  const auto row = cardRow(read, card->planId());
  if (!row) return 0;
  const progression::ClientVars vars(read.clientVarsConfig());
  return cards::cardMaterialExp(read.cardExp(), *row, card->level(), card->exp(), vars);
}

int64_t equipOfferExp(const InfoModel& info, const ReadModel& read, uint32_t serverId) {
  const auto item = ownedItem(info, serverId);
  if (!item) return 0;
  const auto row = equipRow(read, item->planId());
  if (!row) return 0;
  const progression::ClientVars vars(read.clientVarsConfig());
  return cards::equipMaterialExp(read.cardExp(), *row, item->level(), item->exp(), vars);
}

// Fills the preview in stages that build on each other: the card alone, the materials, the level
// reached, the values at that level, then the skill. The result keeps found false when the card or
// its row is missing, and the other fields then mean nothing.
RoleStrengthenPreview previewRoleStrengthen(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                            const std::vector<uint32_t>& materials) {
  RoleStrengthenPreview out;
  const auto card = ownedCard(info, mainId);
  if (!card) return out;
  const auto row = cardRow(read, card->planId());
  if (!row) return out;
  out.found = true;
  const progression::ClientVars vars(read.clientVarsConfig());
  const auto& exp = read.cardExp();
  out.level = card->level();
  out.levelCap = row->Clvcap();
  out.exp = card->exp();
  // A level above the cap counts as capped too.
  out.atCap = out.level >= out.levelCap;
  const auto column = cards::cardExpColumn(row->Cexpclass());

  // The card alone: experience to the cap and the level bar.
  if (column) {
    out.needExp = clampI32(cards::expToCap(exp, *column, out.level, out.exp, out.levelCap));
    out.barMax = cards::levelSpan(exp, *column, out.level, out.levelCap);
  }
  out.barValue = out.exp;

  // The materials.
  std::vector<uint32_t> materialSkills;
  int64_t offered = 0;
  for (uint32_t id : materials) {
    if (id == 0) continue;
    // Counted before the card is looked up, so the gold cost covers each nonzero id, even one that
    // adds no experience.
    ++out.cardsNum;
    offered += roleOfferExp(info, read, id);
    uint32_t skill = 0;
    if (auto m = ownedCard(info, id)) {
      if (auto mrow = cardRow(read, m->planId())) {
        if (mrow->Cquality() >= 5) out.hasSuperCards = true;
        skill = mrow->CHskill();
      }
    }
    // A material without a row still counts as chosen; its skill adds nothing.
    materialSkills.push_back(skill);
  }
  out.expAdd = clampI32(offered);
  // The bar stops at the cap: with 120 experience, 500 still needed and 800 offered it shows 620.
  // A capped card shows 0.
  out.barPreview = out.atCap ? 0 : std::min<int64_t>(out.expAdd, out.needExp) + out.exp;
  out.needGold = clampI32(cards::cardStrengthenCost(out.level, out.levelCap, static_cast<uint32_t>(out.cardsNum),
                                                    getFactor(row->Cquality(), vars)));

  // The preview level and values.
  out.previewLevel = out.level;
  // Uses the clamped expAdd, so the level agrees with the experience shown.
  if (column) {
    const auto reached = cards::previewLevel(exp, *column, out.level, out.exp, out.expAdd, out.levelCap);
    out.previewLevel = reached.level;
    out.capMark = reached.atCap;
  }
  out.now = {card->attack(), card->mAttack(), card->health(), card->speed()};
  // The card as the reply will make it at that level: the same computation the applied record goes through,
  // so the preview, the result and the card's own values afterwards are one number.
  auto reached = recordOf(*card);
  reached.miCardLv = out.previewLevel;
  // The result is written to a fresh model, so the held card keeps its real level and values while
  // the preview is worked out.
  InfoRoleCardModel after;
  updateCard(after, reached, read, ownItems(info.props()));
  out.next = {after.attack(), after.mAttack(), after.health(), after.speed()};

  // The skill line.
  out.skillLevel = card->activeSkillLv();
  if (auto skill = read.skillActive().getItem("id", rt::Value(static_cast<double>(row->CHskill())))) {
    out.hasSkill = true;
    out.skillMax = skill->Lvmax();
    // The materials' skills are passed as one entry per chosen id, with 0 for those without a row,
    // so the estimate sees as many entries as cardsNum.
    out.skill = cards::skillLevelUpEstimate(read.skillActive(), row->CHskill(), out.skillLevel, materialSkills);
  }
  // True when neither level nor skill can rise; a card whose skill has no row is not reported
  // here.
  out.gainsNothing = out.hasSkill && out.skillLevel >= out.skillMax && out.atCap;
  // Decided on the value, not on the words shown: two bands worded alike must not refuse a real chance.
  out.noSkillChance = out.atCap && out.skill.shown && out.skill.value <= 0;
  return out;
}

// Cleans a list chosen earlier against the current state, since a card may have been spent, locked
// or fielded since. The order is kept and the first of a repeated id wins: 7, 7, 0, 9 with 9 as
// the main card leaves 7, if 7 is held and free.
std::vector<uint32_t> usableMaterials(const InfoModel& info, uint32_t mainId, const std::vector<uint32_t>& list) {
  std::vector<uint32_t> out;
  for (uint32_t id : list) {
    if (out.size() >= kMaterialSlots) break;
    if (id == 0 || id == mainId || contains(out, id)) continue;
    const auto card = ownedCard(info, id);
    if (!card || card->protect() || inLineUp(info, id)) continue;
    out.push_back(id);
  }
  return out;
}

// Fills the slots automatically in three steps: collect the cards whose type qualifies, sort them
// by quality, then drop those that may not be spent and stop when the slots are full. Sorting
// before the cut is what makes the cheapest cards go first.
std::vector<uint32_t> selectMaterial(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                     bool protectLv) {
  std::vector<uint32_t> out;
  const auto main = ownedCard(info, mainId);
  if (!main) return out;
  const auto mainRow = cardRow(read, main->planId());
  if (!mainRow) return out;
  const bool capped = main->level() >= mainRow->Clvcap();

  struct Candidate {
    InfoRoleCardModel card;
    RoleCardModel row;
  };
  std::vector<Candidate> candidates;
  for (const auto& card : info.roleCard().getAll()) {
    auto row = cardRow(read, card.planId());
    if (!row) {
      logMissingCard(card.planId(), card.serverId());
      continue;
    }
    const int32_t q = row->Cquality();
    const uint32_t id = row->card_id();
    const bool material = q >= 13 && q <= 15;
    // Qualities below 4 qualify from any sect. Qualities 13 to 15 qualify as universal materials,
    // or when they share the main card's sect and are not on the never-offered list; qualities
    // from 4 to 12 are not picked automatically.
    const bool take = q < 4 || (material && contains(kUniversalMaterials, id)) ||
                      (material && !contains(kNeverOffered, id) && row->Cmenpai() == mainRow->Cmenpai());
    if (take) candidates.push_back({card, *row});
  }
  // Ascending quality puts the 13 to 15 materials last, so they are used when ordinary cards leave
  // room. The stable sort keeps equal qualities in the order the cards are held.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.row.Cquality() < b.row.Cquality(); });
  for (const auto& c : candidates) {
    if (out.size() >= kMaterialSlots) break;
    const uint32_t id = c.card.serverId();
    if (id == mainId || c.card.protect() || inLineUp(info, id)) continue;
    // Protection withholds quality 3 alone; qualities 1 and 2 are still picked.
    if (protectLv && c.row.Cquality() == 3) continue;
    // Once the main card is capped, the sect must match for all candidates, universal materials
    // included.
    if (capped && c.row.Cmenpai() != mainRow->Cmenpai()) continue;
    out.push_back(id);
  }
  return out;
}

// Ids beyond the last slot are dropped and unused slots are 0.
MaterialSlots slotsFrom(const std::vector<uint32_t>& list) {
  MaterialSlots slots{};
  for (size_t i = 0; i < kMaterialSlots && i < list.size(); ++i) slots[i] = list[i];
  return slots;
}

std::vector<uint32_t> chosenOf(const MaterialSlots& slots) {
  std::vector<uint32_t> out;
  for (uint32_t id : slots)
    if (id != 0) out.push_back(id);
  return out;
}

// Flips one id: `chosen` is its state before the tap, so true takes it out and false puts it in
// the first free slot. The result tells whether the slots changed; it is false for id 0, for an id
// to remove that is not there, and when no slot is free. Adding does not look for the id among the
// slots, so the caller must pass its real state.
bool toggleMaterial(MaterialSlots& slots, uint32_t id, bool chosen) {
  if (id == 0) return false;
  if (chosen) {
    // Testing before the decrement lets the unsigned index reach 0 and stop without wrapping.
    for (size_t i = kMaterialSlots; i-- > 0;) {
      if (slots[i] != id) continue;
      // Closes the gap so the filled slots stay in front: 5, 8, 3 without 8 becomes 5, 3, 0.
      for (size_t j = i; j + 1 < kMaterialSlots; ++j) slots[j] = slots[j + 1];
      slots[kMaterialSlots - 1] = 0;
      return true;
    }
    return false;
  }
  for (auto& s : slots) {
    if (s == 0) {
      s = id;
      return true;
    }
  }
  return false;
}

// Lists the picker's rows: first the chosen cards in slot order, then the others that may be
// offered, from low to high quality. Unlike selectMaterial it does not limit the quality and keeps
// protected cards, passing their lock on in the row.
std::vector<MaterialRow> roleMaterialRows(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                          const MaterialSlots& slots, int32_t sortType) {
  std::vector<MaterialRow> out;
  const auto main = ownedCard(info, mainId);
  if (!main) return out;
  const auto mainRow = cardRow(read, main->planId());
  if (!mainRow) return out;
  const auto mainSkill = read.skillActive().getItem("id", rt::Value(static_cast<double>(mainRow->CHskill())));
  // A skill without a row counts as family 0, here and in skillGray, so two such skills match and
  // the card is not gray.
  const uint32_t mainFamily = mainSkill ? mainSkill->lvuptype() : 0;
  const uint32_t mainSect = mainRow->Cmenpai();
  // Type rows and skill families looked up once per type, the line-up read once: the list reads each card
  // once, whatever its length.
  std::unordered_map<uint32_t, std::optional<RoleCardModel>> rows;
  // Returning a reference is sound because an unordered_map does not move its elements when later
  // types are added.
  auto typeRow = [&](uint32_t planId) -> const std::optional<RoleCardModel>& {
    auto [it, fresh] = rows.try_emplace(planId);
    if (fresh) it->second = cardRow(read, planId);
    return it->second;
  };
  // Keyed by skill rather than by card type, so types sharing a skill share one lookup.
  std::unordered_map<uint32_t, bool> grayBySkill;
  auto skillGray = [&](const RoleCardModel& row) {
    const uint32_t skillId = row.CHskill();
    auto [it, fresh] = grayBySkill.try_emplace(skillId);
    if (fresh) {
      const auto skill = read.skillActive().getItem("id", rt::Value(static_cast<double>(skillId)));
      it->second = (skill ? skill->lvuptype() : 0) != mainFamily;
    }
    return it->second;
  };
  std::vector<uint32_t> lineUp;
  {
    const auto team = info.team();
    for (uint32_t k = 1; k <= kSlots; ++k)
      if (const uint32_t id = slotCard(team, k); id != 0) lineUp.push_back(id);
  }

  // The sort keys and what the filters ask, read once per card from the list's rows (no view of every
  // card is kept): a comparison reads no model.
  struct Entry {
    uint32_t row = 0, serverId = 0, planId = 0, level = 0;
    int32_t quality = 0;
    uint32_t sect = 0, typeId = 0;
    bool typed = false, gray = false;
  };
  // A copy of the rows: the logging below may run other code.
  const std::vector<rt::Value> items = std::as_const(*info.roleCard().getArray()).items();
  std::vector<Entry> sorted;
  sorted.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const auto card = InfoRoleCardModel::fromRow(items[i].objectRef());
    Entry e;
    // Remembers the place in `items`, which must stay unchanged until `add` reads the row again.
    e.row = static_cast<uint32_t>(i);
    e.serverId = card.serverId();
    e.planId = card.planId();
    e.level = card.level();
    if (const auto& row = typeRow(e.planId)) {
      e.typed = true;
      e.quality = row->Cquality();
      e.sect = row->Cmenpai();
      e.typeId = row->card_id();
      e.gray = skillGray(*row);
    }
    sorted.push_back(e);
  }
  // Quality rises and, within one quality, level falls: quality 2 at level 30 comes before quality
  // 2 at level 10, and both before quality 3 at level 50. Cards without a type row keep quality 0.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
    if (a.quality != b.quality) return a.quality < b.quality;
    return a.level > b.level;
  });

  // The chosen cards, in slot order.
  for (uint32_t id : slots) {
    if (id == 0) continue;
    const auto card = ownedCard(info, id);
    if (!card) continue;
    const auto row = cardRow(read, card->planId());
    if (!row) {
      logMissingCard(card->planId(), id);
      continue;
    }
    out.push_back({id, true, true, card->protect(), skillGray(*row)});
  }
  // Must be taken before the other rows are added, since from then on the size no longer tells how
  // many cards are chosen.
  const bool room = out.size() < kMaterialSlots;
  const bool capped = main->level() >= mainRow->Clvcap();
  // The exclusions come before the missing-row check, so the main card, chosen cards and fielded
  // cards are not logged from here.
  auto offered = [&](const Entry& e) {
    const uint32_t id = e.serverId;
    if (id == mainId || contains(slots, id) || contains(lineUp, id)) return false;
    if (!e.typed) {
      logMissingCard(e.planId, id);
      return false;
    }
    if (capped && e.sect != mainSect) return false;
    return !contains(kNeverOffered, e.typeId);
  };
  // Asks for a type row first; a card without one therefore falls to the last pass and is logged
  // once, not twice.
  auto sameSect = [&](const Entry& e) { return e.typed && e.sect == mainSect; };
  auto add = [&](const Entry& e) {
    const bool locked = InfoRoleCardModel::fromRow(items[e.row].objectRef()).protect();
    out.push_back({e.serverId, false, room, locked, e.gray});
  };
  // Sort type 1 puts the main card's sect in front. The two passes split the sorted list between
  // them, so no card is listed twice and each part keeps the quality order.
  if (sortType == 1) {
    for (const auto& e : sorted)
      if (sameSect(e) && offered(e)) add(e);
  }
  for (const auto& e : sorted)
    if (!(sortType == 1 && sameSect(e)) && offered(e)) add(e);
  return out;
}

// The equipment counterpart of roleMaterialRows, with the same order and the same chosen-first
// layout. Pieces without a type row are left out without a log line, and the gray flag is not
// used.
std::vector<MaterialRow> equipMaterialRows(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                           const MaterialSlots& slots) {
  std::vector<MaterialRow> out;
  struct Entry {
    PropsModel item;
    int64_t quality = 0, level = 0;  // read once per item, as the role picker's keys
  };
  std::vector<Entry> sorted;
  for (const auto& item : info.props().getAll()) {
    if (item.type() != 2) continue;
    if (auto row = equipRow(read, item.planId())) sorted.push_back({item, row->quality(), item.level()});
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
    if (a.quality != b.quality) return a.quality < b.quality;
    return a.level > b.level;
  });
  for (uint32_t id : slots) {
    if (id == 0) continue;
    if (const auto item = ownedItem(info, id)) out.push_back({id, true, true, item->protect(), false});
  }
  const bool room = out.size() < kMaterialSlots;
  for (const auto& e : sorted) {
    const uint32_t id = e.item.serverId();
    // A piece with an owner is not offered; the chosen pieces above are not tested for that.
    if (id == mainId || contains(slots, id) || e.item.ownerId() != 0) continue;
    out.push_back({id, false, room, e.item.protect(), false});
  }
  return out;
}

// Adds up experience and cost for the picker's footer. Each nonzero slot raises the count behind
// the cost, even when its card is gone and gives no experience; without a main card or its row the
// silver keeps its default.
PickerSummary roleMaterialSummary(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                  const MaterialSlots& slots) {
  PickerSummary out;
  uint32_t count = 0;
  for (uint32_t id : slots) {
    if (id == 0) continue;
    ++count;
    out.exp += roleOfferExp(info, read, id);
  }
  const auto main = ownedCard(info, mainId);
  const auto row = main ? cardRow(read, main->planId()) : std::nullopt;
  if (row) {
    const progression::ClientVars vars(read.clientVarsConfig());
    out.silver = cards::cardStrengthenCost(main->level(), row->Clvcap(), count, getFactor(row->Cquality(), vars));
  }
  return out;
}

PickerSummary equipMaterialSummary(const InfoModel& info, const ReadModel& read, uint32_t mainId,
                                   const MaterialSlots& slots) {
  PickerSummary out;
  int64_t count = 0;
  for (uint32_t id : slots) {
    if (id == 0) continue;
    ++count;
    out.exp += equipOfferExp(info, read, id);
  }
  const auto main = ownedItem(info, mainId);
  const auto row = main ? equipRow(read, main->planId()) : std::nullopt;
  // One piece costs 100 silver per level of the main item: level 20 with 3 pieces makes 6000. At
  // the cap nothing is charged.
  if (row && main->level() < row->Lvcap()) out.silver = static_cast<int64_t>(main->level()) * 100 * count;
  return out;
}

// Shortens large amounts to units of ten thousand and flags that it did. The division drops the
// rest: with `from` at 10000, 25999 gives 2 and true, while 9999 stays as it is.
Amount shortAmount(int64_t value, int64_t from) {
  if (value >= from) return {value / 10000, true};
  return {value, false};
}

namespace {

// Each entry holds the column, its label id and whether the value is stored in hundredths of a
// percent. Columns are compared exactly, capitals included, and one that is not listed gets no
// line in equipAttributes.
constexpr AttributeKind kAttributeKinds[] = {
    {"Hp", "GVSTX0002", false},         {"Att", "GVSTX0003", false},        {"Pow", "GVSTX0004", false},
    {"Sp", "GVSTX0005", false},         {"Hit", "GVSTX10005", true},        {"dod", "GVSTX10006", true},
    {"seal", "GVSTX10007", true},       {"sealres", "GVSTX10008", true},    {"Anger", "GVSTX10009", false},
    {"lethality", "GVSTX10010", true},  {"tenacity", "GVSTX10011", true},   {"Finjury", "GVSTX10012", true},
    {"attX", "GVSTX10013", true},       {"powX", "GVSTX10014", true},       {"cureX", "GVSTX10015", true},
    {"HpX", "GVSTX10016", true},        {"phures", "GVSTX10017", true},     {"godres", "GVSTX10018", true},
};

std::string hundredthsText(int64_t value) {
  char text[48];
  const int64_t whole = value / 100, part = std::abs(value % 100);
  // The sign is written by hand when the whole part is 0, because integer division loses it: -50
  // becomes -0.50%, while -150 gets its minus from the whole part, as -1.50%.
  std::snprintf(text, sizeof text, "%s%lld.%02lld%%", value < 0 && whole == 0 ? "-" : "",
                static_cast<long long>(whole), static_cast<long long>(part));
  return text;
}

}  // namespace

// The same number reads differently by column: 1234 becomes \" + 12.34%\" for Hit and \" + 1234\"
// for Att. An unknown column is written as a plain number.
std::string equipAttributeText(std::string_view column, int64_t value) {
  const auto* kind = attributeKind(column);
  if (kind && kind->hundredths) return " + " + hundredthsText(value);
  return " + " + std::to_string(value);
}

std::vector<EquipAttribute> equipAttributes(const EquipCardModel& row, uint32_t level, uint32_t target) {
  std::vector<EquipAttribute> out;
  for (const auto& line : cards::equipCompareLines(row, level, target, 5, cards::CompareBy::Current)) {
    const auto* kind = attributeKind(line.column);
    if (!kind) continue;
    out.push_back({kind->label, equipAttributeText(line.column, line.before),
                   equipAttributeText(line.column, line.after)});
  }
  return out;
}

// Previews raising a piece by upLv levels. As with role cards, found stays false when the item or
// its row is missing.
EquipStrengthenPreview previewEquipStrengthen(const InfoModel& info, const ReadModel& read, uint32_t serverId,
                                              uint32_t upLv) {
  EquipStrengthenPreview out;
  const auto item = ownedItem(info, serverId);
  if (!item) return out;
  const auto row = equipRow(read, item->planId());
  if (!row) return out;
  out.found = true;
  out.level = item->level();
  out.levelCap = row->Lvcap();
  out.atCap = out.level >= out.levelCap;
  // The target stops at the cap: level 38 plus 5 with a cap of 40 gives 40. A capped piece keeps
  // its level, so its values before and after are equal.
  out.target = out.atCap ? out.level : std::min(out.level + upLv, out.levelCap);
  out.needGold = cards::equipStrengthenCost(read.cardExp(), *row, out.level, upLv).silver;
  out.affordable = info.user().gold() >= static_cast<double>(out.needGold);
  // Raising by 0 levels is refused even though it would be affordable.
  out.canConfirm = !out.atCap && upLv > 0 && out.affordable;
  out.attributes = equipAttributes(*row, out.level, out.target);
  return out;
}

namespace {

struct LineKind {
  std::string_view column, label;
  bool hundredths;
};
// The columns carry other label ids here than in kAttributeKinds, but the hundredths flags agree,
// so a value is formatted the same way in both places. Anger has no entry because equipTwoLines
// builds that line itself.
constexpr LineKind kA{"Att", "GVCBA0005", false}, kB{"Pow", "GVCBA0006", false}, kC{"Hp", "GVCBA0007", false},
    kD{"Sp", "GVCBA0008", false}, kE{"Hit", "GVCBA0009", true}, kF{"dod", "GVCBA0010", true},
    kG{"seal", "GVCBA0011", true}, kH{"sealres", "GVCBA0012", true}, kI{"lethality", "GVCBA0015", true},
    kJ{"tenacity", "GVCBA0016", true}, kK{"Finjury", "GVCBA0017", true}, kL{"attX", "GVCBA0018", true},
    kM{"powX", "GVCBA0019", true}, kN{"cureX", "GVCBA0020", true}, kO{"HpX", "GVCBA0022", true},
    kP{"phures", "GVCBA0023", true}, kQ{"godres", "GVCBA0024", true};

}  // namespace

// Picks the two most telling attributes of a piece for a short display. Candidates are tried in a
// fixed order that depends on the slot type, and the first two with a value above 0 take the
// lines.
AttributeLines equipTwoLines(const EquipCardModel& row, uint32_t level, const SkillActiveModel_ArrayLib& skills,
                             bool cureForType2) {
  AttributeLines out;
  int counted = 0;
  auto write = [&](int line, std::string label, std::string value, bool isId) {
    out.lines[static_cast<size_t>(line)] = {std::move(label), std::move(value), isId};
  };
  // A zero value uses up no line. `counted` goes on rising after the second hit, but nothing more
  // is written, which keeps the index within the two lines.
  auto tryLine = [&](const LineKind& k) {
    const uint32_t value = cards::equipStat(row, k.column, level);
    if (value == 0) return;
    ++counted;
    if (counted > 2) return;
    write(counted - 1, std::string(k.label),
          std::string("+").append(k.hundredths ? hundredthsText(value) : std::to_string(value)), false);
  };
  // These three go before the slot's own attributes, so a piece that has two of them shows no
  // basic value, except in slot type 2.
  for (const auto* k : {&kK, &kP, &kQ}) tryLine(*k);
  const uint32_t type = row.Type();
  switch (type) {
    case 0: case 3: for (const auto* k : {&kA, &kB, &kC, &kD, &kE, &kF, &kG, &kH}) tryLine(*k); break;
    case 1: case 4: for (const auto* k : {&kC, &kA, &kB, &kD, &kE, &kF, &kG, &kH}) tryLine(*k); break;
    case 5: for (const auto* k : {&kD, &kC, &kA, &kB, &kE, &kF, &kG, &kH}) tryLine(*k); break;
    case 2: {
      // The anger and the skill always take lines 1 and 2, whatever was counted before them.
      const uint32_t anger = row.get("Anger").toUint32() + row.get("Angerxnum").toUint32() * level;
      if (anger > 0) {
        ++counted;
        write(0, "GVCBA0013", std::to_string(anger), false);
      }
      if (auto skill = skills.getItem("id", rt::Value(static_cast<double>(row.Skill_id())))) {
        ++counted;
        write(1, "GVCBA0014", std::to_string(skill->Name()), true);
      } else {
        out.skillMissing = true;
      }
      for (const auto* k : {&kJ, &kO, &kC}) tryLine(*k);
      break;
    }
    default: break;
  }
  // The rarer attributes are tried when the slot's own list left a line free. Types outside 0 to 5
  // come here straight after the first three.
  if (counted < 2) {
    for (const auto* k : {&kI, &kJ, &kL, &kM, &kN, &kO}) {
      // Type 2 has already tried kJ and kO above, and a second try could show the same attribute
      // on both lines. The kN line appears for this type just when the caller asks for it.
      if (type == 2 && (k == &kJ || k == &kO || (k == &kN && !cureForType2))) continue;
      tryLine(*k);
    }
  }
  return out;
}

// The pointer leads into a constant table and stays valid for the whole run; an unknown column
// gives nullptr, which callers must check.
const AttributeKind* attributeKind(std::string_view column) {
  for (const auto& k : kAttributeKinds)
    if (k.column == column) return &k;
  return nullptr;
}

}  // namespace model::rules
