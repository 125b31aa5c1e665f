#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "tests/ui/kit/KitStage.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ScrollBar.h"
#include "ui/kit/ScrollBarSkin.h"

namespace ui {
namespace {

// The bar sits at the root's origin: a 400 x 120 window, 100 x 100 cells, a horizontal strip whose
// centre is x 200, so cell k is centred when the strip's x is 200 - 100 k.
class ScrollBarTest : public testing::KitStage {
 protected:
  std::shared_ptr<ScrollBar> makeBar() {
    auto bar = MuroSkin::scrollBar();
    root->addChild(bar);
    return bar;
  }
  static ScrollBarSkin& skinOf(const std::shared_ptr<ScrollBar>& bar) {
    return static_cast<ScrollBarSkin&>(*bar->skin());
  }
  // A 60 x 60 item drawn from its origin.
  static std::shared_ptr<rt::Sprite> item() {
    auto s = rt::Sprite::create();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, 60, 60);
    s->graphics().endFill();
    return s;
  }
  std::vector<std::shared_ptr<rt::Sprite>> fill(const std::shared_ptr<ScrollBar>& bar, int n) {
    std::vector<std::shared_ptr<rt::Sprite>> items;
    for (int i = 0; i < n; ++i) {
      items.push_back(item());
      bar->addItem(items.back());
    }
    return items;
  }
  // Steps frames until the strip stops moving (at most `limit`).
  void settle(ScrollBarSkin& s, int limit = 200) {
    for (int i = 0; i < limit && s.moving(); ++i) stepFrames(1);
  }
  // A drag along x with one frame per point, the last point reached without a frame, then a release.
  void drag(std::vector<double> xs, double y = 60) {
    stage->injectMouseDown(xs.front(), y);
    stepFrames(1);
    for (size_t i = 1; i + 1 < xs.size(); ++i) {
      stage->injectMouseMove(xs[i], y);
      stepFrames(1);
    }
    stage->injectMouseMove(xs.back(), y);
    stage->injectMouseUp(xs.back(), y);
  }
};

TEST_F(ScrollBarTest, ItemListAndTheEmptyBar) {
  auto bar = makeBar();
  auto& s = skinOf(bar);
  ASSERT_TRUE(bar->skin()->is<ScrollBarSkin>());
  EXPECT_EQ(bar->seleteId(), -1);
  EXPECT_EQ(bar->seleteDisplay(), nullptr);
  EXPECT_EQ(s.seleteId(), 0);
  EXPECT_TRUE(s.dragRect().isEmpty());
  int calls = 0;
  bar->config.seleteChangeRun(rt::makeFunction([&] { ++calls; }));
  bar->reLoadConfig();

  // Press and release on the empty window: nothing moves, nothing is selected.
  const double x0 = s.strip()->x(), y0 = s.strip()->y();
  stage->injectMouseDown(50, 50);
  stepFrames(1);
  stage->injectMouseMove(10, 20);
  stepFrames(1);
  stage->injectMouseUp(10, 20);
  stepFrames(5);
  EXPECT_EQ(s.strip()->x(), x0);
  EXPECT_EQ(s.strip()->y(), y0);
  EXPECT_EQ(bar->seleteId(), -1);
  EXPECT_EQ(calls, 0);

  // The same display twice is one item; a display not listed and an entry that is no display change nothing.
  auto a = item();
  bar->addItem(a);
  bar->addItem(a);
  bar->delItem(item());
  bar->config.itemList()->push(rt::Value(5));
  bar->reLoadConfig();
  EXPECT_EQ(bar->config.itemList()->size(), 2u);
  EXPECT_EQ(s.maxItemLength(), 1);
  EXPECT_EQ(a->parent(), s.cellOf(a));
  settle(s);
  EXPECT_EQ(bar->seleteId(), 0);
  EXPECT_EQ(bar->seleteDisplay(), a);
  EXPECT_EQ(s.strip()->x(), 200);
  // The item's box is centred on the cell.
  EXPECT_EQ(a->x(), -30);
  EXPECT_EQ(a->y(), -30);
}

TEST_F(ScrollBarTest, FirstItemCallsOnlyACallbackTakenEarlier) {
  struct Case {
    const char* name;
    bool reloadFirst;
    int wantCalls;
  } cases[] = {{"callback from an earlier reload", true, 1}, {"callback set in the same reload", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bar = makeBar();
    auto& s = skinOf(bar);
    int calls = 0;
    int seenId = -2;
    bar->config.seleteChangeRun(rt::makeFunction([&] {
      ++calls;
      seenId = bar->seleteId();
    }));
    if (c.reloadFirst) bar->reLoadConfig();
    auto a = item();
    bar->addItem(a);
    settle(s);
    stepFrames(3);
    EXPECT_EQ(calls, c.wantCalls);
    if (c.wantCalls) {
      EXPECT_EQ(seenId, 0);  // the options already name the new selection
    }
    EXPECT_EQ(bar->seleteDisplay(), a);
    EXPECT_TRUE(s.cellOf(a)->isSelete());
    EXPECT_TRUE(s.cellOf(a)->seleteArt()->visible());
    EXPECT_FALSE(s.cellOf(a)->noSeleteArt()->visible());
    // Either way the callback is in place for the next change.
    calls = 0;
    bar->addItem(item());
    s.seleteMoveToId(1);
    settle(s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bar->seleteId(), 1);
    MuroSkin::destroyComponent(bar);
  }
}

TEST_F(ScrollBarTest, RemovingTheSelectedItem) {
  auto bar = makeBar();
  auto& s = skinOf(bar);
  auto items = fill(bar, 3);
  int calls = 0;
  std::vector<std::shared_ptr<rt::DisplayObject>> seen;
  bar->config.seleteChangeRun(rt::makeFunction([&] {
    ++calls;
    seen.push_back(bar->seleteDisplay());
  }));
  bar->reLoadConfig();
  s.seleteMoveToId(2);
  settle(s);
  ASSERT_EQ(bar->seleteId(), 2);

  calls = 0;
  bar->delItem(items[2]);
  EXPECT_GE(calls, 1);
  EXPECT_EQ(items[2]->parent(), nullptr);  // detached, not destroyed
  settle(s);
  EXPECT_EQ(bar->seleteDisplay(), items[0]);
  EXPECT_EQ(s.strip()->x(), 200);

  // Removing the first, selected item: the one after it moves into its slot and is selected; the callback
  // never hears of the removed one again.
  seen.clear();
  bar->delItem(items[0]);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), items[0]), 0);
  settle(s);
  EXPECT_EQ(s.maxItemLength(), 1);
  EXPECT_EQ(s.cellOf(items[1])->inNo(), 0);
  EXPECT_EQ(s.cellOf(items[1])->x(), 0);
  EXPECT_EQ(bar->seleteDisplay(), items[1]);
  EXPECT_EQ(s.strip()->x(), 200);
  EXPECT_TRUE(s.itemSelete()->parent() == s.strip());

  bar->delItem(items[1]);
  EXPECT_EQ(bar->seleteId(), -1);
  EXPECT_EQ(bar->seleteDisplay(), nullptr);
  EXPECT_EQ(s.itemSelete(), nullptr);
}

