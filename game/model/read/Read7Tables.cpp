/*
 * Turns the decoded configuration pack into one struct of typed table lists. fromPack looks up
 * each array by name through packTable and passes it to the list's constructor, which indexes the
 * key columns unless the array already has an index. The lists share the pack's arrays and do not
 * copy rows.
 */
#include "game/model/read/Read7Tables.h"

namespace model::read7 {

std::shared_ptr<rt::Array> packTable(const rt::Value& pack, std::string_view name) {
  const rt::Object* object = pack.asObject();
  if (!object) return nullptr;
  const rt::Value* table = object->find(name);
  return table ? table->arrayRef() : nullptr;
}

// An empty input gives an empty array, not null, so a list built on it still has an array to hold.
std::shared_ptr<rt::Array> rowArray(const std::vector<std::shared_ptr<rt::Object>>& rows) {
  auto array = rt::Array::create();
  array->items().reserve(rows.size());
  // The row objects are shared: a later change to one shows in the array too.
  for (const auto& row : rows) array->push(row);
  return array;
}

Read7Tables Read7Tables::fromPack(const rt::Value& pack) {
  auto t = [&](std::string_view name) { return packTable(pack, name); };
  // The initialisers are positional and must follow the member order in the struct. The names are
  // plain strings that the compiler does not check: giving "copySmall" to the copyBig list would
  // compile and wrap the wrong rows.
  return Read7Tables{
      RoleCardModel_ArrayLib(t("cardRole")),
      CardExpModel_ArrayLib(t("cardExp")),
      EquipCardModel_ArrayLib(t("cardEquip")),
      ItemDataModel_ArrayLib(t("itemData")),
      CardEquipEvolution_ArrayLib(t("cardEquipEvolution")),
      FragmentComposeModel_ArrayLib(t("fragmentCompose")),
      DecomposeModel_ArrayLib(t("decompose")),
      SkillActiveModel_ArrayLib(t("skillActive")),
      PassiveSkillModel_ArrayLib(t("skillPassive")),
      RelationSkillModel_ArrayLib(t("skillRelation")),
      ZhenfaModel_ArrayLib(t("zhengfaxiaoguo")),
      CardRoleEvolution_ArrayLib(t("cardRoleEvolution")),
      ChuanchengduiyingModel_ArrayLib(t("chuanchengduiying")),
      EffectDisplayModel_ArrayLib(t("effectDisplay")),
      EffectFPSModel_ArrayLib(t("effectFPS")),
      EffectBuffInfoModel_ArrayLib(t("effectBuffInfo")),
      EffectBuffDisplayModel_ArrayLib(t("effectBuffDisplay")),
      MonsterAttributeModel_ArrayLib(t("monsterAttribute")),
      MonsterDownModel_ArrayLib(t("monsterDown")),
      BattleMessageModel_ArrayLib(t("battleMessage")),
      CopyBigModel_ArrayLib(t("copyBig")),
      CopySmallModel_ArrayLib(t("copySmall")),
      CopyConditionModel_ArrayLib(t("copyCondition")),
      CopyConnectionModel_ArrayLib(t("copyConnection")),
      CopyToBattleModel_ArrayLib(t("copyToBattle")),
      ActivityMessageModel_ArrayLib(t("activityMessage")),
      StoryModel_ArrayLib(t("story")),
      DamageRank_ArrayLib(t("shanghaipaiming")),
      CardRoleSizeModel_ArrayLib(t("cardRoleSize")),
      MenpaikaModel_ArrayLib(t("menpaika")),
      createRoleDataModel_ArrayLib(t("createRoleData")),
  };
}

}  // namespace model::read7
