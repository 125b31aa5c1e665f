/*
 * Carries the friend list's logic between the models, the server and a screen reached through a
 * weak pointer. A full build takes a snapshot of the sorted list; later additions and removals are
 * compared with it, so that only the changed rows move, and anything unexpected leads back to a
 * full build. Requests write their results to the models first and then tell the screen, if it
 * still exists. Clearing a cool-down goes through one pending record, from the question to the
 * request.
 */
#include "game/view/friend/FriendFlow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/text/HtmlText.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/info_friend.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "game/control/Prompts.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/AddFriends.h"
#include "game/view/friend/FriendKeys.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::friends {
namespace {

using model::rules::ClearingKind;
namespace net = game::net;
namespace prompts = game::control::prompts;
using game::control::prompt;

double asId(uint32_t id) { return static_cast<double>(id); }

// The default reaction to a request that did not end accepted, a refusal also leaving its error line.
handle::FaultHandler faultsLogged(std::string_view line) {
  // The line is copied into a string, since the handler may run long after the view's text has
  // gone. Every fault, refused or not, then goes on to the default handler.
  return [line = std::string(line)](const handle::RequestFault& fault) {
    if (fault.refused()) logError(line);
    ViewSprite::faults(line)(fault);
  };
}

// The gains line of one collected item, or nothing for a kind or a row that names no good.
std::optional<std::string> gainOf(const model::ReadModel& read, const model::PropsModel& item, int64_t gained) {
  // Stays empty when a kind is unknown or a table row is missing, which ends in no line at all.
  // The quality only serves to pick the colour.
  std::optional<std::pair<int64_t, std::string>> named;  // quality, name
  if (item.type() == model::rules::kGoodsFragment) {
    // A fragment has no name of its own here: its recipe leads to the finished card, in the role
    // or the equipment table according to the recipe's type, and the card's name gets the fragment
    // suffix.
    auto recipe = read.fragmentCompose().getItem("Itemid", asId(item.planId()));
    if (recipe && recipe->Type() == model::rules::kRecipeRole) {
      if (auto card = read.cardRole().getItem("card_id", rt::Value(recipe->Cardid())))
        named = std::pair{card->Cquality(), lang(std::to_string(card->Cname())) + lang(keys::kFragmentSuffix)};
    } else if (recipe && recipe->Type() == model::rules::kRecipeEquip) {
      if (auto equip = read.cardEquip().getItem("Id", rt::Value(recipe->Cardid())))
        named = std::pair{static_cast<int64_t>(equip->quality()),
                          lang(std::to_string(equip->Name())) + lang(keys::kFragmentSuffix)};
    }
  } else if (item.type() == model::rules::kGoodsMaterial) {
    if (auto row = read.itemData().getItem("Itemid", asId(item.planId())))
      named = std::pair{static_cast<int64_t>(row->quality()), lang(std::to_string(row->Name()))};
  }
  if (!named) return std::nullopt;
  const std::string colour = lang(keys::qualityColourId(static_cast<int32_t>(named->first)));
  // The result is html, so the name is escaped; a "<" in it would otherwise be read as markup.
  return model::rules::gainLine(colour, rt::HtmlText::escape(named->second), gained);
}

}  // namespace

std::shared_ptr<FriendFlow> FriendFlow::create(std::weak_ptr<FriendScreens> screens) {
  return std::shared_ptr<FriendFlow>(new FriendFlow(std::move(screens)));
}

// Both prices are read once, so the price asked about and the price charged agree for the life of
// the flow.
FriendFlow::FriendFlow(std::weak_ptr<FriendScreens> screens) : screens_(std::move(screens)) {
  pointPrice_ = services().clientVarInteger(vars::kClearCdPoint);
  premiumPrice_ = services().clientVarInteger(vars::kClearCdGold);
}

// Without the tables the limit shows as 0.
int64_t FriendFlow::limit() const {
  auto read = services().read();
  if (!read) return 0;
  auto user = services().info().user();
  return components::AddFriends::friendLimit(*read, static_cast<int32_t>(user.vip()), user.level());
}

