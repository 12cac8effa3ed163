// The gallery of imported pictures: its slot table, the 3 by 3 grid of
// frames, and the viewer with Delete, Share (phone layout) and Decorate.
#include "game/album/gallery.h"

#include <cmath>
#include <string>

#include "engine/files.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/album/photo_viewer.h"
#include "game/album/photos.h"
#include "game/frame/alerts.h"
#include "game/frame/feather_counter.h"
#include "game/frame/log.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/photo_files.h"
#include "platform/share.h"

namespace game {

namespace {

// The slot row's held picture (column 1), released.
void release_slot_picture(int slot) {
  if (slot < 1 || slot >= global.gallery.height()) return;
  // Column 1 holds a sprite name as text, or the number 0 when the slot has no loaded picture.
  // Writing 0 back after the release keeps a freed name from being used or released again.
  const eng::Value& held = global.gallery.get(slot, 1);
  if (held.is_text()) photo_release(held.text());
  global.gallery.set(slot, 1, 0);
}

// Nine frames in rows of three around (cx, cy), frame k for slot k.
template <class Frame>
void make_frames(double cx, double cy, int depth, const std::function<void(Frame&, int)>& fill) {
  const bool desktop = global.desktopMode == 1;
  const double gap = desktop ? global.ww / 8.0 : global.ww / 3.5;
  const double side = desktop ? global.ww / 9.0 : global.ww / 4.0;
  for (int k = 1; k <= 9; ++k) {
    // Slots count from 1, so 1 is taken off first: frame 6 gets column 2, row 1, the right end of
    // the middle row. Subtracting 1 from column and row below centres the grid on (cx, cy).
    const int col = (k - 1) % 3, row = (k - 1) / 3;
    auto& f = eng::world().create<Frame>(cx + (col - 1) * gap, cy + (row - 1) * gap, depth);
    f.side = side;
    f.imageID = k;
    fill(f, k);
  }
}

}  // namespace

// Only the picture follows side; the border is drawn at its own size, so side has to suit the
// border sprite. An empty picture leaves the border alone, and the border goes on last to lie over
// the picture.
void draw_framed_photo(eng::Canvas& c, const std::string& picture, double left, double top, double side,
                       const std::string& border) {
  if (!picture.empty()) c.sprite_stretched(picture, 0, left, top, side, side);
  c.sprite(border, 0, {left, top, 1, 1, 0, eng::c_white, 1});
}

namespace {

}  // namespace

void draw_photo_notice(eng::Canvas& c, double y, const std::string& text) {
  c.sprite("spr_photo_notice", 0, {global.ww / 2.0, y, 1, 1, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown);
  // The wrap width is given before scaling: 220 / 0.8 = 275, which comes out 220 wide on screen at
  // scale 0.8.
  c.text(global.ww / 2.0, y, text, 0.8, 0.8, 220 / 0.8);
}

namespace {

constexpr const char* kDeleteQuestion = "Are you sure you want to delete this image? This cannot be undone.";

}  // namespace

// ---- frames ----

void obj_photo_frame_base::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.push_back({"imageID", imageID});
  out.push_back({"imageActive", imageActive});
}

void obj_photo_frame_base::on_create() { image_speed = 0; }

// Tests the drawn square, since side differs between the layouts and the picture is stretched to
// it. The edges are outside: with side 160 at x 500, presses count strictly between 420 and 580.
bool obj_photo_frame_base::hit(double px, double py) const {
  return std::fabs(px - x) < side / 2 && std::fabs(py - y) < side / 2;
}

void obj_photo_frame_base::on_draw(eng::Canvas& c) {
  const double l = x - side / 2, t = y - side / 2;
  // The picture fills the border's window only: drawn over the whole card,
  // its square corners would stand out of the card's rounded ones.
  const double in = side * kFrameWindowInset, w = side - 2 * in;
  if (imageActive == 1 && !imageSprite.empty())
    c.sprite_stretched(imageSprite, 0, l + in, t + in, w, w);
  else
    c.sprite_stretched("spr_photo_frame_empty", 0, l + in, t + in, w, w);
  c.sprite_stretched("spr_photo_frame_border", 0, l, t, side, side);
}

void obj_photo_frame_base::on_cleanup() { photo_release(take_picture()); }

// Hands the sprite over: the caller gets the name and must see to its release, while the emptied
// field stops this frame's on_cleanup from releasing a picture now shown elsewhere.
std::string obj_photo_frame_base::take_picture() {
  std::string p = imageSprite;
  imageSprite.clear();
  return p;
}

void obj_photo_frame::on_left_release() {
  if (global.gameIsPaused != 0 || imageActive != 1 || global.menuArea != "Photos Gallery" || !photo_input_free())
    return;
  scp_snd_btn_click();
  // Destroying the gallery takes this frame with it, so the slot, the flag and the picture go to
  // the viewer first. Without take_picture the frame's cleanup would release the sprite the viewer
  // is drawing.
  const int slot = imageID, active = imageActive;
  scp_open_gallery_viewer(slot, take_picture(), active);
  destroy_named("obj_gallery");
}

// ---- the gallery ----

void obj_gallery::on_create() {
  global.menuArea = "Photos Gallery";
  if (FeatherCounter* f = feather_counter()) f->drawFeathers = 0;
  world().create<obj_photos_gallery_ban>(x, global.desktopMode == 1 ? 120 : 100, depth() - 1);
  make_frames<obj_photo_frame>(x, y, depth() - 1, [](obj_photo_frame& f, int k) {
    release_slot_picture(k);
    // A file that does not decode shows as an empty frame, and its slot is
    // free for the next import to write over.
    const std::string name = photo_new_sprite_name();
    if (photo_load(photo_gallery_file(k), name)) {
      f.imageSprite = name;
      f.imageActive = 1;
    } else {
      f.imageActive = 0;
    }
    // Column 2 records whether the slot is taken, 1 only if its file decoded. The bound covers a
    // table with fewer rows than the nine frames.
    if (k < global.gallery.height()) global.gallery.set(k, 2, f.imageActive);
  });
}

void obj_gallery::on_destroy() {
  destroy_named("obj_photo_frame");
  destroy_named("obj_photos_gallery_ban");
}

void obj_gallery::on_async(const eng::AsyncEvent& e) {
  if (global.menuArea == "Photos Gallery") scp_import_dropped(e);
}

void obj_photos_gallery_ban::on_create() {
  sprite_index = "spr_photos_gallery_ban";
  image_speed = 0;
  // On phones the full-width ribbon would reach under the menu button at the
  // top right; it is drawn at the album page's size there.
  if (global.desktopMode == 0) image_xscale = image_yscale = 0.8;
}

// ---- the viewer ----

void scp_gallery_keep(int slot, const std::string& picture) {
  // Column 0 repeats the slot number, 1 holds the picture name, 2 the taken flag. The row is not
  // bounds-checked here; the decorate save checks it before calling.
  global.gallery.set(slot, 0, slot);
  global.gallery.set(slot, 1, picture);
  global.gallery.set(slot, 2, 1);
}

// The viewer owns the picture from here on and releases it in its cleanup. Its fields are filled
// after create, so its on_create can rely only on position and depth.
obj_display_image& scp_open_gallery_viewer(int slot, const std::string& picture, int active) {
  auto& v = eng::world().create<obj_display_image>(global.ww / 2, global.hh / 2, kPhotoDepth);
  v.imageID = slot;
  v.imageSprite = picture;
  v.imageActive = active;
  return v;
}

void obj_display_image::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.push_back({"imageID", imageID});
  out.push_back({"imageActive", imageActive});
}

