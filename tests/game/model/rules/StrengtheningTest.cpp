/*
 * Checks how cards and equipment are strengthened: which pieces may be consumed, how the pickers
 * list them, what a step costs and which level and values it leads to. The fixture fills small
 * experience and skill tables, and its tests put cards or items into the shared player state by
 * server id before asking the rules for a preview, a choice or a list. Table rows are upserted, so
 * a test can change one column, such as the level cap, and the next call sees it. Tests without
 * the fixture cover rules that need no player state.
 */
#include "game/model/rules/Strengthening.h"

#include <gtest/gtest.h>

#include "game/model/rules/LineUp.h"
#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules::testing {
namespace {

using model::test::varsTable;

class StrengtheningTest : public PlayerFixture {
 protected:
  StrengtheningTest() {
    // Bases 1000, 1200, 1500, 1900 for levels 10 to 13 and a long tail to 20.
    const int64_t bases[] = {1000, 1200, 1500, 1900, 2400, 3000, 3700, 4500, 5400, 6400, 7500};
    // A level costs the difference between its base and the next one: 10 to 11 takes 1200 - 1000 =
    // 200, 11 to 12 takes 300, and 10 to 15 takes 3000 - 1000 = 2000. The offers in the tests are
    // picked to land on these steps.
    for (uint32_t lv = 10; lv <= 20; ++lv) rows.add("cardExp", {{"card_lv", lv}, {"jexp1", bases[lv - 10]}});
    for (uint32_t lv = 1; lv < 10; ++lv) rows.add("cardExp", {{"card_lv", lv}, {"jexp1", 100 * lv}});
    // The main card's type: cap 20, experience class 1, quality 4, sect 2, skill 500.
    cardType(1, {{"Cquality", 4}, {"Clvcap", 20}, {"Cexpclass", 1}, {"Cmenpai", 2}, {"CHskill", 500},
                 {"CphyAdd", 25}, {"CHpflair", 120}});
    // Skill 500 belongs to the main card. Skills 501 and 502 share its lvuptype and count by their
    // skillquality, 3 and 1; 503 has the highest quality but another lvuptype, so any share it
    // gained would show clearly.
    rows.add("skillActive", {{"id", 500}, {"Lvmax", 10}, {"probability", 2000}, {"lvuptype", 7}, {"skillquality", 3}});
    rows.add("skillActive", {{"id", 501}, {"lvuptype", 7}, {"skillquality", 3}});
    rows.add("skillActive", {{"id", 502}, {"lvuptype", 7}, {"skillquality", 1}});
    rows.add("skillActive", {{"id", 503}, {"lvuptype", 8}, {"skillquality", 9}});
  }

  // Returns the card fetched back from the collection, not the local one, so that later setters
  // such as setLevel or setProtect reach the record the rules read.
  InfoRoleCardModel card(uint32_t serverId, uint32_t planId, uint32_t level, uint32_t exp = 0) {
    InfoRoleCardModel c;
    c.setServerId(serverId);
    c.setPlanId(planId);
    c.setLevel(level);
    c.setExp(exp);
    info.roleCard().addItem(c);
    return *info.roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId)));
  }
  // A material whose offer is exactly `offer` experience: quality 1, level 1, no table part.
  void material(uint32_t serverId, uint32_t planId, uint32_t offer, uint32_t skill = 0) {
    // A second call with the same planId rewrites that type's offer for every card of the type, so
    // materials that must differ need different planIds.
    cardType(planId, {{"Cquality", 1}, {"Clvcap", 99}, {"Cexpclass", 9}, {"CofferExp", offer}, {"CHskill", skill}});
    card(serverId, planId, 1);
  }
};

