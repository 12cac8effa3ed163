// A picture of an opened talk bubble over a bird seated in the real garden,
// drawn offscreen. Set PELLOWICK_PICTURE_DIR to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/canvas_sdl.h"
#include "engine/files.h"
#include "game/garden/spot.h"
#include "game/talk/egg_talk.h"
#include "support/harness.h"

using namespace game;

// Starts the game on an offscreen 1920 by 1080 canvas, taps through the title and the prompt, then
// resets garden spots until they offer talk bubbles. One bubble is tapped open and given time to
// show its text, and the frame is saved as a PNG. Without a canvas the test is skipped.
TEST(TalkBubblePicture, OpenBubbleOverASeatedBird) {
  test::Harness h;
  eng::SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = 1920;
  cfg.height = 1080;
  std::string err;
  auto canvas = eng::make_sdl_canvas(cfg, &err);
  if (!canvas) GTEST_SKIP() << "no offscreen canvas: " << err;
  h.world().set_canvas(std::move(canvas));
  h.start_game();
  h.frames(130);
  ASSERT_TRUE(h.tap("obj_title_btn"));
  h.frames(220);
  ASSERT_TRUE(h.tap("obj_basic_prompt_no"));
  h.frames(320);

  obj_bird_spot* spot = garden_spots()[2];
  ASSERT_NE(spot, nullptr);
  obj_egg_talk* bubble = nullptr;
  // A reset need not produce a bubble, so up to 200 are tried. A changed talkBird id marks a new
  // one, and a failed cast leaves bubble null, which keeps the loop going.
  for (int i = 0; i < 200 && !bubble; ++i) {
    const uint64_t before = spot->talkBird;
    scp_reset_spot_bird(*spot, 4);
    if (spot->talkBird != before) bubble = dynamic_cast<obj_egg_talk*>(h.world().by_id(spot->talkBird));
  }
  ASSERT_NE(bubble, nullptr);
  // A second bird keeps its icon closed.
  obj_bird_spot* neighbour = garden_spots()[7];
  for (int i = 0; i < 200; ++i) {
    const uint64_t before = neighbour->talkBird;
    scp_reset_spot_bird(*neighbour, 9);
    if (neighbour->talkBird != before) break;
  }
  h.frames(2);
  h.tap(bubble->x, bubble->y);
  ASSERT_EQ(bubble->iconClicked, 1);
  // The wait grows with tempLength, so a longer text gets more frames before textDisplay is looked
  // for.
  h.frames(bubble->tempLength + 2);
  ASSERT_TRUE(h.drew(bubble->textDisplay));

  const std::string file = h.path("talk_bubble.png");
  ASSERT_TRUE(h.world().canvas().save_png(0, 0, 0, 0, 0, file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (const char* dir = std::getenv("PELLOWICK_PICTURE_DIR")) {
    std::filesystem::copy_file(file, std::string(dir) + "/talk_bubble.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
}
