// Save sections: every section round-trips, missing and damaged files leave
// the built values, only the player's columns of a table come back, and values
// read back are checked before use.
#include "game/saves/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/files.h"
#include "engine/protected_file.h"
#include "engine/text_form.h"
#include "engine/world.h"
#include "game/garden/food.h"
#include "game/saves/save_files.h"
#include "game/saves/spot_hooks.h"
#include "game/shop/video_timer.h"
#include "save_fixture.h"

using game::global;
using game::scp_data_load;
using game::scp_data_save;
using namespace savetest;

namespace savetest {

// Flips bits of the byte at half the file's size, so 101 bytes means offset 50. XOR with a nonzero
// mask always changes the byte, and the length stays the same. A failed ASSERT leaves only this
// function; the calling test runs on.
void damage_file(const std::string& path) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  ASSERT_TRUE(f) << path;
  f.seekg(0, std::ios::end);
  auto size = static_cast<long>(f.tellg());
  ASSERT_GT(size, 2);
  f.seekg(size / 2);
  char c;
  f.get(c);
  // Reading moved the position on by one, and a file stream needs a seek between a read and a
  // write, so this goes back to the same byte.
  f.seekp(size / 2);
  f.put(static_cast<char>(c ^ 0x5a));
}

// A file that can't be opened reads as an empty string, so comparing a kept copy with its damaged
// original also fails when the copy is missing.
std::string read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace savetest

