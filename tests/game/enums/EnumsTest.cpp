// The enumerations' fixed values and the quality word in the player's language.

#include "game/enums/AlliancePositionType.h"
#include "game/enums/ButtonSkinType.h"
#include "game/enums/CardQuality.h"
#include "game/enums/ChouJiangBigType.h"
#include "game/enums/GoodsType.h"
#include "game/enums/MenPaiType.h"
#include "game/enums/TeamType.h"
#include "tests/game/handle/HandleFixture.h"

namespace enums {
namespace {

// Three names share one value, so code that compares against one of them also matches the other
// two.
static_assert(ChouJiangBigType::SHOP_OTHER == ChouJiangBigType::WABAO &&
              ChouJiangBigType::WABAO == ChouJiangBigType::BANGPAI_CHOUJIANG);
// These checks run at compile time: changing a pinned value stops the build instead of failing a
// test.
static_assert(ButtonSkinType::BTN_DUIHUAN == 43 && ButtonSkinType::ORANGE_1 == 10001);
static_assert(GoodsType::BANGPAI_JINBI == 24 && GoodsType::YUANBAO == 10);
static_assert(AlliancePositionType::GUILD_OCCUPATION_PRESIDENT == 7);
static_assert(TeamType::TEAM_BACKUP == 3);
// 12 is the last sect; 0 and 13 lie just outside the range.
static_assert(MenPaiType::isSect(12) && !MenPaiType::isSect(0) && !MenPaiType::isSect(13));

class CardQualityTest : public handle::testing::HandleTest {};

TEST_F(CardQualityTest, QualityWordsInThePlayersLanguage) {
  // Each text is its own id behind a "w", so the result shows which id was looked up.
  for (const char* id : {"GWD003019", "GWD003020", "GWD003021", "GWD003022", "GWD003023"}) text(id, std::string("w") + id);
  struct Case {
    int32_t quality;
    std::string want;
  } cases[] = {{1, "wGWD003019"}, {2, "wGWD003019"}, {3, "wGWD003020"}, {6, "wGWD003023"},
               {0, ""},           {7, ""},           {13, ""},          {-4, ""}};
  for (const auto& c : cases) EXPECT_EQ(CardQuality::getQualityWordByType(c.quality), c.want) << c.quality;
}

}  // namespace
}  // namespace enums
