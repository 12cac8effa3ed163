// The photo studio's pictures: the photos menu's pattern, banners and big
// buttons, the photo frames and polaroid borders, the garden camera's
// viewfinder, the viewers' and the crop and decorate screens' buttons, the
// notice panel and the sticker books' entries.
#include "art/style.h"

namespace art {

namespace {

// Registers a button of two frames with its words painted in. The lambda captures by copy, so it
// keeps its own strings and numbers after this call returns. Dividing by 2.0 keeps the half pixel
// of an odd size: a width of 171 would put the origin at 85.5, not 85.
void text_button(const std::string& name, const std::string& text, Rgb colour, int w, int h, double size = 30) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 3, 3, w - 6, h - 6, colour, frame == 1);
    label(cr, text, w / 2.0, h / 2.0 - 2, size, pal::white, true, w - 20, 2.5);
  });
}

// The word in `what` decides the mark: rotate, minus and plus are drawn as shapes, and any other
// string is painted as text, so a misspelt mark shows up as a word on the button.
void round_button(const std::string& name, const std::string& what, Rgb colour, int size = 100) {
  add_fixed(name, size, size, size / 2.0, size / 2.0, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    const double s = size;
    // The dark disc is drawn first and 3 lower, so that only a rim shows under the face. At size
    // 100 it reaches down to 53 + 46 = 99, just inside the sprite, while the face ends at 50 + 44
    // = 94.
    ellipse(cr, s / 2, s / 2 + 3, s / 2 - 4, s / 2 - 4);
    fill_with(cr, darker(colour, 0.35));
    ellipse(cr, s / 2, s / 2, s / 2 - 4, s / 2 - 6);
    fill_outline(cr, frame ? darker(colour, 0.15) : colour, pal::brown, 4);
    if (what == "rotate") {
      cairo_set_line_width(cr, s * 0.09);
      set(cr, pal::white);
      // The arc runs clockwise on screen through 4.5 radians, about 258 degrees. At size 100 it
      // starts near (31, 39), inside the triangle drawn next, so the arrowhead covers the start of
      // the line.
      cairo_arc(cr, s / 2, s / 2, s * 0.22, -2.6, 1.9);
      cairo_stroke(cr);
      polygon(cr, {{s * 0.22, s * 0.28}, {s * 0.40, s * 0.40}, {s * 0.20, s * 0.48}});
      cairo_fill(cr);
    } else if (what == "minus" || what == "plus") {
      set(cr, pal::white);
      cairo_rectangle(cr, s * 0.27, s * 0.44, s * 0.46, s * 0.12);
      cairo_fill(cr);
      if (what == "plus") {
        cairo_rectangle(cr, s * 0.44, s * 0.27, s * 0.12, s * 0.46);
        cairo_fill(cr);
      }
    } else {
      label(cr, what, s / 2, s / 2 - 2, s * 0.32, pal::white, true, s * 0.8, 2);
    }
  });
}

void ribbon(const std::string& name, const std::string& text, Rgb colour, int w = 440, int h = 90) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 16, 8, w - 32, h - 20, 16);
    fill_outline(cr, colour, pal::brown, 3);
    label(cr, text, w / 2.0, h / 2.0 - 4, 40, pal::white, true, w - 70, 2.5);
  });
}

// A picture frame: a white card with a window `pw` by `ph` whose top-left
// corner is the sprite's origin, and a deeper strip under the window.
void polaroid(const std::string& name, int pw, int ph, int edge, int bottom) {
  // The edge counts twice across but once down, where the bottom strip replaces the second one: a
  // 500 by 500 window with edge 8 and bottom 30 gives 516 by 538.
  const int w = pw + 2 * edge, h = ph + edge + bottom;
  add_fixed(name, w, h, edge, edge, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    // Even-odd filling leaves the window clear, because points in it lie inside both outlines. The
    // rule must be set before the fill and both shapes must stay in one path; filled on its own,
    // the card would cover the photo.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, 6);
    cairo_rectangle(cr, edge, edge, pw, ph);
    fill_outline(cr, pal::white, pal::brown, 3);
  });
}

}  // namespace

