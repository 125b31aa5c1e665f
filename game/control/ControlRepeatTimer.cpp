/*
 * Asks the server for top-up results, messages with roll notices, the home news count and guild
 * chat, each query started by a bridge, and stores the replies in the player's data before telling
 * the screens through further bridges. Top-up and message queries that fall due in battle are
 * remembered and sent when the battle flag drops; news and chat go out at once. An unfinished
 * top-up retries itself on a timer with a growing delay, while the other three send one request
 * per run of their bridge, so their rhythm is set by whoever runs it.
 */
#include "game/control/ControlRepeatTimer.h"

#include <cmath>
#include <ctime>

#include "engine/app/FrameLoop.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/language/LanguageManage.h"
#include "frame/time/TimeObj.h"
#include "frame/time/TimerItem.h"
#include "game/control/Request.h"
#include "game/control/ControlKeys.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_guild.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/Inbox.h"
#include "game/model/rules/PlayerRecord.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "game/net/guild.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {
namespace {

// Fewest days a reply must report for credit() to announce a newly bought month card.
constexpr int32_t kMonthCardDays = 30;

// The top-up query shows no overlay; the other three do. None repeats or asks for the failure alert.
constexpr RequestOptions kRechargeOptions{.showWaiting = false};
constexpr RequestOptions kPollOptions{};

using frame::LogType;

// Turns a null list into a shared empty one, so callers need only check the size before indexing.
// The empty vector is static because a reference to it is returned.
const std::vector<std::string>& texts(const net::List<std::string>& list) {
  static const std::vector<std::string> kNone;
  return list ? *list : kNone;
}

// Ids and codes arrive as text in the records; the tables are searched by 32-bit number.
int32_t numberOf(const std::string& text) {
  return static_cast<int32_t>(::model::progression::parseInteger(text));
}

// The quality's name: its language id is made from the quality number.
std::string qualityText(int32_t quality) { return "GGR1999" + std::to_string(quality); }

// Pads for the clock: 7 becomes "07", 12 stays "12".
std::string twoDigits(int v) { return std::string(v < 10 ? "0" : "").append(std::to_string(v)); }

}  // namespace

// Registration is a separate step after construction because sharedAs() needs an object already
// owned by a shared pointer.
std::shared_ptr<ControlRepeatTimer> ControlRepeatTimer::create(rt::FrameLoop& loop, ::model::InfoModel info,
                                                               ::model::SystemModel sys, Hooks hooks) {
  auto self = std::make_shared<ControlRepeatTimer>(loop, std::move(info), std::move(sys), std::move(hooks));
  self->registerBridges();
  return self;
}

ControlRepeatTimer::ControlRepeatTimer(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys, Hooks hooks)
    : loop_(loop), info_(std::move(info)), sys_(std::move(sys)), hooks_(std::move(hooks)) {}

// Nothing is unregistered here. The bridges, the battle watch and the retry timer are taken off by
// destroy(), which the owner has to call.
ControlRepeatTimer::~ControlRepeatTimer() = default;

void ControlRepeatTimer::registerBridges() {
  auto self = sharedAs(this);
  auto& events = frame::g::event();
  events.addEventBridge(rt::Value(self), keys::kTopUpQueryTimer, rt::bindWeak(self, &ControlRepeatTimer::queryRecharge)).release();
  events.addEventBridge(rt::Value(self), keys::kQuestRepeatRun, rt::bindWeak(self, &ControlRepeatTimer::pollMessages)).release();
  events.addEventBridge(rt::Value(self), keys::kNewsPoll, rt::bindWeak(self, &ControlRepeatTimer::pollNews)).release();
  events.addEventBridge(rt::Value(self), keys::kChatPoll, rt::bindWeak(self, &ControlRepeatTimer::pollChat)).release();
  registered_ = true;
}

// A second call does nothing, as the flag is already down. The battle watch hangs on the allInfo
// object and not on this one, so it needs its own removal beside the bridges.
void ControlRepeatTimer::destroy() {
  if (!registered_) return;
  registered_ = false;
  frame::g::event().removeEventBridge(rt::Value(sharedAs(this)));
  if (battleWatch_)
    frame::g::event().removeEventData(frame::g::bridge().getObjByName(keys::kAllInfo, false), "game.inGame",
                                      battleWatch_);
  frame::g::time().delIntervalTimer(keys::kTopUpQueryTimer);
}

