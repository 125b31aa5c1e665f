/*
 * Runs HttpClient against a local test server and against files on disk, and checks the events a
 * load reports. Events supplies the handlers and records what they receive; fetch starts a load
 * and pumps the loop until a response or an error arrives. Tests that need to stop halfway use
 * server paths that wait at a named gate, which the test opens once it has looked at the partial
 * state. Timeouts are triggered by moving the loop's clock, not by waiting.
 */
#include "engine/http/HttpClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/engine/http/TestHttpServer.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

using testing::drain;
using testing::pumpUntil;
using testing::TestHttpServer;

// Everything one load reported, in order.
struct Events {
  // Keeps the sequence of callbacks apart from their data, so that a test can check order and
  // repetition even though status, response and error hold just the latest value.
  std::vector<std::string> order;
  std::optional<HttpStatus> status;
  std::vector<std::pair<uint64_t, uint64_t>> progress;
  std::optional<HttpResponse> response;
  std::optional<HttpError> error;

  bool done() const { return response || error; }
  size_t count() const { return order.size(); }
  // The callbacks capture this, so the object must stay in place while the load can still report.
  // Copying or moving it earlier would leave them writing to the old object.
  HttpHandlers handlers() {
    HttpHandlers on;
    on.onStatus = [this](const HttpStatus& s) {
      order.push_back("status");
      status = s;
    };
    on.onProgress = [this](uint64_t loaded, uint64_t total) {
      order.push_back("progress");
      progress.emplace_back(loaded, total);
    };
    on.onComplete = [this](const HttpResponse& r) {
      order.push_back("complete");
      response = r;
    };
    on.onError = [this](const HttpError& e) {
      order.push_back("error");
      error = e;
    };
    return on;
  }
};

