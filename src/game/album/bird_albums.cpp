// The garden camera and the per-bird albums: the camera button and the tap
// on a bird, the flash, the photo grab and its preview; the list of birds with
// their photo counts, a bird's album page of nine frames, and the album
// viewer with Delete and Share (phone layout).
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/album/photo_viewer.h"
#include "game/album/photos.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/garden/border.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/saves/photo_files.h"

namespace game {

namespace {

void all_spots(const std::string& state) {
  eng::world().for_each<obj_bird_spot>([&](obj_bird_spot& s) { s.State = state; });
}

constexpr const char* kNoBirdsForPhoto = "You can only take pictures when there are Pimby Birds in the garden.";
constexpr const char* kAlbumFull = "This birds album is full.";
constexpr const char* kPhotoNotTaken = "Sorry, the photo could not be taken.";

// Whether a talk bubble covers the point.
bool bubble_covers(double px, double py) {
  // Hidden bubbles are ignored, so only one that would be seen at the point counts.
  for (eng::Instance* b : eng::world().by_type_name("obj_egg_talk"))
    if (b->visible && b->hit(px, py)) return true;
  return false;
}

}  // namespace

// ---- the camera ----

void scp_camera_button(eng::Instance& button) {
  (void)button;
  // The camera stays off while the game or its buttons are paused and during the tutorial.
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || global.tutorialOn == 1) return;
  scp_snd_btn_click();
  bool any = false;
  eng::world().for_each<obj_bird_spot>([&](obj_bird_spot& s) {
    // Only spots with a bird enter the "Camera" state, and the same pass notes whether there was
    // one at all.
    if (s.birdOn == 1) {
      s.State = "Camera";
      any = true;
    }
  });
  // Returns before the menu area changes, so with no birds the player stays where they were.
  if (!any) {
    scp_display_message(kNoBirdsForPhoto);
    return;
  }
  global.menuArea = "Take Garden Photo";
  global.menuTier = 0;
  set_visible_named("obj_egg_talk", true);
  destroy_named("obj_main_menu");
  scp_ad_menu_y_GARDEN();
}

void scp_camera_tap(obj_bird_spot& spot) {
  // Slots count from 1, so 0 is free to mean that the album is full.
  const int slot = photo_album_free_slot(spot.birdID);
  // Every spot leaves the camera state before the outcome is known, so one tap ends the mode
  // whether or not a photo follows.
  all_spots("None");
  if (slot == 0) {
    scp_display_message(kAlbumFull);
    global.menuArea = "None";
    global.menuTier = 0;
    return;
  }
  // The grab happens later, from an alarm, so the chosen slot is kept on the spot until then. The
  // flash starts in the meantime.
  spot.birdAlbumNoFree = slot;
  spot.alarm[kPhotoGrabAlarm] = 3;
  eng::world().create<obj_fade_camera>(0, 0, kFadeDepth + 1);
  scp_ads_banner_remove();
}

void scp_camera_grab(obj_bird_spot& spot) {
  eng::World& w = eng::world();
  const double side = kAlbumPhotoSide;
  // Centres the square on the bird. faceSideXOffset shifts it sideways only and plays no part in
  // the bubble test below.
  const double left = spot.x + spot.toyBirdX + spot.faceSideXOffset - side / 2;
  double top = spot.y + spot.toyBirdY - side / 2;
  // The test point lies 110 above the bird. When a visible bubble covers it, the square moves up
  // by 35 to take in more of the bubble; y grows downwards.
  if (bubble_covers(spot.x + spot.toyBirdX, spot.y + spot.toyBirdY - 110)) top -= 35;
  // The garden alone: the room's drawing behind the window border, without
  // the interface layer (the flash, the counter) or any button.
  eng::Canvas& c = w.canvas();
  // The surface is as large as the room, so left and top, which are room coordinates, can be used
  // directly to cut the square out of it.
  const eng::SurfaceId room = c.surface_create(w.room_width(), w.room_height());
  std::string pic;
  // If there is no surface or the drawing fails, pic stays empty, and the single check below
  // handles both along with a failed compose_picture.
  if (room != 0 && w.draw_room_layer(room, [](const eng::Instance& i) { return i.depth() > kBorderDepth; })) {
    pic = compose_picture(kAlbumPhotoSide, kAlbumPhotoSide, [&](eng::Canvas& cc) {
      cc.surface_draw_part(room, left, top, side, side, 0, 0);
    });
  }
  // Freed only after compose_picture has copied from it, and before the early return, so a failed
  // photo does not leak the surface.
  if (room != 0) c.surface_free(room);
  // A failure ends camera mode completely: the message is shown and the menu goes back to "None",
  // with no preview made.
  if (pic.empty()) {
    scp_log("photo: the garden photo could not be taken");
    scp_display_message(kPhotoNotTaken);
    global.menuArea = "None";
    global.menuTier = 0;
    return;
  }
  // The picture passes to the preview here: it draws global.newSprite and releases it in
  // on_cleanup. Another picture must not be stored under this global while a preview is open, or
  // the first would never be released.
  global.newSprite = pic;
  auto& preview = w.create<obj_photo_take_preview>(global.ww / 2, global.hh / 2, kPhotoDepth);
  preview.birdID = spot.birdID;
  preview.birdAlbumNoFree = spot.birdAlbumNoFree;
}

