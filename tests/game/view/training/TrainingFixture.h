#pragma once
// The strengthening fixture (global root over the test's trees, recorded sends, quests and notices) with
// friends, client variables and the failure of a send.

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
  // The send at `index` fails: the connection gave up.
  void fail(size_t index = SIZE_MAX) {
    auto& args = index == SIZE_MAX ? sends.back() : sends.at(index);
    args.at(2).asFunction()->call();
  }
  // Answers the last send with raw bytes under message id `id`.
  void answerRaw(uint32_t id, const std::vector<uint8_t>& bytes) {
    auto body = std::make_shared<lib::CustomByteArray>();
    body->setEndian(rt::Endian::Little);
    body->assign(bytes, 0);
    body->setPosition(0);
    sends.back().at(1).asFunction()->call(rt::Value(static_cast<double>(id)),
                                          rt::Value(std::static_pointer_cast<rt::ByteArray>(body)));
  }
  size_t count(const std::string& bridge) const { return static_cast<size_t>(std::count(bridges.begin(), bridges.end(), bridge)); }

  std::map<std::string, std::string> vars{{"addPointCostRmb", "10"}, {"friendBlessing", "8"}};
};

}  // namespace view::training::testing
