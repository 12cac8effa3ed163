// Import and crop: the file chooser's answer, the checks on the file, the
// first free slot, the crop compared pixel by pixel, and the gallery's
// delete, damaged files and share.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <png.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/log.h"
#include "game/frame/alerts.h"
#include "engine/picture.h"
#include "game/frame/menu_button.h"
#include "platform/share.h"
#include "photo_fixture.h"

using namespace game;
using photo_test::PhotoFixture;
using photo_test::ramp;

namespace {

// Binary mode keeps the bytes exactly as given, line ends and zeros included. The folder must
// exist already, since ofstream creates the file but no folders.
void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream o(path, std::ios::binary);
  o << bytes;
}

// The move is only queued here; the frame that follows lets the world take it in before the caller
// looks at the result.
void pointer_move(PhotoFixture& f, double x, double y) {
  f.h().world().queue_input(eng::InputEvent(eng::InputKind::Move, x, y));
  f.h().frames(1);
}

// Pixel (x, y) of a picture.
const uint8_t* at(const eng::Pixels& p, int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; }

}  // namespace

TEST(PhotoImport, TheCropIsTheRegionUnderTheFramePixelByPixel) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  // Each ramp pixel tells its own place, so a shifted crop shows up as wrong colours. Even a shift
  // of one pixel is caught, at the columns and rows where the ramp wraps from 255 to 0.
  const std::string src = f.png("picked/ramp.png", ramp(600, 600));
  obj_image_captured* crop = f.import(src);
  ASSERT_NE(crop, nullptr);
  EXPECT_EQ(crop->IMAGE_ROTATE, 0);
  EXPECT_EQ(crop->SCALE, 1);
  // Nothing is in the gallery yet, so the first free slot is 1.
  EXPECT_EQ(crop->galleryID, 1);
  // A drag that starts anywhere moves the picture by the pointer's travel.
  f.h().press(1500, 900);
  pointer_move(f, 1530, 880);
  f.h().release(1530, 880);
  EXPECT_EQ(crop->x, 960 + 30);
  EXPECT_EQ(crop->y, 540 - 20);
  f.tap("obj_btn_crop_ok");
  EXPECT_EQ(crop->State, "Cropped");
  f.h().frames(5);
  EXPECT_FALSE(photo_exists(photo_gallery_file(1)));  // written only on Yes
  ASSERT_TRUE(f.tap("obj_photos_cut_YES"));
  // The file is written on a worker: the question stands under the wait veil,
  // which holds the game, and a second Yes starts no second write.
  EXPECT_TRUE(f.h().world().exists<obj_online_loading>());
  // tap() itself sets gameIsPaused to 0 before pressing, so the 1 seen here was set by the answer
  // to Yes.
  EXPECT_EQ(global.gameIsPaused, 1);
  EXPECT_EQ(crop->State, "Cropped");
  EXPECT_FALSE(f.h().world().exists<obj_display_image>());
  // tap() lifts the pause before it presses, so the pause alone can't hold this second Yes back;
  // the count of one must hold all the same.
  f.tap("obj_photos_cut_YES");
  EXPECT_EQ(f.h().world().count<obj_crop_save>(), 1);
  f.save_done();
  // A timeout inside save_done ends only that helper, not the test, so this check is what stops
  // the test before it reads a file that isn't there.
  ASSERT_TRUE(photo_exists(photo_gallery_file(1)));
  EXPECT_EQ(global.gallery.whole(1, 2), 1);
  EXPECT_EQ(global.gameIsPaused, 0);
  EXPECT_EQ(global.menuArea, "View Image");
  EXPECT_TRUE(f.h().world().exists<obj_display_image>());

  // The frame's corner is 250 left of and above the centre; the picture's
  // corner stands at (960 + 30 - 300, 540 - 20 - 300).
  const eng::Pixels got = f.read(photo_gallery_file(1));
  // The size is asserted before the loop because at() does no range check of its own.
  ASSERT_EQ(got.width, kGalleryPhotoSide);
  ASSERT_EQ(got.height, kGalleryPhotoSide);
  const eng::Pixels want = ramp(600, 600);
  // The offsets come to 20 and 70, so crop pixel (0, 0) must be ramp pixel (20, 70), which is (20,
  // 70, 90, 255).
  const int ox = 710 - 690, oy = 290 - 220;
  int wrong = 0;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      const int sx = x + ox, sy = y + oy;
      const uint8_t* g = at(got, x, y);
      if (sx >= 600 || sy >= 600) {
        wrong += g[0] != 255 || g[1] != 255 || g[2] != 255;  // beyond the picture: the plain backing
        continue;
      }
      const uint8_t* w = at(want, sx, sy);
      // A difference of 1 in a channel is let through as rounding. Mismatches are summed and
      // checked once after the loop, so a bad crop gives one failure rather than one for each
      // pixel.
      for (int k = 0; k < 4; ++k) wrong += std::abs(g[k] - w[k]) > 1;
    }
  EXPECT_EQ(wrong, 0);
}

