/*
 * Builds and scrolls the garden: the stage makes the spots and the two feeders, stores their ids
 * in the globals, and scp_garden_select then places them by the layout of the chosen style. On
 * phones a press records the grip, each step moves the stage with the pointer, and a quick
 * sideways release adds a short glide. The spots are not moved by the drag code; they read the
 * stage's x in their own step. The ids must be stored before a layout is applied, because
 * placed_objects finds everything through them.
 */
#include "game/garden/stage.h"

#include "engine/sprites.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/frame/log.h"
#include "game/garden/food.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/shop/garden_styles.h"

namespace game {

namespace {

// (dx, dy) per style: R1..R5, L1..L6, right feeder, left feeder. Every spot's
// toy area and every feeder stands clear of the others, on the lawn, inside the
// screen on both layouts (the left half once the phone garden is dragged over).
const GardenLayout kLayouts[GARDEN_STYLES] = {
    {{1080, 780, 1000, 770, 1016, 1550, 1507, 1765, 1499, 1765, 1361, 1200, 1351},
     {120, 310, 310, 575, 575, 170, 363, 410, 565, 615, 172, 490, 490}},
    {{1100, 800, 1050, 770, 985, 1550, 1508, 1765, 1500, 1765, 1361, 1209, 1351},
     {150, 220, 350, 470, 545, 170, 363, 410, 565, 615, 172, 580, 490}},
    {{954, 796, 1177, 770, 985, 1519, 1570, 1780, 1499, 1760, 1361, 1028, 1351},
     {145, 300, 390, 500, 600, 170, 367, 240, 558, 500, 160, 335, 385}},
    {{1150, 830, 760, 760, 1008, 1550, 1446, 1750, 1604, 1790, 1361, 1158, 1800},
     {150, 210, 400, 600, 570, 180, 390, 150, 560, 616, 175, 420, 390}},
    {{830, 830, 1146, 830, 1080, 1480, 1740, 1657, 1361, 1815, 1361, 1112, 1509},
     {145, 335, 160, 575, 618, 154, 194, 386, 585, 500, 346, 392, 500}},
    {{800, 780, 1000, 800, 1012, 1550, 1720, 1720, 1584, 1765, 1370, 1160, 1436},
     {200, 440, 260, 630, 570, 190, 100, 402, 593, 610, 330, 450, 630}},
    {{850, 750, 1100, 832, 1129, 1550, 1780, 1403, 1361, 1700, 1361, 980, 1551},
     {145, 335, 160, 550, 500, 120, 200, 620, 430, 500, 100, 530, 540}},
    {{1080, 780, 1000, 770, 800, 1550, 1519, 1765, 1600, 1765, 1361, 1200, 1358},
     {120, 145, 310, 335, 540, 120, 314, 200, 506, 400, 175, 490, 490}},
    {{1000, 780, 1000, 770, 1016, 1550, 1507, 1765, 1504, 1765, 1361, 1200, 1354},
     {145, 290, 335, 500, 525, 144, 335, 310, 526, 500, 140, 490, 490}},
    {{1000, 780, 1000, 780, 1016, 1570, 1540, 1765, 1507, 1765, 1361, 1200, 1358},
     {161, 330, 352, 525, 542, 167, 358, 344, 550, 536, 140, 490, 490}},
    {{1000, 780, 1000, 770, 1030, 1550, 1507, 1765, 1550, 1765, 1361, 1200, 1358},
     {145, 270, 335, 550, 525, 132, 327, 280, 570, 580, 136, 490, 490}},
    {{1000, 780, 1000, 770, 1016, 1550, 1507, 1765, 1504, 1765, 1361, 1200, 1354},
     {145, 290, 335, 500, 530, 144, 335, 310, 526, 500, 140, 490, 490}},
};

// Both the least pointer travel that counts as a flick and the length of the glide that follows.
constexpr double kFlickDistance = 50;
constexpr int kFlickFrames = 10;

// The placed objects in layout order: the spots, then the right and left feeders.
std::array<eng::Instance*, kSpotCount + 2> placed_objects() {
  // The index here is also the index into a layout's dx and dy, so the order must match the
  // columns of kLayouts: 0 to 10 are the spots, 11 the right feeder, 12 the left. Entries may be
  // null.
  std::array<eng::Instance*, kSpotCount + 2> out{};
  auto spots = garden_spots();
  for (int i = 0; i < kSpotCount; ++i) out[i] = spots[i];
  out[kSpotCount] = eng::world().by_id(global.foodRight);
  out[kSpotCount + 1] = eng::world().by_id(global.foodLeft);
  return out;
}

}  // namespace

const GardenLayout* garden_layout(int id) {
  // Style ids start at 1 while the table starts at 0, so id 1 reads kLayouts[0]. Id 0 and ids past
  // the last style give null, and the caller then leaves the objects where they are.
  if (id < 1 || id > GARDEN_STYLES) return nullptr;
  return &kLayouts[id - 1];
}

// Half of this width is how far the stage can be dragged: 640 on phones.
double obj_bgarea::backdrop_width() const { return desktopMode ? 1920 : 1280; }

void obj_bgarea::on_create() {
  auto& g = global;
  eng::World& w = eng::world();
  // The resting place of the stage, used as the lower limit of the drag and as the base for the
  // layout offsets.
  xstart = x;
  // The spots stand in front of the stage and the feeders in front of the spots.
  for (int i = 0; i < kSpotCount; ++i) {
    auto& s = w.create<obj_bird_spot>(x, y, depth() - 10);
    s.sidePlace = kSpotKeys[i].side;
    g.spots[i].id = s.id();
  }
  auto& fr = w.create<obj_food>(x, y, depth() - 20);
  fr.foodSide = "Right";
  g.foodRight = fr.id();
  auto& fl = w.create<obj_food>(x, y, depth() - 20);
  fl.foodSide = "Left";
  g.foodLeft = fl.id();
  // Runs after the objects exist and their ids are stored; earlier it would find nothing to place.
  scp_garden_select(*this, g.gardenID);
  grab = 0;
  xx = 0;
  smooth_grabX_start = smooth_grabX_end = 0;
  desktopMode = g.desktopMode;
}

void obj_bgarea::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("backdrop", backdrop);
  out.emplace_back("grab", grab);
}

