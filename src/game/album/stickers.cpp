// Stickers over a photo on the decorate screen: the two sticker books, plain
// stickers (dragged, pinched, mirrored and sized), bird stickers (dragged,
// posed, mirrored, sized and hatted) and the row of adjust buttons.
#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "game/album/photos.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/log.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/item_columns.h"

namespace game {

namespace {

// Bounds for the size a pinch can reach, applied to the magnitude on each axis. The sign is
// handled apart from them, so a mirrored sticker has the same range.
constexpr double kPinchMin = 1, kPinchMax = 4;
constexpr int kScaleTweenFrames = 10;

// Falls back to the middle of the screen when no decorate image exists, so callers need no null
// check.
double decorate_x() {
  obj_decorate_image* d = eng::world().find<obj_decorate_image>();
  return d ? d->x : global.ww / 2.0;
}
double decorate_y() {
  obj_decorate_image* d = eng::world().find<obj_decorate_image>();
  return d ? d->y : global.hh / 2.0;
}
// The common layer of the stickers, ten in front of the decorate image, since a smaller depth is
// nearer the viewer. The active sticker sits at this value minus 1 and the adjust buttons at minus
// 200, so the buttons stay above both.
int sticker_depth() {
  obj_decorate_image* d = eng::world().find<obj_decorate_image>();
  return (d ? d->depth() : kPhotoDepth) - 10;
}

// Sticker input acts only on the decorate screen itself, and never under a prompt.
bool sticker_input_open() { return global.menuArea == "Decorate Image" && global.gameIsPaused == 0; }

// A cell that holds no text reads as an empty string, so table lookups can be compared or stored
// without checking the type first.
std::string text_of(const eng::Value& v) { return v.is_text() ? v.text() : std::string(); }

// Every sticker inactive, on the common layer.
void deactivate_all(int layer) {
  // Run this before raising or creating a sticker: with all the others back on one layer, a single
  // step of depth is enough to put the chosen one in front.
  eng::world().for_each<obj_sticker_base>([&](obj_sticker_base& s) {
    s.okMove = 0;
    s.set_depth(layer);
  });
}

// Returns null when no sticker has okMove set, and callers must allow for that. Pressing a sticker
// keeps at most one active, because it clears all the others first.
obj_sticker_base* active_sticker() {
  obj_sticker_base* a = nullptr;
  eng::world().for_each<obj_sticker_base>([&](obj_sticker_base& s) {
    if (s.okMove == 1) a = &s;
  });
  return a;
}

void show_adjust(const std::string& type, bool on) {
  eng::world().for_each<obj_sticker_adjust>([&](obj_sticker_adjust& b) {
    if (b.adjustType == type) b.visible = on;
  });
}

// The hat worn by the bird in this row, or 0 for no hat. Row 0 and rows past the table's end also
// give 0, so a plain sticker's bird number of 0 is fine here.
int bird_hat(int bird) {
  return bird > 0 && bird < global.bird.height() ? static_cast<int>(global.bird.whole(bird, BIRD_HAT_WORN)) : 0;
}

// One pose: its number, the word used in sprite names, and the number of the pose that follows it.
struct PoseRow {
  int track;
  const char* word;
  int next;
};
// The cycle runs 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 0 and back to 1. There is no track 5, so the
// order lives in the next field and can't be had by adding one. The track numbers are also the
// cases in place_hat, so a pose added here may need its own hat position there.
constexpr PoseRow kPoses[] = {{1, "idle", 2},           {2, "idle_preen", 3}, {3, "idle_lookul", 4},
                              {4, "idle_lookur", 6},    {6, "idle_lookdl", 7}, {7, "idle_peck", 8},
                              {8, "idle_nap", 9},       {9, "act_happy", 10}, {10, "act_sad", 11},
                              {11, "act_superh", 0},    {0, "act_fly", 1}};

}  // namespace

// A track outside the table goes to pose 1: 11 gives 0, 0 gives 1, and 5 gives 1.
int scp_sticker_next_pose(int track) {
  for (const PoseRow& r : kPoses)
    if (r.track == track) return r.next;
  return 1;
}

const char* scp_sticker_pose_word(int track) {
  for (const PoseRow& r : kPoses)
    if (r.track == track) return r.word;
  return "";
}

// Steps run 1, 2, 3 and back to 1. A value outside that range also restarts at 1.
int scp_sticker_next_scale_step(int step) { return step >= 3 || step < 1 ? 1 : step + 1; }

// Turns a step into a size, clamping the step to 1 to 3 so the array index stays in range. Step 2
// gives 1.25 for a bird and 0.8 for a plain sticker; the result is positive, and the caller adds
// the sign for mirroring.
double scp_sticker_scale_for(bool bird, int step) {
  static const double birds[3] = {1, 1.25, 1.5}, plain[3] = {0.5, 0.8, 1};
  const int i = std::clamp(step, 1, 3) - 1;
  return bird ? birds[i] : plain[i];
}

void scp_sticker_pinch_scale(double start_x, double start_y, double start_distance, double distance, double& xs,
                             double& ys) {
  // Scales from the size at the start of the pinch, not the last frame's, so rounding and clamping
  // don't build up. With a start of -0.8 by 0.8 and fingers going from 100 to 250 apart, k is 2.5
  // and the result is -2 by 2. A start distance of zero counts as no change, which avoids dividing
  // by zero.
  const double k = start_distance > 0 ? distance / start_distance : 1;
  const double mx = std::clamp(std::fabs(start_x) * k, kPinchMin, kPinchMax);
  const double my = std::clamp(std::fabs(start_y) * k, kPinchMin, kPinchMax);
  // Only x carries the mirror sign; y comes out positive.
  xs = start_x < 0 ? -mx : mx;
  ys = my;
}

// Collects the pictures first because the table needs its height up front. Row 0 is left unfilled
// and stickers start at row 1, with the running number in column 0 and the picture in column 2.
// With no stickers the height is 1, and the book's loop from row 1 does nothing.
eng::Table scp_itemdb_stickers() {
  const eng::Table& misc = global.itemMisc;
  std::vector<std::string> pics;
  for (int id = 1; id < misc.height(); ++id)
    if (text_of(misc.get(id, MISC_TYPE)) == "Sticker") pics.push_back(text_of(misc.get(id, MISC_SPRITE)));
  eng::Table t(static_cast<int>(pics.size()) + 1, 3);
  for (size_t i = 0; i < pics.size(); ++i) {
    t.set(static_cast<int>(i) + 1, 0, static_cast<double>(i + 1));
    t.set(static_cast<int>(i) + 1, 2, pics[i]);
  }
  return t;
}

// ---- list entries ----

void obj_photo_list_item::on_global_left_press() {
  // Keeps where the press began, so that was_tap can tell a tap from a scrolling drag at release.
  obj_scroll_item::on_global_left_press();
  pressX = world().input().mouse_x;
  pressY = world().input().mouse_y;
}

// Meaningful at release, after on_global_left_press has stored the start. It measures the straight
// distance between the two points, so a finger that wanders off and returns still counts as a tap.
bool obj_photo_list_item::was_tap() const {
  return std::hypot(world().input().mouse_x - pressX, world().input().mouse_y - pressY) <= kSpotTapSlop;
}

// ---- placing ----

obj_sticker& scp_sticker_create(const std::string& picture) {
  eng::World& w = eng::world();
  const int layer = sticker_depth();
  // The others step back before the new sticker exists, so this call doesn't touch it and it
  // stands alone in front at layer - 1.
  deactivate_all(layer);
  // A random shift of up to 200 units each way keeps stickers added one after another from piling
  // up on the same spot.
  const double ox = w.random().real(-200, 200), oy = w.random().real(-200, 200);
  auto& s = w.create<obj_sticker>(global.ww / 2.0 + ox, global.hh / 2.0 + oy, layer - 1);
  s.sprite_index = picture;
  return s;
}

obj_bird_sticker& scp_bird_sticker_create(int bird, const std::string& hatFront, const std::string& hatBack,
                                          eng::Colour tint) {
  eng::World& w = eng::world();
  const int layer = sticker_depth();
  deactivate_all(layer);
  const double ox = w.random().real(-200, 200), oy = w.random().real(-200, 200);
  auto& s = w.create<obj_bird_sticker>(global.ww / 2.0 + ox, global.hh / 2.0 + oy, layer - 1);
  s.birdID = bird;
  s.birdHatSpriteFront = hatFront;
  s.birdHatSpriteBack = hatBack;
  s.babyColor = tint;
  s.hatID = bird_hat(bird);
  // The sprite name is built from birdID, so this has to come after birdID is set.
  s.sprite_index = s.pose_sprite();
  // Closing the book also runs its on_destroy, which makes the bird stickers visible again.
  destroy_named("obj_sticker_book_birds");
  return s;
}

void scp_sticker_adjust_create(bool bird, int bird_id) {
  eng::World& w = eng::world();
  // Removes the old row first, so picking another sticker doesn't leave two rows of buttons on top
  // of each other.
  w.destroy_all<obj_sticker_adjust>();
  const double cx = decorate_x(), cy = decorate_y() - 330;
  const int d = sticker_depth() - 200;
  const struct {
    const char* type;
    double dx;
  } places[] = {{"Pose", -225}, {"Direction", -75}, {"Scale", 75}, {"Hat", 225}};
  for (const auto& p : places) {
    auto& b = w.create<obj_sticker_adjust>(cx + p.dx, cy, d);
    b.adjustType = p.type;
    // p.type is a plain character pointer, so it is compared through std::string; comparing the
    // pointers would test addresses and not the words.
    b.sprite_index = std::string("spr_sticker_adjust_") + (p.type == std::string("Pose")        ? "pose"
                                                           : p.type == std::string("Direction") ? "direction"
                                                           : p.type == std::string("Scale")     ? "scale"
                                                                                                : "hat");
  }
  show_adjust("Pose", bird);
  // A bird without a hat gets no Hat button. For a plain sticker, bird is false and bird_id is not
  // looked at.
  show_adjust("Hat", bird && bird_hat(bird_id) != 0);
}

// ---- what both kinds share ----

void obj_sticker_base::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.push_back({"okMove", okMove});
  out.push_back({"sideSwitch", sideSwitch});
  out.push_back({"scaleTrack", scaleTrack});
  out.push_back({"image_xscale", image_xscale});
  out.push_back({"image_yscale", image_yscale});
}

