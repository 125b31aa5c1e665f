/*
 * Shows the own strongholds with their defenders and sends a changed assignment to the server. The
 * working list in the temp state is the centre: index i stands for stronghold i + 1, and 0 means
 * no defender. setContent turns it into rows, change notes which stronghold is edited and opens
 * the choice window, and that window rewrites the list. changeFangShouPosition later compares it
 * with the held war state, sends it if needed, and a success fetches the state anew.
 */
#include "game/view/bangzhan/FangshouView.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/rules/progression/GuildWarRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/JudianComponent.h"
#include "game/view/bangzhan/WarAlerts.h"
#include "game/view/components/Kit.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::bangzhan {

namespace rules = model::progression::guildwar;

// Builds a fresh copy, so edits stay local until setWorkingDefenders stores them. A missing list
// gives an empty vector.
std::vector<uint32_t> workingDefenders() {
  std::vector<uint32_t> out;
  if (auto list = services().settings().asTemp().JuDianPlayerList())
    for (const auto& v : list->items()) out.push_back(v.toUint32());
  return out;
}

// Replaces the stored array as a whole. Ids are kept as doubles, which hold any 32-bit id exactly.
void setWorkingDefenders(const std::vector<uint32_t>& ids) {
  auto arr = rt::Array::create();
  for (uint32_t id : ids) arr->push(rt::Value(static_cast<double>(id)));
  services().settings().asTemp().setJuDianPlayerList(arr);
}

std::shared_ptr<FangshouView> FangshouView::create() {
  auto p = std::shared_ptr<FangshouView>(new FangshouView());
  p->setName("fangshou");
  p->list_ = kit::list<JudianComponent>(*p, {.name = "ownStrongholds", .rect = {0, 0, JudianComponent::kWidth, kListH},
                                             .rowHeight = JudianComponent::kHeight,
                                             .onRow = p->tap(&FangshouView::onRow)});
  return p;
}

void FangshouView::setContent() {
  auto members = services().info().alliance().members();
  // Names, posts and power come from the members, so an empty member list is fetched first.
  // Nothing is drawn in this call; membersCame runs setContent again.
  if (members.getAll().empty()) {
    handle::AllianceManager::getAllianceMember(tap(&FangshouView::membersCame));
    return;
  }
  if (!list_) return;
  const auto ids = workingDefenders();
  std::vector<rt::Value> rows;
  for (size_t i = 0; i < ids.size(); ++i) {
    // Starts as a free stronghold; ismine is 1 here and 0 in the enemy list. For ids {0, 42} the
    // first record stays like this, and the second gets jdid 2, playerid 42 and that member's
    // details.
    auto record = rt::Object::create({{"jdid", static_cast<double>(i + 1)}, {"playerid", 0}, {"playername", ""},
                                      {"post", 0}, {"zhanli", 0}, {"ismine", 1}});
    if (ids[i] != 0) {
      record->set("playerid", static_cast<double>(ids[i]));
      // A defender no longer among the members keeps the stronghold, shown without a name.
      if (auto m = members.getItem("id", static_cast<double>(ids[i]))) {
        record->set("playername", m->name());
        record->set("post", static_cast<double>(m->post()));
        record->set("zhanli", static_cast<double>(m->power()));
      }
    }
    rows.push_back(rt::Value(record));
  }
  kit::fill(list_, rows, &JudianComponent::setInfo, {.fromTop = true});
}

// A fetch that brings nobody stops here instead of asking again.
void FangshouView::membersCame() {
  if (!services().info().alliance().members().getAll().empty()) setContent();
}

// Taps beside the change button do nothing, nor do taps on a row that has no button.
void FangshouView::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<JudianComponent>(tapped.row);
  if (row && row->button() && tapped.part == row->button()->name()) change(row->stronghold(), row->playerId());
}

// userId is the present defender, 0 for a free stronghold. The post is checked before anything is
// stored, and both ids are stored before the window opens, because the choice orders and marks its
// rows by them.
void FangshouView::change(uint32_t stronghold, uint32_t userId) {
  if (!rules::isLeader(services().info().alliance().me().post())) {
    warNotice(keys::kTextNotLeaderTitle, keys::kTextNotLeader);
    return;
  }
  auto temp = services().settings().asTemp();
  temp.setCurJuDianID(stronghold);
  temp.setCurJuDianPlayerID(userId);
  scene::openWindow(keys::kItemDefenderChoice);
}

void FangshouView::changeFangShouPosition() {
  const auto state = handle::BangZhanManager::bangzhanInfo();
  // Without a held state there is nothing to compare with, so nothing is sent.
  if (!state) return;
  std::vector<uint32_t> server;
  // A missing entry becomes 0, which gives this list the same form as the working one: position is
  // stronghold number minus 1.
  for (const auto& m : *state->miOneselfDefensiveList) server.push_back(m ? m->miUserID : 0);
  const auto working = workingDefenders();
  if (!rules::defendersDiffer(server, working)) return;
  // Sends the whole list, not just the changed stronghold.
  handle::BangZhanManager::changeDefensive(working, tap(&FangshouView::changeFangshouOK));
}

// The held state still names the old defenders. Without a new fetch the next comparison would find
// the same difference and send the list again.
void FangshouView::changeFangshouOK() { handle::BangZhanManager::getBangZhanInfo(); }

}  // namespace view::bangzhan
