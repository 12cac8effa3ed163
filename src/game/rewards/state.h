#pragma once
// Badges, the redeem codes' claims and the daily prize machine.
#include "engine/map.h"
#include "engine/table.h"

namespace game {

struct RewardsState {
  eng::Table itemBadges;
  int itemBadgesHeight = 0, itemBadgesLength = 0;
  eng::Table itemBadgesList;  // the badge list's order: [i, 0] the badge shown i-th, from 1
  int itemBadgesListHeight = 1;
  eng::Map checkPrizes;  // the redeemed codes, read by the redeem-code check
  bool claimsUnreadable = false;  // "beaks.dat" failed to read this run: no code pays until it reads again

  // The daily prize machine: claims in all, the day of the seven-day cycle
  // reached by the last claim (0 before the first), the seven days' prizes
  // (row d is day d + 1: name, quantity) and the day of the year of the clock
  // read when the machine opened (its minute and year are the garden's).
  int dailyDaysInRow = 0, dailyDaysInRow7 = 0;
  eng::Table daily_prizes;
  int currentDay = 0;
  // The day and year of the last claim read from "dailyCheck.dat" (0 without
  // the file), and whether that file failed to read this run (no claim, and
  // nothing written over it, until it reads again).
  int dailyLastDay = 0, dailyLastYear = 0;
  bool dailyCheckUnreadable = false;
};

}  // namespace game