void obj_sticker_base::on_draw(eng::Canvas& c) { draw_at(c, 0, 0); }

void obj_sticker_base::on_left_press() {
  if (!sticker_input_open()) return;
  // Of overlapping stickers the front one takes the press.
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  obj_sticker_base* front = nullptr;
  // Each sticker under the pointer may get this event, so each one finds the front sticker for
  // itself and the rest give way. The winner moves to layer - 1 below, so it is still the front
  // one if another sticker's handler runs after it. At equal depth the sticker visited last wins.
  world().for_each<obj_sticker_base>([&](obj_sticker_base& s) {
    if (s.visible && s.hit(px, py) && (!front || s.depth() <= front->depth())) front = &s;
  });
  if (front != this) return;
  const int layer = sticker_depth();
  deactivate_all(layer);
  okMove = 1;
  set_depth(layer - 1);
  const bool bird = dynamic_cast<obj_bird_sticker*>(this) != nullptr;
  show_adjust("Pose", bird);
  show_adjust("Direction", true);
  show_adjust("Scale", true);
  show_adjust("Hat", bird && bird_hat(static_cast<obj_bird_sticker*>(this)->birdID) != 0);
  // The same press starts the drag (the step sees it).
  pressedNow = true;
}

// Keeps the distance between pointer and sticker from the moment of the press, so the sticker
// doesn't jump to centre itself under the finger. Pressed at 520 with x at 500, xx is -20; when
// the pointer reaches 560, x becomes 540.
void obj_sticker_base::drag_step() {
  if (State != "Move") return;
  const eng::InputState& in = world().input();
  if (pressedNow) {
    grab = 1;
    xx = x - in.mouse_x;
    yy = y - in.mouse_y;
  } else if (releasedNow || !in.left_down) {
    grab = 0;
  }
  if (grab == 1) {
    x = in.mouse_x + xx;
    y = in.mouse_y + yy;
  }
}

