/*
 * Drives the rules that decide when a buff's movie starts and stops on a card, then the small
 * calculations behind movie speed and evolution texts. The config tables are built in code, so
 * each expected value traces back to a column a few lines above it. The buff test sends one card
 * through a fixed sequence of adds and removes, so every expectation there depends on the calls
 * before it.
 */
#include "game/model/rules/cards/BattleDisplayRules.h"

#include <gtest/gtest.h>

#include "game/model/rules/Evolution.h"
#include "tests/game/model/read/ConfigRows.h"

namespace model::cards {
namespace {

using model::test::row;
using model::test::rows;

TEST(BattleDisplayRulesTest, BuffMoviesCountAndHalfOpacity) {
  EffectBuffInfoModel_ArrayLib infos(rows({row({{"id", 1}, {"Effectid", 10}}), row({{"id", 2}, {"Effectid", 10}}),
                                           row({{"id", 3}, {"Effectid", 77}})}));
  // Buffs 1 and 2 share effect 10 and so share one movie. Effect 77 of buff 3 gets no display row,
  // which separates MissingDisplay from MissingInfo.
  EffectBuffDisplayModel_ArrayLib displays(rows({row({{"id", 10}, {"skillId", 500}, {"sort", 2}, {"ys", 1}})}));
  BuffCard card;
  EXPECT_EQ(addBuff(card, infos, displays, 1).change, BuffChange::StartMovie);
  EXPECT_EQ(addBuff(card, infos, displays, 2).change, BuffChange::Counted);
  // The second buff starts no movie of its own, yet it still adds one to halfOpacity.
  EXPECT_EQ(card.halfOpacity, 2);
  EXPECT_EQ(addBuff(card, infos, displays, 9).change, BuffChange::MissingInfo);
  EXPECT_EQ(addBuff(card, infos, displays, 3).change, BuffChange::MissingDisplay);
  // One of the two buffs remains, so the movie runs on. The failed adds of 9 and 3 left no count
  // behind, otherwise removing buff 2 would not stop it.
  EXPECT_EQ(removeBuff(card, infos, displays, 1).change, BuffChange::Counted);
  EXPECT_TRUE(drawnHalfTransparent(card));
  EXPECT_EQ(removeBuff(card, infos, displays, 2).change, BuffChange::StopMovie);
  EXPECT_FALSE(drawnHalfTransparent(card));
  EXPECT_EQ(removeBuff(card, infos, displays, 2).change, BuffChange::NotRunning);
}

TEST(BattleDisplayRulesTest, MovieRatesAndEvolutionHints) {
  EffectFPSModel_ArrayLib movies(rows({row({{"id", 1}, {"info", "hit"}, {"fps", 24}}),
                                       row({{"id", 2}, {"info", "a,b"}, {"fps", 12.5}})}));
  EXPECT_EQ(movieRate(*movies.getItem("id", 1), 1.5), 36);
  // 12.5 × 1.0 gives 12, so the half is not rounded up.
  EXPECT_EQ(movieRate(*movies.getItem("id", 2), 1.0), 12);
  EXPECT_TRUE(moviePlayable(*movies.getItem("id", 1)));
  EXPECT_FALSE(moviePlayable(*movies.getItem("id", 2)));

  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1}, {"Cquality", 4}, {"Cqualitymax", 5}}),
                                     row({{"card_id", 2}, {"Cquality", 5}, {"CtupoLV", 1}}),
                                     row({{"card_id", 3}, {"Cquality", 5}, {"CtupoLV", 2}}),
                                     row({{"card_id", 4}, {"Cquality", 5}, {"CtupoLV", 3}, {"Cqualitymax", 5}}),
                                     row({{"card_id", 5}, {"Cquality", 3}, {"Cqualitymax", 4}})}));
  auto c = [&](int id) { return *cards.getItem("card_id", id); };
  // A rise in quality from 4 to 5 and a step in CtupoLV from 1 to 2 share one text.
  EXPECT_EQ(rules::evolutionHint(c(1), c(2)), "GVETX1002");
  EXPECT_EQ(rules::evolutionHint(c(2), c(3)), "GVETX1002");
  EXPECT_EQ(rules::evolutionHint(c(3), c(4)), "GVETX1003");
  EXPECT_EQ(rules::evolutionHint(c(5), c(5)), "GVETX1005");
  EXPECT_EQ(rules::evolutionHint(c(2), c(5)), "");
}

}  // namespace
}  // namespace model::cards