namespace {

// A button that keeps a video cooldown, as the shop's video button does.
class obj_test_video_btn : public eng::Instance, public game::VideoTimerFields {
  OBJECT_TYPE(obj_test_video_btn, eng::Instance)
};

// Stand-ins for the garden spots: the hooks keep 11 spots by 5 fields here.
struct FakeSpots {
  // The order here is the second index of v, and the order of the spot names is the first:
  // v[10][2] is global.leftSpot6ID.birdID, v[0][0] is global.rightSpot1ID.toyID.
  static constexpr const char* kFields[5] = {"toyID", "toyOn", "birdID", "birdOn", "hatID"};
  double v[11][5] = {};
  int resets = 0;
  FakeSpots() {
    // The hooks are one shared set that points at this object. Building a second FakeSpots takes
    // them over from the first, which the tests use to load into untouched values.
    auto& h = game::spot_save_hooks();
    h.save_objects = [this](eng::Map& m) { put(m, false); };
    h.save_objects_zero = [this](eng::Map& m) { put(m, true); };
    // A key without a value in the map leaves v as it was. The checks for dropped ids depend on
    // this: a marker set before the load must survive it.
    h.load_spot_data = [this](eng::Map& m) {
      const auto& names = game::spot_global_names();
      for (int s = 0; s < 11; ++s)
        for (int f = 0; f < 5; ++f)
          if (auto x = m.value(game::spot_key(names[static_cast<size_t>(s)], kFields[f]))) v[s][f] = x->real();
    };
    h.reset_spot_toys = [this] { ++resets; };
  }
  // Empties the hooks, so that no later test calls into an object that is gone. This also cuts off
  // an older FakeSpots that is still alive.
  ~FakeSpots() { game::spot_save_hooks() = {}; }
  // Writes 11 spots by 5 fields, 55 keys, whether zero is set or not; only the values differ.
  void put(eng::Map& m, bool zero) const {
    const auto& names = game::spot_global_names();
    for (int f = 0; f < 5; ++f)
      for (int s = 0; s < 11; ++s) m.put(game::spot_key(names[static_cast<size_t>(s)], kFields[f]), zero ? 0.0 : v[s][f]);
  }
};

// The harness is declared before the log watch, so it is built first and destroyed last. The
// tables are built before each test because loads check stored ids and rows against them.
class Sections : public ::testing::Test {
 protected:
  void SetUp() override { build_tables(); }
  // Writes a protected map straight into the save area (a file made by hand).
  void write_map(const std::string& name, const eng::Map& m) { ASSERT_TRUE(eng::write_protected_map(name, m)); }
  // A failed read marks the test as failed but still hands back the map, so the checks that follow
  // run on whatever it holds.
  eng::Map read_map(const std::string& name) {
    eng::Map m;
    EXPECT_EQ(eng::read_protected_map(name, m), eng::ReadResult::Ok) << name;
    return m;
  }
  test::Harness h;
  LogWatch log;
};

// ---- single-value and grid sections ----

struct ValueCase {
  const char* section;
  std::function<void(eng::World&)> change;  // sets player values away from the defaults
  std::function<void(eng::World&)> expect;  // checks them after a fresh start and a load
};

// Each case runs the same way: fresh state, change, save, fresh state, load, check. A value that
// comes back after the second fresh start can only have come from the file or from a default,
// which is why the cases choose values away from the defaults.
TEST_F(Sections, ValueSectionsRoundTrip) {
  auto& w = h.world();
  // Creates the two feeders and stores their ids in the global state, where the seed section looks
  // for them. The objects live in the world and so outlast a fresh start, but the ids don't.
  auto feeders = [&w] {
    auto& r = w.create<game::obj_food>(0, 0, 0);
    auto& l = w.create<game::obj_food>(0, 0, 0);
    global.foodRight = r.id();
    global.foodLeft = l.id();
    return std::pair{&r, &l};
  };
  auto [right, left] = feeders();
  const ValueCase cases[] = {
      {"feathers", [](auto&) { global.feathers = 1234; global.sfeathers = 56; },
       [](auto&) { EXPECT_EQ(global.feathers, 1234); EXPECT_EQ(global.sfeathers, 56); }},
      {"story", [](auto&) { global.chapterUnlocked = 7; global.chapterRead = 5; },
       [](auto&) { EXPECT_EQ(global.chapterUnlocked, 7); EXPECT_EQ(global.chapterRead, 5); }},
      {"whistle", [](auto&) { global.whistleTime = 98765.25; },
       [](auto&) { EXPECT_EQ(global.whistleTime, 98765.25); }},
      {"options",
       [](auto&) {
         auto& g = global;
         // 0.1 + 0.2 is 0.30000000000000004 as a double, so a file that kept fewer digits would
         // give back 0.3 and fail the exact comparison.
         g.music = 0, g.sound = 0, g.musVolume = 0.1 + 0.2, g.sndVolume = 0.35, g.PushNotifSeed = 0;
         g.PushNotifUpdates = 0, g.borderPairing = 0, g.borderID = 7, g.Fullscreen = 1, g.stayLoggedIn = 1;
         g.emailString = "ann@example.org", g.staySyncWarning = 1, g.stayGiftWarning = 1;
         g.stayBackupWarning = 1, g.steamSSno = 42;
       },
       [](auto&) {
         auto& g = global;
         EXPECT_EQ(g.music, 0); EXPECT_EQ(g.sound, 0);
         EXPECT_EQ(g.musVolume, 0.1 + 0.2);  // reals come back to the last bit
         EXPECT_EQ(g.sndVolume, 0.35); EXPECT_EQ(g.PushNotifSeed, 0); EXPECT_EQ(g.PushNotifUpdates, 0);
         EXPECT_EQ(g.borderPairing, 0); EXPECT_EQ(g.borderID, 7); EXPECT_EQ(g.Fullscreen, 1);
         EXPECT_EQ(g.stayLoggedIn, 1); EXPECT_EQ(g.emailString, "ann@example.org");
         EXPECT_EQ(g.staySyncWarning, 1); EXPECT_EQ(g.stayGiftWarning, 1); EXPECT_EQ(g.stayBackupWarning, 1);
         EXPECT_EQ(g.steamSSno, 42);
       }},
      {"tutorial", [](auto&) { global.tutorialOn = 0; }, [](auto&) { EXPECT_EQ(global.tutorialOn, 0); }},
      {"AdStatus", [](auto&) { global.desktopMode = 0; global.adsEnabled = 0; },
       [](auto&) { EXPECT_EQ(global.adsEnabled, 0); }},
      {"schedule",
       [](auto&) {
         auto& g = global;
         // Column 0 of a visit grid names the bird. With 137 bird rows, 136 is the highest row a
         // load accepts.
         g.rightScheduleTime = 100, g.rightScheduleTime_END = 400, g.leftScheduleTime = 50.5;
         g.leftScheduleTime_END = 350.5;
         g.spots[2].schedule.set(4, 0, 136), g.spots[2].schedule.set(4, 1, 130), g.spots[10].schedule.set(9, 2, 512000);
       },
       [](auto&) {
         auto& g = global;
         EXPECT_EQ(g.rightScheduleTime, 100); EXPECT_EQ(g.rightScheduleTime_END, 400);
         EXPECT_EQ(g.leftScheduleTime, 50.5); EXPECT_EQ(g.leftScheduleTime_END, 350.5);
         EXPECT_EQ(g.spots[2].schedule.num(4, 0), 136); EXPECT_EQ(g.spots[2].schedule.num(4, 1), 130);
         EXPECT_EQ(g.spots[10].schedule.num(9, 2), 512000); EXPECT_EQ(g.spots[0].schedule.num(0, 0), 0);
       }},
      {"Mail",
       [](auto&) {
         // The texts hold line breaks, so a grid form that split its cells at them would fail
         // here.
         global.birdsMail.set(3, 1, 17), global.birdsMail.set(3, 2, "Robin");
         global.birdsMail.set(3, 4, "Thanks!\nFor the seed\n-R"), global.birdsMail.set(3, 5, 1);
       },
       [](auto&) {
         EXPECT_EQ(global.birdsMail.num(3, 1), 17); EXPECT_EQ(global.birdsMail.get(3, 2), eng::Value("Robin"));
         EXPECT_EQ(global.birdsMail.get(3, 4), eng::Value("Thanks!\nFor the seed\n-R"));
         EXPECT_EQ(global.birdsMail.num(3, 5), 1);
       }},
      {"seedLevels",
       [&](auto&) {
         global.seedFilledRight = 3, global.seedFilledLeft = 4, global.seedLevelRight = 5, global.seedLevelLeft = 2;
         // The full flag belongs to the feeder objects, not to the global state. The sides get
         // different values so that a left and right mix-up shows.
         right->foodFull = 1, left->foodFull = 0;
       },
       [&](auto&) {
         EXPECT_EQ(global.seedFilledRight, 3); EXPECT_EQ(global.seedFilledLeft, 4);
         EXPECT_EQ(global.seedLevelRight, 5); EXPECT_EQ(global.seedLevelLeft, 2);
         EXPECT_EQ(right->foodFull, 1); EXPECT_EQ(left->foodFull, 0);
         EXPECT_EQ(global.seedYear, 2026);  // stamped with the clock's year at the save
       }},
      {"NPC Items",
       [](auto&) {
         auto& g = global;
         g.npc_item_NPC1 = 11, g.npc_item_NPC2 = 12, g.npc_item_NPC3 = 13, g.npc_item_NPC4 = 14;
         g.npc_item_MINUTE = 777, g.npc_item_YEAR = 2025;
       },
       [](auto&) {
         auto& g = global;
         EXPECT_EQ(g.npc_item_NPC1, 11); EXPECT_EQ(g.npc_item_NPC2, 12); EXPECT_EQ(g.npc_item_NPC3, 13);
         EXPECT_EQ(g.npc_item_NPC4, 14);
         EXPECT_EQ(g.npc_item_MINUTE, 0);  // the stamp is not restored: the caller's stands
         EXPECT_EQ(g.npc_item_YEAR, 0);
       }},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.section);
    fresh_start(1);
    // The fresh start replaced the whole global state, ids included, while the feeders kept their
    // flags. Both have to be put back by hand, here and again before the load.
    global.foodRight = right->id(), global.foodLeft = left->id();
    right->foodFull = left->foodFull = 0;
    c.change(w);
    // The AdStatus case switches to mode 0 in its change step. A desktop save forces ads off by
    // itself, so the mode is carried over the second fresh start and the load runs under the mode
    // of the save.
    const int mode = global.desktopMode;
    scp_data_save(c.section);
    fresh_start(mode);
    global.foodRight = right->id(), global.foodLeft = left->id();
    right->foodFull = left->foodFull = 0;
    scp_data_load(c.section);
    c.expect(w);
  }
  EXPECT_EQ(log.count("alert:"), 0);
}

