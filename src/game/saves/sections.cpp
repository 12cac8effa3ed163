// The save and load dispatchers of the named sections.
//
// Single-value sections store globals under "global.<name>"; table sections
// store their table under a table key plus "MapAsString" and, on load, lay
// the player's columns over the freshly built table (or replace it whole).
// Values read back are checked before use: a value used as a table index or
// in a file name must be a whole number in range, or the built value stays.
#include "game/saves/sections.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <optional>
#include <unordered_map>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/text_form.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/garden/food.h"
#include "game/globals.h"
#include "game/saves/save_files.h"
#include "game/saves/spot_hooks.h"
#include "game/shop/video_timer.h"

namespace game {

namespace {

using eng::Map;
using eng::ReadResult;
using eng::Table;
using eng::Value;

// Upper bound for an index into a table that has not been built (any index
// then reads the table's 0), and for counters used in file names.
constexpr long long kUnbuiltTop = 1000000;
constexpr int kChapters = 12;

// ---- checking values read from a file ----

// A finite real under key.
std::optional<double> real_at(const Map& m, const std::string& key) {
  auto v = m.value(key);
  if (!v || !v->is_real() || !std::isfinite(v->real())) return std::nullopt;
  return v->real();
}

// The value as an int: a finite real, truncated and held to the int range.
std::optional<int> int_of(const Value& v) {
  if (!v.is_real() || !std::isfinite(v.real())) return std::nullopt;
  double d = std::trunc(v.real());
  if (d > INT_MAX) d = INT_MAX;
  if (d < INT_MIN) d = INT_MIN;
  return static_cast<int>(d);
}

// A whole number in [lo, hi].
std::optional<int> index_of(const Value& v, long long lo, long long hi) {
  if (!v.is_real() || !std::isfinite(v.real())) return std::nullopt;
  double d = v.real();
  if (d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) return std::nullopt;
  return static_cast<int>(d);
}

// The highest row index of a table, or a bound for an unbuilt one.
long long top_row(const Table& t) { return t.height() > 0 ? t.height() - 1 : kUnbuiltTop; }

void reject(const std::string& file, const std::string& key) {
  eng::log_line("LOAD: " + file + ": " + key + " is out of range; the built value stays");
}

void take_real(const Map& m, const std::string& key, double& dst) {
  if (auto d = real_at(m, key)) dst = *d;
}

void take_int(const Map& m, const std::string& key, int& dst) {
  if (auto v = m.value(key))
    if (auto i = int_of(*v)) dst = *i;
}

// Takes key as a whole number in [lo, hi]; anything else leaves dst.
void take_index(const Map& m, const std::string& file, const std::string& key, int& dst, long long lo,
                long long hi) {
  auto v = m.value(key);
  if (!v) return;
  if (auto i = index_of(*v, lo, hi))
    dst = *i;
  else
    reject(file, key);
}

// Takes key when present, else sets the fallback.
void take_int_or(const Map& m, const std::string& key, int& dst, int fallback) {
  auto v = m.value(key);
  auto i = v ? int_of(*v) : std::nullopt;
  dst = i ? *i : fallback;
}

// ---- section files ----

// Opens a section file: false when missing (quiet) or damaged (the alert).
bool open_section(const std::string& file, Map& m) {
  switch (load_map_file(file, m)) {
    case ReadResult::Ok:
      return true;
    case ReadResult::Missing:
      return false;
    case ReadResult::Damaged:
      scp_display_message(kCorruptSaveAlert);
      return false;
    case ReadResult::Unreadable:
      // Not damage: the file stays and the load said so in the log.
      return false;
  }
  return false;
}

bool open_table_section(const std::string& file, const std::string& key, Table& t) {
  switch (load_table_file(file, key, t)) {
    case ReadResult::Ok:
      return true;
    case ReadResult::Missing:
      return false;
    case ReadResult::Damaged:
      scp_display_message(kCorruptSaveAlert);
      return false;
    case ReadResult::Unreadable:
      // Not damage: the file stays and the load said so in the log.
      return false;
  }
  return false;
}

int current_year() {
  if (eng::World::has_current()) return eng::world().clock().year();
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm.tm_year + 1900;
}

obj_food* feeder(uint64_t id) {
  if (id == 0 || !eng::World::has_current()) return nullptr;
  return dynamic_cast<obj_food*>(eng::world().by_id(id));
}

// The grid keys of "schedule", paired with their grids.
std::vector<std::pair<std::string, eng::Grid*>> schedule_grids() {
  auto& g = global;
  return {{"global.scheduleSpot1", &g.scheduleSpot1},   {"global.scheduleSpot2", &g.scheduleSpot2},
          {"global.scheduleSpot3", &g.scheduleSpot3},   {"global.scheduleSpot4", &g.scheduleSpot4},
          {"global.scheduleSpot5", &g.scheduleSpot5},   {"global.scheduleSpotL1", &g.scheduleSpotL1},
          {"global.scheduleSpotL2", &g.scheduleSpotL2}, {"global.scheduleSpotL3", &g.scheduleSpotL3},
          {"global.scheduleSpotL4", &g.scheduleSpotL4}, {"global.scheduleSpotL5", &g.scheduleSpotL5},
          {"global.scheduleSpotL6", &g.scheduleSpotL6}};
}

// Reads a grid's text back into `dst` when it has dst's size and every bird
// id in row `bird_row` is a row of the bird table; otherwise dst stays.
void take_grid(const Map& m, const std::string& file, const std::string& key, eng::Grid& dst, int bird_row) {
  auto text = m.value(key);
  if (!text) return;
  auto g = text->is_text() ? eng::grid_from_text(text->text()) : std::nullopt;
  bool ok = g && g->width() == dst.width() && g->height() == dst.height();
  for (int x = 0; ok && x < g->width(); ++x) ok = index_of(g->get(x, bird_row), 0, top_row(global.bird)).has_value();
  if (!ok) {
    reject(file, key);
    return;
  }
  dst = std::move(*g);
}

// ---- table overlays ----

// Copies the listed columns of rows 0 .. H - 1 - skip_last of the saved table
// into the live one. Saved rows past the live table (a file from a larger
// catalogue) have no catalogue values and are skipped; a saved row shorter
// than a column leaves that cell as built.
void overlay(Table& live, const Table& saved, std::initializer_list<int> cols, int skip_last = 0) {
  const int rows = std::min(saved.height() - skip_last, live.height());
  for (int r = 0; r < rows; ++r)
    for (int c : cols)
      if (c < saved.length(r)) live.at(r, c) = saved.get(r, c);
}

constexpr int kBirdHatWorn = 4;
constexpr int kToyOwned = 3, kToyQuantity = 6, kToyInUse = 15;

void load_bird(const Table& saved) {
  Table& live = global.bird;
  overlay(live, saved, {1, 2, 3, 6, 7, 8, 16, 18, 20, 25, 27, 29, 31, 33, 35, 37, 40, 44, 45});
  // Hat worn: a text means no hat; a hat id is taken; anything else leaves the built cell.
  const int rows = std::min(saved.height(), live.height());
  for (int r = 0; r < rows; ++r) {
    if (kBirdHatWorn >= saved.length(r)) continue;
    const Value& v = saved.get(r, kBirdHatWorn);
    if (v.is_text())
      live.at(r, kBirdHatWorn) = 0;
    else if (auto hat = index_of(v, 0, top_row(global.itemHats)))
      live.at(r, kBirdHatWorn) = *hat;
  }
}

void load_toys(const Table& saved) {
  overlay(global.itemToys, saved, {kToyOwned, kToyQuantity});
  const int rows = std::min(saved.height(), global.itemToys.height());
  for (int r = 0; r < rows; ++r)
    if (kToyQuantity < saved.length(r)) global.itemToys.at(r, kToyInUse) = saved.get(r, kToyQuantity);
}

// ---- the sections ----

struct Section {
  std::vector<std::string> files;
  std::function<void(eng::Instance*)> save;
  std::function<void(eng::Instance*)> load;
};

void write(const std::string& file, const Map& m) { save_map_file(file, m); }

// A table section: one file with the table key and "MapAsString".
Section table_section(std::string file, std::string key, Table Globals::*table,
                      std::function<void(Table&)> restore) {
  Section s;
  s.files = {file};
  s.save = [file, key, table](eng::Instance*) {
    const Table& t = global.*table;
    // An unbuilt table has nothing to save, and writing it would wipe the stored progress.
    if (t.height() == 0) {
      eng::log_line("SAVE SKIPPED: " + file + ": its table is not built");
      return;
    }
    save_table_file(file, key, t);
  };
  s.load = [file, key, restore](eng::Instance*) {
    Table saved;
    if (open_table_section(file, key, saved)) restore(saved);
  };
  return s;
}

// A table section whose load replaces the live table whole.
Section whole_table_section(std::string file, std::string key, Table Globals::*table) {
  return table_section(file, key, table, [table](Table& saved) { global.*table = std::move(saved); });
}

void save_options() {
  auto& g = global;
  Map m;
  m.put("global.music", g.music);
  m.put("global.sound", g.sound);
  m.put("global.musVolume", g.musVolume);
  m.put("global.sndVolume", g.sndVolume);
  m.put("global.PushNotifSeed", g.PushNotifSeed);
  m.put("global.PushNotifUpdates", g.PushNotifUpdates);
  m.put("global.borderPairing", g.borderPairing);
  m.put("global.borderID", g.borderID);
  m.put("global.Fullscreen", g.Fullscreen);
  m.put("global.stayLoggedIn", g.stayLoggedIn);
  m.put("global.emailString", Value(g.emailString));
  m.put("global.staySyncWarning", g.staySyncWarning);
  m.put("global.stayGiftWarning", g.stayGiftWarning);
  m.put("global.stayBackupWarning", g.stayBackupWarning);
  m.put("global.steamSSno", g.steamSSno);
  write("options.dat", m);
}

void load_options() {
  const std::string file = "options.dat";
  Map m;
  if (!open_section(file, m)) return;
  auto& g = global;
  take_int(m, "global.music", g.music);
  take_int(m, "global.sound", g.sound);
  take_real(m, "global.musVolume", g.musVolume);
  take_real(m, "global.sndVolume", g.sndVolume);
  take_int(m, "global.PushNotifSeed", g.PushNotifSeed);
  take_int(m, "global.PushNotifUpdates", g.PushNotifUpdates);
  take_int(m, "global.borderPairing", g.borderPairing);
  take_index(m, file, "global.borderID", g.borderID, 1, top_row(g.gardenArea));
  take_int(m, "global.Fullscreen", g.Fullscreen);
  take_int_or(m, "global.stayLoggedIn", g.stayLoggedIn, 0);
  g.emailString = m.str("global.emailString", "");
  take_int_or(m, "global.staySyncWarning", g.staySyncWarning, 0);
  take_int_or(m, "global.stayGiftWarning", g.stayGiftWarning, 0);
  take_int_or(m, "global.stayBackupWarning", g.stayBackupWarning, 0);
  // The screenshot number goes into a file name.
  if (m.has("global.steamSSno"))
    take_index(m, file, "global.steamSSno", g.steamSSno, 1, kUnbuiltTop * 1000);
  else
    g.steamSSno = 1;
}

// Files of "schedule" written since visit times are absolute minutes carry
// this key (the year the minutes count from). Older files hold minutes of the
// year: minutes since 1 January 00:00 local time of the year they were saved in.
constexpr const char* kTimeBaseKey = "global.timeBase";
constexpr double kTimeBaseEpoch = 1970;

// The absolute minute of a count of minutes from the start of `year` in local
// time. A count past the year's end runs on into the next year, as the visits
// booked late in December did.
double absolute_minute(double minute_of_year, int year) {
  const eng::DateTime start{year, 1, 1, 0, 0, 0};
  return std::floor(static_cast<double>(start.add_minutes(minute_of_year).epoch_seconds()) / 60.0);
}

// Turns the times of a "schedule" file of minutes of the year into absolute
// minutes. The year is the one of the side's last seeding: "seedlevels.dat"
// stamps it at every seeding, else the file's own date serves; a side whose
// seeding would then fall after the file was last written was seeded the
// year before (the other side was seeded after New Year). Zeros (a side or
// spot never seeded) stay zeros: they count as long over either way.
void move_schedule_to_absolute_minutes() {
  auto& g = global;
  eng::World* w = eng::World::has_current() ? &eng::world() : nullptr;
  const double now = w ? static_cast<double>(w->clock().epoch_minute()) : std::floor(std::time(nullptr) / 60.0);
  const auto written = eng::files::modified_seconds("schedule.dat");
  const double saved_at = written ? std::floor(static_cast<double>(*written) / 60.0) : now;
  int year = eng::DateTime::from_epoch_seconds(static_cast<int64_t>(saved_at) * 60).year;
  Map seeds;
  if (eng::read_protected_map("seedlevels.dat", seeds) == ReadResult::Ok)
    if (auto y = seeds.value("global.seedYear"))
      if (auto sy = index_of(*y, 1970, 9999)) year = *sy;
  auto grids = schedule_grids();
  auto move_side = [&](double& seeded, double& seed_end, size_t first, size_t last) {
    // The side's seeding minute, or the earliest visit when it was cleared.
    double ref = seeded;
    for (size_t i = first; ref == 0 && i < last; ++i)
      if (double s = grids[i].second->num(0, 1); s > 0) ref = s;
    if (ref == 0) return;
    int y = year;
    if (absolute_minute(ref, y) > saved_at + 1) --y;
    if (seeded != 0) seeded = absolute_minute(seeded, y);
    if (seed_end != 0) seed_end = absolute_minute(seed_end, y);
    for (size_t i = first; i < last; ++i) {
      eng::Grid& grid = *grids[i].second;
      for (int slot = 0; slot < grid.width(); ++slot)
        for (int row : {1, 2})
          if (double v = grid.num(slot, row); v != 0) grid.set(slot, row, absolute_minute(v, y));
    }
  };
  move_side(g.rightScheduleTime, g.rightScheduleTime_END, 0, 5);
  move_side(g.leftScheduleTime, g.leftScheduleTime_END, 5, 11);
  eng::log_line("LOAD: schedule.dat holds minutes of the year " + std::to_string(year) +
                "; its times are now absolute minutes");
}

void save_schedule() {
  auto& g = global;
  Map m;
  m.put(kTimeBaseKey, kTimeBaseEpoch);
  m.put("global.rightScheduleTime", g.rightScheduleTime);
  m.put("global.rightScheduleTime_END", g.rightScheduleTime_END);
  m.put("global.leftScheduleTime", g.leftScheduleTime);
  m.put("global.leftScheduleTime_END", g.leftScheduleTime_END);
  for (auto& [key, grid] : schedule_grids()) m.put(key, Value(eng::grid_to_text(*grid)));
  write("schedule.dat", m);
}

void load_schedule() {
  const std::string file = "schedule.dat";
  Map m;
  if (!open_section(file, m)) return;
  auto& g = global;
  take_real(m, "global.rightScheduleTime", g.rightScheduleTime);
  take_real(m, "global.rightScheduleTime_END", g.rightScheduleTime_END);
  take_real(m, "global.leftScheduleTime", g.leftScheduleTime);
  take_real(m, "global.leftScheduleTime_END", g.leftScheduleTime_END);
  constexpr int kScheduleBirdRow = 0;
  for (auto& [key, grid] : schedule_grids()) take_grid(m, file, key, *grid, kScheduleBirdRow);
  if (!m.has(kTimeBaseKey)) move_schedule_to_absolute_minutes();
}

void save_seed_levels() {
  auto& g = global;
  g.seedYear = current_year();
  Map m;
  m.put("global.seedFilledRight", g.seedFilledRight);
  m.put("global.seedFilledLeft", g.seedFilledLeft);
  m.put("global.seedLevelRight", g.seedLevelRight);
  m.put("global.seedLevelLeft", g.seedLevelLeft);
  // The feeders live in the garden room only; elsewhere their stored flags are carried over.
  Map old;
  bool old_read = false;
  auto put_feeder = [&](const std::string& key, uint64_t id) {
    if (obj_food* f = feeder(id)) {
      m.put(key, f->foodFull);
      return;
    }
    if (!old_read) {
      old_read = true;
      if (eng::read_protected_map("seedlevels.dat", old) != ReadResult::Ok) old.clear();
    }
    if (auto v = old.value(key)) m.put(key, *v);
  };
  put_feeder("global.foodRight.foodFull", g.foodRight);
  put_feeder("global.foodLeft.foodFull", g.foodLeft);
  m.put("global.seedYear", g.seedYear);
  write("seedlevels.dat", m);
}

void load_seed_levels() {
  const std::string file = "seedlevels.dat";
  Map m;
  if (!open_section(file, m)) return;
  auto& g = global;
  take_index(m, file, "global.seedFilledRight", g.seedFilledRight, 1, 4);
  take_index(m, file, "global.seedFilledLeft", g.seedFilledLeft, 1, 4);
  take_index(m, file, "global.seedLevelRight", g.seedLevelRight, 0, 5);
  take_index(m, file, "global.seedLevelLeft", g.seedLevelLeft, 0, 5);
  if (obj_food* f = feeder(g.foodRight)) take_int(m, "global.foodRight.foodFull", f->foodFull);
  if (obj_food* f = feeder(g.foodLeft)) take_int(m, "global.foodLeft.foodFull", f->foodFull);
  take_int(m, "global.seedYear", g.seedYear);
}

void save_garden() {
  auto& g = global;
  if (g.gardenArea.height() == 0)
    eng::log_line("SAVE SKIPPED: garden.dat: its table is not built");
  else
    save_table_file("garden.dat", "gardenMap", g.gardenArea);
  if (g.desktopMode == 1) g.gardenExpand = 1;
  Map m;
  m.put("global.gardenID", g.gardenID);
  m.put("global.gardenExpand", g.gardenExpand);
  write("gardenID.dat", m);
}

void load_garden() {
  auto& g = global;
  Table saved;
  // The last three rows of the file stay at their built values.
  if (open_table_section("garden.dat", "gardenMap", saved)) overlay(g.gardenArea, saved, {1, 2, 8}, 3);
  Map m;
  if (!open_section("gardenID.dat", m)) return;
  take_index(m, "gardenID.dat", "global.gardenID", g.gardenID, 1, top_row(g.gardenArea));
  take_int(m, "global.gardenExpand", g.gardenExpand);
}

// Drops stored spot fields that can't be used as table rows, so those spots keep their built values.
void check_spot_map(Map& m) {
  const std::pair<const char*, const Table*> indexed[] = {
      {"toyID", &global.itemToys}, {"birdID", &global.bird}, {"hatID", &global.itemHats}};
  for (const std::string& spot : spot_global_names()) {
    for (auto [field, table] : indexed) {
      std::string key = spot_key(spot, field);
      auto v = m.value(key);
      if (v && !index_of(*v, 0, top_row(*table))) {
        reject("objects.dat", key);
        m.remove(key);
      }
    }
    for (const char* field : {"toyOn", "birdOn"}) {
      std::string key = spot_key(spot, field);
      auto v = m.value(key);
      if (v && !int_of(*v)) {
        reject("objects.dat", key);
        m.remove(key);
      }
    }
  }
}

const std::unordered_map<std::string, Section>& sections() {
  static const std::unordered_map<std::string, Section> table = [] {
    std::unordered_map<std::string, Section> s;
    auto simple = [](std::function<void()> save, std::function<void()> load) {
      return std::pair{[save](eng::Instance*) { save(); }, [load](eng::Instance*) { load(); }};
    };
    auto add = [&](const std::string& name, std::vector<std::string> files, std::function<void()> save,
                   std::function<void()> load) {
      auto [sv, ld] = simple(std::move(save), std::move(load));
      s[name] = Section{std::move(files), sv, ld};
    };

    add("feathers", {"feathers.dat"},
        [] {
          Map m;
          m.put("global.feathers", global.feathers);
          m.put("global.sfeathers", global.sfeathers);
          write("feathers.dat", m);
        },
        [] {
          Map m;
          if (!open_section("feathers.dat", m)) return;
          take_real(m, "global.feathers", global.feathers);
          take_real(m, "global.sfeathers", global.sfeathers);
        });
    add("story", {"story.dat"},
        [] {
          Map m;
          m.put("global.chapterUnlocked", global.chapterUnlocked);
          m.put("global.chapterRead", global.chapterRead);
          write("story.dat", m);
        },
        [] {
          Map m;
          if (!open_section("story.dat", m)) return;
          take_index(m, "story.dat", "global.chapterUnlocked", global.chapterUnlocked, 0, kChapters);
          take_index(m, "story.dat", "global.chapterRead", global.chapterRead, 0, kChapters);
        });
    add("whistle", {"whistle.dat"},
        [] {
          Map m;
          m.put("global.whistleTime", global.whistleTime);
          write("whistle.dat", m);
        },
        [] {
          Map m;
          if (open_section("whistle.dat", m)) take_real(m, "global.whistleTime", global.whistleTime);
        });
    add("options", {"options.dat"}, save_options, load_options);
    add("tutorial", {"tutorial.dat"},
        [] {
          Map m;
          m.put("global.tutorialOn", global.tutorialOn);
          write("tutorial.dat", m);
        },
        [] {
          Map m;
          if (open_section("tutorial.dat", m)) take_int(m, "global.tutorialOn", global.tutorialOn);
        });
    add("AdStatus", {"adStatus.dat"},
        [] {
          if (global.desktopMode == 1) global.adsEnabled = 0;
          Map m;
          m.put("global.adsEnabled", global.adsEnabled);
          write("adStatus.dat", m);
        },
        [] {
          Map m;
          if (open_section("adStatus.dat", m)) take_int(m, "global.adsEnabled", global.adsEnabled);
        });
    add("schedule", {"schedule.dat"}, save_schedule, load_schedule);
    add("Mail", {"mail.dat"},
        [] {
          Map m;
          m.put("global.birdsMail", Value(eng::grid_to_text(global.birdsMail)));
          write("mail.dat", m);
        },
        [] {
          Map m;
          constexpr int kMailBirdRow = 1;
          if (open_section("mail.dat", m)) take_grid(m, "mail.dat", "global.birdsMail", global.birdsMail, kMailBirdRow);
        });
    add("seedLevels", {"seedlevels.dat"}, save_seed_levels, load_seed_levels);

    s["miscData"] = table_section("misc.dat", "miscMap", &Globals::itemMisc,
                                  [](const Table& t) { overlay(global.itemMisc, t, {5, 6}); });
    s["birdData"] = table_section("bird.dat", "BirdMap", &Globals::bird, load_bird);
    s["toyData"] = table_section("toys.dat", "ToysMap", &Globals::itemToys, load_toys);
    s["giftsData"] = table_section("gifts.dat", "GiftMap", &Globals::itemGifts,
                                   [](const Table& t) { overlay(global.itemGifts, t, {3, 6}); });
    s["hatsData"] = table_section("hats.dat", "HatsMap", &Globals::itemHats,
                                  [](const Table& t) { overlay(global.itemHats, t, {3, 6}); });
    s["badgesData"] = table_section("badges.dat", "BadgesMap", &Globals::itemBadges,
                                    [](const Table& t) { overlay(global.itemBadges, t, {2}); });
    s["birdHatsInvData"] = whole_table_section("birdHatInv.dat", "birdHatInvMap", &Globals::birdHatInv);
    s["birdGiftsInvData"] = whole_table_section("birdGiftsInv.dat", "birdGiftsInvMap", &Globals::birdGiftsInv);
    s["birdReadData"] = whole_table_section("birdReadData.dat", "birdReadMap", &Globals::birdRead);
    add("gardenData", {"garden.dat", "gardenID.dat"}, save_garden, load_garden);

    add("objectSpots", {"objects.dat"},
        [] {
          Map m;
          scp_save_objects(m);
          write("objects.dat", m);
        },
        [] {
          Map m;
          if (!open_section("objects.dat", m)) return;
          check_spot_map(m);
          scp_load_spot_data(m);
          if (spot_save_hooks().reset_spot_toys) spot_save_hooks().reset_spot_toys();
        });
    add("objectSpots ZERO", {"objects.dat"},
        [] {
          Map m;
          scp_save_objects_zero(m);
          write("objects.dat", m);
        },
        [] {});

    s["Video Timer"] = Section{
        {"video_timer.dat"},
        [](eng::Instance* caller) {
          auto* t = dynamic_cast<VideoTimerFields*>(caller);
          if (!t) {
            eng::log_line("SAVE SKIPPED: video_timer.dat: the caller keeps no video timer");
            return;
          }
          Map m;
          m.put("waitingTimer", t->waitingTimer);
          m.put("timeLeftGlobalMinute", t->timeLeftGlobalMinute);
          write("video_timer.dat", m);
        },
        [](eng::Instance* caller) {
          eng::log_line("LOAD: Video Timer");
          auto* t = dynamic_cast<VideoTimerFields*>(caller);
          Map m;
          if (!t || !open_section("video_timer.dat", m)) return;
          take_real(m, "waitingTimer", t->waitingTimer);
          take_real(m, "timeLeftGlobalMinute", t->timeLeftGlobalMinute);
        }};

    s["npc"] = whole_table_section("npcData.dat", "npcMap", &Globals::npc_user);
    add("NPC Items", {"npcitems.dat"},
        [] {
          auto& g = global;
          Map m;
          m.put("global.npc_item_MINUTE", g.npc_item_MINUTE);
          m.put("global.npc_item_YEAR", g.npc_item_YEAR);
          m.put("global.npc_item_NPC1", g.npc_item_NPC1);
          m.put("global.npc_item_NPC2", g.npc_item_NPC2);
          m.put("global.npc_item_NPC3", g.npc_item_NPC3);
          m.put("global.npc_item_NPC4", g.npc_item_NPC4);
          write("npcitems.dat", m);
        },
        [] {
          eng::log_line("LOAD: NPC Items");
          Map m;
          if (!open_section("npcitems.dat", m)) return;
          auto& g = global;
          // The time stamp is not restored: the caller's stands. The offers are item ids.
          double* offers[] = {&g.npc_item_NPC1, &g.npc_item_NPC2, &g.npc_item_NPC3, &g.npc_item_NPC4};
          for (int i = 0; i < 4; ++i) {
            std::string key = "global.npc_item_NPC" + std::to_string(i + 1);
            auto v = m.value(key);
            if (!v) continue;
            if (auto id = index_of(*v, 0, kUnbuiltTop))
              *offers[i] = *id;
            else
              reject("npcitems.dat", key);
          }
        });
    return s;
  }();
  return table;
}

// The sections a DeferredSaves scope puts off, and which of them were asked for meanwhile.
struct Deferral {
  std::vector<std::string> sections;
  std::vector<std::string> asked;
};
Deferral* g_deferral = nullptr;

}  // namespace

DeferredSaves::DeferredSaves(std::vector<std::string> sections) {
  if (g_deferral) return;
  outermost_ = true;
  g_deferral = new Deferral{std::move(sections), {}};
}

DeferredSaves::~DeferredSaves() {
  if (!outermost_) return;
  Deferral* d = g_deferral;
  g_deferral = nullptr;
  // In the order the scope named them, each once.
  for (const std::string& s : d->sections)
    if (std::find(d->asked.begin(), d->asked.end(), s) != d->asked.end()) scp_data_save(s);
  delete d;
}

void scp_data_save(const std::string& section, eng::Instance* caller) {
  auto it = sections().find(section);
  if (it == sections().end()) return;
  if (g_deferral && !caller &&
      std::find(g_deferral->sections.begin(), g_deferral->sections.end(), section) != g_deferral->sections.end()) {
    if (std::find(g_deferral->asked.begin(), g_deferral->asked.end(), section) == g_deferral->asked.end())
      g_deferral->asked.push_back(section);
    return;
  }
  it->second.save(caller);
}

void scp_data_load(const std::string& section, eng::Instance* caller) {
  auto it = sections().find(section);
  if (it != sections().end()) it->second.load(caller);
}

const std::vector<SaveSectionInfo>& save_sections() {
  static const std::vector<SaveSectionInfo> list = [] {
    const char* order[] = {"feathers",        "story",          "whistle",          "options",      "tutorial",
                           "AdStatus",        "schedule",       "Mail",             "seedLevels",   "miscData",
                           "birdData",        "toyData",        "giftsData",        "hatsData",     "badgesData",
                           "birdHatsInvData", "birdGiftsInvData", "birdReadData",   "gardenData",   "objectSpots",
                           "objectSpots ZERO", "Video Timer",   "npc",              "NPC Items"};
    std::vector<SaveSectionInfo> out;
    for (const char* name : order) out.push_back({name, sections().at(name).files});
    return out;
  }();
  return list;
}

}  // namespace game
