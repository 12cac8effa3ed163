// The debug photo test: a draggable frame and a shoot button that save the
// screen under the frame, to check what a garden photo's window takes in.
#include "engine/files.h"
#include "engine/input.h"
#include "engine/world.h"
#include "game/album/photos.h"
#include "game/frame/button_start.h"
#include "game/frame/log.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/saves/photo_files.h"

namespace game {

namespace {

constexpr int kShotAlarm = 0;
constexpr int kShowAlarm = 1;

}  // namespace

void obj_photo_shoot::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.push_back({"grab", grab});
}

void obj_photo_shoot::on_create() {
  // The frame's window has its top-left corner at the sprite's origin.
  sprite_index = "spr_album_polaroid_border";
  image_speed = 0;
  world().create<obj_photo_takepic>(100, 100, depth() - 1);
}

void obj_photo_shoot::on_left_press() {
  grab = 1;
  grabX = x - world().input().mouse_x;
  grabY = y - world().input().mouse_y;
}

void obj_photo_shoot::on_global_left_release() { grab = 0; }

void obj_photo_shoot::on_step() {
  if (grab != 1 || !world().input().left_down) return;
  x = world().input().mouse_x + grabX;
  y = world().input().mouse_y + grabY;
}

void obj_photo_shoot::shoot() {
  visible = false;
  grab = 0;
  alarm[kShotAlarm] = 3;
  alarm[kShowAlarm] = 10;
}

void obj_photo_shoot::on_alarm(int n) {
  if (n == kShowAlarm) {
    visible = true;
    return;
  }
  if (n != kShotAlarm) return;
  // The last frame drawn no longer shows the frame itself.
  eng::Canvas& c = world().canvas();
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const auto path = eng::files::resolve(kPhotoTestFile);
  if (!path || !c.save_png(0, left, top, kAlbumPhotoSide, kAlbumPhotoSide, *path))
    scp_log("Photo test: " + std::string(kPhotoTestFile) + " could not be written");
  const std::string pic = photo_new_sprite_name();
  if (c.capture_sprite(0, left, top, kAlbumPhotoSide, kAlbumPhotoSide, pic)) {
    photo_release(global.newSprite);
    global.newSprite = pic;
  }
  world().create<obj_fade_camera>(0, 0, depth() - 2);
}

void obj_photo_shoot::on_destroy() { destroy_named("obj_photo_takepic"); }

void obj_photo_takepic::on_create() { start_button(*this, "spr_menu_btn_camera"); }

void obj_photo_takepic::on_left_release() {
  obj_photo_shoot* frame = world().find<obj_photo_shoot>();
  // A shot under way finishes before the next.
  if (!frame || !frame->visible) return;
  scp_snd_btn_click();
  frame->shoot();
}

}  // namespace game
