// The main shop's pictures: its backdrop tile and title, tabs and arrows,
// price plate and marks, the bird-head stand for hats, and the buy dialog's
// frames and answer buttons; and those of the smaller stores: the seed shop's
// and the recolor store's banners, the two set cards, the shortcut and
// watch-for-feathers buttons, and the shiny-feather shop's rows.
#include <cmath>

#include "art/style.h"

namespace art {

namespace {

// The corner value is a tenth of the shorter side, so it follows the size: 480 by 520 gives 48,
// and 220 by 170 gives 17.
void plain_panel(const std::string& name, int w, int h, Rgb fill) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, 1,
            [=](cairo_t* cr, int, const eng::SpriteInfo&) { panel(cr, 0, 0, w, h, fill, std::min(w, h) * 0.1); });
}

void answer(const std::string& name, const std::string& text, Rgb colour) {
  add_fixed(name, 170, 80, 85, 40, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 0, 0, 170, 80, colour, frame == 1);
    label(cr, text, 85, 38, 34, pal::white, true, 140, 2.5);
  });
}

void round_mark(const std::string& name, const std::string& what, Rgb colour, int size) {
  add_fixed(name, size, size, size / 2.0, size / 2.0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, size / 2.0, size / 2.0, size / 2.0 - 3, size / 2.0 - 3);
    fill_outline(cr, colour, pal::brown, 3);
    icon(cr, what, size / 2.0, size / 2.0, size * 0.62, pal::white);
  });
}

// M_PI is an extension that the cmath header need not define.
constexpr double kPi = 3.14159265358979323846;

// A store's title ribbon: a ribbon with folded ends and a little emblem at each end.
void store_banner(const std::string& name, const std::string& text, Rgb colour, const std::string& emblem) {
  add_fixed(name, 440, 96, 220, 48, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    ribbon_ends(cr, 440, 4, 50, 30, 90, 16, 60, colour);
    rounded_rect(cr, 30, 6, 380, 72, 16);
    fill_outline(cr, colour, pal::brown, 3);
    for (double cx : {62.0, 378.0}) {
      ellipse(cr, cx, 42, 20, 20);
      fill_outline(cr, pal::cream, pal::brown, 2.5);
      // The word shiny picks feather(); any other emblem is passed to icon() as its name.
      if (emblem == "shiny")
        feather(cr, cx, 42, 30, 0.6, pal::white, true);
      else
        icon(cr, emblem, cx, 42, 26, darker(colour, 0.2));
    }
    label(cr, text, 220, 40, 34, pal::white, true, 260, 2.5);
  });
}

void clover(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  for (int i = 0; i < 4; ++i) {
    // The leaves lie on the diagonals, at 45, 135, 225 and 315 degrees, with their middles 0.55 r
    // from the centre, 16.5 for r = 30. Each is turned a quarter further than the one before.
    const double a = i * kPi / 2 + kPi / 4;
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    cairo_rotate(cr, a + kPi / 4);
    heart(cr, 0, 0, r * 1.1);
    // Cairo keeps the path when the state is restored, and its points were fixed when they were
    // added. So the leaf stays in place, while the shift and turn are gone before the outlining
    // and do not pile up on the next leaf.
    cairo_restore(cr);
    fill_outline(cr, colour, pal::brown, 2);
  }
  // Drawn last, so the stem starts on top of the leaves. For the large clover on the set card, at
  // (108, 72) with r = 30, it ends at (135, 117).
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, cx + r * 0.2, cy + r, cx + r * 0.6, cy + r * 1.3, cx + r * 0.9, cy + r * 1.5);
  stroke_with(cr, darker(colour, 0.3), r * 0.18);
}

