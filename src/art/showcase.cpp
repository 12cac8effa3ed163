// A room for looking at the art: birds in several poses with their tints and
// hats, toys, treats, buttons, panels, a dialog box, backgrounds, outlined and
// wrapped text, and a surface drawn to the screen.
#include "art/showcase.h"

#include <string>

#include "art/art.h"
#include "engine/world.h"

namespace art {

namespace {

using eng::Canvas;
using eng::make_colour;

const eng::Colour kBrown = make_colour(64, 26, 0);

class obj_art_showcase : public eng::Instance {
  OBJECT_TYPE(obj_art_showcase, eng::Instance)

 public:
  void on_cleanup() override {
    if (surf_) world().canvas().surface_free(surf_);
  }

  void on_draw(Canvas& c) override {
    eng::SpriteDraw d;
    // Backdrop of the whole room, then a strip of smaller backgrounds.
    c.sprite_stretched("spr_bg_garden", 0, 0, 0, 1920, 1080);
    c.sprite_stretched("spr_titleBG_desktop", 0, 1500, 20, 400, 225);
    c.sprite_stretched("spr_backdrop_meadow", 0, 1500, 260, 400, 280);
    c.sprite_stretched("spr_bg_night_shop", 0, 1500, 560, 400, 225);

    // Title art.
    d = {};
    d.x = 420;
    d.y = 120;
    d.xscale = d.yscale = 0.8;
    c.sprite("spr_title_logo", 0, d);
    c.sprite_stretched("spr_title_clouds_front", 0, 0, 980, 1920, 100, eng::c_white, 0.9);

    // Birds: several ids, each in a different pose, with the colour layer beneath.
    const char* poses[] = {"idle", "idle_preen", "idle_lookul", "idle_dance", "idle_peck", "idle_nap",
                           "act_happy", "act_sad", "act_superh", "act_fly", "special1_idle", "special2_happy"};
    const int ids[] = {1, 7, 23, 42, 58, 64, 77, 90, 101, 115, 128, 136};
    for (int i = 0; i < 12; ++i) {
      d = {};
      d.x = 80 + (i % 6) * 150;
      d.y = 300 + (i / 6) * 170;
      d.xscale = d.yscale = 1.2;
      if (i == 3) d.xscale = -1.2;  // mirrored, facing right
      int frame = static_cast<int>(world().frame()) % 6;
      eng::SpriteDraw mask = d;
      mask.blend = ids[i] == 115 ? make_colour(120, 200, 255) : ids[i] == 136 ? make_colour(130, 130, 130) : eng::c_black;
      c.sprite(std::string("spr_bcolor_") + poses[i], frame, mask);
      c.sprite(std::string("spr_bird_") + poses[i] + "_" + std::to_string(ids[i]), frame, d);
      if (i == 0 || i == 6) {
        eng::SpriteDraw h = d;
        h.x += -4 * 1.2;
        h.y += -22 * 1.2;
        int hat = i == 0 ? 8 : 3;
        c.sprite("spr_hat_back_" + std::to_string(hat), 0, h);
        c.sprite("spr_hat_front_" + std::to_string(hat), 0, h);
      }
      if (i == 4) c.sprite("spr_spbeak_idle_peck_1", 0, d);
    }
    c.set_font("fnt_small");
    c.set_colour(kBrown);
    c.set_align(eng::HAlign::Center, eng::VAlign::Top);
    c.text(455, 545, "Birds 1, 7, 23 ... 136 in twelve poses (115 tinted from the nest)");

    // Toys, each with a bird on it, and the hats alone (back then front).
    for (int t = 1; t <= 6; ++t) {
      double x = 80 + (t - 1) * 150, y = 760;
      c.sprite("spr_toy_back_" + std::to_string(t), 1, {x, y, 0.8, 0.8});
      c.sprite("spr_bird_idle_" + std::to_string(t * 20), 0, {x, y - 70, 0.8, 0.8});
      c.sprite("spr_toy_front_" + std::to_string(t), 1, {x, y, 0.8, 0.8});
    }
    for (int h = 1; h <= 8; ++h) {
      double x = 60 + (h - 1) * 100, y = 840;
      c.sprite("spr_hat_back_" + std::to_string(h), 0, {x, y});
      c.sprite("spr_hat_front_" + std::to_string(h), 0, {x, y});
    }
    for (int t = 1; t <= 5; ++t) c.sprite("spr_treat_" + std::to_string(t), 0, {860.0 + (t - 1) * 70, 900});
    c.sprite("spr_food", 0, {1000, 800, 0.8, 0.8});
  }

