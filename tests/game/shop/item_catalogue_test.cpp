// The item catalogues: dense ids, filled columns, the ids other screens
// name, the tutorial's prices and the description tables.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"

#include "game/globals.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"

using namespace game;

namespace {

// Builds the four item tables in `global` afresh for each test, then reads them back by row and
// column constants. A row's index doubles as its item id, and row 0 stands for no item, so several
// loops start at 1. Most tests only read these tables. The last two are about prices: one builds
// the tables again while listening to the log, the other runs a small table of its own through the
// price check.
class ItemCatalogues : public ::testing::Test {
 protected:
  void SetUp() override {
    // `global` is shared by the whole test program, so it is reset before the builders run; rows
    // left by another test could otherwise pass for theirs.
    global = Globals{};
    scp_itemdb_toys();
    scp_itemdb_gifts();
    scp_itemdb_hats();
    scp_itemdb_misc();
  }
  void TearDown() override { global = Globals{}; }
};

// Used in two directions: a toy's type must be in this set or be "All", and each type here must be
// on at least one toy. A type added here therefore needs a toy that carries it.
const std::set<std::string> kBirdTypes = {"Foodie", "Cool", "Natural", "Friendly", "Bard",
                                          "Romantic", "Fancy", "Nerdy", "Festive"};

// Both ends are included: range(210, 212) gives 210, 211 and 212. The set is empty when b is below
// a.
std::set<int> range(int a, int b) {
  std::set<int> s;
  for (int i = a; i <= b; ++i) s.insert(i);
  return s;
}

}  // namespace

TEST_F(ItemCatalogues, IdsAreDenseAndEveryRowIsFull) {
  struct Case {
    const eng::Table* t;
    int id_col, cols, last;
  };
  const Case cases[] = {{&global.itemToys, TOY_ID, TOY_COLUMNS, TOY_LAST_ID},
                        {&global.itemGifts, TREAT_ID, TREAT_COLUMNS, TREAT_LAST_ID},
                        {&global.itemHats, HAT_ID, HAT_COLUMNS, HAT_LAST_ID},
                        {&global.itemMisc, MISC_ID, MISC_COLUMNS, 15}};
  for (const Case& c : cases) {
    // Ids start at 0, so a table has one row more than its last id: misc ends at 15 and must have
    // 16 rows.
    EXPECT_EQ(c.t->height(), c.last + 1);
    for (int r = 0; r < c.t->height(); ++r) {
      EXPECT_EQ(c.t->length(r), c.cols) << r;
      // Looking an item up by using its id as the row works only while this holds; a skipped or
      // repeated id fails here.
      EXPECT_EQ(c.t->num(r, c.id_col), r) << r;
      EXPECT_FALSE(c.t->str(r, 0).empty()) << r;  // a name
    }
  }
}

TEST_F(ItemCatalogues, NewGameOwnsNothingButTheStarterSeedAndWhistle) {
  for (int r = 0; r < global.itemToys.height(); ++r) {
    EXPECT_EQ(global.itemToys.num(r, TOY_OWNED), 0);
    EXPECT_EQ(global.itemToys.num(r, TOY_QUANTITY), 0);
    EXPECT_EQ(global.itemToys.num(r, TOY_IN_USE), 0);
  }
  // Columns 3 and 6 are read by number from both tables, so moving a column in either layout
  // changes what is checked here without a compile error.
  for (const eng::Table* t : {&global.itemGifts, &global.itemHats}) {
    for (int r = 0; r < t->height(); ++r) {
      EXPECT_EQ(t->num(r, 3), 0);
      EXPECT_EQ(t->num(r, 6), 0);
    }
  }
  EXPECT_GT(global.itemMisc.num(1, MISC_QUANTITY), 0);  // basic seed is never used up, but must be held
  EXPECT_EQ(global.itemMisc.num(1, MISC_OWNED), 1);
}

TEST_F(ItemCatalogues, ColumnDomains) {
  const std::set<std::string> stances = {"Normal", "Peck", "Special1", "Special2"};
  for (int r = 1; r < global.itemToys.height(); ++r) {
    EXPECT_TRUE(stances.count(global.itemToys.str(r, TOY_STANCE))) << r;
    const std::string type = global.itemToys.str(r, TOY_TYPE);
    EXPECT_TRUE(type == "All" || kBirdTypes.count(type)) << r << " " << type;
    EXPECT_FALSE(global.itemToys.str(r, TOY_SPRITE_BACK).empty());
    EXPECT_FALSE(global.itemToys.str(r, TOY_SPRITE_FRONT).empty());
    EXPECT_TRUE(global.itemToys.num(r, TOY_SHINY) == 0 || global.itemToys.num(r, TOY_SHINY) == 1);
  }
  const std::set<std::string> places = {"Head", "Eyes", "Neck"};
  for (int r = 1; r < global.itemHats.height(); ++r) {
    EXPECT_TRUE(places.count(global.itemHats.str(r, HAT_PLACE))) << r;
    EXPECT_FALSE(global.itemHats.str(r, HAT_SPRITE_FRONT).empty());
    EXPECT_FALSE(global.itemHats.str(r, HAT_SPRITE_BACK).empty());
  }
  // Row 0 is "no hat": a bird without a hat is drawn with its pictures, which name nothing.
  EXPECT_EQ(global.itemHats.str(0, HAT_SPRITE_FRONT), "");
  EXPECT_EQ(global.itemHats.str(0, HAT_SPRITE_BACK), "");
}