void FriendFlow::build() {
  auto s = screens();
  if (!s) return;
  auto list = services().info().friendList();
  const auto friends = list.getAll();
  std::vector<model::rules::FriendKey> keys;
  keys.reserve(friends.size());
  for (const auto& f : friends) keys.push_back(model::rules::friendKey(f));
  // The order is a list of positions in friends: 2, 0, 1 puts the third friend on top. Ids and
  // keys are filled side by side from it, so one index means the same row in both.
  const auto order = model::rules::friendOrder(keys);
  shown_ = {};
  shown_.keys.reserve(order.size());
  shown_.ids.reserve(order.size());
  for (size_t i : order) {
    shown_.ids.push_back(friends[i].id());
    shown_.keys.push_back(keys[i]);
  }
  // With no array the snapshot keeps no list, so unchangedRows fails next time and the list is
  // built anew.
  if (const auto& array = list.getArray()) {
    shown_.list = array;
    // The entries stay in the order of the list, not of the display. Holding them lets removed()
    // still read the id of a friend that has left the list.
    shown_.entries = std::as_const(*array).items();
    keepVersion(array);
  }
  s->showFriends(shown_.ids);
  showCountAndCollection(shown_.ids.size());
}

// True when this is the very array shown and no watched write has happened since. The write count
// is not tied to this array, so an unrelated write can also end in a full build, which costs time
// but shows the same rows.
bool FriendFlow::unchangedRows(const std::shared_ptr<rt::Array>& array) const {
  return array && shown_.list.lock() == array && shown_.rowWrites == rt::Object::watchedWrites();
}

// Marks the state the snapshot stands for. It belongs after the snapshot matches the array, or a
// later comparison would accept rows that were not shown.
void FriendFlow::keepVersion(const std::shared_ptr<rt::Array>& array) {
  shown_.version = array->version();
  shown_.rowWrites = rt::Object::watchedWrites();
  shown_.count = array->size();
}

void FriendFlow::added() {
  auto s = screens();
  if (!s) return;
  // unchangedRows comes first because it also rules out a null array, which the other two
  // conditions read.
  const auto array = services().info().friendList().getArray();
  // Rows appended alone leave the version; any other change of the list or of a row builds anew.
  const bool grown = unchangedRows(array) && shown_.version == array->version() && array->size() >= shown_.count;
  if (!grown) return build();
  const auto& rows = std::as_const(*array).items();
  // Only the tail is new: with 30 shown and 32 in the array, rows 30 and 31 are placed.
  for (size_t i = shown_.count; i < rows.size(); ++i) {
    const auto f = model::FriendModel::fromRow(rows[i].objectRef());
    const auto key = model::rules::friendKey(f);
    // The place is sought among the keys that already include the rows inserted before, so each
    // position is right at the moment the screen gets it. Collecting the positions first and
    // inserting later would shift them.
    const size_t at = model::rules::friendPlace(shown_.keys, key);
    shown_.keys.insert(shown_.keys.begin() + static_cast<std::ptrdiff_t>(at), key);
    shown_.ids.insert(shown_.ids.begin() + static_cast<std::ptrdiff_t>(at), f.id());
    // Appended, not placed by rank, to keep the entries in list order for removed().
    shown_.entries.push_back(rows[i]);
    s->insertFriend(at, f.id());
  }
  shown_.count = rows.size();
  showCountAndCollection(rows.size());
}