// The timer fields belong to the object passed as the second argument, so one button saves and
// another loads to show that the values travel through the file.
TEST_F(Sections, VideoTimerGoesThroughTheCallingButton) {
  auto& btn = h.world().create<obj_test_video_btn>(0, 0, 0);
  btn.waitingTimer = 1, btn.timeLeftGlobalMinute = 220330;
  scp_data_save("Video Timer", &btn);
  EXPECT_EQ(read_map("video_timer.dat").num("timeLeftGlobalMinute"), 220330);
  auto& other = h.world().create<obj_test_video_btn>(0, 0, 0);
  scp_data_load("Video Timer", &other);
  EXPECT_EQ(other.waitingTimer, 1);
  EXPECT_EQ(other.timeLeftGlobalMinute, 220330);
  // A caller without the fields neither saves nor crashes.
  auto& plain = h.world().create<game::obj_food>(0, 0, 0);
  // The new value 5 must not reach the file: the saves that follow pass an object without the
  // fields, or none at all.
  btn.timeLeftGlobalMinute = 5;
  scp_data_save("Video Timer", &plain);
  scp_data_save("Video Timer");
  scp_data_load("Video Timer", &plain);
  EXPECT_EQ(read_map("video_timer.dat").num("timeLeftGlobalMinute"), 220330);
}