// No puts the crop back into "Take Photo", from which OK must be able to ask again. Leaving by the
// menu button while the question is open must close the crop, open the gallery and leave slot 1
// empty both on disk and in global.gallery.
TEST(PhotoImport, NoThenOkStillWritesOnceOnYesAndBackKeepsNothing) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  const std::string src = f.png("picked/a.png", ramp(300, 200));
  obj_image_captured* crop = f.import(src);
  ASSERT_NE(crop, nullptr);
  f.tap("obj_btn_crop_ok");
  f.h().frames(5);
  f.tap("obj_photos_cut_NO");
  EXPECT_EQ(crop->State, "Take Photo");
  // The swap of buttons is given a few frames: the question's Yes has to be gone and OK back
  // before the second round.
  f.h().frames(4);
  EXPECT_TRUE(f.h().world().exists<obj_btn_crop_ok>());
  EXPECT_FALSE(f.h().world().exists<obj_photos_cut_YES>());
  EXPECT_FALSE(photo_exists(photo_gallery_file(1)));
  f.tap("obj_btn_crop_ok");
  f.h().frames(5);
  // scp_btn_menu_actions takes no argument; the test sets the area by hand first so that the call
  // acts as back from the import screen.
  global.menuArea = "Import Photo";
  scp_btn_menu_actions();  // back with the question open
  EXPECT_FALSE(f.h().world().exists<obj_image_captured>());
  EXPECT_TRUE(f.h().world().exists<obj_gallery>());
  EXPECT_FALSE(photo_exists(photo_gallery_file(1)));
  EXPECT_EQ(global.gallery.whole(1, 2), 0);
}

