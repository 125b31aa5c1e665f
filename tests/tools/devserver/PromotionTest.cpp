// The development server's activities: the list and its banners over HTTP, and the share and review claims
// kept in the sample's task states for the run.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "game/net/task.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/Promotion.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// Returns what follows the first blank line; the 4 skips the separator itself. The reply must
// contain one, so callers first check that there is an answer where it may be missing.
std::string body(const std::string& reply) { return reply.substr(reply.find("\r\n\r\n") + 4); }

TEST(PromotionHttpTest, TheListLeavesTheColoursOutAndEachListedBannerIsAPicture) {
  const rt::Value s = testing::samplePlayer().data;
  auto list = answerPromotionHttp(s, "POST /client/activity/gid/3 HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(list);
  auto parsed = rt::jsonParse(body(*list));
  ASSERT_TRUE(parsed.ok()) << *list;
  const rt::Array* rows = parsed.value().asArray();
  ASSERT_NE(rows, nullptr);
  // Fatal on a wrong count, because the rows are indexed below.
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ(at(rows->get(0), "hd_id").toNumber(), 1001);
  EXPECT_EQ(at(rows->get(1), "hd_id").toString(), "1002");
  EXPECT_TRUE(at(rows->get(0), "colour").isNullish());
  auto banner = answerPromotionHttp(s, "GET /activity/banners/1001.png HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(banner);
  EXPECT_NE(banner->find("Content-Type: image/png"), std::string::npos);
  const std::string png = body(*banner);
  // The picture is binary and may hold zero bytes, so its length is passed along with the pointer.
  auto image = rt::decodeImage(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  ASSERT_TRUE(image.ok()) << image.status().toString();
  EXPECT_EQ(image.value().width, 600);
  EXPECT_EQ(image.value().height, 200);
  // The mask drops the top byte and compares the 24 colour bits. At 600 pixels a row, index 10
  // lies in the top row.
  EXPECT_EQ(image.value().pixels[10] & 0xFFFFFF, 0xB8432Eu);
  // 199 * 600 = 119400 is the first pixel of the last row.
  EXPECT_EQ(image.value().pixels[static_cast<size_t>(199) * 600] & 0xFFFFFF, 0x5C2117u);  // the darker foot
  EXPECT_FALSE(answerPromotionHttp(s, "GET /activity/banners/9.png HTTP/1.1\r\n\r\n"));
  // The list path is answered for POST; the same path with GET yields no reply at all.
  EXPECT_FALSE(answerPromotionHttp(s, "GET /client/activity/gid/3 HTTP/1.1\r\n\r\n"));
  EXPECT_FALSE(answerPromotionHttp(s, "GET /notice/ HTTP/1.1\r\n\r\n"));
}

// Each listed activity's link leads somewhere: a page of this server, on the host the list was asked of
// (the installation's web host), with the activity's details, escaped.
TEST(PromotionHttpTest, EachListedLinkOpensItsActivitysPageOnTheHostAskedOf) {
  // A mutable value, because the details are edited below and the page is asked for again.
  rt::Value s = testing::samplePlayer().data;
  // Collects the links of rows whose id is above 1000, which leaves two of the list's three. A
  // missing or unparsable list gives no links, so the comparison below fails cleanly.
  const auto listed = [&s](const std::string& host) {
    auto list = answerPromotionHttp(s, "POST /client/activity/gid/3 HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
    EXPECT_TRUE(list);
    std::vector<std::string> links;
    auto parsed = rt::jsonParse(list ? body(*list) : "[]");
    if (const rt::Array* rows = parsed.ok() ? parsed.value().asArray() : nullptr)
      for (size_t i = 0; i < rows->size(); ++i)
        if (at(rows->get(i), "hd_id").toNumber() > 1000) links.push_back(at(rows->get(i), "remark").toString());
    return links;
  };
  const auto links = listed("127.0.0.1:4242");
  EXPECT_EQ(links, (std::vector<std::string>{"http://127.0.0.1:4242/activity/1001.html", "http://127.0.0.1:4242/activity/1002.html"}));
  // Links and stored activities are paired by index, so this relies on the list keeping the stored
  // order for these two.
  const rt::Array& activities = arrayAt(at(s, "promotion"), "activities");
  for (size_t i = 0; i < links.size(); ++i) {
    // Cuts the scheme and host off, leaving a request path such as /activity/1001.html.
    const std::string path = links[i].substr(std::string("http://127.0.0.1:4242").size());
    auto page = answerPromotionHttp(s, "GET " + path + " HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(page) << links[i];
    EXPECT_NE(page->find("text/html"), std::string::npos);
    EXPECT_NE(body(*page).find(at(activities.get(i), "details").toString()), std::string::npos);
  }
  // A Host header that is more than a host and port names no address.
  for (const std::string bad : {"evil.example/x?", "a b", ""})
    for (const std::string& link : listed(bad)) EXPECT_EQ(link.find("http"), std::string::npos) << bad;
  // Changes the stored record itself, so the next page is built from the new text.
  activities.get(0).asObject()->set("details", "<b>&</b>");
  const std::string escaped = body(*answerPromotionHttp(s, "GET /activity/1001.html HTTP/1.1\r\n\r\n"));
  // The exact text also catches double escaping: replacing & after < would turn &lt; into
  // &amp;lt;.
  EXPECT_NE(escaped.find("&lt;b&gt;&amp;&lt;/b&gt;"), std::string::npos) << escaped;
}

// Claims go through requests, while task states are read straight from the server's sample.
class PromotionClaimTest : public testing::ServerTest {
 protected:
  net::SC_PACK_PLAYER_COMPLETE_TASK_RS claim(uint32_t task) {
    net::CS_PACK_PLAYER_COMPLETE_TASK_RQ rq;
    rq.miCompleteTaskCount = 1;
    *rq.miCompleteTaskIDList = {task};
    return ask<net::SC_PACK_PLAYER_COMPLETE_TASK_RS>(rq);
  }
  // Gives the state of the first row with this id, or 0 when there is no such row.
  uint32_t stateOf(uint32_t task) {
    const rt::Array& tasks = arrayAt(at(server_.sample(), "progress"), "tasks");
    for (size_t i = 0; i < tasks.size(); ++i)
      if (at(tasks.get(i), "miTaskID").toUint32() == task) return at(tasks.get(i), "miTaskState").toUint32();
    return 0;
  }
};

// The claim names task 1 but is recorded under 999, which ends in state 3. Claiming 999 afterwards
// meets that record and is refused with an empty award.
TEST_F(PromotionClaimTest, AShareIsPaidOnceAndKeptAsTheSharingTask) {
  const auto before = ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{});
  auto rs = claim(1);
  EXPECT_EQ(rs.miResult, 0u);
  ASSERT_EQ(rs.moAward->moAwardValueList->size(), 2u);
  EXPECT_EQ(stateOf(999), 3u);
  const auto after = ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{});
  // The two award values are checked as balances the server reports: 20 more miMoney and 2000 more
  // miGold than before the claim.
  EXPECT_EQ(after.miPlayerInfoData->miMoney, before.miPlayerInfoData->miMoney + 20);
  EXPECT_EQ(after.miPlayerInfoData->miGold, before.miPlayerInfoData->miGold + 2000);
  rs = claim(999);
  EXPECT_NE(rs.miResult, 0u);
  EXPECT_TRUE(rs.moAward->moAwardValueList->empty());
}

// The same claim is tried three times: refused at first, paid once a row in state 2 exists, then
// refused again because paying moved the row to state 3.
TEST_F(PromotionClaimTest, TheReviewIsPaidOnlyOnceTheServerMadeItClaimable) {
  EXPECT_NE(claim(989).miResult, 0u);
  EXPECT_NE(claim(12345).miResult, 0u) << "no such task";
  auto task = rt::Object::create();
  task->set("miTaskID", 989);
  task->set("miTaskState", 2);
  task->set("miTaskCompleteCount", 0);
  // The row goes directly into the sample the server works on, so the next claim finds it without
  // a restart.
  at(at(server_.sample(), "progress"), "tasks").asArray()->push(rt::Value(task));
  EXPECT_EQ(claim(989).miResult, 0u);
  EXPECT_EQ(stateOf(989), 3u);
  EXPECT_NE(claim(989).miResult, 0u);
}

}  // namespace
}  // namespace devserver