// Sorts a failed query into one of four cases, tried in this order: wrong package id, refusal by
// the server, body cut short, and no usable reply at all. The first goes to the shared reaction
// and ends the matter if that handled it. A null text in lines.cut or lines.lost means the case
// passes without a log line.
void ControlRepeatTimer::pollFault(const RequestFault& fault, const FaultLines& lines) {
  if (reactToWrongId(fault, this, lines.wrongId, hooks_.socketIdError, lines.wrongIdKind)) return;
  if (fault.refused()) {
    if (hooks_.socketError) hooks_.socketError(fault.result);
    frame::g::log().pushLog(this, lines.refusedKind, std::string(lines.refused) + std::to_string(fault.result));
  } else if (fault.why == RequestFailure::ShortBody) {
    if (lines.cut) frame::g::log().pushLog(this, LogType::_ErrorLog, lines.cut);
  } else if (lines.lost) {
    frame::g::log().pushLog(this, LogType::_Warning, lines.lost);
  }
}

std::string ControlRepeatTimer::text(std::string_view id, const std::vector<rt::Value>& values) const {
  return frame::g::language().getStringArr(id, values);
}

// ---- Waiting for the battle's end

void ControlRepeatTimer::waitForBattle(Waiting what) {
  // Each kind of query is one bit, so a query that falls due several times in one battle is still
  // sent once afterwards, and both kinds can wait together.
  waiting_ |= what;
  if (battleWatch_) return;  // one binding, however often a query falls due meanwhile
  std::weak_ptr<ControlRepeatTimer> weak = sharedAs(this);
  battleWatch_ = rt::makeFunction([weak] {
    if (auto self = weak.lock()) self->battleFlagChanged();
  });
  frame::g::event().addEventData(frame::g::bridge().getObjByName(keys::kAllInfo, false), "game.inGame", battleWatch_).release();
}

void ControlRepeatTimer::battleFlagChanged() {
  // The watch also fires when the flag rises; only the change to "not in battle" releases the
  // queries.
  if (info_.game().inGame()) return;
  frame::g::event().removeEventData(frame::g::bridge().getObjByName(keys::kAllInfo, false), "game.inGame",
                                    battleWatch_);
  // The watch and the bits are cleared before anything is sent. If a send led back into
  // waitForBattle(), a watch still set would make it return early without a binding, and bits
  // cleared later would wipe out the new request. The local copy keeps what was due: with both
  // bits set, the top-up query goes first, then the messages.
  battleWatch_ = rt::Function();
  const uint8_t due = waiting_;
  waiting_ = kNone;
  if (due & kRecharge) sendRecharge(true);
  if (due & kMessages) sendMessages(true);
}

// ---- Top-up result

void ControlRepeatTimer::queryRecharge() {
  // A run of the bridge starts the back-off afresh, so the first retry comes after a single step.
  delayMs_ = 0;
  if (info_.game().inGame()) {
    waitForBattle(kRecharge);
    frame::g::log().pushLog(this, LogType::_Ordinary, "还在战斗中，战斗结束后会发送查询交易结果的消息");
    return;
  }
  sendRecharge(false);
}

// The parameter only selects the log text; the request is the same in both cases.
void ControlRepeatTimer::sendRecharge(bool afterBattle) {
  std::weak_ptr<ControlRepeatTimer> weak = sharedAs(this);
  request(
      std::make_shared<net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ>(), kRechargeOptions, weak,
      [this](net::SC_PACK_PLAYER_RECHARGE_MONEY_RS& rs) { onRechargeReply(rs); },
      [this](const RequestFault& fault) {
        // Nothing to trust in a cut reply or none; the payment may still be pending, so the polling goes on.
        if (fault.why == RequestFailure::ShortBody || fault.why == RequestFailure::NoReply) {
          backOff(false);
          return;
        }
        // What remains here is a wrong id or a refusal. Neither schedules another query, so the
        // polling stops until the bridge is run again. The last two texts are null because those
        // cases were handled above.
        pollFault(fault, {LogType::_ErrorLog, "SC_PACK_PLAYER_RECHARGE_MONEY_RS 包ID对不上", LogType::_UserAction,
                          "服务器返回充值消息异常,结果码:", nullptr, nullptr});
      });
  frame::g::log().pushLog(this, LogType::_Ordinary,
                          afterBattle ? "已经与服务器发送确认充值是否完成的消息,此消息是战斗中建立的，在战斗结束后发送"
                                      : "已经与服务器发送确认充值是否完成的消息,此消息10秒递增延时发送.");
}