void obj_fade_camera::on_step() {
  // Alpha moves by 0.2 a step, so a full rise from 0 to 1 takes five steps and the fall another
  // five. The clamp keeps it from passing either end, where the tests below turn the flash round
  // or remove it.
  alpha = std::clamp(alpha + 0.2 * direction, 0.0, 1.0);
  if (direction > 0 && alpha >= 1) {
    scp_log("Hey Fade!");
    direction = -1;
  } else if (direction < 0 && alpha <= 0) {
    destroy();
  }
}

void obj_fade_camera::on_draw_gui_end(eng::Canvas& c) {
  c.rect(0, 0, global.ww, global.hh, eng::c_white, alpha);
}

// ---- the preview ----

void obj_photo_take_preview::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.push_back({"birdID", birdID});
  out.push_back({"birdAlbumNoFree", birdAlbumNoFree});
}

void obj_photo_take_preview::on_create() {
  global.menuArea = "View Photo Preview";
  global.menuTier = 1;
  // The photo is shown alone for 30 steps before the question appears. The wait also lets
  // scp_camera_grab set the bird and slot, which it does only after creating the preview.
  alarm[0] = 30;
}

void obj_photo_take_preview::on_alarm(int n) {
  if (n != 0) return;
  // The prompt gets the bird and slot in its context, so its answer can be tied to the right album
  // file.
  PromptContext ctx;
  ctx.birdID = birdID;
  ctx.birdAlbumNoFree = birdAlbumNoFree;
  scp_basic_prompt("View Photo Preview", ctx);
}

void obj_photo_take_preview::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  draw_framed_photo(c, global.newSprite, global.ww / 2.0 - kAlbumPhotoHalf, global.hh / 2.0 - kAlbumPhotoHalf,
                    kAlbumPhotoSide, "spr_album_polaroid_border");
}

void obj_photo_take_preview::on_destroy() {
  // A prompt still waiting for an answer goes with the photo it asks about.
  if (global.menuArea == "View Photo Preview") scp_close_prompts();
}

void obj_photo_take_preview::on_cleanup() {
  // Written by a yes before the preview goes, dropped otherwise.
  photo_release(global.newSprite);
  // The name is cleared with the picture, so nothing can go on drawing a sprite that has been
  // released.
  global.newSprite.clear();
}

// ---- the album list ----

