#pragma once
// Text forms (JSON) of maps, grids and tables. Reading a text form gives back
// exactly what was written, reals to the last bit.
#include <optional>
#include <string>

#include "engine/grid.h"
#include "engine/map.h"
#include "engine/table.h"

namespace eng {

std::string map_to_text(const Map& m);
// The map of a text form, or none when the text is not one.
std::optional<Map> map_from_text(const std::string& text);

std::string grid_to_text(const Grid& g);
std::optional<Grid> grid_from_text(const std::string& text);

std::string table_to_text(const Table& t);
std::optional<Table> table_from_text(const std::string& text);

}  // namespace eng