TEST_F(ScrollBarTest, EasingStepsOverOneCell) {
  struct Case {
    const char* name;
    std::optional<double> speed;  // none: easing off
    std::vector<double> steps;
  } cases[] = {
      {"speed 5", 5, {20, 16, 13, 10, 8, 7, 5, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1, 2}},
      {"speed 10", 10, {10, 9, 8, 7, 7, 6, 5, 5, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5}},
      {"easing off", std::nullopt, {100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bar = makeBar();
    auto& s = skinOf(bar);
    fill(bar, 2);
    if (c.speed) {
      bar->config.easingSpeed(*c.speed);
    } else {
      bar->config.vars()->set("easing", false);
    }
    bar->reLoadConfig();
    settle(s);
    ASSERT_EQ(s.strip()->x(), 200);

    std::vector<double> steps;
    double last = s.strip()->x();
    s.seleteMoveToId(1);  // the first step runs at once
    EXPECT_EQ(s.target(), 100);
    EXPECT_EQ(bar->config.get("contentX").toNumber(), 100);
    for (int frame = 0; frame < 100; ++frame) {
      if (s.strip()->x() != last) steps.push_back(last - s.strip()->x());
      last = s.strip()->x();
      if (!s.moving()) break;
      stepFrames(1);
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(s.strip()->x(), 100);
    stepFrames(1);  // the centre watcher selects what the last step brought to the centre
    EXPECT_EQ(bar->seleteId(), 1);
    MuroSkin::destroyComponent(bar);
  }
}

TEST_F(ScrollBarTest, SeleteItemMovesOnceAndIsRemoved) {
  auto bar = makeBar();
  auto& s = skinOf(bar);
  auto items = fill(bar, 3);
  settle(s);
  bar->config.seleteItem(rt::Value(item()));  // no item: ignored
  bar->reLoadConfig();
  EXPECT_FALSE(bar->config.vars()->has("seleteItem"));
  EXPECT_EQ(s.target(), 200);

  bar->config.seleteItem(rt::Value(items[2]));
  bar->reLoadConfig();
  EXPECT_FALSE(bar->config.vars()->has("seleteItem"));
  EXPECT_EQ(s.target(), 0);
  settle(s);
  EXPECT_EQ(s.strip()->x(), 0);
  EXPECT_EQ(bar->seleteId(), 2);
}

TEST_F(ScrollBarTest, ClicksReachCellsOnlyAfterShortPresses) {
  auto bar = makeBar();
  auto& s = skinOf(bar);
  auto items = fill(bar, 3);
  settle(s);
  int clicksOnSelected = 0;
  items[0]->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([&] { ++clicksOnSelected; }));

  // A short press on the selected item: the click passes on to it.
  drag({200, 200});
  EXPECT_EQ(clicksOnSelected, 1);
  settle(s);
  EXPECT_EQ(s.strip()->x(), 200);

  // A drag of more than half a cell starting on it: no cell hears the click.
  drag({200, 180, 160, 140, 120, 120});
  EXPECT_EQ(clicksOnSelected, 1);
  EXPECT_GT(s.mouseDragKillLen(), 0);
  settle(s);
  EXPECT_EQ(bar->seleteId(), 1);  // nearest the centre after the drag
  EXPECT_EQ(s.strip()->x(), 100);

  // A short press on another item centres and selects it.
  drag({310, 312});  // item 2 now sits at x 300
  settle(s);
  EXPECT_EQ(bar->seleteId(), 2);
  EXPECT_EQ(s.strip()->x(), 0);
}

TEST_F(ScrollBarTest, FlickAddsAtMostTwoPixelsThenSnaps) {
  struct Case {
    const char* name;
    double speed;
    double wantLowest;  // leftmost strip x after the release
  } cases[] = {{"speed 5: the 2 px round to no step", 5, 170}, {"speed 1: the whole 2 px", 1, 168}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bar = makeBar();
    auto& s = skinOf(bar);
    bar->config.easingSpeed(c.speed);
    bar->reLoadConfig();
    fill(bar, 3);
    settle(s);
    ASSERT_EQ(s.strip()->x(), 200);

    drag({200, 190, 180, 170});  // the last 10 px leftward since the last frame
    double lowest = s.strip()->x();
    for (int i = 0; i < 200 && s.moving(); ++i) {
      stepFrames(1);
      lowest = std::min(lowest, s.strip()->x());
    }
    EXPECT_EQ(lowest, c.wantLowest);
    EXPECT_EQ(s.strip()->x(), 200);  // item 0 is still the nearest
    EXPECT_EQ(bar->seleteId(), 0);

    // A slow release (3 px since the last frame) moves straight to the item nearest the centre.
    drag({200, 170, 140, 137});
    EXPECT_EQ(s.target(), 100);
    settle(s);
    EXPECT_EQ(s.strip()->x(), 100);
    EXPECT_EQ(bar->seleteId(), 1);
    MuroSkin::destroyComponent(bar);
  }
}

TEST_F(ScrollBarTest, FlickHeldAtTheDragRangeStillSnaps) {
  auto bar = makeBar();
  auto& s = skinOf(bar);
  bar->config.itemWidth(40).itemHeight(40);
  bar->reLoadConfig();
  fill(bar, 3);
  settle(s);
  EXPECT_EQ(s.dragRect().left(), -100);
  drag({390, 300, 200, 100, 10, 0});  // held at the range's left edge, -100
  EXPECT_EQ(s.target(), 200 - 2 * 40);
  settle(s);
  EXPECT_EQ(bar->seleteId(), 2);
  EXPECT_EQ(s.strip()->x(), 200 - 2 * 40);
}

TEST_F(ScrollBarTest, WheelWhileThePointerIsOver) {
  auto bar = makeBar();
  auto& s = skinOf(bar);
  fill(bar, 3);
  settle(s);
  struct Step {
    const char* name;
    double px;
    int delta;
    int wantId;
  } steps[] = {
      {"outside: ignored", 600, -1, 0}, {"up on the first stays", 200, 1, 0}, {"down", 200, -1, 1},
      {"down to the last", 200, -1, 2}, {"down on the last stays", 200, -1, 2}, {"up", 200, 1, 1},
  };
  // Each wheel over the bar asks the host page to swallow keys; there is no host page here.
  auto keyKills = [&] {
    auto infos = logInfos();
    return std::count(infos.begin(), infos.end(), "播放器没有位于提供外部接口的容器中!外部接口不可用!ExternalInterface.available");
  };
  for (const auto& st : steps) {
    SCOPED_TRACE(st.name);
    stage->injectMouseMove(st.px, 60);
    const auto kills = keyKills();
    stage->injectWheel(st.delta);
    EXPECT_EQ(keyKills(), kills + (st.px < 400 ? 1 : 0));
    settle(s);
    EXPECT_EQ(bar->seleteId(), st.wantId);
    EXPECT_EQ(s.strip()->x(), 200 - 100 * st.wantId);
  }
}

TEST_F(ScrollBarTest, LayoutOptions) {
  struct Case {
    const char* name;
    bool vertical;
    std::optional<double> itemW, itemH;
    double wantW, wantH;
    rt::Rectangle wantDrag;
  } cases[] = {
      {"item width without height", false, 60, std::nullopt, 100, 100, {-250, 60, 700, 0}},
      {"both sizes", false, 60, 50, 60, 50, {-150, 60, 580, 0}},
      {"vertical", true, 60, 50, 60, 50, {200, -125, 0, 270}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bar = makeBar();
    auto& s = skinOf(bar);
    bar->config.isVerticalOrLevel(c.vertical);
    if (c.itemW) bar->config.itemWidth(*c.itemW);
    if (c.itemH) bar->config.itemHeight(*c.itemH);
    bar->reLoadConfig();
    auto items = fill(bar, 3);
    EXPECT_EQ(s.itemWidth(), c.wantW);
    EXPECT_EQ(s.itemHeight(), c.wantH);
    EXPECT_EQ(s.mouseDragKillLen(), (c.vertical ? c.wantH : c.wantW) / 2);
    EXPECT_EQ(s.dragRect().x, c.wantDrag.x);
    EXPECT_EQ(s.dragRect().y, c.wantDrag.y);
    EXPECT_EQ(s.dragRect().width, c.wantDrag.width);
    EXPECT_EQ(s.dragRect().height, c.wantDrag.height);
    auto cell = s.cellOf(items[2]);
    EXPECT_EQ(c.vertical ? cell->y() : cell->x(), 2 * (c.vertical ? c.wantH : c.wantW));
    settle(s);
    EXPECT_EQ(c.vertical ? s.strip()->y() : s.strip()->x(), (c.vertical ? 60 : 200));
    MuroSkin::destroyComponent(bar);
  }

  // The window follows maskWidth / maskHeight; a hidden background stays hidden.
  auto bar = makeBar();
  auto& s = skinOf(bar);
  bar->config.maskWidth(300).maskHeight(80).showBg(false);
  bar->reLoadConfig();
  EXPECT_EQ(s.bg()->width(), 300);
  EXPECT_EQ(s.bg()->height(), 80);
  EXPECT_EQ(s.windowMask()->width(), 300);
  EXPECT_EQ(s.strip()->mask(), s.windowMask());
  EXPECT_EQ(s.strip()->y(), 40);
  EXPECT_EQ(s.bg()->alpha(), 0);
  bar->config.showBg(true);
  bar->reLoadConfig();
  EXPECT_EQ(s.bg()->alpha(), 0);
}

TEST_F(ScrollBarTest, ItemArtsAndAutoScale) {
  auto bar = makeBar();
  auto& s = skinOf(bar);
  auto picture = rt::BitmapData::create(40, 20, true, 0xFFFF0000);
  bar->config.autoScale(true).itemSkinSeleteBg(rt::Value(picture));
  bar->reLoadConfig();
  auto wide = rt::Sprite::create();
  wide->graphics().beginFill(0);
  wide->graphics().drawRect(0, 0, 200, 50);
  wide->graphics().endFill();
  auto tall = rt::Sprite::create();
  tall->graphics().beginFill(0);
  tall->graphics().drawRect(0, 0, 50, 200);
  tall->graphics().endFill();
  bar->addItem(wide);
  bar->addItem(tall);
  EXPECT_DOUBLE_EQ(wide->width(), 90);
  EXPECT_DOUBLE_EQ(wide->height(), 22.5);
  EXPECT_DOUBLE_EQ(tall->height(), 90);
  EXPECT_DOUBLE_EQ(tall->width(), 22.5);
  EXPECT_DOUBLE_EQ(wide->x(), -45);
  auto cell = s.cellOf(wide);
  EXPECT_EQ(cell->seleteArt()->x(), -20);
  EXPECT_EQ(cell->seleteArt()->y(), -10);
  EXPECT_DOUBLE_EQ(cell->noSeleteArt()->width(), 80);
  EXPECT_TRUE(cell->buttonMode());
}

TEST_F(ScrollBarTest, DestroyStopsEveryFrameWork) {
  const size_t before = frame::g::event().enterFrameCount();
  auto bar = makeBar();
  auto& s = skinOf(bar);
  auto items = fill(bar, 3);
  int calls = 0;
  bar->config.seleteChangeRun(rt::makeFunction([&] { ++calls; }));
  bar->reLoadConfig();
  settle(s);
  // The centre watcher rests once the strip has been still for a while.
  EXPECT_TRUE(s.watching());
  stepFrames(ScrollBarSkin::kWatcherRestFrames + 1);
  EXPECT_FALSE(s.watching());
  EXPECT_EQ(frame::g::event().enterFrameCount(), before);

  stage->injectMouseDown(200, 60);
  s.seleteMoveToId(2);
  EXPECT_TRUE(s.watching());
  EXPECT_TRUE(s.moving());
  EXPECT_GT(frame::g::event().enterFrameCount(), before);
  calls = 0;
  auto keep = bar->skin();
  MuroSkin::destroyComponent(bar);
  EXPECT_TRUE(keep->isDestroyed());
  EXPECT_EQ(frame::g::event().enterFrameCount(), before);
  EXPECT_EQ(calls, 0);
  for (const auto& d : items) EXPECT_EQ(d->parent(), nullptr);
  stage->injectMouseUp(200, 60);
  stepFrames(3);
  EXPECT_EQ(stage->draggedSprite(), nullptr);
}

TEST_F(ScrollBarTest, CallbackMayChangeOrEndTheBar) {
  struct Case {
    const char* name;
    bool destroy;  // else it empties the bar
    int wantCalls;
  } cases[] = {{"destroys the bar", true, 1}, {"empties the bar: the removal of the selection calls again", false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bar = makeBar();
    auto skin = bar->skin();  // the test reads it after the bar has let it go
    auto& s = skinOf(bar);
    auto items = fill(bar, 3);
    settle(s);
    std::weak_ptr<ScrollBar> weak = bar;
    int calls = 0;
    bar->config.seleteChangeRun(rt::makeFunction([&] {
      ++calls;
      auto b = weak.lock();
      if (!b) return;
      if (c.destroy) {
        MuroSkin::destroyComponent(b);
      } else {
        b->delAllItem();
      }
    }));
    bar->reLoadConfig();
    s.seleteMoveToId(2);  // the watcher selects item 1 on the way
    settle(s);
    stepFrames(5);
    EXPECT_EQ(calls, c.wantCalls);
    EXPECT_EQ(bar->isDestroyed(), c.destroy);
    EXPECT_FALSE(s.moving());
    if (!c.destroy) {
      EXPECT_EQ(bar->seleteId(), -1);
    }
    for (const auto& d : items) EXPECT_EQ(d->parent(), nullptr);
    MuroSkin::destroyComponent(bar);
  }
}

}  // namespace
}  // namespace ui
