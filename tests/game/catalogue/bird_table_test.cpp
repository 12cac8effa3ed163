// The bird table: its shape, the template row, the new-game values, and the
// rules the catalogue's content must keep.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/globals.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"

using namespace game;

namespace {

// Rebuilds the bird table with scp_birddb before each test and checks it from several sides:
// shape, starting values, text forms, counts, and references into the item tables. Row 0 is a
// template and rows 1 to BIRD_COUNT are the birds, so loops over birds start at 1. The table lives
// in the shared global, which is reset before and after each test so that changes made here do not
// reach other tests. Many expectations pin exact totals of the content, so editing one bird can
// require a new total here.
class BirdTable : public ::testing::Test {
 protected:
  void SetUp() override {
    global = Globals{};
    scp_birddb();
  }
  void TearDown() override { global = Globals{}; }
  const eng::Table& b() const { return global.bird; }
};

// Letters with a capital first and at most one space between two words.
bool name_form(const std::string& n) {
  // The cast to unsigned char is needed because the character tests are undefined for negative
  // values.
  if (n.empty() || !std::isupper(static_cast<unsigned char>(n[0]))) return false;
  int spaces = 0;
  for (size_t i = 0; i < n.size(); ++i) {
    if (n[i] == ' ') {
      // Refuses a second space and a space at the end. "Ab Cd" passes and "Ab Cd Ef" fails; a
      // small letter after the space passes, since only the first character must be a capital.
      if (++spaces > 1 || i == 0 || i + 1 == n.size()) return false;
    } else if (!std::isalpha(static_cast<unsigned char>(n[i]))) {
      return false;
    }
  }
  return true;
}

// "Mon D": an English three-letter month and a day 1 to 31 without a leading zero.
bool birthday_form(const std::string& d) {
  static const std::set<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The length is tested first, which keeps the substr and index reads after it in range. "Sep 5"
  // and "Sep 11" pass, while "Sep 05" stops at the zero.
  if (d.size() < 5 || d.size() > 6 || !months.count(d.substr(0, 3)) || d[3] != ' ' || d[4] == '0') return false;
  // Every character after the space must be a digit before std::stoi sees it, since stoi throws on
  // text without a number and ignores trailing letters.
  for (size_t i = 4; i < d.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(d[i]))) return false;
  const int day = std::stoi(d.substr(4));
  return day >= 1 && day <= 31;
}

// The three closed ranges hold 88, 32 and 16 hats, together 136: one for each bird.
// RewardHatsRiseInThreeRuns checks the same ranges from the birds' side.
bool is_reward_hat(int hat) {
  return (hat >= 247 && hat <= 334) || (hat >= 361 && hat <= 392) || (hat >= 438 && hat <= 453);
}

}  // namespace

TEST_F(BirdTable, ShapeIs137By51WithEveryRowFull) {
  EXPECT_EQ(b().height(), BIRD_ROWS);
  for (int r = 0; r < BIRD_ROWS; ++r) EXPECT_EQ(b().length(r), BIRD_COLUMNS) << r;
}

