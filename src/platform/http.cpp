// libcurl's multi interface on one worker thread. The game thread queues
// requests and, once a frame, takes the finished ones and posts them as
// engine async events; the worker never touches the world.
#include "platform/http.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/files.h"
#include "engine/instance.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace platform {

namespace {

// Connections open at once to one host.
constexpr long kMaxHostConnections = 4;

// An answer on its way from the worker to the game thread. It owns copies of all it needs, because
// its Transfer is destroyed before delivery.
struct Finished {
  int id = 0;
  uint64_t target = 0;
  int status = kHttpFailed;
  std::string body;
  std::string error;
  std::string download_to;
  uint64_t generation = 0;
};

// A request while it is queued or running. It is held by unique_ptr and must keep its address:
// curl holds raw pointers to the object, its error buffer and its body text.
struct Transfer {
  HttpRequest req;
  int id = 0;
  uint64_t target = 0;
  uint64_t generation = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  bool too_long = false;
  char error[CURL_ERROR_SIZE] = {0};
};

bool web_address(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

size_t on_body(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t len = size * n;
  // A body of exactly max_body bytes still passes; the first chunk that would go past it is
  // refused whole.
  if (t->body.size() + len > t->req.max_body) {
    // curl reports only a write error for the abort, so this flag is what lets run() name the real
    // reason.
    t->too_long = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, len);
  return len;
}

// Shares work between two threads: the game thread calls send(), take() and reset(), the worker
// loops in run(). The queues, flags and counters they share are guarded by mu_; the running
// transfers are touched by the worker without a lock. Each request carries the generation it was
// sent in, which is how answers from before a reset are recognised.
class Client {
 public:
  ~Client() { stop(); }

  int send(const HttpRequest& req, uint64_t target) {
    std::lock_guard<std::mutex> lock(mu_);
    const int id = ++last_id_;
    ++pending_;
    // A refused address takes the same road as a real answer, so the caller has the id in hand
    // before the event comes.
    if (!web_address(req.url)) {
      Finished f;
      f.id = id;
      f.target = target;
      f.error = "not a web address";
      f.generation = generation_;
      done_.push_back(std::move(f));
      return id;
    }
    auto t = std::make_unique<Transfer>();
    t->req = req;
    t->id = id;
    t->target = target;
    t->generation = generation_;
    queued_.push_back(std::move(t));
    start_locked();
    // Wakes the worker from its poll; without this a new request could wait up to 200 ms.
    if (multi_) curl_multi_wakeup(multi_);
    return id;
  }

  // Takes the finished answers of the current generation (older ones are dropped).
  std::deque<Finished> take() {
    std::lock_guard<std::mutex> lock(mu_);
    std::deque<Finished> out;
    for (auto& f : done_) {
      // Not counted down here, because reset() already set the counter to zero; doing so would
      // make it negative.
      if (f.generation != generation_) continue;
      --pending_;
      out.push_back(std::move(f));
    }
    done_.clear();
    return out;
  }

  void reset() {
    std::lock_guard<std::mutex> lock(mu_);
    // The worker may be finishing a transfer at this moment. If that was sent in generation 1 and
    // this makes it 2, its late answer still lands in done_ but take() discards it.
    ++generation_;
    queued_.clear();
    // Running transfers belong to the worker, so they are only flagged here and torn down on its
    // next round.
    cancel_all_ = true;
    pending_ = 0;
    done_.clear();
    if (multi_) curl_multi_wakeup(multi_);
  }

  int pending() {
    std::lock_guard<std::mutex> lock(mu_);
    return pending_;
  }

 private:
  void start_locked() {
    // The worker starts with the first valid request and is kept from then on, so a run that sends
    // none has no thread.
    if (worker_.joinable()) return;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // A few connections per host at a time, the rest wait their turn: a burst
    // of requests (a backup sends sixteen at once) must not flood a service
    // that accepts connections slowly, which answers a flood with resets.
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxHostConnections);
    quit_ = false;
    worker_ = std::thread([this] { run(); });
  }

  void stop() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (!worker_.joinable()) return;
      quit_ = true;
      if (multi_) curl_multi_wakeup(multi_);
    }
    // Joined with the lock released, since the worker needs it to see quit_. Only after the join
    // may this thread touch active_.
    worker_.join();
    for (auto& [easy, t] : active_) finish_easy(*t);
    active_.clear();
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
  }

  void finish_easy(Transfer& t) {
    // The handle leaves the multi before it is destroyed, and the header list is freed last
    // because the handle refers to it until then.
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    curl_slist_free_all(t.headers);
    t.easy = nullptr;
    t.headers = nullptr;
  }

  // Runs on the worker without the lock, which it takes only to report a handle that could not be
  // made.
  void begin(std::unique_ptr<Transfer> t) {
    CURL* e = curl_easy_init();
    if (!e) {
      Finished f;
      f.id = t->id;
      f.target = t->target;
      f.error = "could not start the transfer";
      f.generation = t->generation;
      std::lock_guard<std::mutex> lock(mu_);
      done_.push_back(std::move(f));
      return;
    }
    t->easy = e;
    const HttpRequest& r = t->req;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, r.connect_timeout_ms);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, r.timeout_ms);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    if (r.method == "GET" && r.body.empty()) curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    // Without this curl would wait for a body that a HEAD answer never carries.
    if (r.method == "HEAD") curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    if (!r.body.empty() || r.method == "POST" || r.method == "PUT" || r.method == "PATCH") {
      // The explicit size lets a body hold zero bytes. curl does not copy the text, so it must
      // stay in the Transfer until the end.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
    }
    // No "Expect: 100-continue" pause before small bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    for (const auto& [k, v] : r.headers) {
      // A header line must not carry a line break of its own.
      if (k.find_first_of("\r\n:") != std::string::npos || v.find_first_of("\r\n") != std::string::npos) continue;
      t->headers = curl_slist_append(t->headers, (k + ": " + v).c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(multi_, e);
    // Moving the unique_ptr leaves the object where it is, so the pointers given to curl above
    // stay valid.
    active_[e] = std::move(t);
  }

  void run() {
    for (;;) {
      std::deque<std::unique_ptr<Transfer>> fresh;
      bool cancel = false;
      {
        std::lock_guard<std::mutex> lock(mu_);
        if (quit_) return;
        fresh.swap(queued_);
        cancel = cancel_all_;
        cancel_all_ = false;
      }
      // Cancelling comes before starting the fresh ones: requests queued after a reset arrive in
      // the same round and must survive it.
      if (cancel) {
        for (auto& [easy, t] : active_) finish_easy(*t);
        active_.clear();
      }
      for (auto& t : fresh) begin(std::move(t));
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        auto it = active_.find(m->easy_handle);
        if (it == active_.end()) continue;
        Transfer& t = *it->second;
        Finished f;
        f.id = t.id;
        f.target = t.target;
        f.generation = t.generation;
        f.download_to = t.req.download_to;
        // Any HTTP status counts as an answer here, 404 or 500 included; only a transfer that
        // broke down becomes kHttpFailed.
        if (m->data.result == CURLE_OK) {
          long code = 0;
          curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
          f.status = static_cast<int>(code);
          f.body = std::move(t.body);
        } else {
          f.status = kHttpFailed;
          f.error = t.too_long ? "the answer is too long" : (t.error[0] ? t.error : curl_easy_strerror(m->data.result));
        }
        // The message m is no longer valid once the handle is removed, so its result has to be
        // read before this.
        finish_easy(t);
        active_.erase(it);
        std::lock_guard<std::mutex> lock(mu_);
        done_.push_back(std::move(f));
      }
      // Sleeps until a socket is ready, a wakeup comes or 200 ms pass. The lock is not held, so
      // send() never waits for the network.
      curl_multi_poll(multi_, nullptr, 0, 200, nullptr);
    }
  }

  std::mutex mu_;
  std::deque<std::unique_ptr<Transfer>> queued_;
  std::deque<Finished> done_;
  std::map<CURL*, std::unique_ptr<Transfer>> active_;  // the worker's alone
  CURLM* multi_ = nullptr;
  std::thread worker_;
  bool quit_ = false;
  bool cancel_all_ = false;
  int last_id_ = 0;
  int pending_ = 0;
  uint64_t generation_ = 1;
};

