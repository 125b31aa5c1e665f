// The guild's member list over 100, 1,000 and 10,000 members: one member promoted (the row's post changed,
// the list's notice with its id run, the row moved past the others of its old post) and one kicked (the
// member's entry deleted, the notice run). Each change should cost what one row costs at any size of the
// list (the aim: the same at 1,000 and 10,000 within x2).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "bench/game/view/ListScene.h"
#include "frame/event/EventManage.h"
#include "game/app/AllData.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/alliance/MyAllianceMember.h"

namespace {

constexpr uint32_t kMe = 1, kMemberPost = 1, kElderPost = 3;
constexpr const char* kMembersChanged = "公会成员列表数据更新";

struct Guild {
  explicit Guild(uint32_t members) : scene({{"GVATI0005", "Members"}, {"GVATXT0085", "%s/%s"}}) {
    scene.useTables(rt::Object::create());
    auto info = model::InfoModel::getThis(scene.info);
    info.user().setId(kMe);
    auto own = info.alliance();
    own.setId(500);
    own.setLevel(2);
    model::AllianceMemModel me;
    me.setId(kMe);
    me.setPost(6);
    me.setName("Me");
    own.setMe(me);
    // The guild as a fetch leaves it: the player, a tenth of the members elders, the rest plain members;
    // the screen's own fetch goes unanswered and the list is drawn from the models.
    auto list = own.members();
    for (uint32_t i = 0; i < members; ++i) {
      model::AllianceMemModel m;
      m.setId(i == 0 ? kMe : 100 + i);
      m.setPost(i == 0 ? 6 : i % 10 == 0 ? kElderPost : kMemberPost);
      m.setName(std::to_string(i));
      list.addItem(m);
    }
    own.setCount(members);
    scene.show(screen = view::alliance::MyAllianceMember::create());
    frame::g::event().runEventBridge(kMembersChanged);
  }
  // The members the list is drawn from.
  static size_t held() { return members().getAll().size(); }
  ~Guild() { scene.hide(screen); }
  static model::AllianceMemModel_ArrayLib members() {
    return app::AllData::getInstance().info().alliance().members();
  }

  bench::ListScene scene;
  std::shared_ptr<view::alliance::MyAllianceMember> screen;
};

// Times `change` of a plain member from the middle of the list and the notice after it, a different member
// each time; `undo` and its notice untimed.
template <typename Change, typename Undo>
void timeChanges(benchmark::State& state, Change change, Undo undo) {
  const auto count = static_cast<uint32_t>(state.range(0));
  Guild guild(count);
  if (Guild::held() != count) return state.SkipWithError("the guild was not made");
  uint32_t next = count / 2;
  for (auto _ : state) {
    while (next % 10 == 0) next = (next + 1) % count;
    const rt::Value id(static_cast<double>(100 + next));
    auto changed = change(id);
    // As the post change and the expulsion run it: the notice names the member.
    frame::g::event().runEventBridge(kMembersChanged, id);
    state.PauseTiming();
    undo(id, changed);
    frame::g::event().runEventBridge(kMembersChanged, id);
    next = (next + 1) % count;
    state.ResumeTiming();
  }
}

// Made an elder; a member again after.
void BM_MemberPromoted(benchmark::State& state) {
  timeChanges(
      state,
      [](const rt::Value& id) {
        Guild::members().getItem("id", id)->setPost(kElderPost);
        return true;
      },
      [](const rt::Value& id, bool) { Guild::members().getItem("id", id)->setPost(kMemberPost); });
}
BENCHMARK(BM_MemberPromoted)->Apply(bench::listSizes)->Unit(benchmark::kMillisecond);

// Kicked; back in the list after, at its end.
void BM_MemberKicked(benchmark::State& state) {
  timeChanges(
      state, [](const rt::Value& id) { return Guild::members().delItem("id", id); },
      [](const rt::Value&, const std::optional<model::AllianceMemModel>& kicked) {
        if (kicked) Guild::members().addItem(*kicked);
      });
}
BENCHMARK(BM_MemberKicked)->Apply(bench::listSizes)->Unit(benchmark::kMillisecond);

}  // namespace
