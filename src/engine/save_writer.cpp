#include "engine/save_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"

namespace eng {

bool carry_out_journal(const std::string& journal, std::string* error);

namespace {

// The journal of a batch being put in place, and the suffix of its new files.
const char* const kJournal = "saves.journal";
const char* const kPendingSuffix = ".pending";

struct Batch {
  std::vector<std::pair<std::string, std::string>> files;  // name, bytes; first-queued order
};

struct Failure {
  std::string name, error;
};

struct Writer {
  std::mutex mu;
  std::condition_variable wake, idle;
  std::deque<Batch> queue;  // handed over, not yet written
  Batch current;            // the batch the worker is writing (read-only while busy)
  bool busy = false;        // the worker is writing a batch
  bool threaded = false;
  bool stop = false;
  std::thread worker;

  // Game thread only.
  int frame_depth = 0;
  Batch open;  // queued in the current frame
  std::unordered_map<std::string, size_t> open_index;

  // Guarded by mu.
  std::unordered_map<std::string, std::string> written;  // last bytes put on disk
  std::map<std::string, size_t> writes;
  std::vector<Failure> failures;
  std::function<void(const std::string&, const std::string&)> on_failed;

  ~Writer() {
    {
      std::lock_guard<std::mutex> l(mu);
      stop = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
  }

  void start_worker() {
    if (worker.joinable()) return;
    worker = std::thread([this] { run(); });
  }

  void run() {
    std::unique_lock<std::mutex> l(mu);
    for (;;) {
      wake.wait(l, [this] { return stop || !queue.empty(); });
      if (queue.empty()) return;
      current = std::move(queue.front());
      queue.pop_front();
      busy = true;
      l.unlock();
      write_batch(current);
      l.lock();
      busy = false;
      current = Batch{};
      if (queue.empty()) idle.notify_all();
    }
  }

  // Whether the file's bytes are already on disk as they are (called without mu).
  bool unchanged(const std::string& name, const std::string& bytes) {
    std::lock_guard<std::mutex> l(mu);
    auto it = written.find(name);
    return it != written.end() && it->second == bytes && files::exists(name);
  }

  void note_written(const std::string& name, const std::string& bytes) {
    std::lock_guard<std::mutex> l(mu);
    written[name] = bytes;
    ++writes[name];
  }

  void note_failed(const std::string& name, const std::string& error) {
    std::lock_guard<std::mutex> l(mu);
    written.erase(name);
    failures.push_back({name, error});
  }

  // Writes one batch with the durability the header describes; true when all of it is on disk.
  bool write_batch(const Batch& b) {
    std::vector<const std::pair<std::string, std::string>*> changed;
    for (const auto& f : b.files)
      if (!unchanged(f.first, f.second)) changed.push_back(&f);
    if (changed.empty()) return true;
    std::string error;
    if (changed.size() == 1) {
      const auto& [name, bytes] = *changed[0];
      if (!files::write_atomic(name, bytes, &error)) {
        note_failed(name, error);
        return false;
      }
      note_written(name, bytes);
      return true;
    }
    // Several files: each new file beside its old one, then the journal, then into place.
    std::string journal;
    for (const auto* f : changed) {
      if (!files::write_atomic(f->first + kPendingSuffix, f->second, &error)) {
        for (const auto* g : changed) files::remove(g->first + kPendingSuffix);
        note_failed(f->first, error);
        return false;
      }
      journal += f->first;
      journal += '\n';
    }
    if (!files::write_atomic(kJournal, journal, &error)) {
      for (const auto* g : changed) files::remove(g->first + kPendingSuffix);
      note_failed(changed[0]->first, error);
      return false;
    }
    bool ok = carry_out_journal(journal, &error);
    if (!ok) {
      note_failed(changed[0]->first, error);
      return false;
    }
    for (const auto* f : changed) note_written(f->first, f->second);
    return true;
  }
};

Writer& writer() {
  static Writer w;
  return w;
}

// Flushes the save area's folder (and a subfolder's) so renames are on disk.
void flush_folder(const std::string& name) {
  std::string dir = files::root();
  auto slash = name.rfind('/');
  if (slash != std::string::npos) dir += "/" + name.substr(0, slash);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Renames every new file the journal names into place, flushes, then drops the journal.
bool carry_out_journal(const std::string& journal, std::string* error) {
  size_t at = 0;
  std::vector<std::string> names;
  while (at < journal.size()) {
    size_t end = journal.find('\n', at);
    if (end == std::string::npos) end = journal.size();
    if (end > at) names.push_back(journal.substr(at, end - at));
    at = end + 1;
  }
  bool ok = true;
  for (const auto& n : names) {
    if (!files::exists(n + kPendingSuffix)) continue;  // already in place
    if (!files::rename(n + kPendingSuffix, n)) {
      ok = false;
      if (error) *error = "cannot put '" + n + "' in place";
    }
  }
  for (const auto& n : names) flush_folder(n);
  flush_folder("");
  if (ok) {
    files::remove(kJournal);
    flush_folder("");
  }
  return ok;
}

bool queue_save(const std::string& name, std::string bytes, std::string* error) {
  Writer& w = writer();
  if (w.frame_depth == 0) {
    // Outside a frame: at once, after anything handed over before it.
    wait_for_saves();
    if (w.unchanged(name, bytes)) return true;
    if (!files::write_atomic(name, bytes, error)) {
      std::lock_guard<std::mutex> l(w.mu);
      w.written.erase(name);
      return false;
    }
    w.note_written(name, bytes);
    return true;
  }
  auto it = w.open_index.find(name);
  if (it != w.open_index.end()) {
    w.open.files[it->second].second = std::move(bytes);
  } else {
    w.open_index[name] = w.open.files.size();
    w.open.files.emplace_back(name, std::move(bytes));
  }
  return true;
}

namespace {

void deliver_failures() {
  Writer& w = writer();
  std::vector<Failure> fails;
  std::function<void(const std::string&, const std::string&)> handler;
  {
    std::lock_guard<std::mutex> l(w.mu);
    fails.swap(w.failures);
    handler = w.on_failed;
  }
  for (const auto& f : fails) {
    log_line("SAVE FAILED: " + f.name + ": " + (f.error.empty() ? "write refused" : f.error));
    if (handler) handler(f.name, f.error);
  }
}

// Hands the frame's queued files over as one batch.
void hand_over() {
  Writer& w = writer();
  if (w.open.files.empty()) return;
  Batch b = std::move(w.open);
  w.open = Batch{};
  w.open_index.clear();
  if (!w.threaded) {
    w.write_batch(b);
    return;
  }
  w.start_worker();
  {
    std::lock_guard<std::mutex> l(w.mu);
    w.queue.push_back(std::move(b));
  }
  w.wake.notify_one();
}

}  // namespace

void saves_frame_begin() {
  ++writer().frame_depth;
  deliver_failures();
}

void saves_frame_end() {
  Writer& w = writer();
  if (w.frame_depth > 0) --w.frame_depth;
  if (w.frame_depth == 0) hand_over();
  if (!w.threaded) deliver_failures();
}

void wait_for_saves() {
  Writer& w = writer();
  hand_over();
  {
    std::unique_lock<std::mutex> l(w.mu);
    w.idle.wait(l, [&w] { return w.queue.empty() && !w.busy; });
  }
  deliver_failures();
}

std::optional<std::string> pending_save(const std::string& name) {
  Writer& w = writer();
  auto open = w.open_index.find(name);
  if (open != w.open_index.end()) return w.open.files[open->second].second;
  auto find_in = [&name](const Batch& b) -> const std::string* {
    for (const auto& f : b.files)
      if (f.first == name) return &f.second;
    return nullptr;
  };
  std::lock_guard<std::mutex> l(w.mu);
  for (auto b = w.queue.rbegin(); b != w.queue.rend(); ++b)
    if (const std::string* bytes = find_in(*b)) return *bytes;
  if (w.busy)
    if (const std::string* bytes = find_in(w.current)) return *bytes;
  return std::nullopt;
}

void set_saves_threaded(bool on) {
  wait_for_saves();
  Writer& w = writer();
  w.threaded = on;
  if (!on && w.worker.joinable()) {
    // Unthreaded again: the worker ends (a process forked later has none).
    {
      std::lock_guard<std::mutex> l(w.mu);
      w.stop = true;
    }
    w.wake.notify_all();
    w.worker.join();
    w.stop = false;
  }
}

void recover_saves() {
  wait_for_saves();
  if (auto journal = files::read(kJournal)) {
    std::string error;
    if (!carry_out_journal(*journal, &error)) log_line("SAVE RECOVERY: " + error);
  }
  // New files no journal names belong to a batch that never counted as saved.
  for (const auto& n : files::list("")) {
    const std::string suffix = kPendingSuffix;
    if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
      files::remove(n);
  }
  forget_saves();
}

void forget_saves() {
  Writer& w = writer();
  std::lock_guard<std::mutex> l(w.mu);
  w.written.clear();
}

size_t save_writes(const std::string& name) {
  Writer& w = writer();
  std::lock_guard<std::mutex> l(w.mu);
  auto it = w.writes.find(name);
  return it == w.writes.end() ? 0 : it->second;
}

void set_save_failed_handler(std::function<void(const std::string&, const std::string&)> f) {
  Writer& w = writer();
  std::lock_guard<std::mutex> l(w.mu);
  w.on_failed = std::move(f);
}

}  // namespace eng