TEST_F(StrengtheningTest, PreviewLevelBarAndExperienceToTheCap) {
  struct Case {
    const char* name;
    uint32_t cap;
    uint32_t offer;
    uint32_t level;
    bool mark;
  };
  // The main card starts at level 10 with 150 experience. An offer of 200 makes 350, which pays
  // the 200 for level 11 and leaves 150 of the next 300; an offer of 400 makes 550, which pays 200
  // and 300 and leaves 50 at level 12.
  const Case cases[] = {
      {"200 reaches 11", 20, 200, 11, false},
      {"400 reaches 12", 20, 400, 12, false},
      {"cap 12 stops there with the mark", 12, 400, 12, true},
      {"nothing offered stays", 20, 0, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cardType(1, {{"Clvcap", c.cap}});
    // Each case adds cards 100 and 200 again, so the ones from the case before must go first.
    info.roleCard().delAll();
    auto main = card(100, 1, 10, 150);
    material(200, 50, c.offer);
    const auto p = previewRoleStrengthen(info, read(), 100, c.offer ? std::vector<uint32_t>{200} : std::vector<uint32_t>{});
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.previewLevel, c.level);
    EXPECT_EQ(p.capMark, c.mark);
    // The bar shows the card as it is today, 150 of the 200 that level 10 needs, whatever level
    // the preview reaches.
    EXPECT_EQ(p.barMax, 200);
    EXPECT_EQ(p.barValue, 150);
    // From 10 to a cap of 12 takes 1500 - 1000 = 500, less the 150 already there. The offer of 400
    // is more than this 350, which is why the mark is set.
    if (c.cap == 12) {
      EXPECT_EQ(p.needExp, 350);
    }
  }
}

TEST_F(StrengtheningTest, ValuesCostAndSkillBand) {
  // Level 15 of growth 25 and talent 120: int(37.5) = 37 constitution, 37 × 1.2 = 44.4 health.
  auto main = card(100, 1, 10);
  // The current value is read from the stored card, while the next one is computed from the
  // tables. With no Chp in the type it comes out as 44, unrelated to this 1000.
  main.setHealth(1000);
  main.setActiveSkillLv(2);
  // Only the first card offers experience, exactly the 2000 that lead from level 10 to 15. The
  // other two are there for the count in the price and for their skills.
  material(201, 51, 2000, 501);
  material(202, 52, 0, 502);
  material(203, 53, 0, 503);
  const auto p = previewRoleStrengthen(info, read(), 100, {201, 202, 203});
  EXPECT_EQ(p.previewLevel, 15u);
  EXPECT_EQ(p.now.health, 1000);
  EXPECT_EQ(p.next.health, 44);
  // Quality 4 without variables: 10 × 10 × 3 × 8.
  EXPECT_EQ(p.needGold, 2400);
  EXPECT_EQ(p.cardsNum, 3);
  EXPECT_FALSE(p.hasSuperCards);
  // (3 + 1) × 2000 ÷ 2; the card of another family adds nothing.
  EXPECT_EQ(p.skill.value, 4000);
  EXPECT_EQ(p.skill.word, "GVSTX0012");
  EXPECT_FALSE(p.noSkillChance);

  // At the level cap the material costs no silver. The skill is at 2 of its Lvmax of 10 and could
  // still rise, so gainsNothing stays false even though card 203, of another family, gives it no
  // chance.
  main.setLevel(20);
  const auto capped = previewRoleStrengthen(info, read(), 100, {203});
  EXPECT_EQ(capped.needGold, 0);
  EXPECT_TRUE(capped.noSkillChance);  // value 0 at the cap
  EXPECT_FALSE(capped.gainsNothing);
  // With both the level and the skill at their ends there is nothing left to raise.
  main.setActiveSkillLv(10);
  EXPECT_TRUE(previewRoleStrengthen(info, read(), 100, {}).gainsNothing);
}

