/*
 * Builds both sides of a fight from the sample and the content tables, plays it out into combat
 * rounds, and shapes another player's army for display. The player's side runs from fightingPlaces
 * through lineUpFighters, the other from armyOf through armySide; both get their strength from
 * cardFighter and meet in resolveFight. The seed comes from fightSeed, and no state is kept
 * between calls, so equal input gives equal rounds. markDrops works on finished rounds, while
 * strikeRound and holdingPlaces serve fights whose damage is set by the caller.
 */
#include "tools/devserver/Resolver.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// Kinds of change entry. A marker opens an effect and the entries after it belong to that effect,
// so their order in the list matters.
constexpr uint8_t kMarker = 0;
constexpr uint8_t kHpChange = 3;
constexpr uint8_t kDrop = 6;
constexpr int32_t kOnItsOwn = 6;  // the marker of an effect on the target alone
constexpr int32_t kDropCard = 1, kDropEquipment = 2, kDropMaterial = 3, kDropOther = 4;

// splitmix64: small, fast and the same everywhere.
struct Generator {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A bound of 0 gives 0 without advancing the state; otherwise each call uses up one number of
  // the sequence.
  uint64_t below(uint64_t n) { return n == 0 ? 0 : next() % n; }
};

std::shared_ptr<net::Stru_ACTION_PROPERTY_CHG> change(uint8_t kind, int32_t value) {
  auto c = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
  c->miChgPropertyType = kind;
  c->miTargetValue = value;
  return c;
}

// Damage comes in positive and goes out as a negative change: 120 gives the entries (0, 0) and (3,
// -120), with a count of 2.
std::shared_ptr<net::Stru_COMBAT_ACTION> strike(uint8_t from, uint8_t to, int32_t damage) {
  auto target = std::make_shared<net::Stru_ACTION_TARGET_STATUS>();
  target->miTargetPos = to;
  target->moChgPropertyList->push_back(change(kMarker, 0));
  target->moChgPropertyList->push_back(change(kHpChange, -damage));
  target->miChgPropertyCount = static_cast<uint8_t>(target->moChgPropertyList->size());
  auto action = std::make_shared<net::Stru_COMBAT_ACTION>();
  action->miActionPos = from;
  action->miActionType = 0;
  action->moTargets->push_back(target);
  action->miTargetCount = 1;
  return action;
}

// Strength of a card the tables do not know.
constexpr double kDefaultHp = 500, kDefaultAttack = 60;

// The fallback stands in for an undefined cell only; a stored 0 is kept as 0.
double number(const rt::Value& row, std::string_view key, double fallback) {
  const rt::Value v = at(row, key);
  return v.isUndefined() ? fallback : v.toNumber();
}

// An empty side does not stand, so resolveFight plays no round against one.
bool standing(const std::vector<Fighter>& side) {
  return std::any_of(side.begin(), side.end(), [](const Fighter& f) { return f.hp > 0; });
}

}  // namespace

