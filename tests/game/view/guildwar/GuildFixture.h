#pragma once
// The friend fixture with a guild member: the player (id 500) in guild 9 as president, the post rows, the
// bridges the guild screens run recorded ("has_new_chat", the scene switches and pops, the prompts), and
// the guild-war state and scratch record reset between tests.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "tests/game/view/friend/FriendFixture.h"

namespace view::guildwar::testing {

class GuildFixture : public friends::testing::FriendFixture {
 protected:
  static constexpr uint32_t kMe = 500, kGuild = 9;

  GuildFixture() {
    // The handlers' root first: made on first use, it puts the player tree back to its defaults.
    app::AllData::getInstance();
    stage->setColor(0x000000);
    auto info = view::services().info();
    info.user().setId(kMe);
    info.user().setRmb(100);
    info.user().setName("Me");
    // The player's guild with its lists, as the login's guild fetch leaves it.
    info.setAlliance(model::AllianceModel());
    info.setAllianceEnemy(model::AllianceModel_ArrayLib(rt::Array::create()));
    auto alliance = info.alliance();
    alliance.setMembers(model::AllianceMemModel_ArrayLib(rt::Array::create()));
    alliance.setAEvents(model::AllianceEvent_ArrayLib(rt::Array::create()));
    alliance.setId(kGuild);
    alliance.setLevel(1);
    model::AllianceMemModel me;
    me.setId(kMe);
    me.setPost(7);
    alliance.setMe(me);
    for (int post = 1; post <= 7; ++post) rows.add("bangpaizhiwei", {{"id", post}, {"zhiwei", 398000 + post}});
    rows.add("bangpaidengji", {{"lv", 1}, {"man_max", 20}, {"bangzhan_max", 3}});
    rows.add("bangpaijudian", {{"id", 1}, {"name", 398021}, {"icon", "judian_1"}});
    rows.add("bangpaijudian", {{"id", 2}, {"name", 398022}, {"icon", "judian_2"}});
    rows.add("bangpaijudian", {{"id", 3}, {"name", 398023}, {"icon", "judian_3"}});
    for (const char* key : {"has_new_chat", "场景.切换模块", "场景.弹出窗口", "场景.关闭弹窗", "AddFriends_event",
                            "index_repeat_run_chat"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) {
        bridges.push_back(a.empty() || !a[0].isString() ? k : k + ":" + a[0].toString());
        return rt::Value();
      })).release();
    }
  }
  ~GuildFixture() override { rt::resetClassWideState(); }

  model::AS3TempModel temp() { return view::services().settings().asTemp(); }
  size_t count(const std::string& bridge) const {
    return static_cast<size_t>(std::count(bridges.begin(), bridges.end(), bridge));
  }
  template <typename T>
  std::shared_ptr<T> item(const std::string& name) {
    return frame::g::loader().asset().asset().getAssetClassObj(name).nativeRef<T>();
  }
  // A press, a frame and a release at a stage point: how the list panes see a tap.
  void pressAt(double x, double y) {
    stage->injectMouseDown(x, y);
    loop().runFrame();
    stage->injectMouseUp(x, y);
  }
  void pressIn(const rt::DisplayObject& d, double x, double y) {
    const rt::Rectangle box = d.getBounds(stage.get());
    pressAt(box.x + x, box.y + y);
  }
};

}  // namespace view::guildwar::testing
