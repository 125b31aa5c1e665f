#pragma once
// The player-state rules' view of the configuration registry: the real tables (character cards,
// equipment, passive and relation skills, card experience, player levels, VIP levels, client variables)
// answer the rules' table interface. Rows are converted once, on first use, and kept for the registry's
// life.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/read/ReadModel.h"
#include "game/model/rules/PlayerTables.h"

namespace app {

class RegistryPlayerTables : public model::rules::PlayerTables {
 public:
  explicit RegistryPlayerTables(std::shared_ptr<model::ReadModel> read) : read_(std::move(read)) {}

  const model::rules::CardTypeRow* cardRole(uint32_t cardId) const override;
  const model::rules::EquipRow* cardEquip(uint32_t id) const override;
  const model::rules::PassiveSkillRow* skillPassive(uint32_t id) const override;
  std::vector<const model::rules::RelationRow*> skillRelation(uint32_t cardid) const override;
  const model::rules::UserExpRow* userExp(int32_t level) const override;
  std::vector<model::rules::VipRow> vipLevels() const override;
  std::optional<int64_t> cardExp(uint32_t level, std::string_view column) const override;
  std::optional<int64_t> clientVar(std::string_view name) const override;

 private:
  std::shared_ptr<model::ReadModel> read_;
  mutable std::map<uint32_t, std::unique_ptr<model::rules::CardTypeRow>> cards_;
  mutable std::map<uint32_t, std::unique_ptr<model::rules::EquipRow>> equips_;
  mutable std::map<uint32_t, std::unique_ptr<model::rules::PassiveSkillRow>> passives_;
  mutable std::map<uint32_t, std::vector<std::unique_ptr<model::rules::RelationRow>>> relations_;
  mutable std::map<int32_t, std::unique_ptr<model::rules::UserExpRow>> levels_;
};

}  // namespace app
