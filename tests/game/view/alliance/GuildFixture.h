#pragma once
// The friend fixture with a player in a guild: the post and level tables, the own guild with its members,
// prompts recorded with their values and handlers (a handler is run as the prompt's button would), and the
// windows opened and modules switched to recorded by item name.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/value/Function.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance::testing {

class GuildFixture : public friends::testing::FriendFixture {
 protected:
  GuildFixture() {
    stage->setColor(0x000000);
    rows.add("bangpaizhiwei", {{"id", 7}, {"zhiwei", 31007}, {"gonggao", 1}, {"jiaren", 1}, {"tiren", 1}, {"cqita", 1},
                               {"jiesan", 1}, {"fenpei", 1}, {"shengji", 1}});
    rows.add("bangpaizhiwei", {{"id", 6}, {"zhiwei", 31006}, {"jiaren", 1}, {"tiren", 1}, {"cqita", 1}});
    rows.add("bangpaizhiwei", {{"id", 3}, {"zhiwei", 31003}});
    rows.add("bangpaizhiwei", {{"id", 1}, {"zhiwei", 31001}});
    rows.add("bangpaidengji", {{"lv", 2}, {"man_max", 30}, {"lvup_cost", 1000}, {"fubangzhu", 1}, {"zongguan", 2},
                               {"tangzhu", 2}, {"jinyin", 2}, {"putong", 10}, {"jianxi", 10}, {"renwu_max", 3},
                               {"judian_max", 2}});
    rows.add("bangpaidengji", {{"lv", 3}, {"man_max", 40}, {"lvup_cost", -1}, {"tangzhu", 3}, {"jinyin", 2},
                               {"renwu_max", 4}, {"judian_max", 3}, {"choujiang", 1}});
    frame::g::event().addEventBridge(rt::Value(probe), "场景.购买提示", rt::makeFunction([this](rt::Args a) {
      if (!a.empty()) prompts.push_back({a[0].toString(), std::vector<rt::Value>(a.begin() + 1, a.end())});
      return rt::Value();
    })).release();
    for (const char* key : {"场景.切换模块", "场景.弹出窗口", "场景.关闭弹窗"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) {
        if (k == "场景.关闭弹窗") closed.push_back(a.empty() ? rt::Value() : a[0]);
        else scenes.push_back(k + ":" + (a.empty() ? std::string() : a[0].toString()));
        return rt::Value();
      })).release();
    }
  }

  // A member record of the own guild.
  static model::AllianceMemModel member(uint32_t id, uint32_t post, const std::string& name = "") {
    model::AllianceMemModel m;
    m.setId(id);
    m.setPost(post);
    m.setName(name.empty() ? "M" + std::to_string(id) : name);
    m.setLv(20);
    return m;
  }
  // The player (user 1) in guild 500 at level 2 with the given post and further members.
  void joinGuild(uint32_t post, std::vector<model::AllianceMemModel> others = {}) {
    view::services().info().user().setId(1);
    auto own = view::services().info().alliance();
    own.setId(500);
    own.setName("Guild");
    own.setLevel(2);
    own.setLeaderName("Boss");
    own.setGold(5000);
    auto me = member(1, post, "Me");
    own.setMe(me);
    auto members = own.members();
    members.addItem(member(1, post, "Me"));
    for (const auto& m : others) members.addItem(m);
    own.setCount(static_cast<uint32_t>(members.getAll().size()));
  }

  // A press on the screen opens its activation gate again, as a player's would.
  void press(const rt::DisplayObject& on) {
    const rt::Rectangle box = on.getBounds(stage.get());
    stage->injectMouseDown(box.x + 1, box.y + 1);
    stage->injectMouseUp(box.x + 1, box.y + 1);
  }
  bool prompted(const std::string& name) const {
    return std::any_of(prompts.begin(), prompts.end(), [&](const auto& p) { return p.first == name; });
  }
  // Runs the handler at `index` among the values of the last prompt of that name.
  void confirm(const std::string& name, size_t index = 0) {
    for (auto it = prompts.rbegin(); it != prompts.rend(); ++it) {
      if (it->first != name) continue;
      ASSERT_GT(it->second.size(), index);
      ASSERT_TRUE(it->second[index].asFunction()) << name << " value " << index;
      auto values = it->second;  // the handler may prompt again
      (*values[index].asFunction())(rt::Args{});
      return;
    }
    FAIL() << "no prompt " << name;
  }
  bool saw(const std::string& scene) const { return std::find(scenes.begin(), scenes.end(), scene) != scenes.end(); }
  template <typename W>
  bool wasClosed(const std::shared_ptr<W>& w) const {
    return std::any_of(closed.begin(), closed.end(), [&](const rt::Value& v) { return v.nativeRef<W>() == w; });
  }
  template <typename W>
  std::shared_ptr<W> pop(const std::string& item) {
    prompts.clear();
    auto w = std::dynamic_pointer_cast<W>(push(item));
    settle();
    scenes.clear();
    return w;
  }
  template <typename W>
  std::shared_ptr<W> module(const std::string& item) {
    prompts.clear();
    switchTo(item);
    settle();
    scenes.clear();
    return frame::g::loader().asset().asset().getAssetClassObj(item).template nativeRef<W>();
  }
  // A pop-up's or hub's content, drawn afresh each time it is shown, found by its name.
  static std::shared_ptr<rt::Sprite> layerOf(const rt::DisplayObjectContainer& w) {
    return view::testing::named<rt::Sprite>(w, "layer");
  }
  // Whether the bitmap text named `name` in `c` shows the language id with those values.
  static bool shows(const rt::DisplayObjectContainer& c, const std::string& name, const std::string& id,
                    const std::vector<rt::Value>& values = {}) {
    auto label = std::dynamic_pointer_cast<ui::BitmapText>(c.getChildByName(name));
    if (!label) return false;
    auto made = ui::language().getBitmapField(id, values);
    const bool same = made && made->bitmapData() == label->bitmapData();
    ui::language().removeBitmapText(made);
    return same;
  }

  std::vector<std::pair<std::string, std::vector<rt::Value>>> prompts;
  std::vector<std::string> scenes;
  std::vector<rt::Value> closed;
};

}  // namespace view::alliance::testing
