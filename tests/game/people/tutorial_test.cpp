// The first-run tutorial: where its arrow points stage by stage, how it starts,
// and the taps that must not leave it stranded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/art.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/prompt.h"
#include "game/garden/food.h"
#include "game/garden/seed_menu.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/people/popup.h"
#include "game/people/tutorial.h"
#include "game/shop/buy_dialog.h"
#include "game/shop/inventory.h"
#include "game/shop/item_catalogue.h"
#include "game/shop/shop_screen.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::open_empty_room(h.world());
    test::load_item_catalogues();
    global.desktopMode = 1;
    global.tutorialOn = 1;
    global.gameIsPaused = 0;
    install_tutorial();
    // The seed menu's back step and the inventory's tier, which the tutorial holds up or closes.
    install_seed_menu();
    install_inventory();
  }
  test::Harness h;
};

}  // namespace

TEST(TutorialArrow, EachStageNamesItsTargetAndOffset) {
  struct Case {
    int stage;
    bool desktop;
    const char* target;
    double dx, dy;
    bool turned;
    ArrowSide side = ArrowSide::kOffset;
  };
  const Case cases[] = {
      {1, true, "obj_btn_menu", 0, 70, true},         {14, false, "obj_btn_menu", 0, 70, true},
      {28, true, "obj_btn_menu", 0, 70, true},        {2, true, "obj_btn_shop", 0, -80, false},
      {3, true, "obj_shop", 360, -150, false},        {3, false, "obj_shop", 120, 50, false},
      {7, false, "obj_shop", 120, 50, false},         {11, true, "obj_shop", -360, -150, false},
      {11, false, "obj_shop", -110, -150, false},     {4, true, "obj_shop_buy_yes", 0, 0, false, ArrowSide::kLeft},
      {12, true, "obj_shop_buy_yes", 0, 0, false, ArrowSide::kLeft},  {9, true, "obj_shop_buy_accept", 0, -40, false},
      {6, true, "obj_shop_btn_gifts", 0, -40, false}, {10, true, "obj_shop_btn_hats", 0, -40, false},
      {15, true, "obj_btn_inv", 0, -80, false},       {24, false, "obj_btn_inv", 0, -80, false},
      {16, true, "obj_inv", -360, -150, false},       {31, false, "obj_inv", -110, -150, false},
      {18, true, "foodRight", 0, 0, false, ArrowSide::kAbove},
      {18, false, "foodRight", 0, 0, false, ArrowSide::kAbove},  {19, true, "obj_btn_fill_food", 0, 0, false, ArrowSide::kLeft},
      {21, true, "obj_btn_whistle", 0, 0, false, ArrowSide::kRight},   {25, true, "obj_inv_btn_gifts", 0, -40, false},
      {30, true, "obj_inv_btn_hats", 0, -40, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tutorial_arrow_rule(c.stage), ArrowRule::kPoint) << c.stage;
    const ArrowPlace p = tutorial_arrow_place(c.stage, c.desktop);
    EXPECT_EQ(p.target, c.target) << c.stage;
    EXPECT_DOUBLE_EQ(p.dx, c.dx) << c.stage;
    EXPECT_DOUBLE_EQ(p.dy, c.dy) << c.stage;
    EXPECT_EQ(p.turned, c.turned) << c.stage;
    EXPECT_EQ(p.side, c.side) << c.stage;
  }
  for (int s : {17, 22, 27}) EXPECT_EQ(tutorial_arrow_rule(s), ArrowRule::kHide) << s;
  EXPECT_EQ(tutorial_arrow_rule(32), ArrowRule::kRemove);
  for (int s : {0, 33, -1}) EXPECT_EQ(tutorial_arrow_rule(s), ArrowRule::kNothing) << s;
}

TEST(TutorialArrow, WantedItemsAreToyFiveTreatFiveAndHatOne) {
  EXPECT_EQ(tutorial_wanted_item(16), 5);
  EXPECT_EQ(tutorial_wanted_item(26), 5);
  EXPECT_EQ(tutorial_wanted_item(31), 1);
  EXPECT_EQ(tutorial_wanted_item(3), 0);
}

