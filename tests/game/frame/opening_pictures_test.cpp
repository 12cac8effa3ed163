// The pictures a screen names for its first frames are painted ahead by name:
// a misspelt one would silently paint nothing, so each must be a sprite the
// game draws, on both layouts.
#include <gtest/gtest.h>

#include <string>

#include "art/art.h"
#include "engine/sprites.h"
#include "game/frame/opening_pictures.h"
#include "game/globals.h"
#include "support/harness.h"

using namespace game;

namespace {

TEST(OpeningPictures, EveryPictureNamedIsASprite) {
  test::Harness h;
  art::register_all();
  const char* ids[] = {"Title",    "Options",     "Start Game", "obj_news",       "obj_be_marrowfen_nest",
                       "obj_daily_reward", "obj_options_cloud", "NPC Josie", "NPC Vorav", "NPC Zoey",
                       "NPC Dom",  "NPC Ima",     "NPC Violet", "Photos",         "Garden",
                       "Nest",     "Badges",      "Collect",    "obj_npc_menu",   "obj_story",
                       "obj_games", "Game1",      "Game2",      "Game3",          "Game4",
                       "Game5",    "Credits",     "Sell",       "Sell Shortcut"};
  for (int desktop : {1, 0}) {
    global.desktopMode = desktop;
    for (const char* id : ids) {
      const auto names = opening_pictures(id);
      EXPECT_FALSE(names.empty()) << id;
      for (const std::string& name : names)
        EXPECT_TRUE(eng::sprites().exists(name)) << id << ": " << name << (desktop ? " (desktop)" : " (phone)");
    }
  }
}

}  // namespace
