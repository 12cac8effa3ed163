// The daily prize machine's rules and files.
#include "game/rewards/daily.h"

#include <climits>
#include <cmath>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/saves/field_file.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"

namespace game {

namespace {

constexpr int kWhistle = 5;  // misc item 5

// A real drawn uniformly in [a, b], rounded to the nearest whole number.
double rounded_draw(double a, double b) { return std::round(eng::world().random().real(a, b)); }

// "dailyCheck.dat": the day and year of the last claim and the claim counters.
struct DailyCheckFields {
  int dateDay = 0, dateYear = 0, dailyDaysInRow = 0, dailyDaysInRow7 = 0;
  static std::span<const SavedField<DailyCheckFields>> saved_fields();
};

std::span<const SavedField<DailyCheckFields>> DailyCheckFields::saved_fields() {
  using S = DailyCheckFields;
  // Static storage is needed because the returned span only points at this array. A value outside
  // its range leaves the field at 0: a stored dailyDaysInRow7 of 8 reads as 0.
  static const SavedField<S> fields[] = {
      saved_range(kDailyCheckFile, "dateDay", &S::dateDay, 0, 366),
      saved_range(kDailyCheckFile, "dateYear", &S::dateYear, 0, 9999),
      saved_range(kDailyCheckFile, "dailyDaysInRow", &S::dailyDaysInRow, 0, INT_MAX),
      saved_range(kDailyCheckFile, "dailyDaysInRow7", &S::dailyDaysInRow7, 0, kDailyDays),
  };
  return fields;
}
[[maybe_unused]] const bool kDailyListed = list_saved_fields<DailyCheckFields>("DailyCheckFields");

bool table_complete(const eng::Table& t) {
  if (t.height() < kDailyDays) return false;
  for (int d = 0; d < kDailyDays; ++d)
    if (!t.get(d, 0).is_text() || !t.get(d, 1).is_real()) return false;
  return true;
}

}  // namespace

// Call this before scp_check_daily and scp_save_daily, which compare and store the day and year
// set here. Taking a single reading of the clock keeps the three values from straddling midnight.
void scp_daily_read_clock() {
  const eng::DateTime now = eng::world().clock().now();
  global.currentMinute = now.minute_of_year();
  global.currentDay = now.day_of_year();
  global.currentYear = now.year;
}

// After a claim on day 365, day 1 of the next year is free because the year is greater, while day
// 364 of the same year is refused. Without a file the last claim stays at day 0 of year 0, so an
// ordinary clock date passes, and the counters keep what they hold in memory.
int scp_check_daily() {
  global.dailyLastDay = 0;
  global.dailyLastYear = 0;
  if (eng::files::exists(kDailyCheckFile)) {
    // A missing key, or a value out of its range, reads 0.
    DailyCheckFields f;
    if (load_fields(kDailyCheckFile, f) != eng::ReadResult::Ok) {
      global.dailyCheckUnreadable = true;
      eng::log_line("DAILY: dailyCheck.dat could not be read; no prize until it reads again");
      return 1;
    }
    global.dailyCheckUnreadable = false;
    global.dailyLastDay = f.dateDay;
    global.dailyLastYear = f.dateYear;
    global.dailyDaysInRow = f.dailyDaysInRow;
    global.dailyDaysInRow7 = f.dailyDaysInRow7;
  }
  // A damaged file was moved aside when it failed to read: its absence later
  // in the run is no sign that nothing was claimed.
  if (global.dailyCheckUnreadable) return 1;
  const bool later = global.currentYear > global.dailyLastYear ||
                     (global.currentYear == global.dailyLastYear && global.currentDay > global.dailyLastDay);
  return later ? 0 : 1;
}

void scp_save_daily() {
  if (global.dailyCheckUnreadable) return;  // the unread record is never written over
  // The values follow the declaration order of DailyCheckFields; reordering its members would
  // store the day under another key without an error.
  const DailyCheckFields f{global.currentDay, global.currentYear, global.dailyDaysInRow, global.dailyDaysInRow7};
  save_fields(kDailyCheckFile, f);
}

bool scp_load_prizes() {
  if (!eng::files::exists(kDailyPrizesFile)) {
    eng::log_line("DATA NOT FOUND: dailyPrizes.dat");
    return false;
  }
  // The file is read into a local table and checked whole before the copy, so a failed load leaves
  // daily_prizes as it was.
  eng::Table t;
  if (load_table_file(kDailyPrizesFile, "PrizesMap", t) != eng::ReadResult::Ok || !table_complete(t)) return false;
  for (int d = 0; d < kDailyDays; ++d) {
    global.daily_prizes.set(d, 0, t.get(d, 0));
    global.daily_prizes.set(d, 1, t.get(d, 1));
  }
  eng::log_line("LOAD: Prizes Data");
  return true;
}

void scp_save_prizes() { save_table_file(kDailyPrizesFile, "PrizesMap", global.daily_prizes); }

// Base quantities run from 1 to 10. A "Feathers" row is then multiplied by 10 to 15, and the last
// row once more, by 5 for a "Whistle" or 10 otherwise: a last-day "Feathers" draw of 4 with factor
// 12 gives 48, then 480.
void scp_daily_set_prizes() {
  static const std::vector<std::string> kNames = {"Feathers", "sFeathers", "Whistle"};
  eng::Table& t = global.daily_prizes;
  t.clear();
  for (int d = 0; d < kDailyDays; ++d) {
    t.set(d, 0, eng::world().random().choose(kNames));
    t.set(d, 1, rounded_draw(1, 10));
  }
  for (int d = 0; d < kDailyDays; ++d)
    if (t.get(d, 0).text() == "Feathers") t.set(d, 1, t.num(d, 1) * rounded_draw(10, 15));
  const int last = kDailyDays - 1;
  t.set(last, 1, t.num(last, 1) * (t.get(last, 0).text() == "Whistle" ? 5 : 10));
  scp_save_prizes();
}

// Going from 7 to 8 wraps the cycle to 1 and replaces the table, so the claimed day's row is
// dailyDaysInRow7 - 1 as it stands after this call. A missed day resets neither counter here.
void scp_daily_get_prize() {
  ++global.dailyDaysInRow;
  ++global.dailyDaysInRow7;
  if (global.dailyDaysInRow7 > kDailyDays) {
    global.dailyDaysInRow7 = 1;
    scp_daily_set_prizes();
  }
  // Saved after the wrap, since a stored 8 would fail the 0 to 7 range on the next load.
  scp_save_daily();
}

std::string daily_prize_name(int row) {
  const eng::Value& v = global.daily_prizes.get(row, 0);
  return v.is_text() ? v.text() : "NA";
}

int daily_prize_quantity(int row) { return static_cast<int>(global.daily_prizes.num(row, 1)); }

// Neither checks nor records a claim; scp_check_daily and scp_daily_get_prize do that. A row named
// "NA" matches no branch and pays nothing.
void scp_daily_prize_give(int row) {
  if (row < 0 || row >= kDailyDays) return;
  const std::string name = daily_prize_name(row);
  const int quantity = daily_prize_quantity(row);
  if (name == "Feathers" || name == "sFeathers") {
    scp_max_feathers();
    scp_data_load("feathers");
    scp_feathers("give", name == "Feathers" ? "normal" : "shiny", quantity);
    scp_data_save("feathers");
  } else if (name == "Whistle") {
    scp_data_load("miscData");
    global.itemMisc.set(kWhistle, MISC_OWNED, 1);
    global.itemMisc.set(kWhistle, MISC_QUANTITY, global.itemMisc.num(kWhistle, MISC_QUANTITY) + quantity);
    scp_data_save("miscData");
  }
}

}  // namespace game