// Both sides are taken by value, so the sorting and the lost hit points stay out of the caller's
// fighters. The final state of the player's side goes back in `ours`.
Fight resolveFight(std::vector<Fighter> ours, std::vector<Fighter> theirs, uint64_t seed, size_t maxRounds) {
  Fight fight;
  Generator random{seed};
  // The sorting fixes who draws from the generator first, so the order in which the caller lists
  // the fighters does not change the fight when the places are distinct.
  auto byPlace = [](const Fighter& a, const Fighter& b) { return a.slot < b.slot; };
  std::sort(ours.begin(), ours.end(), byPlace);
  std::sort(theirs.begin(), theirs.end(), byPlace);
  for (size_t r = 0; r < maxRounds && standing(ours) && standing(theirs); ++r) {
    auto round = std::make_shared<net::Stru_COMBAT_ROUND>();
    for (int side = 0; side < 2; ++side) {
      auto& attackers = side == 0 ? ours : theirs;
      auto& targets = side == 0 ? theirs : ours;
      for (auto& attacker : attackers) {
        // Checked at each turn rather than once a round: a fighter felled earlier in the round no
        // longer strikes, and the player's side goes first. The second test also keeps `living`
        // from being empty below.
        if (attacker.hp <= 0 || !standing(targets)) continue;
        std::vector<Fighter*> living;
        for (auto& t : targets)
          if (t.hp > 0) living.push_back(&t);
        Fighter& target = *living[random.below(living.size())];
        // The attack give or take a tenth, at least one point, never more than the target has left.
        const int64_t spread = std::max<int64_t>(1, attacker.attack / 10);
        // An attack of 120 has a spread of 12, so the draw of 0 to 24 gives 108 to 132. An attack
        // of 0 rolls -1 to 1 and is raised to 1 by the clamp, whose upper bound is at least 1
        // because the target is living.
        const int64_t rolled = attacker.attack - spread + static_cast<int64_t>(random.below(2 * spread + 1));
        const int64_t damage = std::clamp<int64_t>(rolled, 1, target.hp);
        target.hp -= damage;
        round->moActions->push_back(strike(attacker.slot, target.slot, static_cast<int32_t>(damage)));
      }
    }
    round->miActionCount = static_cast<uint8_t>(round->moActions->size());
    fight.rounds.push_back(round);
  }
  // Reaching the round cap with both sides standing counts as a defeat, as does a fight without
  // fighters of the player's.
  fight.result = standing(ours) && !standing(theirs) ? kFightVictory : kFightDefeat;
  fight.ours = ours;
  return fight;
}

// A card and an item of type 2 append (6, 1), (0, 6), (6, 2) to the last target. An item record of
// type 1 counts as other goods, since cards are taken from the card list alone.
void markDrops(std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>>& rounds, const net::Stru_AWARD_INFO& award) {
  std::vector<int32_t> drops(award.moCardList->size(), kDropCard);
  for (const auto& item : *award.moPropsList) {
    const uint32_t kind = item ? item->miPropsType : 0;
    drops.push_back(kind == kDropEquipment || kind == kDropMaterial ? static_cast<int32_t>(kind) : kDropOther);
  }
  if (drops.empty() || rounds.empty() || !rounds.back() || rounds.back()->moActions->empty()) return;
  const auto& last = rounds.back()->moActions->back();
  if (!last || last->moTargets->empty() || !last->moTargets->front()) return;
  auto& target = *last->moTargets->front();
  for (size_t i = 0; i < drops.size(); ++i) {
    // The first drop joins the effect the strike has already opened; each later one needs a marker
    // of its own before it.
    if (i > 0) target.moChgPropertyList->push_back(change(kMarker, kOnItsOwn));
    target.moChgPropertyList->push_back(change(kDrop, drops[i]));
  }
  target.miChgPropertyCount = static_cast<uint8_t>(target.moChgPropertyList->size());
}

// The first matching row wins. The column count doubles as the sign that `key` was not found.
rt::Value tableRow(const rt::Value& table, std::string_view key, double value) {
  const rt::Array& columns = arrayAt(table, "columns");
  const rt::Array& rows = arrayAt(table, "rows");
  size_t column = columns.size();
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns.get(i).toString() == key) column = i;
  if (column == columns.size()) return {};
  for (size_t r = 0; r < rows.size(); ++r) {
    const rt::Array* row = rows.get(r).asArray();
    if (!row || row->size() <= column || row->get(column).toNumber() != value) continue;
    auto object = rt::Object::create();
    // A row shorter than the header leaves its last columns out of the object, so they read as
    // missing and not as 0.
    for (size_t i = 0; i < columns.size() && i < row->size(); ++i) object->set(columns.get(i).toString(), row->get(i));
    return rt::Value(object);
  }
  return {};
}

