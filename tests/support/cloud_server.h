#pragma once
// A loopback hosted-backend service for tests, on 127.0.0.1 at a free port:
// e-mail log-in with a confirmation step (403 "confirmationSent" until the
// test follows the link), session tokens revoked by log-out, and owner-only
// entities saved, loaded and deleted by type and id, and guarded bank
// transfers (POST /bank/transfer, an idempotency key, the balances expected). Gift and balance fields
// of a player are the service's: a client may only clear a gift to 0.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/json.h"

namespace httplib {
class Server;
}

namespace test {

class CloudServer {
 public:
  static constexpr const char* kGameId = "PELLOWICKGAME001";
  static constexpr const char* kGameKey = "K3Y0F7HEGAME0001";

  CloudServer();
  ~CloudServer();
  CloudServer(const CloudServer&) = delete;
  CloudServer& operator=(const CloudServer&) = delete;

  std::string base() const;
  void stop();
  // The e-mailed link followed.
  void confirm(const std::string& email);
  int count(const std::string& type);
  // Writes a field of a player as the service's operators do (gifts, balances).
  void service_set(const std::string& email, const std::string& field, platform::JsonValue value);
  platform::JsonValue player_field(const std::string& email, const std::string& field);
  // Bank transfers that moved feathers (repeats of a key not counted).
  int transfers_applied();

 private:
  struct Entity {
    std::string owner;
    platform::JsonValue fields;
  };
  std::unique_ptr<httplib::Server> svr_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mu_;
  std::set<std::string> confirmed_;
  std::map<std::string, std::string> sessions_;          // token -> e-mail
  std::map<std::string, platform::JsonValue> players_;   // e-mail -> player
  std::map<std::string, Entity> entities_;               // "type/id"
  std::map<std::string, platform::JsonValue> transfers_;  // "e-mail/key" -> the answer
  int transfers_applied_ = 0;
  int next_ = 1;
};

}  // namespace test
