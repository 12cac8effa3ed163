// The asynchronous HTTP client against the loopback service: what goes out,
// how answers come back on the game thread, and the ways a request fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "engine/world.h"
#include "platform/http.h"
#include "platform/json.h"
#include "support/harness.h"
#include "support/rest_server.h"

namespace {

// The answers delivered to one instance.
class Catcher : public eng::Instance {
 public:
  std::vector<eng::AsyncEvent> got;
  void on_async(const eng::AsyncEvent& e) override {
    if (e.kind == platform::kHttpEvent) got.push_back(e);
  }
};

// Runs frames until `n` answers have come; false only after a minute, a
// guard that fails the test instead of hanging it.
bool pump(test::Harness& h, Catcher& c, size_t n) {
  const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (c.got.size() < n && std::chrono::steady_clock::now() < guard) {
    h.frames(1);
    if (platform::http_pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return c.got.size() >= n;
}

std::string keyed(const test::RestServer& s, const std::string& path) {
  return s.base() + test::RestServer::kAppId + "/" + test::RestServer::kRestKey + "/" + path;
}

struct HttpTest : ::testing::Test {
  test::Harness h;
  test::RestServer server;
  Catcher* c = nullptr;
  void SetUp() override {
    platform::http_attach(h.world());
    c = &h.world().create<Catcher>(0, 0, 0);
  }
};

TEST_F(HttpTest, MethodHeadersAndBodyReachTheServerAndTheAnswerComesBackToItsTarget) {
  platform::HttpRequest r;
  r.method = "PUT";
  r.url = keyed(server, "data/GIFTS/nope?where=a%20%3D%20%27b%27");
  r.headers = {{"Content-Type", "application/json"}, {"user-token", "t"}, {"X-Bad", "a\r\nInjected: 1"}};
  r.body = R"({"a":1})";
  const int id = platform::http_send(r, c->id());
  EXPECT_GE(id, 1);
  ASSERT_TRUE(pump(h, *c, 1));
  EXPECT_EQ(c->got[0].id, id);
  EXPECT_EQ(c->got[0].status, 401);  // the token is not one the server gave
  platform::JsonValue v;
  ASSERT_TRUE(platform::json_decode(c->got[0].result, v));
  EXPECT_EQ(v["code"].number(), 3048);
  auto log = server.log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].method, "PUT");
  EXPECT_EQ(log[0].path, "data/GIFTS/nope");
  EXPECT_NE(log[0].target.find("?where=a%20%3D%20%27b%27"), std::string::npos);
  EXPECT_EQ(log[0].header("content-type"), "application/json");
  EXPECT_EQ(log[0].header("user-token"), "t");
  // A header value with a line break of its own is not sent at all.
  EXPECT_EQ(log[0].header("x-bad"), "");
  EXPECT_EQ(log[0].header("injected"), "");
  EXPECT_EQ(log[0].body, R"({"a":1})");
  EXPECT_EQ(platform::http_pending(), 0);
}

TEST_F(HttpTest, AnswersArriveInTheOrderTheyComeNotTheOrderSent) {
  server.hold_once("users/login");
  platform::HttpRequest slow;
  slow.method = "POST";
  slow.url = keyed(server, "users/login");
  slow.headers = {{"Content-Type", "application/json"}};
  slow.body = "{}";
  const int first = platform::http_send(slow);
  ASSERT_TRUE(server.wait_for_requests(1));
  platform::HttpRequest quick;
  quick.url = keyed(server, "data/GIFTS");
  quick.headers = {{"Content-Type", "application/json"}};
  const int second = platform::http_send(quick);
  ASSERT_TRUE(pump(h, *c, 1));
  server.release();
  ASSERT_TRUE(pump(h, *c, 2));
  EXPECT_EQ(c->got[0].id, second);
  EXPECT_EQ(c->got[0].status, 200);
  EXPECT_EQ(c->got[1].id, first);
  EXPECT_EQ(c->got[1].status, 400);  // the empty log-in
}

TEST_F(HttpTest, RequestsWithoutAnAnswerFail) {
  struct Case {
    const char* what;
    std::string url;
    long timeout_ms;
  } cases[] = {
      {"not a web address", "file:///etc/passwd", 2000},
      {"nobody listens", "http://127.0.0.1:1/", 2000},
      {"the answer takes too long", keyed(server, "data/GIFTS"), 300},
  };
  server.set_fault(test::RestServer::Fault::Hang);
  size_t n = 0;
  for (const auto& cs : cases) {
    platform::HttpRequest r;
    r.url = cs.url;
    r.timeout_ms = cs.timeout_ms;
    const int id = platform::http_send(r);
    ASSERT_TRUE(pump(h, *c, ++n)) << cs.what;
    EXPECT_EQ(c->got.back().id, id) << cs.what;
    EXPECT_EQ(c->got.back().status, platform::kHttpFailed) << cs.what;
    EXPECT_FALSE(c->got.back().extra.empty()) << cs.what;
    EXPECT_EQ(c->got.back().result, "") << cs.what;
  }
}

TEST_F(HttpTest, DownloadsGoIntoTheSaveAreaOnlyOnSuccess) {
  platform::HttpRequest r;
  r.url = keyed(server, "data/GIFTS");
  r.headers = {{"Content-Type", "application/json"}};
  r.download_to = "special/list.json";
  platform::http_send(r);
  ASSERT_TRUE(pump(h, *c, 1));
  EXPECT_EQ(c->got[0].status, 200);
  EXPECT_EQ(c->got[0].extra, "special/list.json");
  EXPECT_EQ(c->got[0].result, "");
  EXPECT_EQ(eng::files::read("special/list.json").value_or("?"), "[]");
  // A failed answer writes nothing; a name outside the save area is refused.
  r.url = keyed(server, "data/GIFTS/missing");
  r.download_to = "special/missing.json";
  platform::http_send(r);
  r.url = keyed(server, "data/GIFTS");
  r.download_to = "../outside.json";
  platform::http_send(r);
  ASSERT_TRUE(pump(h, *c, 3));
  std::sort(c->got.begin(), c->got.end(), [](auto& a, auto& b) { return a.id < b.id; });
  EXPECT_EQ(c->got[1].status, 404);
  EXPECT_FALSE(eng::files::exists("special/missing.json"));
  EXPECT_EQ(c->got[2].status, platform::kHttpFailed);
}

TEST_F(HttpTest, AResetDropsAnswersStillOnTheirWay) {
  server.hold("data/GIFTS");
  platform::HttpRequest r;
  r.url = keyed(server, "data/GIFTS");
  platform::http_send(r);
  EXPECT_EQ(platform::http_pending(), 1);
  ASSERT_TRUE(server.wait_for_requests(1));
  platform::http_reset();
  EXPECT_EQ(platform::http_pending(), 0);
  // The dropped request's answer goes out before a later request is sent;
  // only the later one's answer comes back.
  server.release();
  ASSERT_TRUE(server.wait_for_answers(1));
  r.url = keyed(server, "data/NOTES");
  const int later = platform::http_send(r);
  ASSERT_TRUE(pump(h, *c, 1));
  ASSERT_EQ(c->got.size(), 1u);
  EXPECT_EQ(c->got[0].id, later);
  EXPECT_EQ(platform::http_pending(), 0);
}

}  // namespace
