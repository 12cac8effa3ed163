// Bird Stack: the manager, the scoop, the birds, the background column and the scoreboard.
#include "game/minigames/game4_stack.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/sprites.h"
#include "engine/value.h"
#include "game/frame/award.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/garden/visitors.h"
#include "game/globals.h"
#include "game/minigames/game_rooms.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"

namespace game {

namespace {

// Runs the stacking game as a chain of frames led by the manager's on_step, which calls the scoop,
// then the birds, then the background. The scoop tips and throws curBird; the bird judges its own
// landing and reports it by setting landed or missed on the manager. The manager answers in its
// next frame, with a new bird one step higher or with a wait for the restart. landy and starty,
// the landing and starting heights, climb together as the stack grows, and y grows downward
// throughout.
constexpr const char* kMusic = "snd_game4_bgm";
// Each later bird is made one depth lower and so stands in front of the one before; the scoop sits
// just behind the waiting bird.
constexpr int kFirstBirdDepth = -1000;

// Member pointers let one loop in on_step serve all three prizes: score is the stack that earns
// it, got the flag that it was paid in this run.
struct Prize {
  double obj_game4_manager::*score;
  int obj_game4_manager::*got;
  int hat;
  const char* log;
};
constexpr Prize kPrizes[] = {{&obj_game4_manager::prizeScore, &obj_game4_manager::gotPrize, 414, "PRIZE1"},
                             {&obj_game4_manager::prizeScore2, &obj_game4_manager::gotPrize2, 415, "PRIZE2"},
                             {&obj_game4_manager::prizeScore3, &obj_game4_manager::gotPrize3, 416, "PRIZE3"}};

double half_room_width() { return std::floor(eng::world().room_width() / 2.0); }

// Gives null for a picture that is not found, so callers bring their own fallback size.
const eng::SpriteInfo* info_of(const std::string& sprite) { return eng::sprites().info(sprite); }

[[maybe_unused]] const bool kScoreListed = list_saved_fields<obj_game4_manager>("obj_game4_manager");

}  // namespace

// Rounded up: a stack of 10 pays 4 feathers, a stack of 1 pays 1, and 0 pays nothing.
double game4_restart_payout(double stack) { return stack > 0 ? std::ceil(stack / 3.0) : 0; }

// ---------------------------------------------------------------- manager

void obj_game4_manager::on_create() {
  scp_data_load("hatsData");
  const double H = world().room_height();
  // The initial copies never move; the restart after a miss puts landy and starty back to them.
  landy = initiallandy = H - 380;
  starty = initialstarty = H - 100;
  load_high_score(*this);
  clock.start(*this);
}

void obj_game4_manager::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("curScore", curScore);
  out.emplace_back("highScore", highScore);
  out.emplace_back("missed", missed);
}

void obj_game4_manager::on_room_start() {
  eng::World& w = world();
  scp_set_smooth_filtering(true);
  if (global.music == 1) {
    eng::Audio& a = game_audio();
    eng::SoundHandle h = a.play(kMusic, 10, true);
    if (h) a.set_gain(h, global.musVolume, 0);
  }
  int back_depth = -1000;
  if (auto* back = w.find<obj_game_btn_back>()) back_depth = back->depth();
  // One more than the back button's depth keeps the manager's drawing behind the button.
  set_depth(back_depth + 1);
  const double H = w.room_height();
  obj_game4_bird& b = make_bird(half_room_width(), H - 160, kFirstBirdDepth);
  curBird = w.handle(b);
  if (auto* s = w.find<obj_game4_scoop>()) {
    s->y = b.y;
    s->set_depth(kFirstBirdDepth + 1);
  }
  // The view at room start is the camera's lowest position; a miss brings it back here.
  cam_start_x = w.view_x();
  cam_start_y = cam_y = cam_target_y = w.view_y();
  view_y_half = H / 2;
}

