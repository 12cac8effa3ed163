// The hosted game backend's client: the HTTP form and the in-memory stand-in.
#include "platform/cloud.h"

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "engine/instance.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "platform/http.h"

namespace platform {

namespace {

// Drops an answer: posted to an id no instance has.
constexpr uint64_t kNobody = std::numeric_limits<uint64_t>::max();

using Handler = std::function<void(const eng::AsyncEvent&)>;

// A stored entity other than a player. The owner is the address whose session first saved it, and
// later saves, loads and deletes are checked against it.
struct MemoryEntity {
  std::string owner;
  JsonValue fields;
};

// The queue entry holds only when and to whom an answer goes. What the answer does is kept in
// Client::memory_work under the same id.
struct MemoryAnswer {
  int id = 0;
  uint64_t target = 0;
  int ready_frame = 0;
};

struct Client {
  CloudForm form = CloudForm::Http;
  std::string base;
  bool running = false;
  std::string gameId, gameKey, version;
  std::string token;  // the session token of the logged-in player, in memory only
  CloudEntityRef player;
  std::map<int, Handler> http_handlers;    // by http request id
  std::map<int, Handler> memory_handlers;  // by stand-in answer id
  int next_memory_id = 1;

  // The stand-in's service side.
  CloudMemoryFaults faults;
  std::set<std::string> confirmed;
  std::map<std::string, JsonValue> players;  // by address
  std::map<std::string, std::string> sessions;  // token -> address
  std::map<std::string, MemoryEntity> entities;  // "type/id"
  std::vector<MemoryAnswer> queue;
  std::map<std::string, std::pair<double, double>> transfers;  // answered transfers by address/key
  std::map<int, std::function<void()>> memory_work;  // what an answer does, by answer id
  int frame = 0;
};

Client& client() {
  static Client c;
  return c;
}

std::string fresh_id() {
  static std::mt19937_64 rng{std::random_device{}()};
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 32; ++i) s += hex[rng() & 15];
  return s;
}

// A guest exists only on this side: making one sends nothing and sets no token.
CloudEntityRef guest() {
  auto p = std::make_shared<CloudEntity>();
  p->fields.set("id", JsonValue(fresh_id()));
  p->fields.set("type", JsonValue("player"));
  p->fields.set("authType", JsonValue("guest"));
  return p;
}

CloudEntityRef entity_of(const JsonValue& fields) {
  auto e = std::make_shared<CloudEntity>();
  // Anything but an object leaves the new entity's fields untouched, so callers get an entity
  // without fields rather than null.
  if (fields.is_object()) e->fields = fields;
  return e;
}

// Fields only the service writes: a client may clear a gift field to 0 and nothing more.
bool service_field(const std::string& name) { return name.rfind("Gift", 0) == 0 || name.rfind("Bank", 0) == 0; }

// ---- the stand-in ----

// Queues an answer that runs `work` (which runs the game's callback) when delivered.
void memory_answer(uint64_t target, std::function<void()> work) {
  Client& c = client();
  // A dropped answer runs neither the ok nor the error callback, and cloud_pending does not count
  // it.
  if (c.faults.drop) return;
  int id = c.next_memory_id++;
  c.memory_work[id] = std::move(work);
  c.memory_handlers[id] = [id](const eng::AsyncEvent&) {
    Client& cc = client();
    auto it = cc.memory_work.find(id);
    if (it == cc.memory_work.end()) return;
    // The work is taken out of the map before it runs, because it may call the game back and the
    // game may queue further answers in the same map.
    auto w = std::move(it->second);
    cc.memory_work.erase(it);
    w();
  };
  // The counter goes up before it is compared. At frame 10, a delay of 3 gives ready_frame 13 and
  // delivery on the third run from now. Delays of 0 and 1 both arrive on the next run, and a
  // negative delay counts as 0.
  c.queue.push_back({id, target, c.frame + std::max(0, c.faults.delay_frames)});
}

void memory_deliver(eng::World& w) {
  Client& c = client();
  ++c.frame;
  std::vector<MemoryAnswer> ready;
  // Waiting answers move to the front and ready ones to the back, each group keeping the order in
  // which it was asked. The ready ones are copied out before the erase, which invalidates `split`.
  auto split = std::stable_partition(c.queue.begin(), c.queue.end(),
                                     [&](const MemoryAnswer& a) { return a.ready_frame > c.frame; });
  ready.assign(split, c.queue.end());
  c.queue.erase(split, c.queue.end());
  if (c.faults.reverse) std::reverse(ready.begin(), ready.end());
  for (const MemoryAnswer& a : ready) {
    // An answer whose instance is gone reaches nothing: it is dropped here, not kept waiting.
    if (!w.by_id(a.target)) {
      c.memory_work.erase(a.id);
      c.memory_handlers.erase(a.id);
      continue;
    }
    // The event carries no result, only the answer's id; cloud_dispatch uses that id to find the
    // handler.
    eng::AsyncEvent e;
    e.kind = kCloudEvent;
    e.id = a.id;
    w.post_async(std::move(e), a.target);
  }
}

std::string address_of_session() {
  Client& c = client();
  auto it = c.sessions.find(c.token);
  // An empty address means that nobody is logged in, either because there is no token or because
  // the token names no session. The save, load and transfer paths answer 401 on it.
  return it == c.sessions.end() ? "" : it->second;
}

void memory_login(const std::string& address, uint64_t target, CloudLoginOk ok, CloudLoginError err) {
  Client& c = client();
  if (address.find('@') == std::string::npos) {
    memory_answer(target, [err] { err("Please enter a valid e-mail address.", 400, false); });
    return;
  }
  if (c.faults.confirm_needed && !c.confirmed.count(address)) {
    memory_answer(target, [err, address] {
      err("A confirmation e-mail was sent to " + address + ". Open its link, then log in again.", 403, true);
    });
    return;
  }
  // The first login from an address creates its player here. The id is made only when missing, so
  // later logins get the same player back.
  JsonValue& stored = c.players[address];
  if (!stored.is_object()) stored = JsonValue::object();
  if (!stored.has("id")) {
    stored.set("id", JsonValue(fresh_id()));
    stored.set("type", JsonValue("player"));
  }
  stored.set("authType", JsonValue("email"));
  JsonValue copy = stored;
  // The session begins when the answer runs, not when the login is asked for. A login whose answer
  // is dropped or whose instance has gone leaves the current token and player as they were.
  memory_answer(target, [ok, copy, address] {
    Client& cc = client();
    cc.token = fresh_id();
    cc.sessions[cc.token] = address;
    cc.player = entity_of(copy);
    ok(cc.player);
  });
}

void memory_save(const JsonValue& fields, uint64_t target, CloudSaveOk ok, CloudSaveError err) {
  Client& c = client();
  const std::string address = address_of_session();
  const std::string type = fields["type"].text(), id = fields["id"].text();
  // The inner lambda must hold its own copies of the callback, text and status, since it runs
  // after this function has returned.
  auto fail = [&](const std::string& text, int status) { memory_answer(target, [err, text, status] { err(text, status); }); };
  if (address.empty()) return fail("Not logged in.", 401);
  if (type.empty() || id.empty()) return fail("An entity needs a type and an id.", 400);
  if (c.faults.fail_saves || type == c.faults.fail_type) return fail("The service refused the save.", 500);
  if (type == "player") {
    JsonValue& stored = c.players[address];
    if (stored["id"].text() != id) return fail("Only your own player can be saved.", 403);
    JsonValue merged = fields;
    // Stored service fields win over what the client sends, except that a number 0 clears a Gift
    // field. With a stored gift of 5 and a bank of 40, a save sending 0 for both leaves the gift
    // at 0 and the bank at 40; sending a gift of 3 leaves it at 5.
    for (const auto& [k, v] : stored.members()) {
      if (!service_field(k)) continue;
      const bool clear = k.rfind("Gift", 0) == 0 && fields.has(k) && fields[k].is_number() && fields[k].number() == 0;
      merged.set(k, clear ? JsonValue(0) : v);
    }
    // A service field the store does not have yet is accepted only as 0, so a save cannot
    // introduce a balance. The loop walks `fields` while erasing from `merged`, so the erase does
    // not disturb the iteration.
    for (const auto& [k, v] : fields.members())
      if (service_field(k) && !stored.has(k) && !(v.is_number() && v.number() == 0)) merged.erase(k);
    merged.set("authType", JsonValue("email"));
    stored = merged;
    memory_answer(target, [ok, merged] { ok(entity_of(merged)); });
    return;
  }
  auto key = type + "/" + id;
  auto it = c.entities.find(key);
  // The first save of a type and id makes the session's address the owner. From then on other
  // addresses get 403 and the stored entity stays unchanged.
  if (it != c.entities.end() && it->second.owner != address) return fail("This entity belongs to another player.", 403);
  JsonValue stored = fields;
  // The field is left out of the answer as well, because the answer is built from the same value.
  stored.erase("publicAccess");
  c.entities[key] = MemoryEntity{address, stored};
  memory_answer(target, [ok, stored] { ok(entity_of(stored)); });
}

void memory_load(const std::string& type, const std::string& id, uint64_t target, CloudLoadOk ok,
                 CloudLoadError err) {
  Client& c = client();
  const std::string address = address_of_session();
  auto fail = [&](const std::string& text, int status) {
    memory_answer(target, [err, text, status] { err(text, status, nullptr); });
  };
  if (address.empty()) return fail("Not logged in.", 401);
  if (c.faults.fail_loads || type == c.faults.fail_type) return fail("The service refused the load.", 500);
  if (type == "player") {
    const JsonValue& stored = c.players[address];
    // A session can load only its own player: another player's id gives 404 here, while another
    // player's entity gives 403 below.
    if (stored["id"].text() != id) return fail("Not found.", 404);
    JsonValue copy = stored;
    memory_answer(target, [ok, copy] { ok(entity_of(copy)); });
    return;
  }
  auto it = c.entities.find(type + "/" + id);
  if (it == c.entities.end()) return fail("Not found.", 404);
  if (it->second.owner != address) return fail("This entity belongs to another player.", 403);
  JsonValue copy = it->second.fields;
  memory_answer(target, [ok, copy] { ok(entity_of(copy)); });
}

// ---- the HTTP form ----

std::string segment(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The bytes must be unsigned: a negative char is not a valid argument for isalnum and would
  // index `hex` out of range. A '/' is byte 0x2F and becomes "%2F", so an id containing one stays
  // a single path segment.
  for (unsigned char ch : s) {
    if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += hex[ch >> 4];
      out += hex[ch & 15];
    }
  }
  return out;
}

