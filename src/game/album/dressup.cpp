/*
 * Runs the screen on which one bird changes hats. Creation reads the bird from global.tempBirdID,
 * which must be set beforehand, and builds the hat list that the cards and paging index into. A
 * card, Random and Remove each end in scp_dressup_put_on, so table, figure, garden spots and saved
 * data change together. The page number lives in global.page; the arrows change it and then
 * rebuild the cards. Each control first checks that global.menuArea still names this screen.
 */
#include "game/album/dressup.h"

#include "engine/world.h"
#include "game/album/profile.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/button_start.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/garden/spot.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/item_columns.h"

namespace game {

namespace {

obj_birds_dressup* screen() { return eng::world().find<obj_birds_dressup>(); }

bool free_input() { return global.gameIsPaused == 0 && global.buttonsPause == 0 && !scp_modal_dialog_present(); }

// Dress-up's controls act only while it is the open screen.
bool acting() { return global.menuArea == "Bird Dressup" && free_input(); }

// Populating only adds cards, so the old page's cards must go first or two sets would overlap. New
// cards start unmarked; a select above 0 then marks the matching card if it is on this page.
void refill(obj_birds_dressup& self, int select) {
  eng::world().destroy_all<obj_dressup_hat>();
  scp_dressup_populate_btns(self);
  if (select > 0)
    eng::world().for_each<obj_dressup_hat>([&](obj_dressup_hat& b) { b.itemSelected = b.hatID == select ? 1 : 0; });
}

void save_now() {
  scp_data_save("birdData");
  scp_data_save("objectSpots");
}

}  // namespace

// Columns are hat numbers, and column 0 is passed over because 0 means no hat. A bird holding 2, 5
// and 7 and wearing 5 gives {2, 7}; a bird holding only 5 gives an empty list, even when
// bare-headed.
std::vector<int> scp_dressup_random_choices(int birdID) {
  std::vector<int> held;
  const int len = global.birdHatInv.length(birdID);
  for (int h = 1; h < len; ++h)
    if (global.birdHatInv.num(birdID, h) > 0) held.push_back(h);
  if (held.size() < 2) return {};
  const int worn = static_cast<int>(global.bird.whole(birdID, BIRD_HAT_WORN));
  std::vector<int> others;
  for (int h : held)
    if (h != worn) others.push_back(h);
  return others;
}

void scp_dressup_put_on(obj_birds_dressup& self, int hat) {
  // A number outside the catalogue becomes 0, no hat, before anything is written, so the bird
  // table gets no unknown hat from here.
  if (hat < 0 || hat >= global.itemHats.height()) hat = 0;
  global.bird.set(self.birdID, BIRD_HAT_WORN, hat);
  self.shown = hat_look(hat);
  eng::world().for_each<obj_bird_spot>([&](obj_bird_spot& s) {
    if (s.birdID == self.birdID) scp_reset_spot_hat(s, hat);
  });
  save_now();
}

// ---- the screen ----

void obj_birds_dressup::on_create() {
  global.menuTier = 3;
  global.menuArea = "Bird Dressup";
  birdID = global.tempBirdID;
  sprBird = "spr_bird_idle_" + std::to_string(birdID);
  babyColor = static_cast<eng::Colour>(global.bird.whole(birdID, BIRD_TINT));
  hatID = static_cast<int>(global.bird.whole(birdID, BIRD_HAT_WORN));
  shown = hat_look(hatID);
  tempHatArray = {0};
  // The longer of the two lengths is used, so a bird's row that outgrows the shared length still
  // has its later hats listed.
  const int len = std::max(global.birdHatInvLength, global.birdHatInv.length(birdID));
  for (int h = 0; h < len; ++h) {
    if (global.birdHatInv.num(birdID, h) > 0 && h > 0) {
      // A catalogue row with no positive id falls back to its own row number, so row 7 with id 0
      // is listed as hat 7.
      const int id = static_cast<int>(global.itemHats.whole(h, HAT_ID));
      tempHatArray.push_back(id > 0 ? id : h);
      scp_log("tempHatArray: " + std::to_string(tempHatArray.back()));
    }
  }
  hatCount = static_cast<int>(tempHatArray.size()) - 1;
  global.page = 1;
  // Rounds up: 12 hats give 23 / 12 = 1 page, 13 give 24 / 12 = 2, and none gives 11 / 12 = 0,
  // which also keeps the arrows and the page count away.
  pageLast = (hatCount + kDressupPageSize - 1) / kDressupPageSize;
  scp_dressup_populate_btns(*this);
  eng::World& w = world();
  if (hatCount >= 1) {
    w.create<obj_birds_dressup_btn_remove>(x - 150, y + 280, depth() - 3);
    w.create<obj_birds_dressup_btn_random>(x + 150, y + 280, depth() - 3);
  }
  if (pageLast > 1) {
    auto& l = w.create<obj_dressup_btn_larrow>(x - 300, y + 100, depth() - 3);
    auto& r = w.create<obj_dressup_btn_rarrow>(x + 300, y + 100, depth() - 3);
    if (global.desktopMode == 0) {
      // Phones: the arrows sit at the screen's edges, so they are drawn smaller to stay whole.
      l.image_xscale = -0.5;
      l.image_yscale = r.image_xscale = r.image_yscale = 0.5;
    }
  }
  // A bird without hats brings up one message per opening: a counter at 4 shows the fourth and
  // moves to 5, after which this block stays silent.
  if (hatCount == 0 && global.popConvoNoHats >= 1 && global.popConvoNoHats <= 4) {
    album_npc_popup("No Hats " + std::to_string(global.popConvoNoHats));
    ++global.popConvoNoHats;
  }
}

void obj_birds_dressup::on_destroy() {
  eng::World& w = world();
  w.create<obj_save_dressup>(0, 0, 0);
  w.destroy_all<obj_dressup_hat, obj_dressup_arrow, obj_birds_dressup_btn_remove, obj_birds_dressup_btn_random>();
}

void obj_birds_dressup::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  const double top = y - 240, bottom = y + 330;
  c.rect(0, top, global.ww, bottom, eng::make_colour(236, 246, 230), 1);
  tile_band(c, "spr_dressup_tile", top, bottom);
  c.sprite_stretched("spr_menu_border", 0, 0, y - 250, global.ww, 16);
  c.sprite_stretched("spr_menu_border", 0, 0, y + 325, global.ww, 16);
  c.sprite("spr_dressup_bg", 0, {x, y - 135});
  BirdLook bird;
  bird.body = sprBird;
  bird.tint = babyColor;
  bird.hat = shown;
  draw_bird_figure(c, bird, x + 5, y - 120, 1.3);
  if (pageLast > 1) {
    c.set_font("fnt_main");
    c.set_align(eng::HAlign::Right, eng::VAlign::Middle);
    c.set_colour(kBrown);
    c.text(x + 30, y + 280, std::to_string(global.page) + " / " + std::to_string(pageLast));
  }
}

