#pragma once
// Column numbers of the item catalogues [item id, column], beside the tables
// in globals.h so every folder reads them. Row 0 of each is a
// placeholder (for hats the "no hat" row); an item's id is its row.

namespace game {

// Toys (`itemToys`).
inline constexpr int TOY_NAME = 0;
inline constexpr int TOY_PRICE = 1;
inline constexpr int TOY_SPRITE_UI = 2;
inline constexpr int TOY_OWNED = 3;
inline constexpr int TOY_DESCRIPTION = 4;
inline constexpr int TOY_SHINY = 5;         // 1: priced in shiny feathers
inline constexpr int TOY_QUANTITY = 6;
inline constexpr int TOY_ID = 7;
inline constexpr int TOY_STANCE = 8;        // "Normal", "Peck", "Special1", "Special2"
inline constexpr int TOY_SPRITE_BACK = 9;
inline constexpr int TOY_SPRITE_FRONT = 10;
inline constexpr int TOY_BIRD_X = 11;       // offset of the bird perched on the toy
inline constexpr int TOY_BIRD_Y = 12;
inline constexpr int TOY_X = 13;            // offset of the toy on its spot
inline constexpr int TOY_Y = 14;
inline constexpr int TOY_IN_USE = 15;       // 1 while the toy stands on a garden spot
inline constexpr int TOY_SPECIAL = 16;      // rare flag
inline constexpr int TOY_NEW = 17;          // the shop draws its "new" mark
inline constexpr int TOY_TYPE = 18;         // a bird type or "All"
inline constexpr int TOY_COLUMNS = 19;
inline constexpr int TOY_LAST_ID = 309;

// Treats (`itemGifts`).
inline constexpr int TREAT_NAME = 0;
inline constexpr int TREAT_PRICE = 1;
inline constexpr int TREAT_SPRITE = 2;
inline constexpr int TREAT_OWNED = 3;
inline constexpr int TREAT_DESCRIPTION = 4;
inline constexpr int TREAT_SHINY = 5;
inline constexpr int TREAT_QUANTITY = 6;
inline constexpr int TREAT_ID = 7;
inline constexpr int TREAT_SPECIAL = 8;
inline constexpr int TREAT_SELL_PRICE = 9;  // in normal feathers
inline constexpr int TREAT_RARE = 10;
inline constexpr int TREAT_COLUMNS = 11;
inline constexpr int TREAT_LAST_ID = 33;
inline constexpr int TREAT_BEST_FRIEND = 2;  // fills a bird's friendship at once
inline constexpr int TREAT_DISLIKED = 10;    // lowers friendship unless it is a favourite

// Hats (`itemHats`).
inline constexpr int HAT_NAME = 0;
inline constexpr int HAT_PRICE = 1;
inline constexpr int HAT_SPRITE_UI = 2;
inline constexpr int HAT_OWNED = 3;         // 1 once ever bought or granted
inline constexpr int HAT_DESCRIPTION = 4;
inline constexpr int HAT_SHINY = 5;
inline constexpr int HAT_QUANTITY = 6;      // the number held
inline constexpr int HAT_SPRITE_FRONT = 7;
inline constexpr int HAT_X = 8;
inline constexpr int HAT_Y = 9;
inline constexpr int HAT_PLACE = 10;        // "Head", "Eyes", "Neck"
inline constexpr int HAT_ID = 11;
inline constexpr int HAT_SPRITE_BACK = 12;
inline constexpr int HAT_SPECIAL = 13;      // rare flag
inline constexpr int HAT_SELL_PRICE = 14;   // in normal feathers
inline constexpr int HAT_NEW = 15;
inline constexpr int HAT_DOLL = 16;         // 1: drawn with a tint layer
inline constexpr int HAT_DOLL_BIRD = 17;    // the bird whose tint colours a doll hat
inline constexpr int HAT_COLUMNS = 18;
inline constexpr int HAT_LAST_ID = 453;

// Misc items (`itemMisc`): seeds, the whistle and stickers.
inline constexpr int MISC_NAME = 0;
inline constexpr int MISC_PRICE = 1;
inline constexpr int MISC_SPRITE = 2;
inline constexpr int MISC_DESCRIPTION = 3;
inline constexpr int MISC_SHINY = 4;
inline constexpr int MISC_QUANTITY = 5;
inline constexpr int MISC_OWNED = 6;
inline constexpr int MISC_TYPE = 7;         // "Seed", "Whistle", "Sticker"
inline constexpr int MISC_ID = 8;
inline constexpr int MISC_COLUMNS = 9;
inline constexpr int MISC_SEED_KINDS = 4;   // misc ids 1 to 4
inline constexpr int MISC_WHISTLE = 5;

// Garden styles (`gardenArea`).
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

}  // namespace game
