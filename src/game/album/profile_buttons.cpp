// The profile page's buttons and the letter view.
#include "engine/world.h"
#include "game/album/album_list.h"
#include "game/album/bird_lists.h"
#include "game/album/dressup.h"
#include "game/album/profile.h"
#include "game/album/profile_layout.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/keyboard.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "platform/text_dialog.h"

namespace game {

namespace {

// Looked up anew each time instead of stored, since the page can be destroyed while a button's
// dialog is still waiting; null when no page is open.
obj_birds_profile* page() { return eng::world().find<obj_birds_profile>(); }

// Called after the base on_create so that the sprite chosen here is the one that stays; speed 0
// keeps it from animating.
void look(obj_generic_btn& b, const std::string& sprite) {
  b.sprite_index = sprite;
  b.image_speed = 0;
}

// Opens the on-screen keyboard for the page's bird, holding at most the nickname limit.
void open_nickname_keyboard(obj_birds_profile& p) {
  // The input field has to exist before its limit can be set, so the keyboard is opened first.
  scp_input_desktop("Name Bird", "Create a Nickname for " + p.birdName, p.birdName, 0, &p);
  eng::world().for_each<obj_kb_text_input>([](obj_kb_text_input& f) { f.charLimit = kNicknameLimit; });
}

}  // namespace

// Callers must test for null, which also covers there being no page. The treats, quotes and letter
// views rely on these conditions to silence the page: the lists raise the tier to 4, and the
// letter sets gameIsPaused.
obj_birds_profile* obj_profile_btn::guarded_page() const {
  if (global.menuTier != 3 || global.gameIsPaused != 0 || global.buttonsPause != 0 || global.checkIsInputOpen != 0 ||
      scp_modal_dialog_present())
    return nullptr;
  return page();
}

// ---- the bottom row ----

void obj_birds_profile_btn_larrow::on_create() {
  obj_profile_btn::on_create();
  look(*this, "spr_shop_arrow");
  // The negative scale mirrors the arrow sprite that the right button uses, so both share one
  // picture.
  image_xscale = -0.7;
  image_yscale = 0.7;
}

void obj_birds_profile_btn_larrow::on_left_release() {
  obj_birds_profile* p = guarded_page();
  if (!p) return;
  scp_snd_btn_click();
  scp_bird_profile_prev_page(*p);
}

void obj_birds_profile_btn_rarrow::on_create() {
  obj_profile_btn::on_create();
  look(*this, "spr_shop_arrow");
  image_xscale = image_yscale = 0.7;
}

void obj_birds_profile_btn_rarrow::on_left_release() {
  obj_birds_profile* p = guarded_page();
  if (!p) return;
  scp_snd_btn_click();
  scp_bird_profile_next_page(*p);
}

void obj_birds_btn_album::on_create() {
  obj_profile_btn::on_create();
  look(*this, "spr_profile_btn_album");
}

void obj_birds_btn_album::on_left_release() {
  obj_birds_profile* p = guarded_page();
  if (!p) return;
  scp_snd_btn_click();
  // An unset hook tests false and leads to the log line instead of a call.
  if (album_hooks().open_photo_album)
    album_hooks().open_photo_album(p->birdUniqueID);
  else
    album_not_built("the bird's photo album");
}

void obj_birds_btn_treats::on_create() {
  obj_profile_btn::on_create();
  look(*this, "spr_profile_btn_treats");
}

void obj_birds_btn_treats::on_left_release() {
  obj_birds_profile* p = guarded_page();
  if (!p) return;
  // Set before the list is created, so the shared id already names this page's bird at that
  // moment.
  global.tempBirdID = p->birdUniqueID;
  scp_snd_btn_click();
  world().create<obj_birds_treats>(global.ww / 2, global.hh / 2, depth() - 4);
  // From here guarded_page returns null for the buttons below, until the tier is back at 3.
  global.menuTier = 4;
}

void obj_birds_btn_quotes::on_create() {
  obj_profile_btn::on_create();
  look(*this, "spr_profile_btn_quotes");
}

void obj_birds_btn_quotes::on_left_release() {
  obj_birds_profile* p = guarded_page();
  if (!p) return;
  global.tempBirdID = p->birdUniqueID;
  scp_snd_btn_click();
  world().create<obj_birds_quotes>(global.ww / 2, global.hh / 2, depth() - 4);
  global.menuTier = 4;
}

void obj_birds_btn_dressup::on_create() {
  obj_profile_btn::on_create();
  look(*this, "spr_profile_btn_dressup");
}

void obj_birds_btn_dressup::on_left_release() {
  obj_birds_profile* p = guarded_page();
  if (!p) return;
  // Checked before anything is created or destroyed, so the message leaves the page as it was.
  if (p->spiritGone == 1) {
    scp_display_message("There is no Pimby Bird to Dress up.");
    return;
  }
  global.tempBirdID = p->birdUniqueID;
  scp_snd_btn_click();
  // The look is copied while the page still exists, because the page is destroyed at the end of
  // this method.
  const BirdLook bird = p->look;
  eng::World& w = world();
  auto& d = w.create<obj_birds_dressup>(global.ww / 2, global.hh / 2, kDressupDepth);
  d.sprBird = bird.body;
  d.babyColor = bird.tint;
  // Must stay last: the page's on_destroy also removes the profile buttons, this one included, so
  // neither p nor the button may be used afterwards.
  w.destroy_all<obj_birds_profile, obj_birds>();
}

// ---- nickname ----

void obj_birds_btn_name_edit::on_create() {
  obj_profile_btn::on_create();
  look(*this, "spr_profile_btn_name");
}

// Too few hearts ends in a message. Otherwise phones get the system dialog, whose answer arrives
// later in on_async, and desktop gets the game's own keyboard.
void obj_birds_btn_name_edit::on_left_release() {
  obj_birds_profile* p = guarded_page();
  if (!p) return;
  scp_snd_btn_click();
  if (p->hearts < kNicknameHearts) {
    scp_display_message("Reach 8 Hearts to give " + p->birdName + " a nickname.");
    return;
  }
  if (global.desktopMode == 0) {
    requestID = platform::text_dialog_open("Give Nickname", p->birdName);
    // Makes guarded_page refuse while the dialog is open, so the page cannot be stepped to another
    // bird before the name arrives.
    global.checkIsInputOpen = 1;
    return;
  }
  open_nickname_keyboard(*p);
}

// The input flag is dropped on any dialog event, even a cancelled one, since the buttons would
// otherwise stay blocked. The id check then ignores answers to other requests, and clearing
// requestID lets an answer count only once.
void obj_birds_btn_name_edit::on_async(const eng::AsyncEvent& e) {
  if (e.kind != "dialog") return;
  global.checkIsInputOpen = 0;
  if (requestID == 0 || e.id != requestID) return;
  requestID = 0;
  // Any other status leaves the old nickname in place, unlike an accepted empty text, which brings
  // back the bird's own name.
  if (e.status != 1) return;
  if (obj_birds_profile* p = page()) scp_bird_set_nickname(*p, e.result);
}

// ---- letter ----

void obj_birds_btn_letter::on_create() {
  obj_profile_btn::on_create();
  look(*this, "spr_profile_btn_letter");
}

void obj_birds_btn_letter::on_left_release() {
  obj_birds_profile* p = guarded_page();
  if (!p) return;
  scp_snd_btn_click();
  // Below 9 hearts the button explains itself through the same pop-up key style as the hotspots.
  if (p->hearts < kLetterHearts) {
    album_npc_popup("Letter Box");
    return;
  }
  auto& l = world().create<obj_bird_profile_letter>(global.ww / 2, global.hh / 2, p->depth() - 40);
  // The paragraph's indent may be written with tabs, which the fonts do not draw: they become spaces.
  std::string text = p->letter.empty() ? ". . ." : p->letter;
  // The search resumes one past the replaced tab, on the second of the two spaces, so it moves
  // forward and ends at npos. A text starting with one tab starts with two spaces afterwards.
  for (size_t at = text.find('\t'); at != std::string::npos; at = text.find('\t', at + 1)) text.replace(at, 1, "  ");
  l.letterText = text;
  l.birdSprite = "spr_bird_idle_nap_" + std::to_string(p->birdID);
  l.babyColor = p->look.tint;
}

void obj_bird_profile_letter::on_create() {
  // Pauses the game for as long as the letter is open; on_destroy lifts the pause, so the two must
  // stay paired.
  global.gameIsPaused = 1;
  alarm[0] = 30;
}

void obj_bird_profile_letter::on_alarm(int n) {
  if (n == 0) ready = 1;
}

// Listens to releases anywhere on the screen. Waiting for ready keeps the tap that opened the
// letter, or a quick second one, from closing it at once.
void obj_bird_profile_letter::on_global_left_release() {
  if (ready == 1) destroy();
}

void obj_bird_profile_letter::on_destroy() { global.gameIsPaused = 0; }

void obj_bird_profile_letter::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  c.sprite("spr_profile_letter_paper", 0, {x, y});
  c.set_font("fnt_small");
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
  c.set_colour(kBrown);
  // The text starts 180 left of the centre and wraps at 360, which keeps the column centred on the
  // paper.
  c.text(x - 180, y - 110, letterText, 1, 1, 360, 26);
  BirdLook nap;
  nap.body = birdSprite;
  nap.colourLayer = "spr_bcolor_idle_nap";
  nap.tint = babyColor;
  draw_bird_figure(c, nap, x + 135, y + 130);
}