// This test has no canvas check, since none of its files gets as far as the crop screen.
TEST(PhotoImport, FilesThatAreNoPicturesAreRefusedWithAnAlertAndNeverLogged) {
  PhotoFixture f;
  const std::string dir = f.path("secret-folder");
  std::filesystem::create_directories(dir);
  write_bytes(dir + "/notes.png", "just some text, not a picture");
  // The eight signature bytes are those of a real PNG, so this file passes a look at its first
  // bytes and has to fail later, when its chunks are read.
  write_bytes(dir + "/broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "IHDR-and-then-nothing");
  write_bytes(dir + "/pic.gif", "GIF89a................");
  std::vector<std::string> lines;
  // The watcher holds a reference to lines, so it has to be taken off again before lines goes out
  // of scope.
  eng::set_log_watcher([&](const std::string& l) { lines.push_back(l); });
  // The last name is never written, so a file that can't be opened must end in the same alert as
  // one that can't be decoded.
  for (const std::string name : {"notes.png", "broken.png", "pic.gif", "missing.png"}) {
    f.import(dir + "/" + name);
    EXPECT_EQ(f.alert(), kImportFailed) << name;
    EXPECT_FALSE(f.h().world().exists<obj_image_captured>()) << name;
    // alert() returns whatever alert it finds, so one left standing would let the next name pass
    // without raising its own. The photos screen is cleared too, because import() creates a new
    // one each time.
    f.close_alert();
    f.h().world().destroy_all<obj_photos>();
  }
  eng::set_log_watcher(nullptr);
  // The folder's name serves as the marker: a log line that quoted the path of a picked file would
  // contain it.
  for (const auto& l : lines) EXPECT_EQ(l.find("secret-folder"), std::string::npos) << l;
}

TEST(PhotoImport, AFullGalleryRefusesAndACancelDoesNothing) {
  PhotoFixture f;
  for (int k = 1; k <= 9; ++k) f.put_gallery(k);
  // The fixture's constructor filled global.gallery before these nine files existed, so it has to
  // be built again for the gallery to count as full.
  scp_gallery_db();
  f.import(f.png("picked/a.png", ramp(30, 30)));
  EXPECT_EQ(f.a.popups, std::vector<std::string>{"Gallery Full"});
  EXPECT_FALSE(f.h().world().exists<obj_image_captured>());

  // This constructor installs its own file chooser in place of the first fixture's, so from here
  // on the answers come from g.
  PhotoFixture g;
  g.chooser_answer = std::string();  // cancelled
  // The screen is opened by hand because import() would overwrite chooser_answer with a path, and
  // it can't pass on the "no chooser" case.
  g.h().world().create<obj_photos>(global.ww / 2, global.hh / 2, kPhotoDepth);
  g.tap("obj_import_gallery_desktop");
  EXPECT_FALSE(g.h().world().exists<obj_image_captured>());
  EXPECT_EQ(g.alert(), "");
  g.chooser_answer = std::nullopt;  // no chooser could run
  // No new photos screen is created for this tap: the cancel must have left the old one open and
  // its import button working.
  g.tap("obj_import_gallery_desktop");
  EXPECT_EQ(g.alert(), kNoFileChooser);
}

TEST(PhotoImport, BigPicturesAreShrunkAndJpegsOpenToo) {
  // The longer side is brought down to the limit and the other follows in proportion: 2400 by 1200
  // becomes 2000 by 1000. A picture already within the limit, such as 40 by 30, keeps its size.
  const eng::Pixels big = ramp(2400, 1200);
  const eng::Pixels small = eng::shrink_pixels(big, kImportMaxSide);
  EXPECT_EQ(small.width, 2000);
  EXPECT_EQ(small.height, 1000);
  EXPECT_EQ(eng::shrink_pixels(ramp(40, 30), kImportMaxSide).width, 40);

  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  obj_image_captured* crop = f.import(f.png("picked/big.png", big));
  ASSERT_NE(crop, nullptr);
  const eng::SpriteInfo* pic = eng::sprites().info(crop->picture);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width, 2000);
  EXPECT_EQ(pic->height, 1000);
  EXPECT_EQ(pic->xorig, 1000);  // its origin is its centre

  // A JPEG, told by its bytes: the header gives its size before it is decoded.
  static const char bytes[] = "\xFF\xD8\xFF\xE0\x00\x04..\xFF\xC0\x00\x11\x08\x00\x20\x00\x30";
  // The length is passed explicitly because the bytes contain zeros, at which a plain C string
  // would end; the 1 taken off is the literal's own terminator.
  const std::string jpeg(bytes, sizeof bytes - 1);
  int w = 0, h = 0;
  EXPECT_EQ(eng::picture_kind(jpeg), "jpeg");
  ASSERT_TRUE(eng::picture_header_size(jpeg, w, h));
  // Width and height differ, 48 and 32, so a reader that swapped them would fail.
  EXPECT_EQ(w, 0x30);
  EXPECT_EQ(h, 0x20);

  // A real JPEG file opens the crop screen as a PNG does.
  eng::Pixels px = ramp(64, 48);
  // The surface borrows the pixels of px without copying them, so px must outlive it. The pitch is
  // in bytes: 64 pixels of 4 bytes.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), 64, 48, 32, 64 * 4, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  const std::string jpg = f.path("picked/photo.jpg");
  const int rc = IMG_SaveJPG(s, jpg.c_str(), 90);
  // The surface is freed before the result is checked, because a failing ASSERT returns from the
  // test at once.
  SDL_FreeSurface(s);
  ASSERT_EQ(rc, 0);
  // import() returns the crop screen it finds, so the one for the big picture must go first or it
  // could be taken for the JPEG's.
  f.h().world().destroy_all<obj_image_captured>();
  crop = f.import(jpg);
  ASSERT_NE(crop, nullptr);
  pic = eng::sprites().info(crop->picture);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width, 64);
}

// The dropped path arrives as an async event and not through the chooser. One frame delivers it,
// then the picture is read in the background as for the import button, and the crop takes the
// place of the photos screen.
TEST(PhotoImport, AFileDroppedOnTheWindowOpensTheCrop) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  const std::string src = f.png("picked/drop.png", ramp(100, 100));
  f.h().world().create<obj_photos>(global.ww / 2, global.hh / 2, kPhotoDepth);
  eng::AsyncEvent e;
  e.kind = "drop";
  e.result = src;
  f.h().world().post_async(e);
  f.h().frames(1);
  f.read_done();
  EXPECT_TRUE(f.h().world().exists<obj_image_captured>());
  EXPECT_FALSE(f.h().world().exists<obj_photos>());
}

