// The daily prize machine: which days may claim, the seven-day table, the
// payment, the files and the screen's sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/input.h"
#include "engine/save_writer.h"
#include "engine/world.h"
#include "game/awards/daily_screen.h"
#include "game/frame/alerts.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/rewards/daily.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"
#include "game/saves/save_fixture.h"
#include "support/harness.h"

using namespace game;

namespace {

// Drives the daily prize code at two levels: the scp_ functions that check, draw, claim and pay,
// and the screen objects that a player clicks through. The last claim lives in kDailyCheckFile and
// the drawn table in kDailyPrizesFile, while the streak counters and the current date are shared
// globals. Tests therefore prepare a file or globals first, then check or open the screen, and
// wait for pending saves before reading a file back. The harness clock stands at 31 December 2026,
// which is day 365.
class Daily : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RoomDef room;
    room.name = "rm";
    h.world().add_room(room);
    h.world().start_room("rm");
    global.itemMisc = eng::Table(12, MISC_COLUMNS);
    global.ww = 1920;
    global.hh = 1080;
    install_daily_screen();
  }
  // Writes the check file as an earlier claim would have left it. The wait matters because a check
  // made straight afterwards must find the file complete.
  void last_claim(int day, int year, int days = 1, int days7 = 1) {
    eng::Map m;
    m.put("dateDay", day);
    m.put("dateYear", year);
    m.put("dailyDaysInRow", days);
    m.put("dailyDaysInRow7", days7);
    save_map_file(kDailyCheckFile, m);
    eng::wait_for_saves();
  }
  // Sets the date directly instead of reading the clock, so one test can try many days. The result
  // is 1 for a refused claim and 0 for a free one.
  int refused_on(int day, int year) {
    global.currentDay = day;
    global.currentYear = year;
    return scp_check_daily();
  }
  // Runs enough frames after creating the screen for its button to exist, so callers can look the
  // button up at once.
  obj_daily_reward& open() {
    auto& r = h.world().create<obj_daily_reward>(960, 540, kDailyScreenDepth);
    h.frames(31);
    return r;
  }
  test::Harness h{false, false, "2026-12-31 10:00"};
};

}  // namespace

// The year decides before the day: day 300 of 2025 is refused although 300 is above 200, and day
// 200 of 2027 is free although the day is equal.
TEST_F(Daily, AClaimIsFreeOnlyOnADayAfterTheLast) {
  struct Case {
    const char* what;
    int day, year, refused;
  };
  // The last claim: day 200 of 2026.
  const std::vector<Case> cases = {
      {"the same day", 200, 2026, 1},   {"the next day", 201, 2026, 0}, {"a day earlier", 199, 2026, 1},
      {"a year earlier", 300, 2025, 1}, {"a year later", 200, 2027, 0}, {"ten days later", 210, 2026, 0},
  };
  for (const Case& c : cases) {
    last_claim(200, 2026);
    EXPECT_EQ(refused_on(c.day, c.year), c.refused) << c.what;
  }
  last_claim(365, 2026);
  EXPECT_EQ(refused_on(1, 2027), 0) << "31 Dec to 1 Jan";
  EXPECT_EQ(refused_on(365, 2026), 1);
  // The check also loads the streak, here the 1 that last_claim writes by default.
  EXPECT_EQ(global.dailyDaysInRow, 1);
  // Without the file nothing was claimed.
  std::remove(h.path(kDailyCheckFile).c_str());
  // Zeroed first, so that a streak left over from the file read above cannot pass for one loaded
  // now.
  global.dailyDaysInRow = 0;
  EXPECT_EQ(refused_on(1, 2026), 0);
  EXPECT_EQ(global.dailyDaysInRow, 0);
}

