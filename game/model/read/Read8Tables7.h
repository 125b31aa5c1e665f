#pragma once
// Registers the card, skill, combat and campaign tables with the configuration registry, each under its
// table name with its list class, so that ReadModel::table<L>(name) answers them. Call once at start-up,
// before the registry is built over the configuration pack.
//
// EXAMPLE:
//   model::registerTables7();
//   auto read = model::ReadModel::fromPack(*packList, allRead);
//   read->table<model::RoleCardModel_ArrayLib>("cardRole").getItem("card_id", 1001);

namespace model {

void registerTables7();

}  // namespace model