// Created by the yes of "Tutorial Start": hidden under Josie's welcome, then at the menu button.
TEST_F(TutorialTest, TheArrowStartsWithTheWelcomeAndFollowsItsTarget) {
  global.tutorialStage = 0;
  auto& menu = h.world().create<obj_btn_menu>(1800, 100, -10);
  auto& arrow = h.world().create<obj_tutorial>(0, 0, kTutorialArrowDepth);
  EXPECT_EQ(global.tutorialStage, 1);
  ASSERT_TRUE(h.world().exists<obj_npc_popup_control>());
  EXPECT_EQ(h.world().find<obj_npc_popup_control>()->content.message, "Tutorial Pop 0");
  h.frames(2);
  EXPECT_FALSE(arrow.visible);
  h.world().destroy_all<obj_npc_popup_control>();
  h.frames(1);
  EXPECT_TRUE(arrow.visible);
  EXPECT_DOUBLE_EQ(arrow.x, menu.x);
  EXPECT_DOUBLE_EQ(arrow.y, menu.y + 70);
  EXPECT_DOUBLE_EQ(arrow.image_angle, 180);
  // A stage whose target is absent leaves the arrow where it was.
  global.tutorialStage = 2;
  h.frames(1);
  EXPECT_DOUBLE_EQ(arrow.y, menu.y + 70);
  global.tutorialStage = 17;
  h.frames(1);
  EXPECT_FALSE(arrow.visible);
  global.tutorialStage = 32;
  h.frames(2);
  EXPECT_FALSE(h.world().exists<obj_tutorial>());
}

// Beside Yes, Place Seed and the whistle the arrow lies on its side, its tip
// just clear of the button: it covers neither the button nor what stands above it.
TEST_F(TutorialTest, ASideArrowPointsAtItsButtonWithoutCoveringIt) {
  auto& arrow = h.world().create<obj_tutorial>(0, 0, kTutorialArrowDepth);
  h.world().destroy_all<obj_npc_popup_control>();
  for (const int stage : {4, 19, 21}) {
    global.tutorialStage = stage;
    eng::Instance* button = nullptr;
    if (stage == 4) button = &h.world().create<obj_shop_buy_yes>(700, 600, -10);
    if (stage == 19) button = &h.world().create<obj_btn_fill_food>(700, 600, -10);
    if (stage == 21) button = &h.world().create<obj_btn_whistle>(700, 600, -10);
    h.frames(1);
    ASSERT_TRUE(arrow.visible) << stage;
    const eng::SpriteInfo* b = eng::sprites().info(button->sprite_index);
    const eng::SpriteInfo* a = eng::sprites().info(arrow.sprite_index);
    ASSERT_TRUE(b && a) << stage;
    const double half_len = a->height / 2.0, half_thick = a->width / 2.0;
    const double left = button->x - b->xorig * button->image_xscale;
    const double right = button->x + (b->width - b->xorig) * button->image_xscale;
    const double top = button->y - b->yorig * button->image_yscale;
    const bool from_left = stage != 21;
    EXPECT_DOUBLE_EQ(arrow.image_angle, from_left ? 90 : 270) << stage;
    // Its tip stops the gap short of the button's side.
    if (from_left)
      EXPECT_DOUBLE_EQ(arrow.x + half_len, left - kArrowSideGap) << stage;
    else
      EXPECT_DOUBLE_EQ(arrow.x - half_len, right + kArrowSideGap) << stage;
    // Lying down it reaches hardly above the button's own top, so the text above stays clear.
    EXPECT_DOUBLE_EQ(arrow.y, button->y) << stage;
    EXPECT_GE(arrow.y - half_thick, top - 10) << stage;
    button->destroy();
    h.frames(1);
  }
}