void obj_game4_manager::on_key_press(int key) {
  if (key == eng::key_from_name("space")) spacePressed = true;
  if (key == eng::key_from_name("escape")) escPressed_ = true;
}

obj_game4_bird& obj_game4_manager::make_bird(double bx, double by, int d) {
  obj_game4_bird& b = world().create<obj_game4_bird>(bx, by, d);
  const int id = scp_bird_random();
  // The template row 0 has no picture of its own: it shows as the first bird.
  b.sprIdle = "spr_bird_idle_" + std::to_string(id > 0 ? id : 1);
  b.sprite_index = b.sprIdle;
  // miny is the floor under the bird's flight, so starty must hold the new height before a bird is
  // made.
  b.miny = starty;
  return b;
}

double obj_game4_manager::half_bird_height() {
  obj_game4_bird* any = world().find<obj_game4_bird>();
  if (!any) return 0;
  const eng::SpriteInfo* i = info_of(any->sprite_index);
  return i ? std::floor(i->height / 2.0) : 0;
}

void obj_game4_manager::set_camera(double cy) {
  cam_y = cy;
  world().set_view(cam_start_x, cam_y);
}

void obj_game4_manager::save_high_score() {
  game::save_high_score(*this, curScore);
}

void obj_game4_manager::on_cleanup() { save_high_score(); }

bool obj_game4_manager::press_space_shown() {
  if (missed) return true;
  obj_game4_bird* b = curBird.get();
  obj_game4_scoop* s = world().find<obj_game4_scoop>();
  // Without a miss, the picture shows only for the first bird of a run, while it waits on a scoop
  // at rest.
  return !prevBird.get() && b && !b->flipped && !(s && s->flipping);
}

void obj_game4_manager::sway() {
  const double half = half_bird_height();
  const double t = static_cast<double>(clock.game_clock(*this));
  // The sway is a sideways speed; it is given per 1/30 s so that it does not hang on the frame rate.
  const double per_frame = clock.dt() * 30;
  world().for_each<obj_game4_bird>([&](obj_game4_bird& b) {
    if (!b.landed) return;
    // h is about 0 for the bottom bird and 1 for one 1000 pixels higher, so the base stands nearly
    // still while that high bird moves up to 30 pixels a second.
    const double h = (initiallandy - b.y + half) * birdStackYOffsetScalar;
    // The clock is in microseconds, so the scale of 0.000001 gives one radian a second, a swing of
    // about 6.3 s. The h term shifts the phase by half a radian per 1000 pixels, which makes the
    // sway run through the stack as a wave.
    const double s = std::sin((t + h * birdStackWobbleometer) * birdStackWiggleWhammy);
    b.x += s * h * per_frame;
    b.image_angle -= h * s * 0.1 * per_frame;
  });
}

void obj_game4_manager::keep_award_in_view() {
  eng::World& w = world();
  const double cx = w.view_x() + global.ww / 2, cy = w.view_y() + world().room_height() / 2.0;
  w.for_each<obj_give_item>([&](obj_give_item& g) {
    g.x = cx;
    g.y = cy;
  });
  w.for_each<obj_give_item_accept>([&](obj_give_item_accept& a) {
    a.x = cx;
    a.y = cy + 120;
  });
}

