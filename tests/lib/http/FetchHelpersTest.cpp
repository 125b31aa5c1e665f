/*
 * Runs the HTTP request classes against a test server created in the fixture and checks what their
 * callbacks see, what stays registered and what gets logged. The handler picks its reply from the
 * start of the request target and stores a copy of the request, which tests read back through
 * seen(). Replies reach the callbacks while the loop is pumped, so a test starts a request, pumps
 * until a captured variable changes, then checks the results.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "engine/render/ImageDecoder.h"
#include "engine/value/Bind.h"
#include "lib/http/HTTPBase.h"
#include "lib/http/HTTPBitmapData.h"
#include "lib/http/HTTPByte.h"
#include "lib/http/HTTPLoader.h"
#include "lib/http/internal/HttpService.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

using rt::testing::pumpUntil;
using rt::testing::TestHttpServer;

// The picture is 2 by 3 so that swapped dimensions would show, and the pixel at (1, 2) is its last
// corner.
std::string pngBytes() {
  auto picture = rt::BitmapData::create(2, 3, true, 0xFF00FF00);
  auto png = rt::encodePng(*picture);
  return std::string(png->begin(), png->end());
}

class FetchTest : public frame::testing::FrameTest {
 protected:
  FetchTest()
      : server_([this](const TestHttpServer::Request& r, TestHttpServer::Connection& c) {
          {
            std::lock_guard lock(mutex_);
            seen_.push_back(r);
          }
          // Prefix matching keeps query strings out of the choice. "/b?k=v" does not start with
          // "/big", so it gets the plain "answer".
          if (r.target.starts_with("/missing")) c.respond(404, "nope");
          else if (r.target.starts_with("/big")) c.respond(200, std::string(400, 'x'));
          else if (r.target.starts_with("/hold")) c.wait("hold") && (c.respond(200, "late"), true);
          else if (r.target.starts_with("/png")) c.respond(200, png_);
          else c.respond(200, "answer");
        }) {}
  // The server stops first, so no handler is adding to seen_ during the rest of the cleanup. The
  // loop ends when the lookup returns null, which relies on destroyHttp unregistering the request
  // it is given.
  ~FetchTest() override {
    server_.stop();
    HTTPBitmapData::resetForTesting();
    while (auto r = HTTPBase::getHttp("")) HTTPBase::destroyHttp(r);
  }
  // Returns a copy made under the lock, so a test can inspect it while the handler goes on
  // recording.
  std::vector<TestHttpServer::Request> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  bool pump(const std::function<bool()>& done) { return pumpUntil(loop(), done); }

  std::string png_ = pngBytes();
  std::mutex mutex_;
  std::vector<TestHttpServer::Request> seen_;
  // Declared last so that png_, mutex_ and seen_ exist before the handler can run and are
  // destroyed after the server.
  TestHttpServer server_;
};

// The first request uses the defaults and goes out as POST with the variable in the body. The
// second passes false as its fifth argument, which makes it a GET with the variable in the query.
TEST_F(FetchTest, CacheBustingAddsOnlyTheSessionVariable) {
  int done = 0;
  auto post = HTTPBase::create(server_.url("/a"), rt::makeFunction([&](HTTPBase&) { ++done; }), true);
  // Without caller variables the request's own field stays null, although the body still carries
  // the session variable.
  EXPECT_EQ(post->variables, nullptr);
  ASSERT_TRUE(pump([&] { return done == 1; }));
  // Moves the clock on by 5, which turns the value ending in 7000 into the one ending in 7005.
  advance(5);
  auto given = rt::Object::create({{"k", "v w"}});
  HTTPBase::create(server_.url("/b"), rt::makeFunction([&](HTTPBase&) { ++done; }), true, given, false);
  ASSERT_TRUE(pump([&] { return done == 2; }));
  const auto requests = seen();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, "exampleSessionId=1394337907000");
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].target, "/b?k=v%20w&exampleSessionId=1394337907005");
  // The session variable is written into the caller's own object, so code that reuses that object
  // will find it there.
  EXPECT_TRUE(given->has("exampleSessionId"));
}

// By default a finished request is released once its callback returns. The text must be copied
// inside the callback, because data is empty afterwards.
TEST_F(FetchTest, CompleteDestroyReleasesAfterTheCallback) {
  std::string inside;
  auto request = HTTPBase::create(server_.url("/a"), rt::makeFunction([&](HTTPBase& r) {
    inside = r.data;
    EXPECT_TRUE(r.isComplete);
  }));
  // The request can be found by its address as soon as create returns, before the loop has run.
  EXPECT_EQ(HTTPBase::getHttp(server_.url("/a")), request);
  ASSERT_TRUE(pump([&] { return !inside.empty(); }));
  EXPECT_EQ(inside, "answer");
  EXPECT_EQ(request->data, "");
  EXPECT_EQ(HTTPBase::getHttp(server_.url("/a")), nullptr);
  EXPECT_TRUE(logged("HTTPBase 完成 : [Event type=\"complete\" bubbles=false cancelable=false eventPhase=2 status=200]"));
}

// The sixth argument, false, turns off the release on completion. The data then stays readable
// until destroyHttp unregisters the request and clears its fields.
TEST_F(FetchTest, KeptRequestsStayRegisteredUntilReleased) {
  bool done = false;
  auto request = HTTPBase::create(server_.url("/a"), rt::makeFunction([&](HTTPBase&) { done = true; }), false,
                                  nullptr, true, false);
  ASSERT_TRUE(pump([&] { return done; }));
  EXPECT_EQ(HTTPBase::getHttp(server_.url("/a")), request);
  EXPECT_EQ(request->data, "answer");
  HTTPBase::destroyHttp(request);
  EXPECT_EQ(HTTPBase::getHttp(server_.url("/a")), nullptr);
  EXPECT_EQ(request->url, "");
}

// This request asks to be kept after completion, yet an error still unregisters it. The status is
// therefore copied inside the callback.
TEST_F(FetchTest, ErrorStatusReachesTheErrorCallbackOnlyAndReleases) {
  expectErrorLine("HTTPBase IO错误 : http://");
  expectErrorLine("HTTPByte url : http://");
  int completes = 0, errors = 0, status = 0;
  auto request = HTTPBase::create(
      server_.url("/missing"), rt::makeFunction([&](HTTPBase&) { ++completes; }), false, nullptr, true, false,
      rt::makeFunction([&](HTTPBase& r) {
        ++errors;
        status = r.event.status;
      }));
  ASSERT_TRUE(pump([&] { return errors == 1; }));
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(status, 404);
  EXPECT_EQ(HTTPBase::registeredCount(), 0u);
  EXPECT_EQ(frame::g::log().entries().back()->type, "错误");
  EXPECT_TRUE(logInfos().back().starts_with("HTTPBase IO错误 : " + server_.url("/missing") + " : [IOErrorEvent"));

  int byteErrors = 0;
  // Adding the comparison counts 404 replies alone. With another status the sum would stay 0 and
  // the pump below would fail.
  HTTPByte::create(server_.url("/missing"), rt::makeFunction([&](HTTPByte&) { ++completes; }), {}, false, nullptr,
                   true, true, rt::makeFunction([&](HTTPByte& r) { byteErrors += r.event.status == 404; }));
  ASSERT_TRUE(pump([&] { return byteErrors == 1; }));
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(HTTPByte::registeredCount(), 0u);
}

TEST_F(FetchTest, ByteDownloadCountsProgressAndKeepsTheBytes) {
  std::vector<int> loaded;
  size_t size = 0;
  HTTPByte::create(server_.url("/big"), rt::makeFunction([&](HTTPByte& r) { size = r.data->length(); }),
                   rt::makeFunction([&](HTTPByte& r) {
                     loaded.push_back(r.bytesLoaded);
                     // The new total is already in the list, so the previous one sits at size - 2.
                     // Totals of 150 and then 400 would need a bytesAdd of 250 the second time.
                     EXPECT_EQ(r.bytesAdd, r.bytesLoaded - (loaded.size() > 1 ? loaded[loaded.size() - 2] : 0));
                   }));
  ASSERT_TRUE(pump([&] { return size == 400; }));
  ASSERT_FALSE(loaded.empty());
  // The number of progress calls depends on how the bytes arrive, so the final total is checked
  // and not the count.
  EXPECT_EQ(loaded.back(), 400);
  EXPECT_EQ(HTTPByte::registeredCount(), 0u);
}

TEST_F(FetchTest, ReleasingAPendingRequestCancelsIt) {
  int calls = 0;
  auto request = HTTPBase::create(server_.url("/hold"), rt::makeFunction([&](HTTPBase&) { ++calls; }), false,
                                  nullptr, true, true, rt::makeFunction([&](HTTPBase&) { ++calls; }));
  // Waits until the server has the request, so that the release hits one that is really in flight.
  ASSERT_TRUE(pump([&] { return seen().size() == 1; }));
  HTTPBase::destroyHttp(request);
  server_.open("hold");
  // Gives the late reply time to arrive. Success and error share one counter, so either callback
  // would show up.
  rt::testing::drain(loop(), 30);
  EXPECT_EQ(calls, 0);
}

TEST_F(FetchTest, PicturesAreCachedWeaklyAndServedAtOnce) {
  std::shared_ptr<rt::BitmapData> first;
  HTTPBitmapData::create(server_.url("/png"), rt::makeFunction([&](HTTPBitmapData& r) { first = r.bitmapData; }));
  ASSERT_TRUE(pump([&] { return first != nullptr; }));
  EXPECT_EQ(first->width(), 2);
  EXPECT_EQ(first->getPixel32(1, 2), 0xFF00FF00u);

  bool atOnce = false;
  // A cached picture is delivered before create returns, so no pumping is needed and the server
  // sees no second request.
  HTTPBitmapData::create(server_.url("/png"), rt::makeFunction([&](HTTPBitmapData& r) { atOnce = r.bitmapData == first; }));
  EXPECT_TRUE(atOnce);
  EXPECT_EQ(seen().size(), 1u);

  // Removes the picture from the cache although first still holds it, so the next create has to
  // fetch again.
  HTTPBitmapData::destroyHttp(first);
  EXPECT_EQ(HTTPBitmapData::getHttp(server_.url("/png")), nullptr);
  std::shared_ptr<rt::BitmapData> again;
  HTTPBitmapData::create(server_.url("/png"), rt::makeFunction([&](HTTPBitmapData& r) { again = r.bitmapData; }));
  ASSERT_TRUE(pump([&] { return again != nullptr; }));
  EXPECT_EQ(seen().size(), 2u);
  again.reset();
  EXPECT_EQ(HTTPBitmapData::getHttp(server_.url("/png")), nullptr);  // nobody else held it
}

// Two different failures end in the error callback: a 404 status, and a 200 reply whose text
// cannot be decoded as a picture.
TEST_F(FetchTest, PictureFailuresAndTheServiceFreeFetch) {
  expectErrorLine("HTTPLoader IO错误 : http://");
  int errors = 0;
  HTTPBitmapData::create(server_.url("/missing"), rt::makeFunction([](HTTPBitmapData&) { FAIL(); }),
                         rt::makeFunction([&](HTTPBitmapData&) { ++errors; }));
  HTTPLoader::create(server_.url("/a"), rt::makeFunction([](HTTPLoader&) { FAIL(); }),
                     rt::makeFunction([&](HTTPLoader&) { ++errors; }));  // not a picture
  ASSERT_TRUE(pump([&] { return errors == 2; }));

  int width = 0;
  auto min = HTTPMinBitmapData::create(server_.url("/png"), [&](HTTPMinBitmapData& r) { width = r.bitmapData->width(); });
  ASSERT_TRUE(pump([&] { return width == 2; }));
  // The picture is dropped after the callback, which is why the width was read inside it.
  EXPECT_EQ(min->bitmapData, nullptr);
  auto silent = HTTPMinBitmapData::create(server_.url("/missing"), [](HTTPMinBitmapData&) { FAIL(); });
  // No error callback is given here, so the end of the failed load is seen through loading().
  ASSERT_TRUE(pump([&] { return !silent->loading(); }));
}

}  // namespace
}  // namespace lib
