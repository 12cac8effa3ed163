// The decorate screen and its stickers: Save with Yes and No, leaving with
// and without saving, the saved photo holding the photo and stickers only,
// the books, and the sticker cycles, pinch and guards.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/catalogue/bird_columns.h"
#include "game/frame/back.h"
#include "photo_fixture.h"

using namespace game;
using photo_test::PhotoFixture;
using photo_test::ramp;

namespace {

// Runs the decorate screen, where stickers are laid over a gallery photo and saved into its file.
// open_decorate() goes in through the gallery and the viewer, pick_sticker() adds a sticker
// through its book, and the tests go on from there with Save, Back and the prompts. Saved files
// are compared as whole strings from bytes_of(), which reads in binary mode, or pixel by pixel
// with the ramp the photo was made from. The sticker tests send presses, drags and second touches
// and then read the sticker's scale and position.
std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Gallery slot 1 holds a 500 by 500 ramp; the decorate screen opens on it from the viewer.
obj_decorate_image* open_decorate(PhotoFixture& f) {
  // The order matters: the file is written before scp_gallery_db() runs, and the gallery is
  // created after it, so slot 1 is filled when its frame is tapped. The result is null when the
  // screen did not open, so callers check it.
  f.png(photo_gallery_file(1), ramp(kGalleryPhotoSide, kGalleryPhotoSide));
  scp_gallery_db();
  f.h().world().create<obj_gallery>(global.ww / 2, global.hh / 2, kPhotoDepth);
  f.tap("obj_photo_frame", 1);
  f.tap("obj_photos_btn_decorate");
  return f.h().world().find<obj_decorate_image>();
}

// The result is null when the pick made no sticker, so callers check it before use.
obj_sticker* pick_sticker(PhotoFixture& f, int entry = 1) {
  f.tap("obj_decorate_btn_stickers");
  EXPECT_EQ(global.menuArea, "Sticker Book");
  f.tap("obj_sticker_book_item", entry);
  return f.h().world().find<obj_sticker>();
}

// The event waits in the queue until a frame runs, hence the single frame before the caller reads
// the sticker.
void touch2(PhotoFixture& f, eng::InputKind k, double x, double y) {
  f.h().world().queue_input(eng::InputEvent(k, x, y));
  f.h().frames(1);
}

// A mirrored sticker has a negative x scale, so its size is the value without the sign.
double abs_x(const obj_sticker_base& s) { return std::fabs(s.image_xscale); }

int count_named(const std::string& type) { return static_cast<int>(eng::world().by_type_name(type).size()); }

}  // namespace