std::string bodyText(const HttpBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Serves canned responses by path; anything else is a 404.
void serveCanned(const TestHttpServer::Request& r, TestHttpServer::Connection& c) {
  if (r.target == "/hello") {
    c.respond(200, "hello world", "Content-Type: text/plain\r\nX-Tag: one\r\n");
  } else if (r.target == "/empty") {
    c.respond(204, "");
  } else if (r.target == "/chunked") {
    // Chunks of 5 and 3 bytes, then the zero-size chunk that ends the body: 8 bytes in all, with
    // no Content-Length to announce them.
    c.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
    c.send("5\r\nabcde\r\n3\r\nfgh\r\n0\r\n\r\n");
  } else if (r.target == "/slow") {
    // Sends half of the promised 10 bytes and then waits at the gate, which gives tests a fixed
    // point in the middle of a download.
    c.send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\n12345");
    if (c.wait("slow")) c.send("67890");
  } else if (r.target == "/never") {
    // No test opens this gate, so a load of this path has to be ended from the client's side.
    c.wait("never");
  } else if (r.target == "/echo") {
    c.respond(200, r.method + " " + r.header("content-type") + " " + r.body);
  } else if (r.target.starts_with("/query")) {
    c.respond(200, r.target);
  } else if (r.target == "/range") {
    const std::string data = "0123456789";
    // The end of a byte range is inclusive: 2-5 is four bytes from offset 2, "2345".
    if (r.header("range") == "bytes=2-5") c.respond(206, data.substr(2, 4), "Content-Range: bytes 2-5/10\r\n");
    else c.respond(200, data);
  } else if (r.target == "/headers") {
    c.respond(200, r.header("x-one") + "|" + r.header("x-two"));
  } else if (r.target.starts_with("/hop")) {
    // Position 4 is just past "/hop". /hop5 redirects to /hop4 and so on down to /hop0, which
    // makes five redirects before "landed".
    const int hop = std::stoi(r.target.substr(4));
    if (hop > 0) c.respond(302, "", "Location: /hop" + std::to_string(hop - 1) + "\r\n");
    else c.respond(200, "landed");
  } else if (r.target == "/tofile") {
    c.respond(302, "", "Location: file:///etc/hostname\r\n");
  } else if (r.target == "/error") {
    c.respond(500, "broken");
  } else {
    c.respond(404, "no such page");
  }
}

class HttpClientTest : public rt::testing::LoopTest {
 protected:
  HttpClientTest() : server_(serveCanned), http_(std::make_unique<HttpClient>(loop())) {}

  // Starts a load and pumps frames until it ends.
  Events fetch(HttpRequest request) {
    Events events;
    auto load = http_->load(std::move(request), events.handlers());
    // EXPECT_TRUE rather than ASSERT_TRUE, because a fatal assertion returns without a value and
    // does not compile in a function that returns Events. Callers therefore check response or
    // error themselves.
    EXPECT_TRUE(pumpUntil(loop(), [&] { return events.done(); })) << "the load did not end";
    return events;
  }
  Events get(const std::string& path) {
    HttpRequest request;
    request.url = server_.url(path);
    return fetch(std::move(request));
  }

  // Members are destroyed in reverse order, so the client goes first, while the server still
  // exists. The client sits behind a pointer so that a test can destroy it early.
  TestHttpServer server_;
  std::unique_ptr<HttpClient> http_;
};

TEST_F(HttpClientTest, GetDeliversStatusProgressAndBodyInOrder) {
  const Events e = get("/hello");
  ASSERT_TRUE(e.response) << (e.error ? e.error->message : "");
  EXPECT_EQ(e.order.front(), "status");
  EXPECT_EQ(e.order.back(), "complete");
  EXPECT_EQ(e.status->code, 200);
  EXPECT_EQ(e.response->text(), "hello world");
  EXPECT_EQ(e.response->header("content-type"), "text/plain");
  // The server sent X-Tag, so the lookup ignores case.
  EXPECT_EQ(e.response->header("X-TAG"), "one");
  ASSERT_FALSE(e.progress.empty());
  EXPECT_EQ(e.progress.back(), (std::pair<uint64_t, uint64_t>{11, 11}));
  EXPECT_EQ(http_->activeCount(), 0u);
}

TEST_F(HttpClientTest, ChunkedBodyHasUnknownTotal) {
  const Events e = get("/chunked");
  ASSERT_TRUE(e.response);
  EXPECT_EQ(e.response->text(), "abcdefgh");
  ASSERT_FALSE(e.progress.empty());
  // Without a Content-Length the total is reported as 0, even in the last call, when all 8 bytes
  // are in.
  EXPECT_EQ(e.progress.back(), (std::pair<uint64_t, uint64_t>{8, 0}));
}

TEST_F(HttpClientTest, EmptySuccessCompletesWithoutProgress) {
  const Events e = get("/empty");
  ASSERT_TRUE(e.response);
  EXPECT_EQ(e.response->status, 204);
  EXPECT_TRUE(e.progress.empty());
  EXPECT_EQ(e.order, (std::vector<std::string>{"status", "complete"}));
}

TEST_F(HttpClientTest, NonSuccessStatusIsAnErrorCarryingTheStatus) {
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  const Case cases[] = {{"/missing", 404, "no such page"}, {"/error", 500, "broken"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Events e = get(c.path);
    ASSERT_TRUE(e.error);
    EXPECT_FALSE(e.response);
    EXPECT_EQ(e.error->kind, HttpErrorKind::Status);
    EXPECT_EQ(e.error->status, c.status);
    // The body of an error page is kept in the error, although no progress was reported for it.
    EXPECT_EQ(bodyText(e.error->body), c.body);
    EXPECT_EQ(e.order, (std::vector<std::string>{"status", "error"}));  // an error page is not progress
    EXPECT_EQ(e.status->code, c.status);
  }
}

TEST_F(HttpClientTest, ProgressStreamsBeforeTheBodyEnds) {
  Events e;
  HttpRequest request;
  request.url = server_.url("/slow");
  auto load = http_->load(request, e.handlers());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return !e.progress.empty(); }));
  // The server is held at its gate, so the first report has to be 5 of 10.
  EXPECT_EQ(e.progress.front(), (std::pair<uint64_t, uint64_t>{5, 10}));
  EXPECT_FALSE(e.done());
  server_.open("slow");
  ASSERT_TRUE(pumpUntil(loop(), [&] { return e.done(); }));
  ASSERT_TRUE(e.response);
  EXPECT_EQ(e.response->text(), "1234567890");
  EXPECT_EQ(e.progress.back(), (std::pair<uint64_t, uint64_t>{10, 10}));
}

TEST_F(HttpClientTest, PostSendsVariablesInOrderPercentEncoded) {
  HttpRequest request;
  request.url = server_.url("/echo");
  request.method = HttpMethod::Post;
  UrlVariables form;
  form.add("z", "1");
  // Names and values are both encoded, so a & or = inside them cannot be read as a separator:
  // x&y=z becomes x%26y%3Dz. The name z is added twice, and both entries stay in their places.
  form.add("a b", "x&y=z");
  form.add("名", "张三");
  form.add("z", "2");
  request.data = form;
  const Events e = fetch(request);
  ASSERT_TRUE(e.response);
  EXPECT_EQ(e.response->text(),
            "POST application/x-www-form-urlencoded z=1&a%20b=x%26y%3Dz&%E5%90%8D=%E5%BC%A0%E4%B8%89&z=2");
}

