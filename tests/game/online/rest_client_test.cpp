// The account service client: the encoder, what each request sends (read
// from the loopback service's request log) and every path of the answer
// handler.
#include <gtest/gtest.h>

#include "game/online/rest_client.h"
#include "game/online/account_fixture.h"

using game::global;
using platform::JsonValue;

namespace {

// Each byte outside the allowed set becomes a percent sign and two upper-case hex digits, so the
// three bytes of the euro sign give three escapes. The rows also pin the exceptions: a tilde is
// encoded, while * ( ) and the byte 7F pass through unchanged.
TEST(BeUrlEncode, Table) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {" ", "%20"},
      {"'", "%27"},
      {"=", "%3D"},
      {"~", "%7E"},
      {"\t", "%09"},
      {"%", "%25"},
      {"\xC3\xA9", "%C3%A9"},          // e with acute accent
      {"\xE2\x82\xAC", "%E2%82%AC"},   // euro sign
      {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},  // past U+FFFF: its four UTF-8 bytes
      {"AZaz09-._*()\x7F", "AZaz09-._*()\x7F"},
      {"", ""},
      {"!\"#$&+,/:;<>?@[\\]^`{|}", "%21%22%23%24%26%2B%2C%2F%3A%3B%3C%3E%3F%40%5B%5C%5D%5E%60%7B%7C%7D"},
      {"ownerId = 'a1' and received = 'FALSE'",
       "ownerId%20%3D%20%27a1%27%20and%20received%20%3D%20%27FALSE%27"},
  };
  // The input is printed on failure, since the rows have no names of their own.
  for (const auto& c : cases) EXPECT_EQ(game::scp_be_url_encode(c.in), c.out) << c.in;
}

// The refused list covers an empty id, quotes, spaces, a slash, an id that is already
// percent-encoded and one of 101 characters. The longest accepted id here is a 36-character GUID.
TEST(BePlainId, OnlyLettersDigitsHyphensAndUnderscores) {
  for (const char* ok : {"owner-7", "A1B2_c3", "0A1B2C3D-4E5F-6789-ABCD-EF0123456789"}) EXPECT_TRUE(game::scp_be_plain_id(ok)) << ok;
  for (const std::string& bad : {std::string(), std::string("x' or '1' = '1"), std::string("a b"), std::string("a/b"),
                                  std::string("a%27"), std::string(101, 'a')})
    EXPECT_FALSE(game::scp_be_plain_id(bad)) << bad;
}

// Adds nothing to AccountTest; it gives these tests their own suite name on top of the shared
// fixture.
class BeClientTest : public test::AccountTest {};

