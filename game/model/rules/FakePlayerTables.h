/*
 * Answers table queries from public containers that the caller fills directly; an unknown key
 * gives null, nullopt or an empty list. Single-row queries and skillRelation return pointers into
 * those containers, so this object must outlive their use, while vipLevels returns a copy.
 */
#pragma once
// PlayerTables over plain maps, filled by hand: the stand-in for the configuration tables in tests,
// benchmarks and offline tools until the tables are built from the data pack.

#include <map>
#include <string>
#include <vector>

#include "game/model/rules/PlayerTables.h"

namespace model::rules {

class FakePlayerTables : public PlayerTables {
 public:
  std::map<uint32_t, CardTypeRow> cards;
  std::map<uint32_t, EquipRow> equips;
  std::map<uint32_t, PassiveSkillRow> passives;
  std::vector<RelationRow> relations;
  std::map<int32_t, UserExpRow> levels;
  std::vector<VipRow> vips;
  // The transparent comparator lets cardExp search with a string_view without building a string.
  std::map<std::string, std::map<uint32_t, int64_t>, std::less<>> expColumns;  ///< column -> level -> total
  std::map<std::string, int64_t, std::less<>> vars;

  const CardTypeRow* cardRole(uint32_t cardId) const override { return find(cards, cardId); }
  const EquipRow* cardEquip(uint32_t id) const override { return find(equips, id); }
  const PassiveSkillRow* skillPassive(uint32_t id) const override { return find(passives, id); }
  // The pointers lead into the `relations` vector, so adding a row afterwards can move the storage
  // and leave them dangling. Fill it before querying.
  std::vector<const RelationRow*> skillRelation(uint32_t cardid) const override {
    std::vector<const RelationRow*> out;
    for (const auto& r : relations)
      if (r.cardid == cardid) out.push_back(&r);
    return out;
  }
  const UserExpRow* userExp(int32_t level) const override { return find(levels, level); }
  std::vector<VipRow> vipLevels() const override { return vips; }
  // An unknown column and a level missing from a known column give the same empty result.
  std::optional<int64_t> cardExp(uint32_t level, std::string_view column) const override {
    auto c = expColumns.find(column);
    if (c == expColumns.end()) return std::nullopt;
    auto r = c->second.find(level);
    if (r == c->second.end()) return std::nullopt;
    return r->second;
  }
  std::optional<int64_t> clientVar(std::string_view name) const override {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  }

 private:
  // Map entries do not move when others are added, so a returned pointer holds until its own entry
  // is erased.
  template <typename Map, typename Key>
  static const typename Map::mapped_type* find(const Map& m, Key k) {
    auto it = m.find(k);
    return it == m.end() ? nullptr : &it->second;
  }
};

}  // namespace model::rules