TEST(PhotoImport, TheRotateAndZoomSteps) {
  double a = 0;
  std::vector<double> seen;
  // Each result is fed back in, so the loop walks one full turn: 0, 270, 180, 90 and back to 0.
  for (int i = 0; i < 4; ++i) seen.push_back(a = scp_crop_next_rotation(a));
  EXPECT_EQ(seen, (std::vector<double>{270, 180, 90, 0}));
  // An angle between the quarter turns is accepted too: 45 goes to 270.
  EXPECT_EQ(scp_crop_next_rotation(45), 270);
  double s = 0.5;
  // Four steps lead from 0.5 to 0.1, which is the floor, so a fifth changes nothing. At the other
  // end 1.95 plus 0.1 is held at 2.
  for (int i = 0; i < 4; ++i) s = scp_crop_zoom(s, -0.1);
  EXPECT_DOUBLE_EQ(s, 0.1);
  EXPECT_DOUBLE_EQ(scp_crop_zoom(s, -0.1), 0.1);
  EXPECT_DOUBLE_EQ(scp_crop_zoom(1.95, 0.1), 2);
}

// The desktop opens the same screen at rotation 0 and scale 1, as the first crop test checks.
TEST(PhotoImport, APhoneShowsThePictureTurnedAtHalfSize) {
  PhotoFixture f(true);
  PHOTO_NEEDS_CANVAS(f);
  obj_image_captured* crop = f.import(f.png("picked/a.png", ramp(80, 60)));
  ASSERT_NE(crop, nullptr);
  EXPECT_EQ(crop->IMAGE_ROTATE, 270);
  EXPECT_EQ(crop->SCALE, 0.5);
}

// ---- the gallery ----

TEST(PhotoGallery, DeleteThenImportFillsTheFreedSlot) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  for (int k = 1; k <= 5; ++k) f.put_gallery(k);
  // The slots are read again because the photos were put there after the fixture had built
  // global.gallery.
  scp_gallery_db();
  f.h().world().create<obj_gallery>(global.ww / 2, global.hh / 2, kPhotoDepth);
  ASSERT_TRUE(f.tap("obj_photo_frame", 4));
  ASSERT_TRUE(f.h().world().exists<obj_display_image>());
  EXPECT_FALSE(f.h().world().exists<obj_display_share>());  // desktop: no share sheet
  // This tap's result is not asserted because it is meant to have no effect; the same tap is
  // repeated after five frames and must then open the question.
  f.tap("obj_display_delete");
  EXPECT_FALSE(f.h().world().exists<obj_display_delete_YES>());  // not ready in its first frames
  f.h().frames(5);
  f.tap("obj_display_delete");
  f.tap("obj_display_delete_YES");
  EXPECT_FALSE(photo_exists(photo_gallery_file(4)));
  ASSERT_TRUE(f.h().world().exists<obj_gallery>());
  std::vector<int> filled;
  f.h().world().for_each<obj_photo_frame>([&](obj_photo_frame& fr) {
    if (fr.imageActive) filled.push_back(fr.imageID);
  });
  // Deleting leaves a gap and moves nothing: photo 5 stays in slot 5. The next import must
  // therefore take 4, the lowest free slot, and not 6.
  EXPECT_EQ(filled, (std::vector<int>{1, 2, 3, 5}));
  obj_image_captured* crop = f.import(f.png("picked/a.png", ramp(50, 50)));
  ASSERT_NE(crop, nullptr);
  EXPECT_EQ(crop->galleryID, 4);
}