void ControlRepeatTimer::backOff(bool afterReply) {
  // The delay grows by one step per unfinished answer until it has passed kBackOffLastRaiseMs,
  // then stays there. Starting from 0 it therefore never exceeds that limit plus one step.
  if (delayMs_ <= kBackOffLastRaiseMs) delayMs_ += kBackOffStepMs;
  frame::g::log().pushLog(this, afterReply ? LogType::_UserAction : LogType::_Ordinary,
                          "服务器返回正在充值中,平台还没有把充值元宝数据更新到数据库! 延时发送请求 " +
                              std::to_string(static_cast<int64_t>(delayMs_ / 1000)));
  auto& time = frame::g::time();
  // The old timer is removed before the new one is added under the same key, so one retry at most
  // is pending.
  time.delIntervalTimer(keys::kTopUpQueryTimer);
  std::weak_ptr<ControlRepeatTimer> weak = sharedAs(this);
  time.addIntervalTimer(keys::kTopUpQueryTimer)
      ->setIntervalTime(rt::makeFunction([weak] {
                          // The timer belongs to the frame layer and may outlive this object,
                          // hence the weak pointer.
                          auto self = weak.lock();
                          if (!self) return;
                          // The back-off goes on from where it stands; only a new run of the bridge resets it.
                          if (self->info_.game().inGame()) {
                            self->waitForBattle(kRecharge);
                            return;
                          }
                          self->sendRecharge(false);
                        }),
                        delayMs_, 1, true, true);
  if (!afterReply) frame::g::log().pushLog(this, LogType::_Ordinary, "返回失败");
}

void ControlRepeatTimer::onRechargeReply(net::SC_PACK_PLAYER_RECHARGE_MONEY_RS& rs) {
  // miAddMoney is compared with the stored total, so it is a running total and not the latest
  // payment. With 600 stored, a reply of 1,200 is credited, while a reply of 600 means nothing new
  // has arrived and the query is repeated later. Since credit() stores the total, the same reply
  // can't be credited twice.
  if (rs.miAddMoney > info_.user().buyedRmb()) {
    credit(rs.miCurMoney, rs.miAddMoney, rs.miMonthCardDays);
  } else {
    backOff(true);
  }
}

// Applies a top-up the server has confirmed. The money and the total are final figures that
// replace the stored ones, so nothing is added up locally.
void ControlRepeatTimer::credit(uint32_t money, uint32_t total, uint32_t monthCardDays) {
  auto user = info_.user();
  auto monthCard = info_.monthCard();
  // Both old values are read before they are overwritten; the log line and the month card check
  // below depend on them.
  const double previousTotal = user.buyedRmb();
  const int32_t previousDays = monthCard.monthCardDays();
  user.setRmb(money);
  user.setBuyedRmb(total);
  monthCard.setMonthCardDays(static_cast<int32_t>(monthCardDays));
  monthCard.setIsBuying(false);
  // Runs after the new total is stored, so the user handed over already carries it. Without tables
  // the VIP level stays as it was.
  if (const ::model::ReadModel* tables = read()) ::model::rules::raiseVip(user, *tables);
  // The poll is over before anyone hears of the credit: a listener may start a new one.
  frame::g::time().delIntervalTimer(keys::kTopUpQueryTimer);
  delayMs_ = 0;
  frame::g::event().runEventBridge(keys::kTopUpTotalChanged);
  if (hooks_.toast) hooks_.toast(keys::kRechargeCredited);
  frame::g::log().pushLog(this, LogType::_UserAction,
                          "充值成功,增加了:" + std::to_string(static_cast<int64_t>(total - previousTotal)));
  // Only a card that starts from nothing is announced. Going from 0 days to 30 runs the bridge;
  // extending 5 days to 35 does not, nor does a reply of 29 days.
  if (static_cast<int32_t>(monthCardDays) >= kMonthCardDays && previousDays <= 0) {
    frame::g::event().runEventBridge(keys::kQuestMonthCardBought);
    frame::g::log().pushLog(this, LogType::_UserAction, "月卡充值成功");
  }
  frame::g::log().pushLog(this, LogType::_UserAction, "设置玩家VIP等级为:" + std::to_string(user.vip()));
}