void register_photo_art() {
  // The photos menu.
  add_fixed("spr_photos_pattern", 120, 120, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    set(cr, hex(0xF8E7F0));
    cairo_paint(cr);
    // The marks sit at (30, 30) and (90, 90), so tiles laid side by side carry on the same
    // diagonal spacing of 60. No mark reaches past 108, so none is cut at a tile's edge.
    for (int k = 0; k < 2; ++k) {
      const double cx = 30 + 60 * k, cy = 30 + 60 * k;
      rounded_rect(cr, cx - 18, cy - 14, 36, 28, 5);
      fill_with(cr, hex(0xF1CFE0));
      ellipse(cr, cx, cy, 7, 7);
      fill_with(cr, hex(0xF8E7F0));
    }
  });
  add_fixed("spr_photos_deco", 160, 420, 80, 210, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    for (int k = 0; k < 3; ++k) {
      // Each card's shift and turn must be undone before the next, or they would add up and push
      // the later cards out of the sprite. For k 0, 1 and 2 the leans are -0.18, 0 and 0.18
      // radians, at heights 70, 210 and 350.
      cairo_save(cr);
      cairo_translate(cr, 80, 70 + 140 * k);
      cairo_rotate(cr, (k - 1) * 0.18);
      rounded_rect(cr, -55, -60, 110, 120, 4);
      fill_outline(cr, pal::white, pal::brown, 3);
      cairo_rectangle(cr, -45, -50, 90, 80);
      fill_with(cr, k == 1 ? pal::sky : lighter(pal::leaf, 0.3));
      cairo_restore(cr);
    }
  });
  ribbon("spr_photos_ban", "Photos", pal::pink);
  ribbon("spr_photos_gallery_ban", "Gallery", pal::pink);
  ribbon("spr_bird_album_list_ban", "Bird Albums", pal::blue);
  ribbon("spr_album_ban", "", pal::blue);  // the page writes the bird's name on it
  ribbon("spr_bird_sticker_ban", "Stickers", pal::gold);
  ribbon("spr_bird_birdsticker_ban", "Bird Stickers", pal::leaf);
  text_button("spr_photos_btn_gallery", "Gallery", pal::pink, 380, 110, 44);
  text_button("spr_photos_btn_bird_albums", "Bird Albums", pal::blue, 380, 110, 44);
  text_button("spr_import_gallery", "Import", pal::leaf, 200, 80);
  round_button("spr_photos_btn_josie", "Josie", pal::gold, 110);

  // Frames, borders and the viewfinder.
  add_fixed("spr_photo_frame_empty", 100, 100, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    set(cr, hex(0xEDE3D3));
    cairo_paint(cr);
    cairo_set_line_width(cr, 4);
    set(cr, hex(0xD8C9B2));
    polyline(cr, {{30, 62}, {44, 44}, {56, 56}, {64, 48}, {74, 62}});
    cairo_stroke(cr);
  });
  add_fixed("spr_photo_frame_border", 100, 100, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rounded_rect(cr, 1, 1, 98, 98, 6);
    cairo_rectangle(cr, 8, 8, 84, 84);
    fill_outline(cr, pal::white, pal::brown, 2);
  });
  // The gallery's photos are 500 by 500, the garden's 222 by 222.
  polaroid("spr_photo_polaroid_border", 500, 500, 8, 30);
  polaroid("spr_album_polaroid_border", 222, 222, 8, 26);
  add_fixed("spr_photo_shot", 222, 222, 111, 111, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    // Four corner brackets around the bird, pulsing between two widths.
    const double in = frame == 0 ? 6 : 12, len = 44;
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int sx : {0, 1})
      for (int sy : {0, 1}) {
        // With an inset of 6 the corners lie at 6 and 216, and each arm runs 44 back towards the
        // middle; frame 1 moves them to 12 and 210.
        const double x = sx ? 222 - in : in, y = sy ? 222 - in : in;
        const double dx = sx ? -len : len, dy = sy ? -len : len;
        polyline(cr, {{x + dx, y}, {x, y}, {x, y + dy}});
      }
    set(cr, pal::brown);
    // All four brackets are still in the path, and preserve keeps them there for the second
    // stroke. White 4 wide over brown 7 wide leaves a brown edge of 1.5 on both sides.
    cairo_stroke_preserve(cr);
    stroke_with(cr, pal::white, 4);
  });
  add_fixed("spr_photo_notice", 300, 170, 150, 85, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { panel(cr, 3, 3, 294, 164, pal::cream, 20); });

  // The viewers, the crop and the decorate screens.
  text_button("spr_display_delete", "Delete", pal::red, 170, 70);
  text_button("spr_display_share", "Share", pal::blue, 170, 70);
  text_button("spr_photos_btn_decorate", "Decorate", pal::gold, 190, 70);
  text_button("spr_photo_btn_yes", "Yes", pal::leaf, 150, 70);
  text_button("spr_photo_btn_no", "No", pal::red, 150, 70);
  text_button("spr_btn_crop_ok", "OK", pal::leaf, 170, 80, 36);
  round_button("spr_btn_orientation", "rotate", pal::blue);
  round_button("spr_btn_zoomin", "plus", pal::leaf);
  round_button("spr_btn_zoomout", "minus", pal::red);
  text_button("spr_decorate_btn_birds", "Birds", pal::leaf, 200, 80, 34);
  text_button("spr_photo_save", "Save", pal::gold, 200, 80, 34);
  text_button("spr_decorate_btn_stickers", "Stickers", pal::pink, 200, 80, 34);

  // The sticker books' entries.
  add_fixed("spr_sticker_book_item", 120, 100, 60, 50, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { panel(cr, 3, 3, 114, 94, pal::cream, 16); });
  add_fixed("spr_sticker_book_bird_item", 200, 280, 100, 140, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { panel(cr, 3, 3, 194, 274, pal::cream, 24); });
}

}  // namespace art
