// The bird album's pictures: the list's backdrop tile, title and page plate;
// the profile page's boxes, hearts, favourite plates, buttons, gift and
// letter paper; the quotes and treats cards; and the dress-up screen's parts.
#include "art/style.h"

namespace art {

namespace {

// The panel is inset 2 pixels on each side, so a 150 by 50 plate holds a 146 by 46 panel, and the
// origin is the canvas centre. The painter captures by value, so it does not depend on this call's
// arguments still existing when it runs.
void box(const std::string& name, int w, int h, Rgb fill, double radius) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, 1,
            [=](cairo_t* cr, int, const eng::SpriteInfo&) { panel(cr, 2, 2, w - 4, h - 4, fill, radius); });
}

// The plate spans x 20 to 400 and y 6 to 76. It is therefore centred across on the origin at 210,
// but its middle, y 41, lies 4 pixels above the origin at 45.
void banner(const std::string& name, const std::string& text, Rgb colour) {
  add_fixed(name, 420, 90, 210, 45, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 20, 6, 380, 70, 14);
    fill_outline(cr, colour, pal::brown, 3);
    label(cr, text, 210, 40, 38, pal::white, true, 340, 2.5);
  });
}

// Frame 1 hands true to button for its other look, while the label stays 2 pixels above the centre
// in both frames. The text limit follows the width: 108 for the default 124, 134 for the 150-wide
// buttons.
void labelled(const std::string& name, const std::string& text, Rgb colour, int w = 124, int h = 66) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 2, 2, w - 4, h - 4, colour, frame == 1);
    label(cr, text, w / 2.0, h / 2.0 - 2, 24, pal::white, true, w - 16, 2);
  });
}

// The radius stops 3 pixels short of the edge to leave room for the outer half of the 3-pixel
// outline: at size 48 the disc's radius is 21 and the ink ends at 22.5 of 24. Frame 1 darkens the
// disc but not the icon.
void round_icon(const std::string& name, const std::string& what, Rgb colour, int size) {
  add_fixed(name, size, size, size / 2.0, size / 2.0, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    ellipse(cr, size / 2.0, size / 2.0, size / 2.0 - 3, size / 2.0 - 3);
    fill_outline(cr, frame == 1 ? darker(colour, 0.2) : colour, pal::brown, 3);
    icon(cr, what, size / 2.0, size / 2.0, size * 0.55, pal::white);
  });
}

// Full and empty hearts share this shape, size and origin and differ in fill alone, so one can
// replace the other without moving.
void heart_pic(const std::string& name, Rgb fill) {
  add_fixed(name, 32, 30, 16, 15, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    heart(cr, 16, 16, 26);
    fill_outline(cr, fill, pal::brown, 2);
  });
}

// A small plain bird shape, for the favourite hats and the dress-up buttons.
void mini_bird(const std::string& name, Rgb body) {
  // The beak points right, up to x 106, unlike the full birds of birds.cpp, which face left. The
  // origin at x 50 is 2 pixels left of the body's centre.
  add_fixed(name, 112, 120, 50, 64, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 52, 64, 42, 44);
    fill_outline(cr, body, pal::brown, 3);
    ellipse(cr, 68, 52, 5, 5);
    fill_with(cr, pal::brown);
    polygon(cr, {{90, 58}, {106, 64}, {90, 70}});
    fill_outline(cr, pal::gold, pal::brown, 2);
  });
}

}  // namespace