void FriendFlow::removed() {
  auto s = screens();
  if (!s) return;
  const auto array = services().info().friendList().getArray();
  // The version is not compared, since a removal changes it; more rows than were shown cannot come
  // from removals alone.
  if (!unchangedRows(array) || array->size() > shown_.count) return build();
  // The entries left must be those shown, in their order, with some left out: the ids of those go.
  const auto& rows = std::as_const(*array).items();
  std::vector<uint32_t> gone;
  std::vector<rt::Value> kept;
  kept.reserve(rows.size());
  size_t next = 0;
  // Walks the old entries against the current rows by object identity. With A B C D shown and A C
  // left, A and C match while B and D go. If the rows were C A, only C would match, next would
  // stop at 1 of 2, and the list is built anew.
  for (const auto& entry : shown_.entries) {
    if (next < rows.size() && rows[next].asObject() == entry.asObject()) {
      kept.push_back(entry);
      ++next;
    } else if (entry.asObject()) {
      gone.push_back(model::FriendModel::fromRow(entry.objectRef()).id());
    }
  }
  if (next != rows.size()) return build();
  std::vector<size_t> at;
  // Finds the display positions of the ids that went. They come out in ascending order, whatever
  // the order of the entries was.
  for (size_t i = 0; i < shown_.ids.size() && !gone.empty(); ++i)
    if (auto it = std::find(gone.begin(), gone.end(), shown_.ids[i]); it != gone.end()) {
      at.push_back(i);
      gone.erase(it);  // one row for each entry gone
    }
  // Erases from the back, so the positions still to come stay valid: for 1 and 3, row 3 goes
  // before row 1.
  for (size_t i = at.size(); i-- > 0;) {
    shown_.ids.erase(shown_.ids.begin() + static_cast<std::ptrdiff_t>(at[i]));
    shown_.keys.erase(shown_.keys.begin() + static_cast<std::ptrdiff_t>(at[i]));
  }
  shown_.entries = std::move(kept);
  keepVersion(array);
  // The screen gets the positions as they were before the removal, in ascending order, and no call
  // when no shown row went.
  if (!at.empty()) s->removeFriends(at);
  showCountAndCollection(rows.size());
}

void FriendFlow::showCountAndCollection(size_t friends) {
  auto s = screens();
  if (!s) return;
  s->showCount(friends, limit());
  s->showCollection(model::rules::collectionSecondsLeft(services().info().friendGift().swapPropTime()));
}

// What a collection brings: the goods into the bag, the collection closed; the gains as html lines.
std::string FriendFlow::applyCollected(net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS& rs) {
  auto info = services().info();
  auto props = info.props();
  auto read = services().read();
  std::string gains;
  for (const auto& record : *rs.miPropsList) {
    if (!record) continue;
    auto held = props.getItem("serverId", asId(record->miPropsID));
    // The count is copied before the update, because the gain is the difference: 5 before and 8
    // after gives a line for 3. An item not held before counts from 0.
    const int64_t before = held ? static_cast<int64_t>(held->count()) : 0;
    model::rules::updateItem(props, *record);
    auto now = props.getItem("serverId", asId(record->miPropsID));
    // The bag has been updated by now; an item no longer found, or missing tables, only costs the
    // line of text.
    if (!now || !read) continue;
    if (auto line = gainOf(*read, *now, static_cast<int64_t>(now->count()) - before)) gains += *line;
  }
  // Raised once after the whole loop, so listeners see all the goods and not a half-filled bag.
  frame::g::event().runEventBridge(keys::kQuestGoodsChanged);
  info.friendGift().setSwapPropTime(0);
  return gains;
}

// The screen is held only for the length of the call. Reply handlers capture the weak pointer and
// not the flow, so a late reply needs neither of them alive.
void FriendFlow::tell(const std::weak_ptr<FriendScreens>& screens, const std::function<void(FriendScreens&)>& what) {
  if (auto s = screens.lock()) what(*s);
}

void FriendFlow::collect() {
  // Goods go into the bag on the server: never sent again on its own. The bag takes them even when the
  // list has gone.
  handle::request(
      net::CS_PACK_PLAYER_GET_UPDATE_SWAP_RQ{}, {.changesState = true}, nullptr,
      [screens = screens_](net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS& rs) {
        const std::string gains = applyCollected(rs);
        tell(screens, [&gains](FriendScreens& s) {
          if (!gains.empty()) s.showGains(gains);
          s.showCollection(model::rules::collectionSecondsLeft(0));
        });
      },
      faultsLogged(keys::kLogCollectFailed));
}