TEST_F(BeClientTest, EachRequestSendsItsMethodAddressHeadersAndBody) {
  open();
  game::obj_be_async& b = *holder();
  // The expected bodies of register and log-in hold this digest in place of the password.
  const std::string digest = platform::sha1_hex_utf16("pw");
  struct Case {
    const char* what;
    // The senders run later, in table order, and share the same holder. The row that sets be_token
    // must therefore stay below the rows that expect no user-token header, and directly above the
    // log-out that sends the kept token.
    std::function<void()> send;
    const char* method;
    std::string target;  // below the app id and key
    std::string body;
    std::string token;   // the user-token header sent ("" none)
  } cases[] = {
      {"register", [&] { game::scp_be_register(b, "A+b@x.io", "pw"); }, "POST", "users/register",
       R"({"email":"A+b@x.io","password":")" + digest + "\"}", ""},
      {"log-in", [&] { game::scp_be_login(b, "A+b@x.io", "pw"); }, "POST", "users/login",
       R"({"login":"A+b@x.io","password":")" + digest + "\"}", ""},
      {"data get, no query", [&] { game::scp_be_data_get(b, "GIFTS"); }, "GET", "data/GIFTS", "", ""},
      {"data get, page size", [&] { game::scp_be_data_get(b, "GIFTS", "5"); }, "GET", "data/GIFTS?pageSize=5", "", ""},
      {"data get, empty sort key", [&] { game::scp_be_data_get(b, "GIFTS", "20", "0", ""); }, "GET",
       "data/GIFTS?pageSize=20&offset=0&sortBy=", "", ""},
      {"data get, where", [&] { game::scp_be_data_get(b, "GIFTS", "20", "0", "", "a = 'b c'"); }, "GET",
       "data/GIFTS?pageSize=20&offset=0&sortBy=&where=a%20%3D%20%27b%20c%27", "", ""},
      {"one row", [&] { game::scp_be_data_get_obj(b, "GIFTS", "g1"); }, "GET", "data/GIFTS/g1", "", ""},
      {"save", [&] { JsonValue m = JsonValue::object(); m.set("k", 1); game::scp_be_data_save(b, "NOTES", m); },
       "POST", "data/NOTES", R"({"k":1})", ""},
      {"update", [&] { JsonValue m = JsonValue::object(); m.set("received", "TRUE"); game::scp_be_data_update(b, "GIFTS", "g1", m); },
       "PUT", "data/GIFTS/g1", R"({"received":"TRUE"})", ""},
      {"update, empty where", [&] { game::scp_be_data_update(b, "GIFTS", "g1", JsonValue::object(), std::string()); },
       "PUT", "data/GIFTS/g1?where=", "{}", ""},
      // A row id is one path segment: a slash or query in it is encoded, not followed.
      {"update, odd id", [&] { game::scp_be_data_update(b, "GIFTS", "../users/x?y", JsonValue::object()); },
       "PUT", "data/GIFTS/..%2Fusers%2Fx%3Fy", "{}", ""},
      {"delete", [&] { game::scp_be_data_delete(b, "GIFTS", "g1"); }, "DELETE", "data/GIFTS/g1", "", ""},
      {"token on data requests", [&] { b.be_token = "tok-9"; game::scp_be_data_get(b, "GIFTS"); }, "GET", "data/GIFTS", "", "tok-9"},
      {"log-out with the kept token", [&] { game::scp_be_logout(b); }, "POST", "users/logout", "", "tok-9"},
      {"log-out with a given token", [&] { game::scp_be_logout(b, std::string("tok-3")); }, "POST", "users/logout", "", "tok-3"},
  };
  // The app id and the key are the first two path segments of each request, so the rows list just
  // what follows them.
  const std::string prefix = std::string("/") + test::RestServer::kAppId + "/" + test::RestServer::kRestKey + "/";
  // Counts the requests expected in the server's log so far. Each row must send exactly one, or
  // the counts and the entry read below drift apart.
  size_t n = 0;
  for (const auto& c : cases) {
    c.send();
    // Waits for the request to arrive, not for its answer. Without the wait, the last log entry
    // could still be the one from the row before.
    ASSERT_TRUE(server.wait_for_requests(++n)) << c.what;
    const auto r = server.log().back();
    EXPECT_EQ(r.method, c.method) << c.what;
    EXPECT_EQ(r.target, prefix + c.target) << c.what;
    EXPECT_EQ(r.body, c.body) << c.what;
    // Expected on GET and DELETE too, although their bodies are empty.
    EXPECT_EQ(r.header("content-type"), "application/json") << c.what;
    EXPECT_EQ(r.header("user-token"), c.token) << c.what;
    // Looks for the password as a quoted JSON value, the form it would take if it were sent
    // undigested.
    EXPECT_EQ(r.body.find("\"pw\""), std::string::npos) << c.what;
  }
  // Log-out empties the kept token; register and log-in put up the wait veil, the rest do not.
  EXPECT_EQ(b.be_token, "");
  EXPECT_EQ(game::scp_be_logged_in(b), 0);
  // Counted before answered() is called, because a handled answer fades the veils.
  EXPECT_EQ(w().count<game::obj_online_loading>(), 2);
  ASSERT_TRUE(answered());
}

