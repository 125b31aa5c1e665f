#pragma once
// The strengthening fixture (global root over the test's trees, recorded sends, quests and notices) with
// friends and client variables.

#include <map>
#include <string>

#include "game/model/info_friend.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"
#include "tests/support/Widgets.h"

namespace view::training::testing {

class TrainingFixture : public view::strengthen::testing::StrengthenFixture {
 protected:
  TrainingFixture() {
    recorder->clientVars = [this](std::string_view key) -> std::optional<std::string> {
      auto it = vars.find(std::string(key));
      if (it == vars.end()) return std::nullopt;
      return it->second;
    };
  }
  model::FriendModel addFriend(uint32_t id, uint32_t status, uint32_t power, uint32_t blessing, uint32_t captain = 1) {
    model::FriendModel f;
    f.setId(id);
    f.setStatus(status);
    f.setFriendPower(power);
    f.setFriendBlessing(blessing);
    f.setCaptionCardTypeId(captain);
    f.setCaptionCardLv(3);
    view::services().info().friendList().addItem(f);
    return f;
  }
  // The device clock's whole seconds.
  int64_t now() { return static_cast<int64_t>(view::services().nowMs() / 1000); }
  size_t count(const std::string& bridge) const { return static_cast<size_t>(std::count(bridges.begin(), bridges.end(), bridge)); }

  // The texts of the adding and the washing windows from a text pack, so that each is drawn as large as its
  // letters, as in the program (a text without one draws its field's whole box over what stands near).
  void useTrainingTexts() {
    useTexts({{"GHX00002", "add points"}, {"GHX00102", "wash points"}, {"GHX00004", "STR"}, {"GHX00005", "MAG"},
              {"GHX00006", "PHY"}, {"GHX00007", "AGI"}, {"GHX00008", "potential"}, {"GHX00009", "honour"},
              {"GHX00010", "%s"}, {"GHX00026", "%s"}, {"GHX00109", "%s"}, {"GHX00015", "cost:%s"},
              {"GHX00016", "%s~%s"}, {"GHX00024", "%s"}, {"GHX00018", "premium"}, {"GHX00019", "friend"},
              {"GHX00011", "+STR"}, {"GHX00012", "+MAG"}, {"GHX00013", "+PHY"}, {"GHX00014", "+AGI"},
              {"GHX00111", "-STR"}, {"GHX00112", "-MAG"}, {"GHX00113", "-PHY"}, {"GHX00114", "-AGI"},
              {"GHX00211", "STR"}, {"GHX00212", "MAG"}, {"GHX00213", "PHY"}, {"GHX00214", "AGI"},
              {"GHX00115", "%s"}, {"GHX00215", "%s"}, {"GHX00029", "none"}, {"GHX00031", "washed points return"},
              {"GHX00118", "1"}, {"GHX00119", "10"}});
  }
  // The four attribute buttons `button`1 to 4 of a training window and their prices `price`1 to 4: each price
  // centred under its own button and clear of every button, every button reached all across by a finger, and
  // the window's `parts` ending above the bottom bar of this 640 x 960 stage.
  void expectButtonsAndPricesFit(const rt::DisplayObjectContainer& w, const std::string& button, const std::string& price,
                                 std::initializer_list<const char*> parts) {
    ASSERT_TRUE(endBar);
    // The bar's ground rises 55 above the bar's line in the pack (the fixture's bar has no picture).
    const double barTop = endBar->localToGlobal({0, 0}).y - 55;
    EXPECT_EQ(barTop, 960 - 95 - 55);
    for (int attr = 1; attr <= 4; ++attr) {
      SCOPED_TRACE(attr);
      auto b = view::testing::named(w, button + std::to_string(attr));
      auto p = view::testing::named(w, price + std::to_string(attr));
      ASSERT_TRUE(b && p);
      const rt::Rectangle face = b->getBounds(stage.get()), text = p->getBounds(stage.get());
      EXPECT_NEAR(text.x + text.width / 2, face.x + face.width / 2, 1);
      EXPECT_GE(text.y, face.bottom());
      for (int other = 1; other <= 4; ++other)
        EXPECT_TRUE(text.intersection(view::testing::named(w, button + std::to_string(other))->getBounds(stage.get())).isEmpty())
            << price << attr << " over " << button << other;
      EXPECT_TRUE(view::testing::reachedAcross(*stage, *b));
      EXPECT_LE(std::max(face.bottom(), text.bottom()), barTop);
    }
    for (const char* part : parts) {
      SCOPED_TRACE(part);
      auto shown = view::testing::named(w, part);
      ASSERT_TRUE(shown);
      EXPECT_LE(shown->getBounds(stage.get()).bottom(), barTop);
    }
  }

  std::map<std::string, std::string> vars{{"addPointCostRmb", "10"}, {"friendBlessing", "8"}};
};

}  // namespace view::training::testing