void scp_dressup_populate_btns(obj_birds_dressup& self) {
  const int s = kDressupPageSize * (global.page - 1);
  scp_log("pageHatStart: " + std::to_string(s));
  const int n = self.hatCount;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 3; ++r) {
      // Cards fill downwards, three to a column, and entries count from 1 because entry 0 is no
      // hat. On page 2, column 1, row 2 gives 12 + 3 + 2 + 1 = 18. The four columns of three must
      // match kDressupPageSize, or pages would skip or repeat hats.
      const int entry = s + 3 * c + r + 1;
      if (entry > n) continue;
      auto& b = eng::world().create<obj_dressup_hat>(self.x - 165 + 110 * c, self.y + 100 * r, self.depth() - 2);
      b.hatID = self.tempHatArray[static_cast<size_t>(entry)];
      b.hat = hat_look(b.hatID);
      b.hatOwned = global.birdHatInv.num(self.birdID, b.hatID) > 0 ? 1 : 0;
    }
  }
}

// ---- hat buttons ----

void obj_dressup_hat::on_create() { start_button(*this, "spr_dressup_hat_btn"); }

void obj_dressup_hat::on_left_release() {
  obj_birds_dressup* d = screen();
  if (!d || !acting()) return;
  scp_snd_btn_click();
  if (hatOwned != 1) return;
  world().for_each<obj_dressup_hat>([](obj_dressup_hat& b) { b.itemSelected = 0; });
  itemSelected = 1;
  scp_dressup_put_on(*d, hatID);
  scp_log("Put hat on");
}

void obj_dressup_hat::on_draw(eng::Canvas& c) {
  const eng::SpriteDraw d{x, y};
  if (itemSelected == 1) c.sprite("spr_dressup_hat_highlight", 0, d);
  c.sprite(sprite_index, btnPressed, d);
  BirdLook mini;
  mini.body = "spr_dressup_bird_sil";
  mini.colourLayer.clear();
  mini.hat = hat;
  // The head stands whole inside the card, with room above it for a tall hat.
  draw_bird_figure(c, mini, x + 7, y + 18, 0.55);
}

// ---- arrows, Random, Remove ----

void obj_dressup_arrow::turn(int step) {
  obj_birds_dressup* d = screen();
  if (!d || !acting()) return;
  scp_snd_btn_click();
  // With three pages, back from 1 gives 3 and forward from 3 gives 1.
  if (step < 0)
    global.page = global.page <= 1 ? d->pageLast : global.page - 1;
  else
    global.page = global.page >= d->pageLast ? 1 : global.page + 1;
  refill(*d, 0);
}

void obj_birds_dressup_btn_random::on_create() { start_button(*this, "spr_dressup_btn_random"); }

void obj_birds_dressup_btn_random::on_left_release() {
  obj_birds_dressup* d = screen();
  if (!d || !acting()) return;
  scp_snd_btn_click();
  const std::vector<int> choices = scp_dressup_random_choices(d->birdID);
  scp_log("randomCatch: " + std::to_string(choices.size()));
  if (choices.empty()) return;
  const int pick = choices[static_cast<size_t>(world().random().range(0, static_cast<long long>(choices.size()) - 1))];
  scp_log("selectHatID: " + std::to_string(pick));
  scp_dressup_put_on(*d, pick);
  // The pick may lie on another page; the page stays where it is, and then no card is marked.
  refill(*d, pick);
}

void obj_birds_dressup_btn_remove::on_create() { start_button(*this, "spr_dressup_btn_remove"); }

void obj_birds_dressup_btn_remove::on_left_release() {
  obj_birds_dressup* d = screen();
  if (!d || !acting()) return;
  if (global.bird.whole(d->birdID, BIRD_HAT_WORN) <= 0) return;
  scp_snd_btn_close();
  scp_dressup_put_on(*d, 0);
  world().for_each<obj_dressup_hat>([](obj_dressup_hat& b) { b.itemSelected = 0; });
}

void obj_save_dressup::on_create() {
  save_now();
  destroy();
}

}  // namespace game
