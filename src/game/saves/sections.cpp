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
#include <type_traits>
#include <unordered_map>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/text_form.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/globals.h"
#include "game/saves/feeder.h"
#include "game/saves/field_file.h"
#include "game/saves/save_files.h"
#include "game/saves/spot_hooks.h"
#include "game/saves/video_timer.h"

namespace game {

namespace {

using eng::Map;
using eng::ReadResult;
using eng::Table;
using eng::Value;


// ---- checking values read from a file ----

using field_check::index_of;
using field_check::int_of;
using field_check::reject;
using field_check::take_grid;

void take_int(const Map& m, const std::string& key, int& dst) {
  if (auto v = m.value(key))
    if (auto i = int_of(*v)) dst = *i;
}

// ---- section files ----

// Whether a section file opened: false when missing (quiet) or damaged (the alert).
bool opened(ReadResult r) {
  switch (r) {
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

// Opens a section file.
bool open_section(const std::string& file, Map& m) { return opened(load_map_file(file, m)); }

bool open_table_section(const std::string& file, const std::string& key, Table& t) {
  return opened(load_table_file(file, key, t));
}

int current_year() {
  if (eng::World::has_current()) return eng::world().clock().year();
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm.tm_year + 1900;
}

SavedFeeder* feeder(uint64_t id) {
  if (id == 0 || !eng::World::has_current()) return nullptr;
  return dynamic_cast<SavedFeeder*>(eng::world().by_id(id));
}

// ---- saved fields ----

// The sections' tables, for the check that each key of a file is declared once.
[[maybe_unused]] const bool kSectionTablesListed =
    list_saved_fields<WalletState>("WalletState") && list_saved_fields<OptionsState>("OptionsState") &&
    list_saved_fields<FrameState>("FrameState") && list_saved_fields<GardenState>("GardenState") &&
    list_saved_fields<NpcState>("NpcState") && list_saved_fields<VideoTimerFields>("VideoTimerFields");

// Every state of the game that keeps fields in the sections.
void put_global_fields(Map& m, const std::string& file) {
  put_fields<WalletState>(m, file, global);
  put_fields<OptionsState>(m, file, global);
  put_fields<FrameState>(m, file, global);
  put_fields<GardenState>(m, file, global);
  put_fields<NpcState>(m, file, global);
}

void take_global_fields(const Map& m, const std::string& file) {
  take_fields<WalletState>(m, file, global);
  take_fields<OptionsState>(m, file, global);
  take_fields<FrameState>(m, file, global);
  take_fields<GardenState>(m, file, global);
  take_fields<NpcState>(m, file, global);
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

// A section of saved fields: one file, each field put and taken by its
// owner's list. `before_save` and `after_load` carry a section's own rules.
Section fields_section(std::string file, std::function<void(Map&)> before_save = {},
                       std::function<void(const Map&)> after_load = {}) {
  Section s;
  s.files = {file};
  s.save = [file, before_save](eng::Instance*) {
    Map m;
    if (before_save) before_save(m);
    put_global_fields(m, file);
    write(file, m);
  };
  s.load = [file, after_load](eng::Instance*) {
    Map m;
    if (!open_section(file, m)) return;
    take_global_fields(m, file);
    if (after_load) after_load(m);
  };
  return s;
}

// The feeders' full flags in "seedlevels.dat", by feeder.
struct FeederKey {
  const char* key;
  uint64_t GardenState::*id;
};
constexpr FeederKey kFeederKeys[] = {{"global.foodRight.foodFull", &GardenState::foodRight},
                                     {"global.foodLeft.foodFull", &GardenState::foodLeft}};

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
  auto move_side = [&](double& seeded, double& seed_end, int first, int last) {
    // The side's seeding minute, or the earliest visit when it was cleared.
    double ref = seeded;
    for (int i = first; ref == 0 && i < last; ++i)
      if (double s = g.spots[i].schedule.num(0, 1); s > 0) ref = s;
    if (ref == 0) return;
    int y = year;
    if (absolute_minute(ref, y) > saved_at + 1) --y;
    if (seeded != 0) seeded = absolute_minute(seeded, y);
    if (seed_end != 0) seed_end = absolute_minute(seed_end, y);
    for (int i = first; i < last; ++i) {
      eng::Grid& grid = g.spots[i].schedule;
      for (int slot = 0; slot < grid.width(); ++slot)
        for (int row : {1, 2})
          if (double v = grid.num(slot, row); v != 0) grid.set(slot, row, absolute_minute(v, y));
    }
  };
  move_side(g.rightScheduleTime, g.rightScheduleTime_END, 0, kRightSpots);
  move_side(g.leftScheduleTime, g.leftScheduleTime_END, kRightSpots, kSpotCount);
  eng::log_line("LOAD: schedule.dat holds minutes of the year " + std::to_string(year) +
                "; its times are now absolute minutes");
}

void put_feeders(Map& m) {
  // The feeders live in the garden room only; elsewhere their stored flags are carried over.
  Map old;
  bool old_read = false;
  for (const FeederKey& k : kFeederKeys) {
    if (SavedFeeder* f = feeder(global.*k.id)) {
      m.put(k.key, f->foodFull);
      continue;
    }
    if (!old_read) {
      old_read = true;
      if (eng::read_protected_map("seedlevels.dat", old) != ReadResult::Ok) old.clear();
    }
    if (auto v = old.value(k.key)) m.put(k.key, *v);
  }
}

void take_feeders(const Map& m) {
  for (const FeederKey& k : kFeederKeys)
    if (SavedFeeder* f = feeder(global.*k.id)) take_int(m, k.key, f->foodFull);
}

void put_schedule_grids(Map& m) {
  m.put(kTimeBaseKey, kTimeBaseEpoch);
  for (int i = 0; i < kSpotCount; ++i) field_check::put_grid(m, kSpotKeys[i].schedule, global.spots[i].schedule);
}

void take_schedule_grids(const Map& m) {
  constexpr int kScheduleBirdRow = 0;
  for (int i = 0; i < kSpotCount; ++i)
    take_grid(m, "schedule.dat", kSpotKeys[i].schedule, global.spots[i].schedule, kScheduleBirdRow);
  if (!m.has(kTimeBaseKey)) move_schedule_to_absolute_minutes();
}

void save_garden_table() {
  if (global.gardenArea.height() == 0)
    eng::log_line("SAVE SKIPPED: garden.dat: its table is not built");
  else
    save_table_file("garden.dat", "gardenMap", global.gardenArea);
}

void load_garden_table() {
  Table saved;
  // The last three rows of the file stay at their built values.
  if (open_table_section("garden.dat", "gardenMap", saved)) overlay(global.gardenArea, saved, {1, 2, 8}, 3);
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

    s["feathers"] = fields_section("feathers.dat");
    s["story"] = fields_section("story.dat");
    s["whistle"] = fields_section("whistle.dat");
    s["options"] = fields_section("options.dat");
    s["tutorial"] = fields_section("tutorial.dat");
    s["AdStatus"] = fields_section("adStatus.dat", [](Map&) {
      if (global.desktopMode == 1) global.adsEnabled = 0;
    });
    s["schedule"] = fields_section("schedule.dat", put_schedule_grids, take_schedule_grids);
    s["Mail"] = fields_section("mail.dat");
    s["seedLevels"] = fields_section(
        "seedlevels.dat",
        [](Map& m) {
          global.seedYear = current_year();
          put_feeders(m);
        },
        take_feeders);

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
    {
      // The desktop garden is always expanded: forced before each save and right after loading.
      Section ids = fields_section(
          "gardenID.dat", [](Map&) { if (global.desktopMode == 1) global.gardenExpand = 1; },
          [](const Map&) { if (global.desktopMode == 1) global.gardenExpand = 1; });
      s["gardenData"] = Section{{"garden.dat", "gardenID.dat"},
                                [save = ids.save](eng::Instance* c) {
                                  save_garden_table();
                                  save(c);
                                },
                                [load = ids.load](eng::Instance* c) {
                                  load_garden_table();
                                  load(c);
                                }};
    }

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
          put_fields<VideoTimerFields>(m, "video_timer.dat", *t);
          write("video_timer.dat", m);
        },
        [](eng::Instance* caller) {
          eng::log_line("LOAD: Video Timer");
          auto* t = dynamic_cast<VideoTimerFields*>(caller);
          Map m;
          if (!t || !open_section("video_timer.dat", m)) return;
          take_fields<VideoTimerFields>(m, "video_timer.dat", *t);
        }};

    s["npc"] = whole_table_section("npcData.dat", "npcMap", &Globals::npc_user);
    {
      Section items = fields_section("npcitems.dat");
      s["NPC Items"] = Section{items.files, items.save, [load = items.load](eng::Instance* c) {
                                 eng::log_line("LOAD: NPC Items");
                                 load(c);
                               }};
    }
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