TEST_F(Sections, SpotSectionsHandTheMapToTheGarden) {
  FakeSpots spots;
  // 136, 281 and 453 are the last rows of the bird, toy and hat tables (137, 282 and 454 rows),
  // the highest ids a load still takes.
  spots.v[10][2] = 136, spots.v[10][3] = 1, spots.v[0][0] = 281, spots.v[0][1] = 1, spots.v[5][4] = 453;
  scp_data_save("objectSpots");
  eng::Map m = read_map("objects.dat");
  EXPECT_EQ(m.size(), 55u);
  EXPECT_EQ(m.num("global.leftSpot6ID.birdID"), 136);
  // Takes over the hooks with every value at 0, so what it holds after the load came from the
  // file.
  FakeSpots loaded;
  scp_data_load("objectSpots");
  EXPECT_EQ(loaded.v[10][2], 136);
  EXPECT_EQ(loaded.v[0][0], 281);
  EXPECT_EQ(loaded.v[5][4], 453);
  EXPECT_EQ(loaded.resets, 1);

  // A stored id that is no row of its table is dropped: that spot keeps its value.
  m.put("global.rightSpot1ID.toyID", 282);
  // Each changed key is wrong in its own way: toy 282 is one past the last row, bird -1 lies below
  // the first, hat 2.5 is not whole, and the toyOn flag is a text.
  m.put("global.rightSpot2ID.birdID", -1);
  m.put("global.rightSpot3ID.hatID", 2.5);
  m.put("global.rightSpot4ID.toyOn", "yes");
  write_map("objects.dat", m);
  FakeSpots checked;
  // The markers differ from what the file holds for these cells, so a 9 after the load means that
  // the stored value was dropped, not replaced by 0.
  checked.v[0][0] = 9, checked.v[1][2] = 9, checked.v[2][4] = 9, checked.v[3][1] = 9;
  scp_data_load("objectSpots");
  EXPECT_EQ(checked.v[0][0], 9);
  EXPECT_EQ(checked.v[1][2], 9);
  EXPECT_EQ(checked.v[2][4], 9);
  EXPECT_EQ(checked.v[3][1], 9);
  EXPECT_EQ(checked.v[10][2], 136);

  // The zero save writes the same keys, all 0; its load does nothing.
  scp_data_save("objectSpots ZERO");
  m = read_map("objects.dat");
  EXPECT_EQ(m.size(), 55u);
  for (auto& [k, v] : m.entries()) EXPECT_EQ(std::get<eng::Value>(v), eng::Value(0.0)) << k;
  // The file now says 0 for this cell, so a 5 that survives proves the load left the garden alone.
  checked.v[10][2] = 5;
  scp_data_load("objectSpots ZERO");
  EXPECT_EQ(checked.v[10][2], 5);
}

// ---- table sections ----

struct TableCase {
  const char* section;
  const char* file;
  // The key names the table both in the file's map and in the map held as text under
  // "MapAsString".
  const char* key;
  // A pointer to the member, so one test body can reach each table through the global state.
  eng::Table game::Globals::*table;
  std::vector<int> columns;  // the player's columns; empty: replaced whole
};

// The column lists are written out here on their own, so a change to the columns a section
// restores has to be made here as well. Toy column 15 is not listed although a load changes it: it
// is worked out from column 6.
const TableCase kTableCases[] = {
    {"miscData", "misc.dat", "miscMap", &game::Globals::itemMisc, {5, 6}},
    {"birdData", "bird.dat", "BirdMap", &game::Globals::bird,
     {1, 2, 3, 4, 6, 7, 8, 16, 18, 20, 25, 27, 29, 31, 33, 35, 37, 40, 44, 45}},
    {"toyData", "toys.dat", "ToysMap", &game::Globals::itemToys, {3, 6}},
    {"giftsData", "gifts.dat", "GiftMap", &game::Globals::itemGifts, {3, 6}},
    {"hatsData", "hats.dat", "HatsMap", &game::Globals::itemHats, {3, 6}},
    {"badgesData", "badges.dat", "BadgesMap", &game::Globals::itemBadges, {2}},
    {"birdHatsInvData", "birdHatInv.dat", "birdHatInvMap", &game::Globals::birdHatInv, {}},
    {"birdGiftsInvData", "birdGiftsInv.dat", "birdGiftsInvMap", &game::Globals::birdGiftsInv, {}},
    {"birdReadData", "birdReadData.dat", "birdReadMap", &game::Globals::birdRead, {}},
    {"gardenData", "garden.dat", "gardenMap", &game::Globals::gardenArea, {1, 2, 8}},
    {"npc", "npcData.dat", "npcMap", &game::Globals::npc_user, {}},
};

// The player's value of a cell: differs from every built value; the bird's
// hat worn stays a valid hat row and its nickname is a text.
eng::Value played(const TableCase& c, int r, int col) {
  // The bird rows end at 136, and 136 * 3 is 408, below the 454 hat rows, so each bird gets a
  // valid hat.
  if (c.table == &game::Globals::bird && col == 4) return (r * 3) % kHatRows;
  if (c.table == &game::Globals::bird && col == 37) return "Nick " + std::to_string(r);
  // Row 2, column 3 gives -203.5. Built values are whole and not negative, so the two can't be
  // confused.
  return -(r * 100.0 + col) - 0.5;
}

