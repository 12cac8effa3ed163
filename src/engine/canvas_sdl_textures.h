#pragma once
// The SDL canvas's texture caches: sprite frames (plain and tinted) and text
// pictures as textures of its renderer, the sprite cache held under a limit
// by dropping the least recently drawn, texts dropped once unused a while,
// and sprite frames painted ahead uploaded in frames that leave room.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/canvas_sdl_pixels.h"
#include "engine/fonts.h"
#include "engine/sprites.h"

namespace eng {

// Sets a texture's scaling as the smooth filtering switch says.
void apply_filter(SDL_Texture* t);

// The sprite textures kept by default: the largest screen's pictures (a
// mini-game's, under 50 MiB at 1920 by 1080) with room to spare, so a screen
// standing still never drops what it draws; what other screens left goes
// first, and their openings paint it again ahead (paint_ahead).
constexpr size_t kDefaultTextureLimit = size_t{60} << 20;
// The frames after an opening's paint_ahead() in which the sprites drawn
// count as that screen's, painted ahead with its list from then on.
constexpr uint64_t kLearnFrames = 90;
// A picture painted ahead pushes out sprite textures not drawn for this many
// frames, so painted pixels do not wait in memory beside a full cache.
constexpr uint64_t kStaleFrames = 90;
// A picture of the screen's size kept for the frames to come (the layer, the
// veil, the screen kept aside) goes when no frame used it for this many.
constexpr uint64_t kUnusedFrames = 60;

class SdlTextures {
 public:
  struct SpriteTex {
    SDL_Texture* tex = nullptr;
    uint64_t gen = 0;
    uint64_t used = 0;
    size_t bytes = 0;
    bool opaque = false;  // every pixel fully opaque: copied unblended
    bool empty = false;   // every pixel fully clear: nothing to draw
    uint64_t wanted = 0;  // the frame an opening's list last named it in
    // The frame the cache's order ranks it by: its last draw, or an opening's
    // list naming it since, which keeps it for the screen about to show it.
    uint64_t recent() const { return std::max(used, wanted); }
  };
  struct TextTex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    double lw = 0, lh = 0;  // measured size
    int margin = 0;         // pixels of outline ring around the text
    uint64_t used = 0;
    size_t bytes = 0;
  };

  ~SdlTextures() {
    drop_textures();
    drop_veil();
  }

  SDL_Renderer* ren_ = nullptr;  // the renderer the textures belong to

