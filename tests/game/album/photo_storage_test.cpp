// Photo files: their names, the album and gallery slot rules, the garden
// camera's slot choice and preview, and a write that fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/frame/back.h"
#include "game/frame/main_menu.h"
#include "game/garden/garden_actions.h"
#include "game/garden/spot.h"
#include "game/garden/spot_taps.h"
#include "game/saves/delete.h"
#include "photo_fixture.h"

using namespace game;
using photo_test::PhotoFixture;

// Valid names cover birds 1 to 136 and slots 1 to 9. One step outside either range gives an empty
// string rather than a clamped index, so bird 137 or slot 10 can't land on another photo. The last
// check carries that empty name on to photo_exists, which answers false.
TEST(PhotoFiles, NamesComeFromWholeNumbersInRangeOnly) {
  struct Case {
    int bird, slot;
    const char* album;
  } album[] = {{12, 3, "images/bird_album_12_3.png"}, {1, 1, "images/bird_album_1_1.png"},
               {136, 9, "images/bird_album_136_9.png"}, {0, 1, ""}, {137, 1, ""}, {5, 0, ""}, {5, 10, ""},
               {-3, 2, ""}};
  for (const auto& c : album) EXPECT_EQ(photo_album_file(c.bird, c.slot), c.album) << c.bird << " " << c.slot;
  EXPECT_EQ(photo_gallery_file(7), "images/bird_gallery_7.png");
  EXPECT_EQ(photo_gallery_file(0), "");
  EXPECT_EQ(photo_gallery_file(10), "");
  EXPECT_FALSE(photo_exists(""));
}

TEST(PhotoFiles, AlbumCountAndNextSlotFollowTheFiles) {
  PhotoFixture f;
  for (int k : {1, 2, 4}) f.put_album(12, k);
  // The count and the free slot differ in kind: files 1, 2 and 4 make a count of 3, and the free
  // slot is also 3 only because that is the lowest gap.
  EXPECT_EQ(scp_get_bird_albumNo(12), 3);
  EXPECT_EQ(photo_album_free_slot(12), 3);
  for (int k = 1; k <= 9; ++k) f.put_album(20, k);
  EXPECT_EQ(scp_get_bird_albumNo(20), 9);
  // Slots start at 1, so 0 can stand for a full album.
  EXPECT_EQ(photo_album_free_slot(20), 0);
  // Deleting photo 5 of a full album frees exactly slot 5.
  EXPECT_TRUE(photo_delete(photo_album_file(20, 5)));
  EXPECT_EQ(scp_get_bird_albumNo(20), 8);
  EXPECT_EQ(photo_album_free_slot(20), 5);
  EXPECT_FALSE(photo_delete(photo_album_file(20, 5)));  // already gone
  // A file that does not decode holds no photo: its slot is the next one written.
  std::ofstream(f.path(photo_album_file(12, 1)), std::ios::binary) << "damaged";
  // Bird 12 still has a file at slot 1, but its content is now no picture, so the answer moves
  // from gap 3 down to 1.
  EXPECT_EQ(photo_album_free_slot(12), 1);
  // The counts from one read of the folder are the counts file by file: a
  // damaged file counts, a folder under a photo's name does not.
  std::filesystem::create_directories(f.path(photo_album_file(12, 7)));
  // The folder is read after the damaged file and the stray directory are in place, so the set has
  // to deal with both.
  const std::set<std::string> present = photo_files_present();
  for (int bird : {12, 20, 3})
    EXPECT_EQ(photo_album_count(bird, present), scp_get_bird_albumNo(bird)) << "bird " << bird;
  // The damaged slot 1 plus slots 2 and 4 make three; the directory at slot 7 is left out.
  EXPECT_EQ(photo_album_count(12, present), 3);
}

