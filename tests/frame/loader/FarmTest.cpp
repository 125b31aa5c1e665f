/*
 * Checks the download queue: the order in which items are picked, retries and final errors, how
 * item results reach teams, and the speed figure. Loads are answered by hand, and an answer lets
 * the worker take the next item before the answering call returns, so a test can loop on the
 * newest open load until there is none. Items are either required or, with isGetToLoad set,
 * background ones that wait for the required ones. Priorities and flags are read when picking, and
 * that is why the moment at which start is called matters in several tests.
 */
#include <gtest/gtest.h>

#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Farm.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/LoadSpeed.h"
#include "frame/loader/Team.h"
#include "tests/frame/loader/LoaderTest.h"

namespace frame::testing {
namespace {

class FarmTest : public LoaderTest {
 protected:
  // The address doubles as the asset name, so the loaded data can be looked up under the same
  // string.
  std::shared_ptr<Item> xmlItem(const std::string& url) {
    auto item = g::loader().addItem(url);
    item->setFileType("XML");
    item->addAsset(url);
    return item;
  }
};

TEST_F(FarmTest, CallbacksSeeThePreviousStateAndRunOncePerRegistration) {
  auto item = xmlItem("a.xml");
  std::vector<std::string> seen;
  int twice = 0;
  int late = 0;
  auto counted = rt::makeFunction([&] { ++twice; });
  // The same function object registered twice is kept once, so twice ends at 1.
  item->onComplete(counted).onComplete(counted);
  item->onComplete([&] {
    seen.push_back("complete in " + item->state());
    // A callback added while the completion callbacks are running does not join that round, so
    // late stays 0.
    item->onComplete([&] { ++late; });
  });
  item->onAllComplete([&] { seen.push_back("all in " + item->state()); });
  item->start();
  ASSERT_EQ(transport->openCount(), 1u);
  FakeTransport::complete(transport->open(), "<data/>");
  EXPECT_EQ(twice, 1);
  EXPECT_EQ(late, 0);
  // onComplete runs while the item is still in its downloading state, and onAllComplete after it
  // has moved to the finished one. Code in an onComplete callback must not expect the final state.
  EXPECT_EQ(seen, (std::vector<std::string>{"complete in 正在下载", "all in 下载完毕"}));
  EXPECT_EQ(item->state(), ItemState::COMPLETE);
  EXPECT_EQ(g::loader().asset().asset().getAssetItem("a.xml")->data.toString(), "<data/>");
}

TEST_F(FarmTest, EmptyTeamCompletesInsideStartAndLeavesTheFarm) {
  auto team = g::loader().addTeam("empty");
  std::vector<std::string> order;
  team->onComplete([&] { order.push_back("complete"); }).onAllComplete([&] { order.push_back("all"); });
  team->start();
  EXPECT_EQ(order, (std::vector<std::string>{"complete", "all"}));
  EXPECT_EQ(g::loader().getTeam("empty"), nullptr);
}

TEST_F(FarmTest, LargerPriorityFirstThenQueueOrder) {
  xmlItem("1.xml");
  xmlItem("2.xml");
  xmlItem("3.xml")->priority = 5;
  // All three items are queued before the farm starts, so the first pick already sees the priority
  // of 5. The other two are equal and keep their queue order.
  g::loader().farm().start();
  std::vector<std::string> order;
  while (auto open = transport->open()) {
    order.push_back(open->request.url);
    FakeTransport::complete(open, "<x/>");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"3.xml", "1.xml", "2.xml"}));
}