// ---- Mail, messages and roll notices

void ControlRepeatTimer::pollMessages() {
  // Leaves before building a request; battleFlagChanged() later calls sendMessages() directly.
  if (info_.game().inGame()) {
    waitForBattle(kMessages);
    frame::g::log().pushLog(this, LogType::_Warning, "还在战斗中，战斗结束后会发送获取信息列表的消息");
    return;
  }
  sendMessages(false);
}

void ControlRepeatTimer::sendMessages(bool afterBattle) {
  auto rq = std::make_shared<net::CS_PACK_PLAYER_GET_MESSAGE_RQ>();
  rq->miMessageCount = 0;
  std::weak_ptr<ControlRepeatTimer> weak = sharedAs(this);
  request(rq, kPollOptions, weak, [this](net::SC_PACK_PLAYER_GET_MESSAGE_RS& rs) { onMessageReply(rs); },
          [this](const RequestFault& fault) {
            pollFault(fault, {LogType::_System, "请求信息数据包ID对不上统一处理", LogType::_System,
                              "请求消息数据返回失败,结果码:", "消息数据不完整, 不处理", "请求消息数据失败"});
          });
  frame::g::log().pushLog(this, LogType::_UserAction,
                          afterBattle ? "已经与服务器发送获取信息列表的消息,此消息是战斗中建立的，在战斗结束后发送"
                                      : "发送请求消息列表的请求");
}

// Handles the two lists of one reply independently: either may be null or empty, and then its
// bridge is not run.
void ControlRepeatTimer::onMessageReply(net::SC_PACK_PLAYER_GET_MESSAGE_RS& rs) {
  frame::g::log().pushLog(this, LogType::_System,
                          "消息数据获取完毕,获得了: " + std::to_string(rs.miCount) + " 条消息!");
  if (rs.moMsgList && !rs.moMsgList->empty()) {
    std::vector<::model::rules::ServerMessage> batch;
    batch.reserve(rs.moMsgList->size());
    for (const auto& m : *rs.moMsgList) {
      // Null records are skipped, so the batch can be shorter than the count in the log line
      // above.
      if (!m) continue;
      batch.push_back({m->miSenderID, m->miSenderName, m->miMessageType, m->miSendTime, m->mstrMsg,
                       static_cast<int32_t>(m->miFinishState), m->miMessageID, m->miHeadID, m->miCaptainCardLV});
    }
    const auto stored = ::model::rules::storeMessages(info_, batch, loop_.now());
    // The flag is only ever raised here; a batch without arena news leaves an earlier mark
    // standing.
    if (stored.arenaStale) sys_.asTemp().setPvPDataInvalid(true);
    frame::g::log().pushLog(this, LogType::_System,
                            "系统:" + std::to_string(info_.sysMessageList().getAll().size()) +
                                " 好友:" + std::to_string(info_.friMessageList().getAll().size()) +
                                " 武斗:" + std::to_string(info_.pvpMessageList().getAll().size()));
    frame::g::event().runEventBridge(keys::kNewMessage, stored.firstId);
  }
  if (rs.moAnnounceList && !rs.moAnnounceList->empty()) {
    auto ordinary = rt::Array::create();
    auto timed = rt::Array::create();
    for (const auto& a : *rs.moAnnounceList) {
      if (!a) continue;
      // A null notice is one rollNotice() rejected. Type 0 goes to the timed list, types 1 to 6 to
      // the ordinary one. The bridge below runs even if every record was dropped, so listeners
      // must accept two empty arrays.
      rt::Value notice = rollNotice(*a);
      if (notice.isNullish()) continue;
      (a->miAnnouncementType == 0 ? timed : ordinary)->push(notice);
    }
    frame::g::log().pushLog(this, LogType::_SocketInfo,
                            "获取了" + std::to_string(ordinary->size()) + "条普通公告 " + std::to_string(timed->size()) +
                                "条定点时间公告");
    frame::g::event().runEventBridge(keys::kNewRollNotice, rt::Value(ordinary), rt::Value(timed));
  }
}

