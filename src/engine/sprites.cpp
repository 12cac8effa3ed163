// The sprite registry: names resolve to sprites added at run time (captures,
// loaded pictures), to an artist's PNG under the asset folder, or to the
// painter of a family; rasters are made on first use and cached per frame.
#include "engine/sprites.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/log.h"
#include "engine/surface_pixels.h"

namespace eng {

namespace {

uint64_t next_generation() {
  static uint64_t g = 0;
  return ++g;
}

// Cairo's premultiplied native-endian ARGB to straight RGBA bytes, in place
// (each pixel is read whole before its bytes are written).
void unpremultiply(uint8_t* px, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i) {
    uint32_t p;
    std::memcpy(&p, px + i * 4, 4);
    uint32_t a = p >> 24;
    uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    if (a != 0 && a != 255) {
      r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
      g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
      b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
    } else if (a == 0) {
      r = g = b = 0;
    }
    px[i * 4 + 0] = static_cast<uint8_t>(r);
    px[i * 4 + 1] = static_cast<uint8_t>(g);
    px[i * 4 + 2] = static_cast<uint8_t>(b);
    px[i * 4 + 3] = static_cast<uint8_t>(a);
  }
}

// Paints one frame with a family's painter into straight RGBA pixels; null when
// Cairo can't make the picture. Cairo paints straight into the frame's own
// bytes (its rows are 4 bytes a pixel, no padding), which are then turned
// into straight RGBA where they lie: no second picture of the frame's size.
std::unique_ptr<Pixels> paint_frame(const SpritePainter& paint, const std::string& name, int frame,
                                    const SpriteInfo& in) {
  auto px = std::make_unique<Pixels>();
  px->width = in.width;
  px->height = in.height;
  // A frame of no pixels (or a size Cairo refuses) gets a surface of Cairo's own.
  const bool own = in.width > 0 && in.height > 0 &&
                   cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, in.width) == in.width * 4;
  if (own) px->rgba.resize(static_cast<size_t>(in.width) * in.height * 4);  // zeroed: clear, as a new surface is
  cairo_surface_t* surf =
      own ? cairo_image_surface_create_for_data(px->rgba.data(), CAIRO_FORMAT_ARGB32, in.width, in.height, in.width * 4)
          : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, in.width, in.height);
  if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surf);
    return nullptr;
  }
  if (paint) {
    cairo_t* cr = cairo_create(surf);
    paint(cr, name, frame, in);
    cairo_destroy(cr);
  }
  cairo_surface_flush(surf);
  cairo_surface_finish(surf);  // Cairo is done with the bytes before they change
  cairo_surface_destroy(surf);
  if (own) unpremultiply(px->rgba.data(), static_cast<size_t>(in.width) * in.height);
  return px;
}

std::string frame_key(const std::string& name, int frame) { return name + '#' + std::to_string(frame); }

}  // namespace

bool take_surface_pixels(SDL_Surface* s, Pixels& out) {
  if (!s) return false;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) return false;
  Pixels px;
  px.width = c->w;
  px.height = c->h;
  px.rgba.resize(static_cast<size_t>(c->w) * c->h * 4);
  SDL_LockSurface(c);
  for (int y = 0; y < c->h; ++y)
    std::memcpy(px.rgba.data() + static_cast<size_t>(y) * c->w * 4, static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                static_cast<size_t>(c->w) * 4);
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  out = std::move(px);
  return true;
}

bool read_png(const std::string& path, Pixels& out) { return take_surface_pixels(IMG_Load(path.c_str()), out); }