void obj_bird_album_list::on_create() {
  // Must come first, since the items below are placed from scrollSurf_X. The matching end call
  // comes last, once the items and the scroll range are in place.
  scp_scroll_surface_setup(*this);
  const bool desktop = global.desktopMode == 1;
  world().create<obj_bird_album_list_ban>(global.ww / 2, desktop ? 80 : global.hh / 2 - 296, depth() - 50);
  double Y = desktop ? 250 : global.hh / 2 - 200;
  const int per_row = desktop ? 6 : 4;
  int col = 0;
  // The files are looked up once and the set is shared by all the counts below, instead of a new
  // lookup for each bird.
  const std::set<std::string> photos = photo_files_present();
  // Starts at 1 to skip the table's first row and stops at the smaller of the two heights, so a
  // birdHeight larger than the table cannot read past it.
  for (int b = 1; b < global.birdHeight && b < global.bird.height(); ++b) {
    // Birds seen once are listed as well as met ones, unlike the bird list, where only met birds
    // open.
    if (global.bird.num(b, BIRD_MET) <= 0) continue;
    // On phones the four columns stand 64, 192, 320 and 448 from the surface's left edge; on
    // desktop the six run from 100 to 850 in steps of 150.
    const double ix = scrollSurf_X + (desktop ? 100 + 150 * col : 64 + 128 * col);
    auto& item = world().create<obj_bird_album_list_item>(ix, Y + 100, depth() - 5);
    item.holder = id();
    item.birdID = static_cast<int>(global.bird.whole(b, BIRD_ID));
    // A row without a usable id falls back to its row number, so the sprite name and the photo
    // count still refer to a bird.
    if (item.birdID <= 0) item.birdID = b;
    item.albumNo = photo_album_count(item.birdID, photos);
    item.birdName = global.bird.get(b, BIRD_NAME).to_string();
    item.birdSprite = "spr_bird_idle_" + std::to_string(item.birdID);
    item.babyColor = static_cast<eng::Colour>(global.bird.whole(b, BIRD_TINT));
    // After the fourth bird on phones, or the sixth on desktop, the column returns to 0 and Y
    // moves down a row of 250.
    if (++col == per_row) {
      col = 0;
      Y += 250;
    }
  }
  // Taken after the loop because it depends on how far Y has moved down. It must be set before the
  // range is shared on the next line.
  list_max_Y = Y - scrollSurf_HEIGHT + 100;
  scp_scroll_share_range(*this);
  scp_scroll_surface_setup_end(*this);
}

void obj_bird_album_list::on_step() {
  if (global.desktopMode != 1) scp_scroll_control(*this);
}

void obj_bird_album_list::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  scp_scroll_draw(*this, c);
}

void obj_bird_album_list::on_destroy() {
  // The override replaces the holder's own clean-up, so that is called explicitly; the banner is a
  // separate object and has to be removed by name.
  obj_scroll_holder::on_destroy();
  destroy_named("obj_bird_album_list_ban");
}

void obj_bird_album_list_ban::on_create() {
  sprite_index = "spr_bird_album_list_ban";
  image_speed = 0;
  image_xscale = image_yscale = 0.8;
}

void obj_bird_album_list_item::named_fields(eng::NamedFields& out) const {
  obj_scroll_item::named_fields(out);
  out.push_back({"birdID", birdID});
  out.push_back({"albumNo", albumNo});
}

void obj_bird_album_list_item::on_create() {
  obj_scroll_item::on_create();
  sprite_index = "spr_sticker_book_bird_item";  // the entry's card, also its tap area
  image_xscale = image_yscale = 0.6;
  backFrame = static_cast<int>(world().random().range(0, 3));
}

void obj_bird_album_list_item::on_left_release() {
  // was_tap separates a tap from a drag that scrolls the list, and the area check ignores taps
  // once another screen is in front.
  if (!tappable() || !was_tap() || global.menuArea != "Bird Album List" || !photo_input_free()) return;
  // Carries the bird across the fade, so it must be set before the transition starts. The "Profile
  // From Album" fade reads the same global to reopen the bird's profile.
  global.tempBirdID = birdID;
  scp_snd_btn_click();
  scp_fade_transition("Bird Album Photos", kFadeBlack, 0.1);
}

