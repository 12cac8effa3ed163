// Every text the game can show has a glyph for each of its characters in
// every font of the game's table. The texts are the string literals of the
// game's sources (its tables of names, talk, letters, prompts, alerts, pages,
// credits and options are all written in them), read straight from the files,
// so a new table is covered the day it is written.
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "game/app_config.h"
#include "support/fonts.h"

namespace {

struct Literal {
  std::string where;  // file:line
  std::string text;   // the decoded text, UTF-8
};

void append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The string literals of a C++ source, decoded (comments and character
// literals skipped, raw strings taken as written).
std::vector<Literal> string_literals(const std::string& src, const std::string& name) {
  std::vector<Literal> out;
  int line = 1;
  size_t i = 0;
  auto advance = [&](size_t n) {
    for (size_t k = 0; k < n && i < src.size(); ++k, ++i)
      if (src[i] == '\n') ++line;
  };
  while (i < src.size()) {
    const char c = src[i];
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      while (i < src.size() && src[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      size_t end = src.find("*/", i + 2);
      advance((end == std::string::npos ? src.size() : end + 2) - i);
    } else if (c == '\'') {
      // A digit separator (1'000) stands between digits; anything else opens a character literal.
      if (i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1])) && i + 1 < src.size() &&
          std::isxdigit(static_cast<unsigned char>(src[i + 1]))) {
        ++i;
        continue;
      }
      ++i;
      while (i < src.size() && src[i] != '\'') i += src[i] == '\\' ? 2 : 1;
      ++i;
    } else if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"' &&
               (i == 0 || !ident_char(src[i - 1]) || (i >= 2 && src.compare(i - 2, 2, "u8") == 0))) {
      const size_t open = src.find('(', i + 2);
      const std::string delim = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const size_t end = src.find(delim, open);
      const int at = line;
      std::string text = src.substr(open + 1, end - open - 1);
      advance(end + delim.size() - i);
      out.push_back({name + ":" + std::to_string(at), text});
    } else if (c == '"') {
      const int at = line;
      std::string text;
      ++i;
      while (i < src.size() && src[i] != '"') {
        if (src[i] != '\\') {
          if (src[i] == '\n') ++line;
          text += src[i++];
          continue;
        }
        const char e = src[i + 1];
        i += 2;
        switch (e) {
          case 'n': text += '\n'; break;
          case 't': text += '\t'; break;
          case 'r': text += '\r'; break;
          case 'a': text += '\a'; break;
          case 'b': text += '\b'; break;
          case 'f': text += '\f'; break;
          case 'v': text += '\v'; break;
          case 'x': {
            size_t n = 0;
            uint32_t v = static_cast<uint32_t>(std::stoul(src.substr(i, 8), &n, 16));
            i += n;
            text += static_cast<char>(v);
            break;
          }
          case 'u':
          case 'U': {
            const size_t n = e == 'u' ? 4 : 8;
            append_utf8(text, static_cast<uint32_t>(std::stoul(src.substr(i, n), nullptr, 16)));
            i += n;
            break;
          }
          case '\n': ++line; break;
          default:
            if (e >= '0' && e <= '7') {
              uint32_t v = static_cast<uint32_t>(e - '0');
              for (int k = 0; k < 2 && i < src.size() && src[i] >= '0' && src[i] <= '7'; ++k) v = v * 8 + (src[i++] - '0');
              text += static_cast<char>(v);
            } else {
              text += e;  // \" \' \\ \?
            }
        }
      }
      ++i;
      out.push_back({name + ":" + std::to_string(at), text});
    } else {
      if (c == '\n') ++line;
      ++i;
    }
  }
  return out;
}

// Decodes UTF-8; a byte that is not part of a well-formed character reads as
// U+FFFD, which no text of the game should hold either.
std::vector<uint32_t> codepoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      ok = ok && (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? len : 1;
  }
  return out;
}

std::string hex(uint32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", cp);
  return buf;
}

