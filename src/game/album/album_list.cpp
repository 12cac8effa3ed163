/*
 * The list object sets up the album order and page count, then fills up to twelve slots around its
 * own centre. Each slot turns an album position into a bird through album_bird_at, copies what it
 * needs from the bird table in load, and draws from that copy. Page turns, from the arrows or a
 * swipe, go through turn_page, which is given scp_birds_fill_items as its refill. All of this
 * shares global.page and global.itemHeight, so both must be set before the first fill. A tap on a
 * met bird hands over to its profile and removes the list.
 */
#include "game/album/album_list.h"

#include <cmath>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/album/album_order.h"
#include "game/album/profile.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/ads.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/log.h"
#include "game/frame/menu_button.h"
#include "game/frame/paging.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"

namespace game {

namespace {

obj_birds* list() { return eng::world().find<obj_birds>(); }

// Without a list object the slots fall back to the screen centre, which is also where the list is
// normally created.
double list_x() { return list() ? list()->x : global.ww / 2; }
double list_y() { return list() ? list()->y : global.hh / 2; }

// Slot offsets from the list's centre, in creation order (the order album_slot_positions gives).
struct Place {
  double dx, dy;
  const char* place;
};
// The k-th place belongs to the k-th entry of album_slot_positions, so the two orders must change
// together. Both layouts give twelve places: on desktop eight are in view and four are parked at
// -2000, while on phones the neighbouring pages start at 445 to either side, just outside the 420
// window that in_window and on_draw use.
std::vector<Place> slot_places(bool desktop) {
  std::vector<Place> p;
  const double up = -130, down = 70;
  if (desktop) {
    const char* names[8] = {"TopLeft", "TopRight", "TopRight", "TopRight", "BotLeft", "BotRight", "BotRight", "BotRight"};
    int k = 0;
    for (double y : {up, down})
      for (double dx : {-352.0, -114.0, 120.0, 358.0}) p.push_back({dx, y, names[k++]});
    for (int i = 0; i < 4; ++i) p.push_back({-2000, i < 2 ? up : down, "TopLeft"});
  } else {
    const double columns[3][2] = {{-110, 120}, {445, 685}, {-675, -445}};  // current, next, previous page
    for (const auto& col : columns) {
      p.push_back({col[0], up, "TopLeft"});
      p.push_back({col[1], up, "TopRight"});
      p.push_back({col[0], down, "BotLeft"});
      p.push_back({col[1], down, "BotRight"});
    }
  }
  return p;
}

void turn_page(int delta) { scp_turn_page<obj_birds_item>(delta, scp_birds_fill_items); }

// Input is free for the album's controls: no dialog, alert, keyboard or letter is up.
bool free_input() { return global.gameIsPaused == 0 && global.buttonsPause == 0 && !scp_modal_dialog_present(); }

}  // namespace

bool story_bird_gone() { return global.chapterRead == 9; }

std::string bird_shown_name(int bird) {
  // An empty text (kept by older saves) is no nickname either.
  const eng::Value& nick = global.bird.get(bird, BIRD_NICKNAME);
  // The column can also hold the number 0, which is not text and so falls through to the bird's
  // real name.
  if (nick.is_text() && !nick.text().empty()) return nick.text();
  return global.bird.get(bird, BIRD_NAME).to_string();
}

// ---- the screen ----

void obj_birds::on_create() {
  eng::World& w = world();
  global.menuBirdsOn = 1;
  global.menuArea = "Main Bird Menu";
  global.menuTier = 2;
  scp_switch_bg("Main Menu");
  // This has to run before the page count below, because it rebuilds birdProfiles and sets
  // birdProfilesHeight.
  scp_reset_bird_profiles();
  scp_ads_banner_show();
  const bool desktop = global.desktopMode == 1;
  const int n = desktop ? 8 : 4;
  global.page = 1;
  // Rounds up to whole pages, leaving out placeholder row 0. With a height of 137, phones get (136
  // + 3) / 4 = 34 pages and desktop (136 + 7) / 8 = 17.
  global.itemHeight = (global.birdProfilesHeight - 1 + n - 1) / n;

  const double arrow_dx = desktop ? 560 : 300;
  auto& l = w.create<obj_birds_btn_larrow>(x - arrow_dx, y - 30, depth() - 3);
  auto& r = w.create<obj_birds_btn_rarrow>(x + arrow_dx, y - 30, depth() - 3);
  if (!desktop) {
    // Phones: the arrows sit at the screen's edges, so they are drawn smaller to stay whole.
    l.image_xscale = -0.5;
    l.image_yscale = r.image_xscale = r.image_yscale = 0.5;
  }
  // The screen is made by name and may come back null, so it is scaled only when it exists.
  if (eng::Instance* v = scp_create_screen("obj_birds_btn_vorav", x, y + 210, depth() - 3)) v->image_xscale = v->image_yscale = 0.7;
  w.create<obj_birds_title>(x, y - 290, depth() - 4);
  scp_birds_fill_items();
  w.create<obj_btn_close>(x + (desktop ? 380 : 270), y - 280, depth() - 4);
}

void obj_birds::on_destroy() {
  global.menuBirdsOn = 0;
  eng::World& w = world();
  w.destroy_all<obj_birds_item, obj_birds_arrow, obj_birds_title>();
  destroy_named("obj_birds_btn_vorav");
  // The close button goes with the list unless a page over it took it over.
  if (!w.exists<obj_birds_profile>()) w.destroy_all<obj_btn_close>();
}

void obj_birds::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  album_band(c, y - 285, y + 285);
  c.sprite("spr_album_page_plate", 0, {x, y + 298});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text_outline(x, y + 298, std::to_string(global.page) + " / " + std::to_string(global.itemHeight), 3, kBrown, 8);
}