TEST_F(Daily, TheTableDrawsSevenDaysWithinTheirRangesAndTheSeventhPaysMore) {
  // The draw is random, so a single table would show little; forty rounds give 280 prizes to hold
  // against the ranges.
  for (int round = 0; round < 40; ++round) {
    scp_daily_set_prizes();
    for (int d = 0; d < kDailyDays; ++d) {
      const std::string name = daily_prize_name(d);
      const int q = daily_prize_quantity(d);
      // Days are counted from 0, so index 6 is the seventh day.
      const bool last = d == 6;
      if (name == "Feathers") {
        EXPECT_GE(q, last ? 100 : 10);
        EXPECT_LE(q, last ? 1500 : 150);
      } else if (name == "sFeathers") {
        EXPECT_GE(q, last ? 10 : 1);
        EXPECT_LE(q, last ? 100 : 10);
      } else {
        ASSERT_EQ(name, "Whistle");
        EXPECT_GE(q, last ? 5 : 1);
        EXPECT_LE(q, last ? 50 : 10);
      }
    }
  }
  eng::wait_for_saves();
  // A copy is kept because the next line empties the global table; whatever is compared below must
  // have come from the file.
  const eng::Table drawn = global.daily_prizes;
  global.daily_prizes = eng::Table{};
  ASSERT_TRUE(scp_load_prizes());
  for (int d = 0; d < kDailyDays; ++d) {
    EXPECT_EQ(daily_prize_name(d), drawn.get(d, 0).text());
    EXPECT_EQ(daily_prize_quantity(d), drawn.num(d, 1));
  }
}

TEST_F(Daily, ClaimsRunTheCycleAndDaySevenStartsANewTable) {
  // The claims below write the current day and year to the check file, so the clock has to be read
  // first.
  scp_daily_read_clock();
  EXPECT_EQ(global.currentDay, 365);
  EXPECT_EQ(global.currentYear, 2026);
  scp_daily_set_prizes();
  global.dailyDaysInRow = 6;
  global.dailyDaysInRow7 = 6;
  scp_daily_get_prize();
  EXPECT_EQ(global.dailyDaysInRow7, 7);
  eng::Table seventh = global.daily_prizes;
  // After day seven the cycle counter wraps from 7 to 1, while the total streak runs on from 7 to
  // 8.
  scp_daily_get_prize();
  EXPECT_EQ(global.dailyDaysInRow, 8);
  EXPECT_EQ(global.dailyDaysInRow7, 1);
  bool differs = false;
  // Two random tables may agree in some cells, so one differing name or quantity is enough.
  for (int d = 0; d < kDailyDays; ++d)
    differs = differs || global.daily_prizes.get(d, 0).to_string() != seventh.get(d, 0).to_string() ||
              global.daily_prizes.num(d, 1) != seventh.num(d, 1);
  EXPECT_TRUE(differs);
  eng::wait_for_saves();
  eng::Map m;
  ASSERT_EQ(load_map_file(kDailyCheckFile, m), eng::ReadResult::Ok);
  EXPECT_EQ(m.num("dateDay"), 365);
  EXPECT_EQ(m.num("dateYear"), 2026);
  EXPECT_EQ(m.num("dailyDaysInRow"), 8);
  EXPECT_EQ(m.num("dailyDaysInRow7"), 1);
}

TEST_F(Daily, PaymentsOfEachKind) {
  global.daily_prizes = eng::Table(7, 2);
  global.daily_prizes.set(0, 0, "Feathers");
  global.daily_prizes.set(0, 1, 150);
  global.daily_prizes.set(1, 0, "sFeathers");
  global.daily_prizes.set(1, 1, 7);
  global.daily_prizes.set(2, 0, "Whistle");
  global.daily_prizes.set(2, 1, 4);
  // 999900 plus the prize of 150 would be 1000050; the balance stops at 999999.
  global.feathers = 999900;
  scp_data_save("feathers");
  scp_daily_prize_give(0);
  EXPECT_EQ(global.feathers, 999999);
  scp_daily_prize_give(1);
  EXPECT_EQ(global.sfeathers, 7);
  // Whistles are kept in row 5: 2 held plus 4 won gives 6, and the payment also marks the row as
  // owned.
  global.itemMisc.set(5, MISC_QUANTITY, 2);
  scp_data_save("miscData");
  scp_daily_prize_give(2);
  EXPECT_EQ(global.itemMisc.num(5, MISC_QUANTITY), 6);
  EXPECT_EQ(global.itemMisc.num(5, MISC_OWNED), 1);
}

