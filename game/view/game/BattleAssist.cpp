/*
 * Looks up the assist player that the copy model names and reads its card and skill from whichever
 * list held it. findAssist fills exactly one of the two rows, and the other functions rely on
 * that: they test friendRow and otherwise dereference strangerRow.
 */
#include "game/view/game/BattleAssist.h"

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/model/rules/Assists.h"
#include "game/view/Lang.h"

namespace view::game {

std::optional<BattleAssist> findAssist(const ::model::InfoModel& info) {
  const auto copy = info.copy();
  const uint32_t id = copy.helpFriendId();
  if (id == 0) return std::nullopt;
  BattleAssist assist;
  // Type 1 searches the friends; every other type searches the strangers. An id missing from the
  // chosen list gives no assist, with no second try in the other list.
  if (copy.helpFriendType() == 1) {
    assist.isFriend = true;
    assist.friendRow = info.friendList().getItem("id", static_cast<double>(id));
    if (!assist.friendRow) return std::nullopt;
  } else {
    assist.strangerRow = info.strangerList().getItem("id", static_cast<double>(id));
    if (!assist.strangerRow) return std::nullopt;
  }
  return assist;
}

::model::InfoRoleCardModel BattleAssist::card() const {
  return friendRow ? friendRow->card() : strangerRow->card();
}

uint32_t BattleAssist::skillId() const {
  return friendRow ? friendRow->captionCardSkillId() : strangerRow->card().zhenFaSkillsId();
}

void ensureAssistCard(BattleAssist& assist, const char* strangerLine) {
  if (assist.friendRow) {
    ::model::rules::standInCaptain(*assist.friendRow);
    return;
  }
  // No reply fills a stranger's card: every stranger assist gets its stand-in here, so the line is a
  // warning, not an error.
  if (::model::rules::standInCaptain(*assist.strangerRow))
    log(frame::LogType::_Warning, strangerLine);
}

}  // namespace view::game
