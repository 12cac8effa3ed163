// The pictures painted ahead on entering the garden and when the mailbox
// appears: each names a sprite the game draws (a misspelt name would silently
// paint nothing), on both layouts, and the mail's list follows the letters.
#include <gtest/gtest.h>

#include <string>

#include "art/art.h"
#include "engine/sprites.h"
#include "game/garden/mail.h"
#include "game/garden/paint_ahead.h"
#include "game/globals.h"
#include "support/harness.h"

using namespace game;

namespace {

TEST(PaintAhead, EveryPictureNamedIsASprite) {
  test::Harness h;
  art::register_all();
  for (bool desktop : {true, false})
    for (const std::string& name : garden_paint_ahead_list("spr_garden_bg_1", desktop))
      EXPECT_TRUE(eng::sprites().exists(name)) << name << (desktop ? " (desktop)" : " (phone)");
}

TEST(PaintAhead, TheMailsPicturesAreTheBirdsOfTheFirstLettersWaiting) {
  test::Harness h;
  art::register_all();
  global.birdsMail = eng::Grid(100, 7);
  const int birds[] = {5, 0, 12, 7, 3, 9, 1, 4, 2, 8, 6};  // 0: the slot holds no letter
  for (int k = 0; k < 11; ++k) {
    const int slot = MAIL_FIRST_SLOT + k;
    global.birdsMail.set(slot, MAIL_BIRD, birds[k]);
    global.birdsMail.set(slot, MAIL_WAITING, birds[k] ? 1 : 0);
  }
  const std::vector<std::string> want = {"spr_birds_hearts_bg", "spr_birds_profile_heart", "spr_bird_idle_5",
                                         "spr_bird_idle_12",    "spr_bird_idle_7",         "spr_bird_idle_3",
                                         "spr_bird_idle_9",     "spr_bird_idle_1",         "spr_bird_idle_4",
                                         "spr_bird_idle_2"};
  EXPECT_EQ(mail_paint_ahead_list(), want);
  for (const std::string& name : want) EXPECT_TRUE(eng::sprites().exists(name)) << name;
}

}  // namespace