TEST_F(Daily, FirstOpeningClaimsDayOneAndTheSameDayIsRefused) {
  open();
  ASSERT_TRUE(eng::files::exists(kDailyPrizesFile));
  auto* btn = h.world().find<obj_daily_btn>();
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->getPrize, 1);
  // Each click needs frames before the next object can be found: the button leads to the egg, and
  // the egg to one prize slot with the machine gone.
  btn->on_left_release();
  h.frames(33);
  auto* egg = h.world().find<obj_daily_egg>();
  ASSERT_NE(egg, nullptr);
  egg->on_left_release();
  h.frames(40);
  EXPECT_FALSE(h.world().exists<obj_daily_machine>());
  std::vector<obj_daily_prize*> slots;
  h.world().for_each<obj_daily_prize>([&](obj_daily_prize& s) { slots.push_back(&s); });
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_TRUE(slots[0]->visible);
  EXPECT_EQ(global.dailyDaysInRow, 1);
  EXPECT_EQ(global.dailyDaysInRow7, 1);
  h.world().find<obj_daily_prize_accept>()->on_left_release();
  EXPECT_FALSE(h.world().exists<obj_daily_reward>());
  EXPECT_EQ(global.menuArea, "Title Screen");

  // Reopened the same day: the button answers "Check back tomorrow!".
  global.dailyDaysInRow = global.dailyDaysInRow7 = 0;
  // The counters were just zeroed, so this refusal rests on the date of the claim made above, not
  // on the streak.
  open();
  auto* again = h.world().find<obj_daily_btn>();
  EXPECT_EQ(again->getPrize, 0);
  again->on_left_release();
  EXPECT_TRUE(h.drew("Check back tomorrow!") || h.world().exists<obj_alert_message>());
  EXPECT_FALSE(h.world().exists<obj_daily_egg>());
}

TEST_F(Daily, TestKeysWorkOnlyInADevelopmentRun) {
  auto& screen = open();
  // Key 2 makes a claim and key 1 moves the current day back by one, from 365 to 364. Without
  // testMode the claim key must change neither the streak nor the files.
  screen.on_key_release(eng::key_from_name("2"));
  EXPECT_EQ(global.dailyDaysInRow, 0);
  EXPECT_FALSE(eng::files::exists(kDailyCheckFile));
  global.testMode = 1;
  screen.on_key_release(eng::key_from_name("2"));
  EXPECT_EQ(global.dailyDaysInRow, 1);
  eng::wait_for_saves();
  EXPECT_EQ(scp_check_daily(), 1);  // today now counts as claimed
  screen.on_key_release(eng::key_from_name("1"));
  EXPECT_EQ(global.currentDay, 364);
}

TEST_F(Daily, AMissingTableAfterClaimsIsDrawnAgain) {
  // Only the check file is written, so the screen finds a streak of three but no prize table. It
  // must draw one without restarting the cycle.
  last_claim(300, 2026, 3, 3);
  open();
  EXPECT_TRUE(eng::files::exists(kDailyPrizesFile));
  EXPECT_EQ(global.dailyDaysInRow7, 3);
  for (int d = 0; d < kDailyDays; ++d) EXPECT_NE(daily_prize_name(d), "NA");
}

TEST_F(Daily, ACheckFileThatCannotBeReadRefusesAndIsNotWrittenOver) {
  last_claim(100, 2026, 5, 5);
  savetest::damage_file(h.path(kDailyCheckFile));
  // Read before the screen opens, because opening moves the file aside; the bytes kept under the
  // .damaged name must equal these.
  const std::string damaged = savetest::read_whole(h.path(kDailyCheckFile));
  EXPECT_EQ(open().getDaily, 1);
  scp_daily_get_prize();  // even a claim forced through writes nothing
  eng::wait_for_saves();
  EXPECT_FALSE(eng::files::exists(kDailyCheckFile));
  EXPECT_EQ(savetest::read_whole(h.path(std::string(kDailyCheckFile) + ".damaged")), damaged);
  // Opened again in the same run it still refuses.
  h.world().destroy_all<obj_daily_reward>();
  // The check file no longer exists, and a missing file alone would allow a claim, so the refusal
  // has to outlast the file for the rest of the run.
  EXPECT_EQ(open().getDaily, 1);
}
