// The development server's sample world as the content ships it: what its players read is written in the
// installed language, and what its cards name is in the tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"

namespace {

namespace fs = std::filesystem;

rt::Value readJson(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = rt::jsonParse(text.str());
  EXPECT_TRUE(parsed.ok()) << path;
  return parsed.ok() ? parsed.value() : rt::Value();
}

const fs::path kContent = CONTENT_SOURCE;

// Every member named `key` anywhere in `v`, with its value.
void eachMember(const rt::Value& v, const std::function<void(const std::string&, const rt::Value&)>& visit) {
  if (const rt::Object* o = v.asObject()) {
    for (const auto& [key, value] : o->entries()) {
      visit(key, value);
      eachMember(value, visit);
    }
  } else if (const rt::Array* a = v.asArray()) {
    for (size_t i = 0; i < a->size(); ++i) eachMember(a->get(i), visit);
  }
}

// A Chinese character in UTF-8 (the three-byte forms of U+4000 to U+9FFF).
bool holdsHan(std::string_view text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]);
    if (b0 >= 0xE4 && b0 <= 0xE9 && (b1 & 0xC0) == 0x80) return true;
  }
  return false;
}

TEST(SampleWorldTest, TheTextsItsPlayersReadAreInTheInstalledSimplifiedChinese) {
  std::ifstream config(kContent / "config/config.xml");
  std::ostringstream xml;
  xml << config.rdbuf();
  ASSERT_NE(xml.str().find("<language def=\"zh_cn\"/>"), std::string::npos) << "the installed language";
  // The top-up goods, the mail, the names of players and guilds and what they write.
  const std::set<std::string> shown = {"goodsName", "goodsDetail", "mstrMsg", "mstrPlayerName", "mstrName",
                                       "mstrUserName", "miUserName", "miSenderName", "miGuildName",
                                       "miGuildAnnouncement", "miPresidentName", "title", "content"};
  for (const char* file : {"player.json", "newcomer.json"}) {
    SCOPED_TRACE(file);
    size_t seen = 0;
    eachMember(readJson(kContent / "player" / file), [&](const std::string& key, const rt::Value& value) {
      if (!shown.count(key) || !value.isString() || value.toString().empty()) return;
      ++seen;
      EXPECT_TRUE(holdsHan(value.toString())) << key << ": " << value.toString();
    });
    EXPECT_GT(seen, 0u);
  }
}

TEST(SampleWorldTest, EveryPassiveSkillTheSampleCardsHaveIsInItsTable) {
  const rt::Value table = readJson(kContent / "tables/skillPassive.json");
  std::set<uint32_t> rows;
  const rt::Array* list = table.asObject() ? table.asObject()->get("rows").asArray() : nullptr;
  ASSERT_TRUE(list);
  for (size_t i = 0; i < list->size(); ++i) rows.insert(list->get(i).asArray()->get(0).toUint32());
  for (const char* file : {"player.json", "newcomer.json"}) {
    SCOPED_TRACE(file);
    eachMember(readJson(kContent / "player" / file), [&](const std::string& key, const rt::Value& value) {
      if (key != "moSkillIDList" || !value.asArray()) return;
      for (size_t i = 0; i < value.asArray()->size(); ++i) {
        const uint32_t id = value.asArray()->get(i).toUint32();
        if (id != 0) {
          EXPECT_TRUE(rows.count(id)) << "passive skill " << id;
        }
      }
    });
  }
}

// The guild upgrade announces the lottery's opening (a level row's `choujiang`) at the level its building
// opens and at no other, so no upgrade promises a lottery the guild already draws.
TEST(SampleWorldTest, TheGuildLevelsMarkTheLotteryWhereItsBuildingOpens) {
  auto rowsOf = [](const rt::Value& table) {
    return table.asObject() ? table.asObject()->get("rows").asArray() : nullptr;
  };
  const rt::Value buildingTable = readJson(kContent / "tables/bangpaijianzhu.json");
  const rt::Value levelTable = readJson(kContent / "tables/bangpaidengji.json");
  const rt::Array* buildings = rowsOf(buildingTable);
  const rt::Array* levels = rowsOf(levelTable);
  ASSERT_TRUE(buildings && levels);
  constexpr uint32_t kLotteryBuilding = 1;
  constexpr size_t kBuildingId = 0, kBuildingLevel = 4, kLevel = 0, kLottery = 16;
  uint32_t opens = UINT32_MAX;
  for (size_t i = 0; i < buildings->size(); ++i)
    if (const rt::Array* row = buildings->get(i).asArray(); row->get(kBuildingId).toUint32() == kLotteryBuilding)
      opens = std::min(opens, row->get(kBuildingLevel).toUint32());
  ASSERT_NE(opens, UINT32_MAX);
  for (size_t i = 0; i < levels->size(); ++i) {
    const rt::Array* row = levels->get(i).asArray();
    EXPECT_EQ(row->get(kLottery).toInt32() != 0, row->get(kLevel).toUint32() == opens) << "level " << row->get(kLevel).toUint32();
  }
}

// The tutorial's draw (flow 4, step 3) points at a card draw a new role sees: he holds its price, in silver or
// ingots, so the tutorial ends in a drawn card and not at a top-up prompt.
TEST(SampleWorldTest, ANewRoleAffordsTheCardDrawsHisTutorialShows) {
  const rt::Value table = readJson(kContent / "tables/lotteryTypeData.json");
  const rt::Value role = readJson(kContent / "player/newcomer.json").asObject()->get("newRole");
  ASSERT_TRUE(role.asObject());
  const rt::Array* columns = table.asObject()->get("columns").asArray();
  const rt::Array* list = table.asObject()->get("rows").asArray();
  ASSERT_TRUE(columns && list);
  auto column = [&](std::string_view name) {
    for (size_t i = 0; i < columns->size(); ++i)
      if (columns->get(i).toString() == name) return i;
    ADD_FAILURE() << name;
    return size_t(0);
  };
  constexpr uint32_t kCardDraws = 1, kSilver = 4, kIngots = 10;
  const double level = role.asObject()->get("miLv").toNumber();
  size_t seen = 0;
  for (size_t i = 0; i < list->size(); ++i) {
    const rt::Array& row = *list->get(i).asArray();
    if (row.get(column("bigtype")).toUint32() != kCardDraws || row.get(column("lv_display")).toNumber() > level ||
        row.get(column("Prestige_display")).toNumber() > 0)
      continue;
    const uint32_t cost = row.get(column("costtype")).toUint32();
    if (cost != kSilver && cost != kIngots) continue;
    ++seen;
    const double held = role.asObject()->get(cost == kSilver ? "miGold" : "miMoney").toNumber();
    EXPECT_GE(held, row.get(column("costnum")).toNumber()) << "draw kind " << row.get(column("Lottery_typeid")).toNumber();
  }
  EXPECT_GE(seen, 2u);
}

}  // namespace