  // The frame count textures are stamped with when drawn.
  uint64_t frame() const { return frame_no_; }
  void next_frame() { ++frame_no_; }
  size_t bytes() const { return sprite_bytes_ + text_bytes_; }
  size_t peak_bytes() const { return peak_bytes_; }
  void set_limit(size_t bytes) {
    limit_bytes_ = bytes;
    trim_sprites();
  }
  // From the next frame on, the sprite textures drawn count as drawn since the mark.
  void mark() { mark_frame_ = frame_no_ + 1; }
  Canvas::TextureStats stats() const {
    Canvas::TextureStats st;
    for (const auto& [k, t] : sprite_tex_)
      if (t.used >= mark_frame_) st.drawn_bytes += t.bytes;
    st.evicted = evicted_;
    st.repainted = repainted_;
    return st;
  }
  // The veil picture: w by h pixels of colour c at opacity a8, refilled when
  // the colour changes; null when it can't be made.
  SDL_Texture* veil(Colour c, Uint8 a8, int w, int h) {
    veil_used_ = frame_no_;
    if (!veil_) {
      veil_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
      if (!veil_) return nullptr;
      SDL_SetTextureBlendMode(veil_, SDL_BLENDMODE_BLEND);
      veil_key_ = ~0u;
    }
    // RGBA32 is in byte order, red first.
    uint8_t rgba[4] = {static_cast<uint8_t>(colour_red(c)), static_cast<uint8_t>(colour_green(c)),
                       static_cast<uint8_t>(colour_blue(c)), a8};
    Uint32 word;
    std::memcpy(&word, rgba, 4);
    if (word != veil_key_) {
      void* mem = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(veil_, nullptr, &mem, &pitch) == 0) {
        for (int y = 0; y < h; ++y) {
          Uint32* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(mem) + static_cast<size_t>(y) * pitch);
          std::fill(row, row + w, word);
        }
        SDL_UnlockTexture(veil_);
        veil_key_ = word;
      }
    }
    return veil_;
  }
  void drop_veil() {
    if (veil_) SDL_DestroyTexture(veil_);
    veil_ = nullptr;
  }

  // A full-screen layer: an opaque sprite frame stretched over the whole
  // screen into rectangle `dst`, kept as a w by h render target (the
  // screen's size) so each frame copies it 1:1 instead of scaling a big
  // picture again, which is slow on the software renderer. A stretch asked
  // for the first time in a row is only noted (null), so a layer that moves
  // costs no more than before; the second time the layer is made (`fresh`:
  // to be drawn now). One layer is kept.
  SDL_Texture* layer(const std::string& name, const SpriteInfo& in, double frame, Colour blend, const SDL_FRect& dst,
                     int w, int h, bool& fresh) {
    std::string key = sprite_key(name, in, frame, nullptr) + '@' + std::to_string(sprites().generation(name));
    for (float v : {dst.x, dst.y, dst.w, dst.h}) key.append(reinterpret_cast<const char*>(&v), sizeof v);
    key.append(reinterpret_cast<const char*>(&blend), sizeof blend);
    fresh = false;
    layer_used_ = frame_no_;
    if (layer_ && layer_key_ == key) return layer_;
    if (layer_seen_ != key) {
      layer_seen_ = key;
      return nullptr;
    }
    if (!layer_) layer_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!layer_) return nullptr;
    layer_key_ = key;
    fresh = true;
    return layer_;
  }
  void drop_layer() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layer_key_.clear();
    layer_seen_.clear();
  }

  // The key of a text picture: its font, text, wrap, spacing and alignment.
  static std::string text_key(const std::string& font, const std::string& s, double wrap, double sep, HAlign halign) {
    std::string key = font;
    key += '\x1f';
    key += s;
    key += '\x1f' + std::to_string(wrap) + '\x1f' + std::to_string(sep) + '\x1f' +
           std::to_string(static_cast<int>(halign));
    return key;
  }
  // A cached text picture by key, or null.
  TextTex* find_text(const std::string& key) {
    auto it = text_tex_.find(key);
    return it == text_tex_.end() ? nullptr : &it->second;
  }

  // Frames painted ahead become textures in frames that leave room for them
  // (the loading veil's, a standing garden's), so the screen that shows them
  // first uploads nothing big either. A frame takes one only while its own
  // time and the upload's (about 1 ms a megabyte here) stay within a third of
  // the 33 ms frame budget.
  void upload_ahead(std::chrono::steady_clock::time_point frame_start_) {
    ahead_.insert(ahead_.end(), reasked_.begin(), reasked_.end());
    reasked_.clear();
    if (part_.tex && !continue_part(frame_start_)) return;
    if (ahead_.empty()) return;
    bool trimmed = false;
    // Pictures painted ahead and waiting hold their pixels beside the cache:
    // what no frame drew for a while goes as they come, so the two together
    // stay near the limit rather than the cache alone.
    const size_t waiting = sprites().painted_ahead_bytes();
    if (waiting > 0 && sprite_bytes_ + waiting > limit_bytes_ && frame_no_ > kStaleFrames) {
      trimmed = true;
      trim_sprites(waiting, frame_no_ - kStaleFrames);
    }
    for (size_t i = 0; i < ahead_.size();) {
      const auto& [name, f] = ahead_[i];
      const SpriteInfo* in = sprites().info(name);
      if (!in || sprite_tex_.count(sprite_key(name, *in, f, nullptr))) {
        ahead_.erase(ahead_.begin() + static_cast<long>(i));
        continue;
      }
      if (!sprites().painted_ahead(name, f)) {
        ++i;
        continue;
      }
      // Painted ahead is no reason to push out what was drawn lately: only
      // into room left, or made by dropping what no frame drew for a while.
      const size_t need = static_cast<size_t>(in->width) * in->height * 4;
      if (sprite_bytes_ + need > limit_bytes_ && !trimmed && frame_no_ > kStaleFrames) {
        trimmed = true;  // one look a frame: a trim sorts the whole cache
        trim_sprites(need, frame_no_ - kStaleFrames);
      }
      if (sprite_bytes_ + need > limit_bytes_) {
        ++i;
        continue;
      }
      // The copies in the colours its screen first draws it in are made with
      // it, from the same pixels, before those go.
      const std::string key = sprite_key(name, *in, f, nullptr);
      auto tints = tints_.find(key);
      const size_t copies = tints == tints_.end() ? 0 : tints->second.size();
      const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start_).count();
      if (spent + 4.0 * in->width * in->height * (1 + copies) / kBytesPerMs > kRoomMs) {
        // A big picture that fits no frame's room whole goes up a band of
        // rows a frame (a screen-sized backdrop takes a few frames).
        // Its texture is made (and filled clear) at once: only in a frame with room for that.
        if (copies == 0 && need >= kPartBytes && !part_.tex && spent + need / kMakeBytesPerMs <= kRoomMs) {
          start_part(name, *in, f, need);
          ahead_.erase(ahead_.begin() + static_cast<long>(i));
          continue_part(frame_start_);
        }
        return;
      }
      if (copies == 0) {
        sprite_texture(name, *in, f);
      } else {
        for (Colour c : tints->second) sprite_texture(name, *in, f, c, true);
        sprites().release_pixels(name, f);
        tints_.erase(tints);
      }
      ahead_.erase(ahead_.begin() + static_cast<long>(i));
    }
  }

  // Room a frame leaves for uploads (ms, with its own time), and how fast
  // they go (bytes a millisecond).
  static constexpr double kRoomMs = 11;
  static constexpr double kBytesPerMs = 1.2e6;
  // How fast a texture is made, its pixels filled clear (bytes a millisecond).
  static constexpr double kMakeBytesPerMs = 3e6;
  // Frames painted ahead this big go up in bands when they fit no frame whole.
  static constexpr size_t kPartBytes = size_t{2} << 20;

  // Begins uploading a frame painted ahead in bands: its texture is made (and
  // counted) now, and kept as the frame's once every row is up.
  void start_part(const std::string& name, const SpriteInfo& in, int f, size_t need) {
    const Pixels* px = sprites().pixels(name, f);  // the pixels painted ahead, held until the last band
    if (!px || px->width <= 0 || px->height <= 0) return;
    SDL_Texture* t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, px->width, px->height);
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    apply_filter(t);
    part_ = PartUpload{};
    part_.key = sprite_key(name, in, f, nullptr);
    part_.name = name;
    part_.frame = f;
    part_.tex = t;
    part_.gen = sprites().generation(name);
    part_.bytes = need;
    sprite_bytes_ += need;
    note_peak();
  }

  // Uploads the next band of the frame going up in bands, as the frame's
  // room allows; false when the room is used up.
  bool continue_part(std::chrono::steady_clock::time_point frame_start_) {
    // Drawn meanwhile (its first draw made it whole), changed, or its pixels gone: dropped.
    if (sprite_tex_.count(part_.key) || sprites().generation(part_.name) != part_.gen ||
        !sprites().pixels_ready(part_.name, part_.frame)) {
      drop_part();
      return true;
    }
    const Pixels* px = sprites().pixels(part_.name, part_.frame);
    if (!px || px->width <= 0 || px->height <= 0) {
      drop_part();
      return true;
    }
    const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start_).count();
    const size_t row_bytes = static_cast<size_t>(px->width) * 4;
    const int rows = std::min(px->height - part_.rows, static_cast<int>((kRoomMs - spent) * kBytesPerMs / row_bytes));
    if (rows < 32 && part_.rows + rows < px->height) return false;
    const uint8_t* from = px->rgba.data() + row_bytes * part_.rows;
    const SDL_Rect band{0, part_.rows, px->width, rows};
    SDL_UpdateTexture(part_.tex, &band, from, static_cast<int>(row_bytes));
    scan_alpha(from, row_bytes * rows, part_.opaque, part_.empty);
    part_.rows += rows;
    if (part_.rows < px->height) return false;
    sprite_tex_[part_.key] = {part_.tex, part_.gen, frame_no_, part_.bytes, part_.opaque, part_.empty, 0};
    evicted_keys_.erase(part_.key);
    learn(part_.name);
    sprites().release_pixels(part_.name, part_.frame);
    part_ = PartUpload{};
    return false;
  }

  void drop_part() {
    if (!part_.tex) return;
    SDL_DestroyTexture(part_.tex);
    sprite_bytes_ -= part_.bytes;
    part_ = PartUpload{};
  }

  // Paints the frames of these sprites ahead, with the sprites the screen
  // opened by this list drew in its first frames before (learnt then), so
  // what the cache dropped since is painted on the worker, not in a frame.
  // One ask: the list's own frames first, as the screen's first frame shows
  // them, then the learnt ones.
  void paint_ahead(const std::vector<std::string>& names) {
    std::string id;
    for (const std::string& name : names) id += name + '\x1f';
    learning_ = &screens_[id];
    opening_frame_ = frame_no_;
    learn_from_ = frame_no_ + 1;
    learn_until_ = frame_no_ + kLearnFrames;
    std::vector<std::pair<std::string, int>> frames = missing_frames(names);
    // The frames this screen drew before that the cache dropped since.
    for (const std::string& name : *learning_) {
      const SpriteInfo* in = sprites().info(name);
      for (int f = 0; in && f < std::max(1, in->frames); ++f) {
        const std::string key = sprite_key(name, *in, f, nullptr);
        if (evicted_keys_.count(key) && !sprite_tex_.count(key)) frames.emplace_back(name, f);
      }
    }
    sprites().paint_ahead_frames(frames);
    // Uploaded before what older asks left waiting, as the worker paints them first.
    ahead_.insert(ahead_.begin(), frames.begin(), frames.end());
  }

  // Paints ahead the pictures of screens a standing screen offers, after
  // every picture asked before; they count as no opening's list.
  void paint_offered(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, int>> frames = missing_frames(names);
    sprites().paint_ahead_frames(frames, true);
    ahead_.insert(ahead_.end(), frames.begin(), frames.end());
  }

  // Notes the colours the next screen first draws these sprites in (their
  // first frame), so those painted ahead make their coloured copies as they
  // become textures, from the pixels painted then.
  void paint_tinted(const std::vector<std::pair<std::string, Colour>>& tints) {
    for (const auto& [name, colour] : tints) {
      const SpriteInfo* in = sprites().info(name);
      if (!in) continue;
      const std::string key = sprite_key(name, *in, 0, nullptr);
      if (sprite_tex_.count(key)) continue;  // already a texture: no pixels painted ahead to copy
      std::vector<Colour>& v = tints_[key];
      if (std::find(v.begin(), v.end(), colour) == v.end()) v.push_back(colour);
    }
  }

  // The frames of these sprites that are not textures; those that are count
  // as wanted now, so the uploads before the screen shows them do not push
  // them out as long unused. The first frame of every sprite comes before
  // the others (a button's pressed face, an animation's later frames), as the
  // screen's first frame shows those.
  std::vector<std::pair<std::string, int>> missing_frames(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, int>> frames, later;
    for (const std::string& name : names) {
      const SpriteInfo* in = sprites().info(name);
      for (int f = 0; in && f < std::max(1, in->frames); ++f) {
        auto it = sprite_tex_.find(sprite_key(name, *in, f, nullptr));
        if (it == sprite_tex_.end())
          (f == 0 ? frames : later).emplace_back(name, f);
        else
          it->second.wanted = frame_no_;
      }
    }
    frames.insert(frames.end(), later.begin(), later.end());
    return frames;
  }

  static std::string sprite_key(const std::string& name, const SpriteInfo& in, double frame, int* out_frame) {
    int n = std::max(1, in.frames);
    int f = static_cast<int>(std::floor(frame));
    f = ((f % n) + n) % n;
    if (out_frame) *out_frame = f;
    std::string key = name;
    key += '#';
    key += std::to_string(f);
    return key;
  }

  // Whether the frame's texture is made and up to date; the frame index in `f`.
  bool has_texture(const std::string& name, const SpriteInfo& in, double frame, int& f) {
    auto it = sprite_tex_.find(sprite_key(name, in, frame, &f));
    return it != sprite_tex_.end() && it->second.gen == sprites().generation(name);
  }

  // Whether the frame's texture is already made and fully opaque (no painting).
  bool known_opaque(const std::string& name, const SpriteInfo& in, double frame) {
    auto it = sprite_tex_.find(sprite_key(name, in, frame, nullptr));
    return it != sprite_tex_.end() && it->second.opaque && it->second.gen == sprites().generation(name);
  }

  // The frame's texture in colour `blend` (white: as painted), made on first
  // use. Once uploaded the registry's copy of the pixels goes (it is painted
  // again if ever needed). A tinted copy is the picture with its colour
  // multiplied as colour modulation would (which the software renderer does slowly).
  // With `keep_pixels` the registry's copy stays for the caller to release.
  const SpriteTex* sprite_texture(const std::string& name, const SpriteInfo& in, double frame, Colour blend = c_white,
                                  bool keep_pixels = false) {
    int f = 0;
    std::string key = sprite_key(name, in, frame, &f);
    uint64_t gen = sprites().generation(name);
    if (blend != c_white) {
      std::string tkey = key + '@' + std::to_string(blend);
      auto it = sprite_tex_.find(tkey);
      if (it != sprite_tex_.end() && it->second.gen == gen) {
        if (it->second.used < learn_from_) learn(name);
        it->second.used = frame_no_;
        return &it->second;
      }
      // The base keeps its pixels for the copy, so a picture drawn tinted
      // first is painted once, not once for each.
      note_remade(tkey, name, f);
      const SpriteTex* base = sprite_texture(name, in, frame, c_white, true);
      if (!base) return nullptr;
      if (base->empty) {
        if (!keep_pixels) sprites().release_pixels(name, f);
        return base;
      }
      // The copy is made from the sprite's own pixels, never read back from
      // the uploaded texture: an accelerated renderer's lock hands out a
      // write-only buffer, and unlocking it would upload that over the picture.
      const Pixels* src = sprites().pixels(name, f);
      if (!src || src->width <= 0 || src->height <= 0) return base;
      const int w = src->width, h = src->height;
      PictureBytes px(src->rgba);
      if (!keep_pixels) sprites().release_pixels(name, f);
      const unsigned r = colour_red(blend), g = colour_green(blend), b = colour_blue(blend);
      for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(px[i] * r / 255);
        px[i + 1] = static_cast<uint8_t>(px[i + 1] * g / 255);
        px[i + 2] = static_cast<uint8_t>(px[i + 2] * b / 255);
      }
      const bool opaque = base->opaque;
      // Looked up again: making the base may have rehashed the cache.
      it = sprite_tex_.find(tkey);
      if (it != sprite_tex_.end()) {
        sprite_bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.tex);
        sprite_tex_.erase(it);
      }
      return upload(tkey, px.data(), w, h, gen, opaque, false);
    }
    auto it = sprite_tex_.find(key);
    if (it != sprite_tex_.end()) {
      if (it->second.gen == gen) {
        if (it->second.used < learn_from_) learn(name);
        it->second.used = frame_no_;
        return &it->second;
      }
      sprite_bytes_ -= it->second.bytes;
      SDL_DestroyTexture(it->second.tex);
      sprite_tex_.erase(it);
    }
    note_remade(key, name, f);
    learn(name);
    const Pixels* px = sprites().pixels(name, f);
    if (!px || px->width <= 0 || px->height <= 0) return nullptr;
    bool opaque = true, empty = true;
    scan_alpha(px->rgba.data(), px->rgba.size(), opaque, empty);
    const SpriteTex* t = upload(key, px->rgba.data(), px->width, px->height, gen, opaque, empty);
    if (t && !keep_pixels) sprites().release_pixels(name, f);
    return t;
  }

  // Makes a texture of RGBA pixels and keeps it under `key`.
  const SpriteTex* upload(const std::string& key, const uint8_t* rgba, int w, int h, uint64_t gen, bool opaque,
                          bool empty) {
    const size_t need = static_cast<size_t>(w) * h * 4;
    if (sprite_bytes_ + need > limit_bytes_) trim_sprites(need);  // room first, so the cache never holds more
    SDL_Texture* t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    apply_filter(t);
    size_t bytes = static_cast<size_t>(w) * h * 4;
    sprite_bytes_ += bytes;
    SpriteTex& st = sprite_tex_[key];
    st = {t, gen, frame_no_, bytes, opaque, empty, 0};
    note_peak();
    return &sprite_tex_[key];
  }

  void note_peak() { peak_bytes_ = std::max(peak_bytes_, sprite_bytes_ + text_bytes_); }

  // Drops the least recently drawn sprite textures until the cache, with
  // `room` bytes more, is within its limit, down to a tenth under it so trims
  // are rare; textures drawn in this frame (or drawn or wanted since frame
  // `drawn_since`) stay.
  void trim_sprites(size_t room = 0, uint64_t drawn_since = ~uint64_t{0}) {
    if (sprite_bytes_ + room <= limit_bytes_) return;
    std::vector<std::pair<uint64_t, std::string>> order;
    order.reserve(sprite_tex_.size());
    for (auto& [k, t] : sprite_tex_)
      if (t.used != frame_no_ && t.recent() < drawn_since) order.emplace_back(t.recent(), k);
    std::sort(order.begin(), order.end());
    const size_t low = limit_bytes_ - limit_bytes_ / 10;
    const size_t goal = low > room ? low - room : 0;
    std::vector<std::pair<std::string, int>> wanted;
    for (auto& [used, k] : order) {
      if (sprite_bytes_ <= goal) break;
      auto it = sprite_tex_.find(k);
      // Named by the last opening's list since (or in) its last draw: the
      // screen about to show it found it a texture and asked nothing, so it
      // is painted ahead again, after what is asked already.
      if (it->second.wanted != 0 && it->second.wanted >= opening_frame_ && it->second.wanted >= it->second.used)
        add_frame_of_key(k, wanted);
      sprite_bytes_ -= it->second.bytes;
      SDL_DestroyTexture(it->second.tex);
      sprite_tex_.erase(it);
      evicted_keys_.insert(k);
      ++evicted_;
    }
    if (!wanted.empty()) {
      sprites().paint_ahead_frames(wanted, true);
      // Joined to the uploads ahead when they next start: a trim may come in
      // the middle of their loop.
      reasked_.insert(reasked_.end(), wanted.begin(), wanted.end());
    }
  }

  // The sprite frame a plain texture key (name#frame) names; tinted copies' keys name none.
  static void add_frame_of_key(const std::string& key, std::vector<std::pair<std::string, int>>& out) {
    const size_t hash = key.rfind('#');
    if (hash == std::string::npos || key.find('@', hash) != std::string::npos) return;
    out.emplace_back(key.substr(0, hash), std::atoi(key.c_str() + hash + 1));
  }

  // A sprite drawn for the first time since the last opening's list, in the
  // frames that count as that screen's.
  void learn(const std::string& name) {
    if (learning_ && frame_no_ <= learn_until_) learning_->insert(name);
  }

  // A texture is being made under `key` for frame f of `name`: when the cache
  // dropped it before and its pixels are not ready, this frame paints it again.
  void note_remade(const std::string& key, const std::string& name, int f) {
    if (evicted_keys_.erase(key) && !sprites().pixels_ready(name, f)) ++repainted_;
  }

  // Caches a text picture made from its pixels (straight RGBA) and returns it.
  TextTex& keep_text(const std::string& key, SDL_Surface* surf, const TextLayout& lay, int margin) {
    TextTex tt;
    tt.lw = lay.w;
    tt.lh = lay.h;
    tt.margin = margin;
    if (surf) {
      tt.tex = SDL_CreateTextureFromSurface(ren_, surf);
      tt.w = surf->w;
      tt.h = surf->h;
      tt.bytes = static_cast<size_t>(surf->w) * surf->h * 4;
      SDL_FreeSurface(surf);
      if (tt.tex) {
        SDL_SetTextureBlendMode(tt.tex, SDL_BLENDMODE_BLEND);
        apply_filter(tt.tex);
      } else {
        tt.bytes = 0;
      }
    }
    text_bytes_ += tt.bytes;
    note_peak();
    return text_tex_.emplace(key, tt).first->second;
  }

  void drop_textures() {
    drop_part();
    for (auto& [k, t] : sprite_tex_) SDL_DestroyTexture(t.tex);
    sprite_tex_.clear();
    for (auto& [k, t] : text_tex_)
      if (t.tex) SDL_DestroyTexture(t.tex);
    text_tex_.clear();
    sprite_bytes_ = text_bytes_ = 0;
    drop_layer();
  }

  // Texts not drawn for two seconds are dropped (texts change often; sprites
  // stay), and so are the layer and the veil picture, each of the screen's
  // size, when no frame asked for them in that time.
  void evict() {
    if (frame_no_ % 30 != 0) return;
    if (layer_ && frame_no_ - layer_used_ > kUnusedFrames) drop_layer();
    if (veil_ && frame_no_ - veil_used_ > kUnusedFrames) drop_veil();
    for (auto it = text_tex_.begin(); it != text_tex_.end();) {
      if (frame_no_ - it->second.used > 60) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        text_bytes_ -= it->second.bytes;
        it = text_tex_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  std::unordered_map<std::string, SpriteTex> sprite_tex_;
  std::unordered_map<std::string, TextTex> text_tex_;
  size_t sprite_bytes_ = 0, text_bytes_ = 0, peak_bytes_ = 0;
  size_t limit_bytes_ = kDefaultTextureLimit;
  uint64_t frame_no_ = 0;
  uint64_t mark_frame_ = 0;
  size_t evicted_ = 0, repainted_ = 0;
  std::unordered_set<std::string> evicted_keys_;  // dropped by the limit and not made again since
  // The sprites each opening's list was followed by, by the list; the set
  // being learnt now and the frames that count for it.
  std::unordered_map<std::string, std::unordered_set<std::string>> screens_;
  std::unordered_set<std::string>* learning_ = nullptr;
  uint64_t learn_from_ = 0, learn_until_ = 0;
  uint64_t opening_frame_ = ~uint64_t{0};  // the frame of the last opening's list (none yet: never)
  SDL_Texture* layer_ = nullptr;  // the full-screen layer, the key it holds, the key last asked for
  std::string layer_key_, layer_seen_;
  SDL_Texture* veil_ = nullptr;  // the veil picture and the colour it holds
  Uint32 veil_key_ = ~0u;
  uint64_t layer_used_ = 0, veil_used_ = 0;  // the frames that last asked for them
  // Sprite frames painted ahead and not yet textures, and the colours of
  // the copies to make with them (white: as painted), by texture key.
  std::vector<std::pair<std::string, int>> ahead_;
  // Frames a trim asked to be painted ahead again, not yet joined to ahead_.
  std::vector<std::pair<std::string, int>> reasked_;
  std::unordered_map<std::string, std::vector<Colour>> tints_;
  // The frame painted ahead going up in bands: its texture, the rows up so
  // far, what they held (every pixel opaque, every pixel clear).
  struct PartUpload {
    std::string key, name;
    int frame = 0;
    SDL_Texture* tex = nullptr;
    uint64_t gen = 0;
    size_t bytes = 0;
    int rows = 0;
    bool opaque = true, empty = true;
  };
  PartUpload part_;
};

}  // namespace eng
