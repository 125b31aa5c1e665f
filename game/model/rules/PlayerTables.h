#pragma once
// The configuration rows the player-state rules read, behind one interface: the real tables answer it once
// they are built (character cards, equipment, passive and relation skills, card experience, player levels,
// VIP levels, client variables); FakePlayerTables answers it from maps. Rows are read-only and outlive the
// calls that receive them; a missing row is nullptr.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model::rules {

// A character card type (card_id).
struct CardTypeRow {
  uint32_t card_id = 0;
  int32_t Cquality = 0;
  // Base attributes and their growth in tenths of a point per level.
  double Cstr = 0, CstrAdd = 0, Cint = 0, CintAdd = 0, Cphy = 0, CphyAdd = 0, Cagi = 0, CagiAdd = 0;
  // Flair in percent of an attribute that becomes a combat value.
  double CAttflair = 0, CPowflair = 0, CHpflair = 0, CSpflair = 0;
  double Catt = 0, Cpow = 0, Chp = 0, Csp = 0, Chit = 0, Cdod = 0, Cseal = 0, Csealres = 0;
  uint32_t Ctu5zi = 0;   ///< relation group
  uint32_t CtupoLV = 0;  ///< breakthrough level
  int32_t Cleadership = 0;
  uint32_t Clvcap = 0;
  uint32_t Cexpclass = 0;
  uint32_t CofferExp = 0;
};

// A base value and its growth per item level.
struct StatPair {
  uint32_t base = 0;
  uint32_t growth = 0;
  uint32_t at(uint32_t level) const { return base + level * growth; }
};

// An equipment type (Id).
struct EquipRow {
  uint32_t Id = 0;
  uint32_t Type = 0;  ///< the slot it is worn in, 0 to 5
  uint32_t quality = 0;
  uint32_t Lvcap = 0;
  uint32_t Expclass = 0;
  uint32_t offerExp = 0;
  uint32_t relationship = 0;
  uint32_t relationship2 = 0;
  StatPair Att, Pow, Hp, Sp, Hit, dod, seal, sealres, HpX;
};

// A passive skill's stat bonuses (id).
struct PassiveSkillRow {
  uint32_t id = 0;
  double Att = 0, Pow = 0, Hp = 0, Sp = 0, Hit = 0, Dod = 0, seal = 0, sealres = 0, hpX = 0;
};

// One relation of a relation group (cardid); a group's rows in table order are the relation slots.
struct RelationRow {
  uint32_t cardid = 0;
  uint32_t bskillid = 0;
  uint32_t type = 0;        ///< 2 compares relationship, 3 relationship2
  uint32_t condition1 = 0;  ///< 0: never active
};

// The limits of one player level (lv).
struct UserExpRow {
  int32_t lv = 0;
  int32_t exp = 0, power = 0, energy = 0, up_energy = 0;
  int32_t bcard_max = 0, scard_max = 0, role_max = 0, equip_max = 0, leader_max = 0, leader1_max = 0,
          friend_max = 0;
};

struct VipRow {
  uint32_t vip_lv = 0;
  double money = 0;
};

class PlayerTables {
 public:
  virtual ~PlayerTables() = default;
  virtual const CardTypeRow* cardRole(uint32_t cardId) const = 0;
  virtual const EquipRow* cardEquip(uint32_t id) const = 0;
  virtual const PassiveSkillRow* skillPassive(uint32_t id) const = 0;
  // The rows of a relation group in table order; empty when none.
  virtual std::vector<const RelationRow*> skillRelation(uint32_t cardid) const = 0;
  virtual const UserExpRow* userExp(int32_t level) const = 0;
  virtual std::vector<VipRow> vipLevels() const = 0;
  // A running total of the card experience table: `column` ("jexp2", "zexp7") at `level`; none without row.
  virtual std::optional<int64_t> cardExp(uint32_t level, std::string_view column) const = 0;
  // A client variable read as an integer; none when the row is missing or not a number.
  virtual std::optional<int64_t> clientVar(std::string_view name) const = 0;

  int64_t clientVarOr(std::string_view name, int64_t fallback) const { return clientVar(name).value_or(fallback); }
};

}  // namespace model::rules
