#pragma once
// The asynchronous HTTP client. A request (method, address, headers, body,
// or a download into the save area) is handed to a worker thread that runs
// every transfer at once; each answer comes back on the game thread as an
// engine asynchronous event of kind "http", in the order the answers arrive,
// not the order the requests were sent.
//
// The event: `id` the request id that http_send returned; `status` the HTTP
// status of the answer (any status, 4xx and 5xx included), or kHttpFailed
// when no answer arrived (no connection, time-out, a refused certificate, a
// body over the limit); `result` the body (empty for a download); `extra` on
// failure a short reason, for a download the save-area name written.
//
// TLS certificates and host names are always checked. Only http and https
// addresses are fetched and redirects are not followed. The client logs
// nothing: addresses, headers and bodies may carry keys and tokens.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class World;
}

namespace platform {

// The async event kind and the status of a request that got no answer.
inline constexpr const char* kHttpEvent = "http";
inline constexpr int kHttpFailed = -1;

struct HttpRequest {
  std::string method = "GET";  // GET, POST, PUT, DELETE, ...
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent as is (also for GET and DELETE when not empty)
  // When set, a 2xx body is written to this save-area name (atomically, on the
  // game thread) instead of into the event; any other answer writes nothing.
  std::string download_to;
  long connect_timeout_ms = 8000;
  long timeout_ms = 20000;          // the whole transfer
  size_t max_body = 8u << 20;       // a longer body fails the request
};

// Sends a request; returns its id (1 or more, never reused in a run). Its
// answer is delivered to the instance with id `target`, or to every instance
// when `target` is 0. A request whose address is not http or https fails
// with an event too (never synchronously).
int http_send(const HttpRequest& req, uint64_t target = 0);

// Whether an answer's status is a success (2xx).
inline bool http_ok(int status) { return status >= 200 && status <= 299; }

// Installs the delivery of answers into this world (the game's start does it).
// Requests of an earlier world are dropped.
void http_attach(eng::World& w);

// Cancels every request and drops every undelivered answer (tests, shutdown).
void http_reset();

// Requests sent whose answers have not been delivered yet.
int http_pending();

}  // namespace platform
