#pragma once
// AddFriends: the pop-up in which the player types another player's id and sends a friend request
// ("view_AddFriends"). It checks the friend limit (the VIP level's `friend_limit` plus the player level's
// `friend_max`) and refuses an id that does not fit 32 bits instead of sending another player's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/text/TextField.h"
#include "engine/value/Object.h"
#include "game/handle/Request.h"
#include "game/model/read/ReadModel.h"
#include "game/net/friend.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/GameAlertBg.h"

namespace view::components {

class AddFriends : public ViewSprite {
  RT_CLASS(AddFriends, ViewSprite, "view.components.AddFriends")

 public:
  static std::shared_ptr<AddFriends> create() { auto p = std::shared_ptr<AddFriends>(new AddFriends());
    p->build();
    return p; }

  static constexpr double kWidth = 500, kHeight = 330;
  static constexpr int kMaxChars = 12;

  // The VIP level's friend_limit plus the player level's friend_max (a missing row counts 0).
  static int64_t friendLimit(const model::ReadModel& read, int32_t vip, int32_t level);
  // The friend record of a reply as the friend list keeps it; blessing counted from nowMs.
  static std::shared_ptr<rt::Object> friendOf(const game::net::Stru_FRIEND_INFO& info, double nowMs);

  void closeUp();
  // The endings of the add request: the friend added, or the hint and the shared reactions.
  static void applyAdded(game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs);
  void onAdded();
  void onNotAdded();

 protected:
  AddFriends();
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  // The id typed, or none when it is empty, not all digits or above 4294967295.
  static std::optional<uint32_t> parseId(const std::string& text);
  void build();
  void add();
  void setHint(std::string_view id);
  void focusInput();

  std::shared_ptr<GameAlertBg> box_;
  std::shared_ptr<rt::TextField> title_, hint_, input_;
  std::shared_ptr<DisplayButton> btAdd_, btClose_, cross_;
  std::string hintId_;
};

}  // namespace view::components