// The text of a failed answer: the service's "message", or a fixed text.
std::string failure_text(const eng::AsyncEvent& e, const JsonValue& body) {
  // The service's own message comes first; the fixed texts are used only when the answer has none
  // or an empty one.
  if (body["message"].is_text() && !body["message"].text().empty()) return body["message"].text();
  if (e.status == kHttpFailed) return "The cloud service could not be reached.";
  return "The cloud service answered with an error (" + std::to_string(e.status) + ").";
}

void http_call(const std::string& method, const std::string& path, const JsonValue* body, uint64_t target,
               std::function<void(bool ok, int status, const JsonValue& answer, const std::string& text)> done) {
  Client& c = client();
  HttpRequest r;
  r.method = method;
  // Without a base the URL is left empty, so a bare path is never sent as if it were an address.
  r.url = c.base.empty() ? "" : c.base + path;
  r.headers = {{"Content-Type", "application/json"}, {"X-Game-Id", c.gameId}, {"X-Game-Key", c.gameKey}};
  if (!c.token.empty()) r.headers.push_back({"Authorization", "Bearer " + c.token});
  if (body) r.body = json_encode(*body);
  int id = http_send(r, target);
  // The handler is filed only once http_send has returned the id, so the answer must arrive later,
  // as an event through cloud_dispatch.
  c.http_handlers[id] = [done](const eng::AsyncEvent& e) {
    JsonValue answer;
    // An unreadable or non-object answer becomes an empty object, so the callbacks can look up
    // fields without checking the type first. They still have to test each field they need.
    if (!json_decode(e.result, answer) || !answer.is_object()) answer = JsonValue::object();
    const bool ok = http_ok(e.status);
    done(ok, e.status, answer, ok ? "" : failure_text(e, answer));
  };
}