// Starts from the size shown now, so a second tap during a running change carries on smoothly from
// there.
void obj_sticker_base::tween_scale(double tx, double ty) {
  tweenFromX = image_xscale;
  tweenFromY = image_yscale;
  tweenToX = tx;
  tweenToY = ty;
  tweenLeft = kScaleTweenFrames;
}

void obj_sticker_base::tween_step() {
  if (tweenLeft <= 0) return;
  // Counting down before computing t makes the last frame reach t = 1, exactly on the target. From
  // 1 to 1.25, the first frame has t = 0.1 and e = 0.19, giving 1.0475; the fifth has e = 0.75.
  --tweenLeft;
  // Eases out: quick at first, settling on the target.
  const double t = 1.0 - static_cast<double>(tweenLeft) / kScaleTweenFrames;
  const double e = 1 - (1 - t) * (1 - t);
  image_xscale = tweenFromX + (tweenToX - tweenFromX) * e;
  image_yscale = tweenFromY + (tweenToY - tweenFromY) * e;
}

void obj_sticker_base::mirror() {
  image_xscale = -image_xscale;
  // Both ends of a running size change flip too, or the next tween_step would write the old
  // direction back over the mirrored one.
  tweenFromX = -tweenFromX;
  tweenToX = -tweenToX;
  // sideSwitch must agree with the sign of image_xscale: the Scale button and place_hat read the
  // switch, with 0 meaning mirrored.
  sideSwitch = sideSwitch == 1 ? 0 : 1;
}

