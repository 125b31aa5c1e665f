#pragma once
// ReadModel: the registry of the read-only configuration tables, one table list per table that the
// schemas name (ConfigTables, generated), each made once over the tree object's array of that name (a list
// over no array when the table is missing or not an array). The registry reads the tree only while it is
// built; a table of the tree that no schema names stays there unread.
//
// EXAMPLE:
//   auto read = ReadModel::getThis(tree);
//   if (auto row = read->clientVarsConfig().getItem("name", "powerCD")) use(row->vars());
//   if (auto card = read->cardRole().getItem("card_id", 1001)) use(card->Cquality());

#include <memory>

#include "engine/value/Object.h"
#include "game/model/ConfigTables.h"

namespace lib {
class AMFFileListConfig;
}

namespace model {

class ReadModel : public ConfigTables {
 public:
  explicit ReadModel(std::shared_ptr<rt::Object> tree) : ConfigTables(tree.get()), tree_(std::move(tree)) {}
  static std::shared_ptr<ReadModel> getThis(std::shared_ptr<rt::Object> tree) {
    return std::make_shared<ReadModel>(std::move(tree));
  }
  // Copies every table of the configuration pack into the tree (table name to row array), then builds the
  // registry over the tree.
  static std::shared_ptr<ReadModel> fromPack(lib::AMFFileListConfig& pack, std::shared_ptr<rt::Object> tree);

  const std::shared_ptr<rt::Object>& tree() const { return tree_; }

 private:
  std::shared_ptr<rt::Object> tree_;
};

}  // namespace model
