/*
 * Formats values, tables and maps as lines of text and sends them to the engine's log through one
 * exit, scp_log. The dumps frame their content with rules, and the map dump checks each key before
 * it writes the value beside it.
 */
#include "game/frame/log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/instance.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/globals.h"

namespace game {

namespace {

const std::string kRule33(33, '=');

// An entry is either a plain value or a nested table. A table is reduced to its row count, so its
// cells are not printed here.
std::string entry_text(const eng::MapEntry& e) {
  if (const eng::Value* v = std::get_if<eng::Value>(&e)) return v->to_string();
  const eng::Table& t = std::get<eng::Table>(e);
  return "<table " + std::to_string(t.height()) + " rows>";
}

}  // namespace

void scp_log(const eng::Value& msg) { eng::log_line(msg.to_string()); }

void dlog(const eng::Instance& self, const eng::Value& msg) {
  scp_log(std::string(self.type_name()) + ":" + std::to_string(self.id()) + ": " + msg.to_string());
}

void scp_log_array2d(const eng::Table& array, const std::string& note) {
  scp_log(kRule33);
  scp_log(note);
  scp_log(kRule33);
  for (int i = 0; i < array.height(); ++i) {
    for (int j = 0; j < array.length(i); ++j) {
      scp_log("[" + std::to_string(i) + ", " + std::to_string(j) + "]: " + array.get(i, j).to_string());
    }
    scp_log("--------");
  }
  scp_log("-------- End of 2D Array -------");
}

// Lowercases the key and drops everything but letters and digits before searching for the parts,
// so "Session-ID" becomes "sessionid" and matches "session". The match is by substring, so
// "tokenCount" is hidden too. An empty key is not secret.
bool is_secret_key(const std::string& key) {
  std::string k;
  for (char ch : key)
    if (std::isalnum(static_cast<unsigned char>(ch))) k += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  static const char* const kParts[] = {"password", "passwd", "token", "session", "secret", "apikey", "authorization"};
  for (const char* p : kParts)
    if (k.find(p) != std::string::npos) return true;
  return false;
}

void scp_log_map(const eng::Map& map, const std::string& note) {
  scp_log(kRule33);
  scp_log(note);
  scp_log(kRule33);
  for (const auto& [key, entry] : map.entries()) {
    scp_log(key + " : " + (is_secret_key(key) ? std::string("<hidden>") : entry_text(entry)));
  }
  scp_log(std::string(66, '-'));
}

void scp_log_maps_from_list(const std::vector<eng::Map>& list) {
  scp_log(kRule33);
  scp_log("Displaying Maps In List:");
  scp_log(kRule33);
  for (size_t i = 0; i < list.size(); ++i) scp_log_map(list[i], "Map " + std::to_string(i + 1));
  scp_log("--------------------- Map List End -----------------------");
}

}  // namespace game