// ---- plain stickers ----

void obj_sticker::named_fields(eng::NamedFields& out) const {
  obj_sticker_base::named_fields(out);
  out.push_back({"scaleStart", scaleStart});
}

void obj_sticker::on_create() {
  image_speed = 0;
  image_xscale = image_yscale = 0.5;
}

void obj_sticker::on_step() {
  // Runs before the active check, so a size change still finishes after another sticker has been
  // picked.
  tween_step();
  const eng::InputState& in = world().input();
  // Any release ends a pinch; the next one measures afresh.
  if (!in.touch2_down || !in.left_down) {
    if (scaleStart == 1) State = "Move";
    scaleStart = 0;
  }
  if (okMove != 1 || !sticker_input_open()) return;
  drag_step();
  // A pinch needs the first finger to be dragging this sticker already; the second finger alone
  // does nothing.
  if (grab != 1 || !in.touch2_down) return;
  const double dist = std::hypot(in.touch2_x - in.mouse_x, in.touch2_y - in.mouse_y);
  // The first frame of a pinch records the distance, size and second finger's x that later frames
  // are measured against.
  if (scaleStart == 0) {
    fingerDistanceStart = dist;
    mouseStart_x = in.touch2_x;
    pinchScaleX = image_xscale;
    pinchScaleY = image_yscale;
    scaleStart = 1;
    // Drops a size change still running, whose remaining frames would otherwise pull the size
    // toward the old target after the fingers lift.
    tweenLeft = 0;
  }
  fingerDistance = dist;
  const double before = std::fabs(image_xscale);
  scp_sticker_pinch_scale(pinchScaleX, pinchScaleY, fingerDistanceStart, fingerDistance, image_xscale, image_yscale);
  scaleDifference = std::fabs(image_xscale) - before;
  // Turning begins once the second finger has moved over 30 units sideways from where the pinch
  // began, so a plain pinch doesn't tilt the sticker by accident.
  if (std::fabs(in.touch2_x - mouseStart_x) > 30) {
    // Screen y grows downward, so it is negated to make a finger above the sticker read as 90
    // degrees.
    const double toward = std::atan2(-(in.touch2_y - y), in.touch2_x - x) * 180 / M_PI;
    // Takes the shorter way round: toward 170 from an angle of -170 gives 880, then 160, then -20.
    // The clamp below limits that to -10 for this step, so the sticker follows the finger
    // gradually.
    double d = std::fmod(toward - image_angle + 540, 360) - 180;
    image_angle += std::clamp(d, -10.0, 10.0);
  }
}