// Stages 4, 8 and 12 wait for a purchase: a yes the wallet cannot pay keeps the stage.
TEST_F(TutorialTest, AFailedPurchaseDoesNotMoveTheStageOn) {
  struct Case {
    int stage, tab, id;
  };
  for (const Case c : {Case{4, 0, 5}, Case{8, 1, 5}, Case{12, 2, 1}}) {
    global.menuTier = 2;
    h.world().create<obj_shop>(global.ww / 2, global.hh / 2, kShopDepth);
    shop_select_tab(c.tab);
    auto& slot = h.world().create<obj_shop_item>(global.ww / 2, global.hh / 2, 0);
    slot.load(c.tab, c.id);
    scp_shop_open_buy(slot);
    slot.destroy();
    global.tutorialStage = c.stage;
    global.feathers = 0;
    ASSERT_TRUE(h.tap("obj_shop_buy_yes"));
    EXPECT_EQ(global.tutorialStage, c.stage) << c.stage;
    EXPECT_FALSE(h.world().exists<obj_shop_buy_accept>());
    global.feathers = 200;
    global.gameIsPaused = 0;
    ASSERT_TRUE(h.tap("obj_shop_buy_yes"));
    EXPECT_EQ(global.tutorialStage, c.stage + 1) << c.stage;
    EXPECT_TRUE(h.world().exists<obj_shop_buy_accept>());
    h.world().destroy_all<obj_shop_buy>();
    h.world().destroy_all<obj_shop>();
    h.frames(2);
  }
}

// A close button would take away the screen a stage waits on; while the tutorial runs it does nothing.
TEST_F(TutorialTest, CloseButtonsWaitUntilTheTutorialIsOver) {
  struct Case {
    int on, stage;
    bool acts;
  };
  for (const Case c : {Case{1, 19, false}, Case{1, 5, false}, Case{1, 0, true}, Case{0, -1, true}}) {
    global.tutorialOn = c.on;
    global.tutorialStage = c.stage;
    global.menuArea = "Main Seed Menu";
    global.menuTier = 1;
    global.gameIsPaused = 0;
    h.world().create<obj_btn_close>(300, 300, -10);
    ASSERT_TRUE(h.tap("obj_btn_close"));
    EXPECT_EQ(global.menuArea, c.acts ? "None" : "Main Seed Menu") << c.on << " " << c.stage;
    h.world().destroy_all<obj_btn_close>();
  }
}

// In the inventory only the item the stage asks for reacts, and only when the tap arms a spot mode.
TEST_F(TutorialTest, OnlyTheWantedItemReactsAndOnlyWhenItArmsAMode) {
  std::string armed;
  inventory_hooks().set_spot_states = [&](const std::string& st, bool) { armed = st; };
  for (int i = 1; i < global.itemToys.height(); ++i) global.itemToys.set(i, TOY_OWNED, i == 5 || i == 6 ? 1 : 0);
  struct Case {
    int stage;
    int toy;        // the toy tapped
    bool inUse;     // toy 5 stands in the garden already
    int wantStage;  // the stage after the tap
  };
  for (const Case c : {Case{16, 6, false, 16}, Case{16, 5, true, 16}, Case{15, 5, false, 15}, Case{16, 5, false, 17}}) {
    armed.clear();
    global.itemToys.set(5, TOY_IN_USE, c.inUse ? 1 : 0);
    global.tutorialStage = c.stage;
    global.menuArea = "Main Inv Menu";
    global.menuTier = 2;
    global.gameIsPaused = 0;
    h.world().create<obj_inv>(global.ww / 2, global.hh / 2, kInvDepth);
    h.frames(6);
    obj_inv_item* slot = nullptr;
    h.world().for_each<obj_inv_item>([&](obj_inv_item& s) {
      if (!slot && s.itemID == c.toy && s.in_window()) slot = &s;
    });
    ASSERT_NE(slot, nullptr) << c.toy;
    slot->on_left_release();
    EXPECT_EQ(global.tutorialStage, c.wantStage) << c.stage << " toy " << c.toy;
    EXPECT_EQ(armed, c.wantStage == 17 ? "ItemPlace" : "") << c.stage << " toy " << c.toy;
    EXPECT_EQ(h.world().exists<obj_inv>(), c.wantStage != 17) << c.stage << " toy " << c.toy;
    h.world().destroy_all<obj_inv>();
    h.frames(6);
  }
}