void obj_game4_manager::on_step() {
  eng::World& w = world();
  if (clock.frame(*this, escPressed_)) {
    spacePressed = false;
    return;
  }
  const double dt = clock.dt();
  const double H = w.room_height();
  if (curScore > highScore) highScore = curScore;

  for (const Prize& p : kPrizes) {
    // An exact match is enough because the score grows by one at a time. It stays on 30 for many
    // frames, and the got flag keeps the hat from being given in each of them.
    if (eng::real_eq(curScore, this->*p.score) && this->*p.got == 0) {
      scp_give_item_prompt("Hat", p.hat, 1);
      dlog(*this, p.log);
      this->*p.got = 1;
    }
  }

  obj_game4_scoop* scoop = w.find<obj_game4_scoop>();
  // The landing was reported by the bird's update in the frame before. The landed bird becomes
  // prevBird, the one the next landing is measured against.
  if (landed) {
    const double half = half_bird_height();
    starty -= half;
    prevBird = curBird;
    const int d = prevBird.get() ? prevBird->depth() : kFirstBirdDepth;
    // With the first bird at -1000, the second gets -1001 and the scoop -1000, between the new
    // bird and the older ones by order of making.
    obj_game4_bird& b = make_bird(half_room_width(), starty, d - 1);
    curBird = w.handle(b);
    if (scoop) {
      scoop->y = b.y + 6;
      scoop->set_depth(d);
    }
    landed = 0;
    curScore += 1;
  }

  sway();

  if (missed) {
    cam_target_y = cam_start_y;
    if (spacePressed) {
      spacePressed = false;  // the press starts the run; it does not also tip the scoop
      w.destroy_all<obj_game4_bird>();
      gotPrize = gotPrize2 = gotPrize3 = 0;
      landy = initiallandy;
      starty = initialstarty;
      landed = missed = 0;
      // With no prevBird, the first landing is measured from the middle of the room and the
      // press-space picture can show again.
      prevBird = {};
      obj_game4_bird& b = make_bird(half_room_width(), H - 100, kFirstBirdDepth);
      curBird = w.handle(b);
      if (scoop) {
        scoop->y = b.y;
        scoop->set_depth(kFirstBirdDepth + 1);
        scoop->firstSpace = 1;
      }
      const double pay = game4_restart_payout(finishedRun);
      // Paid at the restart, not at the miss: after 31 birds this gives 11 feathers. Clearing
      // finishedRun afterwards keeps it from being paid twice.
      if (pay > 0) scp_feathers("give", "normal", pay);
      finishedRun = 0;
      set_camera(cam_start_y);
      return;
    }
    // The view's y grows as the camera sinks, so the target is an upper limit here and a lower one
    // in the climb below.
    if (cam_y < cam_target_y) set_camera(std::min(cam_target_y, cam_y + camSpeed * dt));
  } else if (obj_game4_bird* top = prevBird.get()) {
    // While the top bird is in the lower half of the first view the camera stays at its start.
    // Above that the target puts the bird at mid-view: with a room height of 1080 and a start of
    // 0, a bird at 300 gives -240.
    cam_target_y = top->y > cam_start_y + view_y_half ? cam_start_y : top->y - view_y_half;
    if (cam_y > cam_target_y) {
      set_camera(std::max(cam_target_y, cam_y - camSpeed * dt));
      // The scoop rides with the view only in frames where the camera moves.
      if (scoop) scoop->y = w.view_y() + H - 400;
    }
  }
  // An award dialog stays in the middle of the view however the camera moves.
  keep_award_in_view();

  // The scoop runs before the birds, so a bird thrown now takes its first flight step in the same
  // frame. The press is cleared right after, which keeps it from tipping the scoop for a later
  // bird.
  if (scoop) scoop->update(*this);
  spacePressed = false;
  std::vector<obj_game4_bird*> birds;
  w.for_each<obj_game4_bird>([&](obj_game4_bird& b) { birds.push_back(&b); });
  for (obj_game4_bird* b : birds)
    if (b->alive()) b->update(*this);
  if (auto* bg = w.find<obj_game4_background_manager>()) bg->update(*this);
}

void obj_game4_manager::on_draw_gui(eng::Canvas& c) {
  const double W = world().gui_width(), H = world().gui_height();
  if (press_space_shown()) c.sprite("spr_game4_press_space", 0, {W / 2, H / 2});
  if (clock.paused) scp_draw_pause_veil(c, W, H);
}

// ---------------------------------------------------------------- scoop

void obj_game4_scoop::on_create() {
  sprite_index = "spr_game4_scoop";
  image_speed = 0;
  image_angle = startRotation;
}