// A set's card: a framed scene in the set's colours, its name and the price.
void set_card(const std::string& name, const std::string& title, Rgb colour, bool lucky) {
  add_fixed(name, 216, 250, 108, 125, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 3, 3, 210, 244, lighter(colour, 0.55), 20);
    rounded_rect(cr, 16, 16, 184, 140, 14);
    // 16 and 156 are the scene's top and bottom, 16 + 140, so a change to the scene's height must
    // change the gradient too.
    fill_gradient(cr, 16, 156, lighter(colour, 0.3), colour);
    set(cr, pal::brown);
    cairo_set_line_width(cr, 3);
    rounded_rect(cr, 16, 16, 184, 140, 14);
    cairo_stroke(cr);
    if (lucky) {
      clover(cr, 108, 72, 30, pal::leaf);
      clover(cr, 50, 118, 14, lighter(pal::leaf, 0.2));
      clover(cr, 166, 116, 14, lighter(pal::leaf, 0.2));
      set(cr, pal::gold);
      star(cr, 168, 42, 11, 4);
      cairo_fill(cr);
    } else {
      set(cr, pal::red);
      heart(cr, 108, 82, 62);
      fill_outline(cr, pal::red, pal::brown, 3);
      set(cr, pal::pink);
      heart(cr, 52, 52, 26);
      fill_outline(cr, pal::pink, pal::brown, 2);
      heart(cr, 166, 118, 24);
      fill_outline(cr, pal::pink, pal::brown, 2);
    }
    rounded_rect(cr, 22, 164, 172, 36, 12);
    fill_outline(cr, colour, pal::brown, 2.5);
    label(cr, title, 108, 181, 22, pal::white, true, 160, 2);
    rounded_rect(cr, 46, 206, 124, 34, 16);
    fill_outline(cr, pal::wood, pal::brown, 2.5);
    feather(cr, 70, 223, 26, 0.6, pal::white, true);
    // The price is painted into the picture, and both set cards show 300, so a new price has to be
    // entered here as well. It sits at 122, right of the plate's middle at 108, to leave room for
    // the feather.
    label(cr, "300", 122, 222, 22, pal::white, true, 80, 2);
  });
}

// A round-cornered button with a pictogram and a short word under it.
void store_button(const std::string& name, const std::string& word, const std::string& what, Rgb colour) {
  add_fixed(name, 150, 120, 75, 60, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 0, 0, 150, 120, colour, frame == 1);
    icon(cr, what, 75, 48, 50, pal::white);
    label(cr, word, 75, 94, 22, pal::white, true, 130, 2);
  });
}

// A video: a rounded screen with a play mark.
void video_icon(cairo_t* cr, double cx, double cy, double s) {
  // Paints straight onto the given context instead of registering a sprite, so it can be part of a
  // larger picture: s is 54 beside a feather on the watch button and 70 alone. The height is 0.72
  // s, so 70 gives about 50.
  rounded_rect(cr, cx - s / 2, cy - s * 0.36, s, s * 0.72, s * 0.16);
  fill_outline(cr, pal::red, pal::brown, 3);
  polygon(cr, {{cx - s * 0.14, cy - s * 0.2}, {cx + s * 0.2, cy}, {cx - s * 0.14, cy + s * 0.2}});
  fill_with(cr, pal::white);
}

// Being in the unnamed namespace, this is reached through register_shop_art, which calls it first.
void register_store_art() {
  store_banner("spr_seed_shop_title_ban", "Seed Shop", pal::leaf, "seed");
  store_banner("spr_recolor_title_ban", "Recolor Shop", pal::pink, "plus");
  store_banner("spr_iap_title_ban", "Shiny Shop", pal::blue, "shiny");
  set_card("spr_sets_btn_lovely", "Lovely Set", pal::pink, false);
  set_card("spr_sets_btn_lucky", "Lucky Set", pal::leaf, true);
  store_button("spr_shop_btn_recolors", "Recolors", "plus", pal::pink);
  store_button("spr_btn_seed_vorav", "Seed Shop", "seed", pal::leaf);
  store_button("spr_shop_btn_sets", "Sets", "garden", pal::gold);
  // The main shop's shiny-shop button (phones).
  add_fixed("spr_btn_IAP_feathers", 150, 120, 75, 60, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 0, 0, 150, 120, pal::gold, frame == 1);
    feather(cr, 60, 48, 50, 0.5, pal::white, true);
    feather(cr, 92, 50, 40, 0.9, pal::white, true);
    label(cr, "Shiny", 75, 96, 22, pal::white, true, 130, 2);
  });
  // The older watch-for-feathers button of the main shop.
  add_fixed("spr_btn_watch_feathers", 150, 120, 75, 60, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 0, 0, 150, 120, pal::blue, frame == 1);
    video_icon(cr, 60, 50, 54);
    feather(cr, 116, 46, 34, 0.6, pal::white, true);
    label(cr, "Watch", 75, 96, 22, pal::white, true, 130, 2);
  });
  // The shiny-feather shop: a tall row, a plain row, the video icon, the price tag and the thumb.
  add_fixed("spr_iap_row", 580, 130, 290, 65, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    panel(cr, 3, 3, 574, 124, frame == 1 ? pal::gold : pal::cream, 22);
    rounded_rect(cr, 14, 12, 552, 20, 10);
    fill_with(cr, pal::white, 0.35);
  });
  add_fixed("spr_iap_btn", 580, 110, 290, 55, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    // The pressed flag stays false for both frames: frame 1 changes the colour from sky to gold
    // and nothing else.
    button(cr, 0, 0, 580, 110, frame == 1 ? pal::gold : pal::sky, false);
  });
  add_fixed("spr_iap_video_icon", 80, 80, 40, 40, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { video_icon(cr, 40, 40, 70); });
  add_fixed("spr_iap_price_tag", 150, 60, 75, 30, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    polygon(cr, {{4, 30}, {26, 4}, {146, 4}, {146, 56}, {26, 56}});
    fill_outline(cr, pal::leaf, pal::brown, 3);
    ellipse(cr, 24, 30, 5, 5);
    fill_outline(cr, pal::cream, pal::brown, 2);
  });
  // The origin is the middle of the top edge, not the centre, so a drawing position gives the
  // thumb's top, and the sprite reaches 90 down from there.
  add_fixed("spr_iap_thumb", 12, 90, 6, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 1, 1, 10, 88, 5);
    fill_outline(cr, pal::wood, pal::brown, 1.5);
  });
}

}  // namespace