// The game's sources that hold the texts it shows.
std::vector<std::filesystem::path> text_sources() {
  std::vector<std::filesystem::path> out;
  for (const char* dir : {"src/game", "src/art"})
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(PELLOWICK_SOURCE_DIR) / dir))
      if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h")) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(TextGlyphs, TheLiteralReaderDecodesWhatTheCompilerDoes) {
  const std::string src =
      "// \"not a text\"\n"
      "/* \"nor this\" */ int n = 1'000; char q = '\"';\n"
      "auto a = \"It\\u2019s a \\\"bird\\\"\\n\\tx\";\n"
      "auto b = R\"(raw \\t)\"; auto c = \"caf\xC3\xA9\" \"\\x41\\101\";\n";
  const std::vector<Literal> got = string_literals(src, "f.cpp");
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].where, "f.cpp:3");
  EXPECT_EQ(got[0].text, "It\xE2\x80\x99s a \"bird\"\n\tx");
  EXPECT_EQ(got[1].text, "raw \\t");
  EXPECT_EQ(got[2].text, "caf\xC3\xA9");
  EXPECT_EQ(got[3].text, "AA");
  EXPECT_EQ(got[3].where, "f.cpp:4");
}

TEST(TextGlyphs, EveryCharacterOfEveryGameTextHasAGlyphInEveryFont) {
  test::ScopedFontTable fonts_in_use(game::app_config().fonts);
  ASSERT_TRUE(eng::fonts().available());
  const eng::FontTable& table = eng::fonts().table();
  // Which fonts lack each character (known once per character).
  std::map<uint32_t, std::string> lacking;
  auto fonts_lacking = [&](uint32_t cp) -> const std::string& {
    auto it = lacking.find(cp);
    if (it != lacking.end()) return it->second;
    std::string names;
    if (cp != '\n' && cp != '\r')
      for (const eng::FontRole& r : table.roles)
        if (!eng::fonts().has_glyph(r.name, cp)) names += (names.empty() ? "" : ", ") + (r.name.empty() ? "default" : r.name);
    return lacking[cp] = names;
  };
  size_t texts = 0;
  for (const auto& path : text_sources()) {
    const std::string rel = std::filesystem::relative(path, PELLOWICK_SOURCE_DIR).string();
    for (const Literal& lit : string_literals(read_file(path), rel)) {
      ++texts;
      for (uint32_t cp : codepoints(lit.text)) {
        const std::string& missing = fonts_lacking(cp);
        if (!missing.empty())
          ADD_FAILURE() << lit.where << ": \"" << lit.text << "\" has " << hex(cp) << ", which no face of "
                        << missing << " draws";
      }
    }
  }
  // The reader found the game's texts at all.
  EXPECT_GT(texts, 5000u);
}

// Pixels of a rendered text with any ink at all.
int inked(SDL_Surface* s) {
  int n = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) n += row[x * 4 + 3] > 0;
  }
  return n;
}

TEST(TextGlyphs, ATabIsBlankSpaceAndAPictographComesFromTheSymbolFace) {
  test::ScopedFontTable fonts_in_use(game::app_config().fonts);
  ASSERT_TRUE(eng::fonts().available());
  for (const char* font : {"fnt_text", "fnt_title"}) {
    SCOPED_TRACE(font);
    // The delete warning's middle line is a lone tab: it draws nothing.
    eng::TextLayout tab = eng::fonts().layout(font, "\t");
    SDL_Surface* s = eng::fonts().render(font, tab, eng::HAlign::Left);
    ASSERT_TRUE(s);
    EXPECT_EQ(inked(s), 0);
    SDL_FreeSurface(s);
    // A tab is as wide as four blanks, measured and drawn alike.
    EXPECT_DOUBLE_EQ(eng::fonts().measure(font, "a\tb").w, eng::fonts().measure(font, "a    b").w);
    eng::TextLayout ab = eng::fonts().layout(font, "a\tb");
    s = eng::fonts().render(font, ab, eng::HAlign::Left);
    ASSERT_TRUE(s);
    SDL_Surface* blanks = eng::fonts().render(font, eng::fonts().layout(font, "a    b"), eng::HAlign::Left);
    ASSERT_TRUE(blanks);
    EXPECT_EQ(inked(s), inked(blanks));
    SDL_FreeSurface(s);
    SDL_FreeSurface(blanks);
    // The bird of a supporter's name has a face that draws it, and it inks.
    const std::string bird = "Birdie \xF0\x9F\x90\xA6";
    EXPECT_TRUE(eng::fonts().has_glyph(font, 0x1F426));
    eng::TextLayout named = eng::fonts().layout(font, bird);
    s = eng::fonts().render(font, named, eng::HAlign::Left);
    ASSERT_TRUE(s);
    SDL_Surface* plain = eng::fonts().render(font, eng::fonts().layout(font, "Birdie "), eng::HAlign::Left);
    ASSERT_TRUE(plain);
    EXPECT_GT(inked(s), inked(plain) + 20);
    SDL_FreeSurface(s);
    SDL_FreeSurface(plain);
  }
}

}  // namespace
