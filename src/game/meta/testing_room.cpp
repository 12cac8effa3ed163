/*
 * Sets up a room around one bird spot and changes that spot in place. The controller creates the
 * spot and the controls; a released arrow, pose button or toggle passes to a scp_test_ function,
 * which walks the world's bird spots and edits them directly. The spots are the only store of the
 * current ids, and the controller reads them back from the first spot on each draw. The profile
 * page and the album order are reached through hooks that may be empty. The catalogue tables and
 * their cached heights must be in place before an arrow is used, because the heights are the
 * limits at which the ids wrap.
 */
#include "game/meta/testing_room.h"

#include "engine/registry.h"
#include "engine/sprites.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/start_data.h"
#include "game/frame/cursor.h"
#include "game/frame/log.h"
#include "game/frame/menu_button.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/meta/meta_hooks.h"

namespace game {

namespace {

// The controller paints a rectangle over the whole screen, so it has to be drawn before the spot
// and the controls; its depth is kept far from theirs for that.
constexpr int kControllerDepth = 1000;
constexpr int kControlsDepth = -10;
const eng::Colour kRoomColour = eng::make_colour(236, 242, 246);

void draw_label(eng::Canvas& c, double x, double y, const std::string& text) {
  c.set_font("fnt_small");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_black, 1);
  c.text(x, y, text);
}

template <class F>
void each_spot(F&& f) {
  eng::world().for_each<obj_bird_spot>([&](obj_bird_spot& s) { f(s); });
}

obj_bird_spot* first_spot() { return eng::world().find<obj_bird_spot>(); }

}  // namespace

TestingRoomHooks& testing_room_hooks() { return eng::reset_value<TestingRoomHooks>(); }

// With a count of 5, id 2 gives 3, while 4, 9 and -1 give 0. An empty table also gives 0, so the
// result is not proof that a row 0 exists.
int test_next_id(int id, int count) {
  if (count <= 0) return 0;
  return id + 1 >= count || id < 0 ? 0 : id + 1;
}

int test_prev_id(int id, int count) {
  if (count <= 0) return 0;
  // An id equal to count needs no case of its own, since id - 1 is already the last one. With a
  // count of 5, ids 0, 5 and 7 all give 4.
  if (id <= 0 || id > count) return count - 1;
  return id - 1;
}

// The special stances have one happy pose each, so both happy buttons give "S1Happy" on
// "Special1". They have no dance or preen pose: the empty string leaves the bird as it is, as does
// an unknown button.
TestPose test_pose_for(const std::string& button, const std::string& stance) {
  const bool s1 = stance == "Special1", s2 = stance == "Special2";
  if (button == "Make Happy" || button == "Make S Happy") {
    const char* plain = button == "Make Happy" ? "ActHappy" : "ActSuperHappy";
    return {true, s1 ? "S1Happy" : s2 ? "S2Happy" : plain};
  }
  if (button == "Make Sad") return {false, s1 ? "S1Sad" : s2 ? "S2Sad" : "ActSad"};
  if (button == "Make Dance") return {false, s1 || s2 ? "" : "IdleDance"};
  if (button == "Make Preen") return {false, s1 || s2 ? "" : "IdlePreen"};
  return {false, ""};
}

void scp_test_arrow(const std::string& state) {
  const auto& g = global;
  // The step starts from the spot's own id, so spots that show different birds stay different
  // after an arrow press.
  each_spot([&](obj_bird_spot& s) {
    if (state == "Bird Right" || state == "Bird Left") {
      const int id = state == "Bird Right" ? test_next_id(s.birdID, g.birdHeight) : test_prev_id(s.birdID, g.birdHeight);
      scp_reset_spot_bird(s, id);
      s.babyColor = static_cast<eng::Colour>(g.bird.whole(id, BIRD_TINT));
    } else if (state == "Hat Right" || state == "Hat Left") {
      const int id = state == "Hat Right" ? test_next_id(s.hat(), g.itemHatsHeight) : test_prev_id(s.hat(), g.itemHatsHeight);
      scp_reset_spot_hat(s, id);
    } else if (state == "Toy Right" || state == "Toy Left") {
      // The new id is stored first because scp_reset_spot_toy receives only the spot, unlike the
      // bird and hat resets, which are handed the id.
      s.toyID = state == "Toy Right" ? test_next_id(s.toyID, g.itemToysHeight) : test_prev_id(s.toyID, g.itemToysHeight);
      scp_reset_spot_toy(s);
    }
  });
}

