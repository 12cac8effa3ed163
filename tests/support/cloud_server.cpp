/*
 * Answers the game's cloud calls from in-memory maps, through httplib handlers that run on the
 * server's own threads. A log-in turns a confirmed e-mail into a session token; the entity and
 * bank handlers turn the token back into the e-mail and look up that player's data with it.
 * Handlers and the test-side methods share the maps, so each takes `mu_` before touching them. The
 * routes are registered before the accept loop starts, and the loop must be stopped and its thread
 * joined before the object goes.
 */
#include "support/cloud_server.h"

#include <httplib.h>

#include <chrono>
#include <cmath>

#include "support/loopback.h"

namespace test {

using platform::JsonValue;

namespace {

JsonValue message(const std::string& text) {
  JsonValue v = JsonValue::object();
  v.set("message", text);
  return v;
}

// Returns nothing, so a handler can write `return answer(...)` to reply and leave in one
// statement.
void answer(httplib::Response& res, int status, const JsonValue& body) {
  res.status = status;
  res.set_content(platform::json_encode(body), "application/json");
}

// A prefix test: "BankFeatherN" and "GiftX" are service fields, "MyBank" is not.
bool service_field(const std::string& k) { return k.rfind("Gift", 0) == 0 || k.rfind("Bank", 0) == 0; }

}  // namespace

CloudServer::CloudServer() : svr_(std::make_unique<httplib::Server>()) {
  auto game_ok = [](const httplib::Request& req) {
    return req.get_header_value("X-Game-Id") == kGameId && req.get_header_value("X-Game-Key") == kGameKey;
  };
  // Gives the e-mail of the request's session, or "" when the header is not a bearer token (7
  // characters are cut off) or the token is not in `sessions_`. It takes no lock itself: the
  // caller must already hold `mu_`, which is not recursive.
  auto session = [this](const httplib::Request& req) -> std::string {
    const std::string auth = req.get_header_value("Authorization");
    if (auth.rfind("Bearer ", 0) != 0) return "";
    auto it = sessions_.find(auth.substr(7));
    return it == sessions_.end() ? "" : it->second;
  };
  svr_->Post("/login", [this, game_ok](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mu_);
    JsonValue body;
    if (!game_ok(req)) return answer(res, 401, message("Unknown game."));
    if (!platform::json_decode(req.body, body) || !body["email"].is_text() ||
        body["email"].text().find('@') == std::string::npos)
      return answer(res, 400, message("Please enter a valid e-mail address."));
    const std::string email = body["email"].text();
    if (!confirmed_.count(email)) {
      JsonValue v = message("A confirmation e-mail was sent to " + email + ". Open its link, then log in again.");
      v.set("confirmationSent", true);
      return answer(res, 403, v);
    }
    // The record may already exist without an id, because service_set can write to a player who
    // has not logged in yet. Hence the id is checked apart from the record, and later log-ins keep
    // it.
    JsonValue& p = players_[email];
    if (!p.is_object()) p = JsonValue::object();
    if (!p.has("id")) {
      p.set("id", "player-" + std::to_string(next_++));
      p.set("type", "player");
    }
    p.set("authType", "email");
    // Players and tokens draw on the same counter, so no two tokens are equal whatever the random
    // part: a first log-in gives player-1 and a token starting with token-2.
    const std::string token = "token-" + std::to_string(next_++) + "-" + std::to_string(std::rand());
    sessions_[token] = email;
    JsonValue out = JsonValue::object();
    out.set("token", token);
    out.set("player", p);
    answer(res, 200, out);
  });
  svr_->Post("/logout", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mu_);
    const std::string auth = req.get_header_value("Authorization");
    if (auth.rfind("Bearer ", 0) == 0) sessions_.erase(auth.substr(7));
    answer(res, 200, JsonValue::object());
  });
  // Serves GET, PUT and DELETE alike; the two groups of the route's pattern are the type and the
  // id. Players live in `players_` and follow their own rules, all other types live in
  // `entities_`.
  auto entity = [this, session, game_ok](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mu_);
    if (!game_ok(req)) return answer(res, 401, message("Unknown game."));
    const std::string email = session(req);
    if (email.empty()) return answer(res, 401, message("Not logged in."));
    const std::string type = req.matches[1], id = req.matches[2];
    if (type == "player") {
      JsonValue& p = players_[email];
      if (p["id"].text() != id) return answer(res, 403, message("Only your own player."));
      if (req.method == "GET") return answer(res, 200, p);
      if (req.method != "PUT") return answer(res, 405, message("Not allowed."));
      JsonValue in;
      if (!platform::json_decode(req.body, in) || !in.is_object()) return answer(res, 400, message("Bad body."));
      // The new record is built from the client's own fields plus the stored service fields. With
      // 50 stored in BankFeatherN, a body saying 999 still leaves 50. A stored field that is not
      // the service's and is missing from the body is dropped.
      JsonValue merged = JsonValue::object();
      for (const auto& [k, v] : in.members())
        if (!service_field(k)) merged.set(k, v);
      for (const auto& [k, v] : p.members())
        if (service_field(k)) {
          // Only the number 0 clears a gift; another value, or none, keeps the stored one. Bank
          // fields are kept even when the client sends 0.
          const bool clear = k.rfind("Gift", 0) == 0 && in[k].is_number() && in[k].number() == 0;
          merged.set(k, clear ? JsonValue(0) : v);
        }
      // Set after the merge, so a body cannot change the player's id, type or way of logging in.
      merged.set("id", id);
      merged.set("type", "player");
      merged.set("authType", "email");
      p = merged;
      return answer(res, 200, p);
    }
    const std::string key = type + "/" + id;
    auto it = entities_.find(key);
    // Checked ahead of the method, so another player's entity can be neither read, replaced nor
    // deleted. An absent one passes and can be created by PUT.
    if (it != entities_.end() && it->second.owner != email) return answer(res, 403, message("Not yours."));
    if (req.method == "GET") {
      if (it == entities_.end()) return answer(res, 404, message("Not found."));
      return answer(res, 200, it->second.fields);
    }
    if (req.method == "DELETE") {
      if (it != entities_.end()) entities_.erase(it);
      return answer(res, 200, JsonValue::object());
    }
    JsonValue in;
    if (!platform::json_decode(req.body, in) || !in.is_object()) return answer(res, 400, message("Bad body."));
    // The path wins over the body, and count() relies on the type stored here. The save replaces
    // the whole entity; nothing is merged.
    in.set("id", id);
    in.set("type", type);
    entities_[key] = Entity{email, in};
    answer(res, 200, in);
  };
  // A move of feathers between the wallet and the bank: applied only when the
  // balances are still the ones the client saw; a key already answered gets
  // the same answer again and moves nothing.
  svr_->Post("/bank/transfer", [this, session, game_ok](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mu_);
    if (!game_ok(req)) return answer(res, 401, message("Unknown game."));
    const std::string email = session(req);
    if (email.empty()) return answer(res, 401, message("Not logged in."));
    JsonValue in;
    // True for whole numbers, negative ones included: -3 passes, 3.5 does not. Infinity equals its
    // own floor, so it needs the separate check. It reads `in`, so the decoding must come first in
    // the condition below.
    auto whole = [&](const char* k) {
      return in[k].is_number() && std::isfinite(in[k].number()) && in[k].number() == std::floor(in[k].number());
    };
    if (!platform::json_decode(req.body, in) || !in.is_object() || !in["key"].is_text() || in["key"].text().empty() ||
        !whole("normal") || !whole("shiny") || !whole("expectN") || !whole("expectS"))
      return answer(res, 400, message("Bad transfer."));
    const std::string done_key = email + "/" + in["key"].text();
    // Looked up before the balances are compared: after the first run the balance has moved, so a
    // repeat with the old expected values would get 409. Only applied transfers are stored, so a
    // refused key can be tried again.
    if (auto it = transfers_.find(done_key); it != transfers_.end()) return answer(res, 200, it->second);
    JsonValue& p = players_[email];
    const double n = p["BankFeatherN"].number(), sh = p["BankFeatherS"].number();
    if (n != in["expectN"].number() || sh != in["expectS"].number())
      return answer(res, 409, message("The bank balance has changed."));
    // Positive amounts go into the bank, negative ones come out. With 10 in the bank, -4 leaves 6
    // and -11 is refused. Both sums are checked before either is stored, so a transfer applies in
    // full or not at all.
    const double nn = n + in["normal"].number(), ns = sh + in["shiny"].number();
    if (nn < 0 || ns < 0) return answer(res, 409, message("Not enough feathers in the bank."));
    p.set("BankFeatherN", nn);
    p.set("BankFeatherS", ns);
    JsonValue out = JsonValue::object();
    out.set("BankFeatherN", nn);
    out.set("BankFeatherS", ns);
    transfers_[done_key] = out;
    ++transfers_applied_;
    answer(res, 200, out);
  });
  svr_->Get(R"(/entities/([^/]+)/([^/]+))", entity);
  svr_->Put(R"(/entities/([^/]+)/([^/]+))", entity);
  svr_->Delete(R"(/entities/([^/]+)/([^/]+))", entity);
  svr_->set_keep_alive_max_count(1);
  port_ = start_loopback(*svr_, thread_);
}

CloudServer::~CloudServer() { stop(); }

// May be called more than once: after the first join the thread is no longer joinable. The
// destructor relies on it, since destroying a joinable thread ends the process.
void CloudServer::stop() {
  if (svr_) svr_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string CloudServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

void CloudServer::confirm(const std::string& email) {
  std::lock_guard<std::mutex> lock(mu_);
  confirmed_.insert(email);
}

int CloudServer::count(const std::string& type) {
  std::lock_guard<std::mutex> lock(mu_);
  int n = 0;
  for (auto& [k, e] : entities_) n += e.fields["type"].text() == type;
  return n;
}

}  // namespace test

namespace test {

// Writes directly, past the filter that the PUT handler applies to service fields.
void CloudServer::service_set(const std::string& email, const std::string& field, platform::JsonValue value) {
  std::lock_guard<std::mutex> lock(mu_);
  players_[email].set(field, std::move(value));
}

platform::JsonValue CloudServer::player_field(const std::string& email, const std::string& field) {
  std::lock_guard<std::mutex> lock(mu_);
  return players_[email][field];
}

int CloudServer::transfers_applied() {
  std::lock_guard<std::mutex> lock(mu_);
  return transfers_applied_;
}

}  // namespace test
