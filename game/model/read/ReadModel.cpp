#include "game/model/read/ReadModel.h"

#include <algorithm>
#include <map>

#include "lib/file/AMFFileListConfig.h"

namespace model {
namespace {

struct Registration {
  std::type_index type;
  std::function<std::shared_ptr<void>(std::shared_ptr<rt::Array>)> filler;
};

// Ordered by name so that every registry builds the registered tables in the same order.
std::map<std::string, Registration>& registrations() {
  static std::map<std::string, Registration> table;
  return table;
}

}  // namespace

std::shared_ptr<rt::Array> ReadModel::tableArray(const rt::Object* tree, std::string_view name) {
  if (tree == nullptr) return nullptr;
  const rt::Value* v = tree->find(name);
  // A table that is not an array of rows is treated as missing.
  if (v == nullptr || !v->isArray()) return nullptr;
  return v->arrayRef();
}

// Members in slot order of the pack, so the key indexes are built in that order.
ReadModel::ReadModel(std::shared_ptr<rt::Object> tree)
    : tree_(std::move(tree)),
      official_(tableArray(tree_.get(), "official")),
      userExp_(tableArray(tree_.get(), "userExp")),
      vipLevel_(tableArray(tree_.get(), "vipLevel")),
      clientVarsConfig_(tableArray(tree_.get(), "clientVarsConfig")),
      lotteryTypeData_(tableArray(tree_.get(), "lotteryTypeData")),
      questInfo_(tableArray(tree_.get(), "questInfo")),
      questCondition_(tableArray(tree_.get(), "questCondition")),
      xinshou_(tableArray(tree_.get(), "xinshou")),
      pingbici_(tableArray(tree_.get(), "pingbici")),
      kejuQuestions_(tableArray(tree_.get(), "kejuQuestions")),
      jianglipipei_(tableArray(tree_.get(), "jianglipipei")),
      kejutiku_(tableArray(tree_.get(), "kejutiku")),
      libao_(tableArray(tree_.get(), "libao")),
      wushentanzuming_(tableArray(tree_.get(), "wushentanzuming")),
      wushentanjiangli_(tableArray(tree_.get(), "wushentanjiangli")),
      fenxiangneirong_(tableArray(tree_.get(), "fenxiangneirong")),
      bangpaijianzhu_(tableArray(tree_.get(), "bangpaijianzhu")),
      bangpaidengji_(tableArray(tree_.get(), "bangpaidengji")),
      bangpaizhiwei_(tableArray(tree_.get(), "bangpaizhiwei")),
      zhuanpanchoujiang_(tableArray(tree_.get(), "zhuanpanchoujiang")),
      zhuanpanxianshi_(tableArray(tree_.get(), "zhuanpanxianshi")),
      bangpaijudian_(tableArray(tree_.get(), "bangpaijudian")),
      bangpairenwujiage_(tableArray(tree_.get(), "bangpairenwujiage")),
      bangpaizhanjiage_(tableArray(tree_.get(), "bangpaizhanjiage")),
      meirizhanshi_(tableArray(tree_.get(), "meirizhanshi")),
      tongzhitishi_(tableArray(tree_.get(), "tongzhitishi")) {
  for (const auto& [name, reg] : registrations()) {
    others_.emplace(name, Slot{reg.type, reg.filler(tableArray(tree_.get(), name))});
  }
}

std::shared_ptr<ReadModel> ReadModel::fromPack(lib::AMFFileListConfig& pack, std::shared_ptr<rt::Object> tree) {
  if (!tree) tree = rt::Object::create();
  pack.setAlltoObj(*tree);
  return getThis(std::move(tree));
}

void ReadModel::registerFiller(std::string name, std::type_index type, Filler filler) {
  registrations().insert_or_assign(std::move(name), Registration{type, std::move(filler)});
}

std::vector<std::string> ReadModel::registeredTables() {
  std::vector<std::string> out;
  for (const auto& [name, reg] : registrations()) out.push_back(name);
  return out;
}

}  // namespace model
