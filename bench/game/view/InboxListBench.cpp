// The inbox over 100, 1,000 and 10,000 mails of every kind in the three lists: opening it, a tap on each
// tab in turn, one drag frame over the list (the content moved by a row, the stage drawn), the arrival of
// one new mail (the lists grouped again) and a claim answered while its row is shown, with its frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/game/view/ListScene.h"
#include "engine/display/MouseEvent.h"
#include "game/model/info_user.h"
#include "game/net/friend.h"
#include "game/view/ViewObject.h"
#include "game/view/user/MessageBar.h"
#include "game/view/user/MessagePanel.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace {

// Kinds in the proportions of a busy inbox; one mail in seven is done.
constexpr uint32_t kKinds[] = {1, 0, 8, 2, 3, 7, 4, 5, 9, 11};

struct Inbox {
  explicit Inbox(int mails)
      : scene({{"GGM00001", "All"}, {"GGM00002", "Friends"}, {"GGM00003", "Fights"}, {"GGM10001", "System"},
               {"GGM10002", "Friend"}, {"GGM10003", "Fight"}, {"GGM30001", "Claim"}, {"GGM30002", "Reply"},
               {"GGM30003", "Accept"}, {"GGM30004", "Duel"}, {"GGM30005", "Claim"}, {"GGM40001", "%s"},
               {"GGM40002", "%s(%s) asks to be your friend"}, {"GGM40004", "%s(%s) challenges you"},
               {"GGM40005", "%s(%s) fought you"}, {"GGM40006", "%s(%s) sent you a gift"},
               {"GGM40007", "%s(%s): %s"}, {"GGM40008", "compensation"}, {"GGM40011", "event %s"},
               {"GGM40012", "rank %s"}, {"GGM20001", "%sd"}, {"GGM20002", "%sh"}, {"GGM20003", "%sm"},
               {"GGM20004", "now"}}) {
    model::InfoModel::getThis(scene.info).user().setLevel(25);
    for (int i = 0; i < mails; ++i) add(static_cast<uint32_t>(i + 1));
  }
  ~Inbox() { close(); }

  model::MessageModel add(uint32_t id) {
    const uint32_t kind = kKinds[id % std::size(kKinds)];
    model::MessageModel m(rt::Object::create());
    m.setMessage_id(id);
    m.setMessage_type(kind);
    m.setSender_id(kind == 0 || kind == 1 || kind >= 8 ? 0 : 30000 + id % 500);
    m.setSender_name("Player" + std::to_string(id % 500));
    // Texts of a few lengths, so rows of one and of several lines alternate.
    m.setMsg(id % 3 == 0 ? "a long note about the gift that came with this message " + std::to_string(id) +
                               ", which wraps over more than one line of the row"
                         : "gift " + std::to_string(id));
    m.setSend_time(id * 37 % 200000);
    m.setFinshState(id % 7 == 0 ? 1 : 0);
    m.setHead_id(1001);
    m.setCaptain_card_lv(3);
    auto info = model::InfoModel::getThis(scene.info);
    if (kind == 2 || kind == 3 || kind == 7) info.friMessageList().addItem(m);
    else if (kind == 4 || kind == 5) info.pvpMessageList().addItem(m);
    else info.sysMessageList().addItem(m);
    return m;
  }

  void open() { scene.show(panel = view::user::MessagePanel::create()); }
  void close() { scene.hide(panel); }
  std::shared_ptr<ui::MoveRunSprite> content() const {
    auto pane = std::dynamic_pointer_cast<ui::ScrollPaneContent>(panel->getChildByName("messages"));
    return pane ? pane->content() : nullptr;
  }

  bench::ListScene scene;
  std::shared_ptr<view::user::MessagePanel> panel;
};

void BM_InboxOpen(benchmark::State& state) {
  Inbox inbox(static_cast<int>(state.range(0)));
  bench::timeOpening(state, [&] { inbox.open(); }, [&] { inbox.close(); });
}
BENCHMARK(BM_InboxOpen)->Apply(bench::listSizes)->Unit(benchmark::kMillisecond);

