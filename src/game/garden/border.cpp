#include "game/garden/border.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/navigation.h"
#include "game/frame/sound.h"
#include "game/garden/styles_menu.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/shop/garden_styles.h"

namespace game {

namespace {

eng::World& w() { return eng::world(); }

// The picker's card and the part of the strip it shows (its decorated side,
// from the top), at this scale.
constexpr double kPickerCardW = 150;
constexpr double kPickerPartW = 190, kPickerPartH = 170;
constexpr double kPickerScale = 0.6;

// A border number the sprite has a frame for.
int shown(int border) { return border < 1 ? 1 : (border > GARDEN_STYLES ? GARDEN_STYLES : border); }

bool owned(int style) { return global.gardenArea.num(style, GARDEN_OWNED) == 1; }

}  // namespace

double border_offset(int border) {
  if (border < 0 || border > GARDEN_STYLES) return kBorderOffset[0];
  return kBorderOffset[border];
}

int border_next_owned(int from, int dir) {
  const int n = global.gardenAreaHeight - 1;
  if (n < 1) return from;
  int k = from;
  for (int step = 0; step < n; ++step) {
    k += dir;
    if (k > n) k = 1;
    if (k < 1) k = n;
    if (k == from) break;
    if (owned(k)) return k;
  }
  return from;
}

void scp_border_change(bool save) {
  auto& g = global;
  const int before = g.borderID;
  w().for_each<obj_border_btn>([&](obj_border_btn& b) { b.image_index = shown(g.borderID) - 1; });
  w().for_each<obj_borDeco>([&](obj_borDeco& b) {
    if (g.borderPairing == 1) {
      b.image_index = shown(g.gardenID) - 1;
      g.borderID = g.gardenID;
    } else {
      b.image_index = shown(g.borderID) - 1;
    }
    b.borderID = g.borderID;
  });
  if (save || g.borderID != before) scp_data_save("options");
}

// ---- the border ----

void obj_borDeco::on_create() {
  sprite_index = kBorderSprite;
  image_speed = 0;
  borDeco = global.BorderDecoration;
  borderID = global.borderID;
  // Made with every garden and options room: the settings are written only
  // when pairing moved the border, so entering a room changes no file.
  scp_border_change(false);
}

void obj_borDeco::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("borderID", borderID);
  out.emplace_back("borDeco", borDeco);
}

void obj_borDeco::on_user(int n) { borDeco = n == 1 ? 1 : 0; }

void obj_borDeco::on_step() { borOffsetX = border_offset(borderID); }

void obj_borDeco::on_draw(eng::Canvas& c) {
  if (borDeco != 1) return;
  const double off = border_offset(borderID);
  eng::SpriteDraw left;
  left.x = 0 - off;
  left.y = 0;
  left.xscale = -1;
  c.sprite(sprite_index, image_index, left);
  eng::SpriteDraw right;
  right.x = global.ww + off;
  right.y = 0;
  c.sprite(sprite_index, image_index, right);
}

double obj_borDeco::left_inner_edge() const {
  if (borDeco != 1 || !visible) return 0;
  const eng::SpriteInfo* info = eng::sprites().info(sprite_index);
  if (!info) return 0;
  // The left copy is mirrored about its origin, which stands at -offset.
  return std::max(0.0, info->xorig - border_offset(borderID));
}

// ---- the switch ----

void obj_border_toggle::on_create() {
  obj_generic_btn::on_create();
  on_user(global.borderPairing == 1 ? 0 : 1);
}

void obj_border_toggle::on_left_release() {
  if (w().by_type_name("obj_basic_prompt").size() > 0) return;
  if (global.borderPairing == 1) {
    scp_snd_btn_close();
    on_user(1);
  } else {
    scp_snd_btn_click();
    on_user(0);
  }
}

void obj_border_toggle::on_user(int n) {
  auto& g = global;
  if (n == 1) {
    sprite_index = "spr_options_btn_off";
    g.borderPairing = 0;
    if (!w().exists<obj_border_btn>()) {
      obj_garden* m = w().find<obj_garden>();
      const double cx = m ? m->x : g.ww / 2, cy = m ? m->y : g.hh / 2;
      auto& b = w().create<obj_border_btn>(cx, cy + 400, depth());
      b.image_index = shown(g.borderID) - 1;
    }
    scp_data_save("options");
  } else if (n == 0) {
    sprite_index = "spr_options_btn_on";
    g.borderPairing = 1;
    w().destroy_all<obj_border_btn>();
    scp_border_change();
  }
}

void obj_border_toggle::on_draw(eng::Canvas& c) {
  // The options plate with the label to the switch's left.
  c.sprite("spr_panel_560x90", 0, {x - 200, y, 1, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Right, eng::VAlign::Middle);
  c.set_colour(eng::make_colour(64, 26, 0));
  // The label ends a little left of the switch, whatever the switch's width.
  double half = 70;
  if (const eng::SpriteInfo* i = eng::sprites().info(sprite_index)) half = i->width * std::fabs(image_xscale) / 2;
  c.text(x - half - 18, y, "Match Border With Garden", 0.7, 0.7);
  obj_generic_btn::on_draw(c);
}

// ---- the picker ----

void obj_border_btn::on_create() {
  sprite_index = kBorderSprite;
  image_speed = 0;
  mask_index = "spr_panel_150x130";  // its box is the card's
  const double half = kPickerCardW / 2;
  obj_page_arrow* arrows[] = {&w().create<obj_border_larrow>(x - half - 60, y, depth() - 1),
                              &w().create<obj_border_rarrow>(x + half + 60, y, depth() - 1)};
  for (obj_page_arrow* a : arrows) {
    a->image_xscale *= 0.6;
    a->image_yscale *= 0.6;
  }
}

void obj_border_btn::on_draw(eng::Canvas& c) {
  // A card with the top of the strip on it, large enough to tell the styles
  // apart: the whole strip shrunk to the picker's height is a mere sliver.
  c.sprite("spr_panel_150x130", 0, {x, y});
  const double w = kPickerPartW * kPickerScale, h = kPickerPartH * kPickerScale;
  c.sprite_part(sprite_index, image_index, 200 - kPickerPartW, 0, kPickerPartW, kPickerPartH, x - w / 2, y - h / 2,
                kPickerScale, kPickerScale);
}

void obj_border_btn::on_destroy() {
  w().destroy_all<obj_border_arrow>();
}

void obj_border_arrow::turn(int step) {
  scp_snd_btn_click();
  global.borderID = border_next_owned(global.borderID, step);
  scp_border_change();
}

}  // namespace game

namespace game {

void install_border() {
  ScreenRegistration r;
  r.type = "obj_borDeco";
  r.make = [](double x, double y, int) -> eng::Instance* { return &eng::world().create<obj_borDeco>(x, y, kBorderDepth); };
  scp_register(std::move(r));
}

}  // namespace game