// ---- gift hat ----

void obj_birds_btn_gift::on_create() {
  obj_profile_btn::on_create();
  look(*this, "spr_profile_gift");
  // The first pulse comes after 30 steps; on_alarm then sets itself again for every 90.
  alarm[0] = 30;
}

void obj_birds_btn_gift::on_alarm(int n) {
  if (n != 0) return;
  pulse = 10;
  alarm[0] = 90;
}

// Counts down before scaling, so a pulse starts at 1 - 0.1 * 9 / 10 = 0.91 and grows by 0.01 a
// step until it is back at exactly 1 on the tenth.
void obj_birds_btn_gift::on_step() {
  obj_profile_btn::on_step();
  if (pulse > 0) {
    --pulse;
    image_xscale = image_yscale = 1 - 0.1 * pulse / 10.0;
  }
}

void obj_birds_btn_gift::on_left_release() {
  if (!guarded_page()) return;
  scp_snd_btn_click();
  // The table is asked as well as the button's own copy, and the copy is brought in line so that
  // on_draw shows the opened gift.
  if (received == 1 || global.bird.whole(birdID, BIRD_REWARD_RECEIVED) == 1) {
    received = 1;
    return;
  }
  const int hat = static_cast<int>(global.bird.whole(birdID, BIRD_REWARD_HAT));
  // Row 0 and rows outside the hats table are turned down before the received mark is set, so the
  // gift remains unclaimed.
  if (hat <= 0 || hat >= global.itemHats.height()) {
    scp_log("No gift hat for bird " + std::to_string(birdID));
    return;
  }
  // The received mark is saved before the hat is granted, so that no crash
  // or second tap between the two can hand the gift out twice.
  received = 1;
  global.bird.set(birdID, BIRD_REWARD_RECEIVED, 1);
  scp_data_save("birdData");
  scp_give_item_prompt("Hat", hat, 1);
}

// A collected gift has its own sprite and ignores the highlight, but keeps the pulsing scale held
// in d.
void obj_birds_btn_gift::on_draw(eng::Canvas& c) {
  eng::SpriteDraw d{x, y, image_xscale, image_yscale};
  if (received == 1) {
    c.sprite("spr_profile_gift_done", 0, d);
    return;
  }
  if (highlight == 1) d.blend = eng::make_colour(255, 255, 0);
  c.sprite(sprite_index, 0, d);
}

}  // namespace game