TEST(PhotoDecorate, SaveYesWritesThePhotoWithItsStickersAndNothingElse) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  obj_decorate_image* d = open_decorate(f);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(global.menuArea, "Decorate Image");
  obj_sticker* s = pick_sticker(f);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(global.menuArea, "Decorate Image");
  // 960, 540 is the middle of the photo: its corner at 710, 290 plus half of 500. Within 200 of it
  // the sticker's own position is still on the photo.
  EXPECT_LE(std::fabs(s->x - 960), 200);
  EXPECT_LE(std::fabs(s->y - 540), 200);
  double l, t, r, b;
  // Taken before the save, because the sticker is gone afterwards.
  ASSERT_TRUE(s->bbox(l, t, r, b));
  f.tap("obj_photo_save");
  ASSERT_TRUE(f.h().world().exists<obj_decorate_save_YES>());
  f.tap("obj_decorate_save_YES");
  // The file is written in the frames after the tap, not by the tap itself.
  f.h().frames(3);
  EXPECT_FALSE(f.h().world().exists<obj_decorate_image>());
  EXPECT_EQ(f.h().world().count<obj_sticker_base>(), 0);
  EXPECT_EQ(f.h().world().count<obj_sticker_adjust>(), 0);
  ASSERT_TRUE(f.h().world().exists<obj_display_image>());
  EXPECT_EQ(global.menuArea, "View Image");

  // Inside the sticker's box the photo changed; everywhere else it is the
  // photo exactly: no border, notice or button was copied into it.
  const eng::Pixels got = f.read(photo_gallery_file(1));
  const eng::Pixels want = ramp(kGalleryPhotoSide, kGalleryPhotoSide);
  ASSERT_EQ(got.width, kGalleryPhotoSide);
  const double cx = 710, cy = 290;  // the frame's corner
  int outside_wrong = 0, inside_changed = 0;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      // Four bytes a pixel, row after row: in a photo 500 wide, pixel 10 of row 2 starts at (2 *
      // 500 + 10) * 4 = 4040. Only the three colour bytes are compared, and a difference of 1 is
      // let pass as rounding.
      const size_t i = (static_cast<size_t>(y) * got.width + x) * 4;
      bool differs = false;
      for (int k = 0; k < 3; ++k) differs = differs || std::abs(got.rgba[i + k] - want.rgba[i + k]) > 1;
      // The box is in screen coordinates, so the frame's corner is added to the pixel: pixel 250
      // lies at x 960. Two pixels of margin allow for soft edges around the sticker.
      const bool in_box = x + cx >= l - 2 && x + cx <= r + 2 && y + cy >= t - 2 && y + cy <= b + 2;
      if (in_box)
        inside_changed += differs;
      else
        outside_wrong += differs;
    }
  EXPECT_EQ(outside_wrong, 0);
  // Without this a save that left the photo untouched would pass the check above.
  EXPECT_GT(inside_changed, 100);
}

TEST(PhotoDecorate, SaveNoKeepsTheStickersAndBringsTheButtonsBack) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  ASSERT_NE(open_decorate(f), nullptr);
  obj_sticker* s = pick_sticker(f);
  ASSERT_NE(s, nullptr);
  const double sx = s->x, sy = s->y;
  const std::string before = bytes_of(f.path(photo_gallery_file(1)));
  f.tap("obj_photo_save");
  // The buttons are taken away while the question is up.
  EXPECT_FALSE(f.h().world().exists<obj_decorate_btn_birds>());
  f.tap("obj_decorate_save_NO");
  // Exactly one of each: this catches a button that did not come back as well as one created
  // twice.
  for (const char* t : {"obj_decorate_btn_birds", "obj_photo_save", "obj_decorate_btn_stickers"})
    EXPECT_EQ(count_named(t), 1) << t;
  EXPECT_FALSE(f.h().world().exists<obj_decorate_save_YES>());
  ASSERT_EQ(f.h().world().count<obj_sticker>(), 1);
  EXPECT_EQ(s->x, sx);
  EXPECT_EQ(s->y, sy);
  EXPECT_EQ(bytes_of(f.path(photo_gallery_file(1))), before);
}

TEST(PhotoDecorate, BackAsksAndYesLeavesTheFileUnchanged) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  ASSERT_NE(open_decorate(f), nullptr);
  ASSERT_NE(pick_sticker(f), nullptr);
  // Read with the sticker already placed, so any write from here on would show in the last check.
  const std::string before = bytes_of(f.path(photo_gallery_file(1)));
  // Back while a book is open closes only the book.
  f.tap("obj_decorate_btn_stickers");
  scp_btn_menu_actions();
  EXPECT_FALSE(f.h().world().exists<obj_sticker_book>());
  EXPECT_EQ(global.menuArea, "Decorate Image");
  EXPECT_EQ(f.h().world().count<obj_sticker>(), 1);
  // Back, then no: the screen stays with its sticker.
  scp_btn_menu_actions();
  ASSERT_TRUE(f.h().world().exists<obj_basic_prompt>());
  f.tap("obj_basic_prompt_no");
  EXPECT_TRUE(f.h().world().exists<obj_decorate_image>());
  EXPECT_EQ(f.h().world().count<obj_sticker>(), 1);
  // Back, then yes: the gallery, the file as it was.
  f.h().frames(6);
  scp_btn_menu_actions();
  f.tap("obj_basic_prompt_yes");
  EXPECT_FALSE(f.h().world().exists<obj_decorate_image>());
  EXPECT_EQ(f.h().world().count<obj_sticker>(), 0);
  // Leaving this way leads to the gallery, whereas a finished save leads to the viewer.
  EXPECT_TRUE(f.h().world().exists<obj_gallery>());
  EXPECT_EQ(global.menuArea, "Photos Gallery");
  EXPECT_EQ(bytes_of(f.path(photo_gallery_file(1))), before);
}

