#pragma once
// A loopback account service for tests: users (register, log in, log out)
// and data tables, on 127.0.0.1 at a free port, started and stopped by the
// test. It keeps a log of every request and can be told to misbehave.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/json.h"

namespace httplib {
class Server;
}

namespace test {

class RestServer {
 public:
  // Address parts the game is set up with.
  static constexpr const char* kAppId = "0A1B2C3D-4E5F-6789-ABCD-EF0123456789";
  static constexpr const char* kRestKey = "FEDCBA98-7654-3210-0123-456789ABCDEF";

  struct Request {
    std::string method;
    std::string target;  // path and query as sent (still encoded)
    std::string path;    // decoded path below the app id and key ("users/login", "data/GIFTS/g1")
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;
    std::string header(const std::string& name) const {
      auto it = headers.find(name);
      return it == headers.end() ? "" : it->second;
    }
  };

  // How the next answers misbehave (each applies to every request until cleared).
  enum class Fault {
    None,
    AuthNeeded,   // 401 with the JSON text "Authentication needed"
    Html500,      // 500 with an HTML page
    ErrorNoCode,  // 400 with a JSON object that has a message but no code
    Hang,         // no answer until the test stops the server
  };

  RestServer();
  ~RestServer();
  RestServer(const RestServer&) = delete;
  RestServer& operator=(const RestServer&) = delete;

  int port() const { return port_; }
  // The base address to set as the game's setting.
  std::string base() const;
  void stop();

  // Data: accounts (e-mail -> digest) and table rows; rows get an "objectId" and "___class".
  void add_user(const std::string& email, const std::string& digest, const std::string& ownerId);
  std::string add_row(const std::string& table, platform::JsonValue row);
  platform::JsonValue row(const std::string& table, const std::string& id);
  // Adds a waiting gift for an owner; returns its id.
  std::string add_gift(const std::string& ownerId, const std::string& type, double itemID, double quantity);

  void set_fault(Fault f) { fault_ = f; }
  // Answers (of all requests, or only of those whose path holds `only`) are
  // held back until release() or stop(): a slow service without a race
  // against the machine's speed.
  void hold(const std::string& only = "");
  // Only the first request whose path holds `path` is held back.
  void hold_once(const std::string& path);
  // Lets every held answer go and holds no more.
  void release();
  // Log-in answers that succeed are changed by `edit` before they go out (none when empty).
  void set_login_answer_edit(std::function<void(platform::JsonValue&)> edit);
  // Conditional updates fail as if the row had been received elsewhere.
  void set_update_conflict(bool on) { update_conflict_ = on; }

  std::vector<Request> log();
  std::vector<Request> log_of(const std::string& method, const std::string& path_start);
  void clear_log();
  // Waits until `n` requests have reached the server; false only after a
  // minute (a guard against a hang).
  bool wait_for_requests(size_t n);
  // Waits until `n` answers have gone out (held ones count once released).
  bool wait_for_answers(size_t n);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<httplib::Server> svr_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<Fault> fault_{Fault::None};
  std::atomic<bool> update_conflict_{false};
};

}  // namespace test