void obj_bgarea::on_global_left_press() {
  grab = 1;
  // The distance from pointer to stage at the press, so the garden does not jump under the finger.
  // With x 700 and the pointer at 300 it is 400, and moving the pointer to 350 puts the stage at
  // 750.
  xx = x - eng::world().input().mouse_x;
  smooth_grabX_start = eng::world().input().mouse_x;
}

void obj_bgarea::on_global_left_release() {
  // Cleared before the checks below, so a release ends the drag even when a menu has opened or the
  // game has been paused meanwhile.
  grab = 0;
  smooth_grabX_end = eng::world().input().mouse_x;
  const auto& g = global;
  if (desktopMode != 0 || g.menuTier != 0 || g.gardenExpand != 1 || g.gameIsPaused != 0) return;
  eng::TweenSpec glide;
  glide.duration = kFlickFrames;
  glide.ease = eng::Ease::QuadOut;
  // A press at 400 released at 340 is a flick left, since 400 is above 390; released at 360 it is
  // not.
  if (smooth_grabX_start > smooth_grabX_end + kFlickDistance) {
    scp_log("-----");
    scp_log("Flick Left");
    // The glide starts only if its end lies strictly inside the limits; otherwise the stage stays
    // where the drag left it. With grab at 0 on_step no longer writes x, so it does not disturb
    // the tween.
    if (x - kFlickDistance > xstart) eng::tween(this, &x, x, x - kFlickDistance, glide);
  } else if (smooth_grabX_start < smooth_grabX_end - kFlickDistance) {
    scp_log("-----");
    scp_log("Flick Right");
    // With xstart 0 the upper limit on phones is 640: from 500 the stage glides to 550, but from
    // 600 it stays, as 650 is too far.
    if (x + kFlickDistance < xstart + backdrop_width() / 2) eng::tween(this, &x, x, x + kFlickDistance, glide);
  }
}