TEST_F(BirdTable, TemplateRowHoldsItsPlaceholders) {
  EXPECT_EQ(b().str(0, BIRD_NAME), "Blank");
  // The template starts with 0 visits, unlike the birds, which start with 1.
  EXPECT_EQ(b().num(0, BIRD_VISITS), 0);
  EXPECT_EQ(b().str(0, BIRD_DESCRIPTION), "Test");
  EXPECT_EQ(b().str(0, BIRD_TOWN), "Beach");
  EXPECT_EQ(b().str(0, BIRD_PLATE), bird_plate_sprite(1));
  EXPECT_EQ(b().str(0, BIRD_BACKDROP), "spr_backdrop_beach");
  const int toys[3] = {1, 2, 3}, treats[3] = {21, 3, 4}, hats[3] = {70, 1, 2};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(b().num(0, BIRD_FAV_TOYS[k]), toys[k]);
    EXPECT_EQ(b().num(0, BIRD_FAV_TREATS[k]), treats[k]);
    EXPECT_EQ(b().num(0, BIRD_FAV_HATS[k]), hats[k]);
  }
  EXPECT_EQ(b().num(0, BIRD_RARITY), 1);
  EXPECT_EQ(b().str(0, BIRD_QUOTE), "Quote");
  EXPECT_EQ(b().str(0, BIRD_TYPE), "Type");
  EXPECT_EQ(b().str(0, BIRD_BIRTHDAY), "Sep 11");
  EXPECT_EQ(b().str(0, BIRD_NICKNAME), "Nickname");
  EXPECT_EQ(b().str(0, BIRD_LETTER), "Letter");
  EXPECT_EQ(b().num(0, BIRD_GIFT), 50);
  EXPECT_EQ(b().str(0, BIRD_CREATURE_KIND), "Pimby Bird");
  EXPECT_EQ(b().num(0, BIRD_TINT), 0xFFFFFF);
  // These columns are listed by number; a column inserted before them shifts the list here and the
  // one for the bird rows.
  for (int c : {1, 3, 4, 6, 7, 8, 12, 13, 14, 40, 42, 43, 44, 46, 47, 48, 49, 50}) EXPECT_EQ(b().get(0, c), eng::Value(0)) << c;
}

TEST_F(BirdTable, BirdRowsStartAtTheirNewGameValues) {
  for (int id = 1; id <= BIRD_COUNT; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(b().num(id, BIRD_ID), id);
    EXPECT_EQ(b().num(id, BIRD_VISITS), 1);
    for (int c : {1, 3, 4, 6, 7, 8, 13, 14, 16, 18, 20, 21, 25, 27, 29, 31, 33, 35, 40, 46, 47, 48, 49, 50})
      EXPECT_EQ(b().get(id, c), eng::Value(0)) << "column " << c;
    EXPECT_EQ(b().str(id, BIRD_DESCRIPTION), "");
    EXPECT_EQ(b().str(id, BIRD_QUOTE), "");
    // A bird's nickname starts as its own name; only the template holds the word "Nickname".
    EXPECT_EQ(b().get(id, BIRD_NICKNAME), b().get(id, BIRD_NAME));
    EXPECT_EQ(b().str(id, BIRD_LETTER), "Letter");
    EXPECT_EQ(b().num(id, BIRD_GIFT), 50);
    EXPECT_EQ(b().str(id, BIRD_CREATURE_KIND), "Pimby Bird");
    // Birds 113 to 120 and 133 to 136, twelve in all. The same flag decides the starting tint:
    // grey for these, 0 for the others.
    const bool nest = (id >= 113 && id <= 120) || id >= 133;
    EXPECT_EQ(b().num(id, BIRD_NEST_ONLY), nest ? 1 : 0);
    EXPECT_EQ(b().num(id, BIRD_RAISED), 0);
    EXPECT_EQ(b().num(id, BIRD_TINT), nest ? BIRD_GREY : 0);
  }
}

TEST_F(BirdTable, NamesTownsAndBirthdaysKeepTheirForms) {
  std::set<std::string> names, birthdays, months;
  std::map<std::string, int> towns;
  for (int id = 1; id <= BIRD_COUNT; ++id) {
    const std::string name = b().str(id, BIRD_NAME), town = b().str(id, BIRD_TOWN), day = b().str(id, BIRD_BIRTHDAY);
    EXPECT_TRUE(name.size() >= 2 && name.size() <= 11 && name_form(name)) << id << " " << name;
    EXPECT_TRUE(town.size() >= 3 && town.size() <= 9) << id << " " << town;
    EXPECT_TRUE(birthday_form(day)) << id << " " << day;
    names.insert(name);
    birthdays.insert(day);
    months.insert(day.substr(0, 3));
    ++towns[town];
  }
  // As many different names as birds, so no name is used twice. Birthdays may be shared: 136 birds
  // have 112 different dates.
  EXPECT_EQ(names.size(), 136u);
  EXPECT_EQ(birthdays.size(), 112u);
  EXPECT_EQ(months.size(), 12u);
  EXPECT_EQ(towns.size(), 21u);
  for (auto& [town, n] : towns) EXPECT_TRUE(n >= 1 && n <= 11) << town << " " << n;
}

