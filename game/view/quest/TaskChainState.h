#pragma once
// The models of the day's two task chains by view, and what a reply of the chain changes in them: the task
// in hand and its state, the tasks ended against the day's allowance, the award of an ended task, and a
// purchase of guild tasks. The sect task screen shows them; these run on every accepted reply, whether the
// screen still stands or not.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/value/Object.h"
#include "game/handle/AwardDataManager.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/TaskChain.h"

namespace rt {
class DisplayObject;
}
namespace game::net {
class SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS;
class SC_PACK_GUILD_BUY_TASK_RS;
}  // namespace game::net

namespace view::quest {

using ChainView = model::progression::ChainView;

// The task in hand (0 none; the guild's may be -1) and its state, by view.
int64_t chainTask(ChainView view);
int32_t chainState(ChainView view);
void setChainTask(ChainView view, int64_t id, int32_t state);
// The tasks ended today and the day's allowance.
int64_t chainEnded(ChainView view);
int64_t chainCap(ChainView view);

// What the screen shows after a task reply.
struct ChainOutcome {
  enum class Kind { Started, Wrong, Ended } kind = Kind::Started;
  uint32_t nextId = 0;
  // The ended task's gains, for the gains panel (Ended).
  std::shared_ptr<rt::Object> gains;
};
// A reply to the task in hand `current` (0 or less: a start or a fetch, nothing ended): the count and the
// quest condition of an ended task, the next task, and the award (an empty one answers a wrong answer).
ChainOutcome applyTaskReply(ChainView view, int64_t current, game::net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS& rs);
// A purchase of guild tasks: the quota and the purchases, the award, the price (a negative amount) paid.
void applyTasksBought(const game::net::SC_PACK_GUILD_BUY_TASK_RS& rs,
                      const std::optional<model::BangpaiRenwuJiageModel>& price,
                      const handle::GainsPanel& panel);

}  // namespace view::quest