// A plain list passes through unconverted; rows that are not arrays are left out.
std::shared_ptr<rt::Array> rowObjects(const rt::Value& table) {
  if (table.asArray()) return table.arrayRef();
  auto out = rt::Array::create();
  const rt::Array& columns = arrayAt(table, "columns");
  const rt::Array& rows = arrayAt(table, "rows");
  for (size_t r = 0; r < rows.size(); ++r) {
    const rt::Array* row = rows.get(r).asArray();
    if (!row) continue;
    auto object = rt::Object::create();
    for (size_t i = 0; i < columns.size() && i < row->size(); ++i) object->set(columns.get(i).toString(), row->get(i));
    out->push(rt::Value(object));
  }
  return out;
}

// All or nothing: the first file that cannot be opened or parsed ends the loading with its error.
// A table that an answer newly reads has to be added to this list, as only the names here are
// loaded.
rt::Result<rt::Value> readFightTables(const std::string& folder) {
  auto tables = rt::Object::create();
  for (const char* name :
       {"cardRole", "monsterAttribute", "copySmall", "bangpaidengji", "questInfo", "questCondition", "kejutiku",
        "lotteryTypeData", "clientVarsConfig", "vipLevel", "chuanchengduiying", "cardExp", "copyToBattle", "cardEquip",
        "userExp", "decompose", "wushentanjiangli", "libao", "skillPassive", "skillRelation", "battleMessage",
        "cardRoleEvolution", "skillActive"}) {
    const std::string path = folder + "/" + name + ".json";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return rt::notFound("cannot read {}", path);
    RT_ASSIGN_OR_RETURN(rt::Value table, rt::jsonParse(text.str()));
    tables->set(name, table);
  }
  return rt::Value(tables);
}

std::shared_ptr<net::Stru_COMBAT_ROUND> strikeRound(uint8_t from, uint8_t to, int32_t damage) {
  auto round = std::make_shared<net::Stru_COMBAT_ROUND>();
  round->moActions->push_back(strike(from, to, damage));
  round->miActionCount = 1;
  return round;
}

// Returns place numbers, not card ids: {0, 501, 0, 502} gives {1, 3}. The team is also used when
// the cards sent all lie beyond the sixth place.
std::vector<uint8_t> holdingPlaces(const std::vector<uint32_t>& sent, const rt::Value& sample) {
  std::vector<uint8_t> out;
  auto take = [&out](auto card, size_t place) {
    if (card != 0 && place < kFightPlaces) out.push_back(static_cast<uint8_t>(place));
  };
  for (size_t i = 0; i < sent.size(); ++i) take(sent[i], i);
  if (!out.empty()) return out;
  const rt::Array& team = arrayAt(sample, "team");
  for (size_t i = 0; i < team.size(); ++i) take(team.get(i).toUint32(), i);
  return out;
}

// Each number goes in as eight bytes, lowest first. Empty places are mixed in too, so moving a
// card to another place changes what is hashed.
uint64_t fightSeed(uint32_t stage, uint32_t combatIndex, const std::vector<uint32_t>& places) {
  uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a over the numbers
  auto mix = [&h](uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 0x100000001B3ull;
    }
  };
  mix(stage);
  mix(combatIndex);
  for (uint32_t id : places) mix(id);
  return h;
}

// The zeros stay in the list because an entry's index is its place; lineUpFighters applies the
// limit of six.
std::vector<uint32_t> fightingPlaces(const std::vector<uint32_t>& sent, const rt::Value& sample) {
  if (std::any_of(sent.begin(), sent.end(), [](uint32_t id) { return id != 0; })) return sent;
  std::vector<uint32_t> places;
  const rt::Array& team = arrayAt(sample, "team");
  for (size_t i = 0; i < team.size(); ++i) places.push_back(team.get(i).toUint32());
  return places;
}