TEST_F(HttpClientTest, PostSendsRawBytesWithTheirContentType) {
  HttpRequest request;
  request.url = server_.url("/echo");
  request.method = HttpMethod::Post;
  // The zero byte and 0xFF would not survive handling as C text or UTF-8.
  request.data = HttpBytes{'a', 0, 'b', 0xFF};
  request.contentType = "application/x-amf";
  const Events e = fetch(request);
  ASSERT_TRUE(e.response);
  // The length is given because the literal contains a NUL: 23 characters up to the last space
  // plus 4 body bytes make 27.
  EXPECT_EQ(bodyText(e.response->body), std::string("POST application/x-amf a\0b\xFF", 27));
}

TEST_F(HttpClientTest, GetPutsVariablesIntoTheQuery) {
  HttpRequest request;
  // This address already has a query, so the variables are joined with &. The address without one
  // below gets a ? instead.
  request.url = server_.url("/query?v=1");
  UrlVariables query;
  query.add("id", "7");
  query.add("name", "a/b");
  request.data = query;
  const Events e = fetch(request);
  ASSERT_TRUE(e.response);
  EXPECT_EQ(e.response->text(), "/query?v=1&id=7&name=a%2Fb");

  request.url = server_.url("/query");
  // Raw bytes go into the query as they are; encoding them again would turn %20 into %2520.
  request.data = HttpBytes{'k', '=', '%', '2', '0'};  // already encoded
  const Events raw = fetch(request);
  ASSERT_TRUE(raw.response);
  EXPECT_EQ(raw.response->text(), "/query?k=%20");

  request.data = HttpBytes{'k', '=', ' ', '\r', '\n', 'X'};
  const Events unencoded = fetch(request);
  ASSERT_TRUE(unencoded.error);
  // The first two loads reached the server. The third, with a bare space and a line break in its
  // query, failed before a request was sent.
  EXPECT_EQ(server_.requests(), 2);
}

TEST_F(HttpClientTest, RequestHeadersAreSent) {
  HttpRequest request;
  request.url = server_.url("/range");
  request.headers = {{"Range", "bytes=2-5"}};
  const Events e = fetch(request);
  ASSERT_TRUE(e.response);
  EXPECT_EQ(e.response->status, 206);
  EXPECT_EQ(e.response->text(), "2345");
  EXPECT_EQ(e.response->header("Content-Range"), "bytes 2-5/10");
}

TEST_F(HttpClientTest, HeaderThatWouldSmuggleALineIsRefused) {
  HttpRequest request;
  request.url = server_.url("/headers");
  // Written out as it stands, this value would end its line and begin a second header. The load
  // fails as a whole, and the server's count stays at 0.
  request.headers = {{"X-One", "a\r\nX-Two: injected"}};
  const Events e = fetch(request);
  ASSERT_TRUE(e.error);
  EXPECT_EQ(e.error->kind, HttpErrorKind::Io);
  EXPECT_EQ(server_.requests(), 0);
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimit) {
  // Five redirects are still followed; /hop6 would need a sixth and ends as an Io error. The
  // response carries the address it finally came from, /hop0.
  const Events five = get("/hop5");
  ASSERT_TRUE(five.response) << (five.error ? five.error->message : "");
  EXPECT_EQ(five.response->text(), "landed");
  EXPECT_EQ(five.response->url, server_.url("/hop0"));
  EXPECT_EQ(five.status->code, 200);

  const Events six = get("/hop6");
  ASSERT_TRUE(six.error);
  EXPECT_EQ(six.error->kind, HttpErrorKind::Io);
}

TEST_F(HttpClientTest, RedirectToAFileIsRefused) {
  const Events e = get("/tofile");
  ASSERT_TRUE(e.error);
  // A file address is accepted when it is requested directly, as the table in HttpFileTest shows,
  // but not as the target of a redirect from a server.
  EXPECT_EQ(e.error->kind, HttpErrorKind::Security);
}

TEST_F(HttpClientTest, ConnectionRefusedIsAnIoError) {
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(testing::refusedPort()) + "/";
  const Events e = fetch(request);
  ASSERT_TRUE(e.error);
  EXPECT_EQ(e.error->kind, HttpErrorKind::Io);
  // No response line was received, so there is no status event before the error.
  EXPECT_EQ(e.order, (std::vector<std::string>{"error"}));
}

