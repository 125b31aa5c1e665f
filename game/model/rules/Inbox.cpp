/*
 * Sorts a fetched batch into three capped lists and keeps the age of older rows current.
 * storeMessages picks a list through inboxOf, appends the rows, trims from the front, and only
 * then ages the rows that were there before. The time of the last batch lives in the model's
 * indexTemp and links one call to the next.
 */
#include "game/model/rules/Inbox.h"

#include <cmath>

#include "engine/base/Numbers.h"

namespace model::rules {

Inbox inboxOf(uint32_t t) {
  switch (t) {
    case 0: case 1: case 8: case 9: case 10: case 11: case 12: return Inbox::System;
    case 2: case 3: case 7: return Inbox::Friend;
    case 4: case 5: return Inbox::Arena;
    default: return Inbox::None;
  }
}

StoreResult storeMessages(InfoModel& info, const std::vector<ServerMessage>& batch, double nowMs) {
  StoreResult out;
  if (batch.empty()) return out;
  // Taken before filtering, so it is set even when that message's kind is not stored.
  out.firstId = batch.front().messageId;
  auto sys = info.sysMessageList();
  auto fri = info.friMessageList();
  auto pvp = info.pvpMessageList();
  // The rows of each list that were there before this batch; a drop from the front takes one of them first.
  struct Kept {
    MessageModel_ArrayLib* list;
    size_t cap;
    size_t before;
  };
  Kept kept[] = {{&sys, kSystemCap, sys.getArray()->size()},
                 {&fri, kFriendCap, fri.getArray()->size()},
                 {&pvp, kArenaCap, pvp.getArray()->size()}};
  // The reply is newest first; walking it backwards leaves the newest row at the back and the
  // oldest at the front, where trimming takes it.
  for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
    const Inbox box = inboxOf(it->type);
    if (box == Inbox::None) continue;
    MessageModel row;
    row.setSender_id(it->senderId);
    row.setSender_name(it->senderName);
    row.setMessage_type(it->type);
    row.setSend_time(it->sendTime);
    row.setMsg(it->msg);
    row.setFinshState(it->finishState);
    row.setMessage_id(it->messageId);
    row.setHead_id(it->headId);
    row.setCaptain_card_lv(it->captainLv);
    Kept& k = kept[box == Inbox::System ? 0 : box == Inbox::Friend ? 1 : 2];
    auto rows = k.list->getArray();
    rows->push(rt::Value(row.getObject()));
    // With a cap of 20, 18 old rows and 5 new ones, three old rows go and `before` ends at 15, so
    // the ageing loop below touches just those 15.
    while (rows->size() > k.cap) {
      rows->items().erase(rows->items().begin());
      if (k.before > 0) --k.before;
    }
    if (box == Inbox::Arena) out.arenaStale = true;
    ++out.stored;
  }
  const double last = info.indexTemp().last_message_time();
  // A clock that has not moved forward ages nothing, so ages cannot shrink.
  if (nowMs > last) {
    const double seconds = (nowMs - last) / 1000.0;
    for (const Kept& k : kept) {
      auto rows = k.list->getArray();
      for (size_t i = 0; i < k.before && i < rows->size(); ++i) {
        MessageModel row = MessageModel::fromRow(rows->items()[i].objectRef());
        if (row.send_time() != 0) row.setSend_time(row.send_time() + seconds);
      }
    }
  }
  info.indexTemp().setLast_message_time(nowMs);
  return out;
}

AgeText ageText(uint32_t s) {
  // Division drops the remainder: 90000 seconds reads as 1 day.
  if (s >= 86400) return {"GGM20001", s / 86400};
  if (s >= 3600) return {"GGM20002", s / 3600};
  if (s >= 60) return {"GGM20003", s / 60};
  return {"GGM20004", 0};
}

}  // namespace model::rules