// Five levels of growth 25 and talent 120. From level 10 the levels' own growths, 25 and int(37.5), differ by
// int(12.5) as a gain of five levels does: 1000 becomes 1014. From level 11 they are int(27.5) and 40, 13
// apart: the card the reply makes has 1018, not the 1016 of adding int(12.5) × 1.2 to today's health.
TEST_F(StrengtheningTest, FiveLevelsOfGrowthRaiseTheHealthAsTheCardWillHaveIt) {
  // The base of 970 makes the stored healths agree with the tables: level 10 gives 970 + 25 × 1.2
  // = 1000, level 11 gives 970 + int(27 × 1.2) = 1002, and level 16 gives 970 + 40 × 1.2 = 1018.
  cardType(1, {{"Chp", 970}});
  const struct {
    uint32_t level, offer;
    int64_t health, next;
  } cases[] = {{10, 2000, 1000, 1014}, {11, 2500, 1002, 1018}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    info.roleCard().delAll();
    card(100, 1, c.level).setHealth(c.health);
    material(200, 50, c.offer);
    const auto p = previewRoleStrengthen(info, read(), 100, {200});
    EXPECT_EQ(p.previewLevel, c.level + 5);
    EXPECT_EQ(p.now.health, c.health);
    EXPECT_EQ(p.next.health, c.next);
  }
}

TEST_F(StrengtheningTest, PreviewValuesAreWhatTheAppliedRecordGives) {
  // Odd growths truncate at each level: adding int(ΔL × growth ÷ 10) × talent to today's values drifts from
  // the values the reply's record computes. Equipment and its health multiplier count as well.
  cardType(1, {{"Cphy", 800}, {"CphyAdd", 25}, {"CHpflair", 100}, {"Chp", 40}, {"Cstr", 90}, {"CstrAdd", 15},
               {"CAttflair", 130}, {"Cagi", 30}, {"CagiAdd", 5}, {"CSpflair", 100}});
  // The piece adds a flat amount and a multiplier, so a preview that left out either one would
  // differ from the record's health.
  equipType(700, 1, {{"Hp", 60}, {"HpX", 1000}});
  addItem(900, 700);
  for (uint32_t from : {11u, 12u, 13u}) {
    SCOPED_TRACE(from);
    info.roleCard().delAll();
    auto record = server(100, 1, from, {900});
    // The card is built by updateCard, the same function that computes the expected values below,
    // so today's values and the later ones rest on one calculation.
    addCard(record);
    material(200, 50, 500);
    const auto p = previewRoleStrengthen(info, read(), 100, {200});
    // An offer of 500 raises each starting level by one: 11 needs 300, 12 needs 400 and 13 needs
    // exactly 500. Without a raise the comparisons below would prove nothing about growth.
    ASSERT_GT(p.previewLevel, from);
    // The same server record with only its level changed stands for the reply; it is applied to an
    // empty model so that nothing from the earlier card carries over.
    record.miCardLv = p.previewLevel;
    InfoRoleCardModel after;
    updateCard(after, record, read(), ownItems(info.props()));
    EXPECT_EQ(p.next.health, after.health());
    EXPECT_EQ(p.next.attack, after.attack());
    EXPECT_EQ(p.next.mAttack, after.mAttack());
    EXPECT_EQ(p.next.speed, after.speed());
  }
}

TEST_F(StrengtheningTest, TwentyLevelsOfQualityFourCost4800) {
  auto main = card(100, 1, 20);
  // Under the fixture's cap of 20 this card would be finished and the price 0. With room above it
  // the price is 20 × 10 × 3 cards × 8, and the small offers play no part in it.
  cardType(1, {{"Clvcap", 60}});
  for (uint32_t i = 0; i < 3; ++i) material(201 + i, 51 + i, 1);
  EXPECT_EQ(previewRoleStrengthen(info, read(), 100, {201, 202, 203}).needGold, 4800);
  EXPECT_EQ(roleMaterialSummary(info, read(), 100, slotsFrom({201, 202, 203})).silver, 4800);
}