TEST_F(HttpClientTest, TotalTimeOutFollowsTheLoopClock) {
  Events e;
  HttpRequest request;
  request.url = server_.url("/never");
  request.timeoutMs = 2000;
  auto load = http_->load(request, e.handlers());
  // Waits until the request has arrived, so that the time limit is tested on a load that is
  // waiting for its answer.
  ASSERT_TRUE(pumpUntil(loop(), [&] { return server_.requests() == 1; }));
  advance(1999);
  // Pumping frames does not move the clock, so the load stands at 1999 of 2000 however long the
  // frames take. The single step that follows reaches the limit exactly.
  drain(loop(), 5);
  EXPECT_FALSE(e.done());
  advance(1);
  loop().runFrame();
  ASSERT_TRUE(e.error);
  EXPECT_EQ(e.error->kind, HttpErrorKind::Timeout);
  EXPECT_EQ(http_->activeCount(), 0u);
}

TEST_F(HttpClientTest, ConnectTimeOutWhenThePeerNeverAccepts) {
  // Declared before the load, so the listener still exists when the load's subscription is
  // destroyed.
  testing::FullBacklogListener stuck;
  Events e;
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(stuck.port()) + "/";
  request.connectTimeoutMs = 5000;
  auto load = http_->load(request, e.handlers());
  // Gives the connection attempt real frames to work with; it must stay pending until the clock is
  // moved.
  drain(loop(), 20);
  EXPECT_FALSE(e.done());
  advance(5000);
  loop().runFrame();
  ASSERT_TRUE(e.error);
  EXPECT_EQ(e.error->kind, HttpErrorKind::Timeout);
}

TEST_F(HttpClientTest, CancelMidDownloadStopsEveryCallback) {
  Events e;
  HttpRequest request;
  request.url = server_.url("/slow");
  Subscription load = http_->load(request, e.handlers());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return !e.progress.empty(); }));
  // The count is taken before the cancel. Opening the gate afterwards lets the server try to send
  // the rest, which must not add an event.
  const size_t seen = e.count();
  load.reset();
  EXPECT_EQ(http_->activeCount(), 0u);
  server_.open("slow");
  drain(loop(), 30);
  EXPECT_EQ(e.count(), seen);
}

TEST_F(HttpClientTest, CancelFromInsideItsOwnCallbackIsSafe) {
  Events e;
  // Declared first so that the handler can capture it, and assigned when load() returns. This
  // relies on callbacks not running inside load(), since a reset there would act on an empty
  // subscription.
  Subscription load;
  HttpHandlers on = e.handlers();
  auto recordStatus = on.onStatus;
  // The recording has to come before the reset: once the closure is destroyed, its captures may
  // not be read. The original handler was copied out above because this assignment replaces it.
  on.onStatus = [&](const HttpStatus& s) {
    recordStatus(s);
    load.reset();  // destroys the handler that is running
  };
  HttpRequest request;
  request.url = server_.url("/hello");
  load = http_->load(request, std::move(on));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return e.status.has_value(); }));
  drain(loop(), 10);
  EXPECT_EQ(e.order, (std::vector<std::string>{"status"}));
}

TEST_F(HttpClientTest, DestroyingTheClientInsideACallbackEndsEverything) {
  Events first, second;
  HttpHandlers on = first.handlers();
  // The slow path holds both loads half finished, so the client is destroyed with its own callback
  // on the stack and a second load open. Neither may report completion or an error afterwards.
  on.onProgress = [&](uint64_t, uint64_t) { http_.reset(); };
  HttpRequest slow;
  slow.url = server_.url("/slow");
  auto a = http_->load(slow, std::move(on));
  auto b = http_->load(slow, second.handlers());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return http_ == nullptr; }));
  server_.open("slow");
  drain(loop(), 10);
  EXPECT_FALSE(first.done());
  EXPECT_FALSE(second.done());
  a.reset();  // after the client: harmless
}

TEST_F(HttpClientTest, CallbacksNeverRunInsideLoad) {
  Events e;
  HttpRequest request;
  // The scheme could be rejected at once, yet the error waits for the next frame, when the caller
  // already holds the subscription.
  request.url = "ftp://127.0.0.1/x";
  auto load = http_->load(request, e.handlers());
  EXPECT_EQ(e.count(), 0u);
  loop().runFrame();
  ASSERT_TRUE(e.error);
  EXPECT_EQ(e.error->kind, HttpErrorKind::Security);
}