// Turns a server announcement into an object for the roll bar, or null to drop it. Dropped are
// types above 6 and types 1 and 2 whose card or equipment isn't found. A record with too few texts
// is still returned, but without "msg", so a reader must allow for that field being absent.
rt::Value ControlRepeatTimer::rollNotice(const net::Stru_CL_ANNOUNCEMENT& record) const {
  const auto& t = texts(record.mstrMsg);
  const uint32_t type = record.miAnnouncementType;
  if (type > 6) {
    frame::g::log().pushLog(this, LogType::_ErrorLog,
                            "滚动公告类型错误, 类型为:" + std::to_string(type) + " 字符串数组长度为:" +
                                std::to_string(t.size()));
    return rt::Value();
  }
  auto notice = rt::Object::create({{"type", type},
                                    {"interval", record.miShowInterval},
                                    {"showTimes", record.miShowTimes},
                                    {"startTime", record.miStartTime},
                                    {"msgCount", record.mMsgCount}});
  const ::model::ReadModel* tables = read();
  // An unknown group, or missing tables, gives an empty name and the notice is still composed.
  auto groupName = [&](const std::string& id) -> std::string {
    if (!tables) return "";
    auto row = tables->wushentanzuming().getItem("group_id", numberOf(id));
    return row ? text(row->group_name()) : "";
  };
  // The way a card or an equipment was obtained; none for an unknown way.
  auto wayText = [&](const std::string& way) -> std::optional<std::string> {
    // An empty string and no value differ here: way 1 adds no words but the message is built,
    // while an unknown way leaves "msg" unset.
    switch (numberOf(way)) {
      case 0: return text(keys::kRollWayDrop);
      case 1: return std::string();
      case 2: return text(keys::kRollWayTwo);
      case 3: return text(keys::kRollWayThree);
      default: return std::nullopt;
    }
  };
  switch (type) {
    case 0:
      if (!t.empty()) notice->set("msg", t[0]);
      break;
    case 1:
    case 2: {
      if (t.size() < 3) break;
      // Stays empty when the tables are missing, the same as when the row isn't found, so the
      // notice is dropped either way.
      std::optional<std::pair<int32_t, uint32_t>> found;  // quality, name id
      if (tables && type == 1) {
        if (auto row = tables->cardRole().getItem("card_id", numberOf(t[2]))) found = {{row->Cquality(), row->Cname()}};
      } else if (tables) {
        if (auto row = tables->cardEquip().getItem("Id", numberOf(t[2])))
          found = {{static_cast<int32_t>(row->quality()), row->Name()}};
      }
      if (!found) {
        frame::g::log().pushLog(this, LogType::_ErrorLog,
                                type == 1 ? "滚动公告描述中获得的紫卡策划表没找到" : "滚动公告描述中获得的装备策划表没找到");
        return rt::Value();
      }
      // The quality and the name are looked up as language texts in turn. For texts "A", "2",
      // "105", where card 105 has quality 5, the message is filled with "A", the text of way 2,
      // the text "GGR19995" and the text whose id is the card's name number.
      if (auto way = wayText(t[1]))
        notice->set("msg", text(keys::kRollCard, {rt::Value(t[0]), rt::Value(*way),
                                                  rt::Value(text(qualityText(found->first))),
                                                  rt::Value(text(std::to_string(found->second)))}));
      break;
    }
    case 3:
      if (t.size() >= 4)
        notice->set("msg", text(keys::kRollGroup, {rt::Value(t[0]), rt::Value(t[1]), rt::Value(groupName(t[2])),
                                                   rt::Value(t[3])}));
      break;
    case 4:
    case 5:
      if (t.size() >= 3)
        notice->set("msg", text(type == 4 ? keys::kRollArenaWin : keys::kRollArenaStreak,
                                {rt::Value(t[0]), rt::Value(groupName(t[1])), rt::Value(t[2])}));
      break;
    case 6:
      // Unlike types 1 and 2, a missing row doesn't drop the notice; it only leaves "msg" out.
      if (t.size() >= 3 && tables) {
        if (auto row = tables->copySmall().getItem("gate_id", numberOf(t[2])))
          notice->set("msg", text(keys::kRollGate, {rt::Value(t[1]), rt::Value(text(std::to_string(row->gate_name())))}));
      }
      break;
    default:
      break;
  }
  return rt::Value(notice);
}