void BM_InboxTabTap(benchmark::State& state) {
  Inbox inbox(static_cast<int>(state.range(0)));
  inbox.open();
  int tab = 0;
  for (auto _ : state) {
    tab = (tab + 1) % 3;
    inbox.panel->tabButton(tab)->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  }
}
BENCHMARK(BM_InboxTabTap)->Apply(bench::listSizes)->Unit(benchmark::kMillisecond);

void BM_InboxDragFrame(benchmark::State& state) {
  const int mails = static_cast<int>(state.range(0));
  Inbox inbox(mails);
  inbox.open();
  const auto content = inbox.content();
  double y = 0;
  for (auto _ : state) {
    y -= view::user::MessageBar::kMinHeight;
    if (y < -view::user::MessageBar::kMinHeight * (mails / 2)) y = 0;
    content->setY(y);
    inbox.scene.frame();
  }
}
BENCHMARK(BM_InboxDragFrame)->Apply(bench::listSizes)->Unit(benchmark::kMillisecond);

// A poll that brings one mail: the lists are grouped again, the rows stay.
void BM_InboxNewMail(benchmark::State& state) {
  const int mails = static_cast<int>(state.range(0));
  Inbox inbox(mails);
  inbox.open();
  for (auto _ : state) {
    state.PauseTiming();
    inbox.add(static_cast<uint32_t>(mails + 1));
    state.ResumeTiming();
    frame::g::event().runEventBridge("getted_new_message", static_cast<double>(mails + 1));
    state.PauseTiming();
    auto info = model::InfoModel::getThis(inbox.scene.info);
    for (auto list : {info.sysMessageList(), info.friMessageList(), info.pvpMessageList()})
      list.delItem("message_id", static_cast<double>(mails + 1));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InboxNewMail)->Apply(bench::listSizes)->Unit(benchmark::kMicrosecond);

// A small change: the claim button of the first gift shown, its success reply, which takes the button off
// the row shown, and the frame that shows it (only the changed region is drawn). Between claims, untimed,
// the gift is open again and the tab drawn anew, so the next claim is a tap of its own on a row the panel
// made.
void BM_InboxClaimFrame(benchmark::State& state) {
  Inbox inbox(static_cast<int>(state.range(0)));
  inbox.open();
  auto gift = [&]() -> std::shared_ptr<view::user::MessageBar> {
    for (const auto& r : view::testing::allOf<view::user::MessageBar>(*inbox.panel))
      if (r->button() && r->data() && r->data()->message_type() == 8) return r;
    return nullptr;
  };
  auto row = gift();
  if (!row) return state.SkipWithError("no gift with a button");
  const uint32_t id = row->data()->message_id();
  for (auto _ : state) {
    state.PauseTiming();
    model::MessageModel(*row->data()).setFinshState(0);  // a view over the stored mail
    // A tap of its own, as a player's next: one this soon after the last is the rest of a double tap.
    inbox.scene.clock->advance(view::kSecondTapMs + 100);
    view::testing::tapOn(*inbox.scene.stage, *inbox.panel->tabButton(inbox.panel->currentTab()));
    inbox.scene.clock->advance(view::kSecondTapMs + 100);
    row = gift();
    if (!row || row->data()->message_id() != id) return state.SkipWithError("the gift is not shown again");
    inbox.scene.frame();
    state.ResumeTiming();
    view::testing::tapOn(*inbox.scene.stage, *row->button());
    if (!inbox.scene.sent.onReply) return state.SkipWithError("the tap claimed nothing");
    inbox.scene.answer(game::net::SC_PACK_PLAYER_FINISH_MESSAGE_RS{});
    inbox.scene.renderer.render(*inbox.scene.stage);
  }
}
BENCHMARK(BM_InboxClaimFrame)->Apply(bench::listSizes)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