TEST(PhotoDecorate, AFailedSaveKeepsTheOldFileAndTheStickers) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  ASSERT_NE(open_decorate(f), nullptr);
  ASSERT_NE(pick_sticker(f), nullptr);
  const std::string before = bytes_of(f.path(photo_gallery_file(1)));
  f.tap("obj_photo_save");
  // Tapped while the folder can still be written to. The write itself comes in the frames below,
  // after mode 0555 has taken the write permission away.
  f.tap("obj_decorate_save_YES");
  ::chmod(f.path("images").c_str(), 0555);
  {
    // Lives only for the frames in which the write is tried and is gone before the permission is
    // given back.
    photo_test::HeldToPermissions held;
    f.h().frames(3);
  }
  ::chmod(f.path("images").c_str(), 0755);
  // The permission is restored before any check, so a failed check cannot leave the folder
  // read-only.
  EXPECT_EQ(f.alert(), kPhotoWriteFailed);
  EXPECT_TRUE(f.h().world().exists<obj_decorate_image>());
  EXPECT_EQ(f.h().world().count<obj_sticker>(), 1);
  EXPECT_EQ(count_named("obj_photo_save"), 1);
  EXPECT_EQ(bytes_of(f.path(photo_gallery_file(1))), before);
}

TEST(PhotoDecorate, ACropWriteThatFailsLeavesTheSlotFree) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  // No gallery photo is put in place here, so the folder is made first for chmod to have something
  // to act on.
  ASSERT_TRUE(eng::files::make_dir("images"));
  obj_image_captured* crop = f.import(f.png("picked/a.png", ramp(300, 300)));
  ASSERT_NE(crop, nullptr);
  f.tap("obj_btn_crop_ok");
  f.h().frames(5);
  ::chmod(f.path("images").c_str(), 0555);
  {
    photo_test::HeldToPermissions held;
    f.tap("obj_photos_cut_YES");
    f.save_done();
  }
  ::chmod(f.path("images").c_str(), 0755);
  EXPECT_EQ(f.alert(), kPhotoWriteFailed);
  EXPECT_FALSE(photo_exists(photo_gallery_file(1)));
  // Both sides of the slot are checked: no file on disk, and the table's entry for slot 1 still 0.
  EXPECT_EQ(global.gallery.whole(1, 2), 0);
  EXPECT_FALSE(f.h().world().exists<obj_display_image>());
  // The crop is read again here, so it has to outlive the failed write.
  EXPECT_EQ(crop->State, "Take Photo");
}

// ---- stickers ----