void obj_game4_scoop::update(obj_game4_manager& m) {
  obj_game4_bird* b = m.curBird.get();
  const double dt = m.clock.dt();
  if (b && !b->landed && !b->flipped && !b->missed) {
    if (firstSpace == 0) {
      // A scoop with firstSpace at 0 spends one frame here, and a press in that frame does not tip
      // it.
      firstSpace = 1;
    } else if (m.spacePressed && !flipping && !game_award_open()) {
      flipping = 1;
    }
  }
  if (flipping) {
    // 0.0001 degrees a microsecond is 100 degrees a second, so the tip of 13 degrees takes 0.13 s.
    image_angle -= 0.0001 * static_cast<double>(m.clock.frameMicros);
    if (image_angle <= endRotation) {
      image_angle = endRotation;
      flipping = 0;
      if (b) {
        // The throw comes at the end of the tip. At 1000 pixels a second against a gravity of
        // 1000, the bird rises about 500 pixels in one second.
        b->velocity = b->upvel;
        b->flipped = 1;
      }
    }
  } else if (image_angle < startRotation) {
    image_angle = std::min(startRotation, image_angle + 100 * dt);
  }
  if (b && !b->flipped && !b->landed && !b->missed) {
    // r goes from 1 at rest to 0 at full tip, which lifts the bird from 40 pixels below the
    // scoop's position to 90 above it. Halfway, at -6.5 degrees, it is 25 above.
    const double r = (image_angle - endRotation) / (startRotation - endRotation);
    b->y = y + birdMoveDistance * r - 90;
    b->image_angle = image_angle;
  }
}

// ---------------------------------------------------------------- bird

void obj_game4_bird::on_create() {
  image_speed = 0;
  rotationSpeed = world().random().real(0.75, 1.25);
  missedMaxY = world().room_height() + 200;
}

void obj_game4_bird::update(obj_game4_manager& m) {
  if (landed) return;
  const double dt = m.clock.dt();
  const eng::SpriteInfo* i = info_of(sprite_index);
  const double half = i ? std::floor(i->height / 2.0) : 0;
  const double width = i ? i->width : 0;
  if (missed) {
    if (y < missedMaxY) {
      velocity += grav * dt;
      y += velocity * dt;
      x += xvel * dt;
      image_angle -= rotation * std::fabs(2 * xvel) * dt;
    }
  } else if (flipped) {
    velocity += grav * dt;
    y += velocity * dt;
    image_angle -= rotationSpeed * std::fabs(velocity) * dt;
    // Only a falling bird can land, because it passes the same height on its way up.
    if (velocity > 0 && y >= m.landy + half) {
      obj_game4_bird* prev = m.prevBird.get();
      // Measured against the previous bird where the sway has carried it by now.
      const double offset = prev ? x - prev->x : x - half_room_width();
      // For a picture 100 wide the limit is 25: an offset of 25 still lands, 26 misses.
      if (std::fabs(offset) > std::floor(width * m.birdHorizontalAlignmentArea)) {
        missed = 1;
        m.missed = 1;
        const double sign = offset > 0 ? 1 : -1;
        rotation = -sign;
        xvel = sign * static_cast<double>(world().random().range(80, 120));
        velocity = 0;
        // The score has to be kept for the payout and saved before it is set to 0 below.
        m.finishedRun = m.curScore;
        m.save_high_score();
        m.curScore = 0;
      } else {
        landed = 1;
        velocity = 0;
        // The next bird must come down half a bird higher; starty follows in the manager's next
        // frame. The bird keeps the angle it landed with.
        m.landy -= half;
        m.landed = 1;
        return;
      }
    }
  }
  // flipped stays set after a miss, so this floor holds a missed bird too: it stops sinking at
  // miny while xvel still carries it sideways.
  if (flipped && y >= miny) {
    y = miny;
    velocity = 0;
  }
}

// ---------------------------------------------------------------- background

