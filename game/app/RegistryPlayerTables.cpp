/*
 * Answers the rules' table lookups from the read model, copying registry rows field by field into
 * the plain row types the rules use. Lookups of one row by id or level go through cached(), which
 * keeps the converted row in a map and lends out a pointer; skillRelation keeps a whole list per
 * card in the same spirit. vipLevels, cardExp and clientVar keep nothing and read the registry
 * again at each call. The caching lookups are const yet fill mutable maps, so the first request
 * for a key writes to the object.
 */
#include "game/app/RegistryPlayerTables.h"

#include "game/model/read_card.h"
#include "game/model/read_skill.h"

namespace app {
namespace {

using namespace model::rules;

// Runs `make` only when the key is not in the map yet. A null result is stored too: an id without
// a row is searched for once and answers null from then on, even if the table gains that row
// later. Entries are owned through unique_ptr and not erased here, so a returned pointer outlives
// later insertions and stays good as long as the map does.
template <typename Row, typename Map, typename Make>
const Row* cached(Map& map, typename Map::key_type key, Make make) {
  auto it = map.find(key);
  if (it == map.end()) it = map.emplace(key, make()).first;
  return it->second.get();
}

}  // namespace

// A field added to CardTypeRow has to be copied here as well, or it keeps its default for every
// card. Null means the table has no such card_id.
const CardTypeRow* RegistryPlayerTables::cardRole(uint32_t cardId) const {
  return cached<CardTypeRow>(cards_, cardId, [&]() -> std::unique_ptr<CardTypeRow> {
    auto row = read_->table<model::RoleCardModel_ArrayLib>("cardRole").getItem("card_id", rt::Value(cardId));
    if (!row) return nullptr;
    auto r = std::make_unique<CardTypeRow>();
    r->card_id = row->card_id();
    r->Cquality = row->Cquality();
    r->Cstr = row->Cstr();
    r->CstrAdd = row->CstrAdd();
    r->Cint = row->Cint();
    r->CintAdd = row->CintAdd();
    r->Cphy = row->Cphy();
    r->CphyAdd = row->CphyAdd();
    r->Cagi = row->Cagi();
    r->CagiAdd = row->CagiAdd();
    r->CAttflair = row->CAttflair();
    r->CPowflair = row->CPowflair();
    r->CHpflair = row->CHpflair();
    r->CSpflair = row->CSpflair();
    r->Catt = row->Catt();
    r->Cpow = row->Cpow();
    r->Chp = row->Chp();
    r->Csp = row->Csp();
    r->Chit = row->Chit();
    r->Cdod = row->Cdod();
    r->Cseal = row->Cseal();
    r->Csealres = row->Csealres();
    r->Ctu5zi = row->Ctu5zi();
    r->CtupoLV = row->CtupoLV();
    r->Cleadership = static_cast<int32_t>(row->Cleadership());
    r->Clvcap = row->Clvcap();
    r->Cexpclass = row->Cexpclass();
    r->CofferExp = row->CofferExp();
    return r;
  });
}

const EquipRow* RegistryPlayerTables::cardEquip(uint32_t id) const {
  return cached<EquipRow>(equips_, id, [&]() -> std::unique_ptr<EquipRow> {
    auto row = read_->table<model::EquipCardModel_ArrayLib>("cardEquip").getItem("Id", rt::Value(id));
    if (!row) return nullptr;
    auto r = std::make_unique<EquipRow>();
    r->Id = row->Id();
    r->Type = row->Type();
    r->quality = row->quality();
    r->Lvcap = row->Lvcap();
    r->Expclass = row->Expclass();
    r->offerExp = row->offerExp();
    r->relationship = row->relationship();
    r->relationship2 = row->relationship2();
    // Each stat's growth per level is its "xnum" column.
    r->Att = {row->Att(), row->attXnum()};
    r->Pow = {row->Pow(), row->powXnum()};
    r->Hp = {row->Hp(), row->hpXnum()};
    r->Sp = {row->Sp(), row->Spxnum()};
    r->Hit = {row->Hit(), row->Hitxnum()};
    r->dod = {row->dod(), row->Dodxnum()};
    r->seal = {row->seal(), row->Sealxnum()};
    r->sealres = {row->sealres(), row->Sealresxnum()};
    r->HpX = {row->HpX(), row->HpXxnum()};
    return r;
  });
}

// A skill whose columns are all zero still comes back as a row; null is kept for an id the table
// does not have, so callers can tell the two apart.
const PassiveSkillRow* RegistryPlayerTables::skillPassive(uint32_t id) const {
  return cached<PassiveSkillRow>(passives_, id, [&]() -> std::unique_ptr<PassiveSkillRow> {
    auto row = read_->table<model::PassiveSkillModel_ArrayLib>("skillPassive").getItem("id", rt::Value(id));
    if (!row) return nullptr;
    auto r = std::make_unique<PassiveSkillRow>();
    r->id = row->id();
    r->Att = row->Att();
    r->Pow = row->Pow();
    r->Hp = row->Hp();
    r->Sp = row->Sp();
    r->Hit = row->Hit();
    r->Dod = row->Dod();
    r->seal = row->seal();
    r->sealres = row->sealres();
    r->hpX = row->hpX();
    return r;
  });
}

// One card can have several relation rows, so this caches a list instead of using cached(). A card
// with none gets an empty list stored, which spares the next search. The returned vector is built
// anew at each call, but its pointers lead to the cached rows and must not be deleted by the
// caller.
std::vector<const RelationRow*> RegistryPlayerTables::skillRelation(uint32_t cardid) const {
  auto it = relations_.find(cardid);
  if (it == relations_.end()) {
    std::vector<std::unique_ptr<RelationRow>> rows;
    for (const auto& row : read_->table<model::RelationSkillModel_ArrayLib>("skillRelation").getList("cardid", rt::Value(cardid))) {
      auto r = std::make_unique<RelationRow>();
      r->cardid = row.cardid();
      r->bskillid = row.bskillid();
      r->type = row.type();
      r->condition1 = row.condition1();
      rows.push_back(std::move(r));
    }
    // Stored only once the list is complete, so an exception during the conversion leaves no
    // half-filled entry behind.
    it = relations_.emplace(cardid, std::move(rows)).first;
  }
  std::vector<const RelationRow*> out;
  for (const auto& r : it->second) out.push_back(r.get());
  return out;
}

const UserExpRow* RegistryPlayerTables::userExp(int32_t level) const {
  return cached<UserExpRow>(levels_, level, [&]() -> std::unique_ptr<UserExpRow> {
    auto row = read_->userExp().getItem("lv", rt::Value(level));
    if (!row) return nullptr;
    auto r = std::make_unique<UserExpRow>();
    r->lv = row->lv();
    r->exp = row->exp();
    r->power = row->power();
    r->energy = row->energy();
    r->up_energy = row->up_energy();
    r->bcard_max = row->bcard_max();
    r->scard_max = row->scard_max();
    r->role_max = row->role_max();
    r->equip_max = row->equip_max();
    r->leader_max = row->leader_max();
    r->leader1_max = row->leader1_max();
    r->friend_max = row->friend_max();
    return r;
  });
}

std::vector<VipRow> RegistryPlayerTables::vipLevels() const {
  std::vector<VipRow> out;
  for (const auto& row : read_->vipLevel().getAll())
    out.push_back({static_cast<uint32_t>(row.vip_lv()), static_cast<double>(row.money())});
  return out;
}

// The caller picks the column by name, and nullopt covers both a level without a row and a column
// whose value is not a number. A fraction is cut toward zero: 12.9 gives 12.
std::optional<int64_t> RegistryPlayerTables::cardExp(uint32_t level, std::string_view column) const {
  auto row = read_->table<model::CardExpModel_ArrayLib>("cardExp").getItem("card_lv", rt::Value(level));
  if (!row) return std::nullopt;
  const rt::Value v = row->get(column);
  if (!v.isNumber()) return std::nullopt;
  return static_cast<int64_t>(v.toNumber());
}

// The variable is stored as text and counts only when the whole text is one decimal integer. "120"
// gives 120; "12.5" stops after two of its four characters and gives nullopt. Empty text, text
// without leading digits and numbers too large for long long make stoll throw, which also ends as
// nullopt.
std::optional<int64_t> RegistryPlayerTables::clientVar(std::string_view name) const {
  auto row = read_->clientVarsConfig().getItem("name", rt::Value(std::string(name)));
  if (!row) return std::nullopt;
  const std::string text = row->vars();
  try {
    size_t used = 0;
    const long long n = std::stoll(text, &used, 10);
    if (used != text.size()) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace app
