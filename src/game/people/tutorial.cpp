// The first-run tutorial's arrow.
#include "game/people/tutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/people/popup.h"
#include "game/shop/inventory.h"

namespace game {

ArrowRule tutorial_arrow_rule(int stage) {
  if (stage == 17 || stage == 22 || stage == 27) return ArrowRule::kHide;
  if (stage == 32) return ArrowRule::kRemove;
  if (stage >= 1 && stage <= 31) return ArrowRule::kPoint;
  return ArrowRule::kNothing;
}

ArrowPlace tutorial_arrow_place(int stage, bool desktop) {
  switch (stage) {
    case 1: case 14: case 20: case 23: case 28: return {"obj_btn_menu", 0, 70, true};
    case 2: return {"obj_btn_shop", 0, -80};
    case 3: case 7: return desktop ? ArrowPlace{"obj_shop", 360, -150} : ArrowPlace{"obj_shop", 120, 50};
    // Beside Yes: above it the arrow would cover the item's description and the button.
    case 4: case 8: case 12: return {"obj_shop_buy_yes", 0, 0, false, ArrowSide::kLeft};
    case 5: case 9: case 13: return {"obj_shop_buy_accept", 0, -40};
    case 6: return {"obj_shop_btn_gifts", 0, -40};
    case 10: return {"obj_shop_btn_hats", 0, -40};
    case 11: return desktop ? ArrowPlace{"obj_shop", -360, -150} : ArrowPlace{"obj_shop", -110, -150};
    case 15: case 24: case 29: return {"obj_btn_inv", 0, -80};
    case 16: case 26: case 31: return desktop ? ArrowPlace{"obj_inv", -360, -150} : ArrowPlace{"obj_inv", -110, -150};
    // Above the feeder's roof: lower down the arrow would hide the feeder it points at.
    case 18: return {"foodRight", 0, 0, false, ArrowSide::kAbove};
    // Beside the button: above it the arrow would cover the page count.
    case 19: return {"obj_btn_fill_food", 0, 0, false, ArrowSide::kLeft};
    // Beside the whistle: above it the arrow would cover the games button's label.
    case 21: return {"obj_btn_whistle", 0, 0, false, ArrowSide::kRight};
    case 25: return {"obj_inv_btn_gifts", 0, -40};
    case 30: return {"obj_inv_btn_hats", 0, -40};
    default: return {};
  }
}

int tutorial_wanted_item(int stage) {
  if (stage == 16 || stage == 26) return 5;
  if (stage == 31) return 1;
  return 0;
}

void obj_tutorial::on_create() {
  sprite_index = "spr_tutorial_arrow";
  image_speed = 0.1;
  visible = false;
  desktopMode = global.desktopMode;
  global.tutorialStage = 1;
  scp_npc_popup("Tutorial Pop 0");
}

// A feeder the arrow points at stands wholly on the screen: on phones, where the
// garden can be dragged sideways, the garden glides back to its first view
// (the one its layout keeps every right-hand thing whole in) when the feeder
// reaches past an edge.
void obj_tutorial::bring_into_view(eng::Instance& target) {
  obj_bgarea* stage = world().find<obj_bgarea>();
  const eng::SpriteInfo* info = eng::sprites().info(target.sprite_index);
  const eng::Pixels* px = eng::sprites().pixels(target.sprite_index, 0);
  if (stage == nullptr || info == nullptr || px == nullptr || global.desktopMode == 1) return;
  // The painted columns of the picture, its clear margins left out.
  int first = px->width, last = -1;
  for (int j = 0; j < px->height; ++j)
    for (int i = 0; i < px->width; ++i)
      if (px->rgba[(static_cast<size_t>(j) * px->width + i) * 4 + 3] > 16) first = std::min(first, i), last = std::max(last, i);
  if (last < first) return;
  const double sx = std::abs(target.image_xscale);
  const double left = target.x + (first - info->xorig) * sx, right = target.x + (last + 1 - info->xorig) * sx;
  if (left >= 0 && right <= global.ww) return;
  const double shift = stage->xstart - stage->x;
  stage->x = stage->xstart;
  target.x += shift;
}

void obj_tutorial::on_step() {
  eng::World& w = world();
  if (global.tutorialStage == 18)
    if (eng::Instance* feeder = w.by_id(global.foodRight)) bring_into_view(*feeder);
  if (w.exists<obj_npc_popup_control>()) {
    visible = false;
    return;
  }
  const int stage = global.tutorialStage;
  switch (tutorial_arrow_rule(stage)) {
    case ArrowRule::kNothing: return;
    case ArrowRule::kHide: visible = false; return;
    case ArrowRule::kRemove:
      visible = false;
      destroy();
      return;
    case ArrowRule::kPoint: break;
  }
  const ArrowPlace p = tutorial_arrow_place(stage, desktopMode == 1);
  eng::Instance* target = nullptr;
  if (p.target == "foodRight") {
    target = w.by_id(global.foodRight);
  } else {
    auto found = w.by_type_name(p.target);
    if (!found.empty()) target = found.front();
  }
  if (target == nullptr || !target->alive()) return;
  turned = p.turned;
  side = p.side;
  if (p.side == ArrowSide::kOffset) {
    x = target->x + p.dx;
    y = target->y + p.dy;
    image_angle = turned ? 180 : 0;
  } else if (p.side == ArrowSide::kAbove) {
    // The first painted row of the target's picture, its clear margin left out.
    const eng::SpriteInfo* info = eng::sprites().info(target->sprite_index);
    const eng::Pixels* px = eng::sprites().pixels(target->sprite_index, 0);
    int first = px ? px->height : 0;
    if (px)
      for (int j = 0; j < px->height && first == px->height; ++j)
        for (int i = 0; i < px->width; ++i)
          if (px->rgba[(static_cast<size_t>(j) * px->width + i) * 4 + 3] > 16) {
            first = j;
            break;
          }
    const double top = info ? (info->yorig - first) * std::abs(target->image_yscale) : 0;
    const eng::SpriteInfo* mine = eng::sprites().info(sprite_index);
    x = target->x;
    y = target->y - top - kArrowSideGap - (mine ? mine->height - mine->yorig : 50);
    image_angle = 0;
  } else {
    // The arrow lies on its side, its tip a small gap from the target's picture.
    double left = 0, right = 0;
    if (const eng::SpriteInfo* info = eng::sprites().info(target->sprite_index)) {
      const double sx = std::abs(target->image_xscale);
      left = info->xorig * sx;
      right = (info->width - info->xorig) * sx;
    }
    const eng::SpriteInfo* mine = eng::sprites().info(sprite_index);
    const double half = mine ? mine->height / 2.0 : 50;
    const bool from_left = p.side == ArrowSide::kLeft;
    x = from_left ? target->x - left - kArrowSideGap - half : target->x + right + kArrowSideGap + half;
    y = target->y;
    image_angle = from_left ? 90 : 270;
  }
  visible = true;
}

void obj_tutorial::on_draw(eng::Canvas& c) {
  // A gentle bob toward the target.
  const double bob = 6 * std::sin(static_cast<double>(world().frame()) / 6.0);
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  if (side == ArrowSide::kLeft) d.x += bob;
  else if (side == ArrowSide::kRight) d.x -= bob;
  else d.y += turned ? -bob : bob;
  d.angle = image_angle;
  c.sprite(sprite_index, 0, d);
}

void install_tutorial() {
  ScreenRegistration r;
  r.answers = {{"Tutorial Start", [](obj_basic_prompt_yes&) {
                  eng::world().create<obj_tutorial>(0, 0, kTutorialArrowDepth);
                }}};
  scp_register(std::move(r));
  inventory_tutorial().wanted_item = [](int stage) { return tutorial_wanted_item(stage); };
}

}  // namespace game