void scp_test_pose(const std::string& button) {
  each_spot([&](obj_bird_spot& s) {
    const TestPose p = test_pose_for(button, s.stance);
    // Only the two happy buttons ask for this restart; the other poses leave the three frame
    // counters where they are.
    if (p.resetFrames) s.frameUp = s.select_frame = s.hatFrame = 0;
    if (!p.pose.empty()) s.animateState = p.pose;
  });
}

void scp_test_toggle_mask() {
  obj_bird_spot* first = first_spot();
  if (!first) return;
  // The first spot decides for the rest, so mixed spots end up alike: masks of 0 and 1, with the 0
  // first, both become 1.
  const int on = first->showSpotMask == 0 ? 1 : 0;
  each_spot([&](obj_bird_spot& s) { s.showSpotMask = on; });
}

// ---- the controller ----

void obj_control_testing::on_create() {
  eng::World& w = world();
  auto& g = global;
  scp_create_cursor();
  scp_define_dimensions();
  game_audio().stop_all();
  // The catalogue's new-game table: no save is read in this room.
  scp_birddb();
  // test_next_id and test_prev_id take these cached heights as their count, so they must be read
  // after scp_birddb has filled the table.
  g.birdHeight = g.bird.height();
  g.birdLength = g.bird.length(0);
  // Entered straight from the command line, no start has loaded the toy and hat
  // catalogues the arrows step through.
  StartLoadFields fields;
  // A height of 0 or 1 is taken to mean that the catalogue is not loaded; a longer table is kept
  // and not built again.
  if (g.itemToysHeight <= 1) {
    scp_build_start_table(StartTable::kToys, fields);
    g.itemToysHeight = g.itemToys.height();
    g.itemToysLength = g.itemToys.length(0);
  }
  if (g.itemHatsHeight <= 1) {
    scp_build_start_table(StartTable::kHats, fields);
    g.itemHatsHeight = g.itemHats.height();
    g.itemHatsLength = g.itemHats.length(0);
  }
  if (testing_room_hooks().reset_bird_profiles)
    testing_room_hooks().reset_bird_profiles();
  else
    log_not_built("album order (testing room)");
  w.create<obj_testing_back>(g.ww - 65, g.hh - 70, kControlsDepth);
  // The stage at the room's corner lays its own spots and feeders out of view.
  w.create<obj_bgarea>(0, 0, 500);
  auto& spot = w.create<obj_bird_spot>(g.ww / 2, kTestSpotY, 0);
  testspot1 = spot.id();
  w.create<obj_test_toggle_mask>(50, g.hh - 50, kControlsDepth);
  // Both toy fields are set before the reset, which has no other source for them than the spot.
  spot.toyID = 0;
  spot.toyOn = 1;
  scp_reset_spot_toy(spot);
  scp_reset_spot_bird(spot, 0);
  scp_reset_spot_hat(spot, 0);

  const char* arrows[3][2] = {{"Bird Left", "Bird Right"}, {"Hat Left", "Hat Right"}, {"Toy Left", "Toy Right"}};
  for (int b = 0; b < 3; ++b) {
    // b - 1 runs through -1, 0 and 1. On a screen 1920 wide the boxes stand at 760, 960 and 1160,
    // and the bird box's arrows at 734 and 786.
    const double bx = g.ww / 2 + (b - 1) * kTestBoxStep;
    for (int side = 0; side < 2; ++side) {
      auto& a = w.create<obj_test_arrow_main_spot>(bx + (side ? kTestArrowDx : -kTestArrowDx), kTestBoxY + kTestArrowDy,
                                                   kControlsDepth);
      a.state = arrows[b][side];
      a.image_angle = side ? 90 : 270;
    }
  }
  const char* buttons[6] = {"Profile", "Make Happy", "Make S Happy", "Make Sad", "Make Dance", "Make Preen"};
  for (int i = 0; i < 6; ++i) {
    // The column starts 100 below the box line and grows by 55: "Profile" is at y 450 and "Make
    // Preen" at 725.
    auto& b = w.create<obj_test_btn>(g.ww / 2 - kTestBoxStep, kTestBoxY + kTestProfileBelow + kTestPoseStep * i,
                                     kControlsDepth);
    // The same string is the label drawn on the button and the key compared on release, so
    // changing one of these texts also changes what the button does.
    b.state = buttons[i];
  }
}

