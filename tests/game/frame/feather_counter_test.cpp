// The feather counter held by a garden controller: snapping and counting one
// unit a frame toward the wallet, the shines of a count up, the bar's
// placements, its drawing, and the not-enough notice with its prompt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/frame/feather_counter.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/wallet.h"
#include "game/saves/save_fixture.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

// A garden controller as the garden room has one: it holds the counter.
class obj_control : public eng::Instance, public FeatherCounter {
  // Creation takes the balances and each step moves the count, so a test sets the wallet before
  // creating this object to see a snap, and after it to see a count.
  OBJECT_TYPE(obj_control, eng::Instance)
  void on_create() override { scp_feather_counter_enter(*this); }
  void on_step() override { scp_feather_counter_step(*this); }
  void on_draw(eng::Canvas&) override {}
  // The bar is drawn in the GUI pass alone; the room pass above is left empty.
  void on_draw_gui(eng::Canvas& c) override { scp_feather_counter_draw(*this, c); }
};

// Stands in for the shop's feather exchange window.
class obj_shop_fexchange : public eng::Instance {
  OBJECT_TYPE(obj_shop_fexchange, eng::Instance)
};

class FeatherCounterTest : public ::testing::Test {
 protected:
  // The prompt hook is a global, replaced here by a recorder that keeps the requested keys in
  // order.
  void SetUp() override {
    test::open_empty_room(h.world(), false);
    feather_counter_prompt = [this](const std::string& key) { prompts.push_back(key); };
  }
  // The recorder holds a pointer to this fixture, so it must be taken out before the fixture goes,
  // or a later refusal would call into a dead object.
  void TearDown() override { feather_counter_prompt = nullptr; }
  obj_control& enter_garden() { return h.world().create<obj_control>(0, 0, 1000); }
  int shines() { return h.world().count<obj_ve_feathershine>(); }
  int sshines() { return h.world().count<obj_ve_sfeathershine>(); }
  // Null when no notice is up. Fetch it again after running frames, as the notice removes itself.
  obj_need_more* notice() { return h.world().find<obj_need_more>(); }
  // Texts drawn in the frame just run.
  const std::vector<std::string>& drawn() { return h.world().canvas().texts_drawn(); }

  test::Harness h;
  std::vector<std::string> prompts;
};

TEST_F(FeatherCounterTest, EnteringTheGardenShowsTheBalancesAtTheTop) {
  global.feathers = 12345;
  global.sfeathers = 67;
  obj_control& c = enter_garden();
  EXPECT_EQ(c.feathersDisplay, 12345);
  EXPECT_EQ(c.sfeathersDisplay, 67);
  EXPECT_EQ(c.feathersDisplayString, "12,345");
  EXPECT_EQ(c.sfeathersDisplayString, "67");
  EXPECT_EQ(c.countFeathers, 0);
  EXPECT_EQ(c.drawFeathers, 1);
  EXPECT_EQ(c.featherY, 50);
  EXPECT_EQ(c.featherNumX, 50);
}

// The wallet goes from 200 to 500 at once while the display follows by one a frame, so the count
// takes exactly 300 frames. The largest number of shines seen in any frame is kept, since a
// duplicate could come and go between two checks.
TEST_F(FeatherCounterTest, CountingUpMovesOneAFrameAndShinesOnce) {
  obj_control& c = enter_garden();  // 200 and 0
  scp_feathers("give", "normal", 300);
  scp_update_feather_display("Count");
  EXPECT_EQ(c.feathersDisplay, 200) << "counting starts from the next frame";

  int most_shines = 0;
  for (int f = 1; f <= 300; ++f) {
    h.frames(1);
    ASSERT_EQ(c.feathersDisplay, 200 + f);
    most_shines = std::max(most_shines, shines());
  }
  EXPECT_EQ(c.feathersDisplayString, "500");
  EXPECT_EQ(c.countFeathers, 0) << "ends in the frame the numbers meet the balances";
  EXPECT_EQ(most_shines, 1);
  EXPECT_EQ(sshines(), 0) << "only the currency that rises shines";
  // The shine is tied to the running count, so it needs one more frame after the flag falls before
  // it is gone.
  h.frames(1);
  EXPECT_EQ(shines(), 0) << "a faded shine goes once the count has ended";
  EXPECT_EQ(c.feathersDisplay, 500);
}