void obj_sticker::draw_at(eng::Canvas& c, double dx, double dy) const {
  c.sprite(sprite_index, 0, {x + dx, y + dy, image_xscale, image_yscale, image_angle, eng::c_white, image_alpha});
}

// ---- bird stickers ----

void obj_bird_sticker::named_fields(eng::NamedFields& out) const {
  obj_sticker_base::named_fields(out);
  out.push_back({"birdID", birdID});
  out.push_back({"imageTrack", imageTrack});
  out.push_back({"hatOn", hatOn});
  out.push_back({"hat_x", hat_x});
  out.push_back({"hat_y", hat_y});
  out.push_back({"hat_rot", hat_rot});
}

void obj_bird_sticker::on_create() {
  image_speed = 0;
  image_xscale = image_yscale = 1;
}

// Track 2 of bird 7 gives "spr_bird_idle_preen_7".
std::string obj_bird_sticker::pose_sprite() const {
  return std::string("spr_bird_") + scp_sticker_pose_word(imageTrack) + "_" + std::to_string(birdID);
}

// The tint layer's name has the pose but no bird number, so all birds in one pose share it and
// differ by babyColor.
std::string obj_bird_sticker::pose_layer() const { return std::string("spr_bcolor_") + scp_sticker_pose_word(imageTrack); }

void obj_bird_sticker::on_step() {
  tween_step();
  if (okMove != 1 || !sticker_input_open()) return;
  drag_step();
  place_hat();
}

// Works out the hat's place from pose, size step, side and hat, relative to the sticker. Pose 1 at
// step 3, not mirrored, with hat offsets 2 and -4: the scale is 1.5, so hat_x is -4 + 3 = -1 and
// hat_y is -22 - 10 - 6 = -38. Mirrored, hat_x becomes 4 - 3 = 1. It runs each step while the
// sticker is active, so button changes show up without the buttons calling it.
void obj_bird_sticker::place_hat() {
  hat_ypos_scale = scaleTrack == 2 ? -5 : scaleTrack == 3 ? -10 : 0;
  const bool mirrored = sideSwitch == 0;
  const bool eyes = hatID > 0 && hatID < global.itemHats.height() &&
                    text_of(global.itemHats.get(hatID, HAT_PLACE)) == "Eyes";
  // x as drawn / mirrored, the base of y, the angle as drawn / mirrored, the frame.
  double hx = -4, hxm = 4, base = -22, rot = 0, rotm = 0, frame = 0;
  // The cases are track numbers from kPoses; poses 1, 10 and 11 keep the defaults. Things worn on
  // the eyes need different values in poses 2 and 4.
  switch (imageTrack) {
    case 2:
      frame = 1;
      if (eyes) hx = hxm = 0;
      else rot = 10, rotm = -10;
      break;
    case 3:
      hx = hxm = 1;
      rot = -14, rotm = 14;
      break;
    case 4:
      frame = 1;
      rot = 10;
      rotm = eyes ? -7 : 7;
      break;
    case 6:
      hx = -6, hxm = 6;
      rot = 14, rotm = -14;
      break;
    case 7:
      frame = 2;
      break;
    case 8:
      hx = -3, hxm = 3;
      base = -14;
      break;
    case 9:
      base = -28;
      break;
    case 0:
      base = -18;
      break;
    default:
      break;
  }
  // The hat's own offset for its way of wearing (head, eyes or neck), as in the garden,
  // grown with the sticker and mirrored with it.
  double dx = 0, dy = 0;
  if (hatID > 0 && hatID < global.itemHats.height()) {
    const double s = scp_sticker_scale_for(true, scaleTrack);
    dx = global.itemHats.num(hatID, HAT_X) * s * (mirrored ? -1 : 1);
    dy = global.itemHats.num(hatID, HAT_Y) * s;
  }
  hat_x = (mirrored ? hxm : hx) + dx;
  hat_y = base + hat_ypos_scale + dy;
  hat_rot = mirrored ? rotm : rot;
  hat_frame = frame;
  hat_xscale = 0;
}

