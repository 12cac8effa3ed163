/*
 * Plays a REST backend with users, tokens and tables of rows, all kept in memory. Each request is
 * logged, possibly held, then given the chosen fault or a real answer, and finally counted as
 * answered. Tests steer this from their own thread: they fill tables, hold and release requests,
 * and wait for the log or the answer count to grow. The state in Impl is shared between the two
 * sides under one mutex, and one condition variable announces its changes. Stopping must wake the
 * held handlers first, or the join would wait for them.
 */
#include "support/rest_server.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <condition_variable>

#include "support/loopback.h"

namespace test {

using platform::JsonValue;

namespace {

// Only a guard: a test that waits on the server fails after it instead of hanging.
constexpr auto kGuard = std::chrono::minutes(1);

// The body of a refusal: a numeric code and a message.
JsonValue error(double code, const std::string& message) {
  JsonValue v = JsonValue::object();
  v.set("code", code);
  v.set("message", message);
  return v;
}

// One condition of a where clause: key = 'value' ('' stands for a quote).
struct Cond {
  std::string key, value;
};

// Parses "a = 'x' and b = 'y' or c = 'z'" (left to right); false when malformed.
bool parse_where(const std::string& s, std::vector<Cond>& conds, std::vector<std::string>& joins) {
  // `i` moves through the text once. Each round reads a key, an equals sign and a quoted value,
  // then either ends or reads a joining word, so on success `joins` has one entry fewer than
  // `conds`.
  size_t i = 0;
  auto skip = [&] {
    while (i < s.size() && s[i] == ' ') ++i;
  };
  for (;;) {
    skip();
    Cond c;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) c.key += s[i++];
    skip();
    // Also catches a dangling join: after "a = 'x' and" the next round finds no key.
    if (c.key.empty() || i >= s.size() || s[i] != '=') return false;
    ++i;
    skip();
    if (i >= s.size() || s[i] != '\'') return false;
    ++i;
    for (;;) {
      if (i >= s.size()) return false;
      if (s[i] == '\'') {
        // A doubled quote is one quote of the value, so 'it''s' gives it's. A single quote ends
        // the value.
        if (i + 1 < s.size() && s[i + 1] == '\'') {
          c.value += '\'';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      c.value += s[i++];
    }
    conds.push_back(c);
    skip();
    // The text may end only here, after a complete condition.
    if (i >= s.size()) return true;
    std::string word;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) word += static_cast<char>(std::tolower(s[i++]));
    // The word was lower-cased while it was read, so AND and Or are accepted too.
    if (word != "and" && word != "or") return false;
    joins.push_back(word);
  }
}

bool matches(const JsonValue& row, const std::vector<Cond>& conds, const std::vector<std::string>& joins) {
  // Folds the conditions strictly in order, with no precedence: for true or true and false the
  // result goes true, true, false. No conditions at all give false, so callers test for an empty
  // list first.
  bool result = false;
  for (size_t k = 0; k < conds.size(); ++k) {
    const JsonValue& v = row[conds[k].key];
    // Values are compared as display text, since the clause holds only text. A null field matches
    // nothing, not even ''.
    const bool m = v.to_display() == conds[k].value && !v.is_null();
    if (k == 0)
      result = m;
    else if (joins[k - 1] == "and")
      result = result && m;
    else
      result = result || m;
  }
  return result;
}

}  // namespace

// What the handlers and the test share, guarded by `mu`. The one `cv` serves several kinds of
// waiter (held requests, hanging ones and the waiting test), so changes are announced with
// notify_all and each waiter checks its own condition.
struct RestServer::Impl {
  std::mutex mu;
  std::condition_variable cv;
  std::vector<Request> log;
  struct User {
    std::string digest, ownerId;
  };
  std::map<std::string, User> users;
  std::map<std::string, std::string> tokens;  // token -> e-mail
  std::function<void(JsonValue&)> login_edit;
  std::map<std::string, std::vector<JsonValue>> tables;
  int next_id = 1;
  bool hold_all = false;
  // Part of a path that narrows `hold_all`; empty means every request is held.
  std::string hold_only;
  // One entry holds one request and is then used up; the same path listed twice holds two.
  std::vector<std::string> hold_once;
  uint64_t releases = 0;  // release() calls so far
  size_t answered = 0;
  bool stopping = false;
  // Blocks until release() or stop(); `lock` holds `mu`.
  void held(std::unique_lock<std::mutex>& lock) {
    // Waits for the count to change, not for `hold_all` to go false. If a test releases and at
    // once holds again, the requests held earlier still wake.
    const uint64_t seen = releases;
    cv.wait(lock, [&] { return releases != seen || stopping; });
  }
};

RestServer::RestServer() : impl_(std::make_unique<Impl>()), svr_(std::make_unique<httplib::Server>()) {
  // One handler for all methods and paths. It runs on httplib's threads, so several requests can
  // be in it at once.
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    Request r;
    r.method = req.method;
    r.target = req.target;
    r.body = req.body;
    for (const auto& [k, v] : req.headers) {
      std::string low;
      // Header names are lower-cased so a test can look them up whatever the client's spelling.
      for (char ch : k) low += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      r.headers[low] = v;
    }
    // The application id and key are the first two parts of the path. They are cut off before
    // logging, so tests see "users/login"; a path without them is logged whole and refused further
    // down.
    const std::string prefix = std::string("/") + kAppId + "/" + kRestKey + "/";
    const bool keyed = req.path.rfind(prefix, 0) == 0;
    r.path = keyed ? req.path.substr(prefix.size()) : req.path;
    {
      std::unique_lock<std::mutex> lock(impl_->mu);
      impl_->log.push_back(r);
      bool hold = impl_->hold_all && (impl_->hold_only.empty() || r.path.find(impl_->hold_only) != std::string::npos);
      // Runs even when `hold_all` already holds the request, so a matching entry is used up either
      // way. The loop leaves right after the erase, which makes the iterator invalid.
      for (auto it = impl_->hold_once.begin(); it != impl_->hold_once.end(); ++it) {
        if (r.path.find(*it) != std::string::npos) {
          hold = true;
          impl_->hold_once.erase(it);
          break;
        }
      }
      // Announced before the request is held, so wait_for_requests() also sees requests that are
      // still waiting.
      impl_->cv.notify_all();
      if (hold) impl_->held(lock);
    }
    // Counted once the handler has made its answer, whichever way it returns.
    struct Answered {
      Impl& impl;
      // Takes the mutex itself, so no lock of the handler may still be held when it runs. That
      // works because the locks below are declared later, or in inner scopes, and are therefore
      // released first.
      ~Answered() {
        {
          std::lock_guard<std::mutex> lock(impl.mu);
          ++impl.answered;
        }
        impl.cv.notify_all();
      }
    } answered{*impl_};
    auto json = [&](int status, const JsonValue& v) {
      res.status = status;
      res.set_content(platform::json_encode(v), "application/json");
    };
    // Read after the hold, so a fault set while a request is held applies to it on release.
    // Faulted requests are logged and counted like the others.
    switch (fault_.load()) {
      case Fault::AuthNeeded:
        return json(401, JsonValue("Authentication needed"));
      case Fault::Html500:
        res.status = 500;
        res.set_content("<html><body>Internal Server Error</body></html>", "text/html");
        return;
      case Fault::ErrorNoCode: {
        JsonValue v = JsonValue::object();
        v.set("message", "Something went wrong.");
        return json(400, v);
      }
      case Fault::Hang: {
        std::unique_lock<std::mutex> lock(impl_->mu);
        // Only stopping ends this wait; release() wakes it, but it goes back to sleep.
        impl_->cv.wait(lock, [&] { return impl_->stopping; });
        res.status = 504;
        return;
      }
      case Fault::None:
        break;
    }
    if (!keyed) return json(401, error(8002, "Unknown application id or REST key."));
    // An exact comparison that applies to GET and DELETE as well; a type with a charset added is
    // refused.
    if (req.get_header_value("Content-Type") != "application/json") return json(400, error(8003, "Bad content type."));

    // Held to the end of the handler, so requests change users, tokens and tables one at a time.
    std::lock_guard<std::mutex> lock(impl_->mu);
    const std::string token = req.get_header_value("user-token");
    // A token sent with a table request must be a current one. Requests without a token go on, and
    // the users/ paths are not checked here.
    if (!token.empty() && r.path.rfind("data/", 0) == 0 && !impl_->tokens.count(token))
      return json(401, error(3048, "Invalid user-token."));
    JsonValue body;
    platform::json_decode(req.body, body);
    const std::string& p = r.path;
    if (req.method == "POST" && p == "users/register") {
      const std::string email = body["email"].text(), digest = body["password"].text();
      if (email.empty() || digest.empty()) return json(400, error(3011, "Property 'email' or 'password' is required."));
      if (impl_->users.count(email)) return json(409, error(3033, "User already exists."));
      // Owners, tokens and rows share one counter: registering, logging in and adding a row on a
      // fresh server gives owner-1, tok-2 and row-3.
      const std::string owner = "owner-" + std::to_string(impl_->next_id++);
      impl_->users[email] = {digest, owner};
      JsonValue v = JsonValue::object();
      v.set("email", email);
      v.set("objectId", owner);
      return json(200, v);
    }
    if (req.method == "POST" && p == "users/login") {
      const std::string login = body["login"].text(), digest = body["password"].text();
      if (login.empty() || digest.empty()) return json(400, error(3006, "Either login or password is empty."));
      auto it = impl_->users.find(login);
      if (it == impl_->users.end() || it->second.digest != digest)
        return json(401, error(3003, "Invalid login or password."));
      const std::string tok = "tok-" + std::to_string(impl_->next_id++);
      impl_->tokens[tok] = login;
      JsonValue v = JsonValue::object();
      v.set("email", login);
      v.set("ownerId", it->second.ownerId);
      v.set("objectId", it->second.ownerId);
      v.set("user-token", tok);
      // Runs after the token is stored, so it changes the answer and not the session. The mutex is
      // held here: an edit that calls a locking method of this server would deadlock.
      if (impl_->login_edit) impl_->login_edit(v);
      return json(200, v);
    }
    if (req.method == "POST" && p == "users/logout") {
      // erase() returns how many tokens went, so an unknown or already logged-out token gets the
      // error.
      if (!impl_->tokens.erase(token)) return json(400, error(3023, "Unable to logout: user token is not valid."));
      return json(200, JsonValue::object());
    }
    if (p.rfind("data/", 0) != 0) return json(404, error(1000, "No such resource."));
    const std::string rest = p.substr(5);
    // "data/GIFTS/row-3" gives table GIFTS and id row-3. Without a slash the whole rest is the
    // table and the id is empty, meaning the table itself.
    const size_t slash = rest.find('/');
    const std::string table = rest.substr(0, slash);
    const std::string id = slash == std::string::npos ? "" : rest.substr(slash + 1);
    // Refuses a missing table, a further slash in the id and a trailing slash as in "GIFTS/".
    if (table.empty() || id.find('/') != std::string::npos || (slash != std::string::npos && id.empty()))
      return json(404, error(1000, "No such resource."));
    // The table is made on first use, so a name not seen before lists as empty instead of failing.
    auto& rows = impl_->tables[table];
    // The pointer goes into the `rows` vector and is good only until a row is added or erased.
    auto find = [&]() -> JsonValue* {
      for (auto& row : rows)
        if (row["objectId"].text() == id) return &row;
      return nullptr;
    };
    std::vector<Cond> conds;
    std::vector<std::string> joins;
    const bool has_where = req.has_param("where");
    if (has_where && !req.get_param_value("where").empty() && !parse_where(req.get_param_value("where"), conds, joins))
      return json(400, error(1017, "Invalid where clause."));
    if (req.method == "GET" && id.empty()) {
      // The leading 0 keeps stoul from throwing on empty or non-numeric text, which then counts as
      // 0; "25" becomes "025", still decimal 25. A page size of 0 gives an empty list.
      const size_t size = req.has_param("pageSize") ? std::stoul("0" + req.get_param_value("pageSize")) : 100;
      const size_t offset = req.has_param("offset") ? std::stoul("0" + req.get_param_value("offset")) : 0;
      JsonValue out = JsonValue::list();
      size_t seen = 0;
      for (const auto& row : rows) {
        if (!conds.empty() && !matches(row, conds, joins)) continue;
        // `seen` counts matching rows only, so the offset applies to the filtered list. With five
        // matches, offset 2 and page size 2, the third and fourth are returned.
        if (seen++ < offset) continue;
        if (out.items().size() >= size) break;
        out.push(row);
      }
      return json(200, out);
    }
    if (req.method == "GET") {
      if (JsonValue* row = find()) return json(200, *row);
      return json(404, error(1000, "Entity with the id " + id + " is not found."));
    }
    if (req.method == "POST" && id.empty()) {
      JsonValue row = body.is_object() ? body : JsonValue::object();
      // Replaces an objectId sent by the client, whereas add_row() keeps one given by the test.
      row.set("objectId", "row-" + std::to_string(impl_->next_id++));
      row.set("___class", table);
      rows.push_back(row);
      return json(200, row);
    }
    if (req.method == "PUT") {
      JsonValue* row = find();
      if (!row) return json(404, error(1000, "Entity with the id " + id + " is not found."));
      // With a where clause the update is conditional: it applies only while the row still
      // matches, and a 409 leaves the row untouched. `update_conflict_` forces that answer for an
      // existing row.
      if (update_conflict_ || (!conds.empty() && !matches(*row, conds, joins)))
        return json(409, error(1155, "The row does not match the condition."));
      // Merges into the row: fields missing from the body keep their values.
      for (const auto& [k, v] : body.members()) row->set(k, v);
      return json(200, *row);
    }
    if (req.method == "DELETE" && !id.empty()) {
      for (auto it = rows.begin(); it != rows.end(); ++it) {
        if ((*it)["objectId"].text() == id) {
          rows.erase(it);
          JsonValue v = JsonValue::object();
          v.set("deletionTime", 1);
          return json(200, v);
        }
      }
      return json(404, error(1000, "Entity with the id " + id + " is not found."));
    }
    // Reached by a POST that names a row and by a DELETE that names none.
    return json(405, error(1001, "Method not allowed."));
  };
  svr_->Get(".*", handle);
  svr_->Post(".*", handle);
  svr_->Put(".*", handle);
  svr_->Delete(".*", handle);
  // One request per connection, so stopping never waits on an idle one.
  svr_->set_keep_alive_max_count(1);
  port_ = start_loopback(*svr_, thread_);
}