std::string entity_path(const std::string& type, const std::string& id) {
  return "/entities/" + segment(type) + "/" + segment(id);
}

const bool kCloudReset = eng::add_registry_reset([] { cloud_reset(); });

}  // namespace

void cloud_use(CloudForm f) { client().form = f; }
CloudForm cloud_form() { return client().form; }
void cloud_set_base(const std::string& base) {
  // Paths start with '/', so trailing slashes are removed to avoid doubling it. A base ending in
  // "//" loses both, and one made only of slashes becomes empty, which counts as unset.
  std::string b = base;
  while (!b.empty() && b.back() == '/') b.pop_back();
  client().base = b;
}

bool cloud_init(const std::string& gameId, const std::string& gameKey, const std::string& version) {
  Client& c = client();
  // A second call while running changes nothing: the ids, key and version from the first call stay
  // in use.
  if (c.running) return false;
  c.running = true;
  c.gameId = gameId;
  c.gameKey = gameKey;
  c.version = version;
  // A player left from before a shutdown is kept, so stopping and starting again does not log
  // anyone out.
  if (!c.player) c.player = guest();
  return true;
}

// Only the flag changes. The token, the player and the waiting handlers stay, and the calls in
// this file do not test the flag themselves.
void cloud_shutdown() { client().running = false; }
bool cloud_running() { return client().running; }

