// The seven multi-key card orders on one card list, the same orders against the multi-key sorter on a
// large list full of ties, the two in-place orders and the card-team ids.

#include "game/handle/RoleCardSort.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/value/Function.h"
#include "game/model/rules/CardStats.h"
#include "lib/data/ObjectArraySort.h"
#include "tests/game/handle/CardFixture.h"

namespace handle {
namespace {

// Checks the order in which RoleCardSort puts cards, by two means. A hand-made list of nine cards
// pins exact results, and lists of about 400 random cards are sorted both by RoleCardSort and by
// the general multi-key sorter, which must agree card by card. The constructor supplies the type
// rows and the card team that both rely on: quality and breakthrough are found through planId,
// while level, protect and id come from the card itself. Expected results therefore depend on the
// slots as well as on the list.
class RoleCardSortTest : public testing::CardTest {
 protected:
  RoleCardSortTest() {
    cardType(101, 5, 3);
    cardType(102, 3, 0);
    // Types 101 and 103 share quality 5, so breakthrough 3 against 4 has to decide between them.
    cardType(103, 5, 4);
    // Quality 14 is among 13, 14 and 15, which sortQualityTeamObj takes out unless the card is in
    // the team.
    cardType(104, 14, 0);
    // Slots 1, 2, 6 and 9.
    slot(1, 1);
    slot(2, 2);
    slot(6, 3);
    slot(9, 8);
  }
  static rt::Value card(uint32_t id, uint32_t plan, uint32_t level, uint32_t attack, bool protect = false) {
    return rt::Value(rt::Object::create(
        {{"serverId", id}, {"planId", plan}, {"level", level}, {"attack", attack}, {"protect", protect}}));
  }
  static std::vector<uint32_t> order(const std::vector<rt::Value>& cards) {
    std::vector<uint32_t> out;
    for (const auto& c : cards) out.push_back(c.asObject()->get("serverId").toUint32());
    return out;
  }
  static std::vector<uint32_t> order(const std::vector<model::InfoRoleCardModel>& cards) {
    std::vector<uint32_t> out;
    for (const auto& c : cards) out.push_back(c.serverId());
    return out;
  }
  static model::InfoRoleCardModel model(uint32_t id, uint32_t plan, uint32_t level) {
    model::InfoRoleCardModel c;
    c.setServerId(id);
    c.setPlanId(plan);
    c.setLevel(level);
    c.setAttack(10);
    return c;
  }
};

TEST_F(RoleCardSortTest, SevenOrders) {
  // 4 and 9 are equal in every key; 7 has no type row; 3 (quality 14) is in the card team, 4 and 9 not.
  const std::vector<rt::Value> cards = {card(1, 101, 10, 10), card(2, 102, 20, 10), card(3, 104, 1, 10),
                                        card(4, 104, 1, 10),  card(5, 101, 10, 100), card(6, 101, 10, 50, true),
                                        card(7, 999, 30, 10), card(8, 103, 5, 10),  card(9, 104, 1, 10)};
  using Sort = std::vector<rt::Value> (*)(const std::vector<rt::Value>&);
  // In the sale order, 7 has no type row and counts lowest; 5, 4 and 9 follow by quality; 6 is
  // protected and waits behind the unprotected; the team comes last as 8, 3, 2, 1. Cards 4 and 9
  // keep their input order in both directions, so a reversed order is not simply the other list
  // read backwards.
  struct Case {
    const char* name;
    Sort sort;
    std::vector<uint32_t> want;
  } cases[] = {
      {"sortQualityObj", RoleCardSort::sortQualityObj, {1, 2, 3, 8, 4, 9, 5, 6, 7}},
      {"sortQualityTeamObj", RoleCardSort::sortQualityTeamObj, {1, 2, 3, 8, 5, 6, 7}},
      {"sortQualityObjReverse", RoleCardSort::sortQualityObjReverse, {7, 6, 5, 4, 9, 8, 3, 2, 1}},
      {"sortQualitySale", RoleCardSort::sortQualitySale, {7, 5, 4, 9, 6, 8, 3, 2, 1}},
      {"sortQualityObjReverseNoTeam", RoleCardSort::sortQualityObjReverseNoTeam, {7, 2, 1, 6, 5, 8, 3, 4, 9}},
      {"sortQualityObjNoTeam", RoleCardSort::sortQualityObjNoTeam, {3, 4, 9, 8, 5, 6, 1, 2, 7}},
      {"sortLvObj", RoleCardSort::sortLvObj, {7, 2, 5, 6, 1, 8, 3, 4, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(order(c.sort(cards)), c.want);
    EXPECT_TRUE(c.sort({}).empty());
  }
  EXPECT_EQ(order(cards), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "the input is not changed";
  // The ids follow slot order: slots 1, 2, 6 and 9 give 1, 2, 3, 8.
  EXPECT_EQ(RoleCardSort::getTeamArr(), (std::vector<uint32_t>{1, 2, 3, 8}));
}

// The orders as the multi-key sorter gives them, key by key as each order documents.
std::vector<rt::Value> sorterOrder(const std::vector<rt::Value>& cards, const std::string& order) {
  using S = lib::ObjectArraySort;
  auto ids = rt::Array::create();
  for (uint32_t id : RoleCardSort::getTeamArr()) ids->push(rt::Value(static_cast<double>(id)));
  // With first set, team cards lead in team order. Otherwise they go last in reverse team order,
  // like the 8, 3, 2, 1 in the results above.
  auto team = [&](bool first) {
    return S::getSortItem_p("serverId", 0, S::SORT_REVERSE_VER_ON_ARRAY, first, rt::Value(ids));
  };
  // These keys are not on the card: the sorter finds the type row through planId and card_id and
  // reads the column there. A true low puts small values first.
  auto typed = [](const char* column, bool low) {
    return S::getSortItem_shining("CardModel", column, 0, S::SORT_NUMBER_SMAILL_BIG, low);
  };
  auto level = [](bool low) { return S::getSortItem_p("level", 0, S::SORT_NUMBER_SMAILL_BIG, low); };
  auto power = [](bool low) { return S::getSortItem_function("CombatPower", S::SORT_NUMBER_SMAILL_BIG, low); };
  std::vector<S::SortItem> keys;
  // An earlier key decides and a later one matters only on a tie, so the sequence here defines the
  // order. The names must match those in the test's table, or keys stays empty.
  if (order == "sortQualityObj") keys = {team(true), typed("Cquality", false), typed("CtupoLV", false), level(false), power(false)};
  if (order == "sortQualityTeamObj")
    keys = {team(true),
            S::getSortItem_shining("CardModel", "Cquality", 0, S::SORT_VER_DEL_ARRAY, true,
                                   rt::Value(rt::Array::create({13, 14, 15}))),
            typed("Cquality", false), typed("CtupoLV", false), level(false), power(false)};
  if (order == "sortQualityObjReverse") keys = {team(false), typed("Cquality", true), typed("CtupoLV", true), level(true), power(true)};
  if (order == "sortQualitySale")
    keys = {team(false), S::getSortItem_p("protect", false, S::SORT_NUMBER_SMAILL_BIG, true), typed("Cquality", true),
            typed("CtupoLV", true), level(true), power(true)};
  if (order == "sortQualityObjReverseNoTeam") keys = {typed("Cquality", true), typed("CtupoLV", true), level(true), power(true)};
  if (order == "sortQualityObjNoTeam") keys = {typed("Cquality", false), typed("CtupoLV", false), level(false), power(false)};
  if (order == "sortLvObj") keys = {level(false), typed("Cquality", false), typed("CtupoLV", false), power(false)};
  const auto read = app::AllData::getInstance().readPointer();
  auto table = [read](const std::string& column, const rt::Value& value) { return read->cardRole().getItemObj(column, value); };
  // Combat power is not a stored field of these cards, so the sorter gets a function that works it
  // out from the card object.
  auto combat = rt::makeFunction([](rt::Args a) { return rt::Value(model::rules::combatPowerObj(a[0])); });
  return S::sort(cards, keys, {S::getSortShining("CardModel", table, "planId", 0, "card_id")},
                 {S::getSortFunction("CombatPower", combat, {{"this", ""}})});
}

TEST_F(RoleCardSortTest, OrdersMatchTheMultiKeySorterOnManyTies) {
  // 400 cards over few values of every key, in a shuffled id order: most keys tie, many cards tie on all,
  // some have no type row, some are of a material quality, four are in the card team. Each list is made
  // anew, as the cards are shared objects.
  auto many = [] {
    // The fixed seed makes repeated calls build equal lists within one run, so the variants differ
    // from the plain list just by the edits below.
    std::mt19937 random(11);
    std::vector<uint32_t> ids(400);
    for (uint32_t i = 0; i < ids.size(); ++i) ids[i] = i + 1;
    std::shuffle(ids.begin(), ids.end(), random);
    std::vector<rt::Value> cards;
    // Five plans, three levels, three attacks and two protect values allow 90 combinations, so 400
    // cards must repeat some. Plan 105 has no type row.
    for (uint32_t id : ids)
      cards.push_back(card(id, 101 + random() % 5, 1 + random() % 3, 10 * (random() % 3), random() % 4 == 0));
    return cards;
  };
  // Odd cards the sorter orders by its general rules: a protect flag given as a number, a server id held
  // twice, a level given as text, cards with none of the fields; and odd numbers the keys order alike.
  const auto cards = many();
  auto numberProtect = many(), twice = many(), textLevel = many(), bare = many(), oddNumbers = many();
  // Number keys the sorter buckets by their text: not-a-number ones together, 0 with -0, infinities.
  const double odd[] = {std::nan(""), -0.0, 0, std::nan(""), INFINITY, -INFINITY, -5, 2.5, -0.0, INFINITY};
  // The ten values go to places 10, 17 and so on up to 73.
  for (size_t i = 0; i < std::size(odd); ++i) oddNumbers[10 + i * 7].asObject()->set("level", odd[i]);
  numberProtect[5].asObject()->set("protect", 1);
  // The second card with this id has its own plan and level, so an order that looked cards up by
  // id would mix the two up.
  twice.push_back(card(twice[3].asObject()->get("serverId").toUint32(), 102, 2, 10));
  textLevel[7].asObject()->set("level", "02");
  bare.insert(bare.begin() + 20, rt::Value(rt::Object::create()));
  bare.insert(bare.begin() + 40, rt::Value(rt::Object::create()));
  using Sort = std::vector<rt::Value> (*)(const std::vector<rt::Value>&);
  const std::pair<const char*, Sort> orders[] = {
      {"sortQualityObj", RoleCardSort::sortQualityObj},
      {"sortQualityTeamObj", RoleCardSort::sortQualityTeamObj},
      {"sortQualityObjReverse", RoleCardSort::sortQualityObjReverse},
      {"sortQualitySale", RoleCardSort::sortQualitySale},
      {"sortQualityObjReverseNoTeam", RoleCardSort::sortQualityObjReverseNoTeam},
      {"sortQualityObjNoTeam", RoleCardSort::sortQualityObjNoTeam},
      {"sortLvObj", RoleCardSort::sortLvObj},
  };
  const std::pair<const char*, const std::vector<rt::Value>*> lists[] = {
      {"plain", &cards}, {"number protect", &numberProtect}, {"id twice", &twice}, {"text level", &textLevel},
      {"bare cards", &bare}, {"odd numbers", &oddNumbers}};
  for (const auto& [name, sort] : orders) {
    for (const auto& [list, input] : lists) {
      SCOPED_TRACE(std::string(name) + ", " + list);
      const auto got = sort(*input), want = sorterOrder(*input, name);
      // Sizes are compared first because sortQualityTeamObj can drop cards, and the loop indexes
      // want by the size of got.
      ASSERT_EQ(got.size(), want.size());
      // Strict equality on objects means the same object, so the order among cards with equal keys
      // is checked too.
      for (size_t i = 0; i < got.size(); ++i) ASSERT_TRUE(got[i].strictEquals(want[i])) << "at " << i;
      if (sort != RoleCardSort::sortQualityObj) continue;
      // sortQualityObjPlaces gives indices into the input instead of cards; following them must
      // yield the same sequence.
      const auto places = RoleCardSort::sortQualityObjPlaces(*input);
      ASSERT_EQ(places.size(), want.size());
      for (size_t i = 0; i < places.size(); ++i) ASSERT_TRUE((*input)[places[i]].strictEquals(want[i])) << "place " << i;
    }
  }
}

TEST_F(RoleCardSortTest, InPlaceOrders) {
  std::vector<model::InfoRoleCardModel> typed = {model(2, 102, 20), model(1, 101, 10), model(8, 103, 5)};
  // Breakthrough outranks level: 8 leads at level 5 because its 4 beats card 1's 3, and quality 3
  // puts card 2 last despite level 20.
  RoleCardSort::sortQuality(typed);
  EXPECT_EQ(order(typed), (std::vector<uint32_t>{8, 1, 2}));
  std::vector<model::InfoRoleCardModel> untyped = {model(2, 102, 20), model(7, 999, 30), model(1, 101, 10),
                                                   model(8, 103, 5)};
  // Card 7 splits the list: 2 stays ahead of it despite its low quality, and 8 and 1 are put in
  // order behind it.
  RoleCardSort::sortQuality(untyped);
  EXPECT_EQ(order(untyped), (std::vector<uint32_t>{2, 7, 8, 1})) << "no card passes one without a type row";

  std::vector<model::InfoRoleCardModel> list = {model(9, 102, 1), model(8, 103, 1), model(7, 102, 1),
                                                model(3, 104, 1), model(2, 102, 1), model(1, 101, 1)};
  // Team cards come first in team order. The others keep their input order, so 9 stays before 7.
  RoleCardSort::sortTeam(list);
  EXPECT_EQ(order(list), (std::vector<uint32_t>{1, 2, 3, 8, 9, 7}));
}

}  // namespace
}  // namespace handle
