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
  if (!batch.empty()) out.firstId = batch.front().messageId;
  auto sys = info.sysMessageList();
  auto fri = info.friMessageList();
  auto pvp = info.pvpMessageList();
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
    row.setReceivedAt(nowMs);
    MessageModel_ArrayLib& list = box == Inbox::System ? sys : box == Inbox::Friend ? fri : pvp;
    const size_t cap = box == Inbox::System ? kSystemCap : box == Inbox::Friend ? kFriendCap : kArenaCap;
    auto rows = list.getArray();
    rows->push(rt::Value(row.getObject()));
    while (rows->size() > cap) rows->items().erase(rows->items().begin());
    if (box == Inbox::Arena) out.arenaStale = true;
    ++out.stored;
  }
  info.indexTemp().setLast_message_time(nowMs);
  return out;
}

uint32_t messageAge(const MessageModel& row, double nowMs) {
  const double since = std::max(0.0, nowMs - row.receivedAt()) / 1000.0;
  const double age = row.send_time() + since;
  return rt::clampedWholeNumber<uint32_t>(std::floor(age));
}

AgeText ageText(uint32_t s) {
  if (s >= 86400) return {"GGM20001", s / 86400};
  if (s >= 3600) return {"GGM20002", s / 3600};
  if (s >= 60) return {"GGM20003", s / 60};
  return {"GGM20004", 0};
}

}  // namespace model::rules