RestServer::~RestServer() { stop(); }

// Sets the flag under the mutex, so a handler about to wait cannot miss it, then wakes the held
// and hanging handlers; only then can the server finish and the thread be joined. The flag stays
// set, so later holds do not block. A second call does no harm.
void RestServer::stop() {
  {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->stopping = true;
  }
  impl_->cv.notify_all();
  if (svr_) svr_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string RestServer::base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void RestServer::add_user(const std::string& email, const std::string& digest, const std::string& ownerId) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->users[email] = {digest, ownerId};
}

// Returns the row's id, made up when the test gave none. An id given by the test is not checked
// for duplicates, and lookups find the first.
std::string RestServer::add_row(const std::string& table, JsonValue row) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  if (!row.has("objectId")) row.set("objectId", "row-" + std::to_string(impl_->next_id++));
  row.set("___class", table);
  impl_->tables[table].push_back(row);
  return row["objectId"].text();
}

// Returns a copy, or a null value when the table has no such row.
JsonValue RestServer::row(const std::string& table, const std::string& id) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  for (const auto& r : impl_->tables[table])
    if (r["objectId"].text() == id) return r;
  return JsonValue();
}

std::string RestServer::add_gift(const std::string& ownerId, const std::string& type, double itemID, double quantity) {
  JsonValue g = JsonValue::object();
  g.set("ownerId", ownerId);
  g.set("type", type);
  g.set("itemID", itemID);
  g.set("quantity", quantity);
  g.set("received", "FALSE");
  g.set("notes", "");
  // add_row() takes the mutex, so this method must not hold it.
  return add_row("GIFTS", g);
}