// ---- Home news counter

void ControlRepeatTimer::pollNews() {
  // No battle check here or in pollChat(): these two queries are sent during a battle as well.
  std::weak_ptr<ControlRepeatTimer> weak = sharedAs(this);
  request(std::make_shared<net::CS_PACK_NEW_MESSAGE_RQ>(), kPollOptions, weak,
          [this](net::SC_PACK_NEW_MESSAGE_RS& rs) { onNewsReply(rs); },
          [this](const RequestFault& fault) {
            pollFault(fault, {LogType::_System, "主页周期数据请求包ID对不上统一处理", LogType::_System,
                              "主页周期数据请求返回失败,结果码:", "主页周期数据不完整, 不处理", "请求主页周期数据失败"});
          });
  frame::g::log().pushLog(this, LogType::_UserAction, "主页已经向服务器发送主页周期数据请求");
}

void ControlRepeatTimer::onNewsReply(net::SC_PACK_NEW_MESSAGE_RS& rs) {
  frame::g::log().pushLog(this, LogType::_Warning,
                          "收到主页周期请求数据 消息数字:" + std::to_string(rs.miMessage) + "  更新最大帮派任务次数:" +
                              std::to_string(rs.miGuildTaskMaxCount));
  auto temp = info_.indexTemp();
  const bool news = rs.miMessage > 0;
  // Set from each reply, so a count of 0 also clears an earlier mark.
  temp.setHas_new_chat(news);
  temp.setMax_alliance_task_num(static_cast<int32_t>(rs.miGuildTaskMaxCount));
  // Only a player in a guild (id not 0) gets the signal, and only to switch it on. Switching it
  // off is left to onChatReply().
  if (info_.alliance().id() != 0 && news) frame::g::event().runEventBridge(keys::kChatJump, true);
}

// ---- Guild chat

void ControlRepeatTimer::pollChat() {
  auto alliance = info_.alliance();
  auto rq = std::make_shared<net::CS_PACK_GUILD_CHAT_MESSAGE_RQ>();
  // One request serves two purposes: with the chat window open it carries the line the player
  // typed, otherwise an empty text that merely fetches.
  const bool open = alliance.usingChat();
  rq->miStr = open ? alliance.curChatMsg() : std::string();
  std::weak_ptr<ControlRepeatTimer> weak = sharedAs(this);
  request(rq, kPollOptions, weak,
          [this, sent = rq->miStr](net::SC_PACK_GUILD_CHAT_MESSAGE_RS& rs) { onChatReply(rs, sent); },
          [this](const RequestFault& fault) {
            pollFault(fault, {LogType::_System, "请求聊天数据包ID对不上统一处理", LogType::_System,
                              "请求聊天数据返回失败,结果码:", "聊天数据不完整, 不处理", "请求聊天数据失败"});
          });
  frame::g::log().pushLog(this, LogType::_UserAction,
                          open ? "聊天窗口打开中,发送聊天消息" : "主页已经向服务器发送聊天数据请求");
}