// Going from 0 to 2 takes two frames, less than the shine needs to fade. It must then finish by
// itself: still up and partly faded when the count ends, gone 15 frames later.
TEST_F(FeatherCounterTest, ShortCountShineFadesBeforeGoing) {
  obj_control& c = enter_garden();
  global.sfeathers = 2;
  scp_update_feather_display("Count");
  h.frames(2);
  EXPECT_EQ(c.sfeathersDisplay, 2);
  EXPECT_EQ(c.countFeathers, 0);
  ASSERT_EQ(sshines(), 1) << "the shine outlives a short count until it has faded";
  auto* s = h.world().find<obj_ve_sfeathershine>();
  EXPECT_LT(s->alphaFade, 1);
  EXPECT_GT(s->scale, 1);
  h.frames(15);
  EXPECT_EQ(sshines(), 0);
}

// Each currency moves toward its own balance, whatever the direction of the other: 10 to 7 and 5
// to 8 both need three frames, passing 9 and 6 after the first. One flag serves both, so it may
// fall only when both have arrived.
TEST_F(FeatherCounterTest, CountingDownAndBothCurrenciesTogether) {
  global.feathers = 10;
  global.sfeathers = 5;
  obj_control& c = enter_garden();
  global.feathers = 7;   // a spend
  global.sfeathers = 8;  // a gain
  scp_update_feather_display("Count");
  h.frames(1);
  EXPECT_EQ(c.feathersDisplay, 9);
  EXPECT_EQ(c.sfeathersDisplay, 6);
  EXPECT_EQ(c.feathersDisplayString, "9");
  EXPECT_EQ(c.sfeathersDisplayString, "6");
  h.frames(2);
  EXPECT_EQ(c.feathersDisplay, 7);
  EXPECT_EQ(c.sfeathersDisplay, 8);
  EXPECT_EQ(c.countFeathers, 0);
  EXPECT_EQ(shines(), 0) << "counting down never shines";
}

TEST_F(FeatherCounterTest, NoCountWithoutARequestAndSnapEndsACount) {
  obj_control& c = enter_garden();
  global.feathers = 900;
  h.frames(5);
  EXPECT_EQ(c.feathersDisplay, 200) << "a balance change without a refresh keeps the old numbers";

  scp_update_feather_display("Count");
  h.frames(3);
  EXPECT_EQ(c.feathersDisplay, 203);
  // Snap writes the numbers but leaves the count flag up; the next step finds nothing left to
  // count and lowers it. Hence the flag is 1 here and 0 a frame later.
  scp_update_feather_display("Snap");
  EXPECT_EQ(c.feathersDisplay, 900);
  EXPECT_EQ(c.feathersDisplayString, "900");
  EXPECT_EQ(c.countFeathers, 1);
  h.frames(1);
  EXPECT_EQ(c.countFeathers, 0);

  scp_update_feather_display("count");  // other modes do nothing
  EXPECT_EQ(c.countFeathers, 0);
}

// A count request raises the flag even when the display already equals the balance, and the next
// step lowers it without starting a shine.
TEST_F(FeatherCounterTest, NothingToCountStopsTheNextFrame) {
  obj_control& c = enter_garden();
  scp_update_feather_display("Count");
  h.frames(1);
  EXPECT_EQ(c.countFeathers, 0);
  EXPECT_EQ(shines(), 0);
}

// Whole steps from 200 pass 201, 202 and 203 but never 202.5, so a count that waited for an exact
// match would swing around the balance forever. Four frames must be enough to end it, with the
// text showing the whole part.
TEST_F(FeatherCounterTest, AFractionalBalanceStillEndsTheCount) {
  obj_control& c = enter_garden();
  global.feathers = 202.5;  // a direct write, bypassing the wallet
  scp_update_feather_display("Count");
  h.frames(4);
  EXPECT_EQ(c.countFeathers, 0);
  EXPECT_EQ(c.feathersDisplayString, "202");
}