// Draws at the position passed in rather than at the item's own x and y. The tinted colour layer
// goes under the bird sprite, so the order of these calls matters.
void obj_bird_album_list_item::draw_item(eng::Canvas& c, double ix, double iy) {
  c.sprite(sprite_index, 0, {ix, iy, image_xscale, image_yscale, 0, eng::c_white, 1});
  c.sprite("spr_bcolor_idle", 0, {ix, iy - 4, 0.8, 0.8, 0, babyColor, 1});
  c.sprite(birdSprite, 0, {ix, iy - 4, 0.8, 0.8, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text_outline(ix, iy - 60, birdName, 3, kBrown, 8, 0.55, 0.55);
  c.set_colour(kBrown);
  c.text(ix, iy + 52, std::to_string(albumNo) + " / 9", 0.7, 0.7);
}

// ---- the album page ----

obj_bird_albums& scp_open_bird_album(int bird) {
  // The returned page has no frames or banner yet. They come from build when its alarm fires, and
  // by then birdID is set.
  auto& page = eng::world().create<obj_bird_albums>(global.ww / 2, global.hh / 2, kPhotoDepth);
  page.birdID = bird;
  return page;
}

void obj_bird_albums::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.push_back({"birdID", birdID});
}

// The creator names the bird right after making the page, so the frames come two frames later.
void obj_bird_albums::on_create() { alarm[0] = 2; }

void obj_bird_albums::on_alarm(int n) {
  if (n == 0) build();
}

void obj_bird_albums::build() {
  eng::World& w = world();
  // Clears frames and banner first, so building again does not stack a second set on the first.
  w.destroy_all<obj_album_frame, obj_album_ban>();
  const bool desktop = global.desktopMode == 1;
  // The gap is measured between frame centres, so it must stay larger than the side. At a width of
  // 560 on phones the gap is 160 and the side 140, which leaves 20 between frames.
  const double gap = desktop ? global.ww / 8.0 : global.ww / 3.5;
  const double side = desktop ? global.ww / 9.0 : global.ww / 4.0;
  for (int k = 1; k <= kAlbumSlots; ++k) {
    // Slots run from 1, row by row, with slot 5 at the page's centre. Slot 6 gives col 2 and row
    // 1, so it sits one gap to the right of the centre.
    const int col = (k - 1) % 3, row = (k - 1) / 3;
    auto& f = w.create<obj_album_frame>(x + (col - 1) * gap, y + (row - 1) * gap, depth() - 1);
    f.side = side;
    f.imageID = k;
    f.birdID = birdID;
    // Each frame loads under a fresh name, so the pictures do not replace one another. When the
    // load fails the frame stays inactive and ignores taps.
    const std::string name = photo_new_sprite_name();
    if (photo_load(photo_album_file(birdID, k), name)) {
      f.imageSprite = name;
      f.imageActive = 1;
    }
  }
  auto& ban = w.create<obj_album_ban>(x, desktop ? 120 : 100, depth() - 2);
  ban.birdID = birdID;
  // A bird outside the table leaves the banner without a name instead of reading a missing row.
  if (birdID > 0 && birdID < global.bird.height()) ban.birdName = global.bird.get(birdID, BIRD_NAME).to_string();
  ban.birdSprite = "spr_bird_idle_" + std::to_string(birdID);
}

void obj_bird_albums::on_destroy() {
  destroy_named("obj_album_frame");
  destroy_named("obj_album_ban");
}

void obj_album_ban::on_create() {
  sprite_index = "spr_album_ban";
  image_speed = 0;
  image_xscale = image_yscale = 0.8;
}

void obj_album_ban::on_draw(eng::Canvas& c) {
  draw_self(c);
  c.sprite(birdSprite, 0, {x - 140, y - 4, 0.5, 0.5, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text_outline(x + 20, y - 4, birdName, 3, kBrown, 8, 0.8, 0.8);
}

void obj_album_frame::on_left_release() {
  // Both areas show the same page; they differ only in where it was opened from, which the viewer
  // needs for the way back.
  const bool page_area = global.menuArea == "Bird Album From Photos" || global.menuArea == "Bird Album";
  if (imageActive != 1 || canPress != 1 || !page_area || !photo_input_free()) return;
  scp_snd_btn_click();
  // The viewer's on_create runs before the fields below are filled, so it can use the menu area
  // but not the image or the bird.
  auto& v = world().create<obj_display_image_album>(global.ww / 2, global.hh / 2, kPhotoDepth - 20);
  v.imageID = imageID;
  v.imageSprite = imageSprite;  // the frame keeps the picture; the viewer shows it
  v.imageActive = imageActive;
  v.birdID = birdID;
  // Blocks every frame, not just this one, so a tap over the viewer cannot open a second. The back
  // step from the viewer runs the album_frames_pressable hook.
  world().for_each<obj_album_frame>([](obj_album_frame& f) { f.canPress = 0; });
}

// ---- the album viewer ----

namespace {

obj_display_image_album* album_viewer() { return eng::world().find<obj_display_image_album>(); }

// Also handed to the "no" answer, so the pair is placed the same way after a declined delete as
// when the viewer opens.
void make_album_delete_share() {
  place_viewer_buttons<obj_display_album_delete, obj_display_share_birdalbum>(album_viewer(), 90, 230);
}

}  // namespace

void obj_display_image_album::on_create() {
  // The old area is read to choose the new one, so the viewer's area remembers which way the album
  // was entered. The back step and the "yes" button both turn it back into the matching page area.
  global.menuArea = global.menuArea == "Bird Album From Photos" ? "View Image Album" : "View Image Album Profile";
  make_album_delete_share();
}

void obj_display_image_album::on_destroy() {
  // The two answer buttons are included because the viewer can close while the delete question is
  // still up.
  for (const char* t : {"obj_display_album_delete", "obj_display_share_birdalbum", "obj_display_delete_album_YES",
                        "obj_display_delete_album_NO"})
    destroy_named(t);
}

// Only the name is dropped. The picture belongs to the frame that opened the viewer and must not
// be released here.
void obj_display_image_album::on_cleanup() { imageSprite.clear(); }

void obj_display_image_album::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  draw_framed_photo(c, imageSprite, x - kAlbumPhotoHalf, y - kAlbumPhotoHalf, kAlbumPhotoSide,
                    "spr_album_polaroid_border");
}

void obj_display_album_delete::on_create() { start_as("spr_display_delete", 5); }

void obj_display_album_delete::on_left_release() {
  // Nothing is deleted yet: this puts up the yes and no buttons, and the file goes only when yes
  // is released.
  if (can_act())
    ask_photo_delete<obj_display_delete_album_YES, obj_display_delete_album_NO>(*this, album_viewer(),
                                                                                "obj_display_share_birdalbum");
}

void obj_display_share_birdalbum::on_create() {
  start_as("spr_display_share", 5);
  // Desktop has no sharing, so the button removes itself as soon as it is made.
  if (global.desktopMode == 1) destroy();
}

void obj_display_share_birdalbum::on_left_release() {
  if (!can_act()) return;
  scp_snd_btn_click();
  // The file is worked out from bird and slot, the same pair build used to load the frame.
  if (obj_display_image_album* v = album_viewer()) scp_share_photo(photo_album_file(v->birdID, v->imageID));
}

void obj_display_delete_album_YES::on_create() { start_as("spr_photo_btn_yes"); }

void obj_display_delete_album_YES::on_draw(eng::Canvas& c) {
  // The question is drawn by the "yes" button itself, so it disappears together with that button.
  draw_photo_notice(c, y - 130, "Are you sure you want to delete this image? This cannot be undone.");
  obj_photo_btn::on_draw(c);
}

void obj_display_delete_album_YES::on_left_release() {
  if (!can_act()) return;
  scp_snd_btn_click();
  obj_display_image_album* v = album_viewer();
  if (!v) return;
  // Bird, slot and origin are copied first, because destroying the viewer ends the object they
  // come from. Its on_destroy also removes this button, so the steps after it use only these
  // locals.
  const int bird = v->birdID, slot = v->imageID;
  const bool from_list = global.menuArea == "View Image Album";
  photo_delete(photo_album_file(bird, slot));
  v->destroy();
  // The page is replaced rather than patched: the new one reads the files again, so the deleted
  // slot comes up empty and the frames can be pressed.
  destroy_named("obj_bird_albums");
  scp_open_bird_album(bird);
  // Frames take taps only in these two areas, so this must be set for the new page to respond, and
  // it keeps the way back that the player came by.
  global.menuArea = from_list ? "Bird Album From Photos" : "Bird Album";
}

void obj_display_delete_album_NO::on_create() { start_as("spr_photo_btn_no"); }

void obj_display_delete_album_NO::on_left_release() {
  // Declining passes on the "yes" button's name and the function that makes the delete and share
  // pair, and the photo file is left as it is.
  if (can_act()) decline_photo_delete(*this, "obj_display_delete_album_YES", make_album_delete_share);
}

}  // namespace game