void ControlRepeatTimer::onChatReply(net::SC_PACK_GUILD_CHAT_MESSAGE_RS& rs, const std::string& sent) {
  const size_t count = rs.miChatList ? rs.miChatList->size() : 0;
  frame::g::log().pushLog(this, LogType::_Warning, "收到聊天数据 " + std::to_string(count) + " 条");
  // Any complete reply switches the signal off, even one without records.
  frame::g::event().runEventBridge(keys::kChatJump, false);
  auto alliance = info_.alliance();
  // Only the line that went out is spent: one typed meanwhile stays.
  if (alliance.usingChat() && alliance.curChatMsg() == sent) alliance.setCurChatMsg("");
  // An empty reply leaves the stored chat and the has_new_chat mark as they are and runs no
  // kNewChat.
  if (count == 0) return;
  info_.indexTemp().setHas_new_chat(false);
  // Taken once, so all entries of a reply are dated from the same moment.
  const double nowSeconds = loop_.wallClockMs() / 1000.0;
  auto fresh = rt::Array::create();
  for (const auto& record : *rs.miChatList) {
    if (!record) continue;
    rt::Value entry = chatEntry(*record, nowSeconds);
    if (!entry.isNullish()) fresh->push(entry);
  }
  // Builds a new list with the fresh entries in front and the stored ones behind them up to the
  // limit. Were the limit 50, 8 fresh entries and 47 stored ones would keep the first 42 stored.
  // The trimming after the loop matters only when the fresh entries alone exceed the limit.
  auto list = alliance.chat();
  auto merged = rt::Array::create();
  for (const auto& e : fresh->items()) merged->push(e);
  if (list)
    for (const auto& e : list->items()) {
      if (merged->size() >= kChatLimit) break;
      merged->push(e);
    }
  while (merged->size() > kChatLimit) merged->items().pop_back();
  alliance.setChat(merged);
  // Listeners get every fresh entry, including those cut from the stored list, and the list is
  // already updated when they run.
  frame::g::event().runEventBridge(keys::kNewChat, rt::Value(fresh));
}

// Turns a guild record into a chat entry. Only type 0 with fewer than five texts is rejected with
// null. Types 3 to 7 that lack texts keep their type and time but have no "content", and an
// unknown type carries nothing but the time.
rt::Value ControlRepeatTimer::chatEntry(const net::Stru_CL_GUILD_EVENT_DATA& record, double nowSeconds) const {
  const auto& t = texts(record.miContentList);
  auto entry = rt::Object::create();
  const ::model::ReadModel* tables = read();
  auto positionName = [&](const std::string& id) -> std::string {
    if (!tables) return "";
    auto row = tables->bangpaizhiwei().getItem("id", numberOf(id));
    return row ? text(std::to_string(row->zhiwei())) : "";
  };
  switch (record.miType) {
    case 0: {
      if (t.size() < 5) return rt::Value();
      entry->set("id", t[0]);
      entry->set("headId", t[1]);
      entry->set("name", t[2]);
      entry->set("post", t[3]);
      entry->set("content", t[4]);
      // Compares ids as text; an empty sender id never counts as the player's own. Own lines get
      // type 101 and those of others 102, so type 0 itself never reaches a listener.
      const bool mine = !t[0].empty() && t[0] == std::to_string(info_.user().id());
      entry->set("type", mine ? 101 : 102);
      break;
    }
    case 3:
      // The second text is the position id and the first goes in as it stands, so the order is
      // swapped for the message; type 7 does the same.
      if (t.size() >= 2) entry->set("content", text(keys::kChatPosition, {rt::Value(positionName(t[1])), rt::Value(t[0])}));
      entry->set("type", 3);
      break;
    case 4:
      if (!t.empty()) entry->set("content", text(keys::kChatJoined, {rt::Value(t[0])}));
      entry->set("type", 4);
      break;
    case 5:
      if (t.size() >= 2) entry->set("content", text(keys::kChatFive, {rt::Value(t[0]), rt::Value(t[1])}));
      entry->set("type", 5);
      break;
    case 6:
      if (!t.empty()) entry->set("content", text(keys::kChatSix, {rt::Value(t[0])}));
      entry->set("type", 6);
      break;
    case 7:
      if (t.size() >= 3)
        entry->set("content", text(keys::kChatSeven, {rt::Value(positionName(t[1])), rt::Value(t[0]), rt::Value(t[2])}));
      entry->set("type", 7);
      break;
    default:
      break;
  }
  // miTime is an age in seconds, not a date. With the clock at 1,000,000.7 s and an age of 60, the
  // entry is dated 999,940.
  const auto when = static_cast<std::time_t>(std::floor(nowSeconds) - static_cast<double>(record.miTime));
  std::tm local{};
  // Converts to the device's time zone, into a local buffer instead of the shared one localtime()
  // uses.
  localtime_r(&when, &local);
  // The day goes in as a plain number, the hour and minute with two digits: 5, "09", "07".
  entry->set("time", text(keys::kChatTime, {rt::Value(local.tm_mday), rt::Value(twoDigits(local.tm_hour)),
                                            rt::Value(twoDigits(local.tm_min))}));
  return rt::Value(entry);
}

}  // namespace game::control
