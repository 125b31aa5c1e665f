// PNG snapshots of the line-up editor and the card album over solid stand-in pictures, written into the
// test's working folder and looked at; each test checks the pixels the layout fixes, with neighbouring parts
// in different colours.

#include <gtest/gtest.h>

#include "game/view/lineup/CardHome.h"
#include "tests/game/view/lineup/LineUpFixture.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::lineup {
namespace {

constexpr uint32_t kHead = 0x22AA22;

class LineUpSnapshotsTest : public testing::LineUpFixture {
 protected:
  LineUpSnapshotsTest() {
    stage->setColor(0x101010);
    art[std::string(keys::kArtTabUp)] = {70, 30, 0xFF806020};
    art[std::string(keys::kArtTabOn)] = {70, 30, 0xFFE0B040};
  }
  static uint32_t rgb(rt::StageRenderer& r, double x, double y) {
    return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
  }
};

TEST_F(LineUpSnapshotsTest, TheEditorInTheMemberView) {
  auto editor = open(2, true);
  ASSERT_TRUE(shown(editor));
  auto& r = snap("lineup_members.png");
  // Row n of the list stands at (15, 260 + 115 n): 0 the captain (disabled here), 1 a member, 4 a free card.
  auto at = [&](int row, double x, double y) { return rgb(r, ChangeTeam::kListX + x, ChangeTeam::kListY + 115 * row + y); };
  EXPECT_EQ(at(0, 140, 45), 0x505050u);  // disabled background
  EXPECT_EQ(at(4, 140, 45), 0x6A4A2Au);  // enabled background
  EXPECT_EQ(at(0, 225, 97), 0x303030u);  // strip of a card that cannot be tapped
  EXPECT_EQ(at(4, 225, 97), 0x2A6A2Au);  // strip of one that can
  EXPECT_EQ(at(0, 590, 85), 0x707070u);  // right ends
  EXPECT_EQ(at(4, 590, 85), 0x2A4AA0u);
  EXPECT_EQ(at(0, 500, 10), 0xE0C020u);  // captain badge
  EXPECT_EQ(at(1, 500, 10), 0x20C0E0u);  // member badge
  EXPECT_EQ(at(1, 568, 58), 0x20E020u);  // marked
  EXPECT_EQ(at(4, 568, 58), 0xE02020u);  // not marked
  EXPECT_EQ(at(1, 70, 57), kHead);       // portrait
}

TEST_F(LineUpSnapshotsTest, TheAlbumsRoleTab) {
  cardType(2001, {{"Ctujian", 1}, {"Ctujianno", 1}, {"Cquality", 3}});
  cardType(2002, {{"Ctujian", 1}, {"Ctujianno", 2}, {"Cquality", 3}});
  auto album = std::dynamic_pointer_cast<CardHome>(push(std::string(keys::kItemCardHome)));
  settle();
  ASSERT_TRUE(album);
  auto& r = snap("lineup_album.png");
  EXPECT_EQ(rgb(r, 175, 28), 0xE0B040u);  // the role tab, selected
  EXPECT_EQ(rgb(r, 335, 28), 0x806020u);  // the equipment tab
  // Cells at (40 + 10 + 146 c, 120): the heads, and nothing in the third cell.
  EXPECT_EQ(rgb(r, 40 + 10 + 47, 120 + 47), kHead);
  EXPECT_EQ(rgb(r, 40 + 156 + 47, 120 + 47), kHead);
  EXPECT_NE(rgb(r, 40 + 302 + 47, 120 + 47), kHead);
}

}  // namespace
}  // namespace view::lineup