// Picks go on from the previous one while workers move from file to file; a start from anywhere else
// reads priorities and flags again, so a raised priority or a background item made required is picked.
TEST_F(FarmTest, OutsideStartsReadPrioritiesAndFlagsAgain) {
  xmlItem("1.xml");
  xmlItem("2.xml");
  auto late = xmlItem("3.xml");
  auto promoted = xmlItem("4.xml");
  promoted->isGetToLoad = true;
  promoted->setCacheMemory(false);  // never fetched as a background item
  g::loader().farm().start();
  std::vector<std::string> order;
  auto next = [&] {
    auto open = transport->open();
    if (!open) return false;
    order.push_back(open->request.url);
    FakeTransport::complete(open, "<x/>");
    return true;
  };
  ASSERT_EQ(transport->open()->request.url, "1.xml");
  // 1.xml is already in transfer and is not interrupted. Raising the priority takes effect through
  // the start call that follows, so 3.xml passes 2.xml as the next pick.
  late->priority = 5;
  late->start();
  // Once it is required the item may be fetched although cacheMemory is still off. It gains no
  // priority from this and comes last, in its queue place.
  promoted->isGetToLoad = false;
  promoted->start();
  while (next()) {
  }
  EXPECT_EQ(order, (std::vector<std::string>{"1.xml", "3.xml", "2.xml", "4.xml"}));
  EXPECT_TRUE(g::loader().farm().taskList().empty());
}

// The queue closes up a front taken in order by moving where its places count from; removes after that,
// from the front or anywhere, must still take out the item named and keep the others in order.
TEST_F(FarmTest, QueueKeepsEveryPlaceAfterFrontAndMiddleRemoves) {
  auto& farm = g::loader().farm();
  std::vector<std::shared_ptr<Item>> items;
  auto add = [&] {
    items.push_back(g::loader().addItem("q" + std::to_string(items.size()) + ".xml"));
    farm.enqueue(items.back());
  };
  for (int i = 0; i < 10; ++i) add();
  // Taking q0 to q5 leaves q6 to q9, and the four items added next become q10 to q13 behind them.
  for (size_t i = 0; i < 6; ++i) farm.delInFarmList(*items[i]);  // closed up from the front
  for (int i = 0; i < 4; ++i) add();
  // This takes the front (6), the end (13) and two from the middle. 11 appears twice, and the
  // second removal must do nothing instead of hitting a neighbour, which leaves 7, 9, 10 and 12.
  for (size_t i : {6u, 11u, 8u, 11u, 13u}) farm.delInFarmList(*items[i]);
  std::vector<std::string> left;
  for (const auto& item : farm.taskList()) left.push_back(item->url());
  EXPECT_EQ(left, (std::vector<std::string>{"q7.xml", "q9.xml", "q10.xml", "q12.xml"}));
  EXPECT_FALSE(farm.inQueue(*items[8]));
  EXPECT_TRUE(farm.inQueue(*items[12]));
  // Most of these were removed before, so this repeats removals on items no longer queued. Adding
  // one more afterwards checks that an emptied queue still counts its places correctly.
  for (const auto& item : items) farm.delInFarmList(*item);
  EXPECT_TRUE(farm.taskList().empty());
  add();
  farm.delInFarmList(*items.back());
  EXPECT_TRUE(farm.taskList().empty());
}

TEST_F(FarmTest, RequiredItemsFinalErrorFailsItsTeamAfterElevenRetries) {
  expectErrorLine("IO错误 URL:bad.xml MSG : refused");
  auto team = g::loader().addTeam("t");
  auto good = xmlItem("good.xml");
  auto bad = xmlItem("bad.xml");
  team->addItem(good);
  team->addItem(bad);
  int teamErrors = 0, teamCompletes = 0, itemErrors = 0;
  team->onError([&] { ++teamErrors; }).onComplete([&] { ++teamCompletes; });
  bad->onError([&] { ++itemErrors; });
  team->start();
  FakeTransport::complete(transport->open(), "<ok/>");
  int transfers = 0;
  // Each failure opens the next retry inside the fail call, so the loop ends when the item has
  // finally failed. One first transfer and 11 retries make 12.
  while (auto open = transport->open()) {
    ASSERT_EQ(open->request.url, "bad.xml");
    ++transfers;
    FakeTransport::fail(open);
  }
  EXPECT_EQ(transfers, 12);
  EXPECT_EQ(bad->numTries, 11);
  EXPECT_EQ(itemErrors, 1);
  // The team fails once, at the final error and not at each retry, even though its other item was
  // loaded.
  EXPECT_EQ(teamErrors, 1);
  EXPECT_EQ(teamCompletes, 0);
  EXPECT_EQ(g::loader().getTeam("t"), nullptr);
  EXPECT_FALSE(g::loader().isRuning());
}

