#pragma once
// The SDL canvas's texture caches: sprite frames (plain and tinted) and text
// pictures as textures of its renderer, the sprite cache held under a limit
// by dropping the least recently drawn, texts dropped once unused a while,
// and sprite frames painted ahead uploaded in frames that leave room.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/fonts.h"
#include "engine/sprites.h"

namespace eng {

// Sets a texture's scaling as the smooth filtering switch says.
void apply_filter(SDL_Texture* t);

// The sprite textures kept by default: every bird of a full garden in all its
// poses fits many times over, and a long stay stays well under a desktop's memory.
constexpr size_t kDefaultTextureLimit = size_t{192} << 20;

class SdlTextures {
 public:
  struct SpriteTex {
    SDL_Texture* tex = nullptr;
    uint64_t gen = 0;
    uint64_t used = 0;
    size_t bytes = 0;
    bool opaque = false;  // every pixel fully opaque: copied unblended
    bool empty = false;   // every pixel fully clear: nothing to draw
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
  // The veil picture: w by h pixels of colour c at opacity a8, refilled when
  // the colour changes; null when it can't be made.
  SDL_Texture* veil(Colour c, Uint8 a8, int w, int h) {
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
    if (ahead_.empty()) return;
    constexpr double kRoomMs = 11;
    constexpr double kBytesPerMs = 1.2e6;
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
      // Painted ahead is no reason to push out what was drawn: only into room left.
      if (sprite_bytes_ + static_cast<size_t>(in->width) * in->height * 4 > limit_bytes_) {
        ++i;
        continue;
      }
      const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start_).count();
      if (spent + 4.0 * in->width * in->height / kBytesPerMs > kRoomMs) return;
      sprite_texture(name, *in, f);
      ahead_.erase(ahead_.begin() + static_cast<long>(i));
    }
  }

  void paint_ahead(const std::vector<std::string>& names) {
    std::vector<std::string> wanted;
    for (const std::string& name : names) {
      const SpriteInfo* in = sprites().info(name);
      if (!in) continue;
      // Sprites whose every frame is a texture already need no painting.
      for (int f = 0; f < std::max(1, in->frames); ++f)
        if (!sprite_tex_.count(sprite_key(name, *in, f, nullptr))) {
          wanted.push_back(name);
          break;
        }
    }
    sprites().paint_ahead(wanted);
    for (const std::string& name : wanted) {
      const SpriteInfo* in = sprites().info(name);
      for (int f = 0; in && f < std::max(1, in->frames); ++f) ahead_.emplace_back(name, f);
    }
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
        it->second.used = frame_no_;
        return &it->second;
      }
      // The base keeps its pixels for the copy, so a picture drawn tinted
      // first is painted once, not once for each.
      const SpriteTex* base = sprite_texture(name, in, frame, c_white, true);
      if (!base) return nullptr;
      if (base->empty) {
        sprites().release_pixels(name, f);
        return base;
      }
      // The copy is made from the sprite's own pixels, never read back from
      // the uploaded texture: an accelerated renderer's lock hands out a
      // write-only buffer, and unlocking it would upload that over the picture.
      const Pixels* src = sprites().pixels(name, f);
      if (!src || src->width <= 0 || src->height <= 0) return base;
      const int w = src->width, h = src->height;
      std::vector<uint8_t> px(src->rgba);
      sprites().release_pixels(name, f);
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
        it->second.used = frame_no_;
        return &it->second;
      }
      sprite_bytes_ -= it->second.bytes;
      SDL_DestroyTexture(it->second.tex);
      sprite_tex_.erase(it);
    }
    const Pixels* px = sprites().pixels(name, f);
    if (!px || px->width <= 0 || px->height <= 0) return nullptr;
    bool opaque = true, empty = true;
    for (size_t i = 3; i < px->rgba.size() && (opaque || empty); i += 4) {
      const uint8_t alpha = px->rgba[i];
      opaque = opaque && alpha == 255;
      empty = empty && alpha == 0;
    }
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
    st = {t, gen, frame_no_, bytes, opaque, empty};
    note_peak();
    return &sprite_tex_[key];
  }

  void note_peak() { peak_bytes_ = std::max(peak_bytes_, sprite_bytes_ + text_bytes_); }

  // Drops the least recently drawn sprite textures until the cache, with
  // `room` bytes more, is within its limit, down to a tenth under it so trims
  // are rare; textures drawn in this frame stay.
  void trim_sprites(size_t room = 0) {
    if (sprite_bytes_ + room <= limit_bytes_) return;
    std::vector<std::pair<uint64_t, std::string>> order;
    order.reserve(sprite_tex_.size());
    for (auto& [k, t] : sprite_tex_)
      if (t.used != frame_no_) order.emplace_back(t.used, k);
    std::sort(order.begin(), order.end());
    const size_t low = limit_bytes_ - limit_bytes_ / 10;
    const size_t goal = low > room ? low - room : 0;
    for (auto& [used, k] : order) {
      if (sprite_bytes_ <= goal) break;
      auto it = sprite_tex_.find(k);
      sprite_bytes_ -= it->second.bytes;
      SDL_DestroyTexture(it->second.tex);
      sprite_tex_.erase(it);
    }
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
    for (auto& [k, t] : sprite_tex_) SDL_DestroyTexture(t.tex);
    sprite_tex_.clear();
    for (auto& [k, t] : text_tex_)
      if (t.tex) SDL_DestroyTexture(t.tex);
    text_tex_.clear();
    sprite_bytes_ = text_bytes_ = 0;
    drop_layer();
  }

  // Texts not drawn for two seconds are dropped (texts change often; sprites stay).
  void evict() {
    if (frame_no_ % 30 != 0) return;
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
  SDL_Texture* layer_ = nullptr;  // the full-screen layer, the key it holds, the key last asked for
  std::string layer_key_, layer_seen_;
  SDL_Texture* veil_ = nullptr;  // the veil picture and the colour it holds
  Uint32 veil_key_ = ~0u;
  // Sprite frames painted ahead and not yet textures.
  std::vector<std::pair<std::string, int>> ahead_;
};

}  // namespace eng