void obj_bird_sticker::draw_at(eng::Canvas& c, double dx, double dy) const {
  const double px = x + dx, py = y + dy;
  const eng::SpriteDraw hat{px + hat_x, py + hat_y, image_xscale + hat_xscale, image_yscale + hat_yscale, hat_rot,
                            eng::c_white, image_alpha};
  // The back of the hat goes first and the front last, with the bird between them, so the hat
  // appears to go around the head.
  if (hatOn == 1 && !birdHatSpriteBack.empty()) c.sprite(birdHatSpriteBack, hat_frame, hat);
  const eng::SpriteDraw body{px, py, image_xscale, image_yscale, image_angle, babyColor, image_alpha};
  c.sprite(pose_layer(), 0, body);
  eng::SpriteDraw bird = body;
  // Only the layer beneath takes the tint; the bird itself is drawn in white, which leaves its
  // colours unchanged.
  bird.blend = eng::c_white;
  c.sprite(pose_sprite(), 0, bird);
  if (hatOn == 1 && !birdHatSpriteFront.empty()) c.sprite(birdHatSpriteFront, hat_frame, hat);
}

// ---- adjust buttons ----

void obj_sticker_adjust::named_fields(eng::NamedFields& out) const {
  obj_generic_btn::named_fields(out);
  out.push_back({"adjustType", adjustType});
}

void obj_sticker_adjust::on_draw(eng::Canvas& c) { obj_generic_btn::on_draw(c); }

void obj_sticker_adjust::on_left_release() {
  if (!visible || !sticker_input_open()) return;
  obj_sticker_base* a = active_sticker();
  // Casting null gives null, so bird is null both for a plain sticker and when nothing is active.
  // The branches below test a or bird before use.
  auto* bird = dynamic_cast<obj_bird_sticker*>(a);
  scp_snd_btn_click();
  if (adjustType == "Pose") {
    scp_log("Adjust Pose");
    if (bird) {
      bird->imageTrack = scp_sticker_next_pose(bird->imageTrack);
      bird->sprite_index = bird->pose_sprite();
    }
  } else if (adjustType == "Direction") {
    scp_log("Adjust Direction");
    if (a) a->mirror();
  } else if (adjustType == "Scale") {
    scp_log("Adjust Scale");
    if (a) {
      a->scaleTrack = scp_sticker_next_scale_step(a->scaleTrack);
      const double s = scp_sticker_scale_for(bird != nullptr, a->scaleTrack);
      // The sign comes from sideSwitch because the table sizes are positive; without it, resizing
      // would turn a mirrored sticker back. This also replaces a pinched size: a plain sticker at
      // step 1 pinched to 2.4 goes to 0.8.
      a->tween_scale(a->sideSwitch == 0 ? -s : s, s);
    }
  } else if (adjustType == "Hat") {
    scp_log("Adjust Hat");
    if (bird) bird->hatOn = bird->hatOn == 1 ? 0 : 1;
  } else if (adjustType == "Rotate") {
    scp_log("Adjust Rotate");
    if (bird) {
      bird->rotateTrack = bird->rotateTrack % 3 + 1;
      bird->image_angle = bird->rotateTrack == 2 ? 30 : bird->rotateTrack == 3 ? 330 : 0;
    }
  }
}

// ---- the sticker books ----