CloudEntityRef cloud_player_current() {
  Client& c = client();
  // The guest is made on demand, so the result is not null even before cloud_init or after a
  // reset.
  if (!c.player) c.player = guest();
  return c.player;
}

void cloud_login_email(const std::string& address, uint64_t target, CloudLoginOk ok, CloudLoginError err) {
  Client& c = client();
  if (c.form == CloudForm::Memory) return memory_login(address, target, std::move(ok), std::move(err));
  JsonValue body = JsonValue::object();
  body.set("email", JsonValue(address));
  body.set("version", JsonValue(c.version));
  http_call("POST", "/login", &body, target,
            [ok, err](bool good, int status, const JsonValue& answer, const std::string& text) {
              Client& cc = client();
              // A successful status is not enough: without both a token and a player the login
              // fails with the fixed text, and the current session stays as it is.
              if (!good || !answer["token"].is_text() || !answer["player"].is_object()) {
                const bool sent = status == 403 || answer["confirmationSent"].boolean();
                err(good ? "The cloud service gave an answer the game cannot read." : text, status, sent);
                return;
              }
              // Both are set before the callback, so a save or load started inside it already goes
              // out as the new player.
              cc.token = answer["token"].text();
              cc.player = entity_of(answer["player"]);
              ok(cc.player);
            });
}

void cloud_logout() {
  Client& c = client();
  if (!c.token.empty()) {
    if (c.form == CloudForm::Memory) {
      c.sessions.erase(c.token);
    } else {
      // Revoke the session at the service; nobody waits for the answer.
      JsonValue body = JsonValue::object();
      http_call("POST", "/logout", &body, kNobody, [](bool, int, const JsonValue&, const std::string&) {});
    }
  }
  c.token.clear();
  // This is a new object. A reference the game kept to the old player still works but is no longer
  // the current one.
  c.player = guest();
}

bool cloud_entity_has(const CloudEntityRef& e, const std::string& field) { return e && e->fields.has(field); }

JsonValue cloud_entity_get(const CloudEntityRef& e, const std::string& field) {
  return e ? e->fields[field] : JsonValue();
}