TEST(StrengtheningRules, FactorsBandsAndProtection) {
  const auto vars = varsTable({{"wCardupgradeFactor", "13"}, {"bCardupgradeFactor", "-4"},
                               {"pCardupgradeFactor", "15"}, {"oCardupgradeFactor", "17"},
                               {"gCardupgradeFactor", "abc"}});
  const progression::ClientVars v(vars);
  struct Case {
    int32_t quality, factor;
  };
  // Qualities 1 and 2 share one variable. A negative value is passed on as it is, text that is not
  // a number gives 0 and not the built-in factor, and a quality outside the known ones gives 1.
  for (const auto& c : {Case{1, 13}, Case{2, 13}, Case{-4, -4}, Case{15, 15}, Case{6, 17}, Case{13, 0},
                        Case{7, 1}, Case{0, 1}, Case{17, 1}}) {
    SCOPED_TRACE(c.quality);
    EXPECT_EQ(getFactor(c.quality, v), c.factor);
  }
  // A missing variable, unlike an unreadable one, falls back to the factor built in for the
  // quality.
  const auto none = varsTable({});
  EXPECT_EQ(getFactor(-4, progression::ClientVars(none)), 8);
  EXPECT_EQ(getFactor(13, progression::ClientVars(none)), 3);

  // The limit itself is still protected. Without the variable there is no protection, even at
  // level 1.
  const auto gate = varsTable({{"userLvForStrength", "20"}});
  EXPECT_TRUE(isProtectLv(20, progression::ClientVars(gate)));
  EXPECT_FALSE(isProtectLv(21, progression::ClientVars(gate)));
  EXPECT_FALSE(isProtectLv(1, progression::ClientVars(none)));
}

TEST_F(StrengtheningTest, AutomaticChoice) {
  auto main = card(100, 1, 10);
  cardType(10, {{"Cquality", 1}, {"Cmenpai", 2}});
  cardType(11, {{"Cquality", 3}, {"Cmenpai", 5}});
  cardType(12, {{"Cquality", 6}, {"Cmenpai", 2}});      // never automatic
  cardType(20244, {{"Cquality", 13}, {"Cmenpai", 9}});  // universal
  cardType(15246, {{"Cquality", 13}, {"Cmenpai", 2}});  // never offered
  cardType(30, {{"Cquality", 14}, {"Cmenpai", 2}});     // same sect material
  card(1, 11, 1);    // green
  card(2, 10, 1);
  card(3, 12, 1);
  card(4, 20244, 1);
  card(5, 15246, 1);
  card(6, 30, 1);
  auto locked = card(7, 10, 1);
  locked.setProtect(true);
  card(8, 10, 1);  // in the line-up
  auto team = info.team();
  setSlotCard(team, 9, 8);
  card(9, 999, 1);  // no row: logged and left out
  expectErrorLine("【错误】没有找到卡牌：planId=999, serverID为9");

  // The choice is in ascending quality, 1, 3, 13, 14, not in the order the cards were added. The
  // flag drops card 1, of quality 3, while universal card 4 stays although its sect is not the
  // main card's.
  EXPECT_EQ(selectMaterial(info, read(), 100, false), (std::vector<uint32_t>{2, 1, 4, 6}));
  EXPECT_EQ(selectMaterial(info, read(), 100, true), (std::vector<uint32_t>{2, 4, 6}));
  // At the cap only the main card's sect: the universal card of another sect is passed over too.
  main.setLevel(20);
  EXPECT_EQ(selectMaterial(info, read(), 100, false), (std::vector<uint32_t>{2, 6}));

  // Never more than six.
  main.setLevel(10);
  for (uint32_t i = 0; i < 8; ++i) card(300 + i, 10, 1);
  EXPECT_EQ(selectMaterial(info, read(), 100, true).size(), 6u);
}

TEST_F(StrengtheningTest, HandedOverListDropsWhatMayNotBeConsumed) {
  card(100, 1, 10);
  material(1, 50, 1);
  material(2, 51, 1);
  material(3, 52, 1);
  info.roleCard().getItem("serverId", rt::Value(2.0))->setProtect(true);
  auto team = info.team();
  setSlotCard(team, 4, 3);
  // Card 2 is locked, 3 stands in the line-up, 100 is the main card itself, 77 is not held, and
  // the second 1 is a duplicate.
  EXPECT_EQ(usableMaterials(info, 100, {1, 2, 3, 100, 77, 1}), (std::vector<uint32_t>{1}));
}