bool write_png(const Pixels& px, const std::string& path) {
  if (px.width <= 0 || px.height <= 0 || px.rgba.size() < static_cast<size_t>(px.width) * px.height * 4) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.rgba.data()), px.width, px.height, 32,
                                                      px.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    log_line("png: could not write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool encode_png(const Pixels& px, std::string& bytes) {
  if (px.width <= 0 || px.height <= 0 || px.rgba.size() < static_cast<size_t>(px.width) * px.height * 4) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.rgba.data()), px.width, px.height, 32,
                                                      px.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  // A write-only stream that appends to `out`.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(s);
    return false;
  }
  std::string out;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t n) -> size_t {
    static_cast<std::string*>(r->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
    return n;
  };
  rw->close = [](SDL_RWops* r) -> int {
    SDL_FreeRW(r);
    return 0;
  };
  const int rc = IMG_SavePNG_RW(s, rw, 1);
  SDL_FreeSurface(s);
  if (rc != 0) {
    log_line(std::string("png: could not encode: ") + IMG_GetError());
    return false;
  }
  bytes = std::move(out);
  return true;
}

struct SpriteRegistry::Entry {
  enum class Source { None, Added, Png, Family };
  SpriteInfo info;
  Source source = Source::None;
  int family = -1;
  std::vector<std::string> files;              // PNG files, one a frame
  std::vector<std::unique_ptr<Pixels>> frames;  // rasters made so far
  uint64_t gen = 0;
};

// The painter of frames asked for ahead: one worker thread, started on the
// first request, painting a queue of frames; the game thread takes each
// finished frame on its first use.
class AheadPainter {
 public:
  struct Job {
    std::string key;  // name#frame
    std::string name;
    int frame = 0;
    SpriteInfo info;
    SpritePainter paint;
    uint64_t gen = 0;
    bool later = false;  // asked for a screen that may open, not the one opening
  };
  // Frames asked for later are painted only while the frames painted and not
  // yet taken stay under this many bytes: pictures of screens that may never
  // open do not pile up waiting for their first use.
  static constexpr size_t kLaterBytes = size_t{16} << 20;
  ~AheadPainter() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      stop_ = true;
      queue_.clear();
    }
    cv_.notify_all();
    if (worker_.joinable()) worker_.join();
  }
  // Queues the frames of one ask, in their order, ahead of those asked
  // before: the newest ask names the screen about to open, the older ones
  // pictures that can wait. A frame of an older ask still waiting moves up
  // with the new one; one painted, or being painted, is left as it is.
  // With `later`, the ask can wait: it goes behind every frame asked without
  // it, but ahead of the older asks that can wait, as the screen standing
  // now offers it (what older screens offered may no longer open at once);
  // a frame of an older such ask moves up with it.
  void add(std::vector<Job> jobs, bool later = false) {
    std::lock_guard<std::mutex> lock(mu_);
    std::deque<Job> ask;
    for (Job& job : jobs) {
      if (known_.count(job.key)) {
        auto q = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == job.key; });
        // A frame waiting for the screen opening stays ahead of an ask that can wait.
        if (q == queue_.end() || (later && !q->later)) continue;
        ask.push_back(std::move(*q));
        ask.back().later = later;
        queue_.erase(q);
        continue;
      }
      known_.insert(job.key);
      job.later = later;
      ask.push_back(std::move(job));
    }
    if (ask.empty()) return;
    // Frames asked without `later` are at the front, those that can wait behind them.
    auto at = later ? std::find_if(queue_.begin(), queue_.end(), [](const Job& j) { return j.later; }) : queue_.begin();
    queue_.insert(at, std::make_move_iterator(ask.begin()), std::make_move_iterator(ask.end()));
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    cv_.notify_all();
  }
  // The frame painted ahead for `key` in generation `gen`, waiting while the
  // worker paints it; null when it was never asked for (or is outdated), and
  // then it is no longer painted ahead.
  std::unique_ptr<Pixels> take(const std::string& key, uint64_t gen) {
    std::unique_lock<std::mutex> lock(mu_);
    if (!known_.count(key)) return nullptr;
    cv_.wait(lock, [&] { return busy_ != key; });
    known_.erase(key);
    auto it = done_.find(key);
    if (it != done_.end()) {
      auto px = it->second.gen == gen ? std::move(it->second.px) : nullptr;
      erase_done(it);
      return px;
    }
    for (auto q = queue_.begin(); q != queue_.end(); ++q)
      if (q->key == key) {
        queue_.erase(q);
        break;
      }
    return nullptr;
  }
  // Drops every frame painted or asked for (their sprites changed).
  void forget() {
    std::unique_lock<std::mutex> lock(mu_);
    queue_.clear();
    cv_.wait(lock, [&] { return busy_.empty(); });
    done_.clear();
    done_bytes_ = 0;
    known_.clear();
  }
  bool done(const std::string& key) {
    std::lock_guard<std::mutex> lock(mu_);
    return done_.count(key) != 0;
  }
  size_t done_bytes() {
    std::lock_guard<std::mutex> lock(mu_);
    return done_bytes_;
  }
  // Whether the worker is painting this frame now.
  bool painting(const std::string& key) {
    std::lock_guard<std::mutex> lock(mu_);
    return busy_ == key;
  }
  void wait_idle() {
    std::unique_lock<std::mutex> lock(mu_);
    cv_.wait(lock, [&] { return !may_paint() && busy_.empty(); });
  }

 private:
  struct Done {
    uint64_t gen = 0;
    std::unique_ptr<Pixels> px;
    size_t bytes = 0;  // its pixels' (counted in done_bytes_ until taken)
  };
  // Takes a finished frame out, making room for frames asked for later.
  void erase_done(std::unordered_map<std::string, Done>::iterator it) {
    done_bytes_ -= it->second.bytes;
    done_.erase(it);
    cv_.notify_all();
  }
  // Whether the worker may paint the first frame waiting. Frames asked for
  // later wait behind every other, so when the first waits the rest do too.
  bool may_paint() const {
    if (queue_.empty()) return false;
    const Job& j = queue_.front();
    return !j.later || done_bytes_ + static_cast<size_t>(j.info.width) * j.info.height * 4 <= kLaterBytes;
  }
  void run() {
    std::unique_lock<std::mutex> lock(mu_);
    for (;;) {
      cv_.wait(lock, [&] { return stop_ || may_paint(); });
      if (stop_) return;
      Job job = std::move(queue_.front());
      queue_.pop_front();
      busy_ = job.key;
      lock.unlock();
      std::unique_ptr<Pixels> px = paint_frame(job.paint, job.name, job.frame, job.info);
      lock.lock();
      if (px) {
        auto old = done_.find(job.key);
        if (old != done_.end()) erase_done(old);
        const size_t bytes = px->rgba.size();
        done_bytes_ += bytes;
        done_[job.key] = {job.gen, std::move(px), bytes};
      }
      busy_.clear();
      cv_.notify_all();
    }
  }

  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<Job> queue_;
  std::unordered_set<std::string> known_;  // asked for and not yet taken
  std::unordered_map<std::string, Done> done_;
  size_t done_bytes_ = 0;  // the pixels of the frames in done_
  std::string busy_;  // the frame being painted now
  bool stop_ = false;
  std::thread worker_;
};

