// The crop screen: an imported picture under a fixed photo frame, dragged,
// turned in quarter turns and zoomed; OK takes the part inside the frame and
// asks whether to keep it. Only Yes writes the photo into the first free
// gallery slot and opens the viewer on it.
#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/album/photos.h"
#include "game/frame/alerts.h"
#include "game/frame/button_start.h"
#include "game/frame/feather_counter.h"
#include "game/frame/log.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/photo_files.h"

namespace game {

namespace {

obj_image_captured* crop_screen() { return eng::world().find<obj_image_captured>(); }

double corner_x() { return global.ww / 2.0 - kGalleryPhotoHalf; }
double corner_y() { return global.hh / 2.0 - kGalleryPhotoHalf; }

template <class T>
T& make_once(double x, double y, int depth) {
  if (T* t = eng::world().find<T>()) return *t;
  return eng::world().create<T>(x, y, depth);
}

// The first slot whose present flag is 0, or 0 when every slot is taken.
int first_free_slot() {
  for (int k = 1; k < global.galleryHeight && k < global.gallery.height(); ++k)
    if (global.gallery.whole(k, 2) == 0) return k;
  return 0;
}

}  // namespace

double scp_crop_next_rotation(double angle) {
  if (angle == 0) return 270;
  if (angle == 270) return 180;
  if (angle == 180) return 90;
  if (angle == 90) return 0;
  return 270;
}

double scp_crop_zoom(double scale, double step) {
  // Whole tenths, so that repeated steps land on 0.1 and 2 exactly.
  return std::clamp(std::round((scale + step) * 10) / 10, 0.1, 2.0);
}

void obj_image_captured::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.push_back({"State", State});
  out.push_back({"IMAGE_ROTATE", IMAGE_ROTATE});
  out.push_back({"SCALE", SCALE});
  out.push_back({"galleryID", galleryID});
}

void obj_image_captured::on_create() {
  destroy_named("obj_photos");
  x = global.midPosX;
  y = global.midPosY;
  grab = 0;
  const bool desktop = global.desktopMode == 1;
  IMAGE_ROTATE = desktop ? 0 : 270;
  SCALE = desktop ? 1 : 0.5;
  State = "Take Photo";
  global.menuArea = "Import Photo";
  if (FeatherCounter* f = feather_counter()) f->drawFeathers = 0;
  galleryID = first_free_slot();
  destroy_named("obj_camera_picker_controller");
  if (galleryID == 0) {
    // No free slot: nothing could be kept, so the import is refused here.
    scp_log("Import: no free gallery slot");
    navigation_hooks().npc_popup(std::string("Gallery Full"));
    destroy();
    eng::world().create<obj_gallery>(global.ww / 2, global.hh / 2, kPhotoDepth);
    return;
  }
  make_take_controls(330);
}

void obj_image_captured::make_take_controls(double buttons_dy) {
  const double cx = global.ww / 2.0, cy = global.hh / 2.0;
  const int d = depth() - 2;
  make_once<obj_camera_crop_area>(corner_x(), corner_y(), depth() - 1);
  make_once<obj_btn_zoomout>(cx - 200, cy - buttons_dy, d);
  make_once<obj_btn_orientation>(cx, cy - buttons_dy, d);
  make_once<obj_btn_zoomin>(cx + 200, cy - buttons_dy, d);
  make_once<obj_btn_crop_ok>(cx, cy + kCropButtonsDy, d);
}

void obj_image_captured::on_global_left_press() {
  if (State != "Take Photo" || global.menuArea != "Import Photo") return;
  grab = 1;
  xx = x - world().input().mouse_x;
  yy = y - world().input().mouse_y;
}

void obj_image_captured::on_global_left_release() { grab = 0; }

void obj_image_captured::on_step() {
  if (State == "Take Photo" && grab == 1) {
    x = world().input().mouse_x + xx;
    y = world().input().mouse_y + yy;
  }
}

std::string obj_image_captured::compose_crop() const {
  const double left = corner_x(), top = corner_y();
  const double px = x, py = y, s = SCALE, a = IMAGE_ROTATE;
  const std::string pic = picture;
  return compose_picture(kGalleryPhotoSide, kGalleryPhotoSide, [&](eng::Canvas& c) {
    c.sprite(pic, 0, {px - left, py - top, s, s, a, eng::c_white, 1});
  });
}

void obj_image_captured::on_alarm(int n) {
  eng::World& w = world();
  if (n == 0 && State == "Cropped") {
    // The question replaces the controls.
    destroy_named("obj_btn_orientation");
    destroy_named("obj_btn_zoomin");
    destroy_named("obj_btn_zoomout");
    double bx = global.ww / 2.0, by = global.hh / 2.0 + kCropButtonsDy;
    if (auto* ok = w.find<obj_btn_crop_ok>()) bx = ok->x, by = ok->y;
    w.create<obj_photos_cut_YES>(bx - 100, by, depth() - 2);
    w.create<obj_photos_cut_NO>(bx + 100, by, depth() - 2);
    destroy_named("obj_btn_crop_ok");
  } else if (n == 1 && State == "Take Photo") {
    make_take_controls(340);
    destroy_named("obj_photos_cut_YES");
    destroy_named("obj_photos_cut_NO");
  }
}

void obj_image_captured::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  if (State == "Take Photo") {
    c.sprite(picture, 0, {x, y, SCALE, SCALE, IMAGE_ROTATE, eng::c_white, 1});
  } else {
    draw_framed_photo(c, global.newSprite, corner_x(), corner_y(), kGalleryPhotoSide, "spr_photo_polaroid_border");
  }
}