// The shared copy lies beside the images folder, not in it, so removing the folder alone would
// leave it behind.
TEST(PhotoFiles, DeleteAllTakesThePhotosAndTheSharedCopy) {
  PhotoFixture f;
  f.put_gallery(2);
  f.put_album(3, 1);
  f.png("sendimage.png", photo_test::ramp(4, 4));
  scp_delete_saved_data();
  EXPECT_FALSE(eng::files::dir_exists("images"));
  EXPECT_FALSE(eng::files::exists("sendimage.png"));
}

TEST(PhotoFiles, GallerySlotsAfterARestartComeFromTheFiles) {
  PhotoFixture f;
  for (int k : {1, 2, 3}) f.put_gallery(k);
  scp_gallery_db();  // a new garden entry
  // Column 2 is the mark that a slot holds a photo. It is worked out from the files here, as
  // nothing in the test sets it in memory.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(global.gallery.whole(k, 2), k <= 3 ? 1 : 0) << k;
  // Ten rows serve nine slots: row 0 is a spare, so that a slot number is its own row index.
  EXPECT_EQ(global.gallery.height(), 10);
}

// ---- the garden camera ----

namespace {

// A spot with a seated bird in the bare room, its taps wired.
obj_bird_spot& seated(PhotoFixture& f, int bird) {
  install_spot_taps();
  auto& s = f.h().world().create<obj_bird_spot>(900, 700, 0);
  scp_reset_spot_bird(s, bird);
  // These lines set by hand the state that pressing the camera button leads to, so a test can go
  // straight to tapping the bird.
  s.State = "Camera";
  s.cameraReady = 1;
  global.menuArea = "Take Garden Photo";
  return s;
}

}  // namespace

TEST(GardenCamera, APhotoTakesTheLowestFreeSlotAndIsWrittenOnYes) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  for (int k : {1, 2, 4}) f.put_album(7, k);
  obj_bird_spot& s = seated(f, 7);
  f.h().frames(2);
  f.tap("obj_bird_spot");
  // The spot leaves camera mode at the tap itself, while the fade is still running and before
  // there is a preview.
  EXPECT_EQ(s.State, "None");
  EXPECT_TRUE(f.h().world().exists<obj_fade_camera>());
  f.h().frames(4);
  auto* preview = f.h().world().find<obj_photo_take_preview>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->birdID, 7);
  EXPECT_EQ(preview->birdAlbumNoFree, 3);
  EXPECT_EQ(global.menuArea, "View Photo Preview");
  // Up to the answer the picture lives only as the sprite named in global.newSprite, already at
  // album size.
  const eng::SpriteInfo* pic = eng::sprites().info(global.newSprite);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width, kAlbumPhotoSide);
  EXPECT_EQ(pic->height, kAlbumPhotoSide);
  EXPECT_FALSE(photo_exists(photo_album_file(7, 3)));  // nothing before the answer
  // The preview comes first and its Yes and No buttons follow later, within these 31 frames.
  f.h().frames(31);
  ASSERT_TRUE(f.h().world().exists<obj_basic_prompt_yes>());
  f.tap("obj_basic_prompt_yes");
  EXPECT_TRUE(photo_exists(photo_album_file(7, 3)));
  EXPECT_EQ(scp_get_bird_albumNo(7), 4);
  EXPECT_FALSE(f.h().world().exists<obj_photo_take_preview>());
  EXPECT_EQ(global.menuArea, "None");
  // The bird is in the photo: the picture is not one flat colour.
  eng::Pixels px = f.read(photo_album_file(7, 3));
  ASSERT_EQ(px.width, kAlbumPhotoSide);
  int differing = 0;
  // Pixels are four bytes each and the loop starts at the second one, comparing its first byte
  // with that of the first pixel. Only the red channel is looked at.
  for (size_t i = 4; i + 4 <= px.rgba.size(); i += 4) differing += px.rgba[i] != px.rgba[0] ? 1 : 0;
  EXPECT_GT(differing, 100);
}