TEST_F(BirdTable, TypeCountsPlatesAndBackdrops) {
  // The nine counts add up to 136. Comparing whole maps also catches a misspelt type, which would
  // appear as an extra key.
  const std::map<std::string, int> want = {{"Foodie", 24}, {"Cool", 20},     {"Natural", 19},
                                           {"Friendly", 17}, {"Bard", 15},   {"Romantic", 15},
                                           {"Fancy", 10},  {"Nerdy", 9},     {"Festive", 7}};
  std::map<std::string, int> types, plates, backdrops;
  std::map<std::string, std::map<std::string, int>> backdrop_by_town;
  for (int id = 1; id <= BIRD_COUNT; ++id) {
    ++types[b().str(id, BIRD_TYPE)];
    ++plates[b().str(id, BIRD_PLATE)];
    ++backdrops[b().str(id, BIRD_BACKDROP)];
    ++backdrop_by_town[b().str(id, BIRD_TOWN)][b().str(id, BIRD_BACKDROP)];
  }
  EXPECT_EQ(types, want);
  // Must come before the loop: plates[...] adds a missing key with count 0, which would change the
  // size.
  EXPECT_EQ(plates.size(), 9u);
  for (int p = 1; p <= 9; ++p) {
    const int n = plates[bird_plate_sprite(p)];
    EXPECT_TRUE(n >= 9 && n <= 24) << "plate " << p << ": " << n;
  }
  EXPECT_EQ(backdrops.size(), 20u);
  for (auto& [bd, n] : backdrops) EXPECT_TRUE(n >= 2 && n <= 11) << bd << " " << n;
  // As a rule a bird's backdrop is its town's: in every town one backdrop is shared by most of its birds.
  int following = 0;
  for (auto& [town, counts] : backdrop_by_town) {
    // The largest group in a town counts as following the rule. A town with five birds on one
    // backdrop and one on another adds 5.
    int most = 0;
    for (auto& [bd, n] : counts) most = std::max(most, n);
    following += most;
  }
  // At least 120 of the 136 birds must follow, which leaves room for 16 exceptions.
  EXPECT_GE(following, 120);
}

TEST_F(BirdTable, FavouritesPointAtRealItemsAndFollowTheRules) {
  std::set<int> toys, treats, hats, high_hats;
  for (int id = 1; id <= BIRD_COUNT; ++id) {
    SCOPED_TRACE(id);
    std::set<int> own_toys, own_treats, own_hats;
    for (int k = 0; k < 3; ++k) {
      const int toy = static_cast<int>(b().num(id, BIRD_FAV_TOYS[k]));
      const int treat = static_cast<int>(b().num(id, BIRD_FAV_TREATS[k]));
      const int hat = static_cast<int>(b().num(id, BIRD_FAV_HATS[k]));
      EXPECT_TRUE(toy >= 1 && toy <= 281) << toy;
      EXPECT_TRUE(treat >= 1 && treat <= 33 && treat != TREAT_BEST_FRIEND) << treat;
      // Reward hats may not be favourites, although two of their ranges lie below the limit of
      // 432.
      EXPECT_TRUE(hat >= 1 && hat <= 432 && !is_reward_hat(hat)) << hat;
      own_toys.insert(toy);
      own_treats.insert(treat);
      own_hats.insert(hat);
      if (hat > 238) high_hats.insert(hat);
    }
    // A set drops repeats, so a size of 3 means that the bird names three different items of this
    // kind.
    EXPECT_EQ(own_toys.size(), 3u);
    EXPECT_EQ(own_treats.size(), 3u);
    EXPECT_EQ(own_hats.size(), 3u);
    toys.insert(own_toys.begin(), own_toys.end());
    treats.insert(own_treats.begin(), own_treats.end());
    hats.insert(own_hats.begin(), own_hats.end());
  }
  // These totals cover all birds together: 408 toy choices fall on 167 different toys.
  EXPECT_EQ(toys.size(), 167u);
  EXPECT_EQ(treats.size(), 32u);  // every treat 1 to 33 but treat 2
  EXPECT_EQ(hats.size(), 193u);
  EXPECT_EQ(high_hats.size(), 2u);
}