void cloud_entity_set(const CloudEntityRef& e, const std::string& field, JsonValue value) {
  // The change is local until cloud_entity_save sends it; on a null entity the call does nothing.
  if (e) e->fields.set(field, std::move(value));
}

// The id is chosen here and not by the service, so the entity already has its path before the
// first save. Nothing is sent yet.
CloudEntityRef cloud_entity_create(const std::string& type) {
  auto e = std::make_shared<CloudEntity>();
  e->fields.set("id", JsonValue(fresh_id()));
  e->fields.set("type", JsonValue(type));
  return e;
}

void cloud_entity_save(const CloudEntityRef& e, uint64_t target, CloudSaveOk ok, CloudSaveError err) {
  Client& c = client();
  const JsonValue fields = e ? e->fields : JsonValue::object();
  if (c.form == CloudForm::Memory) return memory_save(fields, target, std::move(ok), std::move(err));
  http_call("PUT", entity_path(fields["type"].text(), fields["id"].text()), &fields, target,
            [ok, err](bool good, int status, const JsonValue& answer, const std::string& text) {
              // The callback receives a new entity built from the answer. The entity passed in is
              // not updated, so the game must take over any values the service changed.
              if (good)
                ok(entity_of(answer));
              else
                err(text, status);
            });
}

void cloud_entity_load(const std::string& type, const std::string& id, uint64_t target, CloudLoadOk ok,
                       CloudLoadError err) {
  Client& c = client();
  if (c.form == CloudForm::Memory) return memory_load(type, id, target, std::move(ok), std::move(err));
  http_call("GET", entity_path(type, id), nullptr, target,
            [ok, err](bool good, int status, const JsonValue& answer, const std::string& text) {
              if (good && answer.is_object())
                ok(entity_of(answer));
              else
                err(text, status, nullptr);
            });
}

void cloud_entity_free(CloudEntityRef& e) {
  // Only the caller's reference is dropped; other holders keep the entity alive. The current
  // player is left alone, so a variable holding it stays valid.
  if (e && e != client().player) e.reset();
}

void cloud_entity_delete(const std::string& type, const std::string& id) {
  Client& c = client();
  if (c.form == CloudForm::Memory) {
    auto it = c.entities.find(type + "/" + id);
    // Nothing reports a refusal: a missing entity or another owner's is simply left. When logged
    // out the address is empty and matches no owner, because a save needs a session.
    if (it != c.entities.end() && it->second.owner == address_of_session()) c.entities.erase(it);
    return;
  }
  http_call("DELETE", entity_path(type, id), nullptr, kNobody, [](bool, int, const JsonValue&, const std::string&) {});
}