namespace {

template <class Banner>
void book_banner(obj_scroll_holder& book) {
  const double by = global.desktopMode == 1 ? 80 : global.hh / 2.0 - 296;
  // Sits 50 in front of the book, while the entries sit 5 in front, so entries scroll beneath the
  // banner.
  eng::world().create<Banner>(global.ww / 2.0, by, book.depth() - 50);
}

}  // namespace

void obj_sticker_book::on_create() {
  scp_scroll_surface_setup(*this);
  global.menuArea = "Sticker Book";
  const eng::Table table = scp_itemdb_stickers();
  book_banner<obj_bird_sticker_ban>(*this);
  const bool desktop = global.desktopMode == 1;
  const int per_row = desktop ? 6 : 3;
  const double first = desktop ? 275 : global.hh / 2.0 - 100;
  double Y = first;
  int col = 0, rows_done = 0;
  // Starts at 1 because row 0 holds no sticker. On the desktop the eighth sticker has col 1 in the
  // second row: 245 from the surface's left edge, at y 385.
  for (int i = 1; i < table.height(); ++i) {
    const double ix = scrollSurf_X + (desktop ? 100 + 145 * col : 114 + 140 * col);
    auto& e = world().create<obj_sticker_book_item>(ix, Y, depth() - 5);
    e.holder = id();
    e.stickerSprite = text_of(table.get(i, 2));
    if (++col == per_row) {
      col = 0;
      ++rows_done;
      Y += 110;
    }
  }
  // With 12 stickers on the desktop there are two full rows, so this is 275 - 100 + 220 - 100, or
  // 295, less the surface height.
  list_max_Y = (first - 100 + 110 * rows_done) - scrollSurf_HEIGHT - 100;
  scp_scroll_share_range(*this);
  scp_scroll_surface_setup_end(*this);
}

void obj_sticker_book::on_step() {
  if (global.desktopMode != 1) scp_scroll_control(*this);
}

void obj_sticker_book::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  scp_scroll_draw(*this, c);
}

void obj_sticker_book::on_destroy() {
  obj_scroll_holder::on_destroy();
  // The banner is an instance of its own and has to be closed along with the book.
  destroy_named("obj_bird_sticker_ban");
}

void obj_bird_sticker_ban::on_create() {
  sprite_index = "spr_bird_sticker_ban";
  image_speed = 0;
}

void obj_bird_birdsticker_ban::on_create() {
  sprite_index = "spr_bird_birdsticker_ban";
  image_speed = 0;
}

void obj_sticker_book_item::on_create() {
  obj_scroll_item::on_create();
  sprite_index = "spr_sticker_book_item";
  image_speed = 0;
}

void obj_sticker_book_item::on_left_release() {
  if (!tappable() || !was_tap() || global.menuArea != "Sticker Book" || global.gameIsPaused != 0) return;
  // The picture is read before the book is destroyed, as this entry belongs to the book. Changing
  // menuArea next also stops another entry from acting on the same release.
  scp_sticker_create(stickerSprite);
  global.menuArea = "Decorate Image";
  scp_sticker_adjust_create(false, 0);
  destroy_named("obj_sticker_book");
  scp_log("I am here for stickers");
}

void obj_sticker_book_item::draw_item(eng::Canvas& c, double ix, double iy) {
  c.sprite(sprite_index, 0, {ix, iy, 1, 1, 0, eng::c_white, 1});
  // Half size matches the size a plain sticker has when it is placed.
  c.sprite(stickerSprite, 0, {ix, iy, 0.5, 0.5, 0, eng::c_white, 1});
}