TEST_F(BeClientTest, EveryAnswerPathOfTheHandler) {
  // The service is given the digest because that is what the client sends; a user stored with the
  // plain password would not match at log-in.
  server.add_user("robin@example.com", platform::sha1_hex_utf16("hunter2"), "owner-7");
  server.add_user("taken@example.com", platform::sha1_hex_utf16("x"), "owner-8");
  using F = test::RestServer::Fault;
  // Shared by codes 3003 and 3006: an empty field is answered with the same text as a wrong
  // password.
  const char* kWrong = "Email or password is incorrect. Please check and try again.";
  struct Case {
    const char* what;
    F fault;
    bool login;  // else register
    const char* email;
    const char* password;
    std::string alert;
    bool logged_in;
  } cases[] = {
      {"register", F::None, false, "new@example.com", "pw", "Account successfully created. Please check your email to authenticate your account before logging in.", false},
      {"register a taken address", F::None, false, "taken@example.com", "pw", "User already exists.", false},
      {"wrong password (3003)", F::None, true, "robin@example.com", "nope", kWrong, false},
      {"empty field (3006)", F::None, true, "", "", kWrong, false},
      {"authentication needed", F::AuthNeeded, true, "robin@example.com", "hunter2", "User info could not be retrieved.", false},
      {"a 500 page that is not JSON", F::Html500, true, "robin@example.com", "hunter2", game::kBeNoAnswerText, false},
      {"an error without a code", F::ErrorNoCode, true, "robin@example.com", "hunter2", game::kBeNoAnswerText, false},
      {"log-in", F::None, true, "robin@example.com", "hunter2", "", true},
  };
  // Each case opens the screen and closes it again, so no alert, veil or logged-in area carries
  // over into the next one.
  for (const auto& c : cases) {
    open();
    server.set_fault(c.fault);
    global.be_email = c.email;
    global.be_password = c.password;
    // The answer is held until the veil has been seen: a quick one would take it away first.
    server.hold_once(c.login ? "users/login" : "users/register");
    ASSERT_TRUE(h.tap(c.login ? "obj_be_login_desktop" : "obj_be_register_desktop")) << c.what;
    ASSERT_TRUE(w().exists<game::obj_online_loading>()) << c.what;
    server.release();
    ASSERT_TRUE(answered()) << c.what;
    // An empty expected text means that no alert may appear, which is the case for the successful
    // log-in.
    EXPECT_EQ(alert(), c.alert) << c.what;
    EXPECT_EQ(global.menuArea, c.logged_in ? "BE Logged In" : "BE Marrowfen Nest") << c.what;
    // The veil fades over several frames after the answer, so its absence is checked after 16
    // frames and not at once.
    h.frames(16);
    EXPECT_FALSE(w().exists<game::obj_online_loading>()) << c.what;
    if (!alert().empty()) tap_away();
    // Clears the fault so that it does not reach the next case.
    server.set_fault(F::None);
    if (c.logged_in) {
      EXPECT_EQ(global.be_ownerId, "owner-7");
      // A search with rfind from position 0 matches at the very start or not at all, so this
      // checks that the token begins with "tok-" without knowing the rest.
      EXPECT_EQ(holder()->be_token.rfind("tok-", 0), 0u);
    }
    ASSERT_TRUE(h.tap("obj_btn_close")) << c.what;
    h.frames(6);
    ASSERT_EQ(screen(), nullptr) << c.what;
  }
  // A code's own message is logged with it; the digest, password and token never are.
  EXPECT_TRUE(logged("code: 3003"));
  // Goes through the lines gathered over all the cases. Searching for the prefix "tok-" catches
  // whichever token the service handed out.
  for (const auto& l : lines) {
    EXPECT_EQ(l.find("hunter2"), std::string::npos) << l;
    EXPECT_EQ(l.find(platform::sha1_hex_utf16("hunter2")), std::string::npos) << l;
    EXPECT_EQ(l.find("tok-"), std::string::npos) << l;
  }
}

TEST_F(BeClientTest, NoAnswerOrTooLateAnAnswerFadesTheVeilAndSaysSo) {
  open();
  // Set on the holder, so it has to come after open(). The short limit keeps the wait for the
  // hanging request brief.
  holder()->timeoutMs = 300;
  server.set_fault(test::RestServer::Fault::Hang);
  global.be_email = "robin@example.com";
  ASSERT_TRUE(h.tap("obj_be_login_desktop"));
  ASSERT_TRUE(until([&] { return !alert().empty(); }));
  EXPECT_EQ(alert(), game::kBeNoAnswerText);
  h.frames(16);
  EXPECT_FALSE(w().exists<game::obj_online_loading>());
  // The alert has to go before the second attempt: the wait below ends as soon as any alert text
  // is present, so a leftover one would satisfy it immediately.
  tap_away();
  // Nobody listening at all.
  server.stop();
  ASSERT_TRUE(h.tap("obj_be_register_desktop"));
  ASSERT_TRUE(until([&] { return !alert().empty(); }));
  EXPECT_EQ(alert(), game::kBeNoAnswerText);
  // A failed register leaves the player in the logged-out area.
  EXPECT_EQ(global.menuArea, "BE Marrowfen Nest");
}