void obj_birds_title::on_create() {
  sprite_index = "spr_album_title_ban";
  image_speed = 0;
}

// ---- arrows ----

void obj_birds_arrow::turn(int step) {
  // The arrows do nothing when another screen has taken over the menu tier or something modal is
  // up.
  if (global.menuTier != 2 || !free_input()) return;
  scp_snd_btn_click();
  if (step < 0)
    scp_birds_prev_page();
  else
    scp_birds_next_page();
}

// ---- slots ----

void scp_birds_fill_items() {
  const bool desktop = global.desktopMode == 1;
  const std::vector<Place> places = slot_places(desktop);
  const std::vector<int> positions = album_slot_positions(global.page, global.itemHeight, desktop);
  const double X = list_x(), Y = list_y();
  const int depth = list() ? list()->depth() - 2 : kAlbumDepth - 2;
  // Stops at the shorter of the two lists, so a mismatch in length leaves slots out rather than
  // reading past an end.
  for (size_t k = 0; k < positions.size() && k < places.size(); ++k) {
    auto& s = eng::world().create<obj_birds_item>(X + places[k].dx, Y + places[k].dy, depth);
    s.place = places[k].place;
    // A position past the table becomes 0, which load turns into an empty slot that neither draws
    // nor takes a tap.
    s.load(positions[k] < global.birdProfilesHeight ? positions[k] : 0);
  }
}

void scp_birds_next_page() { turn_page(1); }
void scp_birds_prev_page() { turn_page(-1); }

void obj_birds_item::on_create() { image_speed = 0; }

// An empty slot returns early and keeps the field defaults, so birdID must be tested before the
// name, look or sprites are used. The values are copies: a later change in the bird table shows
// only after the slot is loaded again.
void obj_birds_item::load(int position) {
  slotNo = position;
  birdID = album_bird_at(position);
  if (birdID <= 0) return;
  const eng::Table& b = global.bird;
  name = b.get(birdID, BIRD_NAME).to_string();
  nickname = bird_shown_name(birdID);
  metState = static_cast<int>(b.whole(birdID, BIRD_MET));
  plateSprite = b.get(birdID, BIRD_PLATE).to_string();
  backdropSprite = b.get(birdID, BIRD_BACKDROP).to_string();
  look = bird_look(birdID);
  spiritGone = birdID == 1 && story_bird_gone() ? 1 : 0;
}

bool obj_birds_item::in_window() const { return std::fabs(x - list_x()) < 420; }

// Keeps the release that ends a swipe from also opening a bird: a slot dragged 5 or more from
// xstart no longer counts as tapped.
bool obj_birds_item::at_rest() const { return std::fabs(x - xstart) < 5; }