struct SpriteRegistry::Impl {
  AheadPainter ahead;
  std::vector<SpriteFamily> families;
  std::unordered_map<std::string, Entry> cache;  // names looked up (found or not)
  std::unordered_map<std::string, Entry> added;  // sprites added at run time
  std::string asset_dir;
  bool scanned = false;
  std::unordered_set<std::string> asset_files;  // stems of the PNG files in the asset folder

  void scan() {
    if (scanned) return;
    scanned = true;
    asset_files.clear();
    if (asset_dir.empty()) return;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(asset_dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
      const auto& p = it->path();
      if (p.extension() == ".png") asset_files.insert(p.stem().string());
    }
  }

  Entry* find(const std::string& name) {
    auto a = added.find(name);
    if (a != added.end()) return &a->second;
    auto [it, fresh] = cache.try_emplace(name);
    if (fresh) it->second = resolve(name);
    return it->second.source == Entry::Source::None ? nullptr : &it->second;
  }

  // Adds to `jobs` painting ahead frame `frame` of `name`, or every frame when
  // it is negative, for a picture of a family whose frame is not painted yet.
  void ahead_jobs(const std::string& name, int frame, std::vector<AheadPainter::Job>& jobs) {
    if (added.count(name)) return;
    Entry* e = find(name);
    if (!e || e->source != Entry::Source::Family || e->info.width <= 0 || e->info.height <= 0) return;
    const int n = std::max(1, e->info.frames);
    const int first = frame < 0 ? 0 : ((frame % n) + n) % n, last = frame < 0 ? n - 1 : first;
    for (int f = first; f <= last; ++f) {
      if (static_cast<int>(e->frames.size()) > f && e->frames[f]) continue;
      jobs.push_back({frame_key(name, f), name, f, e->info, families[e->family].paint, e->gen});
    }
  }