TEST_F(BeClientTest, OnlyTheNewestRequestsAnswerIsHandled) {
  server.add_user("robin@example.com", platform::sha1_hex_utf16("hunter2"), "owner-7");
  open();
  // The first press's answer comes last and must change nothing.
  server.hold_once("users/login");
  global.be_email = "robin@example.com";
  global.be_password = "wrong";
  ASSERT_TRUE(h.tap("obj_be_login_desktop"));
  // Makes sure that the first press's request is the one being held. If the second press overtook
  // it, the hold would catch the good log-in instead.
  ASSERT_TRUE(server.wait_for_requests(1));
  global.be_password = "hunter2";
  ASSERT_TRUE(h.tap("obj_be_login_desktop"));
  // The second answer arrives while the first is still held, so the log-in completes with the
  // older request outstanding.
  ASSERT_TRUE(until([&] { return global.menuArea == "BE Logged In"; }));
  server.release();
  ASSERT_TRUE(answered());
  // The held answer is for a wrong password. Had it been handled, it would have raised the alert
  // and logged code 3003.
  EXPECT_EQ(alert(), "");
  EXPECT_FALSE(logged("code: 3003"));
  // Every veil faded with the tracked answer, also the first press's.
  h.frames(16);
  EXPECT_FALSE(w().exists<game::obj_online_loading>());

  // A report for any other id fades no veil and changes nothing.
  auto& veil = game::scp_online_loading_show(*holder(), 0, 0);
  eng::AsyncEvent e;
  e.kind = "http";
  // An id that differs from the tracked one. The body carries an error that would raise an alert
  // if the handler took it.
  e.id = holder()->be_request + 100;
  e.status = 200;
  e.result = R"({"code":3003,"message":"x"})";
  w().post_async(e);
  h.frames(2);
  // Zero means that the veil has not begun to fade.
  EXPECT_EQ(veil.ending, 0);
  EXPECT_EQ(alert(), "");
}

TEST_F(BeClientTest, GiftsAnswersRebuildTheTableOnlyForGiftRows) {
  open();
  game::obj_be_async& b = *holder();
  // The starting value, 0 in the first cell, is what the two checks below compare against to show
  // that the table was left alone.
  EXPECT_TRUE(global.giftArray.get(0, 0) == eng::Value(0));
  // No rows: the table stays as it was.
  game::scp_be_data_get(b, "GIFTS", "20", "0", "", "ownerId = 'nobody'");
  ASSERT_TRUE(answered());
  EXPECT_TRUE(logged("No maps in the list."));
  EXPECT_TRUE(global.giftArray.get(0, 0) == eng::Value(0));
  // Rows of another table leave it too.
  JsonValue note = JsonValue::object();
  note.set("text", "hi");
  server.add_row("NOTES", note);
  game::scp_be_data_get(b, "NOTES");
  ASSERT_TRUE(answered());
  EXPECT_TRUE(logged("mapClass: NOTES"));
  EXPECT_TRUE(global.giftArray.get(0, 0) == eng::Value(0));
  // Gift rows: six columns in order, a missing key leaves 0, other keys are left out.
  JsonValue g = JsonValue::object();
  g.set("objectId", "g1");
  g.set("type", "Toy");
  // A JSON number, read back below with num(), while the text columns are read with str().
  g.set("itemID", 3);
  g.set("received", "FALSE");
  g.set("extra", "ignored");
  server.add_row("GIFTS", g);
  game::scp_be_data_get(b, "GIFTS");
  ASSERT_TRUE(answered());
  const eng::Table& t = global.giftArray;
  EXPECT_EQ(t.str(0, game::GIFT_OBJECT_ID), "g1");
  EXPECT_EQ(t.num(0, game::GIFT_ITEM_ID), 3);
  EXPECT_EQ(t.str(0, game::GIFT_TYPE), "Toy");
  // The row has no quantity and no notes, so both cells hold the number 0, not an empty string.
  EXPECT_TRUE(t.get(0, game::GIFT_QUANTITY) == eng::Value(0));
  EXPECT_EQ(t.str(0, game::GIFT_RECEIVED), "FALSE");
  EXPECT_TRUE(t.get(0, game::GIFT_NOTES) == eng::Value(0));
  // One gift row gives a height of exactly 1.
  EXPECT_EQ(t.height(), 1);
}