obj_bird_spot* obj_control_testing::test_spot() const {
  // The spot is found again by id on each call instead of through a kept pointer; the cast gives
  // null if the object is not a bird spot.
  return dynamic_cast<obj_bird_spot*>(world().by_id(testspot1));
}

void obj_control_testing::on_draw(eng::Canvas& c) {
  const auto& g = global;
  c.rect(0, 0, g.ww, g.hh, kRoomColour, 1);
  const obj_bird_spot* s = first_spot();
  // With no spot in the world the boxes show 0 for the three ids.
  const int ids[3] = {s ? s->birdID : 0, s ? s->hat() : 0, s ? s->toyID : 0};
  const char* names[3] = {"birdID ", "hatID ", "toyID "};
  for (int b = 0; b < 3; ++b) {
    const double bx = g.ww / 2 + (b - 1) * kTestBoxStep;
    c.sprite("spr_test_area_bg", 0, {bx, kTestBoxY});
    draw_label(c, bx, kTestBoxY - kTestLabelAbove, std::string(names[b]) + "\n" + std::to_string(ids[b]));
  }
}

// ---- the controls ----

void obj_test_arrow_main_spot::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_test_arrow";
  image_speed = 0;
}

void obj_test_arrow_main_spot::on_left_release() { scp_test_arrow(state); }

void obj_test_arrow_main_spot::on_draw(eng::Canvas& c) {
  // btnPressed doubles as the frame number, so the pressed look is frame 1 of the sprite.
  c.sprite(sprite_index, btnPressed, {x, y, 1, 1, image_angle, image_blend, image_alpha});
}

bool obj_test_arrow_main_spot::hit(double px, double py) const {
  // The arrow is square, so its box does not change as it turns.
  const eng::SpriteInfo* s = eng::sprites().info(sprite_index);
  // Without sprite information h is 0, and the strict comparisons then reject every point, so the
  // arrow cannot be pressed.
  const double h = s ? s->width / 2.0 : 0;
  return px > x - h && px < x + h && py > y - h && py < y + h;
}

void obj_test_btn::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_test_btn";
}

void obj_test_btn::on_left_release() {
  eng::World& w = world();
  const auto& g = global;
  if (state == "Profile") {
    obj_bird_spot* s = first_spot();
    auto& open = testing_room_hooks().open_profile;
    if (!open) {
      log_not_built("bird profile (testing room)");
      return;
    }
    // The page opens 10 depths in front of this button and its close button 20, so the page does
    // not cover the close button. That button is created only if the hook returned a page.
    if (open(s ? s->birdID : 0, g.ww / 2, g.hh / 2, depth() - 10)) {
      auto& close = w.create<obj_test_btn>(g.ww / 2, g.hh - 50, depth() - 20);
      close.state = "closeProfile";
    }
  } else if (state == "closeProfile") {
    destroy_named("obj_birds_profile");
    destroy();
  } else {
    scp_test_pose(state);
  }
}

void obj_test_btn::on_draw(eng::Canvas& c) {
  obj_generic_btn::on_draw(c);
  draw_label(c, x, y, state);
}

void obj_test_toggle_mask::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_test_toggle_mask";
}

void obj_test_toggle_mask::on_left_release() { scp_test_toggle_mask(); }

void obj_testing_back::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_ui_btn_back_garden";
}

void obj_testing_back::on_left_release() {
  game_audio().stop_all();
  world().goto_room(global.desktopMode == 1 ? "rm_birds_desktop" : "rm_birds");
}

void register_testing_room(eng::World& w) {
  eng::RoomDef r;
  r.name = "rm_testing_room";
  const bool phone = platform_info().phone;
  r.width = phone ? 640 : 1920;
  r.height = phone ? 1136 : 1080;
  r.clear = kRoomColour;
  // The lambda holds the world by reference, so the world must outlive this room definition.
  r.creation = [&w] { w.create<obj_control_testing>(0, 0, kControllerDepth); };
  w.add_room(r);
}

}  // namespace game