void obj_bgarea::on_step() {
  const auto& g = global;
  // Dragging needs the phone layout, no open menu, the expanded garden and a running game. The
  // release handler tests the same conditions.
  if (desktopMode != 0 || g.menuTier != 0 || g.gardenExpand != 1 || g.gameIsPaused != 0) return;
  if (grab == 0) return;
  double nx = eng::world().input().mouse_x + xx;
  const double right_bound = xstart + backdrop_width() / 2;
  // Clamping keeps the stage between its resting place and half a backdrop to the right, so a
  // longer pull just stops there.
  if (nx < xstart) nx = xstart;
  if (nx > right_bound) nx = right_bound;
  x = nx;
}

void obj_bgarea::on_draw(eng::Canvas& c) {
  // The backdrop lies left of and above the stage point: on desktop the
  // point is 320 from the screen's right edge, on phones the screen's corner.
  const double w = backdrop_width();
  const double h = desktopMode ? 1080 : global.hh;
  // On desktop the picture runs from x - 1600 to x + 320, 1920 in all; on phones it ends exactly
  // at x.
  const double left = desktopMode ? x - 1600 : x - w;
  const double top = y - h;
  // Covers both a style without a picture name and a name whose sprite is not loaded.
  if (!backdrop.empty() && eng::sprites().exists(backdrop)) {
    c.sprite_stretched(backdrop, 0, left, top, w, h);
  } else {
    // Without its picture the garden still shows sky and lawn.
    c.rect(left, top, left + w, top + h * 0.55, eng::make_colour(168, 220, 240), image_alpha);
    // The lawn begins at 55 percent of the height, for example 594 of 1080, where the sky ends.
    c.rect(left, top + h * 0.55, left + w, top + h, eng::make_colour(132, 196, 96), image_alpha);
  }
}

void scp_garden_select(obj_bgarea& stage, int id) {
  // Comes before the id test, so talk bubbles are removed even when id 0 selects no garden.
  if (spot_hooks().remove_talk_bubbles) spot_hooks().remove_talk_bubbles();
  if (id == 0) return;
  auto& g = global;
  const eng::Value& pic = g.gardenArea.get(id, GARDEN_BACKDROP);
  stage.backdrop = pic.is_text() ? pic.text() : std::string();
  if (const GardenLayout* layout = garden_layout(id)) {
    auto objects = placed_objects();
    for (size_t i = 0; i < objects.size(); ++i) {
      eng::Instance* o = objects[i];
      if (!o) continue;
      // dx and dy count left and up from the stage point. The first spot of style 1, with 1080 and
      // 120, gets the stage's xstart less 1080 and the toys' offset, and stands 120 above the
      // stage.
      o->xstart = stage.xstart - layout->dx[i] - g.garToysOffsetX;
      o->y = stage.y - layout->dy[i];
      // Set at once from the stage's present x, so a garden changed while scrolled is placed
      // correctly before the next step.
      o->x = stage.x + o->xstart;
    }
  }
  // Clearing comes before marking; the other way round it would wipe the mark of the garden just
  // chosen.
  for (int r = 0; r < g.gardenAreaHeight; ++r) g.gardenArea.set(r, GARDEN_IN_USE, 0);
  if (id < g.gardenArea.height()) g.gardenArea.set(id, GARDEN_IN_USE, 1);
}

// Changes the visible flags together and destroys nothing, so toys, birds and scroll position are
// kept while the garden is hidden.
void garden_stage_visible(bool visible) {
  eng::World& w = eng::world();
  w.for_each<obj_bgarea>([&](obj_bgarea& s) { s.visible = visible; });
  w.for_each<obj_bird_spot>([&](obj_bird_spot& s) { s.visible = visible; });
  w.for_each<obj_food>([&](obj_food& f) { f.visible = visible; });
}

}  // namespace game
