#include "game/model/rules/cards/ScreenRules.h"

#include <gtest/gtest.h>

#include "tests/game/model/read/ConfigRows.h"

namespace model::cards {
namespace {

using model::test::row;
using model::test::rows;

std::vector<std::string_view> columnsOf(const std::vector<StatLine>& lines) {
  std::vector<std::string_view> out;
  for (const auto& l : lines) out.push_back(l.column);
  return out;
}

TEST(ScreenRulesTest, SlotTwoListsAngerThenItsSkillThenTheRest) {
  EquipCardModel_ArrayLib equips(rows({
      row({{"Id", 1}, {"Type", 2}, {"Anger", 10}, {"Skill_id", 700}, {"tenacity", 50}, {"Att", 30}}),
      row({{"Id", 2}, {"Type", 2}, {"Anger", 10}, {"tenacity", 50}}),
      row({{"Id", 3}, {"Type", 2}, {"Skill_id", 700}, {"Att", 30}}),
  }));
  struct Case {
    uint32_t id;
    size_t lines;
    std::vector<std::string_view> columns;
  };
  // Slot 2 never lists its main stats in a description: only Anger, the skill and the extra list.
  const Case cases[] = {
      {1, 3, {"Anger", "Skill_id", "tenacity"}},
      {1, 1, {"Anger"}},
      {2, 3, {"Anger", "tenacity"}},
      {3, 3, {"Skill_id"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto lines = equipStatLines(*equips.getItem("Id", c.id), 0, c.lines);
    EXPECT_EQ(columnsOf(lines), c.columns);
    for (const auto& l : lines) {
      if (l.column == "Skill_id") {
        EXPECT_EQ(l.value, 700u);
        EXPECT_EQ(l.text, "");
      }
    }
  }
}

TEST(ScreenRulesTest, TwoLevelComparisonLines) {
  EquipCardModel_ArrayLib equips(rows({
      row({{"Id", 1}, {"Type", 2}, {"Anger", 10}, {"Angerxnum", 1}, {"Skill_id", 700}, {"Att", 0},
           {"Pow", 0}, {"Sp", 4}, {"Spxnum", 1}, {"Hit", 100}}),
      row({{"Id", 2}, {"Type", 0}, {"Att", 10}, {"attXnum", 2}, {"Hit", 0}, {"Hitxnum", 50}, {"Hp", 5}}),
  }));
  auto skill = equips.getItem("Id", 1);
  auto lines = equipCompareLines(*skill, 1, 11, 10);
  // The four fixed lines (zero values included), then the first positive main stat only.
  ASSERT_EQ(lines.size(), 5u);
  const std::string_view expected[] = {"Anger", "tenacity", "HpX", "Hp", "Sp"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i].column, expected[i]);
  EXPECT_EQ(lines[0].before, 11u);
  EXPECT_EQ(lines[0].after, 21u);
  EXPECT_EQ(lines[2].afterText, "+0.00%");
  EXPECT_EQ(lines[4].afterText, "+15");
  EXPECT_EQ(equipCompareLines(*skill, 1, 11, 2).size(), 2u);

  // Other slots compare the lines that are positive at the new level, even when zero before.
  auto plain = equipCompareLines(*equips.getItem("Id", 2), 0, 2, 3);
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(plain[0].column, "Att");
  EXPECT_EQ(plain[0].beforeText, "+10");
  EXPECT_EQ(plain[0].afterText, "+14");
  EXPECT_EQ(plain[1].column, "Hp");
  EXPECT_EQ(plain[2].column, "Hit");
  EXPECT_EQ(plain[2].beforeText, "+0.00%");
  EXPECT_EQ(plain[2].afterText, "+1.00%");
}

TEST(ScreenRulesTest, EvolutionPreviewKeepsBonusAndTrainedPoints) {
  RoleCardModel_ArrayLib cards(rows({
      row({{"card_id", 1}, {"Cphy", 50}, {"CphyAdd", 20}, {"CHpflair", 200}, {"Chp", 500}}),
      row({{"card_id", 2}, {"Cphy", 60}, {"CphyAdd", 30}, {"CHpflair", 250}, {"Chp", 600}}),
  }));
  auto oldCard = *cards.getItem("card_id", 1), newCard = *cards.getItem("card_id", 2);
  // Bonus 1000 - 100 x 2 - 500 = 300, trained 100 - 50 - 20 = 30, new physique 60 + 3 + 30 = 93:
  // 93 x 2.5 + 600 + 300 = 1132.5, cut to 1132.
  auto preview = evolutionPreview(oldCard, newCard, {0, 0, 1000, 0}, {0, 0, 100, 0}, 10, 1);
  EXPECT_EQ(preview.health, 1132);
  // The same type at the same level changes nothing.
  auto same = evolutionPreview(oldCard, oldCard, {0, 0, 1000, 0}, {0, 0, 100, 0}, 10, 10);
  EXPECT_EQ(same.health, 1000);
}

TEST(ScreenRulesTest, FormationFallbacksAndGradeChecks) {
  struct Case {
    FormationReader reader;
    std::string_view name, style, description;
    bool learn;
  };
  const Case cases[] = {
      {FormationReader::CardPopup, "GVD004101", "", "GVD004102", true},
      {FormationReader::LearnedFormation, "GHZ00009", "GHZ00005", "", true},
      {FormationReader::CandidateFormation, "GHZ00009", "GHZ00005", "", false},
      {FormationReader::FormationList, "GVSBA0006", "GWD004201", "", true},
      {FormationReader::BattleOwn, "GWF00008", "", "", true},
      {FormationReader::BattleAssist, "GWF00007", "", "", true},
      {FormationReader::AssistList, "GWD006006", "GWD004201", "", true},
      {FormationReader::ArenaLineUp, "GHZ00009", "GWD004201", "", true},
      {FormationReader::Inheritance, "GGC01005", "", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = formationFallback(c.reader);
    EXPECT_EQ(f.name, c.name);
    EXPECT_EQ(f.nameStyle, c.style);
    EXPECT_EQ(f.description, c.description);
    EXPECT_EQ(f.learnEnabled, c.learn);
  }
  EXPECT_FALSE(battleFormationShown("id_id"));
  EXPECT_TRUE(battleFormationShown("zh_cn"));

  ZhenfaModel_ArrayLib formations(rows({row({{"id", 1}, {"quality", 5}}), row({{"id", 2}, {"quality", 4}})}));
  auto q5 = formations.getItem("id", 1), q4 = formations.getItem("id", 2), none = formations.getItem("id", 9);
  EXPECT_TRUE(rerollAsks(q5));
  EXPECT_FALSE(rerollAsks(q4));
  EXPECT_FALSE(rerollAsks(none));
  EXPECT_TRUE(learnAsks(q5, q4));
  EXPECT_FALSE(learnAsks(q4, q5));
  EXPECT_FALSE(learnAsks(q4, q4));
  EXPECT_FALSE(learnAsks(none, q4));
}

TEST(ScreenRulesTest, FormationTextsWithAndWithoutARow) {
  ZhenfaModel_ArrayLib formations(rows({row({{"id", 1}, {"name", 501}, {"describe", 502}, {"quality", 5}}),
                                        row({{"id", 2}, {"name", 503}})}));
  auto found = formationText(FormationReader::FormationList, formations.getItem("id", 1));
  EXPECT_EQ(found.name, "501");
  EXPECT_EQ(found.description, "502");
  EXPECT_EQ(found.nameStyle, "GWD004208");
  EXPECT_EQ(formationText(FormationReader::FormationList, formations.getItem("id", 2)).nameStyle, "GWD004201");
  auto missing = formationText(FormationReader::CandidateFormation, formations.getItem("id", 9));
  EXPECT_EQ(missing.name, "GHZ00009");
  EXPECT_EQ(missing.nameStyle, "GHZ00005");
  EXPECT_FALSE(missing.learnEnabled);
}

TEST(ScreenRulesTest, FramesMarksAndImages) {
  struct Case {
    int32_t quality, frame;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 3}, Case{13, 3}, Case{14, 4}, Case{-4, 4},
                        Case{15, 5}, Case{6, 6}, Case{7, 6}, Case{19, 6}, Case{10, 0}}) {
    EXPECT_EQ(equipFrameGrade(c.quality), c.frame) << c.quality;
  }
  EXPECT_EQ(equipSmallFrame(14), "art/equip_bg_4.png");
  EXPECT_EQ(equipBigFrame(2), "art/equip_big_bg_0.png");
  EXPECT_EQ(levelCapMark(59, 60, 1, false), "");
  EXPECT_EQ(levelCapMark(60, 60, 1, false), "art/evolveSmallIcon.png");
  EXPECT_EQ(levelCapMark(60, 60, 0, false), "art/maxSmallIcon.png");
  EXPECT_EQ(levelCapMark(60, 60, 1, true), "art/evolveBigIcon.png");
  EXPECT_EQ(levelCapMark(61, 60, 0, true), "art/maxBigIcon.png");
  EXPECT_EQ(sectEmblem(12), "img_mp_12");
  EXPECT_EQ(breakthroughImage(0), "");
  EXPECT_EQ(breakthroughImage(3), "img_tpLvB_3");
  EXPECT_EQ(gradeColourText(5), "GGQ30005");
}

TEST(ScreenRulesTest, AlbumsAndTheirNeighbours) {
  RoleCardModel_ArrayLib cards(rows({
      row({{"card_id", 10}, {"Ctujian", 1}, {"Ctujianno", 1}}),
      row({{"card_id", 11}, {"Ctujian", 2}, {"Ctujianno", 2}}),
      row({{"card_id", 12}, {"Ctujian", 1}, {"Ctujianno", 3}}),
      row({{"card_id", 13}, {"Ctujian", 0}, {"Ctujianno", 4}}),
  }));
  ASSERT_EQ(cardAlbum(cards).size(), 3u);
  EXPECT_FALSE(cardAlbumOpens(*cards.getItem("card_id", 11)));
  struct Case {
    uint32_t number;
    int step;
    uint32_t id;  // 0: no page
  };
  // The reviewer never steps onto an entry of Ctujian 2 or one left out of the album.
  for (const Case& c : {Case{1, -1, 0}, Case{1, 1, 0}, Case{3, -1, 0}, Case{2, 1, 12}, Case{2, -1, 10},
                        Case{3, 1, 0}, Case{0, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.number << " " << c.step);
    auto n = cardAlbumNeighbour(cards, c.number, c.step);
    EXPECT_EQ(n ? n->card_id() : 0u, c.id);
  }

  EquipCardModel_ArrayLib equips(rows({
      row({{"Id", 1}, {"display", 1}, {"tujianno", 1}}),
      row({{"Id", 2}, {"display", 0}, {"tujianno", 2}}),
      row({{"Id", 3}, {"display", 1}, {"tujianno", 2}}),
  }));
  ASSERT_EQ(equipAlbum(equips).size(), 2u);
  EXPECT_FALSE(equipAlbumNeighbour(equips, 1, -1));
  EXPECT_EQ(equipAlbumNeighbour(equips, 1, 1)->Id(), 3u);
  EXPECT_EQ(equipAlbumNeighbour(equips, 2, -1)->Id(), 1u);
  EXPECT_FALSE(equipAlbumNeighbour(equips, 2, 1));
}

TEST(ScreenRulesTest, MaterialBagTipAndSaleConfirmation) {
  ItemDataModel_ArrayLib items(rows({
      row({{"Itemid", 1}, {"Itemtype", 3}, {"display", 1}, {"quality", 4}, {"loot1", 1}, {"loot2", 200},
           {"loot3", 201}}),
      row({{"Itemid", 2}, {"Itemtype", 3}, {"display", 0}, {"quality", -5}}),
      row({{"Itemid", 3}, {"Itemtype", 1}, {"display", 1}, {"quality", 3}}),
      row({{"Itemid", 4}, {"Itemtype", 3}, {"display", 1}, {"quality", 4}}),
  }));
  auto bag = materialBag(items);
  ASSERT_EQ(bag.size(), 2u);
  EXPECT_EQ(bag[0].Itemid(), 1);
  EXPECT_EQ(bag[1].Itemid(), 4);

  auto first = *items.getItem("Itemid", 1);
  struct Tip {
    int32_t id;
    bool open, button, enabled;
    std::string_view label;
  };
  for (const Tip& c : {Tip{1, true, true, true, "GZA00130"}, Tip{1, false, true, false, "GZA00132"},
                       Tip{4, true, false, false, ""}}) {
    auto tip = materialTip(*items.getItem("Itemid", c.id), c.open);
    EXPECT_EQ(tip.button, c.button) << c.id;
    EXPECT_EQ(tip.enabled, c.enabled) << c.id;
    EXPECT_EQ(tip.label, c.label) << c.id;
  }
  auto jump = materialJump(first);
  EXPECT_EQ(jump.type, 1);
  EXPECT_EQ(jump.chapter, 200);
  EXPECT_EQ(jump.stage, 201);

  // Grade by magnitude, highest first, then the higher id.
  auto asked = itemSaleConfirmation(items.getAll());
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].Itemid(), 2);
  EXPECT_EQ(asked[1].Itemid(), 4);
  EXPECT_EQ(asked[2].Itemid(), 1);
  EXPECT_TRUE(itemSaleConfirmation({*items.getItem("Itemid", 3)}).empty());

