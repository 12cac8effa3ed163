#pragma once
// Column numbers of the bird table `bird` [bird id, column]. They are also the
// layout of the saved bird file, so they never change.

namespace game {

inline constexpr int BIRD_ROWS = 137;  // row 0 the template, rows 1 to 136 the birds
inline constexpr int BIRD_COLUMNS = 51;
inline constexpr int BIRD_COUNT = 136;

inline constexpr int BIRD_NAME = 0;
inline constexpr int BIRD_MET = 1;            // 0 not met, 1 left a letter, 2 met in the garden
inline constexpr int BIRD_VISITS = 2;
inline constexpr int BIRD_FRIEND_POINTS = 3;  // 0 to 1800
inline constexpr int BIRD_HAT_WORN = 4;       // hat id, 0 none
inline constexpr int BIRD_DESCRIPTION = 5;    // idle
inline constexpr int BIRD_IN_GARDEN = 6;
inline constexpr int BIRD_TREATS_GIVEN = 7;
inline constexpr int BIRD_HATS_GIVEN = 8;
inline constexpr int BIRD_PLATE = 9;          // name-tag plate picture
inline constexpr int BIRD_BACKDROP = 10;      // album backdrop picture
inline constexpr int BIRD_TOWN = 11;
inline constexpr int BIRD_ID = 12;
inline constexpr int BIRD_SPECIAL = 13;
inline constexpr int BIRD_IDLE_14 = 14;
inline constexpr int BIRD_FAV_TOY_1 = 15;
inline constexpr int BIRD_FAV_TOY_1_FOUND = 16;
inline constexpr int BIRD_FAV_TREAT_1 = 17;
inline constexpr int BIRD_FAV_TREAT_1_FOUND = 18;
inline constexpr int BIRD_FAV_HAT_1 = 19;
inline constexpr int BIRD_FAV_HAT_1_FOUND = 20;
inline constexpr int BIRD_RARITY = 21;        // 0 normal, 1 rare (only the template)
inline constexpr int BIRD_QUOTE = 22;         // idle
inline constexpr int BIRD_TYPE = 23;
inline constexpr int BIRD_FAV_TOY_2 = 24;
inline constexpr int BIRD_FAV_TOY_2_FOUND = 25;
inline constexpr int BIRD_FAV_TREAT_2 = 26;
inline constexpr int BIRD_FAV_TREAT_2_FOUND = 27;
inline constexpr int BIRD_FAV_HAT_2 = 28;
inline constexpr int BIRD_FAV_HAT_2_FOUND = 29;
inline constexpr int BIRD_FAV_TOY_3 = 30;
inline constexpr int BIRD_FAV_TOY_3_FOUND = 31;
inline constexpr int BIRD_FAV_TREAT_3 = 32;
inline constexpr int BIRD_FAV_TREAT_3_FOUND = 33;
inline constexpr int BIRD_FAV_HAT_3 = 34;
inline constexpr int BIRD_FAV_HAT_3_FOUND = 35;
inline constexpr int BIRD_BIRTHDAY = 36;
inline constexpr int BIRD_NICKNAME = 37;      // a text, or the number 0 for none
inline constexpr int BIRD_LETTER = 38;        // idle
inline constexpr int BIRD_GIFT = 39;          // idle
inline constexpr int BIRD_REWARD_RECEIVED = 40;
inline constexpr int BIRD_CREATURE_KIND = 41; // idle
inline constexpr int BIRD_REWARD_HAT = 42;
inline constexpr int BIRD_NEST_ONLY = 43;
inline constexpr int BIRD_RAISED = 44;
inline constexpr int BIRD_TINT = 45;          // colour, red in the lowest byte
inline constexpr int BIRD_SPECIAL_BEAK = 46;
inline constexpr int BIRD_IDLE_50 = 50;

// The three favourite blocks: each holds a toy, a treat and a hat with a found flag after each.
inline constexpr int BIRD_FAV_TOYS[3] = {BIRD_FAV_TOY_1, BIRD_FAV_TOY_2, BIRD_FAV_TOY_3};
inline constexpr int BIRD_FAV_TREATS[3] = {BIRD_FAV_TREAT_1, BIRD_FAV_TREAT_2, BIRD_FAV_TREAT_3};
inline constexpr int BIRD_FAV_HATS[3] = {BIRD_FAV_HAT_1, BIRD_FAV_HAT_2, BIRD_FAV_HAT_3};

// The columns that play changes and the bird file restores.
inline constexpr int BIRD_PROGRESS_COLUMNS[] = {1, 2, 3, 4, 6, 7, 8, 16, 18, 20, 25, 27, 29, 31, 33, 35, 37, 40, 44, 45};

// The tint of a nest-only bird that has not been raised yet: red, green and blue 130.
inline constexpr double BIRD_GREY = 130 + 130 * 256 + 130 * 65536;

// The nine bird types; toys carry one of them or "All".
inline constexpr const char* BIRD_TYPES[9] = {"Foodie", "Cool",     "Natural", "Friendly", "Bard",
                                              "Romantic", "Fancy", "Nerdy",   "Festive"};

}  // namespace game