TEST(PhotoStickers, ScaleCyclesAndDirectionMirrors) {
  PhotoFixture f;
  ASSERT_NE(open_decorate(f), nullptr);
  obj_sticker* s = pick_sticker(f);
  ASSERT_NE(s, nullptr);
  // The adjust buttons share one type name and differ in adjustType, so the wanted one is looked
  // up by that and its release handler called directly.
  auto press_adjust = [&](const std::string& type) {
    for (eng::Instance* i : f.h().world().by_type_name("obj_sticker_adjust"))
      if (static_cast<obj_sticker_adjust*>(i)->adjustType == type) {
        global.gameIsPaused = 0;
        i->on_left_release();
      }
    f.h().frames(11);
  };
  // All four buttons exist for a plain sticker too; Pose and Hat are merely hidden.
  EXPECT_EQ(count_named("obj_sticker_adjust"), 4);
  for (eng::Instance* i : f.h().world().by_type_name("obj_sticker_adjust")) {
    const std::string t = static_cast<obj_sticker_adjust*>(i)->adjustType;
    EXPECT_EQ(i->visible, t == "Direction" || t == "Scale") << t;
  }
  // Starts with the size before the first press, so three presses give four values and the last
  // shows the cycle closing.
  std::vector<double> sizes{abs_x(*s)};
  for (int i = 0; i < 3; ++i) {
    press_adjust("Scale");
    sizes.push_back(abs_x(*s));
  }
  EXPECT_EQ(sizes, (std::vector<double>{0.5, 0.8, 1, 0.5}));
  press_adjust("Direction");
  EXPECT_EQ(s->sideSwitch, 0);
  // The size goes on from 0.5 to 0.8 while the mirroring stays: only the x scale carries the minus
  // sign.
  press_adjust("Scale");
  EXPECT_DOUBLE_EQ(s->image_xscale, -0.8);
  EXPECT_DOUBLE_EQ(s->image_yscale, 0.8);
  press_adjust("Direction");
  EXPECT_EQ(s->sideSwitch, 1);
  EXPECT_DOUBLE_EQ(s->image_xscale, 0.8);

  // A bird sticker: 1, 1.25, 1.5, 1; eleven poses and back to idle.
  const int bird = 5;
  global.bird.set(bird, BIRD_MET, 2);
  // Without a worn hat the Hat button has to stay hidden, which is checked further down.
  global.bird.set(bird, BIRD_HAT_WORN, 0);
  obj_bird_sticker& b = scp_bird_sticker_create(bird, "", "", eng::c_white);
  // The adjust buttons now belong to the bird sticker, and okMove passes to it from the plain one,
  // so a drag moves one sticker and not both.
  scp_sticker_adjust_create(true, bird);
  EXPECT_EQ(s->okMove, 0);
  EXPECT_EQ(b.okMove, 1);
  std::vector<double> bird_sizes{abs_x(b)};
  for (int i = 0; i < 3; ++i) {
    press_adjust("Scale");
    bird_sizes.push_back(abs_x(b));
  }
  EXPECT_EQ(bird_sizes, (std::vector<double>{1, 1.25, 1.5, 1}));
  std::vector<int> poses;
  // The cycle leaves out 5 and goes from 11 to 0, so the eleventh press ends on 1, the pose before
  // 2.
  for (int i = 0; i < 11; ++i) {
    press_adjust("Pose");
    poses.push_back(b.imageTrack);
    EXPECT_EQ(b.pose_sprite().find("dance"), std::string::npos);
  }
  EXPECT_EQ(poses, (std::vector<int>{2, 3, 4, 6, 7, 8, 9, 10, 11, 0, 1}));
  // No hat worn: no Hat button.
  for (eng::Instance* i : f.h().world().by_type_name("obj_sticker_adjust"))
    if (static_cast<obj_sticker_adjust*>(i)->adjustType == "Hat") { EXPECT_FALSE(i->visible); }
  // The hat follows the facing: idle, as drawn -4, mirrored 4.
  f.h().frames(1);
  EXPECT_EQ(b.hat_x, -4);
  press_adjust("Direction");
  EXPECT_EQ(b.hat_x, 4);
}

