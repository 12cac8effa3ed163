// The garden stage, its spots and feeders, and the spots' saved fields.
#include <gtest/gtest.h>

#include <string>

#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/garden/food.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/spot_hooks.h"
#include "game/item_columns.h"
#include "game/saves/save_fixture.h"
#include "support/harness.h"

using namespace game;

namespace {

// Builds the garden stage with its eleven spots and two feeders, then checks where they stand, how
// a phone drag moves them, and how the spots' fields pass through objects.dat. The save tests
// write from one set of spots, tear the garden down, build it again and load, so the values read
// back must come from the file. The last test seats a bird on a spot and sends it off, following
// the spot and the bird's row together.
class SpotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savetest::fresh_start(1);
    // The row count is kept apart from the table, so it has to be set again once the table is
    // filled.
    global.gardenAreaHeight = global.gardenArea.height();
    install_spot_save_hooks();
  }
  obj_bgarea& make_stage(double x = 1600, double y = 1080) { return h.world().create<obj_bgarea>(x, y, 900); }
  // Besides the objects, the ids in global.spots are zeroed, so that no slot still names a
  // destroyed spot when the garden is saved or rebuilt.
  void clear_garden() {
    h.world().destroy_all<obj_bgarea>();
    h.world().destroy_all<obj_bird_spot>();
    h.world().destroy_all<obj_food>();
    for (SpotSlot& spot : global.spots) spot.id = 0;
    h.frames(1);
  }
  // A failed read is recorded but does not stop the test; the caller then gets an empty map and
  // its own checks fail too.
  eng::Map read_objects() {
    eng::Map m;
    EXPECT_EQ(eng::read_protected_map("objects.dat", m), eng::ReadResult::Ok);
    return m;
  }
  test::Harness h;
};

TEST_F(SpotTest, StageMakesElevenSpotsAndTwoFeedersOnStyleOne) {
  global.garToysOffsetX = 960;
  make_stage();
  auto spots = garden_spots();
  for (size_t i = 0; i < spots.size(); ++i) {
    ASSERT_NE(spots[i], nullptr) << i;
    // Indexes 0 to 4 are the right spots and 5 to 10 the left ones; saved names follow the same
    // order.
    EXPECT_EQ(spots[i]->sidePlace, i < 5 ? "Right" : "Left");
  }
  // The cast gives null for a missing object and for one of another type, so the assertion below
  // covers both.
  auto* right = dynamic_cast<obj_food*>(h.world().by_id(global.foodRight));
  auto* left = dynamic_cast<obj_food*>(h.world().by_id(global.foodLeft));
  ASSERT_TRUE(right && left);
  EXPECT_EQ(right->foodSide, "Right");
  EXPECT_EQ(left->foodSide, "Left");
  h.frames(1);
  // At rest each object stands at 2 x 1600 - dx - 960, dy above the bottom.
  const GardenLayout& l = *garden_layout(1);
  // Layout entries 0 to 10 belong to the spots, 11 to the right feeder and 12 to the left one.
  EXPECT_DOUBLE_EQ(spots[0]->x, 2240 - l.dx[0]);
  EXPECT_DOUBLE_EQ(spots[0]->y, 1080 - l.dy[0]);
  EXPECT_DOUBLE_EQ(spots[10]->x, 2240 - l.dx[10]);
  EXPECT_DOUBLE_EQ(right->x, 2240 - l.dx[11]);
  EXPECT_DOUBLE_EQ(left->y, 1080 - l.dy[12]);
  // Only the row of the style in use is marked.
  for (int r = 0; r < global.gardenAreaHeight; ++r) EXPECT_EQ(global.gardenArea.num(r, 2), r == 1 ? 1 : 0) << r;
}

TEST_F(SpotTest, PhoneLayoutAndDrag) {
  global.desktopMode = 0;
  global.hh = 1136;
  global.garToysOffsetX = 0;
  global.gardenID = 3;
  auto& stage = make_stage(640, 1136);
  h.frames(1);
  // 1280 is twice the stage x of 640; the side offset is 0 here, so nothing more is taken off.
  EXPECT_DOUBLE_EQ(garden_spots()[0]->x, 1280 - garden_layout(3)->dx[0]);
  // Without the expansion a drag moves nothing.
  h.press(300, 600);
  h.world().queue_input({eng::InputKind::Move, 500, 600});
  h.frames(1);
  EXPECT_DOUBLE_EQ(stage.x, 640);
  h.release(500, 600);
  // With it the stage follows the pointer, pinned at its bounds.
  global.gardenExpand = 1;
  h.press(300, 600);
  h.world().queue_input({eng::InputKind::Move, 400, 600});
  h.frames(1);
  // The pointer went from 300 to 400, so the stage goes from 640 to 740.
  EXPECT_DOUBLE_EQ(stage.x, 740);
  h.world().queue_input({eng::InputKind::Move, 2000, 600});
  h.frames(1);
  // Following the pointer would give 640 + 1700 = 2340, but the stage is held 640 right of its
  // start. The lower bound, checked next, is the start itself.
  EXPECT_DOUBLE_EQ(stage.x, 640 + 640);
  h.world().queue_input({eng::InputKind::Move, -2000, 600});
  h.frames(1);
  EXPECT_DOUBLE_EQ(stage.x, 640);
  h.release(-2000, 600);
  h.frames(1);
  EXPECT_DOUBLE_EQ(garden_spots()[0]->x, 1280 - garden_layout(3)->dx[0]);
}