// The tap area is 220 wide and 170 high around the slot's centre, edges excluded.
bool obj_birds_item::hit(double px, double py) const {
  return birdID > 0 && in_window() && std::fabs(px - x) < 110 && py > y - 85 && py < y + 85;
}

// The press is global, so every slot, empty or off screen, takes its own grab and the whole set
// can move together. No test of the slot's own area belongs here.
void obj_birds_item::on_global_left_press() {
  if (global.desktopMode == 1 || global.menuTier != 2) return;
  eng::World& w = world();
  const double px = w.input().mouse_x, py = w.input().mouse_y;
  // Presses on the list's own controls do not start a swipe.
  for (const char* t : {"obj_btn_menu", "obj_birds_btn_larrow", "obj_birds_btn_rarrow", "obj_birds_btn_vorav"})
    for (eng::Instance* i : w.by_type_name(t))
      if (i->visible && i->hit(px, py)) return;
  grab = 1;
  // Keeps the slot's distance from the finger, so it does not jump to it: a slot at 250 pressed at
  // 300 stores -50.
  grabOffset = x - px;
}

// Clears the grab without any condition, so a release after the tier has changed cannot leave a
// slot held.
void obj_birds_item::on_global_left_release() { grab = 0; }

void obj_birds_item::on_left_release() {
  if (!in_window() || birdID <= 0 || metState != 2 || !at_rest() || global.menuTier != 2 || !free_input()) return;
  scp_snd_btn_click();
  // The profile's back step compares this with "Main Bird Menu" to decide whether to return to the
  // list.
  global.lastOptionFrom = global.menuArea;
  const int bird = birdID;
  // The profile must exist before the list is destroyed: obj_birds::on_destroy looks for it and
  // then leaves the close button in place. Destroying the list also destroys this slot, so nothing
  // may use its members afterwards.
  auto& page = world().create<obj_birds_profile>(global.ww / 2, global.hh / 2, kAlbumDepth);
  scp_bird_profile_fill(page, bird);
  world().destroy_all<obj_birds>();
}

void obj_birds_item::on_step() {
  if (global.menuTier != 2 || global.desktopMode != 0) return;
  scp_paged_slot_glide(x, xstart, grab, grabOffset, scp_birds_next_page, scp_birds_prev_page);
}

void obj_birds_item::on_draw(eng::Canvas& c) {
  if (birdID <= 0 || std::fabs(x - list_x()) >= 420) return;
  auto pic = [&](const std::string& name, double dy, double scale, eng::Colour blend, double alpha = 1) {
    c.sprite_scaled(name, 0, x, y + dy, scale, blend, alpha);
  };
  const double backdrop = 0.36, plate = 0.7;
  const double bx = x, by = y - 25;
  c.set_font("fnt_name");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  if (metState == 2) {
    pic(backdropSprite, -5, backdrop, eng::c_white);
    // With the story bird away only the backdrop is drawn, without figure, plate or name.
    if (spiritGone == 1) return;
    draw_bird_figure(c, look, bx, by);
    pic(plateSprite, 60, plate, eng::c_white);
    c.set_colour(kBrown);
    c.text(x - 4, y + 58, nickname != name ? nickname : name, 0.7, 0.7);
    return;
  }
  // The backdrop stays a shade lighter than the silhouette, so the bird's shape shows on it.
  pic(backdropSprite, -5, backdrop, eng::make_colour(70, 62, 58));
  // Works on a copy without the hat, so the silhouette has the bare bird's outline and look itself
  // stays whole.
  BirdLook bare = look;
  bare.hat = HatLook{};
  draw_bird_figure(c, bare, bx, by, 1, FigureFace::Black);
  // A bird seen once gets its colours at 0.2 opacity over the black figure, so this must be drawn
  // second.
  if (metState == 1) draw_bird_figure(c, bare, bx, by, 1, FigureFace::Colour, 0.2);
  pic(plateSprite, 60, plate, eng::c_black);
  c.set_colour(eng::c_white);
  // The number is the album position, not the bird id: the slot for position 16 holds bird 23 but
  // reads "No. 16".
  c.text(x - 4, y + 58, "No. " + std::to_string(slotNo), 0.8, 0.8);
}

}  // namespace game