TEST(PhotoStickers, APinchScalesFromItsStartKeepingTheMirrorAndEndsOnRelease) {
  PhotoFixture f;
  ASSERT_NE(open_decorate(f), nullptr);
  obj_sticker* s = pick_sticker(f);
  ASSERT_NE(s, nullptr);
  s->mirror();  // 0.5, mirrored
  const double x0 = s->x, y0 = s->y;
  f.h().press(x0, y0);
  // The second finger lands 100 away, and that becomes the start distance. The size would be 0.5 *
  // 100 / 100 = 0.5, which is raised to the lower limit of 1.
  touch2(f, eng::InputKind::Touch2Press, x0 + 100, y0);
  EXPECT_EQ(s->scaleStart, 1);
  EXPECT_DOUBLE_EQ(s->image_xscale, -1);  // 0.5 at the start distance: at least 1
  // 300 / 100 * 0.5 = 1.5. The factor applies to the size before the pinch, not to the 1 on
  // screen, which would give 3.
  touch2(f, eng::InputKind::Touch2Move, x0 + 300, y0);
  EXPECT_DOUBLE_EQ(s->image_xscale, -1.5);  // 0.5 times three
  EXPECT_DOUBLE_EQ(s->image_yscale, 1.5);
  EXPECT_EQ(s->sideSwitch, 0);
  // 3000 / 100 * 0.5 would be 15, so the upper limit of 4 holds.
  touch2(f, eng::InputKind::Touch2Move, x0 + 3000, y0);
  EXPECT_DOUBLE_EQ(s->image_yscale, 4);
  touch2(f, eng::InputKind::Touch2Release, x0 + 3000, y0);
  EXPECT_EQ(s->scaleStart, 0);
  // A new pinch measures afresh from the size it starts at.
  touch2(f, eng::InputKind::Touch2Press, x0 + 100, y0);
  // This pinch starts at size 4 and distance 100, so 50 halves it to 2. Measured from the old 0.5
  // it would have ended at the lower limit of 1.
  touch2(f, eng::InputKind::Touch2Move, x0 + 50, y0);
  EXPECT_DOUBLE_EQ(s->image_yscale, 2);
  // Lifting the first finger ends it too.
  f.h().release(x0, y0);
  EXPECT_EQ(s->scaleStart, 0);
  touch2(f, eng::InputKind::Touch2Release, x0 + 50, y0);
}

TEST(PhotoStickers, NoStickerMovesUnderAPrompt) {
  PhotoFixture f;
  ASSERT_NE(open_decorate(f), nullptr);
  obj_sticker* s = pick_sticker(f);
  ASSERT_NE(s, nullptr);
  const double x0 = s->x, y0 = s->y;
  scp_btn_menu_actions();  // "Decorate Close" is up
  // Makes sure the prompt has really paused the game; otherwise the drag below would prove
  // nothing.
  ASSERT_EQ(global.gameIsPaused, 1);
  // Starts on the empty screen, where a drag does move the active sticker once the prompt is gone,
  // as the second half shows.
  f.h().press(200, 200);
  f.h().world().queue_input(eng::InputEvent(eng::InputKind::Move, 260, 260));
  f.h().frames(1);
  f.h().release(260, 260);
  EXPECT_EQ(s->x, x0);
  EXPECT_EQ(s->y, y0);
  scp_close_prompts();
  global.gameIsPaused = 0;
  // A drag that starts on the empty screen moves the active sticker by the pointer's travel.
  f.h().press(200, 200);
  f.h().world().queue_input(eng::InputEvent(eng::InputKind::Move, 260, 230));
  f.h().frames(1);
  f.h().release(260, 230);
  // 260 - 200 = 60 across and 230 - 200 = 30 down: the sticker shifts by the travel and does not
  // jump to the pointer.
  EXPECT_EQ(s->x, x0 + 60);
  EXPECT_EQ(s->y, y0 + 30);
}

