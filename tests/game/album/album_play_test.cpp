// The album played through the real game: from the garden's main menu into
// the album, a met bird's profile, a nickname typed on the on-screen keyboard,
// a hat put on in dress-up, and the hat on the bird in the garden after the
// game starts again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "game/album/album_list.h"
#include "game/album/dressup.h"
#include "game/album/profile.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/keyboard.h"
#include "game/frame/main_menu.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "support/harness.h"

using namespace game;

namespace {

constexpr int kBird = 30;  // album position 30: desktop page 4
constexpr int kHat = 12;

// Taps the first instance of a type once the input rest after the last tap is over.
void tap(test::Harness& h, const std::string& type) {
  h.frames(6);
  ASSERT_TRUE(h.tap(type)) << type;
  h.frames(2);
}

void to_garden(test::Harness& h, bool new_game) {
  h.start_game();
  h.frames(130);
  ASSERT_TRUE(h.tap("obj_title_btn"));
  h.frames(220);
  if (new_game) { ASSERT_TRUE(h.tap("obj_basic_prompt_no")); }
  h.frames(320);
  ASSERT_TRUE(h.world().exists<obj_bird_spot>());
}

}  // namespace

TEST(AlbumPlay, NicknameAndHatThroughTheScreensLastAcrossARestart) {
  const std::string keep =
      std::filesystem::temp_directory_path() / ("pellowick-album-play-" + std::to_string(::getpid()));
  std::filesystem::remove_all(keep);
  {
    test::Harness h;
    to_garden(h, true);
    // A bird that has sat in the garden, is a good friend and owns a hat.
    obj_bird_spot* spot = garden_spots()[0];
    ASSERT_NE(spot, nullptr);
    scp_reset_spot_bird(*spot, kBird);
    global.bird.set(kBird, BIRD_MET, 2);
    global.bird.set(kBird, BIRD_FRIEND_POINTS, 1500);
    global.birdHatInv.set(kBird, kHat, 1);

    tap(h, "obj_btn_menu");
    tap(h, "obj_btn_birds");
    ASSERT_TRUE(h.world().exists<obj_birds>());
    for (int k = 0; k < 3; ++k) tap(h, "obj_birds_btn_rarrow");
    ASSERT_EQ(global.page, 4);
    obj_birds_item* slot = nullptr;
    h.world().for_each<obj_birds_item>([&](obj_birds_item& s) {
      if (s.birdID == kBird && s.in_window()) slot = &s;
    });
    ASSERT_NE(slot, nullptr);
    h.frames(6);
    h.tap(slot->x, slot->y);
    obj_birds_profile* page = h.world().find<obj_birds_profile>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->birdID, kBird);

    tap(h, "obj_birds_btn_name_edit");
    ASSERT_TRUE(h.world().exists<obj_kb_control>());
    h.type("Pebble");
    tap(h, "obj_kb_okay");
    EXPECT_FALSE(h.world().exists<obj_kb_control>());
    h.frames(1);
    EXPECT_TRUE(h.drew("Pebble"));

    tap(h, "obj_birds_btn_dressup");
    ASSERT_TRUE(h.world().exists<obj_birds_dressup>());
    tap(h, "obj_dressup_hat");
    EXPECT_EQ(global.bird.whole(kBird, BIRD_HAT_WORN), kHat);
    EXPECT_EQ(spot->hat(), kHat);
    tap(h, "obj_btn_menu");
    EXPECT_FALSE(h.world().exists<obj_birds_dressup>());
    EXPECT_EQ(global.menuArea, "None");
    std::filesystem::copy(h.save_dir(), keep, std::filesystem::copy_options::recursive);
  }
  test::Harness again;
  std::filesystem::copy(keep, again.save_dir(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove_all(keep);
  to_garden(again, false);
  EXPECT_EQ(global.bird.str(kBird, BIRD_NICKNAME), "Pebble");
  EXPECT_EQ(global.bird.whole(kBird, BIRD_HAT_WORN), kHat);
  if (garden_spots()[0] && garden_spots()[0]->birdID == kBird) { EXPECT_EQ(garden_spots()[0]->hat(), kHat); }
  // The bird lands wearing it.
  obj_bird_spot* spot = garden_spots()[1];
  ASSERT_NE(spot, nullptr);
  scp_reset_spot_bird(*spot, kBird);
  EXPECT_EQ(spot->hat(), kHat);
  EXPECT_FALSE(spot->hatSpriteFront.empty());
}