void register_shop_art() {
  register_store_art();
  add_fixed("spr_shop_tile", 96, 96, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 96, 96);
    fill_with(cr, hex(0xFBE9C8));
    // One value serves as x and y, which puts the dots at (24, 24) and (72, 72). That is half the
    // 96 tile apart each way, so the diagonal pattern carries on across tile borders.
    for (double cx : {24.0, 72.0}) {
      ellipse(cr, cx, cx, 8, 8);
      fill_with(cr, hex(0xF4D9A8));
    }
  });
  add_fixed("spr_shop_title_ban", 420, 90, 210, 45, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 20, 6, 380, 70, 14);
    fill_outline(cr, pal::gold, pal::brown, 3);
    label(cr, "Shop", 210, 40, 38, pal::white, true, 340, 2.5);
  });
  add_fixed("spr_shop_tab", 170, 76, 85, 38, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 4, 162, 68, 18);
    fill_outline(cr, frame == 1 ? pal::cream : pal::blue, pal::brown, 3);
  });
  add_fixed("spr_shop_tab_arrow", 30, 18, 15, 9, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    polygon(cr, {{3, 3}, {27, 3}, {15, 16}});
    fill_outline(cr, pal::cream, pal::brown, 2);
  });
  add_fixed("spr_shop_arrow", 80, 110, 40, 55, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    polygon(cr, {{12, 8}, {72, 55}, {12, 102}});
    fill_outline(cr, frame == 1 ? darker(pal::leaf, 0.2) : pal::leaf, pal::brown, 4);
  });
  add_fixed("spr_shop_price_plate", 150, 50, 75, 25, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 144, 44, 20);
    fill_outline(cr, pal::wood, pal::brown, 3);
  });
  // Same size, origin and shape as the price plate, so it can take the plate's place at the same
  // position; it brings its own word, while the plate is blank.
  add_fixed("spr_shop_sold", 150, 50, 75, 25, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 144, 44, 20);
    fill_outline(cr, pal::red, pal::brown, 3);
    label(cr, "Sold", 75, 24, 26, pal::white, true, 130, 2);
  });
  add_fixed("spr_shop_slot", 224, 190, 112, 95, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 2, 2, 220, 186, pal::paper, 18);
  });
  round_mark("spr_shop_owned", "check", pal::leaf, 44);
  add_fixed("spr_shop_bird_head", 120, 110, 60, 55, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 60, 60, 48, 44);
    fill_outline(cr, hex(0xD8C7B0), pal::brown, 3);
    ellipse(cr, 78, 52, 6, 6);
    fill_with(cr, pal::brown);
  });
  // Shares the head's size and origin, so both drawn at one position line up. The oval covers x 20
  // to 100 and y 18 to 62, the upper part of the head, which spans y 16 to 104.
  add_fixed("spr_shop_doll_tint", 120, 110, 60, 55, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 60, 40, 40, 22);
    fill_with(cr, pal::white, 0.8);
  });
  plain_panel("spr_shop_buy_bg", 480, 520, pal::cream);
  plain_panel("spr_shop_notice_bg", 420, 360, pal::cream);
  plain_panel("spr_shop_item_area", 220, 170, pal::paper);
  // Yes, No and OK come from one helper and so have one size, 170 by 80, and one origin; any of
  // them can stand in another's place.
  answer("spr_shop_buy_yes", "Yes", pal::leaf);
  answer("spr_shop_buy_no", "No", pal::red);
  answer("spr_shop_buy_ok", "OK", pal::leaf);
}

}  // namespace art