TEST(PhotoStickers, ADragOfTheBookIsNoPick) {
  PhotoFixture f;
  ASSERT_NE(open_decorate(f), nullptr);
  f.tap("obj_decorate_btn_stickers");
  auto* entry = f.h().world().find<obj_sticker_book_item>();
  ASSERT_NE(entry, nullptr);
  const double ex = entry->x, ey = entry->y;
  // Pressed 30 below the entry's position and dragged up to it, so the release lands right on the
  // entry and still must not pick it.
  f.h().press(ex, ey + 30);
  f.h().world().queue_input(eng::InputEvent(eng::InputKind::Move, ex, ey));
  f.h().frames(1);
  f.h().release(ex, ey);
  EXPECT_EQ(f.h().world().count<obj_sticker>(), 0);
  EXPECT_EQ(global.menuArea, "Sticker Book");
  // The bird book lists every bird seen, in table order, and hides placed bird stickers.
  scp_btn_menu_actions();
  global.bird.set(4, BIRD_MET, 1);
  global.bird.set(9, BIRD_MET, 2);
  // Placed before the book opens, so that hiding it and bringing it back can both be seen.
  obj_bird_sticker& b = scp_bird_sticker_create(9, "", "", eng::c_white);
  scp_sticker_adjust_create(true, 9);
  f.tap("obj_decorate_btn_birds");
  EXPECT_FALSE(b.visible);
  // The book (and its dim veil) lies over the bird sticker's adjust buttons.
  auto* book = f.h().world().find<obj_sticker_book_birds>();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(f.h().world().count<obj_sticker_adjust>(), 4);
  // A greater depth lies further back, so each button must have a greater depth than the book.
  f.h().world().for_each<obj_sticker_adjust>([&](obj_sticker_adjust& a) { EXPECT_GT(a.depth(), book->depth()) << a.adjustType; });
  std::vector<int> listed;
  f.h().world().for_each<obj_sticker_book_birds_item>([&](obj_sticker_book_birds_item& e) { listed.push_back(e.birdID); });
  EXPECT_EQ(listed, (std::vector<int>{4, 9}));
  scp_btn_menu_actions();
  EXPECT_TRUE(b.visible);
}

// The buttons stand below the photo's lower strip, and a sticker book's
// frame, open over them on a phone, covers none of them.
TEST(PhotoDecorate, TheButtonsStandClearOfTheStripAndTheBooks) {
  for (bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    PhotoFixture f(phone);
    obj_decorate_image* d = open_decorate(f);
    ASSERT_NE(d, nullptr);
    eng::World& w = f.h().world();
    const eng::SpriteInfo* border = eng::sprites().info("spr_photo_polaroid_border");
    ASSERT_NE(border, nullptr);
    // The first two terms give the top of the photo. Less the sprite's origin that is the top of
    // the border, and its height leads down to the lower edge of the strip.
    const double strip_bottom = global.hh / 2.0 - kGalleryPhotoHalf - border->yorig + border->height;
    // Collected once and measured again with each book open, so the buttons have to stay alive
    // while books open and close.
    std::vector<eng::Instance*> buttons;
    for (const char* t : {"obj_decorate_btn_birds", "obj_photo_save", "obj_decorate_btn_stickers"})
      for (eng::Instance* i : w.by_type_name(t)) buttons.push_back(i);
    ASSERT_EQ(buttons.size(), 3u);
    // Uses the top of the bounding box, since an instance's y is where its sprite's origin stands
    // and need not be its upper edge.
    auto top_of = [](const eng::Instance& i) {
      double l = 0, t = 0, r = 0, b = 0;
      EXPECT_TRUE(i.bbox(l, t, r, b)) << i.sprite_index;
      return t;
    };
    for (eng::Instance* b : buttons) EXPECT_GE(top_of(*b), strip_bottom) << b->sprite_index;
    if (!phone) continue;
    for (const char* opener : {"obj_decorate_btn_stickers", "obj_decorate_btn_birds"}) {
      SCOPED_TRACE(opener);
      f.tap(opener);
      obj_scroll_holder* book = nullptr;
      // Each opener brings up a different book type. Both are read as obj_scroll_holder, which
      // holds the place and height of the scrolled area.
      for (const char* t : {"obj_sticker_book", "obj_sticker_book_birds"})
        for (eng::Instance* i : w.by_type_name(t)) book = static_cast<obj_scroll_holder*>(i);
      ASSERT_NE(book, nullptr);
      // The last row of the area is its top plus its height less one: 300 rows from 100 end on
      // 399. The frame's edge comes on top of that.
      const double frame_bottom = book->scrollSurf_Y + book->scrollSurf_HEIGHT - 1 + kScrollFrameEdge;
      for (eng::Instance* b : buttons) EXPECT_GE(top_of(*b), frame_bottom) << b->sprite_index;
      // The book is closed before the next opener, or the lookup could meet the old one.
      scp_btn_menu_actions();
      f.h().frames(2);
    }
  }
}