  EquipCardModel_ArrayLib equips(rows({row({{"Id", 1}, {"quality", 3}}), row({{"Id", 2}, {"quality", 14}})}));
  EXPECT_FALSE(equipSaleAsks({*equips.getItem("Id", 1)}));
  EXPECT_TRUE(equipSaleAsks(equips.getAll()));

  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1}, {"Cquality", 13}}), row({{"card_id", 2}, {"Cquality", 4}}),
                                     row({{"card_id", 3}, {"Cquality", 6}}), row({{"card_id", 4}, {"Cquality", 3}})}));
  auto cardsAsked = cardSaleConfirmation(cards.getAll());
  ASSERT_EQ(cardsAsked.size(), 2u);
  EXPECT_EQ(cardsAsked[0].card_id(), 3u);
  EXPECT_EQ(cardsAsked[1].card_id(), 2u);
}

std::vector<HitStep> stepsOf(const std::vector<TimedStep>& steps) {
  std::vector<HitStep> out;
  for (const auto& s : steps) out.push_back(s.step);
  return out;
}

TEST(ScreenRulesTest, HitStepsFireByTimeThenInSetUpOrder) {
  using S = HitStep;
  EffectDisplayModel_ArrayLib displays(rows({
      row({{"id", 20}, {"zsSkillOpenType", 1}, {"locusId", 5}, {"attackMoveType", 2}, {"attackSkillId", 6},
           {"attackSound", "hit"}, {"enemySkillId", 7}, {"enemySound", "ouch"}, {"screenEffect", 2}}),
      row({{"id", 21}, {"attackMoveType", 11}, {"attackSound", "0"}, {"enemySound", ""}, {"screenEffect", 1},
           {"showNumber", 300}, {"enemyMoveTime", 100}, {"attackSkillId", 6}, {"attackSkillTime", 500}}),
      row({{"id", 9}, {"attackMoveType", 1}}),
  }));
  struct Case {
    uint32_t row;
    HitContext context;
    std::vector<HitStep> steps;
  };
  const Case cases[] = {
      // All times 0: every step in set-up order.
      {20, {}, {S::Banner, S::Projectile, S::AttackerMove, S::AttackerMovie, S::AttackerSound, S::Numbers,
                S::TargetReaction, S::TargetMovie, S::TargetSound, S::Shake}},
      // A later target's first hit leaves out the banner and the attacker's steps.
      {20, {false, true}, {S::Projectile, S::Numbers, S::TargetReaction, S::TargetMovie, S::TargetSound, S::Shake}},
      {20, {true, false}, {S::Banner, S::Projectile, S::AttackerMove, S::AttackerMovie, S::AttackerSound,
                           S::Numbers, S::TargetMovie, S::TargetSound, S::Shake}},
      // Move type 11 does not move; "0" and empty sounds and shake 1 play nothing; times reorder.
      {21, {}, {S::TargetReaction, S::Numbers, S::AttackerMovie}},
      // Row 9 never makes the target react.
      {9, {}, {S::AttackerMove, S::Numbers}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(stepsOf(hitSteps(*displays.getItem("id", c.row), c.context)), c.steps);
  }
  auto timed = hitSteps(*displays.getItem("id", 21), {});
  EXPECT_EQ(timed[0].startMs, 100u);
  EXPECT_EQ(timed[2].startMs, 500u);
}

TEST(ScreenRulesTest, ShakesDropsPathsAndTiming) {
  for (auto [effect, pixels] : {std::pair{0u, 0}, {1u, 0}, {2u, 10}, {3u, 20}, {9u, 20}}) {
    EXPECT_EQ(shakePixels(effect), pixels) << effect;
  }
  for (auto [kind, movie] : {std::pair{1, 201u}, {2, 203u}, {4, 203u}, {5, 202u}}) {
    EXPECT_EQ(dropMovie(kind), movie) << kind;
  }
  EXPECT_FALSE(dropMovie(0));
  EXPECT_FALSE(dropMovie(6));
  EXPECT_DOUBLE_EQ(projectileSeconds(1), 0.33);
  EXPECT_DOUBLE_EQ(projectileSeconds(2), 0.165);
  EXPECT_DOUBLE_EQ(projectileSeconds(0), 0.33);
  EXPECT_EQ(moviePath("fire"), "assets/movie/view.game.effect.fire.as3Movie");
  EXPECT_EQ(soundPath("hit"), "assets/sound/hit.mp3");
  EXPECT_TRUE(soundPlays("hit"));
  EXPECT_FALSE(soundPlays("0"));
  EXPECT_FALSE(soundPlays(""));
}

TEST(ScreenRulesTest, MarkersChooseRowsAndRoles) {
  using R = MarkerRoles;
  struct Step {
    int32_t marker;
    bool skillRow;
    uint32_t row;  // 0: none
    R roles;
  };
  // One target's markers in order: 7 and 10 take turns exchanging the roles until a 2 or 14 resets them.
  const Step steps[] = {
      {7, false, 8, R::Exchanged}, {10, false, 7, R::AsIs},     {10, false, 7, R::Exchanged},
      {2, true, 0, R::AsIs},       {7, false, 8, R::Exchanged}, {14, false, 14, R::AsIs},
      {10, false, 7, R::Exchanged}, {0, false, 11, R::AsIs},    {1, false, 10, R::AsIs},
      {6, false, 13, R::TargetOnly}, {12, false, 11, R::Exchanged}, {13, false, 10, R::Exchanged},
      {3, true, 0, R::AsIs},       {5, true, 0, R::AsIs},       {8, false, 0, R::AsIs},
      {9, false, 0, R::AsIs},      {11, false, 0, R::AsIs},     {7, false, 8, R::AsIs},
  };
  TargetMarkers markers;
  int index = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << index++ << " marker " << s.marker);
    auto c = markers.next(s.marker);
    EXPECT_EQ(c.skillRow, s.skillRow);
    EXPECT_EQ(c.row.value_or(0), s.row);
    EXPECT_EQ(c.roles, s.roles);
    EXPECT_FALSE(c.immune);
  }
  EXPECT_TRUE(markers.next(4).immune);
  EXPECT_EQ(buffPhaseRow(0), 11u);
  EXPECT_EQ(buffPhaseRow(1), 10u);
  EXPECT_EQ(buffPhaseRow(6), 13u);
  EXPECT_FALSE(buffPhaseRow(2));
  for (uint32_t r = 1; r <= 14; ++r) EXPECT_EQ(keepsAttackerOut(r), r == 3 || r == 5 || r == 6) << r;
}

