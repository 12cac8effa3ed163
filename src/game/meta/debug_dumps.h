#pragma once
// The developer's dumps of the catalogue tables and of grids to the debug log,
// and the small log blocks kept beside the debug menu.
#include <string>
#include <utility>
#include <vector>

#include "engine/grid.h"
#include "engine/table.h"

namespace game {

// One dumpable table: its global's name, its labelled columns, and the width
// that the stretch from the comma to the label's closing parenthesis is padded to.
struct TableDump {
  std::string name;
  std::vector<std::pair<int, std::string>> columns;
  int width = 0;
};

// The layouts of "Birds", "Toys", "Gifts", "Hats", "Misc" and "Badges"; null for any other.
const TableDump* debug_table_layout(const std::string& which);

// One line of a dump: name "[" row "," column "]" blanks "(" label "): " value.
// A label written with its own "(" left open ("Special?" of the treats) is
// padded as if it were closed.
std::string debug_dump_line(const TableDump& d, int row, int column, const std::string& label,
                            const std::string& value);

// Logs `rows` rows of `table` by the layout: per row 37 hyphens, then one line per column.
void debug_dump_table(const TableDump& d, const eng::Table& table, int rows);
// Dumps one of the game's tables by its layout name ("Birds" ... "Badges"); false for another name.
bool scp_debug_dump(const std::string& which);

// Logs every cell of a grid: per column 10 hyphens, then "label: x,y = value" per row.
void scp_show_grid_debug(const eng::Grid& grid, const std::string& label);
// Logs the "Feathers" or "Schedule" block; any other name logs nothing.
void debugConsoleLog(const std::string& name);

// The version-text placement some screens take from a helper.
struct VersionPlacement {
  double verHY = 0, verWX = 0, verWXPLUS = 0;
};
void scp_debug_stuff(VersionPlacement& self);

}  // namespace game