TEST(PhotoGallery, AFileThatDoesNotDecodeIsAnEmptyFrameAndMayBeWrittenOver) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  // write_bytes creates no folders, and the damaged file is written before png() has had a chance
  // to make this one.
  std::filesystem::create_directories(f.path("images"));
  write_bytes(f.path(photo_gallery_file(1)), "damaged");
  f.put_gallery(2);
  scp_gallery_db();
  // scp_gallery_db marks the slot although the file can't be decoded. Opening the gallery is what
  // finds that out: the frame stays inactive and the slot's entry drops to 0, which frees it for
  // the import below.
  EXPECT_EQ(global.gallery.whole(1, 2), 1);  // the file is there
  f.h().world().create<obj_gallery>(global.ww / 2, global.hh / 2, kPhotoDepth);
  // find counts from 0 while tap counts from 1, so find(0) and tap(..., 1) mean the same frame.
  auto* first = f.h().world().find<obj_photo_frame>(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->imageActive, 0);
  EXPECT_EQ(global.gallery.whole(1, 2), 0);
  f.tap("obj_photo_frame", 1);
  EXPECT_FALSE(f.h().world().exists<obj_display_image>());  // an empty frame takes no tap
  obj_image_captured* crop = f.import(f.png("picked/a.png", ramp(50, 50)));
  ASSERT_NE(crop, nullptr);
  EXPECT_EQ(crop->galleryID, 1);
}

TEST(PhotoGallery, ThePhoneSharesACopyOfThePhoto) {
  PhotoFixture f(true);
  PHOTO_NEEDS_CANVAS(f);
  f.put_gallery(3);
  f.h().world().create<obj_gallery>(global.ww / 2, global.hh / 2, kPhotoDepth);
  f.tap("obj_photo_frame", 3);
  f.h().frames(5);
  ASSERT_TRUE(f.tap("obj_display_share"));
  EXPECT_EQ(platform::shared_images(), std::vector<std::string>{"sendimage.png"});
  // The decoded pixels are compared, not the files' bytes, so the copy may be encoded differently
  // as long as the picture is the same.
  EXPECT_EQ(f.read("sendimage.png").rgba, f.read(photo_gallery_file(3)).rgba);
  // Delete, then no: Delete and Share come back.
  f.tap("obj_display_delete");
  EXPECT_FALSE(f.h().world().exists<obj_display_share>());
  f.tap("obj_display_delete_NO");
  EXPECT_TRUE(f.h().world().exists<obj_display_delete>());
  EXPECT_TRUE(f.h().world().exists<obj_display_share>());
  EXPECT_TRUE(photo_exists(photo_gallery_file(3)));
}

// The photo screens' title ribbons stay clear of the round menu button at the
// top right (placed as the garden places it), on both layouts.
TEST(PhotoGallery, TheTitleRibbonsClearTheMenuButton) {
  struct Case {
    bool phone;
    const char* screen;
    const char* ribbon;
  };
  const Case cases[] = {
      {true, "obj_gallery", "obj_photos_gallery_ban"},
      {false, "obj_gallery", "obj_photos_gallery_ban"},
      {true, "obj_bird_album_list", "obj_bird_album_list_ban"},
      {false, "obj_bird_album_list", "obj_bird_album_list_ban"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.phone ? " phone" : " desktop"));
    // A new fixture is built for each case because the layout is chosen in its constructor.
    PhotoFixture f(c.phone);
    PHOTO_NEEDS_CANVAS(f);
    const eng::SpriteInfo* menu = eng::sprites().info(scp_menu_tier_icon(1));
    ASSERT_NE(menu, nullptr);
    // The button keeps a margin of 20 from the right and top edges, so its left edge and its
    // bottom bound the corner that the ribbon has to avoid.
    const double menu_left = global.ww - 20 - menu->width, menu_bottom = 20 + menu->height;
    if (std::string(c.screen) == "obj_gallery")
      f.h().world().create<obj_gallery>(global.ww / 2, global.hh / 2, kPhotoDepth);
    else
      f.h().world().create<obj_bird_album_list>(global.ww / 2, global.hh / 2, kPhotoDepth);
    f.h().frames(2);
    eng::Instance* ribbon = nullptr;
    // The lookup may also return instances that are no longer alive, so these are passed over
    // before a box is measured.
    for (eng::Instance* i : f.h().world().by_type_name(c.ribbon))
      if (i->alive()) ribbon = i;
    ASSERT_NE(ribbon, nullptr);
    double l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(ribbon->bbox(l, t, r, b));
    // Being clear on one axis is enough: the ribbon may end left of the button or start below it.
    // Touching edges count as a failure.
    EXPECT_TRUE(r < menu_left || t > menu_bottom) << "ribbon " << l << "," << t << " to " << r << "," << b;
  }
}

