#pragma once
// The strengthening fixture (global root over the test's trees, recorded sends, quests and notices) with
// friends and client variables.

#include <map>
#include <string>

#include "game/model/info_friend.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"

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

  std::map<std::string, std::string> vars{{"addPointCostRmb", "10"}, {"friendBlessing", "8"}};
};

}  // namespace view::training::testing