TEST_F(BirdTable, RewardHatsRiseInThreeRuns) {
  std::set<int> seen;
  for (int id = 1; id <= BIRD_COUNT; ++id) {
    const int hat = static_cast<int>(b().num(id, BIRD_REWARD_HAT));
    // The runs join at birds 88 and 89 and at 120 and 121: bird 88 gets hat 334, bird 89 hat 361,
    // bird 120 hat 392, bird 121 hat 438 and bird 136 hat 453.
    const int want = id <= 88 ? 246 + id : id <= 120 ? 361 + id - 89 : 438 + id - 121;
    EXPECT_EQ(hat, want) << id;
    seen.insert(hat);
  }
  EXPECT_EQ(seen.size(), 136u);
}

TEST_F(BirdTable, EveryIdTheTableNamesHasAnItemRow) {
  // SetUp builds only the birds, so the item tables have to be built here.
  scp_itemdb_toys();
  scp_itemdb_gifts();
  scp_itemdb_hats();
  // Row 0 comes before the first item, so a highest id of 281 needs 282 rows. The hats need 454
  // because reward hats go up to 453.
  EXPECT_GE(global.itemToys.height(), 282);
  EXPECT_GE(global.itemGifts.height(), 34);
  EXPECT_GE(global.itemHats.height(), 454);
  for (int id = 0; id <= BIRD_COUNT; ++id) {
    for (int k = 0; k < 3; ++k) {
      const int toy = static_cast<int>(b().num(id, BIRD_FAV_TOYS[k]));
      const int treat = static_cast<int>(b().num(id, BIRD_FAV_TREATS[k]));
      const int hat = static_cast<int>(b().num(id, BIRD_FAV_HATS[k]));
      // An item's id equals its row number; this is what lets a bird's favourite be used directly
      // as a row index.
      EXPECT_EQ(global.itemToys.num(toy, TOY_ID), toy);
      EXPECT_EQ(global.itemGifts.num(treat, TREAT_ID), treat);
      EXPECT_EQ(global.itemHats.num(hat, HAT_ID), hat);
    }
  }
}

TEST_F(BirdTable, NormalBirdCountExcludesTheTemplate) {
  int normal = 0;
  // Adds 1 for each row of rarity 0. The template has rarity 1 and drops out without being skipped
  // by number.
  for (int r = 0; r < global.bird.height(); ++r) normal += b().num(r, BIRD_RARITY) == 0;
  EXPECT_EQ(normal, 136);
}

TEST_F(BirdTable, RebuildDiscardsChangesToEveryColumn) {
  global.bird.set(5, BIRD_NAME, "Changed");
  global.bird.set(5, BIRD_FRIEND_POINTS, 900);
  // Row 140 lies beyond the table's 137 rows; the height check at the end shows that the rebuild
  // keeps no such extra row.
  global.bird.set(140, 3, 1);
  scp_birddb();
  // The entry list starts at 0 and has no template, so bird 5 is entry 4.
  EXPECT_EQ(b().str(5, BIRD_NAME), bird_entries()[4].name);
  EXPECT_EQ(b().num(5, BIRD_FRIEND_POINTS), 0);
  EXPECT_EQ(b().height(), BIRD_ROWS);
}