TEST(ScreenRulesTest, MoviePlacesTurnsAndEnlarges) {
  using P = MoviePlace;
  struct Case {
    MovieUse use;
    MovieScene scene;
    int32_t rotation;
    MoviePlacement want;
  };
  const Case cases[] = {
      {MovieUse::AttackerMovie, {0, true, false, true}, 1, {P::AttackerHome, true, true}},
      {MovieUse::AttackerMovie, {5, false, true, false}, 1, {P::StrikeBeforeTarget, false, false}},
      {MovieUse::AttackerMovie, {12, true, false, false}, 0, {P::AttackerStands, false, false}},
      {MovieUse::AttackerMovie, {14, false, true, false}, 1, {P::AttackerHome, false, false}},
      {MovieUse::TargetMovie, {1, true, false, false, 1}, 1, {P::TargetHome, true, false}},
      {MovieUse::TargetMovie, {1, false, true, true, 1}, 1, {P::TargetHome, false, true}},
      {MovieUse::TargetMovie, {9, true, false, false, 1}, 1, {P::StrikeBeforeAttacker, true, false}},
      {MovieUse::TargetMovie, {11, true, false, false, 1}, 1, {P::TargetStands, true, false}},
      // A target's movie of another type: the centre of the target's half, plain even for a boss.
      {MovieUse::TargetMovie, {1, false, false, true, 2}, 1, {P::TargetHalfCentre, false, false}},
      {MovieUse::Immunity, {1, false, true, true}, 1, {P::TargetHome, true, true}},
      {MovieUse::Immunity, {1, true, false, false}, 1, {P::TargetHome, false, false}},
      {MovieUse::Drop, {5, false, true, true}, 1, {P::TargetHome, false, true}},
      {MovieUse::Projectile, {0, true, false, true}, 1, {P::Path, false, false}},
      {MovieUse::Buff, {0, false, true, true}, 1, {P::BuffCard, false, true}},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(index++);
    auto got = moviePlacement(c.use, c.scene, c.rotation);
    EXPECT_EQ(got.place, c.want.place);
    EXPECT_EQ(got.turned, c.want.turned);
    EXPECT_EQ(got.enlarged, c.want.enlarged);
  }
}