// One call of feather_bar_place: its inputs, whether the word is recognised, and the heights and
// draw flag expected afterwards.
struct PlaceCase {
  const char* placement;
  double hh;
  bool ios;
  bool known;
  double icon_y, num_y;
  int drawn;
};

// Top sits at 50, and at 150 only on iOS with a height above 1380, so 1380 and 1381 test both
// sides of the limit. Bottom is measured from the height: the icons at hh - 50 and the numbers at
// hh - 52, so 1136 gives 1086 and 1084.
TEST_F(FeatherCounterTest, Placements) {
  const PlaceCase cases[] = {
      {"Top", 1136, false, true, 50, 50, 1},
      {"Top", 1381, true, true, 150, 150, 1},
      {"Top", 1380, true, true, 50, 50, 1},
      {"Top", 1381, false, true, 50, 50, 1},
      {"Bottom", 1136, false, true, 1086, 1084, 1},
      {"Bottom", 1381, true, true, 1331, 1329, 1},
      // "None" hides the bar and keeps the last positions; unknown words do nothing.
      {"None", 1136, false, true, 777, 778, 0},
      {"top", 1136, false, false, 777, 778, 1},
  };
  for (const PlaceCase& pc : cases) {
    FeatherCounter c;
    // Icons and numbers start from different marker values, so a placement that should leave them
    // alone is noticed, and so is a mix-up of the two.
    c.featherY = c.sfeatherY = 777;
    c.featherNumY = c.sfeatherNumY = 778;
    c.drawFeathers = 1;
    SCOPED_TRACE(std::string(pc.placement) + " hh " + std::to_string(pc.hh) + (pc.ios ? " iOS" : ""));
    EXPECT_EQ(feather_bar_place(c, pc.placement, pc.hh, pc.ios), pc.known);
    EXPECT_EQ(c.featherY, pc.icon_y);
    EXPECT_EQ(c.sfeatherY, pc.icon_y);
    EXPECT_EQ(c.featherNumY, pc.num_y);
    EXPECT_EQ(c.sfeatherNumY, pc.num_y);
    EXPECT_EQ(c.drawFeathers, pc.drawn);
    // Horizontal places are checked only for words that show the bar, because this bare counter
    // was given no x values of its own.
    if (pc.known && pc.drawn) {
      EXPECT_EQ(c.featherX, 25);
      EXPECT_EQ(c.sfeatherX, 205);
      EXPECT_EQ(c.featherNumX, 50);
      EXPECT_EQ(c.sfeatherNumX, 231);
    }
  }
}

// The drawn texts belong to the last frame run, so each change of placement needs a frame before
// it can be seen. The comparison also fixes the order, feathers before shiny feathers.
TEST_F(FeatherCounterTest, DrawsBothNumbersOnlyWhileShown) {
  global.feathers = 1234;
  global.sfeathers = 56;
  enter_garden();
  h.frames(1);
  const std::vector<std::string> both = {"1,234", "56"};
  EXPECT_EQ(drawn(), both);
  scp_feather_display("None");
  h.frames(1);
  EXPECT_TRUE(drawn().empty());
  scp_feather_display("Bottom");
  h.frames(1);
  EXPECT_EQ(drawn(), both);
}

// Every call must cope with there being no counter: no shine, notice or prompt appears, and the
// instance count stays 0. Mode 0 is the one in which a prompt could otherwise come. The refusal is
// still logged.
TEST_F(FeatherCounterTest, WithoutAGardenControllerOnlyTheWalletWorks) {
  savetest::LogWatch log;
  scp_update_feather_display("Snap");
  scp_update_feather_display("Count");
  scp_feather_display("Top");
  scp_displayEffect("Feather Shine");
  global.desktopMode = 0;
  scp_no_afford("feathers");
  h.frames(1);
  EXPECT_EQ(h.world().instance_count(), 0);
  EXPECT_TRUE(prompts.empty());
  EXPECT_EQ(log.count("Normal Feathers No Afford"), 1);
}

struct AffordCase {
  const char* kind;
  int desktopMode;
  bool exchange_open;
  const char* log;  // null: nothing logged
  bool notice;
  double x, y;
  bool prompt;
};