TEST(StrengtheningRules, SlotsCompactAndRefuseASeventh) {
  // The seventh id finds no slot and is dropped, so the sixth slot holds 16 and 17 appears
  // nowhere.
  auto slots = slotsFrom({11, 12, 13, 14, 15, 16, 17});
  EXPECT_EQ(slots[5], 16u);
  EXPECT_FALSE(toggleMaterial(slots, 18, false));
  // The last argument tells whether the card is already chosen: true takes it out and closes the
  // gap, false adds it in the first free slot. Removing 12 is what makes room for 18.
  EXPECT_TRUE(toggleMaterial(slots, 12, true));
  EXPECT_EQ(chosenOf(slots), (std::vector<uint32_t>{11, 13, 14, 15, 16}));
  EXPECT_TRUE(toggleMaterial(slots, 18, false));
  EXPECT_EQ(chosenOf(slots), (std::vector<uint32_t>{11, 13, 14, 15, 16, 18}));
}

TEST_F(StrengtheningTest, RolePickerRows) {
  auto main = card(100, 1, 10);
  cardType(10, {{"Cquality", 1}, {"Cmenpai", 2}, {"CHskill", 501}});
  cardType(11, {{"Cquality", -4}, {"Cmenpai", 5}, {"CHskill", 503}});
  cardType(12, {{"Cquality", 13}, {"Cmenpai", 5}});
  cardType(25246, {{"Cquality", 13}, {"Cmenpai", 2}});
  card(1, 10, 3);
  card(2, 10, 7);
  card(3, 11, 1);
  card(4, 12, 1);
  card(5, 25246, 1);
  auto locked = card(6, 10, 1);
  locked.setProtect(true);
  card(7, 10, 1);
  auto team = info.team();
  setSlotCard(team, 1, 7);

  auto ids = [](const std::vector<MaterialRow>& rows) {
    std::vector<uint32_t> out;
    for (const auto& r : rows) out.push_back(r.serverId);
    return out;
  };
  auto slots = slotsFrom({4});
  // Card 5 is of a type that is not offered and card 7 is in the line-up, so neither has a row.
  // Locked card 6 does get one, marked as locked, unlike in the automatic choice.
  auto rows0 = roleMaterialRows(info, read(), 100, slots, 0);
  // Chosen first, then ascending quality (-4 first), higher level first.
  EXPECT_EQ(ids(rows0), (std::vector<uint32_t>{4, 3, 2, 1, 6}));
  EXPECT_TRUE(rows0[0].isSelect);
  // Row 1 is card 3, whose skill 503 is of another family than the main card's; row 2 is card 2
  // with skill 501 of the same family.
  EXPECT_TRUE(rows0[1].skillGray);
  EXPECT_FALSE(rows0[2].skillGray);
  EXPECT_TRUE(rows0[4].isLock);
  // Mode 1: same sect first.
  EXPECT_EQ(ids(roleMaterialRows(info, read(), 100, slots, 1)), (std::vector<uint32_t>{4, 2, 1, 6, 3}));
  // At the cap only the same sect; the chosen card stays whatever its sect.
  main.setLevel(20);
  EXPECT_EQ(ids(roleMaterialRows(info, read(), 100, slots, 0)), (std::vector<uint32_t>{4, 2, 1, 6}));
  // Six chosen: the others cannot be chosen.
  main.setLevel(10);
  for (uint32_t i = 0; i < 5; ++i) card(400 + i, 10, 1);
  // The six chosen cards fill rows 0 to 5 and stay selectable so that they can be taken out again;
  // row 6 is the first card that is not chosen.
  auto full = roleMaterialRows(info, read(), 100, slotsFrom({400, 401, 402, 403, 404, 4}), 0);
  EXPECT_TRUE(full[5].canSelect);
  EXPECT_FALSE(full[6].canSelect);
}

