#pragma once
// A save area with catalogue tables of the game's sizes, filled with
// recognisable built values, and a watch on the log lines (alerts included).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/table.h"
#include "game/frame/alerts.h"
#include "game/globals.h"
#include "support/harness.h"

namespace savetest {

// Sizes of the built tables: rows by columns.
inline constexpr int kBirdRows = 137, kBirdCols = 51;
inline constexpr int kToyRows = 282, kToyCols = 19;
inline constexpr int kGiftRows = 34, kGiftCols = 7;
inline constexpr int kHatRows = 454, kHatCols = 18;
inline constexpr int kMiscRows = 12, kMiscCols = 7;
inline constexpr int kBadgeRows = 25, kBadgeCols = 6;
inline constexpr int kGardenRows = 13, kGardenCols = 9;
inline constexpr int kNpcRows = 7, kNpcCols = 9;
inline constexpr int kReadCols = 40;

// The built value of a cell: tells table, row and column apart.
inline double built_value(int salt, int r, int c) { return salt * 1000000.0 + r * 100 + c; }

inline eng::Table built_table(int salt, int rows, int cols) {
  eng::Table t(rows, cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) t.set(r, c, built_value(salt, r, c));
  return t;
}

// Builds every catalogue and per-bird table as the start-up would.
inline void build_tables() {
  auto& g = game::global;
  g.bird = built_table(1, kBirdRows, kBirdCols);
  g.itemToys = built_table(2, kToyRows, kToyCols);
  g.itemGifts = built_table(3, kGiftRows, kGiftCols);
  g.itemHats = built_table(4, kHatRows, kHatCols);
  g.itemMisc = built_table(5, kMiscRows, kMiscCols);
  g.itemBadges = built_table(6, kBadgeRows, kBadgeCols);
  g.gardenArea = built_table(7, kGardenRows, kGardenCols);
  g.npc_user = built_table(8, kNpcRows, kNpcCols);
  g.birdHatInv = eng::Table(kBirdRows, kHatRows);
  g.birdGiftsInv = eng::Table(kBirdRows, kGiftRows);
  g.birdRead = eng::Table(kBirdRows, kReadCols);
}

// Back to a fresh start: defaults and freshly built tables (desktop or phone kept as asked).
// Closes any alert box, so the next damaged load can raise its own.
inline void dismiss_alerts() {
  if (eng::World::has_current()) eng::world().destroy_all<game::obj_alert_message>();
}

inline void fresh_start(int desktopMode) {
  dismiss_alerts();
  game::global = game::Globals{};
  game::global.desktopMode = desktopMode;
  build_tables();
}

// Collects log lines while alive.
class LogWatch {
 public:
  LogWatch() {
    eng::set_log_watcher([this](const std::string& l) { lines_.push_back(l); });
  }
  ~LogWatch() { eng::set_log_watcher(nullptr); }
  int count(const std::string& part) const {
    int n = 0;
    for (auto& l : lines_) n += l.find(part) != std::string::npos;
    return n;
  }
  void clear() { lines_.clear(); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// A byte of the file flipped in the middle: a damaged file.
void damage_file(const std::string& path);
std::string read_whole(const std::string& path);

}  // namespace savetest
