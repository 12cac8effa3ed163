/*
 * Runs the test-mode menu: a scrolling list of entries that change or print the game's state.
 * install_debug_menu registers the screen and its button; opening it makes one entry per label,
 * and a tap on an entry comes back through scp_debug_info to perform. There the action is chosen
 * by comparing the entry's label text, so the labels serve as keys as well as captions. Most
 * actions work directly on the globals and the garden's bird spots, and keys pressed in the menu
 * open pop-ups or award prompts.
 */
#include "game/meta/debug_menu.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/hearts.h"
#include "game/catalogue/start_data.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/button.h"
#include "game/frame/feather_counter.h"
#include "game/garden/badge_check.h"
#include "game/garden/garden_controller.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/navigation.h"
#include "game/garden/schedule.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/meta/debug_dumps.h"
#include "game/meta/meta_hooks.h"
#include "game/saves/delete.h"
#include "game/saves/wallet.h"
#include "game/talk/egg_talk.h"

namespace game {

namespace {

// Where the entry's picture and its text stand from the entry's point.
constexpr double kEntrySpriteDx = -35;
constexpr double kEntryTextDx = -200;
// The picture reaches from 270 left of the entry's point to 200 right of it; text starting at -200
// with 380 of room ends at 180, just inside.
constexpr double kEntryTextRoom = 380;  // the text's room inside the picture
constexpr const char* kEntrySprite = "spr_debug_btn";

const char* const kDeleteAsk = "Are you sure you want to delete all Data?";

template <class F>
void each_spot_with_toy(F&& f) {
  // Spots without a toy in place are passed over, so the bird entries leave them alone.
  eng::world().for_each<obj_bird_spot>([&](obj_bird_spot& s) {
    if (s.toyID > 0 && s.toyOn == 1) f(s);
  });
}

// Birds the spot entries may pick: the real birds 1 .. birdHeight - 1 (row 0 is the table's template).
int last_bird() { return std::max(1, global.birdHeight - 1); }
// Both ends can be drawn, and row 0 never is.
int random_bird() { return static_cast<int>(eng::world().random().range(1, last_bird())); }
// Wraps round and pulls stray ids back in. With 64 as the last bird, 5 gives 6, while 64 and an
// empty spot's 0 both give 1.
int bird_up(int id) { return id < 1 || id >= last_bird() ? 1 : id + 1; }
// The mirror of bird_up: 5 gives 4, while 1 and 0 both give the last bird.
int bird_down(int id) { return id <= 1 || id > last_bird() ? last_bird() : id - 1; }

// Applies the same amount to both kinds of feather and refreshes the counter once, after both
// balances have changed.
void wallet_step(const std::string& op, double amount) {
  scp_feathers(op, "normal", amount);
  scp_feathers(op, "shiny", amount);
  scp_update_feather_display("Snap");
}

void award_key(obj_debug&, int key) {
  struct Award {
    const char* key;
    const char* kind;
    eng::Value id;
    double quantity;
  };
  static const Award kAwards[] = {{"g", "Gift", 2, 4},          {"h", "Hat", 200, 5},
                                  {"m", "Garden", 6, 1},        {"o", "Feathers", "Normal", 14},
                                  {"p", "Feathers", "Shiny", 5}, {"s", "Misc", 8, 1},
                                  {"t", "Toy", 68, 1}};
  for (const Award& a : kAwards) {
    if (key != eng::key_from_name(a.key)) continue;
    // While a prompt is up, the key is dropped, so holding or repeating it can't stack a second
    // one.
    if (instance_exists("obj_give_item")) return;
    scp_give_item_prompt(a.kind, a.id, a.quantity);
    return;
  }
}

}  // namespace

// The order here is the order on screen. Each text is also what perform compares with, so
// rewording a label means changing it there or in feather_step too, or its entry stops acting.
const std::vector<std::string>& debug_entry_labels() {
  static const std::vector<std::string> labels = {
      "Display Bird Spot Mask",
      "Switch Room - Credits",
      "Switch Room - Splash",
      "Switch Room - Testing Room",
      "+ 200 Feathers",
      "- 200 Feathers",
      "+ 100,000 Feathers",
      "- 100,000 Feathers",
      "Bring Random Birds",
      "Birds Up",
      "Birds Down",
      "Remove Birds",
      "Set Birds to Visited?",
      "Bird Talk",
      "Max Friendship All Birds",
      "Display Data: Birds DB",
      "Display Data: Toys DB",
      "Display Data: Gifts DB",
      "Display Data: Hats DB",
      "Display Data: Misc DB",
      "Display Data: Badges DB",
      "Delete Data",
      "Close Game",
      "Display a Message",
      "Check Badges",
      "Crash Game",
      "Spare Entry 1",
      "Spare Entry 2",
      "Photo Test",
  };
  return labels;
}

// Brings the running game back to a new game's state without a restart. It expects the save files
// to be gone already: tables are refilled by the start loader, then the garden, schedule, seeds,
// whistle and mail are reset by hand.
void scp_debug_reset_progress() {
  auto& g = global;
  eng::World& w = eng::world();
  // The menu stays open through the reset, so its area and tier are kept here and put back after
  // the load.
  const std::string area = g.menuArea;
  const int tier = g.menuTier;
  // The start loader finds no file now, so every table comes out as in a new game.
  obj_control* control = w.find<obj_control>();
  scp_load_start_data(control, control ? &control->load : nullptr);
  // Comes after the load so that desktop ends with this at 0 whatever the loader put there.
  if (g.desktopMode == 1) g.adsEnabled = 0;
  g.menuArea = area;
  g.menuTier = tier;

  for (obj_bird_spot* s : garden_spots()) {
    if (!s) continue;
    // The spot keeps ids of its flying birds, and a bird may have gone by itself; the lookup is
    // tested before destroying, and the id is cleared either way.
    for (uint64_t* flight : {&s->flyIn, &s->flyAway}) {
      if (eng::Instance* bird = w.by_id(*flight)) bird->destroy();
      *flight = 0;
    }
    s->birdOn = 0;
    s->birdID = 0;
    s->toySprIndex = 0;
    s->toyID = 0;
    s->toyOn = 0;
    s->stance = "Normal";
    scp_reset_spot_hat(*s, 0);
  }
  // The hook is optional and is skipped when nobody has set it.
  if (spot_hooks().remove_talk_bubbles) spot_hooks().remove_talk_bubbles();
  for (int i = 0; i < 11; ++i) schedule_grid(i) = eng::Grid(10, 10);
  g.seedFilledRight = g.seedFilledLeft = 1;
  g.seedLevelRight = g.seedLevelLeft = 0;
  g.whistleActive = g.whistleBirds = 0;
  g.whistleTime = 0;
  g.birdsMail = eng::Grid(100, 7);
  // One value for each of the mail grid's 7 columns. They fill row 0; the other 99 rows stay as
  // the fresh grid made them.
  const eng::Value placeholder[7] = {0, 0, "Bird Name 0", 0, "My Message 0", 0, 0};
  for (int f = 0; f < 7; ++f) g.birdsMail.set(0, f, placeholder[f]);
  scp_update_feather_display("Snap");
}

// ---- actions ----

namespace {

// The buttons that give or take feathers.
struct FeatherStep {
  const char* label;
  const char* step;  // "give" or "take"
  int amount;
  const char* trace;
};

// Null means the label is not a feather entry, which lets perform use the call as one test in its
// chain. The pointer is into a static table and stays valid.
const FeatherStep* feather_step(const std::string& label) {
  static const FeatherStep kSteps[] = {{"+ 200 Feathers", "give", 200, "Debug: Add Feathers"},
                                       {"- 200 Feathers", "take", 200, "Debug: Remove Feathers"},
                                       {"+ 100,000 Feathers", "give", 100000, "Debug: Max Feathers"},
                                       {"- 100,000 Feathers", "take", 100000, "Debug: 0 Feathers"}};
  for (const FeatherStep& f : kSteps)
    if (label == f.label) return &f;
  return nullptr;
}

// Decides by `state`, which keeps the entry's first label, while `tagline` is what is drawn and
// may change from tap to tap. A branch that sets `trace` has it logged once at the end; an
// unmatched label does nothing.
void perform(obj_debug_btn& self) {
  eng::World& w = eng::world();
  auto& g = global;
  const std::string& s = self.state;
  std::string trace;
  if (s == "Display Bird Spot Mask") {
    w.for_each<obj_bird_spot>([](obj_bird_spot& spot) { spot.showSpotMask = spot.showSpotMask == 1 ? 0 : 1; });
    trace = "Debug: Display Nird Spot Mask";
  } else if (s == "Switch Room - Credits") {
    w.goto_room("rm_credits");
  } else if (s == "Switch Room - Splash") {
    w.goto_room("rm_splash");
  } else if (s == "Switch Room - Testing Room") {
    if (w.has_room("rm_testing_room")) w.goto_room("rm_testing_room");
  } else if (const FeatherStep* f = feather_step(s)) {
    wallet_step(f->step, f->amount);
    trace = f->trace;
  } else if (s == "Bring Random Birds") {
    each_spot_with_toy([](obj_bird_spot& spot) {
      // The present bird is sent off before the spot is given its new one.
      scp_goodbye_birds(spot);
      scp_reset_spot_bird(spot, random_bird());
    });
    trace = "Debug: Bring Birds";
  } else if (s == "Birds Up") {
    each_spot_with_toy([](obj_bird_spot& spot) { scp_reset_spot_bird(spot, bird_up(spot.birdID)); });
    trace = "Debug: Bring Birds Up";
  } else if (s == "Birds Down") {
    each_spot_with_toy([](obj_bird_spot& spot) { scp_reset_spot_bird(spot, bird_down(spot.birdID)); });
  } else if (s == "Remove Birds") {
    each_spot_with_toy([](obj_bird_spot& spot) { scp_goodbye_birds(spot); });
    trace = "Debug: Remove Birds";
  } else if (s == "Set Birds to Visited?") {
    static const struct {
      int met;
      const char* next;
    } kCycle[3] = {{1, "Set Birds to Met?"}, {2, "Set Birds to Unmet?"}, {0, "Set Birds to Visited?"}};
    // The first tap sets column BIRD_MET to 1 and shows "Set Birds to Met?", the second sets 2,
    // the third sets 0 and brings the first caption back. The caption thus names what the next tap
    // will do.
    const auto& step = kCycle[self.wappityBirdVisit % 3];
    for (int r = 0; r < g.bird.height(); ++r) g.bird.set(r, BIRD_MET, step.met);
    // Changes the caption alone; writing to `state` would stop the next tap from finding this
    // branch.
    self.tagline = step.next;
    self.wappityBirdVisit = (self.wappityBirdVisit + 1) % 3;
    trace = "Debug: Bird Visit";
  } else if (s == "Bird Talk") {
    w.for_each<obj_bird_spot>([](obj_bird_spot& spot) {
      if (spot.birdOn == 1) scp_eggtalk_start_objects(spot);
    });
  } else if (s == "Max Friendship All Birds") {
    for (int r = 0; r < g.bird.height(); ++r) scp_bird_friend_level(r, "Add", 2000);
    trace = "Debug: Max Friendship All Birds";
  } else if (s.rfind("Display Data: ", 0) == 0) {
    static const std::pair<const char*, const char*> kDumps[] = {
        {"Display Data: Birds DB", "Birds"}, {"Display Data: Toys DB", "Toys"},   {"Display Data: Gifts DB", "Gifts"},
        {"Display Data: Hats DB", "Hats"},   {"Display Data: Misc DB", "Misc"},   {"Display Data: Badges DB", "Badges"}};
    for (const auto& [label, table] : kDumps)
      if (s == label) scp_debug_dump(table);
  } else if (s == "Delete Data") {
    // The first tap only asks, by changing the caption and setting wappity to 1; the data goes on
    // the tap after it.
    if (self.wappity == 0) {
      self.tagline = kDeleteAsk;
      self.wappity = 1;
    } else {
      // Files go first, because the reset depends on the start loader finding none.
      scp_delete_saved_data();
      scp_debug_reset_progress();
      self.tagline = "Data Deleted.";
    }
    trace = "Debug: Delete Data";
  } else if (s == "Close Game") {
    w.game_end(0);
    trace = "Debug: Close Game";
  } else if (s == "Display a Message") {
    scp_display_message("Hello this is message 1!");
    trace = "Debug: Display a Message";
  } else if (s == "Check Badges") {
    scp_check_for_badges();
  } else if (s == "Photo Test") {
    // In front of the menu, which stays open under it.
    scp_create_screen("obj_photo_shoot", global.ww / 2, global.hh / 2, self.depth() - 20);
  }
  if (!trace.empty()) scp_log(trace);
}

}  // namespace

// The mode must suit the instance: a menu for "Create Array", an entry for "Perform Action". The
// casts turn a mismatch into no action.
void scp_debug_info(eng::Instance& self, const std::string& mode) {
  if (mode == "Create Array") {
    if (auto* menu = dynamic_cast<obj_debug*>(&self)) {
      menu->listArray = debug_entry_labels();
      menu->listArrayHeight = static_cast<int>(menu->listArray.size());
    }
  } else if (mode == "Perform Action") {
    if (auto* entry = dynamic_cast<obj_debug_btn*>(&self)) perform(*entry);
  }
}

// ---- the menu ----

void obj_debug::on_create() {
  eng::World& w = world();
  global.menuArea = "Main Debug";
  // Stays ahead of the layout, which reads the scroll surface's position and height; the closing
  // call comes last, once the entries and the scroll range exist.
  scp_scroll_surface_setup(*this);
  scp_debug_info(*this, "Create Array");
  const bool desktop = desktopMode == 1;
  const int perRow = desktop ? 2 : 1;
  // Rounds up to whole rows. The 29 labels make 30 cells in 15 rows on desktop, the last cell
  // hidden, and 29 rows of one on phones.
  const int cells = (listArrayHeight + perRow - 1) / perRow * perRow;
  const int rows = cells / perRow;
  const double top = scrollSurf_Y + kDebugFirstRow;
  for (int i = 0; i < cells; ++i) {
    const int col = i % perRow, row = i / perRow;
    const double ex = scrollSurf_X + (desktop ? (col == 0 ? 310 : 850) : 300);
    auto& e = w.create<obj_debug_btn>(ex, top + kDebugRowStep * row, depth() - 5);
    e.holder = id();
    e.itemNo = i;
    if (i < listArrayHeight) {
      e.state = e.tagline = listArray[static_cast<size_t>(i)];
    } else {
      e.visible = false;  // the empty right-hand cell of an odd count
    }
  }
  // The scroll limit grows with the number of rows. Were the row step 80 and the window 900 high,
  // 15 rows would give 200 + 1200 - 900 - 100 = 400.
  list_max_Y = 200 + kDebugRowStep * rows - scrollSurf_HEIGHT - 100;
  scp_scroll_share_range(*this);
  scp_scroll_surface_setup_end(*this);
}

void obj_debug::on_step() {
  if (desktopMode != 1) scp_scroll_control(*this);
}

void obj_debug::on_draw(eng::Canvas& c) { scp_scroll_draw(*this, c); }

void obj_debug::on_key_release(int key) {
  const char* popups[3] = {"Greeting Test 1", "Greeting Test 2", "Greeting Test 3"};
  for (int n = 0; n < 3; ++n) {
    if (key != eng::key_from_name(std::to_string(n + 1))) continue;
    // A digit pressed while a pop-up is open is swallowed here and never reaches the awards.
    if (instance_exists("obj_npc_popup_control")) return;
    if (navigation_hooks().npc_popup)
      navigation_hooks().npc_popup(popups[n]);
    else
      log_not_built("character pop-up (debug menu)");
    return;
  }
  // Reached by keys other than 1, 2 and 3, whose branches have all returned above.
  award_key(*this, key);
}

void obj_debug::on_global_right_release() {
  scp_log("scrollBar_Y: " + eng::Value(scrollBar_Y).to_string());
  scp_log("scrollBar_X: " + eng::Value(scrollBar_X).to_string());
  scp_log("Is visible? " + std::to_string(visible ? 1 : 0));
}

// ---- an entry ----

void obj_debug_btn::on_left_held() { btnPressed = 1; }

// Listens for a release anywhere, so an entry doesn't stay pressed when the finger slides off it
// first. The base class runs first to do its own part of the release.
void obj_debug_btn::on_global_left_release() {
  obj_scroll_item::on_global_left_release();
  btnPressed = 0;
}

void obj_debug_btn::on_left_release() {
  // An entry scrolled out of the window is hidden by it and does not act.
  if (!tappable()) return;
  // A tap that turns a pop-up's page is the pop-up's, not the entry's beneath it.
  if (instance_exists("obj_npc_popup_control")) return;
  scp_debug_info(*this, "Perform Action");
}

// Measured from the picture's centre, not the entry's point. An entry at x 310 answers between 40
// and 510, and its desktop neighbour at 850 between 580 and 1050, so the two never overlap.
bool obj_debug_btn::hit(double px, double py) const {
  const double cx = x + kEntrySpriteDx;
  return px > cx - 235 && px < cx + 235 && py > y - 30 && py < y + 30;
}

void obj_debug_btn::draw_item(eng::Canvas& c, double ix, double iy) {
  // btnPressed doubles as the picture's frame: 0 at rest, 1 while held.
  c.sprite(kEntrySprite, btnPressed, {ix + kEntrySpriteDx, iy});
  c.set_font("fnt_small");
  c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  c.set_colour(eng::c_black, 1);
  const double w = c.measure(tagline).w;
  // Long captions shrink to fit and short ones are never enlarged: a width of 500 gives 380 / 500
  // = 0.76, used on both axes.
  const double scale = w > kEntryTextRoom ? kEntryTextRoom / w : 1;
  c.text(ix + kEntryTextDx, iy, tagline, scale, scale);
}

// ---- opening ----

void install_debug_menu() {
  ScreenRegistration r;
  r.type = "obj_debug";
  r.tier = 2;
  r.area = "Main Debug";
  r.back = [] { scp_back_to_main_menu("obj_debug"); };
  // The button stands only in test mode, below the grid.
  r.menu = scp_menu_slot<obj_btn_debug>("obj_btn_debug", MenuOffset{0, 350}, MenuOffset{230, 370});
  // A function rather than a stored flag, so the answer follows testMode at the time of asking.
  r.menu->shown = [] { return global.testMode == 1; };
  r.menu_button.release = [](eng::Instance& button) {
    // The menu refuses to open without test mode all the same.
    if (global.testMode != 1) return;
    eng::World& w = eng::world();
    // The button's depth is read and the new screen made before the main menu is destroyed.
    w.create<obj_debug>(global.ww / 2, global.hh / 2, button.depth());
    w.destroy_all<obj_main_menu>();
    global.menuTier = 2;
  };
  // Comes last because the registration is moved away and must not be used afterwards.
  scp_register(std::move(r));
}

}  // namespace game