TEST_F(SpotTest, FiftyFiveKeysRoundTrip) {
  make_stage();
  auto spots = garden_spots();
  for (int i = 0; i < 11; ++i) {
    // Within a spot the three ids lie ten apart and the two flags are opposite, so fields that
    // trade places in the file show up.
    spots[i]->toyID = 10 + i;
    spots[i]->toyOn = i % 2;
    spots[i]->birdID = 20 + i;
    spots[i]->birdOn = 1 - i % 2;
    spots[i]->hatID = 30 + i;
  }
  scp_data_save("objectSpots");
  eng::Map m = read_objects();
  // Eleven spots with five fields each make 55 keys.
  EXPECT_EQ(m.size(), 55u);
  EXPECT_EQ(m.num("global.rightSpot1ID.toyID"), 10);
  // The sixth left spot has index 10, and 30 + 10 = 40.
  EXPECT_EQ(m.num("global.leftSpot6ID.hatID"), 40);

  clear_garden();
  make_stage();
  scp_data_load("objectSpots");
  spots = garden_spots();
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(spots[i]->toyID, 10 + i) << i;
    EXPECT_EQ(spots[i]->toyOn, i % 2) << i;
    EXPECT_EQ(spots[i]->birdID, 20 + i) << i;
    EXPECT_EQ(spots[i]->birdOn, 1 - i % 2) << i;
    EXPECT_EQ(spots[i]->hat(), 30 + i) << i;
    // Only a toy that stands on its spot is marked in use and applied.
    const double inUse = global.itemToys.num(10 + i, TOY_IN_USE);
    if (i % 2) {
      EXPECT_EQ(inUse, 1) << i;
      EXPECT_DOUBLE_EQ(spots[i]->toyBirdX, global.itemToys.num(10 + i, TOY_BIRD_X)) << i;
    } else {
      // A toy that is not standing must keep the mark its table row was built with, so the
      // expected value comes from the built table and not from a fixed 0.
      EXPECT_EQ(inUse, savetest::built_value(2, 10 + i, TOY_IN_USE)) << i;
      EXPECT_DOUBLE_EQ(spots[i]->toyBirdX, 0) << i;
    }
  }
}

TEST_F(SpotTest, ZeroSaveAndSavesWithoutSpots) {
  make_stage();
  garden_spots()[3]->toyID = 7;
  garden_spots()[3]->toyOn = 1;
  scp_data_save("objectSpots");
  clear_garden();
  // Away from the garden an ordinary save keeps what is stored.
  scp_data_save("objectSpots");
  eng::Map kept = read_objects();
  EXPECT_EQ(kept.size(), 55u);
  EXPECT_EQ(kept.num("global.rightSpot4ID.toyID"), 7);
  // The zero save needs no spot and empties every key.
  scp_data_save("objectSpots ZERO");
  eng::Map zero = read_objects();
  EXPECT_EQ(zero.size(), 55u);
  for (const auto& spot : spot_global_names())
    for (const char* f : {"toyID", "toyOn", "birdID", "birdOn", "hatID"}) {
      auto v = zero.value(spot_key(spot, f));
      // A missing key and a stored 0 are different results; this assertion rules out the first
      // before the value is compared.
      ASSERT_TRUE(v) << spot << f;
      EXPECT_EQ(v->real(), 0);
    }
  make_stage();
  scp_data_load("objectSpots");
  EXPECT_EQ(garden_spots()[3]->toyID, 0);
}

TEST_F(SpotTest, TextHatBecomesNoHatAndPlacementSeatsBird) {
  make_stage();
  auto* s = garden_spots()[0];
  // hatID can hold text as well as a number; one frame is enough for the spot to turn the text
  // into 0.
  s->hatID = "Wibbet";
  h.frames(1);
  EXPECT_TRUE(s->hatID.is_real());
  EXPECT_EQ(s->hat(), 0);

  global.bird.set(21, 1, 0);
  // The spot takes its hat from column 4 of the bird's row, so 12 has to turn up in hat() after
  // seating.
  global.bird.set(21, 4, 12);
  s->faceSide = -1;
  scp_reset_spot_bird(*s, 21);
  EXPECT_EQ(s->birdOn, 1);
  EXPECT_EQ(s->hat(), 12);
  EXPECT_EQ(s->faceSide, -1);  // bird 21 keeps the spot's facing
  EXPECT_EQ(global.bird.num(21, 1), 2);
  EXPECT_EQ(global.bird.num(21, 6), 1);
  EXPECT_EQ(s->poseSprites[0], "spr_bird_idle_21");
  // Read after seating and before the goodbye, so the comparison below covers the departure alone.
  const double visits = global.bird.num(21, 2);
  scp_goodbye_birds(*s);
  EXPECT_EQ(s->birdOn, 0);
  EXPECT_EQ(s->birdID, 0);
  // The bird was shown and flew off, so its visit is counted by its letter, not here.
  EXPECT_EQ(global.bird.num(21, 2), visits);
}

}  // namespace