// Level 1 or lower gives a growth of 1, level 6 gives 1.5: the default 500 and 60 become 750 and
// 90. Fractions are cut off.
Fighter cardFighter(const rt::Value& tables, uint32_t cardType, double level, uint8_t slot) {
  const rt::Value row = tableRow(at(tables, "cardRole"), "card_id", cardType);
  const double growth = 1 + 0.1 * std::max(0.0, level - 1);
  return {.slot = slot,
          .hp = static_cast<int64_t>(number(row, "Chp", kDefaultHp) * growth),
          .attack = static_cast<int64_t>(number(row, "Catt", kDefaultAttack) * growth)};
}

// The slot is the index in `places`, so gaps in the line-up remain, and an id without a card in
// the sample adds no fighter.
std::vector<Fighter> lineUpFighters(const rt::Value& sample, const rt::Value& tables, const std::vector<uint32_t>& places) {
  std::vector<Fighter> out;
  const rt::Array& cards = arrayAt(sample, "cards");
  for (size_t slot = 0; slot < places.size() && slot < kFightPlaces; ++slot) {
    if (places[slot] == 0) continue;
    for (size_t i = 0; i < cards.size(); ++i) {
      const rt::Value card = cards.get(i);
      if (at(card, "miCardID").toUint32() != places[slot]) continue;
      out.push_back(cardFighter(tables, at(card, "miCardTypeID").toUint32(), number(card, "miCardLv", 1),
                                static_cast<uint8_t>(slot)));
    }
  }
  return out;
}

// Expects a fresh `army`, because the fighting cards are appended to what it holds. A row with
// neither cards nor portrait leaves the counts at 0 and the captain unset.
void armyOf(const rt::Object& row, net::Stru_PLAYER_DETAIL_ARMY& army) {
  const rt::Array* cards = row.get("cards").asArray();
  if (cards && cards->size() > 0) {
    army.moCards = recordsOf<net::Stru_CARD_DISPLAY_INFO>(*cards);
  } else if (const uint32_t head = row.get("miHeadID").toUint32(); head != 0) {
    auto captain = std::make_shared<net::Stru_CARD_DISPLAY_INFO>();
    captain->miCardTypeID = head;
    // This id only has to agree with the entry in moCombatCards, by which armySide finds the card
    // again.
    captain->miCardID = 1;
    captain->miCardLv = row.get("miLv").toUint32();
    army.moCards->push_back(captain);
  }
  army.miCardCount = static_cast<uint8_t>(army.moCards->size());
  for (const auto& card : *army.moCards) army.moCombatCards->push_back(card->miCardID);
  army.miCombatCardCount = static_cast<uint8_t>(army.moCombatCards->size());
  if (!army.moCombatCards->empty()) army.miCaptainID = (*army.moCombatCards)[0];
}

// Enemy slots are numbered by the fighters added so far, so a skipped card leaves no gap: of three
// cards with the second of type 0, the others stand at 128 and 129. `fighters` and `opposites`
// grow together and share their indexes.
EnemySide armySide(const rt::Value& tables, const net::Stru_PLAYER_DETAIL_ARMY& army) {
  EnemySide out{.fighters = {}, .opposites = rt::Array::create()};
  for (const uint32_t id : *army.moCombatCards) {
    if (out.fighters.size() >= kFightPlaces) break;
    for (const auto& card : *army.moCards) {
      if (!card || card->miCardID != id || card->miCardTypeID == 0) continue;
      const Fighter f = cardFighter(tables, card->miCardTypeID, card->miCardLv,
                                    static_cast<uint8_t>(kFirstEnemySlot + out.fighters.size()));
      out.fighters.push_back(f);
      out.opposites->push(rt::Value(rt::Object::create({{"miCardTypeID", static_cast<double>(card->miCardTypeID)},
                                                        {"miStatus", 0},
                                                        {"miHP", static_cast<double>(f.hp)},
                                                        {"miRage", 0}})));
      break;
    }
  }
  return out;
}

}  // namespace devserver
