#pragma once
// The talk bubbles over the garden's birds: a small icon that may show over a
// bird as it settles; the first tap opens it and types out one of the bird's
// lines (marking that line read), the second tap closes it.
#include <string>

#include "engine/instance.h"
#include "engine/table.h"

namespace game {

class obj_bird_spot;

class obj_egg_talk : public eng::Instance {
  OBJECT_TYPE(obj_egg_talk, eng::Instance)

  std::string textDisplay;  // the chosen line, with its line breaks
  int quoteID = 0;          // index of the line in the bird's table
  int birdID = 0;           // the bird the bubble speaks for
  int tempLength = 1;       // characters of textDisplay (a line break counts as one)
  int t = 0;                // characters typed so far
  int iconClicked = 0;      // 0 while the icon shows, 1 once opened
  std::string fontText = "fnt_bubble";
  eng::Colour fontColor = eng::make_colour(64, 26, 0);

  void on_create() override;
  void on_step() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The bubble's icon picture (its tap shape too).
inline constexpr const char* kTalkIconSprite = "spr_egg_talk";

// Run for a spot that has just seated a bird: two times in five a bubble
// appears 100 px above the seat and the spot's `talkBird` names it.
void scp_eggtalk_start_objects(obj_bird_spot& spot);

// Fills the spot's `birdTalky` with bird `id`'s lines only and puts one of
// them, chosen at random, into the bubble the spot's `talkBird` names.
void scp_load_eggtalk(obj_bird_spot& spot, int id);

// Destroys every talk bubble in the room.
void scp_eggtalk_remove_all();

// Marks line `quoteID` of bird `birdID` read (growing the table to reach it)
// and saves the read marks.
void scp_eggtalk_mark_read(int birdID, int quoteID);

// Sets the garden spots' talk hooks to the bubbles.
void install_talk_hooks();

}  // namespace game