// Changes both balances together, once per key. From 40 and 2, a transfer of -10 and 1 expecting
// 40 and 2 gives 30 and 3. The same key sent again answers 30 and 3 without moving anything, while
// a new key still expecting 40 and 2 gets 409.
void cloud_bank_transfer(double normal, double shiny, double expectN, double expectS, const std::string& key,
                         uint64_t target, CloudTransferOk ok, CloudSaveError err) {
  Client& c = client();
  if (c.form == CloudForm::Memory) {
    const std::string address = address_of_session();
    if (address.empty()) return memory_answer(target, [err] { err("Not logged in.", 401); });
    if (c.faults.fail_saves) return memory_answer(target, [err] { err("The service refused the transfer.", 500); });
    auto& done_keys = c.transfers;
    auto it = done_keys.find(address + "/" + key);
    // This test must come before the balance check: after a transfer has gone through, the
    // balances no longer match what its retry expects.
    if (it != done_keys.end()) {
      auto v = it->second;
      return memory_answer(target, [ok, v] { ok(v.first, v.second); });
    }
    JsonValue& p = c.players[address];
    const double n = p["BankFeatherN"].number(), s = p["BankFeatherS"].number();
    // A refused transfer does not record its key, so the same key can be tried again and is judged
    // afresh. Each address has its own keys.
    if (n != expectN || s != expectS)
      return memory_answer(target, [err] { err("The bank balance has changed.", 409); });
    if (n + normal < 0 || s + shiny < 0)
      return memory_answer(target, [err] { err("Not enough feathers in the bank.", 409); });
    p.set("BankFeatherN", JsonValue(n + normal));
    p.set("BankFeatherS", JsonValue(s + shiny));
    done_keys[address + "/" + key] = {n + normal, s + shiny};
    // By now the transfer is applied and recorded, and only the answer is replaced by a failure.
    // The game sees what a lost connection would show, and a retry with the same key gets the real
    // balances.
    if (c.faults.lose_transfer_answers > 0) {
      --c.faults.lose_transfer_answers;
      return memory_answer(target, [err] { err("The cloud service could not be reached.", kHttpFailed); });
    }
    return memory_answer(target, [ok, n, s, normal, shiny] { ok(n + normal, s + shiny); });
  }
  JsonValue body = JsonValue::object();
  body.set("normal", JsonValue(normal));
  body.set("shiny", JsonValue(shiny));
  body.set("expectN", JsonValue(expectN));
  body.set("expectS", JsonValue(expectS));
  body.set("key", JsonValue(key));
  http_call("POST", "/bank/transfer", &body, target,
            [ok, err](bool good, int status, const JsonValue& a, const std::string& text) {
              // Both balances must be numbers, or the answer counts as unreadable even with a good
              // status. The money may have moved by then, so an error here does not prove that
              // nothing happened.
              if (good && a["BankFeatherN"].is_number() && a["BankFeatherS"].is_number())
                ok(a["BankFeatherN"].number(), a["BankFeatherS"].number());
              else
                err(good ? "The cloud service gave an answer the game cannot read." : text, status);
            });
}

// A retry must reuse the key of the first attempt; a fresh key makes it a new transfer.
std::string cloud_fresh_key() { return fresh_id(); }

bool cloud_dispatch(const eng::AsyncEvent& e) {
  Client& c = client();
  std::map<int, Handler>* handlers = nullptr;
  if (e.kind == kCloudEvent) handlers = &c.memory_handlers;
  if (e.kind == kHttpEvent) handlers = &c.http_handlers;
  if (!handlers) return false;
  auto it = handlers->find(e.id);
  if (it == handlers->end()) return false;
  // The handler leaves the map before it runs, so a repeated event finds nothing and the callback
  // can start new calls.
  Handler h = std::move(it->second);
  handlers->erase(it);
  h(e);
  return true;
}

void cloud_attach(eng::World& w) {
  eng::World* world = &w;
  w.add_system([world] { memory_deliver(*world); });
}

void cloud_reset() {
  Client& c = client();
  c = Client{};
}

int cloud_pending() {
  Client& c = client();
  return static_cast<int>(c.http_handlers.size() + c.memory_work.size());
}

CloudMemoryFaults& cloud_memory_faults() { return client().faults; }
void cloud_memory_confirm(const std::string& address) { client().confirmed.insert(address); }

// Looks straight into the store, with no session, owner check or delay. The result is null when
// nothing matches.
CloudEntityRef cloud_memory_stored(const std::string& type, const std::string& id) {
  Client& c = client();
  if (type == "player") {
    for (auto& [addr, p] : c.players)
      if (p["id"].text() == id) return entity_of(p);
    return nullptr;
  }
  auto it = c.entities.find(type + "/" + id);
  return it == c.entities.end() ? nullptr : entity_of(it->second.fields);
}

// Players are kept in their own map, so the type "player" gives 0 here.
int cloud_memory_count(const std::string& type) {
  int n = 0;
  for (auto& [k, v] : client().entities)
    if (v.fields["type"].text() == type) ++n;
  return n;
}

void cloud_memory_service_set(const std::string& address, const std::string& field, JsonValue value) {
  // Writes as the service would, past the merge rules of memory_save, so tests can give gifts and
  // bank balances. An unknown address gets an entry, and its first login adds the id.
  client().players[address].set(field, std::move(value));
}

}  // namespace platform
