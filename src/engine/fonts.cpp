// Text measurement and rendering with SDL_ttf, by the game's font table. Any
// glyph the main face lacks (typographic quotes, the ellipsis in some builds,
// accented letters) is taken from the fallback face at the same size, and a
// pictograph neither has from the symbol face.
#include "engine/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/log.h"

namespace eng {

namespace {

// With no table given every name is the default role and no file opens, so
// text is measured by estimate.
FontTable& current_table() {
  static FontTable t;
  return t;
}

const FontRole& default_role() {
  static const FontRole r{"", 28, false};
  const FontTable& t = current_table();
  return t.roles.empty() ? r : t.roles[0];
}

const FontRole& role(const std::string& font) {
  for (const auto& r : current_table().roles)
    if (font == r.name) return r;
  return default_role();
}

// Decodes one UTF-8 character at `i`, advancing it; bad bytes read as U+FFFD.
uint32_t next_codepoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

// The faces opened for one role at one size: the main face, the fallback and
// the symbol face, in the order a glyph is looked for.
struct OpenFont {
  TTF_Font* main = nullptr;
  TTF_Font* fallback = nullptr;
  TTF_Font* symbols = nullptr;
};

// A stretch of a line drawn in one face.
struct Run {
  std::string text;
  TTF_Font* face = nullptr;
};

// A tab is drawn as this many blanks (no face has a glyph for it).
constexpr int kTabBlanks = 4;

class FontCache {
 public:
  ~FontCache() { clear(); }
  // TTF_Quit is left to process exit: other users of SDL_ttf may still hold fonts.

  // Closes every opened face (the table changed).
  void clear() {
    for (auto& [k, f] : open_)
      for (TTF_Font* face : {f.main, f.fallback, f.symbols})
        if (face) TTF_CloseFont(face);
    open_.clear();
    widths_.clear();
  }

  bool init() {
    if (tried_) return ok_;
    tried_ = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      log_line(std::string("fonts: SDL_ttf could not start: ") + TTF_GetError());
      return ok_ = false;
    }
    return ok_ = true;
  }

  // The opened faces for a role, or null when the files can't be opened.
  const OpenFont* get(const FontRole& r) {
    if (!init()) return nullptr;
    int key = r.size * 2 + (r.bold ? 1 : 0);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second.main ? &it->second : nullptr;
    OpenFont f;
    const FontTable& t = current_table();
    auto open = [&](const std::string& file) -> TTF_Font* {
      return file.empty() ? nullptr : TTF_OpenFont((t.dir + file).c_str(), r.size);
    };
    f.main = open(r.bold ? t.bold : t.regular);
    f.fallback = open(r.bold ? t.fallback_bold : t.fallback_regular);
    f.symbols = open(t.symbols);
    if (!f.main && f.fallback) std::swap(f.main, f.fallback);
    if (!f.main) log_line(std::string("fonts: no font file could be opened: ") + TTF_GetError());
    auto& slot = open_[key] = f;
    return slot.main ? &slot : nullptr;
  }

  // The face that draws a character: the first that has it, else the main
  // face (whose missing-glyph box then shows).
  static TTF_Font* face_for(const OpenFont& f, uint32_t cp) {
    for (TTF_Font* face : {f.main, f.fallback, f.symbols})
      if (face && TTF_GlyphIsProvided32(face, cp)) return face;
    return f.main;
  }

  // Splits a line into runs by which face has each glyph; a tab becomes blanks.
  static std::vector<Run> runs(const OpenFont& f, const std::string& line) {
    std::vector<Run> out;
    size_t i = 0;
    while (i < line.size()) {
      size_t start = i;
      uint32_t cp = next_codepoint(line, i);
      const bool tab = cp == '\t';
      TTF_Font* face = tab ? (out.empty() ? f.main : out.back().face) : face_for(f, cp);
      if (out.empty() || out.back().face != face) out.push_back({"", face});
      if (tab)
        out.back().text.append(kTabBlanks, ' ');
      else
        out.back().text.append(line, start, i - start);
    }
    return out;
  }

  double width(const OpenFont& f, const std::string& line) {
    if (line.empty()) return 0;
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(f.main)) + '\x1f' + line;
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    int total = 0;
    for (const Run& r : runs(f, line)) {
      int w = 0, h = 0;
      TTF_SizeUTF8(r.face, r.text.c_str(), &w, &h);
      total += w;
    }
    if (widths_.size() > 8192) widths_.clear();
    widths_.emplace(std::move(key), total);
    return total;
  }

 private:
  bool tried_ = false;
  bool ok_ = false;
  std::map<int, OpenFont> open_;
  std::unordered_map<std::string, double> widths_;
};

FontCache& cache() {
  static FontCache c;
  return c;
}

// Width of a line without font files: a fixed estimate per character.
double estimate_width(const FontRole& r, const std::string& line) {
  double w = 0;
  for (char ch : line)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) w += r.size * 0.55;
  return w;
}

}  // namespace

Fonts& Fonts::get() {
  static Fonts f;
  return f;
}

bool Fonts::has_glyph(const std::string& font, uint32_t cp) {
  const OpenFont* f = cache().get(role(font));
  if (!f) return false;
  if (cp == '\t') return true;
  for (TTF_Font* face : {f->main, f->fallback, f->symbols})
    if (face && TTF_GlyphIsProvided32(face, cp)) return true;
  return false;
}