void FriendFlow::showLineUp(uint32_t friendId, bool onLine) {
  frame::g::mlog(std::string(keys::kLogPortraitTap));
  auto found = services().info().friendList().getItem("id", asId(friendId));
  if (!found) return;
  auto temp = services().settings().asTemp();
  // An offline friend, or an id below the bound, gets just the captain's card from the friend
  // list, without a request.
  if (!onLine || friendId < model::rules::kRandomGoodsBelowId) {
    temp.setDisplayBigHeroCardId(found->captionCardTypeId());
    scene::openWindow(keys::kItemHeroCard);
    return;
  }
  if (services().armyOf(friendId)) {
    const double last = temp.getFriendInfoLastTime();
    // Without the row the line-up is fetched every time.
    const double space = static_cast<double>(services().clientVarInteger(vars::kFriendListSpace));
    // The setting is in seconds and the clock in milliseconds: with a space of 30, a fetch 20
    // seconds ago gives 20000 < 30000 and the stored line-up is shown. A last time of 0 means
    // nothing has been fetched yet.
    if (last != 0 && services().nowMs() - last < space * 1000) return popLineUp(friendId);
  }
  fetchLineUp(friendId);
}

void FriendFlow::fetchLineUp(uint32_t friendId) {
  net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ rq;
  rq.miDestPlayerID = friendId;
  // A lost connection offers the retry alert, or the tap would show nothing at all. The line-up pops only
  // while the list stands.
  handle::request(
      rq, {.repeat = 1, .alertOnFailure = true}, nullptr,
      [screens = screens_, friendId](net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs) {
        // An answer for another player is logged and dropped before it can be stored or reset the
        // fetch time.
        if (rs.miDestPlayerID != friendId) {
          logError(std::string(keys::kLogLineUpWrongId) + std::to_string(rs.miDestPlayerID) + "!=" +
                   std::to_string(friendId));
          return;
        }
        services().settings().asTemp().setGetFriendInfoLastTime(services().nowMs());
        // Stored before the window opens and also when the list has gone, so a later tap can use
        // it.
        services().storeArmy(rs.miDestPlayerID, rs.mstrName, rs.moDetailArmy);
        tell(screens, [&rs](FriendScreens&) { popLineUp(rs.miDestPlayerID); });
      },
      ViewSprite::faults(keys::kLogLineUpWrongId));
}

// The window is opened by its key alone, so whose line-up it shows must be in the temp model
// before the call.
void FriendFlow::popLineUp(uint32_t userId) {
  auto temp = services().settings().asTemp();
  temp.setDisplayBigHeroIsMineOrFriend(false);
  temp.setDisplayBigHeroServerId(userId);
  scene::openWindow(keys::kItemSelfHeroCard);
}

void FriendFlow::clearCooldown(uint32_t friendId) {
  auto user = services().info().user();
  Clearing clearing;
  clearing.kind = model::rules::clearingKind(user.vip(), user.friendship(), pointPrice_);
  clearing.friendId = friendId;
  // The price follows the kind chosen above, so the question, the balance check and the charge all
  // speak of the same currency.
  clearing.price = clearing.kind == ClearingKind::Points ? pointPrice_ : premiumPrice_;
  auto temp = services().settings().asTemp();
  const bool ask = clearing.kind == ClearingKind::Points ? temp.ShowPointClrFriendHint() : temp.ShowRmbClrFriendHint();
  clearing.asked = ask;
  // Must be set before either path goes on, since confirmClearing does nothing without a pending
  // record. A new tap replaces an earlier one.
  pending_ = clearing;
  // With the hint switched off there is no question to close, and passing false leaves the hint
  // settings alone.
  if (!ask) return confirmClearing(false);
  if (auto s = screens()) s->askClearing(clearing.kind, clearing.price);
}