void RestServer::hold(const std::string& only) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->hold_all = true;
  impl_->hold_only = only;
}

void RestServer::hold_once(const std::string& path) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->hold_once.push_back(path);
}

// Lets go the requests held now and drops all holds, including single ones not yet used. The
// raised count is what wakes the waiters in held().
void RestServer::release() {
  {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->hold_all = false;
    impl_->hold_only.clear();
    impl_->hold_once.clear();
    ++impl_->releases;
  }
  impl_->cv.notify_all();
}

// A copy, so the caller can read it while further requests arrive.
std::vector<RestServer::Request> RestServer::log() {
  std::lock_guard<std::mutex> lock(impl_->mu);
  return impl_->log;
}

std::vector<RestServer::Request> RestServer::log_of(const std::string& method, const std::string& path_start) {
  std::vector<Request> out;
  for (auto& r : log())
    if (r.method == method && r.path.rfind(path_start, 0) == 0) out.push_back(r);
  return out;
}

// Clears the log but not the answer count: afterwards wait_for_requests() counts from here,
// wait_for_answers() still from the server's start.
void RestServer::clear_log() {
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->log.clear();
}

// `n` is the total in the log, not the number of new requests. Returns false when the guard time
// runs out.
bool RestServer::wait_for_requests(size_t n) {
  std::unique_lock<std::mutex> lock(impl_->mu);
  return impl_->cv.wait_for(lock, kGuard, [&] { return impl_->log.size() >= n; });
}

// Held and hanging requests do not count until they go on. The count rises as the handler returns,
// so the client may not have received the answer yet.
bool RestServer::wait_for_answers(size_t n) {
  std::unique_lock<std::mutex> lock(impl_->mu);
  return impl_->cv.wait_for(lock, kGuard, [&] { return impl_->answered >= n; });
}

void RestServer::set_login_answer_edit(std::function<void(JsonValue&)> edit) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->login_edit = std::move(edit);
}

}  // namespace test