namespace {

// A PNG written a row at a time (so a huge flat picture costs one row), interlaced or not.
std::string write_png_rows(const std::string& path, int w, int h, bool interlaced,
                           const std::function<void(int y, std::vector<uint8_t>& row)>& fill) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  FILE* fp = std::fopen(path.c_str(), "wb");
  if (!fp) {
    ADD_FAILURE() << "cannot write " << path;
    return path;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, fp);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One buffer serves every row, so memory grows with the width and not with the height. Four
  // bytes a pixel match the 8-bit RGBA header.
  std::vector<uint8_t> row(static_cast<size_t>(w) * 4);
  // Adam7 takes seven passes, and libpng expects all rows of the picture in each of them. So fill
  // runs seven times for each y when interlaced, and it must give the same row each time.
  const int passes = interlaced ? png_set_interlace_handling(png) : 1;
  for (int p = 0; p < passes; ++p)
    for (int y = 0; y < h; ++y) {
      fill(y, row);
      png_write_row(png, row.data());
    }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(fp);
  return path;
}

}  // namespace

// Pictures are read a row at a time and shrunk as the rows come: the result
// is the same as shrinking the whole picture, for plain and interlaced PNGs
// and for JPEGs read at a reduced scale.
TEST(PhotoImport, PicturesAreShrunkAsTheyAreRead) {
  // 37 by 23 doesn't divide evenly by the smaller limits, so source pixels straddle the edges of
  // the shrunk ones and any difference in weighting or rounding shows. The results must match
  // exactly, with no tolerance.
  PhotoFixture f;
  const eng::Pixels src = ramp(37, 23);
  for (bool interlaced : {false, true}) {
    SCOPED_TRACE(interlaced ? "interlaced" : "plain");
    const std::string path = write_png_rows(f.path(interlaced ? "i.png" : "p.png"), src.width, src.height, interlaced,
                                            [&](int y, std::vector<uint8_t>& row) {
                                              std::memcpy(row.data(), &src.rgba[static_cast<size_t>(y) * src.width * 4],
                                                          row.size());
                                            });
    for (int side : {0, 37, 10, 3, 1}) {
      eng::Pixels got;
      ASSERT_EQ(eng::load_picture_file(path, side, got), eng::PictureResult::Ok) << side;
      const eng::Pixels want = eng::shrink_pixels(src, side);
      EXPECT_EQ(got.width, want.width) << side;
      EXPECT_EQ(got.height, want.height) << side;
      EXPECT_TRUE(got.rgba == want.rgba) << side;
    }
  }
  // A JPEG four times the limit is read at a quarter of its size and comes out
  // at the limit, its flat colour kept.
  eng::Pixels flat;
  flat.width = 400;
  flat.height = 200;
  flat.rgba.resize(400 * 200 * 4);
  for (size_t i = 0; i < flat.rgba.size(); i += 4) {
    flat.rgba[i] = 200, flat.rgba[i + 1] = 40, flat.rgba[i + 2] = 90, flat.rgba[i + 3] = 255;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(flat.rgba.data(), 400, 200, 32, 400 * 4, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  const std::string jpg = f.path("flat.jpg");
  ASSERT_EQ(IMG_SaveJPG(s, jpg.c_str(), 95), 0);
  SDL_FreeSurface(s);
  // 100 is a quarter of the width and 400 leaves the picture whole, while 60 is no simple fraction
  // of 400 and so needs more shrinking after a reduced-scale read.
  for (int side : {100, 60, 400}) {
    eng::Pixels got;
    ASSERT_EQ(eng::load_picture_file(jpg, side, got), eng::PictureResult::Ok);
    EXPECT_EQ(got.width, side);
    EXPECT_EQ(got.height, side / 2);
    const uint8_t* mid = at(got, got.width / 2, got.height / 2);
    // JPEG is lossy, so the flat colour may drift by a few steps; alpha isn't stored in the file
    // and must come back as exactly 255.
    EXPECT_NEAR(mid[0], 200, 6);
    EXPECT_NEAR(mid[1], 40, 6);
    EXPECT_NEAR(mid[2], 90, 6);
    EXPECT_EQ(mid[3], 255);
  }
  // A stop asked for before the read gives up on it.
  std::atomic<bool> stop{true};
  eng::Pixels none;
  // The file is the same good JPEG as above, so only the flag, set before the call, can account
  // for this result.
  EXPECT_EQ(eng::load_picture_file(jpg, 100, none, &stop), eng::PictureResult::Cancelled);
}

// A picture above the budget is refused from its header and the player is
// told why: a small flat PNG of 7680 by 7680, and a JPEG whose header claims
// 59 megapixels over a body that holds nothing.
TEST(PhotoImport, APictureAboveTheBudgetIsRefusedFromItsHeader) {
  PhotoFixture f;
  const std::string png = write_png_rows(f.path("picked/huge.png"), 7680, 7680, false,
                                         [](int, std::vector<uint8_t>& row) { std::fill(row.begin(), row.end(), 128); });
  // The file stays under 1 MiB though its pixels would take 7680 * 7680 * 4 bytes, about 236
  // million, so the file's size says nothing about the cost of decoding it.
  EXPECT_LT(std::filesystem::file_size(png), 1u << 20);
  static const char bytes[] = "\xFF\xD8\xFF\xC0\x00\x11\x08\x1E\x00\x1E\x00\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01";
  const std::string liar = f.path("picked/liar.jpg");
  // The folder exists because write_png_rows made it for the PNG; write_bytes would not.
  write_bytes(liar, std::string(bytes, sizeof bytes - 1) + std::string(2000, '\0'));
  int w = 0, h = 0;
  ASSERT_TRUE(eng::picture_header_size(std::string(bytes, sizeof bytes - 1), w, h));
  EXPECT_EQ(static_cast<long long>(w) * h, 7680LL * 7680);  // 59 megapixels
  for (const std::string& path : {png, liar}) {
    SCOPED_TRACE(path);
    eng::Pixels px;
    // The refusal goes by the source's own size: asking for a result shrunk to kImportMaxSide
    // doesn't help. For the JPEG, TooLarge rather than a decoding failure shows that the header is
    // judged before the body.
    EXPECT_EQ(eng::load_picture_file(path, kImportMaxSide, px), eng::PictureResult::TooLarge);
    f.import(path);
    EXPECT_EQ(f.alert(), kImportTooLarge);
    EXPECT_FALSE(f.h().world().exists<obj_image_captured>());
    // A veil may still be standing if its ending is no longer 0; only one that hasn't begun to end
    // counts as a failure.
    EXPECT_FALSE(f.h().world().exists<obj_online_loading>() &&
                 f.h().world().find<obj_online_loading>()->ending == 0) << "the veil goes with the answer";
    EXPECT_EQ(global.gameIsPaused, 0);
    f.close_alert();
    f.h().world().destroy_all<obj_photos>();
  }
}

TEST(PhotoImport, OkAndTheQuestionStandBelowTheFrame) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  const std::string src = f.png("picked/b.png", ramp(300, 200));
  ASSERT_NE(f.import(src), nullptr);
  eng::World& w = f.h().world();
  auto* area = w.find<obj_camera_crop_area>();
  ASSERT_NE(area, nullptr);
  const eng::SpriteInfo* border = eng::sprites().info("spr_photo_polaroid_border");
  ASSERT_NE(border, nullptr);
  // The frame's lower strip ends here; nothing of the buttons may lie on it.
  const double frame_bottom = area->y - border->yorig + border->height;
  // EXPECT is used because ASSERT can't return from a lambda that yields a value. If there is no
  // box, t stays 0 and the comparison with the frame's bottom fails as well.
  auto top_of = [](const eng::Instance& i) {
    double l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(i.bbox(l, t, r, b)) << i.sprite_index;
    return t;
  };
  auto* ok = w.find<obj_btn_crop_ok>();
  ASSERT_NE(ok, nullptr);
  // y grows downwards, so a top edge at or beyond frame_bottom lies below the frame.
  EXPECT_GE(top_of(*ok), frame_bottom);
  f.tap("obj_btn_crop_ok");
  f.h().frames(5);
  // Yes and No exist only once OK has been pressed and a few frames have run, so they are looked
  // up here and not together with OK.
  auto* yes = w.find<obj_photos_cut_YES>();
  auto* no = w.find<obj_photos_cut_NO>();
  ASSERT_NE(yes, nullptr);
  ASSERT_NE(no, nullptr);
  EXPECT_GE(top_of(*yes), frame_bottom);
  EXPECT_GE(top_of(*no), frame_bottom);
}