void obj_display_image::on_create() {
  global.menuArea = "View Image";
  place_viewer_buttons<obj_display_delete, obj_display_share>(this, 200, 315);
  world().create<obj_photos_btn_decorate>(x, y + 315, depth() - 2);
}

void obj_display_image::on_destroy() {
  for (const char* t : {"obj_display_delete", "obj_display_share", "obj_photos_btn_decorate", "obj_display_delete_YES",
                        "obj_display_delete_NO"})
    destroy_named(t);
}

void obj_display_image::on_cleanup() {
  // The picture may also stand in the slot table (a crop or a decorate save made it).
  const std::string p = take_picture();
  if (!p.empty()) {
    // Every row naming this sprite is cleared before the release, so that the table does not keep
    // the name of a freed picture.
    for (int k = 1; k < global.gallery.height(); ++k)
      if (global.gallery.get(k, 1).is_text() && global.gallery.get(k, 1).text() == p) global.gallery.set(k, 1, 0);
    photo_release(p);
  }
}

std::string obj_display_image::take_picture() {
  std::string p = imageSprite;
  imageSprite.clear();
  return p;
}

void obj_display_image::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  draw_framed_photo(c, imageSprite, x - kGalleryPhotoHalf, y - kGalleryPhotoHalf, kGalleryPhotoSide,
             "spr_photo_polaroid_border");
}

