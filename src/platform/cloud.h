#pragma once
// The hosted game backend's client: a current player (a guest until an e-mail
// log-in succeeds), typed entities with fields that are created locally with a
// fresh "id", then saved and loaded by type and id.
//
// Two forms sit behind the same calls: one speaks JSON over HTTP to a
// configurable address (empty by default: nothing is sent, every request
// fails), and an in-memory stand-in for tests and machines without the
// service, which can be told to fail, delay, reorder or drop answers and to
// answer a log-in with 403 "confirmationSent".
//
// Log-in: the service answers a first log-in of an address with 403 and
// e-mails a confirmation link; once the link is followed, the next log-in
// answers a session token that the client keeps in memory and sends with
// every request. The address alone is never a credential; log-out revokes
// the token. Entities are owner-only at the service; balances and gift
// fields of the player are written by the service alone.
//
// Answers come back on the game thread as engine asynchronous events of kind
// "cloud" (the stand-in) or "http" (the HTTP form) to the instance that made
// the request; that instance hands them to cloud_dispatch(), which runs the
// callback. An answer whose instance is gone reaches nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/json.h"

namespace eng {
class World;
struct AsyncEvent;
}  // namespace eng

namespace platform {

inline constexpr const char* kCloudEvent = "cloud";

// One entity: its fields as a JSON object ("id", "type" and the game's own).
struct CloudEntity {
  JsonValue fields = JsonValue::object();
};
using CloudEntityRef = std::shared_ptr<CloudEntity>;

using CloudLoginOk = std::function<void(CloudEntityRef player)>;
using CloudLoginError = std::function<void(const std::string& text, int status, bool confirmationSent)>;
using CloudSaveOk = std::function<void(CloudEntityRef saved)>;
using CloudSaveError = std::function<void(const std::string& text, int status)>;
using CloudLoadOk = std::function<void(CloudEntityRef loaded)>;
using CloudLoadError = std::function<void(const std::string& text, int status, CloudEntityRef cached)>;

// Which form serves the calls.
enum class CloudForm { Http, Memory };
void cloud_use(CloudForm f);
CloudForm cloud_form();
// The HTTP form's service address ("http(s)://host:port/path"); empty: no service.
void cloud_set_base(const std::string& base);

bool cloud_init(const std::string& gameId, const std::string& gameKey, const std::string& version);
void cloud_shutdown();
bool cloud_running();
// The current player (a fresh guest before a log-in or after a log-out).
CloudEntityRef cloud_player_current();
// `target` is the requesting instance's id; the callbacks run only while it exists.
void cloud_login_email(const std::string& address, uint64_t target, CloudLoginOk ok, CloudLoginError err);
void cloud_logout();

bool cloud_entity_has(const CloudEntityRef& e, const std::string& field);
JsonValue cloud_entity_get(const CloudEntityRef& e, const std::string& field);
void cloud_entity_set(const CloudEntityRef& e, const std::string& field, JsonValue value);
CloudEntityRef cloud_entity_create(const std::string& type);
// Sends every field as it stands now; later changes do not alter the request.
void cloud_entity_save(const CloudEntityRef& e, uint64_t target, CloudSaveOk ok, CloudSaveError err);
void cloud_entity_load(const std::string& type, const std::string& id, uint64_t target, CloudLoadOk ok,
                       CloudLoadError err);
void cloud_entity_free(CloudEntityRef& e);
// Deletes an entity of the logged-in player at the service; nobody waits for the answer.
void cloud_entity_delete(const std::string& type, const std::string& id);

// Asks the service to move feathers between the wallet and the player's bank:
// `normal` and `shiny` into the bank (negative: out of it), applied only when
// the balances are still `expectN` and `expectS`; a repeat of the same `key`
// gets the first answer and moves nothing again. ok(newN, newS).
using CloudTransferOk = std::function<void(double newN, double newS)>;
void cloud_bank_transfer(double normal, double shiny, double expectN, double expectS, const std::string& key,
                         uint64_t target, CloudTransferOk ok, CloudSaveError err);

// A fresh unique key (idempotency keys of requests).
std::string cloud_fresh_key();

// Runs the callback of a cloud answer; false when the event is not one.
bool cloud_dispatch(const eng::AsyncEvent& e);
// Installs the stand-in's delivery into this world (the game's start does it).
void cloud_attach(eng::World& w);
// Drops every request, callback and stand-in entity; back to the HTTP form (tests).
void cloud_reset();
// Requests whose answers have not run yet.
int cloud_pending();

// ---- the in-memory stand-in's controls (tests) ----
struct CloudMemoryFaults {
  bool fail_saves = false;         // every save answers an error
  std::string fail_type;           // only saves and loads of this entity type fail ("" = none)
  bool fail_loads = false;         // every load answers an error
  int delay_frames = 0;            // answers wait this many frames
  bool reverse = false;            // answers of one frame come in reverse order
  bool drop = false;               // no answer at all (a time-out)
  bool confirm_needed = true;      // an unconfirmed address is answered 403 "confirmationSent"
  int lose_transfer_answers = 0;   // this many bank transfers are applied but their answer is lost
};
CloudMemoryFaults& cloud_memory_faults();
// The e-mailed link followed: the address can now log in.
void cloud_memory_confirm(const std::string& address);
// The stored copy of an entity at the stand-in (null when it holds none).
CloudEntityRef cloud_memory_stored(const std::string& type, const std::string& id);
// Number of entities of a type the stand-in holds.
int cloud_memory_count(const std::string& type);
// Writes a field of a stored player as the service does (gifts, balances).
void cloud_memory_service_set(const std::string& address, const std::string& field, JsonValue value);

}  // namespace platform