TEST_F(FarmTest, SecurityErrorFailsAtOnce) {
  expectErrorLine("沙箱错误 URL : s.xml refused");
  auto item = xmlItem("s.xml");
  int errors = 0;
  item->onError([&] { ++errors; });
  item->start();
  // Unlike an IO error, a security error is final at the first failure, so there is one load and
  // no retry.
  FakeTransport::fail(transport->open(), rt::HttpErrorKind::Security);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(transport->loads.size(), 1u);
}

TEST_F(FarmTest, ForcedStartOfAHeldItemDoesNotFetchItTwice) {
  auto item = xmlItem("f.xml");
  item->start();
  ASSERT_EQ(transport->openCount(), 1u);
  // The second argument forces a start, but the item is already being transferred and its open
  // load is kept. A callback added afterwards still runs, once.
  g::loader().addItem("f.xml", true);
  EXPECT_EQ(transport->loads.size(), 1u);
  int completes = 0;
  item->onAllComplete([&] { ++completes; });
  FakeTransport::complete(transport->open(), "<f/>");
  EXPECT_EQ(completes, 1);
}

TEST_F(FarmTest, BackgroundItemWaitsForRequiredAndItsFailureEndsTheTeam) {
  expectErrorLine("IO错误 URL:b.xml MSG : refused");
  auto team = g::loader().addTeam("mix");
  auto required = xmlItem("r.xml");
  auto background = xmlItem("b.xml");
  background->isGetToLoad = true;
  auto uncached = xmlItem("u.xml");
  uncached->isGetToLoad = true;
  uncached->setCacheMemory(false);
  team->addItem(required);
  team->addItem(background);
  int finished = 0, failed = 0, all = 0;
  team->onComplete([&] { ++finished; }).onError([&] { ++failed; }).onAllComplete([&] { ++all; });
  team->start();
  ASSERT_EQ(transport->open()->request.url, "r.xml");
  // Unknown sizes count 100 KiB each.
  transport->open()->on.onProgress(10, 0);
  // The two team members have no known size, so the total is 2 * 102400 = 204800. uncached is not
  // in the team and adds nothing.
  EXPECT_EQ(team->bytesTotal, 2 * 102400);
  EXPECT_EQ(team->bytesFinishTotal, 102400);
  FakeTransport::complete(transport->open(), "<r/>");
  // The team counts as complete once its required item is done, while the background item is only
  // now being opened.
  EXPECT_EQ(finished, 1);
  ASSERT_EQ(transport->open()->request.url, "b.xml");
  // Setting the retry count to its limit makes the next failure the final one, without going
  // through 11 retries first.
  background->numTries = 11;
  FakeTransport::fail(transport->open());
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(all, 0);
  // The uncached background item is left in the queue and not fetched, even with the worker free.
  EXPECT_EQ(transport->open(), nullptr);
  EXPECT_TRUE(g::loader().farm().inQueue(*uncached));
}

TEST_F(FarmTest, SpeedIsBytesPerSecondAlsoInsideOneSecond) {
  LoadSpeed& speed = g::loader().speed();
  int transfer = 0;
  speed.pushProgress(&transfer, 1000);
  advance(250);
  speed.pushProgress(&transfer, 3000);
  advance(250);
  // The second figure is the transfer's running total, not an addition to the first, so 3000 bytes
  // over 250 + 250 ms give 6000 per second.
  EXPECT_DOUBLE_EQ(speed.getLoaderSpeed(), 3000 / 0.5);
  // With no progress for 20 seconds the earlier figures no longer count and the speed falls to 0.
  advance(20000);
  EXPECT_DOUBLE_EQ(speed.getLoaderSpeed(), 0);
}

}  // namespace
}  // namespace frame::testing