void obj_image_captured::on_destroy() {
  for (const char* t : {"obj_btn_zoomin", "obj_btn_zoomout", "obj_btn_orientation", "obj_camera_crop_area",
                        "obj_btn_crop_ok", "obj_photos_cut_YES", "obj_photos_cut_NO"})
    destroy_named(t);
}

void obj_image_captured::on_cleanup() {
  photo_release(picture);
  picture.clear();
  // A crop not kept goes with the screen.
  if (State == "Cropped" && !global.newSprite.empty()) {
    photo_release(global.newSprite);
    global.newSprite.clear();
  }
}

void obj_camera_crop_area::on_draw(eng::Canvas& c) {
  c.sprite("spr_photo_polaroid_border", 0, {x, y, 1, 1, 0, eng::c_white, 0.8});
}

// ---- buttons ----

void obj_btn_orientation::on_create() { start_button(*this, "spr_btn_orientation"); }

void obj_btn_orientation::on_left_release() {
  obj_image_captured* s = crop_screen();
  if (!s || s->State != "Take Photo") return;
  scp_snd_btn_click();
  s->IMAGE_ROTATE = scp_crop_next_rotation(s->IMAGE_ROTATE);
}

void obj_btn_zoomin::on_create() { start_button(*this, "spr_btn_zoomin"); }

void obj_btn_zoomin::on_left_release() {
  obj_image_captured* s = crop_screen();
  if (!s || s->State != "Take Photo") return;
  scp_snd_btn_click();
  s->SCALE = scp_crop_zoom(s->SCALE, 0.1);
}

void obj_btn_zoomout::on_create() { start_button(*this, "spr_btn_zoomout"); }

void obj_btn_zoomout::on_left_release() {
  obj_image_captured* s = crop_screen();
  if (!s || s->State != "Take Photo") return;
  scp_snd_btn_click();
  s->SCALE = scp_crop_zoom(s->SCALE, -0.1);
}

void obj_btn_crop_ok::on_create() { start_button(*this, "spr_btn_crop_ok"); }

void obj_btn_crop_ok::on_left_release() {
  obj_image_captured* s = crop_screen();
  if (!s || s->State != "Take Photo") return;
  scp_snd_btn_click();
  // The picture as the player placed it, alone: the frame, the buttons and
  // anything else on the screen stay out of the photo.
  const std::string pic = s->compose_crop();
  s->x = global.midPosX;
  s->y = global.midPosY;
  s->grab = 0;
  if (pic.empty()) {
    scp_log("photo: the crop could not be made");
    scp_display_message(kPhotoWriteFailed);
    return;
  }
  photo_release(global.newSprite);
  global.newSprite = pic;
  s->State = "Cropped";
  s->alarm[0] = 4;
}

void obj_photos_cut_YES::on_create() { start_button(*this, "spr_photo_btn_yes"); }

void obj_photos_cut_YES::on_draw(eng::Canvas& c) {
  draw_photo_notice(c, y - 130, "Crop this picture like this? This cannot be undone.");
  obj_generic_btn::on_draw(c);
}

void obj_photos_cut_YES::on_left_release() {
  obj_image_captured* s = crop_screen();
  if (!s || s->State != "Cropped" || world().exists<obj_crop_save>()) return;
  scp_snd_btn_click();
  world().create<obj_crop_save>(global.ww / 2, global.hh / 2, s->depth() - 10).start(s->galleryID, global.newSprite);
}

void obj_crop_save::start(int slot, const std::string& picture) {
  slot_ = slot;
  picture_ = picture;
  job_ = std::make_shared<Job>();
  const eng::Pixels* px = eng::sprites().pixels(picture, 0);
  if (!px) {
    run_veiled(nullptr);  // nothing to write: taken as a failed write in the next step
    return;
  }
  // The veil stands over the question and holds its buttons until the file is written.
  run_veiled([job = job_, pixels = *px, file = photo_gallery_file(slot)] {
    job->ok = photo_write_pixels(pixels, file, &job->error);
  });
}

void obj_crop_save::finish() {
  obj_image_captured* s = crop_screen();
  if (!job_->ok) {
    if (!job_->error.empty()) eng::log_line("photo: could not save " + photo_gallery_file(slot_) + ": " + job_->error);
    // Nothing was kept: the slot stays free and the player may try again or leave.
    scp_log("photo: the crop could not be saved");
    scp_display_message(kPhotoWriteFailed);
    if (!s) return;
    s->State = "Take Photo";
    photo_release(picture_);
    if (global.newSprite == picture_) global.newSprite.clear();
    s->alarm[1] = 3;
    return;
  }
  if (!s) return;  // the screen went while the file was written; the gallery reads the file when it opens
  scp_gallery_keep(slot_, picture_);
  s->State = "Kept";  // the picture now belongs to the viewer
  scp_open_gallery_viewer(slot_, picture_, 1);
  s->destroy();
}

void obj_photos_cut_NO::on_create() { start_button(*this, "spr_photo_btn_no"); }

void obj_photos_cut_NO::on_left_release() {
  obj_image_captured* s = crop_screen();
  scp_snd_btn_close();
  if (!s || s->State != "Cropped") return;
  s->State = "Take Photo";
  photo_release(global.newSprite);
  global.newSprite.clear();
  s->alarm[1] = 3;
}

}  // namespace game