class HttpFileTest : public rt::testing::LoopTest {
 protected:
  HttpFileTest() : http_(loop()) {
    // The process id keeps test runs that overlap from sharing a directory.
    root_ = std::filesystem::temp_directory_path() / ("http_file_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "app" / "config");
    write(root_ / "app" / "config" / "a b.txt", "inside");
    // Placed one level above the base directory app, so that a single step too far up would reach
    // it.
    write(root_ / "secret.txt", "outside");
    http_.setBaseDirectory(root_ / "app");
  }
  ~HttpFileTest() override { std::filesystem::remove_all(root_); }

  static void write(const std::filesystem::path& path, std::string_view bytes) {
    // The explicit size lets zero bytes through, and the unnamed stream closes the file at the end
    // of the statement.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  Events fetch(const std::string& url) {
    Events events;
    HttpRequest request;
    request.url = url;
    auto load = http_.load(request, events.handlers());
    EXPECT_TRUE(pumpUntil(loop(), [&] { return events.done(); }));
    return events;
  }

  std::filesystem::path root_;
  HttpClient http_;
};

TEST_F(HttpFileTest, AddressesResolveInsideTheBaseDirectoryOnly) {
  struct Case {
    std::string url;
    std::optional<std::string> body;  // nullopt: an error of `kind`
    HttpErrorKind kind = HttpErrorKind::Io;
  };
  const Case cases[] = {
      {"config/a b.txt", "inside"},
      {"config/a%20b.txt?v=3", "inside"},
      {"./config/../config/a b.txt", "inside"},
      {"app:/config/a b.txt", "inside"},
      {"/config/a b.txt", "inside"},
      {"file://" + (root_ / "secret.txt").string(), "outside"},  // absolute file addresses may go anywhere
      {"../secret.txt", std::nullopt, HttpErrorKind::Security},
      {"config/../../secret.txt", std::nullopt, HttpErrorKind::Security},
      {"config/%2e%2e/%2E%2E/secret.txt", std::nullopt, HttpErrorKind::Security},
      {"app:/../secret.txt", std::nullopt, HttpErrorKind::Security},
      {"file://elsewhere/etc/hostname", std::nullopt, HttpErrorKind::Security},
      {"javascript:alert(1)", std::nullopt, HttpErrorKind::Security},
      {"config/missing.txt", std::nullopt, HttpErrorKind::Io},
      {"config", std::nullopt, HttpErrorKind::Io},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const Events e = fetch(c.url);
    if (c.body) {
      ASSERT_TRUE(e.response) << (e.error ? e.error->message : "");
      EXPECT_EQ(e.response->text(), *c.body);
      // No HTTP exchange takes place for a file, so the status event carries 0.
      EXPECT_EQ(e.status->code, 0);
    } else {
      ASSERT_TRUE(e.error);
      EXPECT_EQ(e.error->kind, c.kind);
    }
  }
}

TEST_F(HttpFileTest, LargeBinaryFileArrivesInSlicesWithProgress) {
  // The 5 extra bytes keep the size from being a round number, so the last slice is likely to be a
  // short one. The values include zeros and bytes above 127, which a text conversion could damage.
  std::string bytes(2 * 1024 * 1024 + 5, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  write(root_ / "app" / "big.bin", bytes);
  const Events e = fetch("big.bin");
  ASSERT_TRUE(e.response);
  EXPECT_EQ(bodyText(e.response->body), bytes);
  ASSERT_GE(e.progress.size(), 3u);
  EXPECT_EQ(e.progress.front().second, bytes.size());
  // The first report must fall short of the total; otherwise the file came in one piece.
  EXPECT_LT(e.progress.front().first, bytes.size());
  EXPECT_EQ(e.progress.back().first, bytes.size());
}

TEST(UrlVariables, EncodesUnreservedCharactersOnly) {
  struct Case {
    const char* text;
    const char* want;
  };
  // A space becomes %20 rather than +, and a real + becomes %2B, so the two stay distinct.
  // Encoding works on UTF-8 bytes: é is two bytes and gives %C3%A9.
  const Case cases[] = {{"AZaz09-_.~", "AZaz09-_.~"}, {"a b", "a%20b"}, {"&=+%?/#", "%26%3D%2B%25%3F%2F%23"},
                        {"é", "%C3%A9"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(percentEncode(c.text), c.want);
  }
  UrlVariables empty;
  EXPECT_EQ(empty.encode(), "");
}

}  // namespace
}  // namespace rt
