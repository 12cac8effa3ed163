#pragma once
// The debug log and the small helpers every screen shares: table and map
// dumps, the thousands separator of shown amounts, range remaps and the dim
// backdrop under modal screens.
#include <string>
#include <vector>

#include "engine/canvas.h"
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

// The whole part of `n` (a number or a text holding one) with "," between groups of three digits.
std::string string_thousands(const eng::Value& n);
// Maps startValue linearly from [minRange, maxRange] onto [minRangeNew, maxRangeNew]; not clamped.
double scp_change_range(double startValue, double minRange, double maxRange, double minRangeNew,
                        double maxRangeNew);
// Where `value` lies between a (0) and b (1); not clamped.
double inverse_lerp(double a, double b, double value);

// The game's brown, used for dialog text, outlines and the dim backdrop.
inline constexpr eng::Colour kBrown = eng::make_colour(64, 26, 0);

// Dims the visible area in the game's brown at half opacity (drawn first by modal screens).
void scp_draw_fadebg(eng::Canvas& c);

}  // namespace game