namespace {

obj_display_image* gallery_viewer() { return eng::world().find<obj_display_image>(); }

// Takes no arguments so that decline_photo_delete can call it through a plain function pointer; it
// looks the viewer up anew and makes nothing if there is none.
void make_gallery_delete_share() {
  place_viewer_buttons<obj_display_delete, obj_display_share>(gallery_viewer(), 200, 315);
}

}  // namespace

void scp_share_photo(const std::string& file) {
  const std::string pic = photo_new_sprite_name();
  // Reads the slot's file again instead of borrowing the viewer's sprite, so the share has a
  // sprite of its own to release and the viewer's is untouched.
  if (!photo_load(file, pic)) {
    scp_log("share: no photo to share");
    return;
  }
  const bool ok = photo_write(pic, kShareCopy);
  // Released before ok is tested, so a failed write drops the temporary sprite too.
  photo_release(pic);
  if (!ok) {
    scp_display_message(kPhotoWriteFailed);
    return;
  }
  platform::share_image(kShareCopy);
}

void obj_display_delete::on_create() { start_as("spr_display_delete", 5); }

void obj_display_delete::on_left_release() {
  if (can_act())
    ask_photo_delete<obj_display_delete_YES, obj_display_delete_NO>(*this, gallery_viewer(), "obj_display_share");
}

// Removing itself here lets place_viewer_buttons create both buttons on either layout without a
// test.
void obj_display_share::on_create() {
  start_as("spr_display_share", 5);
  // The desktop has no share sheet.
  if (global.desktopMode == 1) destroy();
}

void obj_display_share::on_left_release() {
  if (!can_act()) return;
  scp_snd_btn_click();
  if (obj_display_image* v = gallery_viewer()) scp_share_photo(photo_gallery_file(v->imageID));
}

void obj_photos_btn_decorate::on_create() {
  obj_photo_btn::on_create();
  sprite_index = "spr_photos_btn_decorate";
}

void obj_photos_btn_decorate::on_left_release() {
  if (!can_act()) return;
  obj_display_image* v = gallery_viewer();
  if (!v || v->imageActive != 1) return;
  scp_snd_btn_click();
  // Creating the decorate screen makes its menu area current; the picture then moves across by
  // take_picture, which must come before the viewer is destroyed or its cleanup would release the
  // sprite.
  auto& d = world().create<obj_decorate_image>(global.ww / 2, global.hh / 2, kPhotoDepth);
  d.imageID = v->imageID;
  d.imageActive = v->imageActive;
  d.imageSprite = v->take_picture();
  v->destroy();
}

void obj_display_delete_YES::on_create() { start_as("spr_photo_btn_yes"); }

void obj_display_delete_YES::on_draw(eng::Canvas& c) {
  draw_photo_notice(c, y - 130, kDeleteQuestion);
  obj_photo_btn::on_draw(c);
}

void obj_display_delete_YES::on_left_release() {
  if (!can_act()) return;
  scp_snd_btn_click();
  obj_display_image* v = gallery_viewer();
  const int slot = v ? v->imageID : 0;
  if (slot >= 1 && slot < global.gallery.height()) {
    global.gallery.set(slot, 1, 0);
    global.gallery.set(slot, 2, 0);
  }
  // The file has to go before the new gallery is created, because obj_gallery::on_create loads the
  // nine files afresh and would show the photo again.
  photo_delete(photo_gallery_file(slot));
  if (v) v->destroy();
  world().create<obj_gallery>(global.ww / 2, global.hh / 2, kPhotoDepth);
}

void obj_display_delete_NO::on_create() { start_as("spr_photo_btn_no"); }

void obj_display_delete_NO::on_left_release() {
  if (can_act()) decline_photo_delete(*this, "obj_display_delete_YES", make_gallery_delete_share);
}

}  // namespace game
