// The debug menu: reachable only in test mode, its list, its dumps in their
// exact layouts, the met cycle, the two-tap delete that also resets the game
// in memory, the spot entries (which pick real birds only), the wallet
// entries, and the keys.
#include "game/meta/debug_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/canvas_sdl.h"
#include "engine/files.h"
#include "engine/sprites.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/album/photos.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/feather_counter.h"
#include "game/frame/main_menu.h"
#include "game/frame/prompt.h"
#include "game/frame/title.h"
#include "game/frame/screen_stand_ins.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/meta/debug_dumps.h"
#include "game/saves/sections.h"
#include "game/item_columns.h"
#include "support/harness.h"

using namespace game;

namespace {

// Collects each log line written while it is alive. The watcher holds a pointer to this object, so
// it must stay at the address where it was built, and the destructor must unhook it before `lines`
// goes. It unhooks by setting null and does not put an earlier watcher back, so keep only one
// alive at a time.
struct LogWatch {
  LogWatch() {
    eng::set_log_watcher([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogWatch() { eng::set_log_watcher(nullptr); }
  std::vector<std::string> lines;
};

// Runs each test for both layouts: a true parameter is the desktop, and the harness takes the
// opposite value as its second argument. `test_mode` has to be set before start_game(), because
// the title screen and the list of rooms both depend on it.
class DebugMenuTest : public ::testing::TestWithParam<bool> {
 protected:
  DebugMenuTest() : h(false, !GetParam()) {
    h.options().test_mode = true;
    h.start_game();
  }
  void SetUp() override {
    // The room has to match the layout handed to the harness, so both are chosen by the same
    // parameter.
    h.world().start_room(GetParam() ? "rm_birds_desktop" : "rm_birds");
    h.frames(1);
    test::quiet_garden_room();
    scp_close_prompts();  // the new game's tutorial offer
    global.tutorialOn = 0;
  }

  // Opens the main menu and taps its debug button.
  obj_debug* open() {
    // The area and tier are set back by hand so that a test can call this again after the menu was
    // closed.
    global.menuArea = "Main Menu";
    global.menuTier = 1;
    scp_open_main_menu();
    auto* button = h.world().find<obj_btn_debug>();
    // Null is a result here and not a failure: with `testMode` at 0 the main menu has no such
    // button, and a test expects exactly that.
    if (!button) return nullptr;
    h.tap(button->x, button->y);
    return h.world().find<obj_debug>();
  }
  // Finds an entry by `state`, which keeps the label from the list. The tagline would not do as a
  // key, since some entries rewrite it when they act, as "Delete Data" does.
  obj_debug_btn* entry(const std::string& label) {
    obj_debug_btn* found = nullptr;
    h.world().for_each<obj_debug_btn>([&](obj_debug_btn& e) {
      if (e.state == label) found = &e;
    });
    return found;
  }
  // Runs the entry's action directly instead of tapping it, so entries scrolled out of the window
  // can be used too. The fatal check leaves only this helper; the calling test goes on after it.
  void act(const std::string& label) {
    obj_debug_btn* e = entry(label);
    ASSERT_NE(e, nullptr) << label;
    scp_debug_info(*e, "Perform Action");
  }
  // Puts toy `toy` and bird `bird` on garden spot `i`.
  obj_bird_spot& spot(int i, int toy, int bird) {
    // The on flags follow the ids, with 0 meaning empty: spot(1, 0, 9) gives a spot without a toy,
    // `toyOn` 0, that still holds bird 9 with `birdOn` 1. The reference is to the live spot, so
    // tests can read it again after an entry has acted.
    obj_bird_spot& s = *garden_spots()[static_cast<size_t>(i)];
    s.toyID = toy;
    s.toyOn = toy > 0 ? 1 : 0;
    s.birdID = bird;
    s.birdOn = bird > 0 ? 1 : 0;
    return s;
  }
  test::Harness h;
};

}  // namespace

TEST_P(DebugMenuTest, OnlyTestModeReachesTheMenuAndTheTestingRoom) {
  // A release build: no debug button, and the button's action refuses too.
  global.testMode = 0;
  EXPECT_EQ(open(), nullptr);
  EXPECT_FALSE(h.world().exists<obj_btn_debug>());
  // The menu offers no button in this state, so one is made by hand to reach the refusal inside
  // the action itself.
  obj_btn_debug& stray = h.world().create<obj_btn_debug>(0, 0, 0);
  scp_menu_button_action("obj_btn_debug")->release(stray);
  EXPECT_FALSE(h.world().exists<obj_debug>());
  stray.destroy();
  // The failed open() above left the main menu standing, and it has to go before the next open()
  // builds another.
  h.world().destroy_all<obj_main_menu>();

  global.testMode = 1;
  obj_debug* menu = open();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(h.world().exists<obj_main_menu>());
  EXPECT_EQ(global.menuArea, "Main Debug");
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_TRUE(h.world().has_room("rm_testing_room"));
  // One step back removes the debug menu together with its entries and returns to the main menu at
  // tier 1.
  scp_btn_menu_actions();
  EXPECT_FALSE(h.world().exists<obj_debug>());
  EXPECT_FALSE(h.world().exists<obj_debug_btn>());
  EXPECT_TRUE(h.world().exists<obj_main_menu>());
  EXPECT_EQ(global.menuTier, 1);

  // The title sets the switch from the command line at every entry.
  global.testMode = 0;
  scp_start_game_title();
  EXPECT_EQ(global.testMode, 1);

  // Without --test-mode the room does not exist and the title leaves the switch off.
  test::Harness release(true, !GetParam());
  EXPECT_FALSE(release.world().has_room("rm_testing_room"));
  // The switch starts at the opposite of the expected value, so the check proves that the title
  // writes 0 and does not just leave the old value.
  global.testMode = 1;
  scp_start_game_title();
  EXPECT_EQ(global.testMode, 0);
}

TEST(DebugMenuSwitch, TestModeComesFromTheCommandLine) {
  for (bool on : {false, true}) {
    std::vector<std::string> args = {"pellowick", "--headless"};
    if (on) args.push_back("--test-mode");
    // The pointers are taken after the last push_back, because a growing vector moves its strings
    // and would leave earlier pointers dangling.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    eng::AppOptions o;
    EXPECT_EQ(eng::parse_args(static_cast<int>(argv.size()), argv.data(), o), -1);
    EXPECT_EQ(o.test_mode, on);
  }
}

TEST_P(DebugMenuTest, ListIsLaidOutInRowsOfThePlatform) {
  obj_debug* menu = open();
  ASSERT_NE(menu, nullptr);
  const bool desktop = GetParam();
  const int n = static_cast<int>(debug_entry_labels().size());
  ASSERT_EQ(n, 29);  // the 28 entries and the photo test
  EXPECT_EQ(debug_entry_labels().back(), "Photo Test");
  ASSERT_EQ(menu->listArrayHeight, n);
  EXPECT_EQ(menu->listArray, debug_entry_labels());
  // Entries are matched to labels by their place in this walk, so the checks below need for_each
  // to visit them in list order; the `itemNo` check shows it if that changes.
  std::vector<obj_debug_btn*> entries;
  h.world().for_each<obj_debug_btn>([&](obj_debug_btn& e) { entries.push_back(&e); });
  const int perRow = desktop ? 2 : 1;
  // Rounds up: 29 entries at two per row give (29 + 1) / 2 = 15 rows and 30 cells, one more than
  // there are entries. At one per row there are 29 rows and no spare cell.
  const int rows = (n + perRow - 1) / perRow;
  // On desktop the odd count leaves the last right-hand cell, made hidden.
  ASSERT_EQ(entries.size(), static_cast<size_t>(rows * perRow));
  if (desktop) {
    EXPECT_FALSE(entries.back()->visible);
  }
  const double left = menu->scrollSurf_X, top = menu->scrollSurf_Y;
  for (int i = 0; i < n; ++i) {
    const obj_debug_btn& e = *entries[static_cast<size_t>(i)];
    EXPECT_EQ(e.itemNo, i);
    EXPECT_EQ(e.state, debug_entry_labels()[static_cast<size_t>(i)]);
    EXPECT_EQ(e.tagline, e.state);
    // On desktop entry 5 is in the right-hand column, at left + 850. Its row is 5 / 2 = 2 by
    // integer division, so it starts at top + 110 + 140.
    const double wantX = desktop ? left + (i % 2 == 0 ? 310 : 850) : left + 300;
    EXPECT_DOUBLE_EQ(e.x, wantX) << i;
    EXPECT_DOUBLE_EQ(e.ystart, top + 110 + 70.0 * (i / perRow)) << i;
  }
  if (desktop) {
    EXPECT_DOUBLE_EQ(entries[0]->ystart, 300);  // the window's top is 190 on desktop
  }
  // The scroll limit counts rows and not entries: 15 desktop rows give 1150 less the window's
  // height, 29 phone rows give 2130 less it.
  EXPECT_DOUBLE_EQ(menu->list_max_Y, 200 + 70.0 * rows - menu->scrollSurf_HEIGHT - 100);
  // Index n - 1 is the last real entry, not the hidden cell after it on desktop.
  EXPECT_DOUBLE_EQ(entries[static_cast<size_t>(n - 1)]->list_max_Y, menu->list_max_Y);
}

namespace {

// A red square drawn in the room, for the photo test to find in its shot.
class obj_red_mark : public eng::Instance {
  OBJECT_TYPE(obj_red_mark, eng::Instance)
  void on_draw(eng::Canvas& c) override { c.rect(x, y, x + 40, y + 40, eng::make_colour(255, 0, 0), 1); }
};

// Pixels lie row by row at four bytes each: (40, 40) in a picture 222 wide starts at byte (40 *
// 222 + 40) * 4 = 35680. The limits allow for slight colour changes. A point outside the picture
// counts as not red, so check the size before trusting a false.
bool red_at(const eng::Pixels& p, int px, int py) {
  if (px < 0 || py < 0 || px >= p.width || py >= p.height) return false;
  const uint8_t* c = p.rgba.data() + (static_cast<size_t>(py) * p.width + px) * 4;
  return c[0] > 200 && c[1] < 60 && c[2] < 60;
}

}  // namespace

// The photo test: its frame opens at the screen centre with the shoot button
// at (100, 100), follows a drag that starts on it, and a shot saves what lies
// under its window, without the frame, as "pic_cropped.png" and global.newSprite.
TEST_P(DebugMenuTest, PhotoTestShootsTheScreenUnderItsDraggedFrame) {
  // The shot is read back as pixels, so this test gives the world a real canvas, sized to the
  // game's view and drawn without a window.
  eng::SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = static_cast<int>(global.ww);
  cfg.height = static_cast<int>(global.hh);
  std::string err;
  auto canvas = eng::make_sdl_canvas(cfg, &err);
  ASSERT_TRUE(canvas) << err;
  h.world().set_canvas(std::move(canvas));
  ASSERT_NE(open(), nullptr);
  act("Photo Test");
  obj_photo_shoot* frame = h.world().find<obj_photo_shoot>();
  ASSERT_NE(frame, nullptr);
  EXPECT_DOUBLE_EQ(frame->x, global.ww / 2);
  EXPECT_DOUBLE_EQ(frame->y, global.hh / 2);
  obj_photo_takepic* shoot = h.world().find<obj_photo_takepic>();
  ASSERT_NE(shoot, nullptr);
  EXPECT_DOUBLE_EQ(shoot->x, 100);
  EXPECT_DOUBLE_EQ(shoot->y, 100);
  act("Photo Test");
  EXPECT_EQ(h.world().count<obj_photo_shoot>(), 1) << "one frame at a time";
  scp_btn_menu_actions();  // the menu closes; the test stays over the garden
  // The main menu it goes back to steps aside too, so that no button lies under the drags.
  h.world().destroy_all<obj_main_menu>();
  EXPECT_EQ(global.menuArea, "Main Menu");
  h.frames(5);
  ASSERT_TRUE(h.world().exists<obj_photo_shoot>());

  // A drag that starts off the frame leaves it; one that starts on it moves it.
  const double fx = frame->x, fy = frame->y;
  // The frame reaches right and down from its position, so a point 200 to the left of it is
  // outside. The pointer then moves 50 each way, which would show if the frame followed.
  h.press(fx - 200, fy + 100);
  h.world().queue_input({eng::InputKind::Move, fx - 150, fy + 150});
  h.frames(1);
  h.release(fx - 150, fy + 150);
  EXPECT_DOUBLE_EQ(frame->x, fx);
  // The frame moves by the pointer's travel and does not jump to the pointer: from +100 to -50 is
  // -150 across, from +100 to +50 is -50 down.
  h.press(fx + 100, fy + 100);
  h.world().queue_input({eng::InputKind::Move, fx - 50, fy + 50});
  h.frames(1);
  h.release(fx - 50, fy + 50);
  EXPECT_DOUBLE_EQ(frame->x, fx - 150);
  EXPECT_DOUBLE_EQ(frame->y, fy - 50);

  // A red square 30 in from the window's corner.
  h.world().create<obj_red_mark>(frame->x + 30, frame->y + 30, -5000);
  h.frames(2);
  // The tap only hides the frame and writes no file yet. The picture is saved within the next
  // three frames, once the screen has been drawn without the frame.
  h.tap(shoot->x, shoot->y);
  EXPECT_FALSE(frame->visible);
  EXPECT_FALSE(eng::files::exists(kPhotoTestFile));
  h.frames(3);
  ASSERT_TRUE(eng::files::exists(kPhotoTestFile));
  EXPECT_TRUE(h.world().exists<obj_fade_camera>());
  eng::Pixels file;
  ASSERT_TRUE(eng::read_png(h.path(kPhotoTestFile), file));
  EXPECT_EQ(file.width, 222);
  EXPECT_EQ(file.height, 222);
  // The square covers 30 to 70 in the picture's own coordinates, so (40, 40) is inside it, (20,
  // 20) before it and (80, 80) past it. Together they pin the crop to the window's corner.
  EXPECT_TRUE(red_at(file, 40, 40));
  EXPECT_FALSE(red_at(file, 20, 20));
  EXPECT_FALSE(red_at(file, 80, 80));
  ASSERT_FALSE(global.newSprite.empty());
  const eng::Pixels* kept = eng::sprites().pixels(global.newSprite, 0);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->width, 222);
  EXPECT_TRUE(red_at(*kept, 40, 40));
  // Three frames ran before and five run here, so the frame is still hidden eight frames after the
  // tap; two more make the ten.
  h.frames(5);
  EXPECT_FALSE(frame->visible);
  h.frames(2);
  EXPECT_TRUE(frame->visible) << "shown again 10 frames after the tap";
}
TEST(DebugDumps, LinesEndTheirLabelsInOneColumnPerTable) {
  // Expected lines are written out in full, because the padding is part of the layout. In row 3 of
  // the toys, "global.itemToys[3,14]" takes 21 characters, two spaces and an 18-character label;
  // column 11 takes one space and a 19-character label. Both end at 41.
  struct Case {
    const char* table;
    int row, column;
    const char* value;
    const char* line;
  } cases[] = {
      {"Birds", 0, 0, "Blank", "global.bird[0,0]                    (Name): Blank"},
      {"Birds", 12, 10, "spr_backdrop_fen", "global.bird[12,10]    (Environement Sprite): spr_backdrop_fen"},
      {"Toys", 3, 14, "-40", "global.itemToys[3,14]  (Y pos Offset Toy): -40"},
      {"Toys", 3, 11, "5", "global.itemToys[3,11] (X pos Offset Bird): 5"},
      {"Gifts", 2, 8, "0", "global.itemGifts[2,8]           (Special?: 0"},
      {"Gifts", 2, 0, "Seed Cake", "global.itemGifts[2,0]               (Name): Seed Cake"},
      {"Hats", 200, 12, "spr_hat_back_200", "global.itemHats[200,12]     (Sprite - Back): spr_hat_back_200"},
      {"Misc", 8, 3, "A sticker", "global.itemMisc[8,3]  (Description): A sticker"},
      {"Badges", 24, 2, "1", "global.itemBadges[24,2]        (Achieved?): 1"},
  };
  for (const Case& c : cases) {
    const TableDump* d = debug_table_layout(c.table);
    ASSERT_NE(d, nullptr) << c.table;
    std::string label;
    // A column missing from the layout leaves the label empty, and the line comparison then fails.
    for (const auto& [col, l] : d->columns)
      if (col == c.column) label = l;
    EXPECT_EQ(debug_dump_line(*d, c.row, c.column, label, c.value), c.line);
  }
  // Within a table every label ends in the same column, whatever the column number.
  for (const char* t : {"Birds", "Toys", "Gifts", "Hats", "Misc", "Badges"}) {
    const TableDump* d = debug_table_layout(t);
    // npos stands for "not set yet": the first column of each table gives the position that the
    // others must match.
    size_t end = std::string::npos;
    for (const auto& [col, label] : d->columns) {
      const std::string line = debug_dump_line(*d, 7, col, label, "v");
      // A label that brings its own opening bracket, as in the "(Special?" line above, is printed
      // without a closing one. Its colon comes one place earlier, and the added 1 evens that out.
      const size_t at = line.rfind(": v") + (label.front() == '(' ? 1 : 0);
      if (end == std::string::npos) end = at;
      EXPECT_EQ(at, end) << t << " column " << col;
    }
  }
  EXPECT_EQ(debug_table_layout("Nests"), nullptr);
}

TEST_P(DebugMenuTest, DumpEntriesLogEveryRowOfTheirTable) {
  ASSERT_NE(open(), nullptr);
  // The row counts are read from the loaded tables, so a longer catalogue needs no change here; a
  // new column does.
  struct Case {
    const char* entry;
    const char* prefix;
    int rows, columns;
  } cases[] = {
      {"Display Data: Birds DB", "global.bird[", global.birdHeight, 14},
      {"Display Data: Toys DB", "global.itemToys[", global.itemToysHeight, 17},
      {"Display Data: Gifts DB", "global.itemGifts[", global.itemGiftsHeight, 9},
      {"Display Data: Hats DB", "global.itemHats[", global.itemHatsHeight, 14},
      {"Display Data: Misc DB", "global.itemMisc[", global.itemMiscHeight, 9},
      {"Display Data: Badges DB", "global.itemBadges[", global.itemBadgesHeight, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ASSERT_GT(c.rows, 1);
    LogWatch log;
    act(c.entry);
    // Each row logs one rule and then its columns, so a bird row takes 15 lines. The count is
    // exact: any other line logged by the entry would fail it.
    ASSERT_EQ(log.lines.size(), static_cast<size_t>(c.rows * (1 + c.columns)));
    EXPECT_EQ(log.lines[0], std::string(37, '-'));
    EXPECT_EQ(log.lines[1].rfind(std::string(c.prefix) + "0,0]", 0), 0u) << log.lines[1];
    // The index of the last row's rule; that row's column 0 follows it directly.
    const size_t last = (c.rows - 1) * (1 + c.columns);
    EXPECT_EQ(log.lines[last], std::string(37, '-'));
    EXPECT_EQ(log.lines[last + 1].rfind(std::string(c.prefix) + std::to_string(c.rows - 1) + ",0]", 0), 0u);
  }
  // A bird row shows the table's own values.
  LogWatch log;
  global.bird.set(5, BIRD_MET, 2);
  act("Display Data: Birds DB");
  EXPECT_EQ(log.lines[5 * 15 + 2], "global.bird[5,1]              (Met Status): 2");
}

TEST_P(DebugMenuTest, MetCycleWalksVisitedMetUnmetPerEntryAndStartsAgainOnReopen) {
  ASSERT_NE(open(), nullptr);
  // Each step pairs the value just written with the label that offers the next one: writing 1
  // leaves "Set Birds to Met?", which will write 2. The fourth step shows the cycle passing from 0
  // back to 1.
  struct Step {
    int met;
    const char* label;
  } steps[] = {{1, "Set Birds to Met?"}, {2, "Set Birds to Unmet?"}, {0, "Set Birds to Visited?"},
               {1, "Set Birds to Met?"}};
  for (const Step& s : steps) {
    act("Set Birds to Visited?");
    EXPECT_EQ(entry("Set Birds to Visited?")->tagline, s.label);
    // The first and last rows are included, so the entry has to write the whole table.
    for (int r : {0, 1, 68, global.birdHeight - 1}) EXPECT_EQ(global.bird.num(r, BIRD_MET), s.met) << r;
  }
  scp_btn_menu_actions();
  ASSERT_NE(open(), nullptr);
  act("Set Birds to Visited?");
  // The four steps ended on 1. A cycle that went on would write 2 now, so a second 1 shows that it
  // started again with the new menu.
  EXPECT_EQ(global.bird.num(9, BIRD_MET), 1);
  EXPECT_EQ(entry("Set Birds to Visited?")->tagline, "Set Birds to Met?");
}

TEST_P(DebugMenuTest, DeleteAsksOnTheFirstTapAndThenWipesFilesAndMemory) {
  namespace fs = std::filesystem;
  ASSERT_NE(open(), nullptr);
  // A player with progress.
  global.feathers = 5000;
  global.bird.set(7, 3, 1800);
  global.itemToys.set(3, TOY_OWNED, 1);
  // The reference is kept across the wipe, so the checks below need the same spot to be emptied in
  // place.
  obj_bird_spot& s = spot(0, 3, 7);
  scp_data_save("feathers");
  scp_data_save("birdData");
  scp_data_save("toyData");
  scp_data_save("tutorial");
  ASSERT_TRUE(fs::exists(h.path("feathers.dat")));

  // Watches the first three taps on the entry, the asking one included, which is why three traces
  // are expected further down.
  LogWatch log;
  act("Delete Data");
  EXPECT_EQ(entry("Delete Data")->tagline, "Are you sure you want to delete all Data?");
  EXPECT_TRUE(fs::exists(h.path("feathers.dat")));
  EXPECT_EQ(global.feathers, 5000);

  act("Delete Data");
  EXPECT_EQ(entry("Delete Data")->tagline, "Data Deleted.");
  for (const char* f : {"feathers.dat", "bird.dat", "toys.dat", "tutorial.dat"}) EXPECT_FALSE(fs::exists(h.path(f))) << f;
  // The game in memory is a new game too, so a later save cannot bring the progress back.
  EXPECT_EQ(global.feathers, 200);
  EXPECT_EQ(global.bird.num(7, 3), 0);
  EXPECT_EQ(global.itemToys.num(3, TOY_OWNED), 0);
  EXPECT_EQ(s.toyID, 0);
  EXPECT_EQ(s.birdID, 0);
  EXPECT_EQ(s.birdOn, 0);
  EXPECT_EQ(global.menuArea, "Main Debug");
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_TRUE(h.world().exists<obj_debug>());

  // Every further tap deletes again; each tap leaves its trace.
  scp_data_save("feathers");
  act("Delete Data");
  EXPECT_FALSE(fs::exists(h.path("feathers.dat")));
  int traces = 0;
  for (auto& l : log.lines) traces += l == "Debug: Delete Data";
  EXPECT_EQ(traces, 3);

  // A fresh menu asks again.
  scp_btn_menu_actions();
  ASSERT_NE(open(), nullptr);
  // The file is put back first: only its survival shows that the tap on the new menu asked and did
  // not delete.
  scp_data_save("feathers");
  act("Delete Data");
  EXPECT_TRUE(fs::exists(h.path("feathers.dat")));
  EXPECT_EQ(entry("Delete Data")->tagline, "Are you sure you want to delete all Data?");
}

TEST_P(DebugMenuTest, SpotEntriesPickRealBirdsAndLeaveSpotsWithoutToysAlone) {
  ASSERT_NE(open(), nullptr);
  // Row 0 of the bird table is the blank one, so real birds run from 1 to `last` and stepping
  // wraps between those two. An empty spot, at 0, goes up to 1 or down to `last`.
  const int last = global.birdHeight - 1;
  struct Case {
    const char* entry;
    int before, after;
  } cases[] = {
      {"Birds Up", 5, 6},   {"Birds Up", last, 1},   {"Birds Up", 0, 1},
      {"Birds Down", 6, 5}, {"Birds Down", 1, last}, {"Birds Down", 0, last},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " from " + std::to_string(c.before));
    // Both spots are set anew for every case, so no case builds on the result of the one before.
    obj_bird_spot& withToy = spot(0, 3, c.before);
    obj_bird_spot& bare = spot(1, 0, 9);
    act(c.entry);
    EXPECT_EQ(withToy.birdID, c.after);
    EXPECT_EQ(withToy.birdOn, 1);
    EXPECT_EQ(bare.birdID, 9);
  }
  obj_bird_spot& withToy = spot(0, 3, 4);
  // The choice is random, so it is repeated to give a bird outside 1 to `last` many chances to
  // show.
  for (int i = 0; i < 200; ++i) {
    act("Bring Random Birds");
    ASSERT_GE(withToy.birdID, 1);
    ASSERT_LE(withToy.birdID, last);
  }
  spot(1, 0, 9);
  act("Remove Birds");
  EXPECT_EQ(withToy.birdOn, 0);
  EXPECT_EQ(withToy.birdID, 0);
  EXPECT_EQ(garden_spots()[1]->birdID, 9);
}

TEST_P(DebugMenuTest, WalletEntriesClampAndSnapTheCounter) {
  ASSERT_NE(open(), nullptr);
  // The second and third cases cross a limit: 150 - 200 stops at 0, and 950000 + 100000 stops at
  // 999999.
  struct Case {
    const char* entry;
    double before, after;
  } cases[] = {
      {"+ 200 Feathers", 100, 300},       {"- 200 Feathers", 150, 0},
      {"+ 100,000 Feathers", 950000, 999999}, {"- 100,000 Feathers", 150000, 50000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    global.feathers = global.sfeathers = c.before;
    act(c.entry);
    EXPECT_EQ(global.feathers, c.after);
    // No frame runs between the action and this check, so the entry itself has to bring the
    // displayed amount into line instead of letting it count there.
    EXPECT_EQ(global.sfeathers, c.after);
  }
  act("Max Friendship All Birds");
  for (int r : {0, 1, global.birdHeight - 1}) EXPECT_EQ(global.bird.num(r, 3), 1800);
}

TEST_P(DebugMenuTest, KeysRaiseTestPopUpsAndAwardsUnlessOneIsOpen) {
  ASSERT_NE(open(), nullptr);
  std::vector<std::string> popups;
  // The hook only records the name it is given and opens nothing. That is why a pop-up object is
  // made by hand below before the next key is tried.
  navigation_hooks().npc_popup = [&](const std::string& k) { popups.push_back(k); };
  h.key("2");
  EXPECT_EQ(popups, std::vector<std::string>{"Greeting Test 2"});
  auto& popup = test::make_named("obj_npc_popup_control");
  h.key("3");
  EXPECT_EQ(popups.size(), 1u);
  // A tap that turns the pop-up's page does not press the entry beneath it.
  obj_debug_btn* feathers = entry("+ 200 Feathers");
  ASSERT_NE(feathers, nullptr);
  global.feathers = 100;
  // The release handler is called directly, so its own check for an open pop-up is what stops it.
  // The same call pays out 200 once the pop-up is gone.
  feathers->on_left_release();
  EXPECT_EQ(global.feathers, 100);
  popup.destroy();
  feathers->on_left_release();
  EXPECT_EQ(global.feathers, 300);

  const double treats = global.itemGifts.num(2, 6);
  h.key("g");
  ASSERT_TRUE(h.world().exists<obj_give_item>());
  EXPECT_EQ(global.itemGifts.num(2, 6), treats + 4);
  h.key("t");  // the dialog is open: no second award
  EXPECT_EQ(h.world().count<obj_give_item>(), 1);
  // One dialog alone would not prove the refusal; the toy must not have been handed over behind it
  // either.
  EXPECT_EQ(global.itemToys.num(68, TOY_OWNED), 0);
}

TEST_P(DebugMenuTest, EntriesActUnderAnAlertAndOnlyInsideTheWindow) {
  ASSERT_NE(open(), nullptr);
  scp_display_message("Something");
  global.feathers = 0;
  obj_debug_btn* add = entry("+ 200 Feathers");
  // A real tap and not act(), because this is about whether input reaches the entry while the
  // alert is up.
  h.tap(add->x, add->y);
  EXPECT_EQ(global.feathers, 200);

  // An entry below the window's edge is hidden by it and does not act.
  obj_debug_btn* low = entry("Delete Data");
  // Confirms that the entry really is out of reach before the tap. A tap that got through would
  // change the tagline to the question.
  ASSERT_FALSE(low->tappable());
  h.tap(low->x, low->y);
  EXPECT_EQ(low->tagline, "Delete Data");

  LogWatch log;
  h.world().queue_input({eng::InputKind::RightRelease, 10, 10});
  h.frames(1);
  ASSERT_EQ(log.lines.size(), 3u);
  // Only the names are compared for the scroll bar, as its position depends on the layout.
  EXPECT_EQ(log.lines[0].rfind("scrollBar_Y: ", 0), 0u);
  EXPECT_EQ(log.lines[1].rfind("scrollBar_X: ", 0), 0u);
  EXPECT_EQ(log.lines[2], "Is visible? 1");
}

// Every TEST_P above runs twice, and the names make a failure say which layout it came from.
INSTANTIATE_TEST_SUITE_P(Layouts, DebugMenuTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

TEST(DebugDumps, GridAndLoadBlocks) {
  test::Harness h;
  LogWatch log;
  eng::Grid g(2, 2);
  // Cells are named by first index and then second, with a rule before each new first index. The
  // "x" therefore opens the second block, and cells that were never set print as 0.
  g.set(1, 0, "x");
  scp_show_grid_debug(g, "grid");
  EXPECT_EQ(log.lines, (std::vector<std::string>{std::string(10, '-'), "grid: 0,0 = 0", "grid: 0,1 = 0",
                                                 std::string(10, '-'), "grid: 1,0 = x", "grid: 1,1 = 0"}));
  log.lines.clear();
  global.feathers = 1234;
  global.sfeathers = 5;
  debugConsoleLog("Feathers");
  const std::string rule(36, '-');
  EXPECT_EQ(log.lines, (std::vector<std::string>{rule, "LOAD: Feathers", rule, "global.feathers: 1234",
                                                 "global.sfeathers: 5", " "}));
  log.lines.clear();
  debugConsoleLog("Schedule");
  // The fatal count comes first, as the lines below it are read by fixed index.
  ASSERT_EQ(log.lines.size(), 17u);
  EXPECT_EQ(log.lines[1], "LOAD: Schedule");
  EXPECT_EQ(log.lines[5], "global.schRightSpot1_Start: 0");
  EXPECT_EQ(log.lines[15], "global.schRightSpot5_End: 0");
  log.lines.clear();
  // A name without a block of its own leaves no line at all, not even the heading.
  for (const char* other : {"LOAD: Video Timer", "LOAD: NPC Items", ""}) debugConsoleLog(other);
  EXPECT_TRUE(log.lines.empty());
}