void FriendFlow::cancelClearing(bool ticked) {
  if (!pending_) return;
  // A tick switches off later questions for this kind only; points and premium keep separate
  // settings. It counts only if the question was really shown.
  if (pending_->asked && ticked) {
    auto temp = services().settings().asTemp();
    if (pending_->kind == ClearingKind::Points) temp.setShowPointClrFriendHint(false);
    else temp.setShowRmbClrFriendHint(false);
  }
  // Read out before the reset, which destroys the record. The reset comes before the screen call,
  // so a cancel set off by closing the question finds nothing pending.
  const bool asked = pending_->asked;
  pending_.reset();
  if (asked) {
    if (auto s = screens()) s->closeClearing();
  }
}

void FriendFlow::confirmClearing(bool ticked) {
  if (!pending_) return;
  // A copy, because cancelClearing below drops the pending record while it stores the tick and
  // closes the question.
  const Clearing clearing = *pending_;
  cancelClearing(ticked);
  auto user = services().info().user();
  const double balance = clearing.kind == ClearingKind::Points ? user.friendship() : user.rmb();
  // The balance is checked at the moment of confirming, not when the question opened. At a price
  // of 20, a balance of 20 goes through and 19 brings the prompt for that currency, with nothing
  // sent.
  if (balance < static_cast<double>(clearing.price)) {
    if (clearing.kind == ClearingKind::Points) prompt(prompts::FriendPointsShort{});
    else prompt(prompts::IngotsShort{});
    return;
  }
  sendClearing(clearing);
}

// Forgets the question without storing a tick or calling the screen, unlike cancelClearing.
void FriendFlow::dropClearing() { pending_.reset(); }

void FriendFlow::sendClearing(const Clearing& clearing) {
  net::CS_PACK_RESET_FIREND_CD_RQ rq;
  rq.miFirendID = clearing.friendId;
  // The enum's number goes to the server as it is, so its values are part of the protocol.
  rq.miType = static_cast<uint8_t>(clearing.kind);
  frame::g::mlog(std::string(keys::kLogSend));
  // The reply charges what this request asked for, whatever was tapped since, and whether the list still
  // stands or not.
  handle::request(
      rq, {.changesState = true}, nullptr,
      [screens = screens_, clearing](net::SC_PACK_RESET_FIREND_CD_RS& rs) {
        // A rejected answer stops here, so the row is redrawn only once the friend's new time is
        // in the list.
        if (!applyCleared(clearing, rs)) return;
        tell(screens, [&rs](FriendScreens& s) { s.redrawFriend(rs.miFirendID); });
      },
      faultsLogged(keys::kLogClearFailed));
}

bool FriendFlow::applyCleared(const Clearing& clearing, const net::SC_PACK_RESET_FIREND_CD_RS& rs) {
  if (rs.miFirendID != clearing.friendId) {
    // Another friend's answer would charge this clearing for that one.
    logError(std::string(keys::kLogClearFailed) + std::to_string(rs.miFirendID) + "!=" +
             std::to_string(clearing.friendId));
    return false;
  }
  auto user = services().info().user();
  const double price = static_cast<double>(clearing.price);
  // The local balance stops at 0: with 15 left and a price of 20 it becomes 0, not -5.
  if (clearing.kind == ClearingKind::Points) user.setFriendship(std::max(0.0, user.friendship() - price));
  else user.setRmb(std::max(0.0, user.rmb() - price));
  services().tips(clearing.kind == ClearingKind::Points ? keys::kTextClearedByPoints : keys::kTextClearedByPremium,
                  {rt::Value(price)});
  // The time is kept in whole seconds, so 5900 ms is stored as 5. The row works out its cool-down
  // from this same field when it is redrawn.
  if (auto f = services().info().friendList().getItem("id", asId(rs.miFirendID)))
    f->setFriendBlessing(static_cast<uint32_t>(std::trunc(services().nowMs() / 1000)));
  return true;
}

void FriendFlow::openDetails(uint32_t friendId) {
  frame::g::mlog(std::string(keys::kLogRowTap));
  // The details window is opened by key alone, so the friend's id has to be stored first.
  services().settings().asTemp().setFriendID(friendId);
  scene::openWindow(keys::kItemFriendInfoWin);
}

}  // namespace view::friends
