#pragma once
// FriendFlow: what the friend list decides, apart from its pixels: the order of the rows, the count against
// the limit, the daily goods collection, a friend's line-up, clearing a friend's assist cool-down and the
// way to the friend's details. It changes the models only in the accepted branch of each request and tells
// its screen what to show through FriendScreens.
//
// A clearing keeps its kind, friend and price with the request it sends, so a later tap cannot change what
// the reply charges.
//
// EXAMPLE:
//   auto flow = FriendFlow::create(panel);   // the panel is the flow's FriendScreens
//   flow->build();                          // rows, count, collection state
//   flow->clearCooldown(friendId);          // asks, or sends at once when the reminder is off

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "game/handle/Request.h"
#include "game/model/rules/FriendRules.h"

namespace game::net {
class SC_PACK_PLAYER_GET_UPDATE_SWAP_RS;
class SC_PACK_RESET_FIREND_CD_RS;
}  // namespace game::net

namespace view::friends {

// What the friend list shows; the panel implements it.
class FriendScreens {
 public:
  virtual ~FriendScreens() = default;
  // The friends' ids in the order of their rows.
  virtual void showFriends(const std::vector<uint32_t>& ids) = 0;
  // One friend's row put in at that place, the rows from there on moving down one.
  virtual void insertFriend(size_t at, uint32_t id) = 0;
  // The rows at those places (ascending) taken out, the rows after them moving up.
  virtual void removeFriends(const std::vector<size_t>& at) = 0;
  virtual void showCount(size_t friends, int64_t limit) = 0;
  // Seconds until the next collection; 0 opens it.
  virtual void showCollection(uint32_t secondsLeft) = 0;
  // The clearing confirmation, with the price of the kind.
  virtual void askClearing(model::rules::ClearingKind kind, int64_t price) = 0;
  virtual void closeClearing() = 0;
  // Draws the row of that friend again (rows out of view are drawn anew when they come back).
  virtual void redrawFriend(uint32_t friendId) = 0;
  // The gains of a collection, as html lines.
  virtual void showGains(const std::string& text) = 0;
};

class FriendFlow : public std::enable_shared_from_this<FriendFlow> {
 public:
  static std::shared_ptr<FriendFlow> create(std::weak_ptr<FriendScreens> screens);

  // The rows, the count and the collection state from the models.
  void build();
  // The same after friends were added: when the list only grew since the rows were shown, the new friends'
  // rows are put in place; otherwise the rows are built anew.
  void added();
  // The same after friends were taken out: when the list only lost rows since they were shown, only their
  // rows go; otherwise the rows are built anew.
  void removed();
  // The friend limit: the VIP level's friend_limit plus the level's friend_max (a missing row counts 0).
  int64_t limit() const;

  // The get-goods button.
  void collect();
  // A tap on a friend's portrait: the captain's big card, or the friend's line-up (cached or fetched).
  void showLineUp(uint32_t friendId, bool onLine);
  // A tap on the price of a friend whose cool-down runs.
  void clearCooldown(uint32_t friendId);
  // The confirmation's two buttons, with its box.
  void cancelClearing(bool ticked);
  void confirmClearing(bool ticked);
  // The confirmation closed by its own cross: the clearing ends without reading the box.
  void dropClearing();
  // Any other tap on a row.
  void openDetails(uint32_t friendId);

  // The prices, read once.
  int64_t pointPrice() const { return pointPrice_; }
  int64_t premiumPrice() const { return premiumPrice_; }

 private:
  explicit FriendFlow(std::weak_ptr<FriendScreens> screens);

  struct Clearing {
    model::rules::ClearingKind kind = model::rules::ClearingKind::Points;
    uint32_t friendId = 0;
    int64_t price = 0;
    bool asked = false;
  };

  void sendClearing(const Clearing& clearing);
  void fetchLineUp(uint32_t friendId);
  static void popLineUp(uint32_t userId);
  std::shared_ptr<FriendScreens> screens() const { return screens_.lock(); }
  // What the replies change in the models, whatever became of the list; a clearing answered for another
  // friend changes nothing (false).
  static std::string applyCollected(game::net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS& rs);
  static bool applyCleared(const Clearing& clearing, const game::net::SC_PACK_RESET_FIREND_CD_RS& rs);
  // Tells the list, while it stands.
  static void tell(const std::weak_ptr<FriendScreens>& screens, const std::function<void(FriendScreens&)>& what);

  // What the rows show: the list they were built from, whose version, row count and the count of writes
  // to watched rows then tell that it has only grown since, the rows' keys and ids in row order, and the
  // list's entries in list order (held, so that an entry taken out is told from one made later).
  struct Shown {
    std::weak_ptr<rt::Array> list;
    uint64_t version = 0, rowWrites = 0;
    size_t count = 0;
    std::vector<model::rules::FriendKey> keys;
    std::vector<uint32_t> ids;
    std::vector<rt::Value> entries;
  };
  // Whether the list is the one shown and no row was written since.
  bool unchangedRows(const std::shared_ptr<rt::Array>& array) const;
  void keepVersion(const std::shared_ptr<rt::Array>& array);
  void showCountAndCollection(size_t friends);

  std::weak_ptr<FriendScreens> screens_;
  int64_t pointPrice_ = 0, premiumPrice_ = 0;
  std::optional<Clearing> pending_;
  Shown shown_;
};

}  // namespace view::friends
