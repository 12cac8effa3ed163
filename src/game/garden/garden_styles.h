#pragma once
// The garden styles table `gardenArea` [style id, column].

namespace game {

inline constexpr int GARDEN_NAME = 0;
inline constexpr int GARDEN_OWNED = 1;      // player state
inline constexpr int GARDEN_IN_USE = 2;     // player state
inline constexpr int GARDEN_PRICE = 3;
inline constexpr int GARDEN_BACKDROP = 4;
inline constexpr int GARDEN_THUMB = 5;
inline constexpr int GARDEN_DESCRIPTION = 6;
inline constexpr int GARDEN_ID = 7;
inline constexpr int GARDEN_AVAILABLE = 8;  // player state: granted by an award or a set
inline constexpr int GARDEN_SHINY = 9;
inline constexpr int GARDEN_RARE = 10;
inline constexpr int GARDEN_COLUMNS = 11;
inline constexpr int GARDEN_STYLES = 12;    // styles with a spot layout
// Rows after the styles that hold no player state: the garden file's last
// three rows are never read back, so nothing a player owns may stand there.
inline constexpr int GARDEN_TRAILING_ROWS = 3;

// One garden style of the catalogue.
struct GardenEntry {
  int id;
  const char* name;
  int price;
  int shiny;
  int rare;
  int start_owned;   // owned by a new player
  const char* desc;
};

// The highest style id a saved `gardenID` or `borderID` may name: the last
// style with a layout (a value above it, or below 1, is refused and the
// start value 1 stays).
long long garden_style_top();

// Styles 1 to 12, in id order.
const GardenEntry* garden_entries(int* count);

// Builds `gardenArea`: row 0 the template, rows 1 to 12 the styles, then the
// trailing rows that no menu lists. Style 1 is owned and in use.
void scp_gardendb();

}  // namespace game
