/*
 * Turns the game's tables and grids into readable lines in the debug log. A dump is chosen by
 * name: the name finds a fixed layout of column numbers, labels and padding width, and the rows of
 * the matching global table are then printed through it one line per cell. Nothing here changes
 * game data, apart from the small placement helper at the end, which fills the caller's struct. A
 * new table needs both a layout and a line in scp_debug_dump.
 */
#include "game/meta/debug_dumps.h"

#include <algorithm>
#include <map>

#include "game/frame/log.h"
#include "game/garden/schedule.h"
#include "game/globals.h"

namespace game {

namespace {

using Columns = std::vector<std::pair<int, std::string>>;

// The toys, treats and hats begin with the same seven columns; `more` follow them.
Columns shop_columns(Columns more) {
  // The numbers are the tables' real column indices, so what callers pass in `more` goes on from
  // 7.
  Columns all = {{0, "Name"},        {1, "Feathers Price"},  {2, "Sprite UI"}, {3, "Owned"},
                 {4, "Description"}, {5, "Shiny feathers?"}, {6, "Quantity"}};
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// The map is static and never altered, which is why debug_table_layout can hand out pointers into
// it that stay valid.
const std::map<std::string, TableDump>& layouts() {
  static const std::map<std::string, TableDump> m = {
      {"Birds",
       {"global.bird",
        {{0, "Name"},
         {1, "Met Status"},
         {2, "Visits"},
         {3, "Friend Level"},
         {4, "Hat ID"},
         {5, "Description"},
         {6, "In Garden?"},
         {7, "Gifts Given"},
         {8, "Hats Given"},
         {9, "Name Tag Sprite"},
         {10, "Environement Sprite"},
         {11, "Home Town"},
         {12, "ID"},
         {13, "Special?"}},
        29}},
      {"Toys",
       {"global.itemToys",
        shop_columns({{7, "ID"},
                      {8, "Bird Stance"},
                      {9, "Sprite - Back"},
                      {10, "Sprite - Front"},
                      {11, "X pos Offset Bird"},
                      {12, "Y pos Offset Bird"},
                      {13, "X pos Offset Toy"},
                      {14, "Y pos Offset Toy"},
                      {15, "In use?"},
                      {16, "Special?"}}),
        24}},
      {"Gifts",
       {"global.itemGifts",
        shop_columns({{7, "ID"},
                      // Printed without its closing parenthesis, as the treat dump always was.
                      {8, "(Special?"}}),
        24}},
      {"Hats",
       {"global.itemHats",
        shop_columns({{7, "Sprite - Front"},
                      {8, "X Pos Offset"},
                      {9, "Y Pos Offset"},
                      {10, "Hat Type"},
                      {11, "ID"},
                      {12, "Sprite - Back"},
                      {13, "Special?"}}),
        24}},
      {"Misc",
       {"global.itemMisc",
        {{0, "Name"},
         {1, "Price"},
         {2, "Sprite"},
         {3, "Description"},
         {4, "Shiny"},
         {5, "Quantity"},
         {6, "Owned?"},
         {7, "Type"},
         {8, "ID"}},
        18}},
      {"Badges",
       {"global.itemBadges", {{0, "ID"}, {1, "Name"}, {2, "Achieved?"}, {3, "Icon Sprite"}, {4, "Description"}}, 22}},
  };
  return m;
}

}  // namespace

const TableDump* debug_table_layout(const std::string& which) {
  auto it = layouts().find(which);
  return it == layouts().end() ? nullptr : &it->second;
}

std::string debug_dump_line(const TableDump& d, int row, int column, const std::string& label,
                            const std::string& value) {
  // A label that brings its own opening parenthesis is printed as it stands; the others are
  // wrapped in a pair.
  const bool open = !label.empty() && label.front() == '(';
  const std::string shown = open ? label : "(" + label + ")";
  const std::string head = "," + std::to_string(column) + "]";
  // The stretch counts the closing parenthesis even where the label leaves it out.
  const int used = static_cast<int>(head.size() + shown.size()) + (open ? 1 : 0);
  // For bird column 0, ",0]" is 3 characters and "(Name)" is 6, so a width of 29 leaves 20 blanks.
  // For the treats' "(Special?", 3 + 9 + 1 = 13 out of 24 leaves 11. The row number is not
  // counted, so row 10 sits one place further right than row 9. At least one blank remains when a
  // label fills the width.
  const int blanks = std::max(1, d.width - used);
  return d.name + "[" + std::to_string(row) + head + std::string(static_cast<size_t>(blanks), ' ') + shown + ": " +
         value;
}

void debug_dump_table(const TableDump& d, const eng::Table& table, int rows) {
  for (int r = 0; r < rows; ++r) {
    scp_log(std::string(37, '-'));
    // The row count comes from the caller and is not compared with the table's size; each cell is
    // printed as text whatever type it holds.
    for (const auto& [col, label] : d.columns) scp_log(debug_dump_line(d, r, col, label, table.get(r, col).to_string()));
  }
}

bool scp_debug_dump(const std::string& which) {
  const TableDump* d = debug_table_layout(which);
  // An unknown name stops here, before a table is touched. A name that has a layout but no line
  // below would return true and log nothing.
  if (!d) return false;
  auto& g = global;
  if (which == "Birds") debug_dump_table(*d, g.bird, g.birdHeight);
  if (which == "Toys") debug_dump_table(*d, g.itemToys, g.itemToysHeight);
  if (which == "Gifts") debug_dump_table(*d, g.itemGifts, g.itemGiftsHeight);
  if (which == "Hats") debug_dump_table(*d, g.itemHats, g.itemHatsHeight);
  if (which == "Misc") debug_dump_table(*d, g.itemMisc, g.itemMiscHeight);
  if (which == "Badges") debug_dump_table(*d, g.itemBadges, g.itemBadgesHeight);
  return true;
}

void scp_show_grid_debug(const eng::Grid& grid, const std::string& label) {
  // Goes column by column, so the separator marks a new x. A grid of width 0 logs nothing.
  for (int x = 0; x < grid.width(); ++x) {
    scp_log(std::string(10, '-'));
    for (int y = 0; y < grid.height(); ++y)
      scp_log(label + ": " + std::to_string(x) + "," + std::to_string(y) + " = " + grid.get(x, y).to_string());
  }
}

void debugConsoleLog(const std::string& name) {
  const std::string rule(36, '-');
  if (name == "Feathers") {
    scp_log(rule);
    scp_log("LOAD: Feathers");
    scp_log(rule);
    scp_log("global.feathers: " + eng::Value(global.feathers).to_string());
    scp_log("global.sfeathers: " + eng::Value(global.sfeathers).to_string());
    scp_log(" ");
  } else if (name == "Schedule") {
    scp_log(rule);
    scp_log("LOAD: Schedule");
    scp_log(rule);
    scp_log("global.currentMinute: " + std::to_string(global.currentMinute));
    scp_log(" ");
    // The right spots' visit windows: the first slot's start and the last slot's end.
    for (int i = 0; i < 5; ++i)
      scp_log("global.schRightSpot" + std::to_string(i + 1) + "_Start: " +
              schedule_grid(i).get(0, SCHEDULE_START).to_string());
    scp_log(" ");
    // Grids count from 0 and the printed names from 1, so grid 0 appears as schRightSpot1.
    for (int i = 0; i < 5; ++i)
      scp_log("global.schRightSpot" + std::to_string(i + 1) + "_End: " +
              schedule_grid(i).get(SCHEDULE_SLOTS - 1, SCHEDULE_END).to_string());
    scp_log(" ");
  }
}

void scp_debug_stuff(VersionPlacement& self) {
  self.verHY = 20;
  self.verWX = 20;
  self.verWXPLUS = 70;
}

}  // namespace game
