// Every save file goes through the field tables: each key of a file is
// declared in one place, every file of the save area is a section, a file of
// listed fields, a table file or a file of free keys, and a file of fields
// writes only its listed keys and reads them back by their checks.
#include "game/saves/field_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/protected_file.h"
#include "game/globals.h"
#include "game/meta/news.h"
#include "game/minigames/game1_flip.h"
#include "game/minigames/game2_tweet.h"
#include "game/minigames/game5_board.h"
#include "game/nest/baby_tables.h"
#include "game/rewards/daily.h"
#include "game/saves/delete.h"
#include "game/saves/sections.h"
#include "support/harness.h"

using namespace game;

namespace {

// Files whose keys are not fields: tables, and maps keyed by what they hold.
const std::set<std::string> kTableFiles = {"babyMap.dat", "dailyPrizes.dat"};
const std::set<std::string> kFreeKeyFiles = {"beaks.dat", "sets.dat"};  // a code or set name per key
const std::set<std::string> kOldFiles = {"hats_new.dat"};               // no longer written

std::map<std::string, std::set<std::string>> listed_by_file() {
  std::map<std::string, std::set<std::string>> by_file;
  for (const ListedFieldKey& k : listed_field_keys()) by_file[k.file].insert(k.key);
  return by_file;
}

}  // namespace

TEST(FieldFiles, EachKeyOfEveryFileIsDeclaredOnceAndEveryFileIsCovered) {
  std::map<std::pair<std::string, std::string>, std::string> owner;
  for (const ListedFieldKey& k : listed_field_keys()) {
    auto [it, fresh] = owner.insert({{k.file, k.key}, k.owner});
    EXPECT_TRUE(fresh) << k.file << " " << k.key << " is declared by " << it->second << " and " << k.owner;
  }
  std::set<std::string> sections;
  for (const SaveSectionInfo& s : save_sections()) sections.insert(s.files.begin(), s.files.end());
  const auto by_file = listed_by_file();
  for (const SaveAreaEntry& e : save_area_entries()) {
    const std::string name = e.name;
    if (e.folder || name.size() < 4 || name.substr(name.size() - 4) != ".dat" || kOldFiles.count(name)) continue;
    const bool covered = sections.count(name) || by_file.count(name) || kTableFiles.count(name) ||
                         kFreeKeyFiles.count(name);
    EXPECT_TRUE(covered) << name << " is written by no section and no field table";
  }
  // The files that left their hand-written keys for the tables.
  for (const char* f : {"babyStuff.dat", "dailyCheck.dat", "newsCheck.dat", "game1.dat", "game2.dat", "game3.dat",
                        "game4.dat", "game5.dat"})
    EXPECT_TRUE(by_file.count(f)) << f;
  EXPECT_EQ(by_file.at("babyStuff.dat").size(), 7u);
  EXPECT_EQ(by_file.at("game5.dat").size(), 2u + GAME5_TYPES);
}

TEST(FieldFiles, AFileOfFieldsHoldsOnlyItsListedKeys) {
  test::Harness h;
  BabyVisitFields visit;
  visit.birdID = 3;
  ASSERT_TRUE(scp_baby_save(visit));
  scp_save_daily();
  scp_save_read_update();
  {
    auto& g2 = h.world().create<obj_game2_manager>(0, 0, 0);
    g2.game2_score = 4;
    g2.save_high_score();
    h.world().create<obj_game1_manager>(0, 0, 0).destroy();
    h.world().create<obj_game5_manager>(0, 0, 0).save_progress();
    h.frames(1);
  }
  const auto by_file = listed_by_file();
  for (const char* f : {"babyStuff.dat", "dailyCheck.dat", "newsCheck.dat", "game1.dat", "game2.dat", "game5.dat"}) {
    eng::Map m;
    ASSERT_EQ(eng::read_protected_map(f, m), eng::ReadResult::Ok) << f;
    std::set<std::string> keys;
    for (const auto& [k, v] : m.entries()) keys.insert(k);
    EXPECT_EQ(keys, by_file.at(f)) << f;
  }
  eng::Map g2;
  ASSERT_EQ(eng::read_protected_map("game2.dat", g2), eng::ReadResult::Ok);
  EXPECT_EQ(g2.num("highscore"), 4);
}

// A damaged value fails its check: counts read 0, out-of-range numbers read 0
// (or keep the value before the load), good values come back as written.
TEST(FieldFiles, ValuesReadBackByTheirChecks) {
  test::Harness h;
  struct Case {
    const char* what;
    double value;
    double high_score;  // game2.dat "highscore" (a count)
    int days_in_row;    // dailyCheck.dat "dailyDaysInRow" (0 to the int range)
    int bird_set;       // game5.dat "birdSet" (0 to 4)
  };
  const Case cases[] = {
      {"whole", 3, 3, 3, 3},
      {"fraction", 2.5, 2, 0, 0},
      {"negative", -4, 0, 0, 0},
      {"huge", 1e300, 1e300, 0, 0},
      {"infinite", INFINITY, 0, 0, 0},
      {"not a number", NAN, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Map m;
    m.put("highscore", c.value);
    ASSERT_TRUE(eng::write_protected_map("game2.dat", m));
    auto& g2 = h.world().create<obj_game2_manager>(0, 0, 0);
    EXPECT_EQ(g2.highScore, c.high_score);
    g2.destroy();
    h.frames(1);

    eng::Map d;
    d.put("dateDay", 10);
    d.put("dateYear", 2026);
    d.put("dailyDaysInRow", c.value);
    d.put("dailyDaysInRow7", c.value);
    ASSERT_TRUE(eng::write_protected_map(kDailyCheckFile, d));
    global.dailyDaysInRow = 99;
    scp_check_daily();
    EXPECT_EQ(global.dailyDaysInRow, c.days_in_row);
    EXPECT_EQ(global.dailyLastDay, 10);
    EXPECT_EQ(global.dailyLastYear, 2026);

    eng::Map p;
    p.put("birdSet", c.value);
    p.put("birdClears0", c.value);
    ASSERT_TRUE(eng::write_protected_map("game5.dat", p));
    auto& g5 = h.world().create<obj_game5_manager>(0, 0, 0);
    ASSERT_TRUE(g5.load_progress());
    EXPECT_EQ(g5.birdSet, c.bird_set);
    EXPECT_EQ(g5.birdClears[0], c.high_score);
    EXPECT_EQ(g5.birdClears[1], 0);
    g5.destroy();
    h.frames(1);
  }
}