bool Fonts::available() { return cache().get(default_role()) != nullptr; }

void Fonts::set_table(FontTable table) {
  cache().clear();
  current_table() = std::move(table);
}

const FontTable& Fonts::table() const { return current_table(); }

FontFace Fonts::face(const std::string& font) const {
  const FontRole& r = role(font);
  const FontTable& t = current_table();
  return FontFace{t.dir + (r.bold ? t.bold : t.regular), r.size, r.bold};
}

TextLayout Fonts::layout(const std::string& font, const std::string& text, double wrap, double sep) {
  const FontRole& r = role(font);
  const OpenFont* f = cache().get(r);
  auto width = [&](const std::string& s) { return f ? cache().width(*f, s) : estimate_width(r, s); };

  TextLayout out;
  out.font_height = f ? TTF_FontHeight(f->main) : r.size * 1.2;
  double skip = f ? TTF_FontLineSkip(f->main) : r.size * 1.2;
  out.line_height = sep > 0 ? sep : skip;

  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (wrap <= 0 || width(para) <= wrap) {
      out.lines.push_back(para);
    } else {
      // Greedy word wrap; a word wider than the wrap width is broken between characters.
      std::string cur;
      size_t i = 0;
      while (i < para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        i = sp == std::string::npos ? para.size() : sp + 1;
        std::string trial = cur.empty() ? word : cur + " " + word;
        if (width(trial) <= wrap) {
          cur = std::move(trial);
          continue;
        }
        if (!cur.empty()) out.lines.push_back(cur);
        cur.clear();
        if (width(word) <= wrap) {
          cur = word;
          continue;
        }
        std::string piece;
        size_t k = 0;
        while (k < word.size()) {
          size_t s0 = k;
          next_codepoint(word, k);
          std::string more = piece + word.substr(s0, k - s0);
          if (!piece.empty() && width(more) > wrap) {
            out.lines.push_back(piece);
            piece = word.substr(s0, k - s0);
          } else {
            piece = std::move(more);
          }
        }
        cur = piece;
      }
      out.lines.push_back(cur);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  for (const auto& l : out.lines) {
    double w = width(l);
    out.widths.push_back(w);
    out.w = std::max(out.w, w);
  }
  out.h = out.lines.size() * out.line_height;
  return out;
}

TextSize Fonts::measure(const std::string& font, const std::string& text, double wrap, double sep) {
  TextLayout l = layout(font, text, wrap, sep);
  return {l.w, l.h};
}

namespace {

// Lays a run's glyphs on the block at (x, y), keeping at each pixel the more
// opaque of the two: lines set closer than the face's height overlap, and a
// plain copy would wipe the descenders of the line above with the clear top
// of the line below.
void lay_over(SDL_Surface* block, SDL_Surface* run, int x, int y) {
  SDL_Surface* src = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_RGBA32, 0);
  if (!src) return;
  SDL_LockSurface(block);
  SDL_LockSurface(src);
  for (int sy = 0; sy < src->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= block->h) continue;
    const uint8_t* from = static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(sy) * src->pitch;
    uint8_t* to = static_cast<uint8_t*>(block->pixels) + static_cast<size_t>(dy) * block->pitch;
    for (int sx = 0; sx < src->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= block->w) continue;
      const uint8_t* a = from + sx * 4;
      uint8_t* b = to + dx * 4;
      if (a[3] > b[3]) std::memcpy(b, a, 4);
    }
  }
  SDL_UnlockSurface(src);
  SDL_UnlockSurface(block);
  SDL_FreeSurface(src);
}

}  // namespace

SDL_Surface* Fonts::render(const std::string& font, const TextLayout& layout, HAlign h) {
  const OpenFont* f = cache().get(role(font));
  if (!f || layout.lines.empty()) return nullptr;
  int bw = std::max(1, static_cast<int>(std::ceil(layout.w)));
  int n = static_cast<int>(layout.lines.size());
  int bh = std::max(1, static_cast<int>(std::ceil(std::max(layout.h, (n - 1) * layout.line_height + layout.font_height))));
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_RGBA32);
  if (!block) return nullptr;
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (int i = 0; i < n; ++i) {
    const std::string& line = layout.lines[i];
    if (line.empty()) continue;
    double lw = layout.widths[i];
    int x = h == HAlign::Left ? 0 : h == HAlign::Center ? static_cast<int>(std::lround((layout.w - lw) / 2))
                                                         : static_cast<int>(std::lround(layout.w - lw));
    int y = static_cast<int>(std::lround(i * layout.line_height + (layout.line_height - layout.font_height) / 2));
    if (layout.line_height < layout.font_height) y = static_cast<int>(std::lround(i * layout.line_height));
    for (const Run& r : FontCache::runs(*f, line)) {
      TTF_Font* face = r.face;
      int rw = 0, rh = 0;
      TTF_SizeUTF8(face, r.text.c_str(), &rw, &rh);
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(face, r.text.c_str(), white)) {
        lay_over(block, s, x, y);
        SDL_FreeSurface(s);
      }
      x += rw;
    }
  }
  return block;
}

}  // namespace eng
