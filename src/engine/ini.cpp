// Ini files: "[section]" headers and "key=value" lines.
//
// Reading is lenient: blank lines, comment lines (";" or "#"), lines before
// the first section, lines without "=" or with an empty key are skipped.
// Values may be bare (trimmed) or in double quotes; inside quotes \" \\ \n \r
// and \t stand for a quote, a backslash, a newline, a return and a tab.
// Writing always quotes values, so any text (also one holding newlines or
// "[x]") reads back as itself and cannot add lines of its own.
#include "engine/ini.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/files.h"

namespace eng {

namespace {

const char kSpace[] = " \t\r\n\f\v";

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(kSpace);
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(kSpace);
  return s.substr(a, b - a + 1);
}

// The value of a "key=value" line's right side.
std::string unquote(const std::string& raw) {
  if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return raw;
  std::string out;
  out.reserve(raw.size() - 2);
  for (size_t i = 1; i + 1 < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\\' && i + 2 < raw.size()) {
      char n = raw[++i];
      switch (n) {
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        default:
          out.push_back('\\');
          out.push_back(n);
      }
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string quote(const std::string& v) {
  std::string out = "\"";
  for (char c : v) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out.push_back(c);
    }
  }
  out.push_back('"');
  return out;
}

// Section names and keys are written bare, so they must read back as themselves.
bool writable_section(const std::string& s) {
  return s.find_first_of("]\r\n") == std::string::npos && s == trim(s);
}
bool writable_key(const std::string& k) {
  return !k.empty() && k.find_first_of("=\r\n") == std::string::npos && k == trim(k) && k[0] != '[' &&
         k[0] != ';' && k[0] != '#';
}

}  // namespace

Ini Ini::parse(const std::string& text) {
  Ini ini;
  std::string section;
  bool in_section = false;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      if (close == std::string::npos) {
        in_section = false;  // a broken header: its lines belong to no section
        continue;
      }
      section = trim(line.substr(1, close - 1));
      in_section = true;
      continue;
    }
    if (!in_section) continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = trim(line.substr(0, eq));
    if (key.empty()) continue;
    ini.data_[section][key] = unquote(trim(line.substr(eq + 1)));
  }
  return ini;
}

std::string Ini::to_text() const {
  std::string out;
  for (const auto& [section, keys] : data_) {
    if (keys.empty()) continue;
    out += "[" + section + "]\n";
    for (const auto& [key, value] : keys) out += key + "=" + quote(value) + "\n";
    out += "\n";
  }
  return out;
}

Ini Ini::load(const std::string& name) {
  auto text = files::read(name);
  if (!text) return Ini{};
  return parse(*text);
}

bool Ini::save(const std::string& name) const { return files::write_atomic(name, to_text()); }

bool Ini::has(const std::string& section, const std::string& key) const {
  auto s = data_.find(section);
  return s != data_.end() && s->second.count(key) != 0;
}

std::string Ini::read_string(const std::string& section, const std::string& key, const std::string& fallback) const {
  auto s = data_.find(section);
  if (s == data_.end()) return fallback;
  auto k = s->second.find(key);
  return k == s->second.end() ? fallback : k->second;
}

double Ini::read_real(const std::string& section, const std::string& key, double fallback) const {
  auto s = data_.find(section);
  if (s == data_.end()) return fallback;
  auto k = s->second.find(key);
  if (k == s->second.end()) return fallback;
  // The whole value must be a finite number; anything else gives the fallback.
  const std::string v = trim(k->second);
  if (v.empty()) return fallback;
  const char* first = v.data();
  const char* last = v.data() + v.size();
  if (*first == '+') ++first;
  double d = 0;
  auto [ptr, ec] = std::from_chars(first, last, d);
  if (ec != std::errc() || ptr != last || !std::isfinite(d)) return fallback;
  return d;
}

void Ini::write_string(const std::string& section, const std::string& key, const std::string& value) {
  if (!writable_section(section) || !writable_key(key)) return;
  data_[section][key] = value;
}

void Ini::write_real(const std::string& section, const std::string& key, double value) {
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  write_string(section, key, ec == std::errc() ? std::string(buf, ptr) : std::string("0"));
}

}  // namespace eng