TEST_F(ItemCatalogues, EveryToyTypeIsCarriedByAToy) {
  std::set<std::string> seen;
  for (int r = 1; r < global.itemToys.height(); ++r) seen.insert(global.itemToys.str(r, TOY_TYPE));
  for (const std::string& t : kBirdTypes) EXPECT_TRUE(seen.count(t)) << t;
}

TEST_F(ItemCatalogues, MiscHoldsTheSeedKindsThenTheWhistle) {
  for (int r = 1; r < global.itemMisc.height(); ++r) {
    const std::string type = global.itemMisc.str(r, MISC_TYPE);
    // Comparing the two truth values checks both ways: each row up to MISC_SEED_KINDS must be a
    // seed, and no later row may be one.
    EXPECT_EQ(type == "Seed", r <= MISC_SEED_KINDS) << r;
    if (r == MISC_WHISTLE) {
      EXPECT_EQ(type, "Whistle");
    } else if (r > MISC_WHISTLE) {
      EXPECT_EQ(type, "Sticker") << r;
    }
    EXPECT_FALSE(scp_misc_desc_get(r).empty()) << r;
  }
  EXPECT_EQ(global.itemMisc.str(8, MISC_TYPE), "Sticker");
  EXPECT_GT(global.itemMisc.num(MISC_WHISTLE, MISC_QUANTITY), 0);  // the tutorial whistles once
}

TEST_F(ItemCatalogues, TutorialItemsFitANewPlayersWallet) {
  // The limit is on the sum, since the three are bought by the same player: prices of 70 each
  // would fit alone, but their 210 would fail.
  const double total = global.itemToys.num(5, TOY_PRICE) + global.itemGifts.num(5, TREAT_PRICE) +
                       global.itemHats.num(1, HAT_PRICE);
  EXPECT_EQ(global.itemToys.num(5, TOY_SHINY), 0);
  EXPECT_EQ(global.itemGifts.num(5, TREAT_SHINY), 0);
  EXPECT_EQ(global.itemHats.num(1, HAT_SHINY), 0);
  EXPECT_GT(global.itemToys.num(5, TOY_PRICE), 0);
  EXPECT_LE(total, 200);
}

// The ids are written out by hand, so a change to a set or a prize has to be repeated in these
// lists.
TEST_F(ItemCatalogues, SetsAndPrizesNameExistingItems) {
  // Seasonal set toys and hats, badge and code prizes, mini-game prizes.
  std::set<int> toys = {128, 129, 130, 131, 132, 133, 136, 137, 141, 142, 168, 181, 185, 189, 193, 194};
  for (int i : range(156, 162)) toys.insert(i);
  for (int i : range(196, 257)) toys.insert(i);
  for (int i : range(282, 309)) toys.insert(i);
  std::set<int> hats;
  for (auto r : {range(151, 166), range(172, 187), range(192, 199), range(201, 204), range(210, 212), range(225, 236),
                 range(241, 246), range(353, 360), range(402, 405), range(414, 421)})
    hats.insert(r.begin(), r.end());
  for (int t : toys) EXPECT_EQ(global.itemToys.num(t, TOY_ID), t) << t;
  for (int h : hats) EXPECT_EQ(global.itemHats.num(h, HAT_ID), h) << h;
}

TEST_F(ItemCatalogues, DollHatsNameDistinctNestBirds) {
  std::set<int> birds;
  for (int r = 1; r < global.itemHats.height(); ++r) {
    // A hat that is not a doll must name bird 0, so a bird number left on an ordinary hat fails.
    if (global.itemHats.num(r, HAT_DOLL) != 1) {
      EXPECT_EQ(global.itemHats.num(r, HAT_DOLL_BIRD), 0) << r;
      continue;
    }
    const int b = static_cast<int>(global.itemHats.num(r, HAT_DOLL_BIRD));
    EXPECT_TRUE((b >= 113 && b <= 120) || (b >= 133 && b <= 136)) << r << " " << b;
    // insert reports false for a bird already named by an earlier doll. The allowed ids are 113 to
    // 120 (8) and 133 to 136 (4), so distinct birds and a final count of 12 mean each one has
    // exactly one doll.
    EXPECT_TRUE(birds.insert(b).second) << b;
  }
  EXPECT_EQ(birds.size(), 12u);
}