  Entry resolve(const std::string& name) {
    Entry e;
    e.gen = next_generation();
    SpriteInfo fam_info;
    int fam = -1;
    for (int i = static_cast<int>(families.size()) - 1; i >= 0; --i) {
      SpriteInfo tmp;
      if (families[i].describe && families[i].describe(name, tmp)) {
        fam = i;
        fam_info = tmp;
        break;
      }
    }
    scan();
    if (!asset_files.empty()) {
      if (asset_files.count(name)) {
        e.files.push_back(asset_dir + "/" + name + ".png");
      } else {
        for (int k = 0; asset_files.count(name + "_" + std::to_string(k)); ++k)
          e.files.push_back(asset_dir + "/" + name + "_" + std::to_string(k) + ".png");
      }
      if (!e.files.empty()) {
        auto px = std::make_unique<Pixels>();
        if (read_png(e.files[0], *px)) {
          e.source = Entry::Source::Png;
          e.info.width = px->width;
          e.info.height = px->height;
          e.info.frames = static_cast<int>(e.files.size());
          if (fam >= 0 && fam_info.width > 0 && fam_info.height > 0) {
            // The artist's picture keeps the painted sprite's origin, in proportion.
            e.info.xorig = fam_info.xorig * px->width / fam_info.width;
            e.info.yorig = fam_info.yorig * px->height / fam_info.height;
            e.info.speed = fam_info.speed;
          } else {
            e.info.xorig = px->width / 2.0;
            e.info.yorig = px->height / 2.0;
          }
          e.frames.resize(e.files.size());
          e.frames[0] = std::move(px);
          return e;
        }
        log_line("sprites: could not read " + e.files[0]);
        e.files.clear();
      }
    }
    if (fam >= 0) {
      e.source = Entry::Source::Family;
      e.family = fam;
      e.info = fam_info;
      if (e.info.frames < 1) e.info.frames = 1;
    }
    return e;
  }
};

SpriteRegistry::Impl* SpriteRegistry::impl() {
  if (!impl_) {
    impl_ = std::make_shared<Impl>();
    impl_->cache.reserve(8192);
  }
  return impl_.get();
}

SpriteRegistry& SpriteRegistry::get() {
  static SpriteRegistry r;
  return r;
}

const SpriteInfo* SpriteRegistry::info(const std::string& name) {
  Entry* e = impl()->find(name);
  return e ? &e->info : nullptr;
}

