#pragma once
// The daily prize machine's rules: one claim per calendar day, a table of
// seven days' prizes drawn at random and kept until its seventh day is
// claimed, and the two files "dailyCheck.dat" (the last claim's day and the
// counters) and "dailyPrizes.dat" (the table).
#include <string>

namespace game {

inline constexpr const char* kDailyCheckFile = "dailyCheck.dat";
inline constexpr const char* kDailyPrizesFile = "dailyPrizes.dat";
inline constexpr int kDailyDays = 7;

// Reads the clock into currentMinute, currentDay and currentYear.
void scp_daily_read_clock();
// 1 when no claim may be made now, else 0. Loads the counters and the last
// claim's day when the check file exists. A claim is free only on a day after
// the last one (a later day of the year, or any day of a later year): with the
// clock set back before the last claim it stays refused. A check file that
// exists but cannot be read refuses too, and is not written over.
int scp_check_daily();
// Writes the check file from currentDay, currentYear and the counters.
void scp_save_daily();
// Fills daily_prizes from its file; false when there is no readable table of seven days.
bool scp_load_prizes();
void scp_save_prizes();
// Draws a new table of seven days and saves it.
void scp_daily_set_prizes();
// Records one claim: the counters go up (past day 7 the cycle starts again at
// day 1 with a new table) and the check file is written.
void scp_daily_get_prize();
// Pays a row of the table (0 to 6) into the wallet or the whistles.
void scp_daily_prize_give(int row);
// The prize of a row: its name ("Feathers", "sFeathers", "Whistle") and quantity.
std::string daily_prize_name(int row);
int daily_prize_quantity(int row);

}  // namespace game
