/*
 * Runs a talk bubble from its chance appearance over a seated bird to its closing tap. The spot
 * and its bubble are tied by the id in `talkBird`, through which the line loader finds the bubble
 * it must fill. Steps advance a character counter, taps switch the bubble from icon to open text
 * and then destroy it, and drawing reads both. The garden reaches this code through the spot hooks
 * set at the end.
 */
#include "game/talk/egg_talk.h"

#include <string>

#include "engine/world.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/talk/talk_lines.h"

namespace game {

namespace {

// The template row (id 0) speaks only in ellipses in the garden.
constexpr int kTemplateLines = 3;
constexpr const char* kEllipsis = ". . .";

obj_egg_talk* bubble_of(const obj_bird_spot& spot) {
  if (spot.talkBird == 0) return nullptr;
  // The cast also gives null when the id names an instance of another type, so callers need only
  // one test.
  return dynamic_cast<obj_egg_talk*>(eng::world().by_id(spot.talkBird));
}

}  // namespace

void obj_egg_talk::on_create() {
  sprite_index = kTalkIconSprite;
  image_speed = 0;
  image_index = 0;
}

void obj_egg_talk::on_step() {
  if (t < tempLength) ++t;
}

void obj_egg_talk::on_left_release() {
  if (global.menuArea != "None") return;
  if (iconClicked == 1) {
    destroy();
    return;
  }
  scp_eggtalk_mark_read(birdID, quoteID);
  iconClicked = 1;
  // The counter has been advancing since the icon appeared, so without this reset the line would
  // open partly or fully typed.
  t = 0;
  scp_snd_btn_click();
  scp_data_save("birdReadData", this);
}

void obj_egg_talk::on_draw(eng::Canvas& c) {
  if (global.menuTier != 0) return;
  if (iconClicked == 0) {
    draw_self(c, 0);
    return;
  }
  c.sprite("spr_egg_talk_bg", 0, {x, y + 10, 1, 1, 0, eng::c_white, image_alpha});
  const size_t shown = t < 0 ? 0 : static_cast<size_t>(t);
  c.set_font(fontText);
  c.set_colour(fontColor, image_alpha);
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
  c.text(x - 75, y - 34, textDisplay.substr(0, shown), 1, 1, 200, 22);
}

void scp_eggtalk_mark_read(int birdID, int quoteID) {
  if (birdID < 0 || quoteID < 0) return;
  // A table saved when there were fewer birds or lines grows to reach the
  // entry; the cells added on the way are unread.
  global.birdRead.set(birdID, quoteID, 1);
}

void scp_eggtalk_start_objects(obj_bird_spot& spot) {
  eng::World& w = eng::world();
  const long long roll = w.random().range(1, 5);
  if (roll != 3 && roll != 4) return;
  auto& bubble = w.create<obj_egg_talk>(spot.x + spot.toyBirdX, spot.y + spot.toyBirdY - 100, spot.depth() - 50);
  // The id must be stored before the load, which looks the bubble up through it; the length is
  // taken afterwards, once the text is in place.
  spot.talkBird = bubble.id();
  scp_load_eggtalk(spot, spot.birdID);
  bubble.tempLength = static_cast<int>(bubble.textDisplay.size());
  bubble.birdID = spot.birdID;
}

void scp_load_eggtalk(obj_bird_spot& spot, int id) {
  spot.birdTalky.clear();
  if (id > 0) {
    scp_bird_dialogue(spot.birdTalky, id);
  } else {
    for (int k = 0; k < kTemplateLines; ++k) spot.birdTalky.set(0, k, kEllipsis);
  }
  // Ids of 0 and below share row 0, where the ellipses were just written.
  const int row = id > 0 ? id : 0;
  const int n = spot.birdTalky.length(row);
  scp_log("birdTalkyLength: " + std::to_string(n));
  obj_egg_talk* bubble = bubble_of(spot);
  if (!bubble) return;
  if (n <= 0) {
    // A bird without lines has nothing to say: no bubble, and no read mark
    // for a row that does not exist.
    bubble->destroy();
    return;
  }
  const int k = static_cast<int>(eng::world().random().range(0, n - 1));
  bubble->textDisplay = spot.birdTalky.str(row, k);
  bubble->quoteID = k;
}

void scp_eggtalk_remove_all() { eng::world().destroy_all<obj_egg_talk>(); }

void install_talk_hooks() {
  spot_hooks().talk_start = [](obj_bird_spot& spot) { scp_eggtalk_start_objects(spot); };
  spot_hooks().remove_talk_bubbles = [] { scp_eggtalk_remove_all(); };
}

}  // namespace game