TEST_F(TutorialTest, TheYesOfTheStartPromptCreatesTheArrow) {
  global.tutorialStage = 0;
  scp_basic_prompt("Tutorial Start");
  ASSERT_TRUE(h.world().exists<obj_basic_prompt_yes>());
  h.frames(12);
  ASSERT_TRUE(h.tap("obj_basic_prompt_yes"));
  EXPECT_TRUE(h.world().exists<obj_tutorial>());
  EXPECT_FALSE(h.world().exists<obj_basic_prompt>());
  EXPECT_EQ(global.tutorialStage, 1);
  EXPECT_EQ(global.tutorialOn, 1);
  EXPECT_EQ(global.gameIsPaused, 1);  // Josie's welcome is open
}

// Stage 18's feeder tap ignores the pause, but a click turning Josie's pages over a feeder is not it.
TEST_F(TutorialTest, AClickOnThePopUpOverAFeederIsNotTheFeederTap) {
  global.tutorialStage = 18;
  global.menuArea = "None";
  auto& feeder = h.world().create<obj_food>(960, 500, -5);
  scp_npc_popup("Tutorial Pop 18");
  scp_food_tap(feeder);
  EXPECT_EQ(global.tutorialStage, 18);
  EXPECT_EQ(global.menuArea, "None");
  h.world().destroy_all<obj_npc_popup_control>();
  scp_food_tap(feeder);
  EXPECT_EQ(global.tutorialStage, 19);
  EXPECT_EQ(global.menuArea, "Main Seed Menu");
}

// Stage 18 on a phone: however far the garden was dragged, the right feeder the
// arrow points at stands wholly on the screen, and the arrow stands above its roof.
TEST_F(TutorialTest, ThePhoneFeederStandsWhollyOnScreenBelowTheArrow) {
  global.desktopMode = 0;
  global.ww = 640;
  global.gardenExpand = 1;
  auto& stage = h.world().create<obj_bgarea>(640, global.hh, 900);
  auto* feeder = dynamic_cast<obj_food*>(h.world().by_id(global.foodRight));
  ASSERT_NE(feeder, nullptr);
  feeder->xstart = -560;  // 80 from the left edge in the garden's first view
  feeder->y = global.hh - 490;
  auto& arrow = h.world().create<obj_tutorial>(0, 0, kTutorialArrowDepth);
  h.world().destroy_all<obj_npc_popup_control>();
  const eng::SpriteInfo* f = eng::sprites().info(feeder->sprite_index);
  const eng::SpriteInfo* a = eng::sprites().info(arrow.sprite_index);
  ASSERT_TRUE(f && a);
  // Dragged by half the backdrop, and by a little less than that.
  for (const double drag : {stage.backdrop_width() / 2, 100.0, 0.0}) {
    stage.x = stage.xstart + drag;
    global.tutorialStage = 18;
    h.frames(2);
    ASSERT_TRUE(arrow.visible) << drag;
    // Every painted column of the feeder is on the screen.
    const eng::Pixels* px = eng::sprites().pixels(feeder->sprite_index, 0);
    ASSERT_NE(px, nullptr);
    int first_row = px->height;
    for (int j = 0; j < px->height; ++j)
      for (int i = 0; i < px->width; ++i)
        if (px->rgba[(static_cast<size_t>(j) * px->width + i) * 4 + 3] > 16) {
          const double sx = feeder->x - f->xorig + i;
          ASSERT_TRUE(sx >= 0 && sx < global.ww) << drag << ": column " << i << " at " << sx;
          first_row = std::min(first_row, j);
        }
    const double top = feeder->y - f->yorig + first_row;
    EXPECT_DOUBLE_EQ(arrow.x, feeder->x) << drag;
    EXPECT_DOUBLE_EQ(arrow.image_angle, 0) << drag;
    // Its tip stops the gap short of the roof's painted top.
    EXPECT_DOUBLE_EQ(arrow.y + a->height - a->yorig, top - kArrowSideGap) << drag;
  }
}