// The notice stands at the lacking currency's icon, 30 below it: x 25 or 205, and 50 + 30 = 80.
// The prompt needs both desktopMode 0 and a closed exchange window. An unknown kind such as
// "shiny" does nothing at all.
TEST_F(FeatherCounterTest, RefusedPurchases) {
  const AffordCase cases[] = {
      {"feathers", 0, false, "Normal Feathers No Afford", true, 25, 80, true},
      {"shinyfeathers", 0, false, "Shiny Feathers No Afford", true, 205, 80, true},
      {"feathers", 1, false, "Normal Feathers No Afford", true, 25, 80, false},
      {"shinyfeathers", 0, true, "Shiny Feathers No Afford", true, 205, 80, false},
      {"shiny", 0, false, nullptr, false, 0, 0, false},
  };
  enter_garden();
  for (const AffordCase& ac : cases) {
    SCOPED_TRACE(std::string(ac.kind) + " desktop " + std::to_string(ac.desktopMode) +
                 (ac.exchange_open ? " in the exchange" : ""));
    // A notice left from the row before would suppress this row's notice and prompt, so it is
    // destroyed and a frame is run before the refusal.
    h.world().destroy_all<obj_need_more>();
    h.world().destroy_all<obj_shop_fexchange>();
    h.frames(1);
    prompts.clear();
    global.desktopMode = ac.desktopMode;
    if (ac.exchange_open) h.world().create<obj_shop_fexchange>(0, 0, 0);
    // Made after the row is set up, so that it counts only the lines of the refusal itself.
    savetest::LogWatch log;

    scp_no_afford(ac.kind);
    EXPECT_EQ(log.lines().size(), ac.log ? 1u : 0u);
    if (ac.log) {
      EXPECT_EQ(log.count(ac.log), 1);
    }
    ASSERT_EQ(notice() != nullptr, ac.notice);
    if (ac.notice) {
      EXPECT_EQ(notice()->x, ac.x);
      EXPECT_EQ(notice()->y, ac.y);
      // The notice shows the lacking currency's feather, as plainly for shiny feathers as for feathers.
      EXPECT_EQ(notice()->image_index, std::string(ac.kind) == "shinyfeathers" ? 1 : 0);
      h.frames(3);
      EXPECT_EQ(notice()->image_index, std::string(ac.kind) == "shinyfeathers" ? 1 : 0) << "it does not animate";
    }
    EXPECT_EQ(prompts, ac.prompt ? std::vector<std::string>{"Cash Shop"} : std::vector<std::string>{});
  }
}

// The notice grows from 0.9 to full size within 10 frames, shrinks again near the end and is gone
// at frame 120. The checks add up the frames: 5 + 5 + 95 = 105, then 119, then 120.
TEST_F(FeatherCounterTest, OneNoticeAtATimeFor120Frames) {
  global.desktopMode = 0;
  enter_garden();
  scp_no_afford("feathers");
  obj_need_more* n = notice();
  ASSERT_TRUE(n);
  EXPECT_NEAR(n->scale, 0.9, 1e-9);
  EXPECT_EQ(n->alpha, 0);
  h.frames(5);
  EXPECT_EQ(n->alpha, 1);
  h.frames(5);
  EXPECT_NEAR(n->scale, 1, 1e-9);

  // The first notice stays and the second refusal is dropped whole, prompt included; only after
  // frame 120 does the same call get its own notice and a second prompt.
  scp_no_afford("shinyfeathers");  // a second refusal while the first still shows
  EXPECT_EQ(h.world().count<obj_need_more>(), 1);
  EXPECT_EQ(prompts.size(), 1u);

  h.frames(95);  // frame 105: shrinking and fading out
  EXPECT_LT(n->alpha, 1);
  EXPECT_LT(n->scale, 1);
  EXPECT_GT(n->scale, 0.9);
  h.frames(14);
  EXPECT_TRUE(notice()) << "still there at frame 119";
  // From here on the pointer n is stale, so the remaining checks look the notice up again.
  h.frames(1);
  EXPECT_FALSE(notice());

  scp_no_afford("shinyfeathers");
  ASSERT_TRUE(notice());
  EXPECT_EQ(notice()->x, 205);
  EXPECT_EQ(prompts.size(), 2u);
}