void obj_sticker_book_birds::on_create() {
  // Placed bird stickers are hidden while the book is open, and on_destroy shows them again.
  // Unlike the plain book, this one doesn't set global.menuArea; its entries answer only to "Bird
  // Sticker Book", so the code that opens it has to set that.
  set_visible_named("obj_bird_sticker", false);
  scp_scroll_surface_setup(*this);
  book_banner<obj_bird_birdsticker_ban>(*this);
  const bool desktop = global.desktopMode == 1;
  const int per_row = desktop ? 6 : 4;
  const double first = desktop ? 350 : global.hh / 2.0 - 100;
  double Y = first;
  int col = 0, rows_done = 0;
  for (int b = 1; b < global.birdHeight && b < global.bird.height(); ++b) {
    // Birds not yet met are skipped before col advances, so they leave no gaps in the grid.
    if (global.bird.num(b, BIRD_MET) <= 0) continue;
    const double ix = scrollSurf_X + (desktop ? 110 + 150 * col : 64 + 128 * col);
    auto& e = world().create<obj_sticker_book_birds_item>(ix, Y, depth() - 5);
    e.holder = id();
    e.birdID = static_cast<int>(global.bird.whole(b, BIRD_ID));
    // A row with no usable ID takes its row number instead.
    if (e.birdID <= 0) e.birdID = b;
    e.birdName = global.bird.get(b, BIRD_NAME).to_string();
    e.birdSprite = "spr_bird_idle_" + std::to_string(e.birdID);
    e.birdHatID = bird_hat(b);
    if (e.birdHatID > 0 && e.birdHatID < global.itemHats.height()) {
      e.birdHatSpriteFront = text_of(global.itemHats.get(e.birdHatID, HAT_SPRITE_FRONT));
      e.birdHatSpriteBack = text_of(global.itemHats.get(e.birdHatID, HAT_SPRITE_BACK));
    }
    e.babyColor = static_cast<eng::Colour>(global.bird.whole(b, BIRD_TINT));
    if (++col == per_row) {
      col = 0;
      ++rows_done;
      Y += 200;
    }
  }
  list_max_Y = (first - 100 + 200 * rows_done) - scrollSurf_HEIGHT + 100;
  scp_scroll_share_range(*this);
  scp_scroll_surface_setup_end(*this);
}

void obj_sticker_book_birds::on_step() {
  if (global.desktopMode != 1) scp_scroll_control(*this);
}

void obj_sticker_book_birds::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  scp_scroll_draw(*this, c);
}

void obj_sticker_book_birds::on_destroy() {
  obj_scroll_holder::on_destroy();
  destroy_named("obj_bird_birdsticker_ban");
  set_visible_named("obj_bird_sticker", true);
}

void obj_sticker_book_birds_item::on_create() {
  obj_scroll_item::on_create();
  sprite_index = "spr_sticker_book_bird_item";
  image_speed = 0;
  // draw_item spells out the same 0.6 for the card, so change the two together.
  image_xscale = image_yscale = 0.6;
}

void obj_sticker_book_birds_item::on_left_release() {
  if (!tappable() || !was_tap() || global.menuArea != "Bird Sticker Book" || global.gameIsPaused != 0) return;
  // Copies are taken because the entry goes away with the book during the create call, and bird is
  // still needed for the buttons afterwards.
  const int bird = birdID;
  const std::string front = birdHatSpriteFront, back = birdHatSpriteBack;
  const eng::Colour tint = babyColor;
  scp_bird_sticker_create(bird, front, back, tint);  // closes the book, and this entry with it
  scp_sticker_adjust_create(true, bird);
  global.menuArea = "Decorate Image";
}

void obj_sticker_book_birds_item::draw_item(eng::Canvas& c, double ix, double iy) {
  c.sprite(sprite_index, 0, {ix, iy, 0.6, 0.6, 0, eng::c_white, 1});
  c.sprite("spr_bcolor_idle", 0, {ix, iy, 1, 1, 0, babyColor, 1});
  c.sprite(birdSprite, 0, {ix, iy, 1, 1, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  // The name sits inside the card, between its top edge and the bird.
  c.text_outline(ix, iy - 58, birdName, 3, kBrown, 8, 0.55, 0.55);
  c.sprite("spr_add_bird_btn", 0, {ix, iy + 65, 0.7, 0.7, 0, eng::c_white, 1});
}

}  // namespace game