// Every cell is changed before the save, not just the player's columns. That way a load that
// restores too much fails as surely as one that restores too little.
TEST_F(Sections, TableSectionsRestoreOnlyThePlayersColumns) {
  for (const TableCase& c : kTableCases) {
    SCOPED_TRACE(c.section);
    fresh_start(0);
    // A reference, which stays good over the fresh starts because they assign to the global object
    // in place. The built and saved tables have to be copies, or they would change along with it.
    eng::Table& live = global.*c.table;
    const eng::Table built = live;
    for (int r = 0; r < live.height(); ++r)
      for (int col = 0; col < live.length(r); ++col) live.set(r, col, played(c, r, col));
    const eng::Table saved = live;
    scp_data_save(c.section);

    // The file holds the table key and "MapAsString", whose text holds the table.
    eng::Map m = read_map(c.file);
    EXPECT_EQ(m.size(), 2u);
    ASSERT_NE(m.table(c.key), nullptr);
    // The text is parsed back and compared cell for cell, since it is the copy that loads read.
    auto inner = eng::map_from_text(m.str("MapAsString"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->size(), 1u);
    EXPECT_EQ(*inner->table(c.key), saved);

    fresh_start(0);
    scp_data_load(c.section);
    const eng::Table& back = global.*c.table;
    // A section with no column list takes the stored table as it is, so nothing of the built one
    // remains to compare.
    if (c.columns.empty()) {
      EXPECT_EQ(back, saved);
      continue;
    }
    ASSERT_EQ(back.height(), built.height());
    const bool garden = c.table == &game::Globals::gardenArea;
    const bool toys = c.table == &game::Globals::itemToys;
    // Mismatches are counted and checked once per table. The bird table alone has 137 * 51 = 6987
    // cells, too many for a check each.
    int wrong = 0;
    for (int r = 0; r < back.height(); ++r)
      for (int col = 0; col < built.length(r); ++col) {
        bool player = std::count(c.columns.begin(), c.columns.end(), col) > 0;
        // With 13 garden rows this covers rows 10, 11 and 12.
        if (garden && r >= back.height() - 3) player = false;  // the last three rows stay built
        eng::Value want = player ? saved.get(r, col) : built.get(r, col);
        // In row 2 the saved quantity is -206.5, so column 15 must read -206.5 too, not its own
        // saved value of -215.5.
        if (toys && col == 15) want = saved.get(r, 6);  // in use follows the saved quantity
        wrong += back.get(r, col) != want;
      }
    EXPECT_EQ(wrong, 0);
  }
  EXPECT_EQ(log.count("alert:"), 0);
}

TEST_F(Sections, ShorterOlderTablesLeaveTheNewRowsBuilt) {
  // A bird file from a catalogue of 100 birds, a garden file of 13 rows.
  eng::Table old_birds = built_table(1, 101, kBirdCols);
  // Rows 0 to 100 get the mark 1800. After the load row 100 must carry it, while row 101, the
  // first one the file lacks, keeps its built value.
  for (int r = 0; r < 101; ++r) old_birds.set(r, 3, 1800);
  write_map("bird.dat", game::table_file_map("BirdMap", old_birds));
  scp_data_load("birdData");
  EXPECT_EQ(global.bird.height(), kBirdRows);
  EXPECT_EQ(global.bird.num(100, 3), 1800);
  EXPECT_EQ(global.bird.num(101, 3), built_value(1, 101, 3));
  EXPECT_EQ(global.bird.num(136, 3), built_value(1, 136, 3));

  eng::Table styles = built_table(7, 13, kGardenCols);
  // The file has as many rows as the built table and marks them all, yet row 9 is the last to be
  // taken; rows 10 to 12 stay built.
  for (int r = 0; r < 13; ++r) styles.set(r, 1, 1);
  write_map("garden.dat", game::table_file_map("gardenMap", styles));
  scp_data_load("gardenData");
  EXPECT_EQ(global.gardenArea.num(9, 1), 1);
  EXPECT_EQ(global.gardenArea.num(10, 1), built_value(7, 10, 1));
  EXPECT_EQ(global.gardenArea.num(12, 1), built_value(7, 12, 1));

  // A file from a larger catalogue: the extra rows are not made up.
  eng::Table more = built_table(2, kToyRows + 5, kToyCols);
  write_map("toys.dat", game::table_file_map("ToysMap", more));
  scp_data_load("toyData");
  // The file has 287 rows and the built table 282, so the last five are left out.
  EXPECT_EQ(global.itemToys.height(), kToyRows);

  // Whole tables come back at their saved size, even smaller than built.
  eng::Table read_small(100, 10);
  // Marks the far corner, so a table that lost its last row or column would not compare equal.
  read_small.set(99, 9, 1);
  write_map("birdReadData.dat", game::table_file_map("birdReadMap", read_small));
  scp_data_load("birdReadData");
  EXPECT_EQ(global.birdRead, read_small);
}

TEST_F(Sections, HatWornIsTakenOnlyAsAHatRow) {
  eng::Table t = built_table(1, kBirdRows, kBirdCols);
  // Case i is stored in row i of the hat column; the second number is what that row must read
  // after the load. A built value such as 1000304 in row 3 is no hat row itself, so it shows that
  // the stored one was refused.
  const std::pair<eng::Value, double> cases[] = {
      {eng::Value("Top Hat"), 0},                     // a text: no hat
      {eng::Value(12), 12},                           // a hat row: taken
      {eng::Value(0), 0},                             // no hat
      {eng::Value(2.5), built_value(1, 3, 4)},        // not whole: built stays
      {eng::Value(kHatRows), built_value(1, 4, 4)},   // past the hat table: built stays
      {eng::Value(-1), built_value(1, 5, 4)},
  };
  for (int i = 0; i < 6; ++i) t.set(i, 4, cases[i].first);
  // The hat worn is taken from "MapAsString", never from the table key's own value.
  eng::Map m = game::table_file_map("BirdMap", t);
  // Replaces the table under its own key with a blank one of the same size. If the load used it,
  // row 1 could not read 12.
  m.put_table("BirdMap", eng::Table(kBirdRows, kBirdCols));
  write_map("bird.dat", m);
  scp_data_load("birdData");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(global.bird.get(i, 4), eng::Value(cases[i].second)) << i;
}

// ---- forcing, defaults and checks of single values ----

TEST_F(Sections, DesktopForcesAdsOffAndTheGardenOpen) {
  global.desktopMode = 1, global.adsEnabled = 1, global.gardenExpand = 0, global.gardenID = 4;
  scp_data_save("AdStatus");
  scp_data_save("gardenData");
  // The save corrects the live values as well as the ones in the file, so both are checked.
  EXPECT_EQ(global.adsEnabled, 0);
  EXPECT_EQ(global.gardenExpand, 1);
  // The fallback of -1 tells a key that is missing from one stored as 0.
  EXPECT_EQ(read_map("adStatus.dat").num("global.adsEnabled", -1), 0);
  EXPECT_EQ(read_map("gardenID.dat").num("global.gardenExpand", -1), 1);
  EXPECT_EQ(read_map("gardenID.dat").num("global.gardenID", -1), 4);

  // The same two saves off the desktop store the values as they stand, with nothing forced.
  global.desktopMode = 0, global.adsEnabled = 1, global.gardenExpand = 0;
  scp_data_save("AdStatus");
  scp_data_save("gardenData");
  EXPECT_EQ(read_map("adStatus.dat").num("global.adsEnabled", -1), 1);
  EXPECT_EQ(read_map("gardenID.dat").num("global.gardenExpand", -1), 0);
}

TEST_F(Sections, OptionsDefaultsForMissingKeys) {
  eng::Map m;
  m.put("global.music", 0);
  m.put("global.sound", 1);
  write_map("options.dat", m);
  auto& g = global;
  // The markers differ from the defaults expected below, so a field that is reset can be told from
  // one that is left alone.
  g.steamSSno = 9, g.stayLoggedIn = 1, g.emailString = "x@y", g.stayBackupWarning = 1, g.musVolume = 0.5;
  g.borderID = 3;
  scp_data_load("options");
  EXPECT_EQ(g.music, 0);
  EXPECT_EQ(g.steamSSno, 1);
  EXPECT_EQ(g.stayLoggedIn, 0);
  EXPECT_EQ(g.emailString, "");
  EXPECT_EQ(g.stayBackupWarning, 0);
  EXPECT_EQ(g.musVolume, 0.5);  // taken when present, else unchanged
  EXPECT_EQ(g.borderID, 3);

  // With no file at all the screenshot number stays the caller's.
  std::filesystem::remove(h.path("options.dat"));
  g.steamSSno = 9;
  scp_data_load("options");
  EXPECT_EQ(g.steamSSno, 9);
}

// A new game's screenshot number is 0; once saved it must load back as 0
// rather than be refused on every start.
TEST_F(Sections, TheNewGameScreenshotNumberLoadsBack) {
  fresh_start(0);
  global.steamSSno = 0;
  scp_data_save("options");
  // The 7 makes sure that the 0 checked below comes from the file and is not simply what was there
  // before.
  global.steamSSno = 7;
  scp_data_load("options");
  EXPECT_EQ(global.steamSSno, 0);
}

// Each case saves a sound file, replaces one key with a bad value and loads it over live values of
// 1. Reading 1 afterwards means the bad value was not taken. For steamSSno, 1 is also the default
// for a missing key.
TEST_F(Sections, IndexesAndFileNameNumbersMustBeWholeAndInRange) {
  struct Case {
    const char* section;
    const char* file;
    const char* key;
    eng::Value stored;
    // A function, because the value has to be read after the load and not when the table of cases
    // is built.
    std::function<double()> read;
  };
  auto& g = global;
  const Case cases[] = {
      {"options", "options.dat", "global.steamSSno", -1, [&] { return g.steamSSno; }},
      {"options", "options.dat", "global.steamSSno", 3.5, [&] { return g.steamSSno; }},
      {"options", "options.dat", "global.steamSSno", "../../x", [&] { return g.steamSSno; }},
      {"options", "options.dat", "global.borderID", kGardenRows, [&] { return g.borderID; }},
      {"gardenData", "gardenID.dat", "global.gardenID", 0, [&] { return g.gardenID; }},
      {"gardenData", "gardenID.dat", "global.gardenID", 1e300, [&] { return g.gardenID; }},
      {"story", "story.dat", "global.chapterRead", 13, [&] { return g.chapterRead; }},
      {"seedLevels", "seedlevels.dat", "global.seedFilledRight", 5, [&] { return g.seedFilledRight; }},
      {"seedLevels", "seedlevels.dat", "global.seedLevelLeft", -1, [&] { return g.seedLevelLeft; }},
      {"NPC Items", "npcitems.dat", "global.npc_item_NPC2", 4.25, [&] { return g.npc_item_NPC2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored.to_string());
    fresh_start(0);
    // These valid values differ from the 1 set before the load, so a section that fell back on its
    // earlier save would show.
    g.seedFilledRight = 2, g.seedLevelLeft = 2, g.gardenID = 2, g.steamSSno = 4, g.borderID = 2;
    g.chapterRead = 2, g.npc_item_NPC2 = 2;
    scp_data_save(c.section);
    eng::Map m = read_map(c.file);
    m.put(c.key, c.stored);
    write_map(c.file, m);
    fresh_start(0);
    g.seedFilledRight = 1, g.seedLevelLeft = 1, g.gardenID = 1, g.steamSSno = 1, g.borderID = 1;
    g.chapterRead = 1, g.npc_item_NPC2 = 1;
    scp_data_load(c.section);
    EXPECT_EQ(c.read(), 1);
  }

  // A visit grid naming a bird that doesn't exist stays as built; so does a grid of the wrong size.
  g.spots[1].schedule.set(0, 0, 5);
  scp_data_save("schedule");
  eng::Map m = read_map("schedule.dat");
  // Bird 137 is one past the last row, 136. The other grid has 9 rows where the schedule has 10.
  // Keys count spots from 1 and the array from 0, so scheduleSpot1 is spots[0].
  eng::Grid bad(10, 10);
  bad.set(3, 0, kBirdRows);
  m.put("global.scheduleSpot1", eng::grid_to_text(bad));
  m.put("global.scheduleSpot2", eng::grid_to_text(eng::Grid(9, 10)));
  write_map("schedule.dat", m);
  // Neither stored grid holds a 7 in this cell, so a 7 after the load means that both grids were
  // refused.
  g.spots[0].schedule.set(0, 0, 7), g.spots[1].schedule.set(0, 0, 7);
  scp_data_load("schedule");
  EXPECT_EQ(g.spots[0].schedule.num(0, 0), 7);
  EXPECT_EQ(g.spots[1].schedule.num(0, 0), 7);
}

TEST_F(Sections, UnknownNamesDoNothing) {
  // Names match by exact letter case: "NPC" is not "npc", and "birddata" is not "birdData". The 99
  // would be lost if a load touched the table, and a save that matched would leave a file.
  global.npc_user.set(1, 1, 99);
  for (const char* name : {"NPC", "Feathers", "birddata", "", "objectSpots zero", "video timer"}) {
    scp_data_save(name);
    scp_data_load(name);
  }
  EXPECT_TRUE(eng::files::list().empty());
  EXPECT_EQ(global.npc_user.num(1, 1), 99);
}

// ---- first start, damaged files, failed writes ----

TEST_F(Sections, FirstStartLeavesEveryDefaultAndRaisesNoAlert) {
  // With the hooks in place, a reset count of 0 at the end shows that a spot load without a file
  // doesn't reach the garden at all.
  FakeSpots spots;
  auto& btn = h.world().create<obj_test_video_btn>(0, 0, 0);
  for (const auto& s : game::save_sections()) scp_data_load(s.name, &btn);
  EXPECT_EQ(log.count("alert:"), 0);
  EXPECT_TRUE(eng::files::list().empty());
  // A newly made state gives the defaults to compare with, so this test needs no change when a
  // default does.
  game::Globals d;
  auto& g = global;
  EXPECT_EQ(g.feathers, d.feathers);
  EXPECT_EQ(g.tutorialOn, d.tutorialOn);
  EXPECT_EQ(g.steamSSno, d.steamSSno);
  EXPECT_EQ(g.emailString, d.emailString);
  EXPECT_EQ(g.gardenID, d.gardenID);
  EXPECT_EQ(g.adsEnabled, d.adsEnabled);
  EXPECT_EQ(g.birdsMail, d.birdsMail);
  EXPECT_EQ(g.bird, built_table(1, kBirdRows, kBirdCols));
  EXPECT_EQ(g.npc_user, built_table(8, kNpcRows, kNpcCols));
  EXPECT_EQ(spots.resets, 0);
}

TEST_F(Sections, DamagedFileAlertsOnceKeepsBuiltValuesAndIsKeptAside) {
  auto& btn = h.world().create<obj_test_video_btn>(0, 0, 0);
  FakeSpots spots;
  for (const auto& s : game::save_sections()) {
    // The load of this section does nothing, so it would not notice the damage.
    if (s.name == "objectSpots ZERO") continue;
    for (const std::string& file : s.files) {
      SCOPED_TRACE(s.name + " / " + file);
      fresh_start(0);
      // Saves values away from the defaults, so anything taken from a damaged file would show in
      // the checks for 200 feathers and the built cells.
      global.feathers = 999, global.bird.set(5, 3, 1800), global.npc_user.set(2, 0, 400);
      scp_data_save(s.name, &btn);
      const std::string path = h.path(file);
      ASSERT_TRUE(std::filesystem::exists(path));
      damage_file(path);
      const std::string damaged = read_whole(path);
      fresh_start(0);
      // Drops the lines of earlier rounds, so the count covers just the two loads below.
      log.clear();
      scp_data_load(s.name, &btn);
      scp_data_load(s.name, &btn);  // moved aside: the second load is quiet
      EXPECT_EQ(log.count(std::string("alert: ") + game::kCorruptSaveAlert), 1);
      EXPECT_FALSE(std::filesystem::exists(path));
      EXPECT_EQ(read_whole(path + ".damaged"), damaged);
      EXPECT_EQ(global.feathers, 200);
      EXPECT_EQ(global.bird.num(5, 3), built_value(1, 5, 3));
      EXPECT_EQ(global.npc_user.num(2, 0), built_value(8, 2, 0));
      // Clears the round's files so that the next one starts from an empty area. Removing a file
      // that was already moved aside is no error; remove just returns false.
      std::filesystem::remove(path + ".damaged");
      std::filesystem::remove(h.path(s.files[0]));
      if (s.files.size() > 1) std::filesystem::remove(h.path(s.files[1]));
    }
  }
}

TEST_F(Sections, KeptAsideCopiesAreNeverOverwritten) {
  global.feathers = 300;
  scp_data_save("feathers");
  damage_file(h.path("feathers.dat"));
  const std::string first = read_whole(h.path("feathers.dat"));
  scp_data_load("feathers");
  // There is no fresh start here, so the live 300 outlasts the refused load and goes into the new
  // file.
  scp_data_save("feathers");  // the next save writes a new file beside the kept copy
  EXPECT_EQ(read_map("feathers.dat").num("global.feathers"), 300);
  // Cutting the file to 10 bytes damages it a second way, by length rather than by content.
  std::filesystem::resize_file(h.path("feathers.dat"), 10);
  // An alert still on screen would drop the next one, and the count of 2 below would not be
  // reached.
  dismiss_alerts();
  scp_data_load("feathers");
  EXPECT_EQ(read_whole(h.path("feathers.dat.damaged")), first);
  // The first copy's name is taken, so the second gets a number after it.
  EXPECT_TRUE(std::filesystem::exists(h.path("feathers.dat.damaged.2")));
  EXPECT_EQ(log.count("alert:"), 2);
}

TEST_F(Sections, DamagedGardenIdBesideReadableStyles) {
  // The section writes two files, and each must be judged by itself. The mode is 0 because a
  // desktop save would force the garden open and hide whether the stored value was used.
  global.gardenArea.set(2, 1, -5), global.gardenID = 3, global.gardenExpand = 1, global.desktopMode = 0;
  scp_data_save("gardenData");
  damage_file(h.path("gardenID.dat"));
  fresh_start(0);
  scp_data_load("gardenData");
  EXPECT_EQ(global.gardenArea.num(2, 1), -5);
  // The default id 1 and a closed garden stand in place of the damaged file's 3 and 1, while the
  // styles beside it load as saved.
  EXPECT_EQ(global.gardenID, 1);
  EXPECT_EQ(global.gardenExpand, 0);
  EXPECT_EQ(log.count("alert:"), 1);
}

TEST_F(Sections, AReadableFileWithoutItsTableCountsAsDamaged) {
  eng::Map m;
  m.put_table("BirdMap", built_table(9, 3, 3));  // no "MapAsString"
  write_map("bird.dat", m);
  scp_data_load("birdData");
  // The map itself reads well, so the alert has to come from the missing table text, not from the
  // file check.
  EXPECT_EQ(log.count("alert:"), 1);
  EXPECT_EQ(global.bird, built_table(1, kBirdRows, kBirdCols));
  EXPECT_TRUE(std::filesystem::exists(h.path("bird.dat.damaged")));
}

TEST_F(Sections, FailedWriteIsReportedAndTheOldFileStays) {
  global.feathers = 500;
  scp_data_save("feathers");
  const std::string before = read_whole(h.path("feathers.dat"));
  // A folder in the way of the new file: the write can't complete.
  std::filesystem::create_directory(h.path("story.dat"));
  // The file inside proves afterwards that the folder was not cleared away to make room for the
  // save.
  std::ofstream(h.path("story.dat/keep")) << "x";
  scp_data_save("story");
  EXPECT_EQ(log.count("SAVE FAILED: story.dat"), 1);
  EXPECT_TRUE(std::filesystem::exists(h.path("story.dat/keep")));
  EXPECT_EQ(read_whole(h.path("feathers.dat")), before);

  // An unbuilt table is not written over the stored progress.
  global.npc_user.set(3, 3, 42);
  scp_data_save("npc");
  // The second save meets a cleared table and has to leave the file with the 42 alone.
  global.npc_user.clear();
  scp_data_save("npc");
  // The built value of this cell is 8000303, so the 42 read below can only come from the first
  // save.
  global.npc_user = built_table(8, kNpcRows, kNpcCols);
  scp_data_load("npc");
  EXPECT_EQ(global.npc_user.num(3, 3), 42);
}

}  // namespace
