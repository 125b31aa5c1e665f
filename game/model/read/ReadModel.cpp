/*
 * Copies the pack into the tree first, because the registry's constructor reads the tree; a null
 * tree starts empty.
 */
#include "game/model/read/ReadModel.h"

#include "lib/file/AMFFileListConfig.h"

namespace model {

std::shared_ptr<ReadModel> ReadModel::fromPack(lib::AMFFileListConfig& pack, std::shared_ptr<rt::Object> tree) {
  if (!tree) tree = rt::Object::create();
  pack.setAlltoObj(*tree);
  return getThis(std::move(tree));
}

}  // namespace model
