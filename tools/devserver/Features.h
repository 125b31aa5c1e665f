#pragma once
// The development server's answers past the login road, one function per feature, each in its own file
// (tools/devserver/<Feature>.cpp) and called once from the server's constructor.

#include <cstdint>
#include <memory>

#include "engine/value/Array.h"
#include "engine/value/Value.h"

namespace game::net {
class CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ;
class SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS;
class Stru_AWARD_INFO;
}  // namespace game::net

namespace devserver {

class DevServer;
}  // namespace devserver
namespace game::net {
class CS_PACK_GUILD_BUY_TASK_RQ;
class SC_PACK_GUILD_BUY_TASK_RS;
}  // namespace game::net
namespace devserver {

// The running activities of the chapter list and the assist players of the stage list (Campaign.cpp).
void answerCampaign(DevServer& server);
// The home screen's guild-news poll (its mail poll is the player hub's).
void answerHome(DevServer& server);
// The line-up editor: the whole line-up and the captain choice, kept in the sample player.
void answerLineup(DevServer& server);
// The campaign fight: a scripted one-wave victory.
void answerBattle(DevServer& server);
// Role card and equipment strengthening (Strengthen.cpp).
void answerStrengthen(DevServer& server);
// The friend list, the goods collection and swap, cool-downs, gifts, messages, befriending and deleting.
void answerFriends(DevServer& server);
// Another player's details as the friend and stage lists know him (Friends.cpp); the arena's answer falls
// back on it for players it does not hold.
void answerFriendDetail(DevServer& server, const game::net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ& rq,
                        game::net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs);
// A friend's assist in the first wave of a campaign fight (Friends.cpp): he rests from now for the client
// variable "friendBlessing" hours, as the client counts it, and is marked as assisting; false while he still
// rests (the assist is refused). Anyone not on the friend list assists freely, as the assist list's players do.
bool takeFriendAssist(DevServer& server, uint32_t friendId);
// The end of a fight he assisted: the friendship points his assist row promised when the stage is won (0 for
// anyone not assisting), the mark gone either way.
int32_t endFriendAssist(DevServer& server, uint32_t friendId, bool won);
// Card training: attribute points added and washed, blessing cool-downs cleared, the batched equipment
// change and formation skills (Training.cpp).
void answerTraining(DevServer& server);

// The top-up result query: the ingots and the total the web orders of ShopHttp booked (Shop.cpp).
void answerShop(DevServer& server);
// The player hub: the inbox mail and its claims, the status refresh and renaming (User.cpp).
void answerUser(DevServer& server);
// Power and energy given back by the clock up to the level's caps, a point per "powerCD" ("energyCD")
// seconds as the client counts them; run before every request, so each answer and each spending sees them
// (User.cpp).
void recoverPowerAndEnergy(DevServer& server);
// The lottery draws and the prize wheel, from the sample's prize pool (Lottery.cpp).
void answerLottery(DevServer& server);
// Role card and equipment evolution (Evolution.cpp).
void answerEvolution(DevServer& server);
// The quest claims: one quest, all finished ones, an exchange hand-in (Quest.cpp).
void answerQuest(DevServer& server);
// The purchase of extra guild tasks, request 182 of kind 5, which shares its request with the guild war's
// ticket purchase (Quest.cpp).
void answerGuildTaskPurchase(DevServer& server, const game::net::CS_PACK_GUILD_BUY_TASK_RQ& rq,
                             game::net::SC_PACK_GUILD_BUY_TASK_RS& rs);

// The bag: fragment composition, card breakdown and selling (Bag.cpp).
void answerBag(DevServer& server);

// The guild lobby: standing, batches, ranking, search, announcements, applying, withdrawing, founding (Guild.cpp).
void answerGuild(DevServer& server);
// The arena ladder, its rank reward, the duels and the armies of its players (Ranked.cpp).
void answerRanked(DevServer& server);
// An award record of the sample's values ({"moAwardValueList": [...]}), each value `times` over, credited to the
// player's state or his guild's as the client applies it (Award.cpp): what an answer pays is what it credits, so
// that the next login hands it back.
std::shared_ptr<game::net::Stru_AWARD_INFO> payAward(DevServer& server, const rt::Value& award, int64_t times = 1);
// The same for a list of the sample's values ([{"miChgPropertyType", "miTargetValue"}...]).
std::shared_ptr<game::net::Stru_AWARD_INFO> payValues(DevServer& server, const rt::Array& values);
// Credits the values of an award built by an answer, or one value, to the record field the value kinds of the
// rules library name (model::rules::kValueKinds), by the rule the client applies; other kinds move nothing.
void creditValues(DevServer& server, const game::net::Stru_AWARD_INFO& award);
void creditValue(DevServer& server, uint32_t kind, int64_t amount);
// The same on a sample and its tables outside a request (the web side's top-ups): `user` is the role whose
// level the role list shows.
void creditValue(rt::Value& sample, const rt::Value& tables, uint32_t kind, int64_t amount, uint32_t user = 0);
// The rows of gift pack `giftId` of the content's "libao" paid to the sample player, as the award record the
// client applies: values as payAward credits them, cards and goods added to his cards and stacks (Gifts.cpp).
std::shared_ptr<game::net::Stru_AWARD_INFO> payGift(DevServer& server, int64_t giftId);
// `count` goods of a kind and type added to the player's stacks, as the client stacks them: a stackable kind
// he holds grows that stack, anything else is a new record; `award` names the stack with what it brought.
void giveGoods(rt::Value& sample, uint32_t kind, uint32_t type, uint32_t count, game::net::Stru_AWARD_INFO& award);
// The world boss: its state and damage ranking, the encourage steps and the fights (WorldBoss.cpp).
void answerWorldBoss(DevServer& server);
// The imperial exam: the ranking, the day's progress, the quiz and its award (Exam.cpp).
void answerExam(DevServer& server);

// The guild's chat, event log and blessing, and the guild war: its state, tickets, declaration,
// defenders, nemeses, stronghold attack and end (GuildWar.cpp).
void answerGuildWar(DevServer& server);
// The claims of the activities panel's share and review rewards; its web side is Promotion.h (Promotion.cpp).
void answerPromotion(DevServer& server);

}  // namespace devserver