// The screen height is set before "Bottom" uses it. Hiding leaves the positions as they were, so
// the notice appears at 1086 + 30 = 1116 even with no bar drawn.
TEST_F(FeatherCounterTest, HiddenBarKeepsTheNoticeUnderItsLastPlace) {
  global.hh = 1136;
  enter_garden();
  scp_feather_display("Bottom");
  scp_feather_display("None");
  scp_no_afford("feathers");
  ASSERT_TRUE(notice());
  EXPECT_EQ(notice()->x, 25);
  EXPECT_EQ(notice()->y, 1086 + 30);
}

// Asking twice for the same kind leaves one shine, the two kinds do not block each other, and the
// name must match in case.
TEST_F(FeatherCounterTest, ShinesAreOneOfEachKind) {
  enter_garden();
  scp_displayEffect("Feather Shine");
  scp_displayEffect("Feather Shine");
  scp_displayEffect("sFeather Shine");
  scp_displayEffect("feather shine");
  EXPECT_EQ(shines(), 1);
  EXPECT_EQ(sshines(), 1);
  EXPECT_EQ(h.world().find<obj_ve_feathershine>()->x, 25);
  EXPECT_EQ(h.world().find<obj_ve_sfeathershine>()->x, 205);
}

}  // namespace

#include "art/art.h"
#include "engine/canvas_sdl.h"
#include "engine/sprites.h"

namespace {

// The colour of one pixel of the last frame.
eng::Colour pixel_at(eng::Canvas& c, int x, int y) {
  // The probe sprite's name is reused for each pixel, so the previous capture is dropped first.
  eng::sprites().remove_sprite("spr_test_counter_probe");
  if (!c.capture_sprite(0, x, y, 1, 1, "spr_test_counter_probe")) return 0xFFFFFFFF;
  const eng::Pixels* p = eng::sprites().pixels("spr_test_counter_probe", 0);
  return eng::make_colour(p->rgba[0], p->rgba[1], p->rgba[2]);
}

// The bar drawn for real: the strip, both icons and the white numbers ringed
// in brown. Set PELLOWICK_SHOT_DIR to keep the picture for a look.
TEST(FeatherCounterPicture, NumbersAreWhiteRingedInBrown) {
  test::Harness h;
  art::register_all();
  eng::SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = 640;
  cfg.height = 200;
  std::string err;
  auto canvas = eng::make_sdl_canvas(cfg, &err);
  ASSERT_TRUE(canvas) << err;
  h.world().set_canvas(std::move(canvas));
  eng::RoomDef r;
  r.name = "rm";
  r.width = 640;
  r.height = 200;
  r.clear = eng::make_colour(120, 190, 110);
  h.world().add_room(r);
  h.world().start_room("rm");

  global.feathers = 888888;
  global.sfeathers = 1234;
  h.world().create<obj_control>(0, 0, 1000);
  // Raised after the controller took 888888, leaving 12 to count; the 12 frames run below bring
  // the number to 888900 in the pictured frame.
  global.feathers = 888900;
  scp_update_feather_display("Count");
  global.desktopMode = 0;
  scp_no_afford("shinyfeathers");
  h.frames(12);
  eng::Canvas& c = h.world().canvas();

  const char* dir = std::getenv("PELLOWICK_SHOT_DIR");
  const std::string shot = std::string(dir ? dir : h.save_dir().c_str()) + "/feather_counter.png";
  EXPECT_TRUE(c.save_png(0, 0, 0, 640, 200, shot));

  // Along the middle of the feathers number: white glyphs and their brown ring.
  int white = 0, brown = 0;
  // The area starts at the number's x of 50 and ends short of the shiny icon at 205, with ten rows
  // either side of y 50.
  for (int x = 50; x < 190; ++x)
    for (int y = 40; y <= 60; ++y) {
      const eng::Colour px = pixel_at(c, x, y);
      white += px == eng::c_white;
      brown += px == kBrown;
    }
  EXPECT_GT(white, 20);
  EXPECT_GT(brown, 20);
}

}  // namespace