TEST_F(StrengtheningTest, EquipmentPickerRowsAndSummary) {
  rows.upsert("cardEquip", "Id", rt::Value(1), {{"quality", 4}, {"Lvcap", 20}});
  rows.upsert("cardEquip", "Id", rt::Value(2), {{"quality", 2}, {"Lvcap", 20}});
  addItem(10, 1, 12);
  addItem(11, 2, 1);
  addItem(12, 2, 5);
  addItem(13, 1, 1);
  info.props().getItem("serverId", rt::Value(13.0))->setOwnerId(100);
  addItem(14, 2, 1, 3);  // not equipment
  addItem(15, 1, 3);
  // Piece 10 is the one being strengthened, 13 is worn by card 100 and 14 is of another kind, so
  // none of them is listed. The chosen piece leads, then the higher level comes first.
  auto rowsOf = equipMaterialRows(info, read(), 10, slotsFrom({15}));
  std::vector<uint32_t> ids;
  for (const auto& r : rowsOf) ids.push_back(r.serverId);
  EXPECT_EQ(ids, (std::vector<uint32_t>{15, 12, 11}));
  // The price follows the level of the piece being strengthened: 3600 works out at 100 for each of
  // its 12 levels and each of the three materials. At the cap of 20 it drops to 0.
  EXPECT_EQ(equipMaterialSummary(info, read(), 10, slotsFrom({11, 12, 15})).silver, 3600);
  info.props().getItem("serverId", rt::Value(10.0))->setLevel(20);
  EXPECT_EQ(equipMaterialSummary(info, read(), 10, slotsFrom({11, 12, 15})).silver, 0);
}

TEST(StrengtheningRules, Amounts) {
  struct Case {
    int64_t value, from, number;
    bool unit;
  };
  // The second number is the first value that gets shortened, so 10000 stays whole when it is
  // 10001. Shortening cuts to full ten thousands without rounding: 25000 gives 2.
  for (const auto& c : {Case{9999, 10000, 9999, false}, Case{10000, 10000, 1, true}, Case{25000, 10000, 2, true},
                        Case{10000, 10001, 10000, false}, Case{10001, 10001, 1, true},
                        Case{100000, 100001, 100000, false}, Case{100001, 100001, 10, true}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(shortAmount(c.value, c.from).number, c.number);
    EXPECT_EQ(shortAmount(c.value, c.from).tenThousands, c.unit);
  }
}

TEST_F(StrengtheningTest, EquipmentStepPreview) {
  for (uint32_t lv = 30; lv <= 40; ++lv) rows.add("cardExp", {{"card_lv", lv}, {"zexp6", lv * 100}});
  rows.upsert("cardEquip", "Id", rt::Value(1), {{"Type", 0}, {"Lvcap", 40}, {"stype", 11}, {"Att", 10}, {"attXnum", 1},
                                                {"lethality", 5}});
  addItem(10, 1, 35);
  info.user().setGold(500);
  // Ten steps from 35 would pass the cap, so the target stops at 40. The price is the difference
  // in the experience table, 4000 - 3500 = 500, and holding exactly that much is enough.
  auto p = previewEquipStrengthen(info, read(), 10, 10);
  EXPECT_EQ(p.target, 40u);
  EXPECT_EQ(p.needGold, 500);
  EXPECT_TRUE(p.canConfirm);
  info.user().setGold(499);
  EXPECT_FALSE(previewEquipStrengthen(info, read(), 10, 10).canConfirm);
  ASSERT_EQ(p.attributes.size(), 2u);
  EXPECT_EQ(p.attributes[0].label, "GVSTX0003");
  // Attack is the base plus the growth per level, 10 + 35 × 1 = 45 now and 50 at level 40.
  // Lethality is kept in hundredths of a percent, so 5 reads as 0.05%.
  EXPECT_EQ(p.attributes[0].oldValue, " + 45");
  EXPECT_EQ(p.attributes[0].newValue, " + 50");
  EXPECT_EQ(p.attributes[1].label, "GVSTX10010");
  EXPECT_EQ(p.attributes[1].oldValue, " + 0.05%");
  // No step: the target is the current level and nothing is charged.
  auto none = previewEquipStrengthen(info, read(), 10, 0);
  EXPECT_EQ(none.target, 35u);
  EXPECT_EQ(none.needGold, 0);
  EXPECT_FALSE(none.canConfirm);
  // At the cap.
  info.props().getItem("serverId", rt::Value(10.0))->setLevel(40);
  auto capped = previewEquipStrengthen(info, read(), 10, 1);
  EXPECT_TRUE(capped.atCap);
  EXPECT_EQ(capped.target, 40u);
  EXPECT_FALSE(capped.canConfirm);
}

TEST_F(StrengtheningTest, EquipmentAttributeOrderByType) {
  struct Case {
    const char* name;
    std::initializer_list<rt::Object::Entry> columns;
    std::vector<std::string_view> labels;
  };
  // The labels come in the order the rules set for the type. In the last case attack would be 5 at
  // level 1 but is 0 at level 0, and the present value decides whether it is listed.
  const Case cases[] = {
      {"type 2 keeps anger, tenacity and HpX", {{"Type", 2}, {"Anger", 7}, {"tenacity", 1}, {"HpX", 1}, {"Hp", 1}},
       {"GVSTX10009", "GVSTX10011", "GVSTX10016", "GVSTX0002"}},
      {"type 0 with attack and lethality", {{"Type", 0}, {"Att", 1}, {"lethality", 1}}, {"GVSTX0003", "GVSTX10010"}},
      {"type 7 takes only the second list", {{"Type", 7}, {"Att", 1}, {"godres", 2}}, {"GVSTX10018"}},
      {"a value 0 now is left out", {{"Type", 0}, {"Att", 0}, {"attXnum", 5}, {"Pow", 3}}, {"GVSTX0004"}},
  };
  uint32_t id = 70;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case takes a new id, because an upsert into the same row would keep the columns of the
    // case before.
    auto row = rows.upsert("cardEquip", "Id", rt::Value(++id), c.columns);
    auto equip = *read().cardEquip().getItem("Id", rt::Value(static_cast<double>(id)));
    std::vector<std::string_view> labels;
    for (const auto& a : equipAttributes(equip, 0, 1)) labels.push_back(a.label);
    EXPECT_EQ(labels, c.labels);
  }
  // Id 71 is the row of the first case. Anger is shown as a plain number, not as a percentage.
  auto anger = equipAttributes(*read().cardEquip().getItem("Id", rt::Value(71.0)), 0, 0);
  EXPECT_EQ(anger[0].oldValue, " + 7");
}