TEST(ScreenRulesTest, RelationLinesOfThePopup) {
  auto none = relationLines(false, {});
  ASSERT_EQ(none.size(), 3u);
  EXPECT_EQ(none[1].text, "GVD004040");
  EXPECT_FALSE(none[0].describe);
  EXPECT_FALSE(none[2].describe);

  RelationSkillModel_ArrayLib table(rows({row({{"cardid", 1}, {"condition1", 7}}),
                                          row({{"cardid", 1}, {"condition1", 7}}),
                                          row({{"cardid", 1}, {"condition1", 0}})}));
  auto r = table.getAll();
  // Slot 0 active, slot 1 open but unworn, slot 2 open without a condition: nothing drawn.
  auto lines = relationLines(true, {{r[0], true, true}, {r[1], true, false}, {r[2], true, false}});
  EXPECT_EQ(lines[0].style, "GWD004100");
  EXPECT_EQ(lines[1].style, "GWD004101");
  EXPECT_TRUE(lines[1].describe);
  EXPECT_FALSE(lines[2].describe);
  // Closed slots show the lock level i + 3.
  auto locked = relationLines(true, {{r[0], true, true}, {r[1], false, false}, {r[2], false, false}});
  EXPECT_EQ(locked[0].lockLevel, 0u);
  EXPECT_EQ(locked[1].lockLevel, 4u);
  EXPECT_EQ(locked[2].lockLevel, 5u);
  EXPECT_TRUE(locked[2].describe);
  EXPECT_EQ(locked[2].style, "GWD004101");
}