const Pixels* SpriteRegistry::pixels(const std::string& name, int frame) {
  Impl* I = impl();
  Entry* e = I->find(name);
  if (!e) return nullptr;
  // Frame slots are made on first use, so a lookup alone allocates none.
  if (e->frames.empty()) e->frames.resize(std::max(1, e->info.frames));
  int n = static_cast<int>(e->frames.size());
  frame = ((frame % n) + n) % n;
  auto& slot = e->frames[frame];
  if (slot) return slot.get();
  if (e->source == Entry::Source::Png) {
    auto px = std::make_unique<Pixels>();
    if (!read_png(e->files[frame], *px)) return nullptr;
    slot = std::move(px);
    return slot.get();
  }
  if (e->source != Entry::Source::Family) return nullptr;
  const SpriteInfo& in = e->info;
  if (in.width <= 0 || in.height <= 0) return nullptr;
  if (auto ready = I->ahead.take(frame_key(name, frame), e->gen)) {
    slot = std::move(ready);
    return slot.get();
  }
  {
    // With PW_LOG_PAINTS set, each frame painted in the frame that draws it is
    // named (the benchmarks' way of finding pictures to paint ahead).
    static const bool log_paints = std::getenv("PW_LOG_PAINTS") != nullptr;
    const auto t0 = std::chrono::steady_clock::now();
    slot = paint_frame(I->families[e->family].paint, name, frame, in);
    if (log_paints)
      std::fprintf(stderr, "PAINT %s/%d %dx%d %.2f ms\n", name.c_str(), frame, in.width, in.height,
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return slot.get();
}

void SpriteRegistry::paint_ahead(const std::vector<std::string>& names, bool later) {
  Impl* I = impl();
  std::vector<AheadPainter::Job> jobs;
  for (const std::string& name : names) I->ahead_jobs(name, -1, jobs);
  I->ahead.add(std::move(jobs), later);
}

void SpriteRegistry::paint_ahead_frames(const std::vector<std::pair<std::string, int>>& frames, bool later) {
  Impl* I = impl();
  std::vector<AheadPainter::Job> jobs;
  for (const auto& [name, frame] : frames) I->ahead_jobs(name, frame, jobs);
  I->ahead.add(std::move(jobs), later);
}

void SpriteRegistry::paint_ahead_frame(const std::string& name, int frame) {
  Impl* I = impl();
  std::vector<AheadPainter::Job> jobs;
  I->ahead_jobs(name, frame, jobs);
  I->ahead.add(std::move(jobs));
}

void SpriteRegistry::paint_together(const std::vector<std::pair<std::string, int>>& frames) {
  Impl* I = impl();
  struct Work {
    Entry* entry;
    std::string name;
    int frame;
    std::unique_ptr<Pixels> px;
  };
  std::vector<Work> work, on_worker;
  std::unordered_set<std::string> seen;
  for (const auto& [name, asked] : frames) {
    // Entries are looked up here, on the caller's thread; the map keeps them in place.
    Entry* e = I->find(name);
    if (!e || e->source != Entry::Source::Family || e->info.width <= 0 || e->info.height <= 0) continue;
    if (e->frames.empty()) e->frames.resize(std::max(1, e->info.frames));
    const int n = static_cast<int>(e->frames.size());
    const int f = ((asked % n) + n) % n;
    const std::string key = frame_key(name, f);
    if (e->frames[f] || !seen.insert(key).second) continue;
    // The one the worker is painting now is waited for after the others are
    // painted here beside it, not before.
    if (I->ahead.painting(key)) {
      on_worker.push_back({e, name, f, nullptr});
      continue;
    }
    if (auto ready = I->ahead.take(key, e->gen)) {
      e->frames[f] = std::move(ready);
      continue;
    }
    work.push_back({e, name, f, nullptr});
  }
  // Taken once the others are painted (one the worker painted outdated is
  // painted when drawn, as any other).
  auto take_from_worker = [&] {
    for (Work& w : on_worker)
      if (auto ready = I->ahead.take(frame_key(w.name, w.frame), w.entry->gen)) w.entry->frames[w.frame] = std::move(ready);
  };
  if (work.empty()) {
    take_from_worker();
    return;
  }
  // The largest first, so no thread is left with a big one at the end.
  std::stable_sort(work.begin(), work.end(), [](const Work& a, const Work& b) {
    return static_cast<long>(a.entry->info.width) * a.entry->info.height >
           static_cast<long>(b.entry->info.width) * b.entry->info.height;
  });
  static const bool log_paints = std::getenv("PW_LOG_PAINTS") != nullptr;
  const auto t0 = std::chrono::steady_clock::now();
  std::atomic<size_t> next{0};
  auto paint_some = [&] {
    for (size_t i; (i = next.fetch_add(1)) < work.size();) {
      Work& w = work[i];
      w.px = paint_frame(I->families[w.entry->family].paint, w.name, w.frame, w.entry->info);
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t helpers = std::min<size_t>(work.size(), std::min(cores, 8u)) - 1;
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (size_t k = 0; k < helpers; ++k) threads.emplace_back(paint_some);
  paint_some();
  for (std::thread& t : threads) t.join();
  take_from_worker();
  for (Work& w : work) {
    if (log_paints)
      std::fprintf(stderr, "PAINT %s/%d %dx%d together (%zu in %.2f ms)\n", w.name.c_str(), w.frame,
                   w.entry->info.width, w.entry->info.height, work.size(),
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (w.px) w.entry->frames[w.frame] = std::move(w.px);
  }
}

void SpriteRegistry::wait_painted_ahead() { impl()->ahead.wait_idle(); }
size_t SpriteRegistry::painted_ahead_bytes() { return impl()->ahead.done_bytes(); }

bool SpriteRegistry::painted_ahead(const std::string& name, int frame) {
  return impl()->ahead.done(frame_key(name, frame));
}

bool SpriteRegistry::pixels_ready(const std::string& name, int frame) {
  Impl* I = impl();
  Entry* e = I->find(name);
  if (!e || e->source != Entry::Source::Family) return true;
  const int n = std::max(1, e->info.frames);
  frame = ((frame % n) + n) % n;
  if (static_cast<int>(e->frames.size()) > frame && e->frames[frame]) return true;
  return I->ahead.done(frame_key(name, frame));
}

void SpriteRegistry::add_family(SpriteFamily family) {
  impl()->ahead.forget();
  impl()->families.push_back(std::move(family));
  impl()->cache.clear();
}

void SpriteRegistry::add_sprite(const std::string& name, Pixels frame0, double xorig, double yorig) {
  Entry e;
  e.source = Entry::Source::Added;
  e.gen = next_generation();
  e.info.width = frame0.width;
  e.info.height = frame0.height;
  e.info.xorig = xorig;
  e.info.yorig = yorig;
  e.frames.push_back(std::make_unique<Pixels>(std::move(frame0)));
  impl()->added[name] = std::move(e);
}

void SpriteRegistry::remove_sprite(const std::string& name) { impl()->added.erase(name); }

void SpriteRegistry::remove_added() { impl()->added.clear(); }

void SpriteRegistry::flush_pixels() {
  impl()->ahead.forget();
  for (auto& [n, e] : impl()->cache)
    for (auto& f : e.frames) f.reset();
}

void SpriteRegistry::release_pixels(const std::string& name, int frame) {
  Impl* I = impl();
  if (I->added.count(name)) return;
  auto it = I->cache.find(name);
  if (it == I->cache.end()) return;
  Entry& e = it->second;
  if (e.source != Entry::Source::Family && e.source != Entry::Source::Png) return;
  int n = static_cast<int>(e.frames.size());
  if (n == 0) return;
  frame = ((frame % n) + n) % n;
  e.frames[frame].reset();
}

void SpriteRegistry::forget_lookups() {
  impl()->ahead.forget();
  impl()->cache.clear();
}

void SpriteRegistry::set_asset_dir(const std::string& dir) {
  impl()->ahead.forget();
  impl()->asset_dir = dir;
  impl()->scanned = false;
  impl()->cache.clear();
}

uint64_t SpriteRegistry::generation(const std::string& name) {
  Entry* e = impl()->find(name);
  return e ? e->gen : 0;
}

bool SpriteRegistry::load_png_sprite(const std::string& name, const std::string& path, double xorig, double yorig) {
  Pixels px;
  if (!read_png(path, px)) return false;
  add_sprite(name, std::move(px), xorig, yorig);
  return true;
}

bool SpriteRegistry::save_png(const std::string& name, int frame, const std::string& path) {
  const Pixels* px = pixels(name, frame);
  return px && write_png(*px, path);
}

size_t SpriteRegistry::cached_frames() {
  size_t n = 0;
  for (auto* m : {&impl()->cache, &impl()->added})
    for (auto& [k, e] : *m)
      for (auto& f : e.frames) n += f != nullptr;
  return n;
}

size_t SpriteRegistry::cached_bytes() {
  size_t n = 0;
  for (auto* m : {&impl()->cache, &impl()->added})
    for (auto& [k, e] : *m)
      for (auto& f : e.frames)
        if (f) n += f->rgba.size();
  return n;
}

}  // namespace eng