TEST_F(StrengtheningTest, HubTwoLines) {
  rows.add("skillActive", {{"id", 900}, {"Name", 4242}});
  struct Case {
    const char* name;
    std::initializer_list<rt::Object::Entry> columns;
    std::string first, second;
  };
  // The hub has room for two lines, and their order does not follow the columns: attack comes
  // before hit although hit is given first. Tenacity stays on the second line even when the first
  // has nothing to show.
  const Case cases[] = {
      {"percent and plain", {{"Type", 0}, {"Hit", 1234}, {"Att", 56}}, "GVCBA0005 +56", "GVCBA0009 +12.34%"},
      {"injury comes first", {{"Type", 1}, {"Finjury", 5}, {"Hp", 9}}, "GVCBA0017 +0.05%", "GVCBA0007 +9"},
      {"anger and skill", {{"Type", 2}, {"Anger", 7}, {"Skill_id", 900}}, "GVCBA0013 7", "GVCBA0014 4242"},
      {"tenacity replaces the skill", {{"Type", 2}, {"Skill_id", 900}, {"tenacity", 3}}, " ", "GVCBA0016 +0.03%"},
      {"only one line", {{"Type", 9}, {"lethality", 100}}, "GVCBA0015 +1.00%", " "},
  };
  uint32_t id = 80;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rows.upsert("cardEquip", "Id", rt::Value(++id), c.columns);
    auto equip = *read().cardEquip().getItem("Id", rt::Value(static_cast<double>(id)));
    const auto lines = equipTwoLines(equip, 0, read().skillActive());
    // Label and value are joined by a space, so a line with neither reads as a single space.
    EXPECT_EQ(lines.lines[0].label + " " + lines.lines[0].value, c.first);
    EXPECT_EQ(lines.lines[1].label + " " + lines.lines[1].value, c.second);
  }
}

}  // namespace
}  // namespace model::rules::testing