// Built on first use and destroyed at program exit, where the destructor stops and joins the
// worker.
Client& client() {
  static Client c;
  return c;
}

// Which attachment delivers: only the world attached last.
std::atomic<uint64_t> g_attachment{0};

// Posts the finished answers into the world; downloads are written first.
void deliver(eng::World& w, uint64_t attachment) {
  // The delivery system of an earlier world stops here, before take() empties the queue, so it
  // cannot swallow answers meant for the current one.
  if (g_attachment.load() != attachment) return;
  for (Finished& f : client().take()) {
    eng::AsyncEvent e;
    e.kind = kHttpEvent;
    e.id = f.id;
    e.status = f.status;
    if (f.status == kHttpFailed) {
      e.extra = f.error;
    } else if (!f.download_to.empty()) {
      // A download answered with 404 keeps that status, writes no file and leaves both result and
      // extra empty.
      if (http_ok(f.status)) {
        std::string why;
        if (eng::files::write_atomic(f.download_to, f.body, &why)) {
          e.extra = f.download_to;
        } else {
          // A file that could not be written turns a 200 into a failure, so a success status with
          // a name in extra means the file is there.
          e.status = kHttpFailed;
          e.extra = "could not write " + f.download_to;
        }
      }
    } else {
      e.result = std::move(f.body);
    }
    w.post_async(std::move(e), f.target);
  }
}

// A new game or a test starts with no request under way.
const bool kHttpReset = eng::add_registry_reset([] { http_reset(); });

}  // namespace

int http_send(const HttpRequest& req, uint64_t target) { return client().send(req, target); }

void http_attach(eng::World& w) {
  // Reset first, so that nothing sent for the earlier world is delivered into this one; the new
  // number then silences the earlier world's system.
  http_reset();
  const uint64_t attachment = ++g_attachment;
  eng::World* world = &w;
  w.add_system([world, attachment] { deliver(*world, attachment); });
}

void http_reset() { client().reset(); }

int http_pending() { return client().pending(); }

}  // namespace platform
