#pragma once
// The assist player of a campaign fight as the formation screen and the battle stage find it: the friend
// (helpFriendType 1) or the stranger named by helpFriendId, with the card the assist brings. A stranger
// whose card record has no look gets one made from its captain card, with an error line.

#include <cstdint>
#include <optional>

#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"

namespace view::game {

struct BattleAssist {
  bool isFriend = false;
  std::optional<::model::FriendModel> friendRow;
  std::optional<::model::StrangerModel> strangerRow;
  // The assist's card, its look filled in.
  ::model::InfoRoleCardModel card() const;
  // The formation-skill row id of the assist: the friend's captain skill, the stranger card's skill.
  uint32_t skillId() const;
};

// Nothing when helpFriendId matches nobody (0 for fights other than the campaign).
std::optional<BattleAssist> findAssist(const ::model::InfoModel& info);

// Makes sure the assist's card has a look: a friend's from its captain card silently, a stranger's with
// `strangerLine` logged as an error.
void ensureAssistCard(BattleAssist& assist, const char* strangerLine);

}  // namespace view::game