  void on_draw_gui(Canvas& c) override {
    // Buttons with icons and labels.
    const char* icons[] = {"spr_ui_btn_back", "spr_ui_btn_close", "spr_ui_btn_menu", "spr_ui_btn_mail",
                           "spr_ui_btn_back_garden", "spr_whistle_ui", "spr_photo_shot"};
    for (int i = 0; i < 7; ++i) c.sprite(icons[i], 0, {1000.0 + (i % 4) * 120, 90.0 + (i / 4) * 125, 0.9, 0.9});
    c.sprite("spr_btn_start", 0, {1100, 340});
    c.sprite("spr_btn_options", 0, {1100, 440});
    c.sprite("spr_OK", 0, {1330, 340});
    c.sprite("spr_options_btn_on", 0, {1290, 440});
    c.sprite("spr_options_btn_off", 0, {1400, 440});

    // The feather counter: a panel, the icons and an outlined amount.
    c.sprite("spr_feather_bg", 0, {1005, 530});
    c.sprite("spr_hud_feather", 0, {1030, 530});
    c.sprite("spr_hud_sfeather", 0, {1250, 530});
    c.set_font("fnt_feathers");
    c.set_colour(eng::c_white);
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.text_outline(1140, 530, "12,345", 3, kBrown, 8);

    // A dialog box with wrapped text and a banner.
    c.sprite("spr_box", 1, {1200, 760});
    c.sprite("spr_shop_buy_thanks_ban", 0, {1200, 620});
    c.set_font("fnt_text");
    c.set_colour(kBrown);
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.text(1200, 770, "Do you want to give this treat to your bird\u2019s new friend\u2026 right now?", 1, 1, 480);

    // Hearts, marks and the cursor.
    for (int k = 0; k < 10; ++k) c.sprite("spr_birds_profile_heart", k < 6 ? 1 : 0, {1560.0 + k * 34, 820});
    c.sprite("spr_notify_alert", 0, {1560, 870});
    c.sprite("spr_shop_new_item", 0, {1630, 870});
    c.sprite("spr_gar_locked", 0, {1720, 875, 0.7, 0.7});
    c.sprite("spr_panel_300x120", 0, {1720, 960});
    c.set_font("fnt_button");
    c.set_colour(eng::c_white);
    c.text_outline(1720, 960, "Panel", 3, kBrown, 8);

    // A surface: painted once (and again whenever it is lost), then drawn.
    if (!c.surface_exists(surf_)) {
      surf_ = c.surface_create(300, 180);
      if (c.surface_set_target(surf_)) {
        c.surface_clear(make_colour(255, 240, 200), 1);
        c.rect(10, 10, 290, 170, kBrown, 1, true);
        c.circle(70, 90, 40, make_colour(120, 200, 120), 1);
        c.line(120, 40, 280, 150, 6, make_colour(79, 190, 236), 1);
        c.sprite("spr_bird_act_happy_12", 1, {210, 100});
        c.surface_reset_target();
      }
    }
    c.surface_draw(surf_, 1580, 560, 1, 1);
    c.set_font("fnt_small");
    c.set_colour(kBrown);
    c.set_align(eng::HAlign::Left, eng::VAlign::Top);
    c.text(1580, 745, "a surface");
    c.sprite("spr_cursor", 0, {1880, 1020});
  }

 private:
  eng::SurfaceId surf_ = 0;
};

}  // namespace

void register_showcase_room(eng::World& w) {
  register_all();
  eng::RoomDef r;
  r.name = "rm_art_showcase";
  r.width = 1920;
  r.height = 1080;
  r.clear = make_colour(200, 230, 245);
  r.creation = [&w]() { w.create<obj_art_showcase>(0, 0, 0); };
  w.add_room(r);
}

}  // namespace art