TEST_F(ItemCatalogues, DescriptionTablesCoverEveryIdAndNothingElse) {
  struct Case {
    std::string (*get)(int);
    int last;
  };
  const Case cases[] = {{scp_toys_desc_get, TOY_LAST_ID},
                        {scp_gifts_desc_get, TREAT_LAST_ID},
                        {scp_hats_desc_get, HAT_LAST_ID},
                        {scp_misc_desc_get, 15}};
  for (const Case& c : cases) {
    // Id 0 needs a description too, so this loop does not skip row 0.
    for (int id = 0; id <= c.last; ++id) EXPECT_FALSE(c.get(id).empty()) << id;
    EXPECT_EQ(c.get(c.last + 1), "");
    EXPECT_EQ(c.get(-1), "");
  }
}

namespace {

// Collects log lines for as long as it lives. The watcher holds this object's address, so it must
// not be copied or moved. Keep one alive at a time: the destructor clears the watcher and turns
// quiet off, whatever was set before.
struct LogLines {
  LogLines() {
    eng::set_log_quiet(true);
    eng::set_log_watcher([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogLines() {
    // Unhooked before `lines` is destroyed, or a later log line would be pushed into a dead
    // vector.
    eng::set_log_watcher(nullptr);
    eng::set_log_quiet(false);
  }
  std::vector<std::string> lines;
};

}  // namespace

TEST_F(ItemCatalogues, EveryCompiledPriceIsSound) {
  // SetUp has already built the tables, but with nobody listening. The log must be watched first
  // and the builders run again for a refusal to be seen.
  LogLines log;
  scp_itemdb_toys();
  scp_itemdb_gifts();
  scp_itemdb_hats();
  scp_itemdb_misc();
  for (const std::string& l : log.lines) EXPECT_EQ(l.find("item catalogue:"), std::string::npos) << l;
}

TEST_F(ItemCatalogues, ABadPriceIsRefusedAtBuildWithALogLine) {
  // Whole numbers from 0 to 999999 are accepted. A negative, a fraction, 1000000, NaN and text are
  // refused, even text that reads as a number, such as "40".
  struct Case {
    eng::Value price;
    bool ok;
    const char* shown;  // how the log line shows it
  } cases[] = {
      {0, true, ""},         {225, true, ""},          {999999, true, ""},
      {-5, false, "-5"},     {2.5, false, "2.5"},      {1000000, false, "1000000"},
      {"40", false, "\"40\""}, {"abc", false, "\"abc\""}, {std::nan(""), false, "nan"},
  };
  eng::Table t;
  t.set(0, MISC_NAME, "None");
  t.set(0, MISC_PRICE, 0);
  int row = 1;
  for (const Case& c : cases) {
    t.set(row, MISC_NAME, "Item " + std::to_string(row));
    t.set(row, MISC_PRICE, c.price);
    ++row;
  }
  LogLines log;
  // The check changes the table in place and returns how many prices it replaced: 6 of the 9
  // cases, with row 0's price of 0 not counted.
  const int refused = scp_check_catalogue_prices(t, MISC_PRICE, MISC_NAME, "misc item");
  EXPECT_EQ(refused, 6);
  row = 1;
  // Moves on only for refused cases, which pairs the log lines with the refused rows in row order.
  size_t line = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(catalogue_price_ok(c.price), c.ok) << row;
    if (c.ok) {
      EXPECT_EQ(t.get(row, MISC_PRICE), c.price) << row;
    } else {
      EXPECT_EQ(t.get(row, MISC_PRICE), eng::Value(kNotForSale)) << row;
      // An ASSERT, because the lines below index the log and must not run past its end.
      ASSERT_LT(line, log.lines.size());
      const std::string want = "item catalogue: misc item " + std::to_string(row) + " (Item " + std::to_string(row) +
                               "): price ";
      // rfind from position 0 can match only at the start, so 0 means the line begins with this
      // text. The first refused price, -5, is in row 4, so its line begins "item catalogue: misc
      // item 4 (Item 4): price ".
      EXPECT_EQ(log.lines[line].rfind(want, 0), 0u) << log.lines[line];
      EXPECT_NE(log.lines[line].find(std::string(c.shown) + " refused, not for sale"), std::string::npos)
          << log.lines[line];
      ++line;
    }
    ++row;
  }
  // No line may be left over, so accepted prices and row 0 must have logged nothing.
  EXPECT_EQ(line, log.lines.size());
}
