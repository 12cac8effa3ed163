#pragma once
// The debug log: lines, instance lines, and table and map dumps.
#include <string>
#include <vector>

#include "engine/map.h"
#include "engine/table.h"
#include "engine/value.h"

namespace eng {
class Instance;
}

namespace game {

// Writes one line to the debug output; numbers print in their plain form.
void scp_log(const eng::Value& msg);
// Logs "<type name>:<id>: <msg>" for the calling instance.
void dlog(const eng::Instance& self, const eng::Value& msg);
// Dumps every cell of a table, row by row (rows may differ in length).
void scp_log_array2d(const eng::Table& array, const std::string& note);
// Dumps a map's entries in its own order. Values under secret keys
// (passwords, user tokens, session ids) are written as "<hidden>".
void scp_log_map(const eng::Map& map, const std::string& note);
// Dumps each map of a list, numbered from 1.
void scp_log_maps_from_list(const std::vector<eng::Map>& list);

// Whether a map key names a secret that must never reach the log.
bool is_secret_key(const std::string& key);

}  // namespace game
