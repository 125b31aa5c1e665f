#include "frame/system/ErrorManage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/system/Status.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

class ErrorManageTest : public testing::FrameTest {
 protected:
  ErrorManage& errors() { return g::status().error(); }
  // Runs frames until nothing is in flight (the posts go to a loopback server).
  void drain() {
    rt::testing::pumpUntil(loop(), [&] { return errors().inFlight() == 0; });
  }
};

TEST_F(ErrorManageTest, SameDetailIsPostedOnceAndAfterSuccessOnly) {
  expectErrorLine("框架 Error 模块 详细 :");
  expectErrorLine("框架 Error 模块 ID   : 8888 Name : 自定义 信息 : 自定义");
  std::vector<std::string> bodies;
  std::mutex mutex;
  rt::testing::TestHttpServer server([&](const auto& request, auto& connection) {
    {
      std::lock_guard lock(mutex);
      bodies.push_back(request.body);
    }
    connection.respond(200, "ok");
  });
  errors().addPushServer(server.url("/bug"), "message", {rt::makeFunction([] { return rt::Value("and_google"); })});
  errors().sendInfo("stack one");
  errors().sendInfo("stack one");
  drain();
  errors().sendInfo("stack one");
  drain();
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find("message=%7B"), std::string::npos);
  EXPECT_NE(bodies[0].find("exampleSessionId="), std::string::npos);
  EXPECT_NE(bodies[0].find("and_google"), std::string::npos);
  EXPECT_NE(bodies[0].find("8888"), std::string::npos);
  EXPECT_TRUE(logged("框架 Error 模块 ID   : 8888 Name : 自定义 信息 : 自定义"));

  errors().config_postRepeat = true;
  errors().sendInfo("stack one");
  drain();
  EXPECT_EQ(bodies.size(), 2u);
}

TEST_F(ErrorManageTest, AFailedPostDoesNotCountAsPosted) {
  expectErrorLine("框架 Error 模块 详细 :");
  expectErrorLine("框架 Error 模块 ID   : 8888 Name : 自定义 信息 : 自定义");
  expectErrorLine("框架 Error IO错误 : status 500 from http://");
  int calls = 0;
  rt::testing::TestHttpServer server([&](const auto&, auto& connection) {
    ++calls;
    connection.respond(calls == 1 ? 500 : 200, "x");
  });
  errors().addPushServer(server.url("/bug"), "message");
  errors().sendInfo("detail");
  drain();
  EXPECT_TRUE(errors().postedDetails().empty());
  EXPECT_TRUE(std::any_of(g::log().entries().begin(), g::log().entries().end(),
                          [](const auto& e) { return e->info.rfind("框架 Error IO错误 : ", 0) == 0; }));
  errors().sendInfo("detail");
  drain();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(errors().postedDetails(), std::vector<std::string>{"detail"});
}

TEST_F(ErrorManageTest, PostingOffOnlyLogsAndOnlyWebEndpointsAreAccepted) {
  expectErrorLine("框架 Error 模块 详细 :");
  expectErrorLine("框架 Error 模块 ID   : 8888 Name : 自定义 信息 : 自定义");
  errors().addPushServer("file:///tmp/x", "message");
  errors().sendInfo("d");
  EXPECT_EQ(errors().inFlight(), 0u);
  errors().config_httpPost = false;
  errors().addPushServer("http://127.0.0.1:9/never", "message");
  errors().sendInfo("d");
  EXPECT_EQ(errors().inFlight(), 0u);
  EXPECT_TRUE(logged("框架 Error 模块 详细 : \nd"));
}

TEST_F(ErrorManageTest, StartNeedsTheRootAndThenCatchesLoopErrors) {
  expectErrorLine("框架 Error 模块 详细 :");
  expectErrorLine("框架 Error 模块 ID   :  Name : Error 信息 : escaped");
  errors().start();
  EXPECT_TRUE(logged("开始错误监控出错, 必须先要设置 g.bridge.swfRoot"));
  g::bridge().setSwfRoot(rt::Object::create());
  errors().start();
  EXPECT_TRUE(logged("开始错误监控"));
  loop().post([] { throw std::runtime_error("escaped"); });
  loop().runFrame();
  EXPECT_TRUE(logged("框架 Error 模块 详细 : \nposted callback: escaped"));
}

}  // namespace
}  // namespace frame