void obj_game4_background_manager::on_create() {
  const eng::SpriteInfo* i = info_of("spr_game4_bg1");
  tile_height = i ? i->height : 540;
  tile_width = i ? i->width : 1400;
  const double W = world().room_width(), H = world().room_height();
  tile_x_offset = std::floor(W / 2) - std::floor(tile_width / 2);
  // The lowest tile reaches 60 pixels below the room, and the others are stacked upward from it
  // without gaps.
  tile_y_offset = H - tile_height + 60;
  topy_min_distance = -1.5 * H;
  for (int k = 0; k < 4; ++k) add_tile("spr_game4_bg" + std::to_string(k + 1), tile_y_offset - k * tile_height);
}

void obj_game4_background_manager::add_tile(const std::string& sprite, double ty) {
  obj_game4_bg_tile& t = world().create<obj_game4_bg_tile>(tile_x_offset, ty, tile_depth);
  t.sprite_index = sprite;
  t.image_speed = 0;
  tile_list.push_back(world().handle(t));
  // add_tile must be called from the bottom up, since update takes the last tile in the list as
  // the top one.
  top_tile_y = ty;
}

void obj_game4_background_manager::on_cleanup() { tile_list.clear(); }

void obj_game4_background_manager::on_draw(eng::Canvas& c) {
  const double W = world().room_width(), H = world().room_height();
  // The 380 here is the one that sets landy in the manager's on_create; the two must change
  // together.
  const double cx = std::floor(W / 2), top = H - 380 + 60 + 50;  // just under the first bird's landing place
  c.rect(cx - 16, top, cx + 16, H - 40, eng::make_colour(150, 100, 55), 1);
  c.rect(cx - 60, top - 8, cx + 60, top + 8, eng::make_colour(120, 80, 45), 1);
}

void obj_game4_background_manager::update(obj_game4_manager& m) {
  obj_game4_bird* b = m.curBird.get();
  if (!b || tile_list.empty()) return;
  // With a room height of 1080 and the top tile at -1020, a bird at 600 adds nothing and one at
  // 599 adds a tile. At most one tile is added a frame.
  if (top_tile_y - b->y > topy_min_distance) {
    std::string top;
    if (obj_game4_bg_tile* t = tile_list.back().get()) top = t->sprite_index;
    std::string next = "spr_game4_bg1";
    // The four pictures repeat in a ring: picture 2 is followed by 3, and 4 by 1. If the top tile
    // is gone the ring starts again at 1.
    for (int k = 1; k <= 4; ++k)
      if (top == "spr_game4_bg" + std::to_string(k)) next = "spr_game4_bg" + std::to_string(k % 4 + 1);
    add_tile(next, top_tile_y - tile_height);
  }
}

// ---------------------------------------------------------------- scoreboard

void obj_game4_scoreboard::on_create() {
  sprite_index = "spr_game4_scoreboard";
  image_speed = 0;
}

void obj_game4_scoreboard::on_draw_gui(eng::Canvas& c) {
  draw_self(c);
  obj_game4_manager* m = world().find<obj_game4_manager>();
  if (!m) return;
  c.set_font("fnt_feathers");
  c.set_colour(eng::c_black, 1);
  c.set_align(eng::HAlign::Center, eng::VAlign::Top);
  c.text(x, y + 80, eng::Value(m->highScore).to_string());
  c.text(x, y + 206, eng::Value(m->curScore).to_string());
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

void scp_game4_build_room() {
  eng::World& w = eng::world();
  const double W = w.room_width();
  // Lower depths stand in front: tiles at 0, the perch at -1, the scoreboard at -900, the birds
  // from -1000 on.
  w.create<obj_game4_background_manager>(0, 0, -1);  // its perch stands before the tiles
  w.create<obj_game4_scoop>(std::floor(W / 2), w.room_height() - 160, kFirstBirdDepth + 1);
  w.create<obj_game4_scoreboard>(W - 200, 40, -900);
  w.create<obj_game4_manager>(0, 0, -999);
}

}  // namespace game