TEST_F(BeClientTest, WithoutServiceSettingsNothingIsSent) {
  struct Case {
    const char* what;
    std::string base, app, key;
  } cases[] = {
      {"no address", "", test::RestServer::kAppId, test::RestServer::kRestKey},
      {"not a web address", "ftp://127.0.0.1/", test::RestServer::kAppId, test::RestServer::kRestKey},
      {"no key", server.base(), test::RestServer::kAppId, ""},
      {"a key not in GUID form", server.base(), test::RestServer::kAppId, "../../users/logout"},
  };
  // The settings are put in place before open(), because the screen already shows the notice when
  // it is first drawn.
  for (const auto& c : cases) {
    global.beBaseUrl = c.base;
    global.beAppId = c.app;
    global.beRestKey = c.key;
    open();
    EXPECT_TRUE(h.drew(game::kBeNotAvailableText)) << c.what;
    ASSERT_TRUE(h.tap("obj_be_login_desktop"));
    // Checked straight after the tap, without waiting: the refusal comes from the client itself,
    // not from an answer.
    EXPECT_EQ(alert(), game::kBeNotAvailableText) << c.what;
    EXPECT_FALSE(w().exists<game::obj_online_loading>()) << c.what;
    tap_away();
    ASSERT_TRUE(h.tap("obj_btn_close"));
    h.frames(6);
  }
  // The two checks complement each other. The first two cases do not point at the loopback
  // service, so its log alone would say nothing about them; the pending count covers those.
  EXPECT_EQ(platform::http_pending(), 0);
  EXPECT_TRUE(server.log().empty());
}

}  // namespace

namespace {

TEST_F(BeClientTest, AnswersAfterTheScreenClosedReachNothing) {
  open();
  server.hold("data/GIFTS");
  game::scp_be_data_get(*holder(), "GIFTS");
  // The request must have reached the service before the screen closes, so that its answer really
  // is outstanding at that moment.
  ASSERT_TRUE(server.wait_for_requests(1));
  ASSERT_TRUE(h.tap("obj_btn_close"));
  ASSERT_EQ(screen(), nullptr);
  server.release();
  ASSERT_TRUE(answered());
  // This line would be logged if the data answer were handled. Its absence shows that the late
  // answer found no handler, and the holder must not be used after the close either.
  EXPECT_FALSE(logged("HTTP Response: Get Data"));
}

}  // namespace

namespace {

TEST_F(BeClientTest, TheRowRequestsAnswersAreLoggedByKind) {
  server.add_user("robin@example.com", platform::sha1_hex_utf16("hunter2"), "owner-7");
  open();
  game::obj_be_async& b = *holder();
  JsonValue row = JsonValue::object();
  row.set("text", "hi");
  // A row that carries a key named like the token header. The one-row case logs the row as JSON,
  // and the last check expects this value to be missing from it.
  row.set("user-token", "tok-secret");
  const std::string id = server.add_row("NOTES", row);
  struct Case {
    const char* what;
    // Order matters here: the one-row case reads the same row that the delete case removes.
    std::function<void()> send;
    const char* line;
  } cases[] = {
      {"one row", [&] { game::scp_be_data_get_obj(b, "NOTES", id); }, "Get DATA Object JSON: {"},
      {"save", [&] { JsonValue m = JsonValue::object(); m.set("text", "new"); game::scp_be_data_save(b, "NOTES", m); },
       "HTTP Response: DATA SAVE"},
      {"delete", [&] { game::scp_be_data_delete(b, "NOTES", id); }, "HTTP Response: DELETE OBJECT"},
      {"log-in, then log-out with its token",
       [&] {
         game::scp_be_login(b, "robin@example.com", "hunter2");
         // The log-in must be answered first, since the token that log-out sends comes from that
         // answer. A failed ASSERT leaves just this lambda; the loop carries on with its own
         // checks.
         ASSERT_TRUE(answered());
         game::scp_be_logout(b);
       },
       "HTTP Response: LOG OUT"},
  };
  for (const auto& c : cases) {
    c.send();
    ASSERT_TRUE(answered()) << c.what;
    // The four expected lines all differ, so a line logged by an earlier case cannot satisfy a
    // later one.
    EXPECT_TRUE(logged(c.line)) << c.what;
    EXPECT_EQ(alert(), "") << c.what;
  }
  EXPECT_TRUE(server.row("NOTES", id).is_null());  // the delete reached the row
  EXPECT_FALSE(logged("tok-secret"));
}

}  // namespace
