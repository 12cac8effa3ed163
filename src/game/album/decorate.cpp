// The decorate screen: one gallery photo in its frame with stickers over it;
// Save asks first, then writes the photo with its stickers (and nothing else
// of the screen) over the slot's file and opens the viewer on it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/album/photos.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/alerts.h"
#include "game/frame/button_start.h"
#include "game/frame/log.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/photo_files.h"

namespace game {

namespace {

obj_decorate_image* decorate_screen() { return eng::world().find<obj_decorate_image>(); }

double corner_x() { return global.ww / 2.0 - kGalleryPhotoHalf; }
double corner_y() { return global.hh / 2.0 - kGalleryPhotoHalf; }

// A sticker book opens in front of its button and of the active sticker's
// adjust buttons, which take no presses while a book is open.
int book_depth(const eng::Instance& button) {
  int d = button.depth() - 10;
  eng::world().for_each<obj_sticker_adjust>([&](obj_sticker_adjust& b) { d = std::min(d, b.depth() - 10); });
  return d;
}

constexpr const char* kSaveQuestion = "Are you sure you want to save this image? This cannot be undone.";

// A sticker book button's press: with the decorate screen free, the book
// Book opens over it as menu area `area`.
template <class Book>
void open_book(obj_generic_btn& button, const char* area) {
  if (global.gameIsPaused != 0) return;
  scp_snd_btn_click();
  if (global.menuArea != "Decorate Image") return;
  global.menuArea = area;
  eng::world().create<Book>(global.ww / 2.0, global.hh / 2.0 + 32, book_depth(button));
}

}  // namespace

void obj_decorate_image::on_create() {
  global.menuArea = "Decorate Image";
  make_buttons();
  world().create<obj_decorate_crop_area>(corner_x(), corner_y(), depth());
  // The birds' sticker book, which its button opens at once: its banner, and
  // the birds of the rows its first frame draws (the desktop's four rows of
  // six, the phone's three of four).
  std::vector<std::string> book = {"spr_bird_birdsticker_ban", "spr_add_bird_btn"};
  const size_t birds = global.desktopMode == 1 ? 24 : 12;
  for (int b = 1; b < global.birdHeight && b < global.bird.height() && book.size() < 2 + birds; ++b)
    if (global.bird.num(b, BIRD_MET) > 0) {
      const int id = static_cast<int>(global.bird.whole(b, BIRD_ID));
      book.push_back("spr_bird_idle_" + std::to_string(id > 0 ? id : b));
    }
  world().canvas().paint_offered(book);
}

void obj_decorate_image::make_buttons() {
  eng::World& w = world();
  const double cx = global.ww / 2.0, cy = global.hh / 2.0;
  const int d = depth() - 30;
  // Below the photo's lower strip and, on phones, below the sticker books'
  // frame, which would otherwise cover the buttons' tops while a book is open.
  const double by = cy + kCropButtonsDy;
  if (!w.exists<obj_decorate_btn_birds>()) w.create<obj_decorate_btn_birds>(cx - 200, by, d);
  if (!w.exists<obj_photo_save>()) w.create<obj_photo_save>(cx, by, d);
  if (!w.exists<obj_decorate_btn_stickers>()) w.create<obj_decorate_btn_stickers>(cx + 200, by, d);
}

void obj_decorate_image::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  draw_framed_photo(c, imageSprite, corner_x(), corner_y(), kGalleryPhotoSide, "spr_photo_polaroid_border");
}

std::string obj_decorate_image::compose_decorated() const {
  const double left = corner_x(), top = corner_y();
  // The stickers as drawn: farthest first, ties in creation order.
  std::vector<obj_sticker_base*> stickers;
  eng::World& w = eng::world();
  w.for_each<obj_sticker_base>([&](obj_sticker_base& s) {
    if (s.visible) stickers.push_back(&s);
  });
  std::stable_sort(stickers.begin(), stickers.end(),
                   [](obj_sticker_base* a, obj_sticker_base* b) { return a->depth() > b->depth(); });
  const std::string photo = imageSprite;
  return compose_picture(kGalleryPhotoSide, kGalleryPhotoSide, [&](eng::Canvas& c) {
    if (!photo.empty()) c.sprite_stretched(photo, 0, 0, 0, kGalleryPhotoSide, kGalleryPhotoSide);
    for (obj_sticker_base* s : stickers) s->draw_at(c, -left, -top);
  });
}

