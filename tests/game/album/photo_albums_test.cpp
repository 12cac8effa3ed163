// The bird albums: the list with its counts, a bird's page, its viewer with
// Delete, and the ways back to where the page was opened from.
#include <gtest/gtest.h>

#include "game/catalogue/bird_columns.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "photo_fixture.h"

using namespace game;
using photo_test::PhotoFixture;

namespace {

// Runs the bird albums: the list of birds, one bird's page of frames and the viewer over it.
// Photos are put in place through the fixture, and the tests then move between the screens with
// taps, Back and fades. global.menuArea carries the way back: the page has one name when the list
// opened it and another for the profile, and the viewer has a matching pair. filled_frames() gives
// the image ids of the active frames in the order they are visited, so a rebuilt page can be
// compared slot by slot.
std::vector<int> filled_frames(PhotoFixture& f) {
  std::vector<int> v;
  f.h().world().for_each<obj_album_frame>([&](obj_album_frame& fr) {
    if (fr.imageActive) v.push_back(fr.imageID);
  });
  return v;
}

// Steps until the fade object is gone and returns at once if there is none. The limit of 40 frames
// lets a fade that never ends fail a later check instead of hanging the test.
void run_fade(PhotoFixture& f) {
  for (int i = 0; i < 40 && f.h().world().exists<obj_fade_transition>(); ++i) f.h().frames(1);
}

}  // namespace

TEST(PhotoAlbums, TheListShowsEveryBirdSeenWithItsCount) {
  PhotoFixture f;
  global.bird.set(3, BIRD_MET, 1);  // left a letter only
  global.bird.set(8, BIRD_MET, 2);
  // Slot 3 is left empty, so the expected 3 is the number of photos and not the highest slot, 4.
  for (int k : {1, 2, 4}) f.put_album(8, k);
  global.menuArea = "Bird Album List";
  f.h().world().create<obj_bird_album_list>(global.ww / 2, global.hh / 2, kPhotoDepth);
  std::vector<std::pair<int, int>> items;
  f.h().world().for_each<obj_bird_album_list_item>(
      [&](obj_bird_album_list_item& i) { items.push_back({i.birdID, i.albumNo}); });
  // Bird 3 has no photos and is still listed, with a count of 0.
  EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{3, 0}, {8, 3}}));
}

TEST(PhotoAlbums, DeletingFromTheViewerRebuildsThePageAndBackReturnsWhereItCameFrom) {
  for (const bool from_list : {true, false}) {
    PhotoFixture f;
    PHOTO_NEEDS_CANVAS(f);
    global.bird.set(8, BIRD_MET, 2);
    for (int k : {2, 5}) f.put_album(8, k);
    f.put_gallery(1);
    scp_gallery_db();
    // Kept for the comparison near the end: album slots and gallery slots are separate, and
    // deleting album photo 2 must leave the gallery table as it was.
    const eng::Table gallery_before = global.gallery;
    global.tempBirdID = 8;
    // Up to the opening of the page this name is all that differs between the two runs.
    global.menuArea = from_list ? "Bird Album From Photos" : "Bird Album";
    scp_open_bird_album(8);
    f.h().frames(3);
    EXPECT_EQ(filled_frames(f), (std::vector<int>{2, 5}));
    ASSERT_TRUE(f.tap("obj_album_frame", 2));
    ASSERT_TRUE(f.h().world().exists<obj_display_image_album>());
    EXPECT_EQ(global.menuArea, from_list ? "View Image Album" : "View Image Album Profile");
    f.tap("obj_album_frame", 5);  // the frames refuse taps under the viewer
    EXPECT_EQ(f.h().world().count<obj_display_image_album>(), 1);
    // Back shows the same page again, its frames taking taps.
    scp_btn_menu_actions();
    EXPECT_EQ(f.h().world().count<obj_bird_albums>(), 1);
    EXPECT_EQ(global.menuArea, from_list ? "Bird Album From Photos" : "Bird Album");
    ASSERT_TRUE(f.tap("obj_album_frame", 2));
    f.h().frames(5);
    f.tap("obj_display_album_delete");
    f.tap("obj_display_delete_album_YES");
    EXPECT_FALSE(photo_exists(photo_album_file(8, 2)));
    EXPECT_FALSE(f.h().world().exists<obj_display_image_album>());
    EXPECT_EQ(global.menuArea, from_list ? "Bird Album From Photos" : "Bird Album");
    f.h().frames(3);
    // Photos do not move up after a delete: 5 keeps its slot when 2 goes, and the count falls from
    // 2 to 1.
    EXPECT_EQ(filled_frames(f), (std::vector<int>{5}));
    EXPECT_EQ(scp_get_bird_albumNo(8), 1);
    EXPECT_EQ(f.h().world().count<obj_bird_albums>(), 1);
    // Looking at an album changes no gallery slot.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(global.gallery.whole(k, 2), gallery_before.whole(k, 2));
    // Back from the page: to the list, or to the bird's profile.
    scp_btn_menu_actions();
    // The change of screen runs through a fade, so what is open is checked only once that is over.
    run_fade(f);
    EXPECT_FALSE(f.h().world().exists<obj_bird_albums>());
    if (from_list) {
      EXPECT_TRUE(f.h().world().exists<obj_bird_album_list>());
      EXPECT_EQ(global.menuArea, "Bird Album List");
    } else {
      EXPECT_TRUE(f.h().world().exists<obj_birds_profile>());
    }
  }
}

TEST(PhotoAlbums, TheProfileButtonAndTheListOpenTheBirdsPage) {
  PhotoFixture f;
  global.bird.set(8, BIRD_MET, 2);
  // The hook is called directly; no profile button is created here.
  album_hooks().open_photo_album(8);
  run_fade(f);
  auto* page = f.h().world().find<obj_bird_albums>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->birdID, 8);
  EXPECT_EQ(global.menuArea, "Bird Album");
  EXPECT_EQ(global.menuTier, 2);
  // The first page has to go, or the find() after the second opening could return it.
  f.h().world().destroy_all<obj_bird_albums>();
  global.menuArea = "Bird Album List";
  f.h().world().create<obj_bird_album_list>(global.ww / 2, global.hh / 2, kPhotoDepth);
  ASSERT_TRUE(f.tap("obj_bird_album_list_item", 1));
  run_fade(f);
  EXPECT_FALSE(f.h().world().exists<obj_bird_album_list>());
  ASSERT_NE(f.h().world().find<obj_bird_albums>(), nullptr);
  EXPECT_EQ(global.menuArea, "Bird Album From Photos");
}
