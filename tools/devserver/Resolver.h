#pragma once
// The development server's battle resolver: a small deterministic fight between the player's line-up and
// a stage's enemies. Each round every living fighter, in place order (the player's six places, then the
// enemy's), strikes a living fighter of the other side picked by the seeded generator, for its attack
// give or take a tenth. The fight ends when a side has fallen or after kMaxRounds, or the stage's own cap
// (the player then loses).
// The same fighters and seed give the same rounds; another line-up gives another fight.
//
// EXAMPLE:
//   Fight fight = resolveFight({{.slot = 0, .hp = 900, .attack = 120}}, {{.slot = 128, .hp = 400, .attack = 60}}, 7);
//   reply.moRound = fight.rounds;

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Status.h"

#include "engine/value/Array.h"
#include "engine/value/Value.h"
#include "game/net/Record.h"
#include "game/net/card.h"
#include "game/net/combat.h"

namespace devserver {

inline constexpr uint8_t kFightDefeat = 1;
inline constexpr uint8_t kFightVictory = 3;
inline constexpr uint8_t kFirstEnemySlot = 128;
inline constexpr size_t kMaxRounds = 30;
// The player's places that fight: the first six of a line-up.
inline constexpr size_t kFightPlaces = 6;

struct Fighter {
  uint8_t slot = 0;  // 0..5 the player's places, 128..133 the enemy's
  int64_t hp = 0;
  int64_t attack = 0;
};

struct Fight {
  uint8_t result = kFightDefeat;
  std::vector<std::shared_ptr<game::net::Stru_COMBAT_ROUND>> rounds;
  std::vector<Fighter> ours;  // as they ended
};

Fight resolveFight(std::vector<Fighter> ours, std::vector<Fighter> theirs, uint64_t seed, size_t maxRounds = kMaxRounds);

// Shows what a won fight's award drops where the fight ends: one drop entry (a card 1, equipment 2, a
// material 3, any other goods 4) per card and per item record of `award`, on the target of the last round's
// last action, the first with that strike, each further one as an effect of its own on the same card, as the
// client counts the fight's drops once per effect.
void markDrops(std::vector<std::shared_ptr<game::net::Stru_COMBAT_ROUND>>& rounds, const game::net::Stru_AWARD_INFO& award);

// The rows of a content table ({"columns": [...], "rows": [[...]]}) as objects by column name; the row whose
// `key` column equals `value`, or undefined.
rt::Value tableRow(const rt::Value& table, std::string_view key, double value);
// A content table (or a list of row objects already) as the client's table lists read it: one object per row.
std::shared_ptr<rt::Array> rowObjects(const rt::Value& table);

// The content tables the answers read (cardRole, monsterAttribute, copySmall; bangpaidengji for the guild;
// questInfo, questCondition and kejutiku, the quests' and the exams' question bank; lotteryTypeData, the draws'
// prices; vipLevel and chuanchengduiying, the prices of bag room, refills and an inheritance; userExp, a level's
// power and energy; cardExp and clientVarsConfig, the strengthening's experience; copyToBattle, a stage's waves;
// cardEquip, a piece's cap and price; wushentanjiangli and libao, the arena's rank rewards; skillPassive and
// skillRelation, with cardRole and cardEquip a line-up's power; battleMessage, a wave's monsters;
// cardRoleEvolution and skillActive, what an inheritance makes of its main card) from `folder`, by name.
rt::Result<rt::Value> readFightTables(const std::string& folder);

// The line-up a fight sends (card ids by place), or the sample's "team" when every place is empty.
std::vector<uint32_t> fightingPlaces(const std::vector<uint32_t>& sent, const rt::Value& sample);
// A card's strength by its cardRole row (hit points Chp, attack Catt), a tenth more per level above the first.
Fighter cardFighter(const rt::Value& tables, uint32_t cardType, double level, uint8_t slot);
// The player's fighters of the line-up `places`: the sample's cards at the first six places.
std::vector<Fighter> lineUpFighters(const rt::Value& sample, const rt::Value& tables, const std::vector<uint32_t>& places);
// Another player's army as his row of the sample holds it: its "cards" (card type, id and level), else his
// portrait's card (miHeadID) at his level (miLv) alone; every card fights.
void armyOf(const rt::Object& row, game::net::Stru_PLAYER_DETAIL_ARMY& army);
// Another player's line-up as the enemy side: his army's fighting cards, in order, at the enemy places, and
// what the client shows of them before the fight (Stru_OPPOSITE_DISPLAY_INFO rows).
struct EnemySide {
  std::vector<Fighter> fighters;
  std::shared_ptr<rt::Array> opposites;
};
EnemySide armySide(const rt::Value& tables, const game::net::Stru_PLAYER_DETAIL_ARMY& army);

// One round of a scripted fight (a duel, a stronghold attack, a boss fight): the card at place `from` strikes
// the enemy place `to` for `damage`.
std::shared_ptr<game::net::Stru_COMBAT_ROUND> strikeRound(uint8_t from, uint8_t to, int32_t damage);
// The places of a fight's line-up that hold a card, in order: the line-up the request sent, else the sample's
// "team" when it sent none. A scripted fight's rounds act from these, never from an empty place.
std::vector<uint8_t> holdingPlaces(const std::vector<uint32_t>& sent, const rt::Value& sample);

// A seed from the things that make a fight what it is (the stage, the fight's index, the line-up).
uint64_t fightSeed(uint32_t stage, uint32_t combatIndex, const std::vector<uint32_t>& places);

}  // namespace devserver
