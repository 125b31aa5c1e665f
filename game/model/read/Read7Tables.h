#pragma once
// The configuration tables of cards, skills, combat and campaign, each a table list over the array of rows
// that the configuration pack holds under the table's name. A table missing from the pack gives a list over
// no array, which finds nothing.
//
// EXAMPLE:
//   auto tables = model::read7::Read7Tables::fromPack(configFile->obj());   // or fromPack(*configFile)
//   if (auto card = tables.cardRole.getItem("card_id", 1001)) use(card->Cquality());

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "game/model/read_battle.h"
#include "game/model/read_card.h"
#include "game/model/read_copy.h"
#include "game/model/read_skill.h"
#include "lib/file/AMFFile.h"

namespace model::read7 {

// The pack's table names, in the order of the members of Read7Tables.
inline constexpr std::array<std::string_view, 31> kTableNames = {
    "cardRole", "cardExp", "cardEquip", "itemData", "cardEquipEvolution", "fragmentCompose", "decompose",
    "skillActive", "skillPassive", "skillRelation", "zhengfaxiaoguo", "cardRoleEvolution",
    "chuanchengduiying", "effectDisplay", "effectFPS", "effectBuffInfo", "effectBuffDisplay",
    "monsterAttribute", "monsterDown", "battleMessage", "copyBig", "copySmall", "copyCondition",
    "copyConnection", "copyToBattle", "activityMessage", "story", "shanghaipaiming", "cardRoleSize",
    "menpaika", "createRoleData"};

// The array the pack (an object of table name to array of rows) holds under `name`; none when the pack is
// no object or holds no array there.
std::shared_ptr<rt::Array> packTable(const rt::Value& pack, std::string_view name);
// The same from the decoded body of a pack node.
inline std::shared_ptr<rt::Array> packTable(lib::AMFFile& file, std::string_view name) {
  return packTable(file.obj(), name);
}

// A new array over the given rows (by reference), for building a table in code.
std::shared_ptr<rt::Array> rowArray(const std::vector<std::shared_ptr<rt::Object>>& rows);

struct Read7Tables {
  RoleCardModel_ArrayLib cardRole;
  CardExpModel_ArrayLib cardExp;
  EquipCardModel_ArrayLib cardEquip;
  ItemDataModel_ArrayLib itemData;
  CardEquipEvolution_ArrayLib cardEquipEvolution;
  FragmentComposeModel_ArrayLib fragmentCompose;
  DecomposeModel_ArrayLib decompose;
  SkillActiveModel_ArrayLib skillActive;
  PassiveSkillModel_ArrayLib skillPassive;
  RelationSkillModel_ArrayLib skillRelation;
  ZhenfaModel_ArrayLib zhengfaxiaoguo;
  CardRoleEvolution_ArrayLib cardRoleEvolution;
  ChuanchengduiyingModel_ArrayLib chuanchengduiying;
  EffectDisplayModel_ArrayLib effectDisplay;
  EffectFPSModel_ArrayLib effectFPS;
  EffectBuffInfoModel_ArrayLib effectBuffInfo;
  EffectBuffDisplayModel_ArrayLib effectBuffDisplay;
  MonsterAttributeModel_ArrayLib monsterAttribute;
  MonsterDownModel_ArrayLib monsterDown;
  BattleMessageModel_ArrayLib battleMessage;
  CopyBigModel_ArrayLib copyBig;
  CopySmallModel_ArrayLib copySmall;
  CopyConditionModel_ArrayLib copyCondition;
  CopyConnectionModel_ArrayLib copyConnection;
  CopyToBattleModel_ArrayLib copyToBattle;
  ActivityMessageModel_ArrayLib activityMessage;
  StoryModel_ArrayLib story;
  DamageRank_ArrayLib shanghaipaiming;
  CardRoleSizeModel_ArrayLib cardRoleSize;
  MenpaikaModel_ArrayLib menpaika;
  createRoleDataModel_ArrayLib createRoleData;

  // Every list over the pack's table of its name; the key indexes are built here, once per array.
  static Read7Tables fromPack(const rt::Value& pack);
  static Read7Tables fromPack(lib::AMFFile& file) { return fromPack(file.obj()); }
};

}  // namespace model::read7
