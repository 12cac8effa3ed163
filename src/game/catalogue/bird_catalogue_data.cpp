// The 136 birds, one a line, in id order: the line's position is the bird's id
// and never changes. New birds are only ever added at the end.
#include "game/catalogue/bird_catalogue.h"

namespace game {

namespace {

// name, home town, birthday, type, plate, backdrop, favourite toys, treats and hats, reward hat, nest-only
const std::array<BirdEntry, 136> kBirds = {{
    {"Pip", "Beach", "May 17", "Friendly", 2, "spr_backdrop_beach", {127, 51, 151}, {4, 11, 1}, {156, 102, 198}, 247, false},  // 1
    {"Biscuit", "Meadow", "May 3", "Foodie", 7, "spr_backdrop_meadow", {177, 126, 261}, {23, 15, 18}, {26, 131, 16}, 248, false},  // 2
    {"Juniper", "Heather", "Jul 6", "Natural", 4, "spr_backdrop_heather", {165, 35, 111}, {14, 24, 13}, {144, 124, 137}, 249, false},  // 3
    {"Dash", "Meadow", "Aug 4", "Cool", 4, "spr_backdrop_meadow", {140, 80, 169}, {22, 25, 18}, {226, 131, 154}, 250, false},  // 4
    {"Melody", "Puddleby", "May 24", "Bard", 2, "spr_backdrop_lantern", {24, 140, 148}, {3, 25, 18}, {179, 191, 21}, 251, false},  // 5
    {"Rosie", "Pebbleton", "Nov 16", "Romantic", 3, "spr_backdrop_pebbleton", {34, 270, 139}, {12, 31, 28}, {222, 5, 143}, 252, false},  // 6
    {"Riff", "Harbor", "Oct 20", "Bard", 3, "spr_backdrop_harbor", {45, 34, 270}, {25, 9, 8}, {23, 106, 74}, 253, false},  // 7
    {"Crumpet", "Cloudtop", "Sep 11", "Foodie", 7, "spr_backdrop_cloudtop", {107, 36, 265}, {27, 28, 33}, {123, 81, 59}, 254, false},  // 8
    {"Fern", "Puddleby", "Oct 4", "Natural", 1, "spr_backdrop_puddleby", {277, 40, 19}, {25, 33, 10}, {229, 66, 17}, 255, false},  // 9
    {"Sprocket", "Fernhill", "Apr 17", "Nerdy", 7, "spr_backdrop_fernhill", {267, 105, 138}, {32, 29, 16}, {58, 139, 154}, 256, false},  // 10
    {"Sunny", "Cloudtop", "Mar 19", "Friendly", 7, "spr_backdrop_cloudtop", {51, 111, 140}, {13, 15, 3}, {40, 109, 157}, 257, false},  // 11
    {"Duchess", "Brambly", "Sep 30", "Fancy", 1, "spr_backdrop_brambly", {63, 46, 57}, {12, 11, 22}, {150, 51, 129}, 258, false},  // 12
    {"Nana", "Snowpeak", "Apr 12", "Foodie", 4, "spr_backdrop_snowpeak", {36, 1, 146}, {4, 7, 11}, {7, 208, 213}, 259, false},  // 13
    {"Blaze", "Meadow", "Oct 11", "Cool", 3, "spr_backdrop_meadow", {27, 94, 107}, {23, 10, 22}, {163, 60, 19}, 260, false},  // 14
    {"Hush", "Harbor", "Nov 13", "Cool", 3, "spr_backdrop_harbor", {32, 118, 66}, {7, 20, 28}, {45, 205, 209}, 261, false},  // 15
    {"Tinsel", "Meadow", "Oct 3", "Festive", 6, "spr_backdrop_meadow", {41, 107, 88}, {23, 25, 17}, {67, 219, 347}, 262, false},  // 16
    {"Clover", "Pebbleton", "Nov 9", "Natural", 9, "spr_backdrop_pebbleton", {91, 184, 65}, {13, 18, 21}, {77, 94, 162}, 263, false},  // 17
    {"Waffles", "Cobble", "Jun 23", "Foodie", 9, "spr_backdrop_cobble", {155, 6, 125}, {1, 12, 30}, {37, 14, 91}, 264, false},  // 18
    {"Poppy", "Meadow", "May 31", "Romantic", 4, "spr_backdrop_meadow", {270, 27, 137}, {22, 33, 19}, {124, 111, 169}, 265, false},  // 19
    {"Ziggy", "Mossdale", "Feb 10", "Cool", 2, "spr_backdrop_mossdale", {61, 44, 263}, {29, 3, 19}, {122, 31, 94}, 266, false},  // 20
    {"Admiral", "Harbor", "May 9", "Fancy", 2, "spr_backdrop_harbor", {3, 163, 259}, {1, 18, 19}, {127, 103, 113}, 267, false},  // 21
    {"Maple", "Lantern", "Jan 2", "Natural", 7, "spr_backdrop_lantern", {80, 156, 86}, {24, 21, 31}, {225, 162, 172}, 268, false},  // 22
    {"Noodle", "Cloudtop", "Dec 2", "Foodie", 7, "spr_backdrop_cloudtop", {260, 265, 31}, {32, 30, 17}, {9, 94, 168}, 269, false},  // 23
    {"Harmony", "Orchard", "Apr 10", "Bard", 3, "spr_backdrop_lantern", {89, 106, 121}, {22, 25, 17}, {217, 229, 124}, 270, false},  // 24
    {"Lulu", "Lantern", "Aug 22", "Friendly", 7, "spr_backdrop_lantern", {17, 153, 70}, {8, 21, 7}, {112, 37, 132}, 271, false},  // 25
    {"Gizmo", "Brambly", "Jul 14", "Nerdy", 2, "spr_backdrop_brambly", {157, 21, 101}, {27, 12, 18}, {14, 54, 150}, 272, false},  // 26
    {"Cupcake", "Lantern", "Jun 12", "Foodie", 9, "spr_backdrop_lantern", {11, 180, 22}, {7, 18, 10}, {51, 221, 52}, 273, false},  // 27
    {"Russet", "Harbor", "Apr 28", "Foodie", 5, "spr_backdrop_harbor", {148, 68, 119}, {12, 6, 25}, {35, 166, 146}, 274, false},  // 28
    {"Sterling", "Beach", "Jul 5", "Fancy", 6, "spr_backdrop_beach", {115, 87, 175}, {28, 15, 10}, {219, 44, 109}, 275, false},  // 29
    {"Breeze", "Heather", "Dec 3", "Natural", 8, "spr_backdrop_heather", {145, 57, 128}, {19, 31, 9}, {9, 117, 183}, 276, false},  // 30
    {"Ruby", "Fernhill", "Jun 13", "Romantic", 6, "spr_backdrop_fernhill", {149, 71, 34}, {24, 12, 16}, {125, 193, 25}, 277, false},  // 31
    {"Chip", "Fernhill", "Sep 15", "Friendly", 7, "spr_backdrop_fernhill", {265, 139, 83}, {30, 18, 15}, {185, 170, 85}, 278, false},  // 32
    {"Sonnet", "Lantern", "Jun 2", "Romantic", 6, "spr_backdrop_lantern", {153, 78, 35}, {20, 32, 28}, {217, 128, 132}, 279, false},  // 33
    {"Tempo", "Mossdale", "Jul 11", "Bard", 3, "spr_backdrop_mossdale", {157, 18, 74}, {28, 4, 24}, {61, 169, 76}, 280, false},  // 34
    {"Pudding", "Pebbleton", "Apr 29", "Foodie", 7, "spr_backdrop_pebbleton", {278, 177, 182}, {21, 14, 26}, {91, 143, 347}, 281, false},  // 35
    {"Moss", "Willowby", "Oct 9", "Natural", 3, "spr_backdrop_willowby", {158, 267, 56}, {23, 9, 21}, {86, 135, 34}, 282, false},  // 36
    {"Frost", "Willowby", "Dec 27", "Cool", 4, "spr_backdrop_willowby", {1, 272, 35}, {17, 13, 14}, {56, 222, 78}, 283, false},  // 37
    {"Blossom", "Meadow", "Oct 24", "Romantic", 6, "spr_backdrop_meadow", {31, 119, 183}, {1, 13, 28}, {144, 57, 166}, 284, false},  // 38
    {"Pixel", "Heather", "Nov 13", "Nerdy", 8, "spr_backdrop_heather", {37, 157, 140}, {7, 16, 13}, {158, 156, 109}, 285, false},  // 39
    {"Marzipan", "Tidewick", "Nov 8", "Foodie", 5, "spr_backdrop_tidewick", {21, 161, 174}, {13, 11, 21}, {139, 114, 98}, 286, false},  // 40
    {"Goldie", "Sunvale", "Apr 4", "Fancy", 2, "spr_backdrop_sunvale", {161, 141, 75}, {27, 23, 30}, {219, 203, 17}, 287, false},  // 41
    {"Bongo", "Pebbleton", "Dec 13", "Bard", 7, "spr_backdrop_pebbleton", {133, 138, 280}, {31, 19, 15}, {104, 96, 212}, 288, false},  // 42
    {"Jelly", "Oakhollow", "Jul 29", "Foodie", 5, "spr_backdrop_oakhollow", {134, 53, 55}, {32, 30, 3}, {194, 93, 139}, 289, false},  // 43
    {"Ember", "Reedmere", "Mar 20", "Cool", 1, "spr_backdrop_reedmere", {57, 4, 157}, {8, 6, 14}, {3, 8, 126}, 290, false},  // 44
    {"Willow", "Brambly", "Jul 13", "Natural", 6, "spr_backdrop_brambly", {106, 163, 91}, {33, 22, 26}, {206, 151, 218}, 291, false},  // 45
    {"Buddy", "Heather", "Jan 5", "Friendly", 1, "spr_backdrop_heather", {97, 27, 13}, {7, 23, 27}, {86, 78, 201}, 292, false},  // 46
    {"Velvet", "Willowby", "Nov 1", "Romantic", 4, "spr_backdrop_willowby", {263, 94, 276}, {11, 15, 19}, {216, 71, 63}, 293, false},  // 47
    {"Jingle", "Orchard", "Jun 9", "Festive", 8, "spr_backdrop_orchard", {134, 270, 115}, {9, 29, 10}, {72, 79, 185}, 294, false},  // 48
    {"Truffle", "Pebbleton", "Mar 15", "Foodie", 7, "spr_backdrop_pebbleton", {24, 115, 27}, {16, 6, 14}, {94, 77, 195}, 295, false},  // 49
    {"Echo", "Tidewick", "Aug 4", "Bard", 3, "spr_backdrop_tidewick", {91, 258, 122}, {32, 17, 3}, {150, 10, 194}, 296, false},  // 50
    {"Sage", "Cloudtop", "Jul 5", "Natural", 4, "spr_backdrop_cloudtop", {69, 189, 165}, {9, 25, 28}, {37, 43, 140}, 297, false},  // 51
    {"Scout", "Beach", "Jun 20", "Friendly", 8, "spr_backdrop_beach", {21, 83, 119}, {26, 9, 3}, {64, 159, 220}, 298, false},  // 52
    {"Cheddar", "Tidewick", "Nov 15", "Foodie", 3, "spr_backdrop_tidewick", {37, 266, 106}, {15, 6, 10}, {3, 168, 136}, 299, false},  // 53
    {"Rocket", "Tidewick", "Dec 1", "Cool", 1, "spr_backdrop_tidewick", {271, 66, 139}, {5, 3, 4}, {127, 31, 195}, 300, false},  // 54
    {"Opal", "Thistle", "Apr 22", "Fancy", 4, "spr_backdrop_thistle", {105, 146, 163}, {20, 27, 7}, {165, 132, 144}, 301, false},  // 55
    {"Doodle", "Oakhollow", "Apr 9", "Bard", 9, "spr_backdrop_oakhollow", {85, 35, 185}, {3, 28, 13}, {96, 124, 75}, 302, false},  // 56
    {"Valentine", "Oakhollow", "Jan 23", "Romantic", 4, "spr_backdrop_heather", {136, 37, 121}, {30, 22, 33}, {237, 193, 104}, 303, false},  // 57
    {"Pepper", "Fernhill", "Aug 31", "Foodie", 3, "spr_backdrop_fernhill", {175, 92, 181}, {24, 19, 32}, {29, 20, 6}, 304, false},  // 58
    {"Cinder", "Puddleby", "Aug 21", "Cool", 6, "spr_backdrop_puddleby", {117, 119, 16}, {22, 25, 26}, {63, 180, 146}, 305, false},  // 59
    {"Hazel", "Brambly", "Mar 3", "Natural", 5, "spr_backdrop_brambly", {115, 175, 68}, {20, 5, 3}, {117, 42, 126}, 306, false},  // 60
    {"Tally", "Orchard", "Jan 9", "Nerdy", 3, "spr_backdrop_orchard", {169, 103, 89}, {9, 15, 20}, {88, 3, 202}, 307, false},  // 61
    {"Pickle", "Puddleby", "Dec 25", "Foodie", 4, "spr_backdrop_puddleby", {192, 75, 97}, {12, 31, 6}, {134, 222, 179}, 308, false},  // 62
    {"Lyric", "Harbor", "May 15", "Bard", 3, "spr_backdrop_harbor", {34, 130, 279}, {1, 27, 21}, {219, 69, 15}, 309, false},  // 63
    {"Boomer", "Sunvale", "Dec 19", "Cool", 5, "spr_backdrop_sunvale", {92, 144, 35}, {18, 15, 17}, {94, 178, 125}, 310, false},  // 64
    {"Marigold", "Willowby", "Dec 19", "Natural", 9, "spr_backdrop_willowby", {34, 126, 161}, {32, 13, 11}, {135, 221, 216}, 311, false},  // 65
    {"Sprinkles", "Orchard", "Feb 25", "Festive", 5, "spr_backdrop_orchard", {40, 158, 1}, {16, 27, 11}, {153, 34, 224}, 312, false},  // 66
    {"Tango", "Harbor", "Aug 22", "Romantic", 3, "spr_backdrop_harbor", {280, 156, 75}, {33, 4, 32}, {55, 69, 195}, 313, false},  // 67
    {"Dumpling", "Cobble", "Apr 16", "Foodie", 7, "spr_backdrop_cobble", {170, 29, 190}, {19, 6, 4}, {173, 33, 58}, 314, false},  // 68
    {"Jazz", "Brambly", "Jan 8", "Bard", 2, "spr_backdrop_brambly", {157, 258, 175}, {15, 10, 14}, {181, 92, 201}, 315, false},  // 69
    {"Penny", "Fernhill", "Jul 9", "Friendly", 6, "spr_backdrop_fernhill", {69, 53, 39}, {19, 11, 13}, {29, 215, 103}, 316, false},  // 70
    {"Lord Puff", "Heather", "Jul 15", "Fancy", 9, "spr_backdrop_heather", {139, 100, 184}, {16, 11, 17}, {180, 129, 7}, 317, false},  // 71
    {"Cosmo", "Lantern", "Jun 13", "Nerdy", 2, "spr_backdrop_lantern", {174, 106, 59}, {29, 31, 20}, {185, 88, 199}, 318, false},  // 72
    {"Raisin", "Cloudtop", "Jan 19", "Foodie", 6, "spr_backdrop_cloudtop", {124, 168, 169}, {21, 4, 1}, {189, 180, 19}, 319, false},  // 73
    {"Storm", "Puddleby", "Oct 11", "Cool", 9, "spr_backdrop_puddleby", {84, 274, 268}, {30, 1, 13}, {34, 6, 238}, 320, false},  // 74
    {"Bramble", "Meadow", "Feb 14", "Natural", 5, "spr_backdrop_meadow", {269, 177, 61}, {22, 4, 10}, {150, 204, 193}, 321, false},  // 75
    {"Honey", "Beach", "Sep 24", "Romantic", 9, "spr_backdrop_beach", {263, 114, 110}, {28, 1, 11}, {100, 62, 95}, 322, false},  // 76
    {"Kazoo", "Pebbleton", "Feb 22", "Bard", 1, "spr_backdrop_pebbleton", {278, 167, 110}, {23, 24, 3}, {76, 174, 218}, 323, false},  // 77
    {"Mochi", "Cobble", "Jan 19", "Foodie", 8, "spr_backdrop_cobble", {119, 261, 61}, {24, 23, 28}, {120, 4, 165}, 324, false},  // 78
    {"Sparky", "Reedmere", "May 29", "Cool", 7, "spr_backdrop_reedmere", {169, 5, 137}, {15, 27, 11}, {237, 212, 148}, 325, false},  // 79
    {"Fable", "Thistle", "Jul 14", "Bard", 6, "spr_backdrop_thistle", {166, 6, 30}, {17, 23, 22}, {13, 140, 158}, 326, false},  // 80
    {"Chestnut", "Willowby", "May 9", "Natural", 6, "spr_backdrop_willowby", {273, 117, 278}, {32, 11, 15}, {77, 191, 159}, 327, false},  // 81
    {"Lolly", "Harbor", "May 29", "Friendly", 3, "spr_backdrop_harbor", {108, 155, 91}, {12, 4, 1}, {201, 20, 183}, 328, false},  // 82
    {"Baron", "Meadow", "Jan 12", "Fancy", 7, "spr_backdrop_meadow", {91, 187, 65}, {15, 10, 26}, {124, 146, 26}, 329, false},  // 83
    {"Widget", "Meadow", "Apr 15", "Nerdy", 9, "spr_backdrop_meadow", {63, 19, 62}, {24, 27, 7}, {70, 220, 136}, 330, false},  // 84
    {"Nutmeg", "Sunvale", "Apr 16", "Foodie", 8, "spr_backdrop_sunvale", {150, 99, 190}, {11, 6, 24}, {202, 4, 228}, 331, false},  // 85
    {"Flicker", "Snowpeak", "Dec 29", "Cool", 4, "spr_backdrop_snowpeak", {269, 177, 22}, {24, 30, 10}, {120, 69, 23}, 332, false},  // 86
    {"Carol", "Fernhill", "Jan 2", "Festive", 5, "spr_backdrop_fernhill", {88, 138, 63}, {14, 29, 22}, {23, 163, 26}, 333, false},  // 87
    {"Dewdrop", "Thistle", "Apr 20", "Natural", 4, "spr_backdrop_thistle", {114, 96, 268}, {6, 29, 30}, {7, 36, 111}, 334, false},  // 88
    {"Amour", "Fernhill", "Mar 11", "Romantic", 8, "spr_backdrop_fernhill", {125, 21, 50}, {9, 28, 6}, {184, 95, 187}, 361, false},  // 89
    {"Chirpy", "Thistle", "Oct 22", "Friendly", 3, "spr_backdrop_thistle", {91, 268, 96}, {32, 15, 25}, {198, 80, 187}, 362, false},  // 90
    {"Brioche", "Beach", "Jul 27", "Foodie", 9, "spr_backdrop_beach", {135, 260, 149}, {20, 5, 16}, {121, 132, 43}, 363, false},  // 91
    {"Vinyl", "Harbor", "Apr 27", "Cool", 9, "spr_backdrop_harbor", {130, 32, 133}, {16, 8, 5}, {101, 43, 223}, 364, false},  // 92
    {"Aria", "Puddleby", "Dec 29", "Bard", 3, "spr_backdrop_puddleby", {192, 134, 14}, {23, 22, 19}, {197, 215, 106}, 365, false},  // 93
    {"Ivy", "Snowpeak", "Apr 14", "Natural", 9, "spr_backdrop_snowpeak", {99, 276, 168}, {22, 24, 9}, {80, 203, 206}, 366, false},  // 94
    {"Cuddles", "Willowby", "Nov 10", "Friendly", 7, "spr_backdrop_willowby", {88, 39, 74}, {32, 22, 16}, {132, 222, 38}, 367, false},  // 95
    {"Pretzel", "Reedmere", "Jul 4", "Cool", 3, "spr_backdrop_reedmere", {146, 68, 183}, {32, 21, 25}, {90, 24, 151}, 368, false},  // 96
    {"Shadow", "Orchard", "May 25", "Cool", 9, "spr_backdrop_orchard", {184, 154, 3}, {26, 16, 19}, {122, 125, 79}, 369, false},  // 97
    {"Tiara", "Beach", "May 21", "Fancy", 7, "spr_backdrop_beach", {173, 281, 168}, {13, 24, 8}, {120, 183, 98}, 370, false},  // 98
    {"Binary", "Brambly", "Aug 31", "Nerdy", 1, "spr_backdrop_brambly", {91, 135, 32}, {18, 12, 19}, {112, 100, 186}, 371, false},  // 99
    {"Sugarplum", "Mossdale", "Nov 20", "Festive", 3, "spr_backdrop_mossdale", {49, 111, 159}, {25, 28, 5}, {109, 207, 199}, 372, false},  // 100
    {"Rosemary", "Cloudtop", "Mar 12", "Fancy", 3, "spr_backdrop_cloudtop", {17, 185, 68}, {16, 14, 9}, {139, 230, 15}, 373, false},  // 101
    {"Whistler", "Reedmere", "Sep 10", "Friendly", 9, "spr_backdrop_reedmere", {154, 190, 156}, {32, 19, 25}, {11, 84, 158}, 374, false},  // 102
    {"Honkers", "Oakhollow", "Dec 17", "Friendly", 3, "spr_backdrop_oakhollow", {122, 13, 3}, {18, 21, 31}, {169, 59, 68}, 375, false},  // 103
    {"Caramel", "Sunvale", "Aug 2", "Foodie", 9, "spr_backdrop_sunvale", {4, 30, 128}, {19, 17, 9}, {194, 136, 208}, 376, false},  // 104
    {"Ballad", "Willowby", "Jan 8", "Bard", 9, "spr_backdrop_willowby", {129, 8, 265}, {22, 3, 18}, {161, 88, 114}, 377, false},  // 105
    {"Heartly", "Cobble", "Oct 28", "Romantic", 1, "spr_backdrop_cobble", {189, 146, 143}, {25, 16, 14}, {78, 226, 32}, 378, false},  // 106
    {"Frosty", "Reedmere", "Jan 13", "Cool", 7, "spr_backdrop_reedmere", {69, 167, 154}, {31, 1, 6}, {174, 194, 189}, 379, false},  // 107
    {"Acorn", "Reedmere", "Aug 26", "Natural", 6, "spr_backdrop_reedmere", {44, 146, 105}, {23, 5, 11}, {189, 155, 228}, 380, false},  // 108
    {"Kiwi", "Oakhollow", "Nov 15", "Cool", 2, "spr_backdrop_oakhollow", {42, 30, 192}, {4, 6, 19}, {166, 209, 59}, 381, false},  // 109
    {"Serenade", "Oakhollow", "Apr 19", "Romantic", 6, "spr_backdrop_oakhollow", {53, 48, 44}, {27, 10, 16}, {35, 66, 61}, 382, false},  // 110
    {"Monocle", "Sunvale", "Jul 1", "Fancy", 5, "spr_backdrop_sunvale", {115, 111, 100}, {30, 3, 9}, {207, 205, 23}, 383, false},  // 111
    {"Zephyr", "Orchard", "Jun 24", "Cool", 4, "spr_backdrop_orchard", {4, 110, 105}, {6, 7, 28}, {100, 156, 7}, 384, false},  // 112
    {"Primrose", "Snowpeak", "Sep 3", "Natural", 8, "spr_backdrop_snowpeak", {36, 59, 55}, {15, 32, 12}, {18, 8, 21}, 385, true},  // 113
    {"Nibbles", "Thistle", "Jan 16", "Foodie", 1, "spr_backdrop_thistle", {42, 189, 192}, {18, 13, 27}, {177, 45, 114}, 386, true},  // 114
    {"Tufty", "Orchard", "Sep 13", "Friendly", 1, "spr_backdrop_orchard", {79, 110, 69}, {29, 16, 6}, {12, 144, 118}, 387, true},  // 115
    {"Beanie", "Pebbleton", "Aug 20", "Cool", 4, "spr_backdrop_pebbleton", {4, 165, 87}, {26, 3, 22}, {67, 72, 132}, 388, true},  // 116
    {"Dotty", "Tidewick", "Feb 20", "Romantic", 2, "spr_backdrop_tidewick", {81, 277, 24}, {18, 33, 24}, {110, 199, 27}, 389, true},  // 117
    {"Fluffles", "Fernhill", "Mar 19", "Friendly", 2, "spr_backdrop_fernhill", {6, 267, 120}, {31, 20, 27}, {152, 63, 108}, 390, true},  // 118
    {"Wisteria", "Thistle", "Apr 29", "Natural", 2, "spr_backdrop_thistle", {4, 263, 90}, {30, 4, 14}, {172, 83, 152}, 391, true},  // 119
    {"Podge", "Pebbleton", "Jul 6", "Friendly", 5, "spr_backdrop_pebbleton", {178, 173, 62}, {31, 22, 12}, {192, 64, 99}, 392, true},  // 120
    {"Ordo", "Mossdale", "Feb 7", "Nerdy", 2, "spr_backdrop_mossdale", {60, 59, 176}, {20, 26, 7}, {131, 185, 46}, 438, false},  // 121
    {"Confetti", "Beach", "Apr 27", "Festive", 3, "spr_backdrop_beach", {11, 110, 179}, {8, 24, 32}, {10, 7, 118}, 439, false},  // 122
    {"Saffron", "Sunvale", "Mar 30", "Foodie", 2, "spr_backdrop_sunvale", {8, 127, 264}, {30, 12, 3}, {89, 30, 34}, 440, false},  // 123
    {"Rhythm", "Sunvale", "Jun 8", "Bard", 6, "spr_backdrop_sunvale", {39, 31, 83}, {24, 31, 4}, {4, 219, 155}, 441, false},  // 124
    {"Cherub", "Brambly", "Aug 12", "Romantic", 6, "spr_backdrop_brambly", {106, 148, 42}, {32, 25, 6}, {70, 209, 224}, 442, false},  // 125
    {"Marmalade", "Cobble", "Sep 13", "Foodie", 5, "spr_backdrop_cobble", {125, 115, 49}, {6, 14, 10}, {157, 92, 141}, 443, false},  // 126
    {"Gadget", "Mossdale", "Mar 17", "Nerdy", 6, "spr_backdrop_mossdale", {73, 279, 161}, {30, 27, 13}, {45, 335, 151}, 444, false},  // 127
    {"Glitter", "Snowpeak", "Apr 23", "Festive", 9, "spr_backdrop_snowpeak", {125, 133, 185}, {29, 17, 3}, {73, 137, 30}, 445, false},  // 128
    {"Briar", "Mossdale", "Nov 6", "Natural", 7, "spr_backdrop_mossdale", {114, 60, 118}, {19, 18, 12}, {150, 123, 202}, 446, false},  // 129
    {"Maestro", "Cobble", "Oct 3", "Bard", 3, "spr_backdrop_cobble", {66, 263, 40}, {25, 28, 13}, {168, 54, 73}, 447, false},  // 130
    {"Toffee", "Beach", "Dec 8", "Foodie", 9, "spr_backdrop_beach", {161, 151, 119}, {18, 8, 4}, {99, 238, 31}, 448, false},  // 131
    {"Sweetpea", "Starfall", "Oct 20", "Romantic", 3, "spr_backdrop_cloudtop", {124, 32, 277}, {33, 18, 26}, {130, 132, 192}, 449, false},  // 132
    {"Sprigley", "Beach", "Dec 11", "Natural", 5, "spr_backdrop_beach", {259, 179, 8}, {15, 14, 10}, {159, 130, 72}, 450, true},  // 133
    {"Puffball", "Mossdale", "Mar 7", "Friendly", 3, "spr_backdrop_mossdale", {70, 101, 92}, {31, 28, 20}, {199, 68, 96}, 451, true},  // 134
    {"Buttons", "Heather", "Dec 20", "Friendly", 4, "spr_backdrop_heather", {3, 41, 192}, {11, 4, 3}, {59, 154, 139}, 452, true},  // 135
    {"Stardust", "Oakhollow", "Dec 21", "Cool", 8, "spr_backdrop_oakhollow", {274, 84, 271}, {11, 5, 14}, {108, 90, 110}, 453, true},  // 136
}};

}  // namespace

// The array's constant initialisers let it be ready before any start-up code runs, and callers get
// a reference to it, not a copy. Index is id minus 1: entry 0 is bird 1, Pip, and entry 135 is
// bird 136, Stardust. Reward hats need their own field because they jump: 247 to 334 for birds 1
// to 88, 361 to 392 for 89 to 120, 438 to 453 for 121 to 136. Backdrops can differ from the town,
// as with bird 5. A new line needs the array size, BIRD_ROWS and BIRD_COUNT raised together, since
// the table builder writes one row per entry.
const std::array<BirdEntry, 136>& bird_entries() { return kBirds; }

}  // namespace game