void register_album_art() {
  // The two feathers sit half a tile apart on the diagonal, at 24 and 72. In a repeat the next one
  // falls at 96 + 24 = 120, again 48 further on, so the pattern runs on across the seam. The
  // origin is the top left corner, unlike the centred pictures.
  add_fixed("spr_album_tile", 96, 96, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 96, 96);
    fill_with(cr, hex(0xEAF4FB));
    for (double cx : {24.0, 72.0}) {
      feather(cr, cx, cx, 22, 0.7, hex(0xCFE6F5));
    }
  });
  banner("spr_album_title_ban", "Bird Album", pal::blue);
  banner("spr_album_quotes_ban", "Quotes", pal::blue);
  banner("spr_album_treats_ban", "Treats", pal::pink);
  box("spr_album_page_plate", 150, 50, pal::wood, 20);
  box("spr_album_number_bg", 170, 56, pal::wood, 22);

  box("spr_profile_name_box", 220, 56, pal::cream, 22);
  box("spr_profile_hearts_plate", 350, 46, pal::paper, 20);
  heart_pic("spr_profile_heart_full", pal::red);
  heart_pic("spr_profile_heart_empty", hex(0xE9D9C4));
  box("spr_profile_text_box", 350, 150, pal::cream, 18);
  box("spr_profile_fact_box", 112, 88, pal::cream, 16);
  box("spr_profile_fav_box", 270, 108, pal::paper, 18);
  // Frame 0 is the bare cream plate; frame 1 is a duller plate with a question mark, at the same
  // size and origin.
  add_fixed("spr_profile_fav_plate", 78, 78, 39, 39, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 72, 72, 14);
    fill_outline(cr, frame == 1 ? hex(0xD8C7B0) : pal::cream, pal::brown, 2.5);
    if (frame == 1) label(cr, "?", 39, 40, 44, pal::white, true, 0, 2.5);
  });
  mini_bird("spr_profile_mini_bird", hex(0xD8C7B0));
  mini_bird("spr_dressup_bird_sil", hex(0x8E7F70));
  // Feathers stand at y 40, 130, 220 and 310, pink and blue in turn. The step of 90 times four
  // gives the height of 360, so a change to the count needs a new height too.
  add_fixed("spr_profile_ornament", 90, 360, 45, 180, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    for (int k = 0; k < 4; ++k) {
      feather(cr, 45, 40 + 90 * k, 60, 1.57, k % 2 ? pal::blue : pal::pink);
    }
  });
  labelled("spr_profile_btn_album", "Photos", pal::blue);
  labelled("spr_profile_btn_treats", "Treats", pal::pink);
  labelled("spr_profile_btn_quotes", "Quotes", pal::blue);
  labelled("spr_profile_btn_dressup", "Hats", pal::leaf);
  round_icon("spr_profile_btn_name", "plus", pal::leaf, 48);
  round_icon("spr_profile_btn_letter", "mail", pal::gold, 56);
  // Painting order matters: the lid, y 14 to 28, covers the top of the box, which starts at 22,
  // and the ribbon goes last so that it crosses both, from 14 down to 58.
  add_fixed("spr_profile_gift", 64, 64, 32, 32, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 8, 22, 48, 36, 6);
    fill_outline(cr, pal::pink, pal::brown, 3);
    rounded_rect(cr, 4, 14, 56, 14, 4);
    fill_outline(cr, pal::red, pal::brown, 3);
    cairo_rectangle(cr, 28, 14, 8, 44);
    fill_with(cr, pal::gold);
  });
  round_icon("spr_profile_gift_done", "check", pal::leaf, 56);
  add_fixed("spr_profile_letter_paper", 480, 400, 240, 200, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 4, 4, 472, 392, pal::paper, 16);
    set(cr, hex(0xE9D3B0));
    cairo_set_line_width(cr, 1.5);
    // Eight rules from y 110 to 320 gather in one path, and the single stroke after the loop draws
    // them all in the colour and width set above.
    for (int k = 0; k < 8; ++k) {
      cairo_move_to(cr, 40, 110 + 30 * k);
      cairo_line_to(cr, 440, 110 + 30 * k);
    }
    cairo_stroke(cr);
  });

  add_fixed("spr_album_quote_card", 440, 200, 220, 100, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 3, 3, 434, 194, pal::cream, 18);
  });
  // The bubble spans x 4 to 234, so its middle lies 6 pixels left of the origin at 125.
  add_fixed("spr_album_speech_bubble", 250, 110, 125, 55, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 4, 230, 100, 24);
    fill_outline(cr, pal::white, pal::brown, 2.5);
  });
  add_fixed("spr_album_treat_card", 440, 136, 220, 68, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 3, 3, 434, 130, pal::cream, 18);
  });
  round_icon("spr_album_received", "check", pal::leaf, 50);

  add_fixed("spr_dressup_tile", 96, 96, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 96, 96);
    fill_with(cr, hex(0xEEF7E6));
    for (double cx : {24.0, 72.0}) {
      star(cr, cx, cx, 9, 4);
      fill_with(cr, hex(0xDCEFCF));
    }
  });
  add_fixed("spr_dressup_bg", 380, 190, 190, 95, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 4, 372, 182, 40);
    fill_gradient(cr, 4, 186, pal::sky, hex(0xE6F6FC));
    // The shape is built again for the outline, so the stroke does not rely on the path outliving
    // the gradient fill.
    rounded_rect(cr, 4, 4, 372, 182, 40);
    stroke_with(cr, pal::brown, 3);
  });
  add_fixed("spr_dressup_hat_btn", 100, 92, 50, 46, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 94, 86, 14);
    fill_outline(cr, frame == 1 ? pal::paper : pal::cream, pal::brown, 2.5);
  });
  // Drawn beneath a hat button at the same place, this shows as a gold rim 6 pixels wide: it is
  // 106 by 98 against the button's 94 by 86, and both are centred on their origins.
  add_fixed("spr_dressup_hat_highlight", 110, 102, 55, 51, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 2, 2, 106, 98, 18);
    fill_with(cr, pal::gold);
  });
  labelled("spr_dressup_btn_random", "Random", pal::blue, 150, 62);
  labelled("spr_dressup_btn_remove", "Remove", pal::red, 150, 62);
}

}  // namespace art
