/*
 * Binds each table name to the list class that wraps its rows, through static calls on ReadModel
 * that need no instance. No table data is touched here, so the pack need not be loaded yet. The 31
 * pairs of name and class are the same as in Read7Tables::fromPack, and a table added or renamed
 * in one place has to be matched in the other.
 */
#include "game/model/read/Read8Tables7.h"

#include "game/model/read/ReadModel.h"
#include "game/model/read_battle.h"
#include "game/model/read_card.h"
#include "game/model/read_copy.h"
#include "game/model/read_skill.h"

namespace model {

void registerTables7() {
  ReadModel::registerTable<RoleCardModel_ArrayLib>("cardRole");
  ReadModel::registerTable<CardExpModel_ArrayLib>("cardExp");
  ReadModel::registerTable<EquipCardModel_ArrayLib>("cardEquip");
  ReadModel::registerTable<ItemDataModel_ArrayLib>("itemData");
  ReadModel::registerTable<CardEquipEvolution_ArrayLib>("cardEquipEvolution");
  ReadModel::registerTable<FragmentComposeModel_ArrayLib>("fragmentCompose");
  ReadModel::registerTable<DecomposeModel_ArrayLib>("decompose");
  ReadModel::registerTable<SkillActiveModel_ArrayLib>("skillActive");
  ReadModel::registerTable<PassiveSkillModel_ArrayLib>("skillPassive");
  ReadModel::registerTable<RelationSkillModel_ArrayLib>("skillRelation");
  // The key is the pack's table name and need not resemble the class: these rows are asked for as
  // "zhengfaxiaoguo", and a look-up has to use that exact spelling.
  ReadModel::registerTable<ZhenfaModel_ArrayLib>("zhengfaxiaoguo");
  ReadModel::registerTable<CardRoleEvolution_ArrayLib>("cardRoleEvolution");
  ReadModel::registerTable<ChuanchengduiyingModel_ArrayLib>("chuanchengduiying");
  ReadModel::registerTable<EffectDisplayModel_ArrayLib>("effectDisplay");
  ReadModel::registerTable<EffectFPSModel_ArrayLib>("effectFPS");
  ReadModel::registerTable<EffectBuffInfoModel_ArrayLib>("effectBuffInfo");
  ReadModel::registerTable<EffectBuffDisplayModel_ArrayLib>("effectBuffDisplay");
  ReadModel::registerTable<MonsterAttributeModel_ArrayLib>("monsterAttribute");
  ReadModel::registerTable<MonsterDownModel_ArrayLib>("monsterDown");
  ReadModel::registerTable<BattleMessageModel_ArrayLib>("battleMessage");
  ReadModel::registerTable<CopyBigModel_ArrayLib>("copyBig");
  ReadModel::registerTable<CopySmallModel_ArrayLib>("copySmall");
  ReadModel::registerTable<CopyConditionModel_ArrayLib>("copyCondition");
  ReadModel::registerTable<CopyConnectionModel_ArrayLib>("copyConnection");
  ReadModel::registerTable<CopyToBattleModel_ArrayLib>("copyToBattle");
  ReadModel::registerTable<ActivityMessageModel_ArrayLib>("activityMessage");
  ReadModel::registerTable<StoryModel_ArrayLib>("story");
  // Another key unlike its class name; searching the code for DamageRank alone misses the uses
  // that go by the string.
  ReadModel::registerTable<DamageRank_ArrayLib>("shanghaipaiming");
  ReadModel::registerTable<CardRoleSizeModel_ArrayLib>("cardRoleSize");
  ReadModel::registerTable<MenpaikaModel_ArrayLib>("menpaika");
  // Unlike the other list classes here, this one starts with a lower-case letter.
  ReadModel::registerTable<createRoleDataModel_ArrayLib>("createRoleData");
}

}  // namespace model