void obj_decorate_image::on_destroy() {
  for (const char* t : {"obj_decorate_btn_birds", "obj_decorate_btn_stickers", "obj_photo_save", "obj_sticker",
                        "obj_bird_sticker", "obj_decorate_crop_area", "obj_decorate_save_YES", "obj_decorate_save_NO",
                        "obj_sticker_adjust", "obj_sticker_book", "obj_sticker_book_birds"})
    destroy_named(t);
  scp_close_prompts();
}

void obj_decorate_image::on_cleanup() {
  photo_release(imageSprite);
  imageSprite.clear();
}

// ---- buttons ----

void obj_decorate_btn_birds::on_create() { start_button(*this, "spr_decorate_btn_birds", 0.8); }

void obj_decorate_btn_birds::on_left_release() { open_book<obj_sticker_book_birds>(*this, "Bird Sticker Book"); }

void obj_decorate_btn_stickers::on_create() { start_button(*this, "spr_decorate_btn_stickers", 0.8); }

void obj_decorate_btn_stickers::on_left_release() { open_book<obj_sticker_book>(*this, "Sticker Book"); }

void obj_photo_save::on_create() { start_button(*this, "spr_photo_save", 0.8); }

void obj_photo_save::on_left_release() {
  if (global.menuArea != "Decorate Image" || global.gameIsPaused != 0) return;
  obj_decorate_image* d = decorate_screen();
  if (!d) return;
  scp_snd_btn_click();
  world().create<obj_decorate_save_NO>(d->x + 100, d->y + 300, depth());
  world().create<obj_decorate_save_YES>(d->x - 100, d->y + 300, depth());
  destroy_named("obj_decorate_btn_birds");
  destroy_named("obj_decorate_btn_stickers");
  destroy();
}

void obj_decorate_save_YES::on_create() { start_button(*this, "spr_photo_btn_yes"); }

void obj_decorate_save_YES::on_draw(eng::Canvas& c) {
  if (stopDraw == 0) draw_photo_notice(c, y - 130, kSaveQuestion);
  obj_generic_btn::on_draw(c);
}

void obj_decorate_save_YES::on_left_release() {
  if (global.menuArea != "Decorate Image" || global.gameIsPaused != 0 || stopDraw == 1) return;
  scp_snd_btn_click();
  stopDraw = 1;
  alarm[0] = 2;
}

void obj_decorate_save_YES::on_alarm(int n) {
  if (n != 0) return;
  obj_decorate_image* d = decorate_screen();
  destroy_named("obj_decorate_save_NO");
  destroy();
  if (!d) return;
  const int slot = d->imageID;
  const std::string pic = d->compose_decorated();
  if (pic.empty() || !photo_write(pic, photo_gallery_file(slot))) {
    // The photo keeps its old file; the stickers stay for another try.
    scp_log("photo: the decorated photo could not be saved");
    photo_release(pic);
    scp_display_message(kPhotoWriteFailed);
    d->make_buttons();
    return;
  }
  global.newSprite = pic;
  if (slot >= 1 && slot < global.gallery.height()) scp_gallery_keep(slot, pic);
  scp_open_gallery_viewer(slot, pic, 1);
  d->destroy();
}

void obj_decorate_save_NO::on_create() { start_button(*this, "spr_photo_btn_no"); }

void obj_decorate_save_NO::on_left_release() {
  if (global.gameIsPaused != 0) return;
  scp_snd_btn_close();
  if (global.menuArea != "Decorate Image") return;
  obj_decorate_image* d = decorate_screen();
  destroy_named("obj_decorate_save_YES");
  destroy();
  if (d) d->make_buttons();
}

}  // namespace game
