// Name styles of qualities and skill grades, the vocation icons, and the official rank from prestige.

#include "game/handle/QColorManager.h"

#include "engine/display/text/TextField.h"
#include "game/handle/OfficialCount.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

// Checks lookups that turn a number into a style name, a bitmap or a title, mostly at the edges of
// their ranges. The style and icon lookups are called directly, while setRoleOfficial takes the
// prestige from the shared user model, compares it with the official table and writes the officer
// back to that model.
class QColorManagerTest : public testing::HandleTest {};

TEST_F(QColorManagerTest, SkillGradeStyles) {
  // The tested grades outside 1 to 6 fall back to GWD004201 for the skill style. The active style
  // moves in wider bands: 4 to 7 give GWD004204, 14 and 20 give GWD004216, and 21 falls back.
  struct Case {
    int32_t grade;
    std::string_view skill, active;
  } cases[] = {{0, "GWD004201", "GWD004201"},  {1, "GWD004201", "GWD004201"},  {2, "GWD004201", "GWD004202"},
               {3, "GWD004202", "GWD004202"},  {4, "GWD004204", "GWD004204"},  {5, "GWD004208", "GWD004204"},
               {6, "GWD004216", "GWD004204"},  {7, "GWD004201", "GWD004204"},  {13, "GWD004201", "GWD004208"},
               {14, "GWD004201", "GWD004216"}, {20, "GWD004201", "GWD004216"}, {21, "GWD004201", "GWD004201"},
               {-3, "GWD004201", "GWD004201"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(QColorManager::getSkillquality(c.grade), c.skill);
    EXPECT_EQ(QColorManager::getActiveSkillquality(c.grade), c.active);
  }
}

TEST_F(QColorManagerTest, QualitiesWithoutAStyleDrawNothing) {
  auto field = rt::TextField::create();
  field->setText("kept");
  // A quality without a style must leave the field untouched, so its old text is checked as well
  // as the null result.
  EXPECT_EQ(QColorManager::setTextitmapByQuality(7, field, "GLEW0002"), nullptr);
  EXPECT_EQ(field->text(), "kept");
  EXPECT_EQ(QColorManager::getBitmapTextByQuality(0, "GLEW0002"), nullptr);
  for (int32_t vocation : {0, 6, -1}) EXPECT_EQ(QColorManager::getZhiyeBmpbyType(vocation), nullptr) << vocation;
}

TEST_F(QColorManagerTest, OfficialRankFromPrestige) {
  auto user = all().info().user();
  // A non-zero start shows that an empty table writes 0 instead of leaving the old rank.
  user.setOfficer(9);
  OfficialCount::setRoleOfficial();
  EXPECT_EQ(user.officer(), 0u) << "empty table";
  // The rows stand out of prestige order. At 100, taking the last row reached would give 2, but
  // the highest one reached gives 3.
  row("official", {{"official_id", 3}, {"prestige", 100}});
  row("official", {{"official_id", 1}, {"prestige", 0}});
  row("official", {{"official_id", 2}, {"prestige", 50}});
  for (auto [prestige, want] : {std::pair{60, 2u}, {100, 3u}, {0, 1u}, {-5, 0u}}) {
    user.setPrestige(prestige);
    OfficialCount::setRoleOfficial();
    EXPECT_EQ(user.officer(), want) << prestige << (prestige < 0 ? ": below every row, no title" : "");
  }
}

}  // namespace
}  // namespace handle
