#pragma once
// ReadModel: the registry of the read-only configuration tables, one table list per table of the
// configuration pack, each made once over the tree object's array of that name (a list over no array when
// the table is missing or not an array). The registry reads the tree only while it is built.
//
// The card, skill, combat and campaign tables are registered by their own code under their table names, so
// the registry does not need to know their list classes:
//   ReadModel::registerTable<RoleCardModel_ArrayLib>("cardRole");   // once, before the registry is built
//   read.table<RoleCardModel_ArrayLib>("cardRole").getItem("card_id", 1001);
//
// EXAMPLE:
//   auto read = ReadModel::getThis(tree);
//   if (auto row = read->clientVarsConfig().getItem("name", "powerCD")) use(row->vars());

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/read8_guild.h"
#include "game/model/read8_progress.h"
#include "game/model/read8_shop.h"
#include "game/model/read8_vars.h"

namespace lib {
class AMFFileListConfig;
}

namespace model {

// Tables whose rows store 0 into the row object when a missing column is read.
using WSTAwardModel_Table = TableList<WSTAwardModel>;
using QuestInfoModel_Table = TableList<QuestInfoModel>;

class ReadModel {
 public:
  explicit ReadModel(std::shared_ptr<rt::Object> tree);
  static std::shared_ptr<ReadModel> getThis(std::shared_ptr<rt::Object> tree) {
    return std::make_shared<ReadModel>(std::move(tree));
  }
  // Copies every table of the configuration pack into the tree (table name to row array), then builds the
  // registry over the tree.
  static std::shared_ptr<ReadModel> fromPack(lib::AMFFileListConfig& pack, std::shared_ptr<rt::Object> tree);

  const std::shared_ptr<rt::Object>& tree() const { return tree_; }

  const OfficialModel_ArrayLib& official() const { return official_; }
  const UserExpModel_ArrayLib& userExp() const { return userExp_; }
  const VipLevelModel_ArrayLib& vipLevel() const { return vipLevel_; }
  const ClientVarsConfigModel_ArrayLib& clientVarsConfig() const { return clientVarsConfig_; }
  const LotteryTypeModel_ArrayLib& lotteryTypeData() const { return lotteryTypeData_; }
  const QuestInfoModel_Table& questInfo() const { return questInfo_; }
  const QuestConditionModel_ArrayLib& questCondition() const { return questCondition_; }
  const GongNengTishiModel_ArrayLib& xinshou() const { return xinshou_; }
  const PingbiciModel_ArrayLib& pingbici() const { return pingbici_; }
  const KejuQuestionsModel_ArrayLib& kejuQuestions() const { return kejuQuestions_; }
  const JiangliPiPeiModel_ArrayLib& jianglipipei() const { return jianglipipei_; }
  const SectTitlesModel_ArrayLib& kejutiku() const { return kejutiku_; }
  const LiBaoModel_ArrayLib& libao() const { return libao_; }
  const PVPGroupModel_ArrayLib& wushentanzuming() const { return wushentanzuming_; }
  const WSTAwardModel_Table& wushentanjiangli() const { return wushentanjiangli_; }
  const Fenxiangneirong_ArrayLib& fenxiangneirong() const { return fenxiangneirong_; }
  const AllianceBuildingModel_ArrayLib& bangpaijianzhu() const { return bangpaijianzhu_; }
  const AllianceLvModel_ArrayLib& bangpaidengji() const { return bangpaidengji_; }
  const AlliancePositionModel_ArrayLib& bangpaizhiwei() const { return bangpaizhiwei_; }
  const TurnTable_ArrayLib& zhuanpanchoujiang() const { return zhuanpanchoujiang_; }
  const TurnTableItems_ArrayLib& zhuanpanxianshi() const { return zhuanpanxianshi_; }
  const JuDianModel_ArrayLib& bangpaijudian() const { return bangpaijudian_; }
  const BangpaiRenwuJiageModel_ArrayLib& bangpairenwujiage() const { return bangpairenwujiage_; }
  const AlliancePriceModel_ArrayLib& bangpaizhanjiage() const { return bangpaizhanjiage_; }
  const MeiRiZhanShiModel_ArrayLib& meirizhanshi() const { return meirizhanshi_; }
  const TongzhitishiModel_ArrayLib& tongzhitishi() const { return tongzhitishi_; }

  // Registers the list class L (constructible from the table's array, or none) for a table of another
  // subsystem. Registries built afterwards hold one L for that table. A later registration of the same
  // name replaces the earlier one.
  template <typename L>
  static void registerTable(std::string name) {
    registerFiller(std::move(name), typeid(L), [](std::shared_ptr<rt::Array> array) -> std::shared_ptr<void> {
      return std::make_shared<L>(std::move(array));
    });
  }
  // The registered table's list; a list over no array when the name was not registered as L before the
  // build. Every call gives the same list object.
  template <typename L>
  const L& table(std::string_view name) const {
    auto it = others_.find(std::string(name));
    if (it == others_.end() || it->second.type != std::type_index(typeid(L))) {
      static const L empty{};
      return empty;
    }
    return *static_cast<const L*>(it->second.list.get());
  }
  bool hasTable(std::string_view name) const { return others_.count(std::string(name)) != 0; }
  static std::vector<std::string> registeredTables();

  // The tree's array of that table, or none when it is missing or not an array.
  static std::shared_ptr<rt::Array> tableArray(const rt::Object* tree, std::string_view name);

 private:
  using Filler = std::function<std::shared_ptr<void>(std::shared_ptr<rt::Array>)>;
  struct Slot {
    std::type_index type;
    std::shared_ptr<void> list;
  };
  static void registerFiller(std::string name, std::type_index type, Filler filler);

  std::shared_ptr<rt::Object> tree_;
  OfficialModel_ArrayLib official_;
  UserExpModel_ArrayLib userExp_;
  VipLevelModel_ArrayLib vipLevel_;
  ClientVarsConfigModel_ArrayLib clientVarsConfig_;
  LotteryTypeModel_ArrayLib lotteryTypeData_;
  QuestInfoModel_Table questInfo_;
  QuestConditionModel_ArrayLib questCondition_;
  GongNengTishiModel_ArrayLib xinshou_;
  PingbiciModel_ArrayLib pingbici_;
  KejuQuestionsModel_ArrayLib kejuQuestions_;
  JiangliPiPeiModel_ArrayLib jianglipipei_;
  SectTitlesModel_ArrayLib kejutiku_;
  LiBaoModel_ArrayLib libao_;
  PVPGroupModel_ArrayLib wushentanzuming_;
  WSTAwardModel_Table wushentanjiangli_;
  Fenxiangneirong_ArrayLib fenxiangneirong_;
  AllianceBuildingModel_ArrayLib bangpaijianzhu_;
  AllianceLvModel_ArrayLib bangpaidengji_;
  AlliancePositionModel_ArrayLib bangpaizhiwei_;
  TurnTable_ArrayLib zhuanpanchoujiang_;
  TurnTableItems_ArrayLib zhuanpanxianshi_;
  JuDianModel_ArrayLib bangpaijudian_;
  BangpaiRenwuJiageModel_ArrayLib bangpairenwujiage_;
  AlliancePriceModel_ArrayLib bangpaizhanjiage_;
  MeiRiZhanShiModel_ArrayLib meirizhanshi_;
  TongzhitishiModel_ArrayLib tongzhitishi_;
  std::unordered_map<std::string, Slot> others_;
};

}  // namespace model