TEST(GardenCamera, NoAndBackLeaveTheSlotFree) {
  // Each way out gets its own fixture, so the second pass starts with an empty album too.
  for (const char* way : {"no", "back"}) {
    PhotoFixture f;
    PHOTO_NEEDS_CANVAS(f);
    seated(f, 9);
    f.h().frames(2);
    f.tap("obj_bird_spot");
    f.h().frames(4);
    ASSERT_TRUE(f.h().world().exists<obj_photo_take_preview>()) << way;
    if (std::string(way) == "no") {
      f.h().frames(31);
      f.tap("obj_basic_prompt_no");
    } else {
      scp_btn_menu_actions();  // before the prompt is up
    }
    EXPECT_FALSE(f.h().world().exists<obj_photo_take_preview>()) << way;
    EXPECT_EQ(scp_get_bird_albumNo(9), 0) << way;
    EXPECT_EQ(global.menuArea, "None") << way;
    // Forty frames run past the moment the prompt would have appeared, so a prompt still due after
    // the preview closed would show up here.
    f.h().frames(40);
    EXPECT_FALSE(f.h().world().exists<obj_basic_prompt>()) << way;  // no prompt left behind
  }
}

// The refusal comes at the tap, before a picture is taken, which is why this test needs no canvas.
TEST(GardenCamera, AFullAlbumSaysSoAndWritesNothing) {
  PhotoFixture f;
  for (int k = 1; k <= 9; ++k) f.put_album(7, k);
  obj_bird_spot& s = seated(f, 7);
  f.h().frames(2);
  f.tap("obj_bird_spot");
  EXPECT_EQ(f.alert(), "This birds album is full.");
  EXPECT_EQ(s.State, "None");
  EXPECT_EQ(global.menuArea, "None");
  // Ten frames are more than the four in which a preview appears in the tests above.
  f.h().frames(10);
  EXPECT_FALSE(f.h().world().exists<obj_photo_take_preview>());
  EXPECT_EQ(eng::files::list("images").size(), 9u);
}

TEST(GardenCamera, TheCameraButtonNeedsABird) {
  PhotoFixture f;
  install_spot_taps();
  auto& empty = f.h().world().create<obj_bird_spot>(900, 700, 0);
  eng::Instance& button = f.h().world().create<obj_btn_camera>(100, 100, 0);
  scp_camera_button(button);
  EXPECT_EQ(f.alert(), "You can only take pictures when there are Pimby Birds in the garden.");
  EXPECT_EQ(empty.State, "None");
  f.close_alert();
  // The same spot now has a bird, so the second press differs from the refused one in nothing but
  // that.
  scp_reset_spot_bird(empty, 3);
  scp_camera_button(button);
  EXPECT_EQ(empty.State, "Camera");
  EXPECT_EQ(global.menuArea, "Take Garden Photo");
}

// ---- failed writes ----

TEST(PhotoWrites, AReadOnlyImagesFolderLeavesTheSlotFreeWithAnAlert) {
  PhotoFixture f;
  PHOTO_NEEDS_CANVAS(f);
  // The folder has to exist before the save, or there would be nothing to take the write
  // permission from.
  ASSERT_TRUE(eng::files::make_dir("images"));
  seated(f, 7);
  f.h().frames(2);
  f.tap("obj_bird_spot");
  f.h().frames(35);
  ASSERT_TRUE(f.h().world().exists<obj_basic_prompt_yes>());
  ::chmod(f.path("images").c_str(), 0555);
  {
    // The guard's block covers the tap alone and ends before the folder's mode is put back for the
    // checks below.
    photo_test::HeldToPermissions held;
    f.tap("obj_basic_prompt_yes");
  }
  ::chmod(f.path("images").c_str(), 0755);
  EXPECT_EQ(f.alert(), kPhotoWriteFailed);
  // Count, free slot and folder listing must agree after the failure: a leftover partial file
  // would take up slot 1 in the count.
  EXPECT_EQ(scp_get_bird_albumNo(7), 0);
  EXPECT_EQ(photo_album_free_slot(7), 1);
  EXPECT_TRUE(eng::files::list("images").empty());  // no half-written file either
}