TEST(ScreenRulesTest, PlannerLogLines) {
  const std::pair<std::string, std::string> cases[] = {
      {missingMovieLog(37, false), "[通知:策划/美术]没有文档 effectFPS 中找到 id:37的配置文件!"},
      {missingMovieLog(5, true), "[通知:策划/美术]播放弹道终止.没有文档 effectFPS 中找到 id:5的配置文件!"},
      {movieAssetMissingLog("fire"), "[通知:美术]GameEffect 未找到 : view.game.effect.fire 动画!"},
      {movieUnpackFailedLog("fire"), "[通知:美术]GameEffect 解压失败 : view.game.effect.fire 动画!"},
      {missingCardTypeLog(1001), "[通知:策划]获取人物卡牌表缺少ID:1001"},
      {missingPassiveLog(42), "被动技能配置read.skillPassive中没有42的技能!"},
      {missingBuffInfoLog(-3, false), "[通知:策划/美术] effectBuffInfo 表中缺乏 buff 的ID : -3"},
      {missingBuffInfoLog(8, true), "[通知:策划/美术] effectBuffInfo 表中缺乏buff的ID : 8"},
      {missingBuffDisplayLog(8, false), "[通知:策划/美术] effectBuffDisplay 特效展示表缺乏 buff 的 ID : 8"},
      {missingBuffDisplayLog(8, true), "[通知:策划/美术] effectBuffDisplay 特效展示表缺乏buff的ID : 8"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace model::cards
