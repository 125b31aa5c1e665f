/*
 * Feeds raw request heads to the notice responder and checks the reply text: status line, length
 * and JSON body.
 */
#include "tools/devserver/NoticeHttp.h"

#include <gtest/gtest.h>

#include "engine/value/Json.h"

namespace devserver {
namespace {

TEST(NoticeHttpTest, TheNoticeAddressGetsTheSamplesNoticesAndAnyOtherNotFound) {
  auto sample = rt::jsonParse(R"({"notices": [{"title1": "T", "content1": "C", "createTime": "D"}]})").value();
  NoticeHttp http(sample);
  const std::string ok = http.answer("GET /notice/os/linux/pt/dev/gid/0/gameid/1/type/json/ HTTP/1.1\r\n\r\n");
  EXPECT_EQ(ok.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << ok;
  // 48 counts the body's bytes once the spaces of the source JSON are gone.
  EXPECT_NE(ok.find("Content-Length: 48\r\n"), std::string::npos) << ok;
  EXPECT_NE(ok.find("\r\n\r\n[{\"title1\":\"T\",\"content1\":\"C\",\"createTime\":\"D\"}]"), std::string::npos) << ok;
  // Malformed and empty heads get a 404 too, as does a path that merely begins like the notice
  // one.
  for (const char* head : {"GET /update/ HTTP/1.1\r\n\r\n", "GET\r\n\r\n", "", "POST /noticeX HTTP/1.1\r\n\r\n"})
    EXPECT_EQ(http.answer(head).rfind("HTTP/1.1 404", 0), 0u) << head;
  // A sample without notices answers an empty list.
  NoticeHttp none(rt::jsonParse("{}").value());
  const std::string empty = none.answer("GET /notice/ HTTP/1.1\r\n\r\n");
  // Six characters are the four of the blank line and the two of the empty list.
  EXPECT_EQ(empty.substr(empty.size() - 6), "\r\n\r\n[]");
}

}  // namespace
}  // namespace devserver
