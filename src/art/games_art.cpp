// The art of the games menu, of mini-games 1 to 4 and of the nest: the game
// buttons, Bird Stack's scoop, scoreboard and sky column, the memory cards,
// the singing birds and their boxes, the pixel-art seed drop, the nest room,
// the babies, the beans, the care buttons and the nest's two pointers.
#include <cmath>
#include <string>

#include "art/birds.h"
#include "art/style.h"

namespace art {

namespace {

// Paints the pictures of the games menu, the mini-games and the nest with cairo, and registers
// them by sprite name. register_games_art hands add_fixed a name, a size, an origin, a frame count
// and a painter; the painter receives the frame number and draws in the sprite's own pixels. The
// helpers above it hold the shapes that several painters share, such as the sky with its scattered
// clouds or a bird placed by its centre. Variety comes from fixed arithmetic and name hashes
// instead of a random source, so a repaint gives the same picture.
constexpr double kPi = 3.14159265358979323846;

// Puts the bird's own origin at (cx, cy). The offset is multiplied by s because the translation
// comes before the scale and so counts in the caller's units; swapping the two calls would shift
// the bird. The save and restore keep the scale from reaching what the caller draws next.
void bird_at(cairo_t* cr, int id, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx - kBirdXOrigin * s, cy - kBirdYOrigin * s);
  cairo_scale(cr, s, s);
  paint_bird(cr, id, "idle", 0);
  cairo_restore(cr);
}

// The picture of each game on its menu button.
void paint_game_icon(cairo_t* cr, int game, double cx, double cy) {
  switch (game) {
    case 1:  // two cards, one face up
      // The card is drawn round (0, 0) after the translation, so the turn of -0.2 radians is about
      // its own middle. The restore must come before the second card, which stands upright and
      // uses the caller's coordinates.
      cairo_save(cr);
      cairo_translate(cr, cx - 30, cy);
      cairo_rotate(cr, -0.2);
      rounded_rect(cr, -35, -45, 70, 90, 10);
      fill_outline(cr, pal::blue, pal::brown, 3);
      cairo_restore(cr);
      rounded_rect(cr, cx, cy - 45, 70, 90, 10);
      fill_outline(cr, pal::cream, pal::brown, 3);
      // The face-up card is 70 wide with its left edge at cx, so cx + 35 is its middle.
      bird_at(cr, 12, cx + 35, cy, 0.45);
      break;
    case 2:  // a bird singing notes
      bird_at(cr, 40, cx - 20, cy + 10, 0.8);
      for (int k = 0; k < 2; ++k) {
        const double nx = cx + 35 + k * 22, ny = cy - 30 - k * 16;
        ellipse(cr, nx, ny, 8, 6);
        fill_with(cr, pal::brown);
        cairo_move_to(cr, nx + 7, ny);
        cairo_line_to(cr, nx + 7, ny - 26);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      break;
    case 3:  // a basket under falling seeds
      for (int k = 0; k < 3; ++k) {
        ellipse(cr, cx - 30 + k * 30, cy - 40 + (k % 2) * 18, 7, 10);
        fill_outline(cr, hex(0xE8C27A), pal::brown, 2);
      }
      polygon(cr, {{cx - 55, cy + 10}, {cx + 55, cy + 10}, {cx + 40, cy + 50}, {cx - 40, cy + 50}});
      fill_outline(cr, pal::wood, pal::brown, 3);
      break;
    case 4:  // a stack of three birds
      // Bottom bird first, so that each higher one overlaps the one below it: ids 20, 51 and 82 at
      // cy + 45, cy + 7 and cy - 31, each 6 further right.
      for (int k = 0; k < 3; ++k) bird_at(cr, 20 + k * 31, cx + (k - 1) * 6, cy + 45 - k * 38, 0.5);
      break;
    // The menu registers games 1 to 5, so game 5 lands here.
    default:  // a little match board
      for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
          rounded_rect(cr, cx - 54 + x * 37, cy - 54 + y * 37, 33, 33, 8);
          const Rgb c[] = {pal::gold, pal::pink, pal::leaf};
          // The index x + 2y steps by 1 along a row and by 2 down a column, modulo 3. The rows
          // read 0 1 2, then 2 0 1, then 1 2 0, so no two touching squares of a row or column
          // share a colour.
          fill_outline(cr, c[(x + 2 * y) % 3], pal::brown, 2);
        }
      break;
  }
}

// A slice of sky between two colours, with a few clouds or stars by its seed.
void sky_tile(cairo_t* cr, int w, int h, Rgb bottom, Rgb top, bool stars, unsigned seed) {
  // Both w and h must be above zero, since the scatter below takes remainders by them. The
  // gradient runs from `top` at y = 0 down to `bottom` at y = h.
  cairo_rectangle(cr, 0, 0, w, h);
  fill_gradient(cr, 0, h, top, bottom);
  for (int k = 0; k < (stars ? 40 : 5); ++k) {
    // A linear congruential step on the local copy of the seed; unsigned overflow wraps, as
    // intended. The low bits of such a sequence repeat quickly, so the position is taken from the
    // bits above the eighth.
    seed = seed * 1103515245u + 12345u;
    const double x = (seed >> 8) % static_cast<unsigned>(w);
    seed = seed * 1103515245u + 12345u;
    const double y = (seed >> 8) % static_cast<unsigned>(h);
    if (stars) {
      star(cr, x, y, 5, 2);
      fill_with(cr, pal::white, 0.85);
    } else {
      // The three puffs go into one path and are filled once. Filled one by one at 0.75 opacity,
      // their overlaps would show as whiter patches.
      for (int p = 0; p < 3; ++p) ellipse(cr, x + p * 40, y + (p == 1 ? -14 : 0), 46, 26);
      fill_with(cr, pal::white, 0.75);
    }
  }
}

// Whole-number coordinates keep the edges on pixel borders, so no blended edge appears in the
// pixel art.
void pixel(cairo_t* cr, int x, int y, int w, int h, Rgb c) {
  cairo_rectangle(cr, x, y, w, h);
  fill_with(cr, c);
}

// A round baby bird's body (white, tinted when drawn) or its features.
void paint_baby(cairo_t* cr, int baby, bool body) {
  // The same point as the origin (70, 78) the baby sprites are registered with. The body and the
  // features both use it, which is what makes the two layers line up.
  const double cx = 70, cy = 78;
  // The body layer ignores `baby`: one white shape serves all the babies, and the features sprite
  // goes on top of it.
  if (body) {
    ellipse(cr, cx, cy, 52, 48);
    fill_with(cr, pal::white);
    return;
  }
  // The features over the tinted body: outline, wings, eyes, beak, and each baby's own tuft.
  ellipse(cr, cx, cy, 52, 48);
  stroke_with(cr, pal::brown, 4);
  for (int side = -1; side <= 1; side += 2) {
    ellipse(cr, cx + side * 44, cy + 10, 12, 20);
    fill_outline(cr, hex(0xF2F2F2), pal::brown, 3, 0.55);
  }
  // The looks follow from the baby's number through the hash, so a baby keeps its face from one
  // painting to the next. Changing the hashed text would change every baby's face.
  const unsigned v = hash("baby" + std::to_string(baby));
  // Gives 16, 19 or 22 pixels from the middle to each eye.
  const double eyeGap = 16 + (v % 3) * 3;
  for (int side = -1; side <= 1; side += 2) {
    ellipse(cr, cx + side * eyeGap, cy - 8, 6, 8);
    fill_with(cr, pal::brown);
    ellipse(cr, cx + side * eyeGap + 2, cy - 11, 2, 2.5);
    fill_with(cr, pal::white);
  }
  polygon(cr, {{cx - 9, cy + 6}, {cx + 9, cy + 6}, {cx, cy + 18}});
  fill_outline(cr, pal::gold, pal::brown, 2);
  if (v % 2) {  // blushed cheeks
    for (int side = -1; side <= 1; side += 2) {
      ellipse(cr, cx + side * 30, cy + 8, 8, 5);
      fill_with(cr, pal::pink, 0.8);
    }
  }
  // Dividing by 7 first keeps the tuft from simply following the eye gap, which uses v % 3. The
  // loop includes `tuft` itself, so a baby has one to three strands.
  const int tuft = static_cast<int>((v / 7) % 3);
  for (int k = 0; k <= tuft; ++k) {
    cairo_move_to(cr, cx - 6 + k * 6, cy - 44);
    cairo_curve_to(cr, cx - 10 + k * 8, cy - 62, cx + k * 10, cy - 64, cx + 4 + k * 8, cy - 70);
    stroke_with(cr, pal::brown, 3);
  }
}

// Paints a care button: a coloured button with the picture for `what` on top. A word other than
// the first three ends up at the last colour and the lamp picture, because both the search and the
// chain of tests fall through to "light".
void care_icon(cairo_t* cr, const std::string& what, int frame) {
  const Rgb colours[] = {pal::gold, pal::pink, pal::blue, hex(0x8C7BD0)};
  const std::string names[] = {"feed", "pet", "wash", "light"};
  int k = 0;
  while (k < 3 && names[k] != what) ++k;
  button(cr, 4, 4, 132, 132, colours[k], frame == 1);
  const double cx = 70, cy = 66;
  if (what == "feed") {
    for (int b = 0; b < 3; ++b) {
      ellipse(cr, cx - 22 + b * 22, cy + (b % 2) * 10, 14, 10);
      fill_outline(cr, b == 0 ? pal::red : (b == 1 ? pal::leaf : pal::blue), pal::brown, 2);
    }
  } else if (what == "pet") {
    heart(cr, cx, cy, 46);
    fill_outline(cr, pal::red, pal::brown, 3);
  } else if (what == "wash") {
    for (int b = 0; b < 4; ++b) {
      // Two columns and two rows from b % 2 and b / 2, with radii shrinking 13, 12, 11, 10 so the
      // bubbles look uneven.
      ellipse(cr, cx - 20 + (b % 2) * 34, cy - 16 + (b / 2) * 30, 13 - b, 13 - b);
      fill_outline(cr, hex(0xDDF3FF), pal::brown, 2);
    }
  } else {
    ellipse(cr, cx, cy - 6, 24, 24);
    fill_outline(cr, hex(0xFFF3A0), pal::brown, 3);
    rounded_rect(cr, cx - 12, cy + 18, 24, 16, 4);
    fill_outline(cr, pal::grey, pal::brown, 2);
  }
}

}  // namespace

// Registers the sprites of this group. The painters capture what they need by value, since loop
// counters and local tables are gone once this function has returned.
void register_games_art() {
  // ---- the games menu
  for (int g = 1; g <= 5; ++g)
    add_fixed("spr_games_btn_" + std::to_string(g), 190, 190, 95, 95, 2,
              [g](cairo_t* cr, int frame, const eng::SpriteInfo&) {
                const Rgb c[] = {pal::blue, pal::pink, pal::leaf, pal::gold, hex(0xB79BE0)};
                button(cr, 5, 5, 180, 180, c[g - 1], frame == 1);
                paint_game_icon(cr, g, 95, 92);
              });

  // ---- Bird Stack: a seamless sky column (day, dusk, night, dawn, and back to day), the scoop, the scoreboard
  const unsigned skies[5] = {0x9FDCF5, 0x7CC7F2, 0xF3A97E, 0x30406F, 0xB8D9E8};
  // Tile k runs from skies[k - 1] at its bottom to skies[k] at its top, so each tile's top colour
  // is the next one's bottom colour. For k = 4 the index wraps to 0, which joins the top of the
  // last tile to the bottom of the first.
  for (int k = 1; k <= 4; ++k)
    add_fixed("spr_game4_bg" + std::to_string(k), 1920, 1080, 0, 0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
      sky_tile(cr, 1920, 1080, hex(skies[k - 1]), hex(skies[k % 4 == 0 ? 0 : k]), k == 3, hash("sky" + std::to_string(k)));
      if (k == 1) {  // the bottom of the first tile stands on the meadow
        // Painted after the sky, so the meadow covers any cloud that fell into the lowest 120
        // rows.
        cairo_rectangle(cr, 0, 960, 1920, 120);
        fill_with(cr, hex(0x8CCB5E));
      }
    });
  // The scoop hangs from its pivot (the origin, at the top); the bird rides in its bowl.
  add_fixed("spr_game4_scoop", 300, 130, 150, 10, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // One closed outline: the outer curve from left to right, then the inner curve back, which
    // leaves the bowl open at the top.
    cairo_move_to(cr, 20, 40);
    cairo_curve_to(cr, 50, 130, 250, 130, 280, 40);
    cairo_line_to(cr, 262, 42);
    cairo_curve_to(cr, 230, 108, 70, 108, 38, 42);
    cairo_close_path(cr);
    fill_outline(cr, pal::wood, pal::brown, 4);
    cairo_move_to(cr, 150, 10);
    cairo_line_to(cr, 150, 40);
    stroke_with(cr, pal::brown, 6);
    // Centred on (150, 10), the origin the sprite is registered with. Move both together, or the
    // scoop will turn about a point beside its pivot.
    ellipse(cr, 150, 10, 9, 9);
    fill_outline(cr, pal::grey, pal::brown, 3);
  });
  add_fixed("spr_game4_scoreboard", 300, 300, 150, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 4, 4, 292, 292, pal::cream, 30);
    label(cr, "Best", 150, 52, 34, pal::brown);
    label(cr, "Stack", 150, 178, 34, pal::brown);
  });

  // ---- Flip Flip
  add_fixed("spr_game1_bg", 1920, 1080, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 1920, 1080);
    fill_gradient(cr, 0, 1080, hex(0xCDEBF7), hex(0xF7E9C8));
    for (int k = 0; k < 30; ++k) {
      // Multiplying by steps unrelated to the picture's size scatters the feathers without a
      // random source: k = 6 gives x = 2274 % 1920 = 354 and y = 1266 % 1080 = 186.
      feather(cr, (k * 379) % 1920, (k * 211) % 1080, 40, k * 0.7, pal::white);
    }
  });
  add_fixed("spr_game1_card", 200, 240, 100, 120, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    // The path is left open for both branches, which fill the same card shape. Frame 0 is the
    // patterned back, frame 1 a blank face.
    rounded_rect(cr, 6, 6, 188, 228, 22);
    if (frame == 0) {
      fill_outline(cr, pal::blue, pal::brown, 4);
      heart(cr, 100, 120, 60);
      fill_outline(cr, pal::white, pal::brown, 2, 0.8);
    } else {
      fill_outline(cr, pal::cream, pal::brown, 4);
    }
  });

  // ---- Tweet Tweet
  add_fixed("spr_game2_bg", 1920, 1080, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    sky_tile(cr, 1920, 1080, hex(0xE9F6D8), hex(0x8ED3F0), false, hash("tweet"));
    cairo_rectangle(cr, 0, 640, 1920, 20);
    set(cr, pal::wood);
    cairo_fill(cr);  // the branch the birds sit on
  });
  const int singers[4] = {7, 33, 58, 91};
  const unsigned glow[4] = {0xF6B7C6, 0xF8DD7A, 0x9ED9F0, 0xB9E59A};
  for (int k = 0; k < 4; ++k)
    add_fixed("spr_game2_bird_" + std::to_string(k), 240, 240, 120, 120, 2,
              [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
                ellipse(cr, 120, 120, 112, 112);
                fill_outline(cr, frame == 1 ? hex(glow[k]) : lighter(hex(glow[k]), 0.7), pal::brown, 4);
                bird_at(cr, singers[k], 120, 128, frame == 1 ? 1.5 : 1.35);
              });
  // `name` and `what` may be temporaries made from the literals below, so the painter keeps its
  // own copy of `what`. A word with no picture of its own would give an empty box on paper colour.
  auto box = [](const std::string& name, const std::string& what) {
    add_fixed(name, 90, 90, 45, 45, 1, [what](cairo_t* cr, int, const eng::SpriteInfo&) {
      rounded_rect(cr, 5, 5, 80, 80, 14);
      fill_outline(cr, what.empty() ? pal::cream : pal::paper, pal::brown, 3);
      if (what == "feather") feather(cr, 45, 45, 50, 0.6, pal::blue);
      if (what == "shiny") feather(cr, 45, 45, 50, 0.6, pal::gold, true);
      if (what == "gift") {
        rounded_rect(cr, 22, 30, 46, 38, 6);
        fill_outline(cr, pal::pink, pal::brown, 3);
        cairo_rectangle(cr, 41, 30, 8, 38);
        fill_with(cr, pal::gold);
      }
    });
  };
  box("spr_game2_box", "");
  box("spr_game2_box_feather", "feather");
  box("spr_game2_box_shiny", "shiny");
  box("spr_game2_box_gift", "gift");
  add_fixed("spr_game2_check", 48, 48, 24, 24, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 24, 24, 21, 21);
    fill_outline(cr, pal::leaf, pal::brown, 3);
    polyline(cr, {{13, 25}, {21, 33}, {36, 15}});
    stroke_with(cr, pal::white, 5);
  });

  // ---- Drop Drop: small pixel art, drawn enlarged and unsmoothed
  add_fixed("spr_game3_bg", 480, 270, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    const unsigned bands[] = {0x5FB6E8, 0x74C3EC, 0x8CCFEF, 0xA6DBF2, 0xC0E6F5};
    // Five bands of 44 rows end at row 220, exactly where the grass begins; change one and the
    // other has to follow.
    for (int k = 0; k < 5; ++k) pixel(cr, 0, k * 44, 480, 44, hex(bands[k]));
    for (int k = 0; k < 6; ++k) {  // blocky clouds
      const int x = 20 + k * 80, y = 20 + (k % 3) * 30;
      pixel(cr, x, y, 36, 8, pal::white);
      pixel(cr, x + 6, y - 6, 22, 6, pal::white);
    }
    pixel(cr, 0, 220, 480, 50, hex(0x6DB24A));
    // Tufts alternate between rows 216 and 218 and are 4 high, so they reach the grass and break
    // up its straight edge.
    for (int x = 0; x < 480; x += 8) pixel(cr, x, 216 + (x / 8) % 2 * 2, 4, 4, hex(0x8CCB5E));
  });
  add_fixed("spr_game3_basket", 40, 20, 20, 10, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    pixel(cr, 0, 2, 40, 4, hex(0x6B4423));
    pixel(cr, 3, 6, 34, 10, hex(0xB07A45));
    for (int x = 5; x < 36; x += 6) pixel(cr, x, 8, 3, 6, hex(0x8A5A2E));
    pixel(cr, 6, 16, 28, 3, hex(0x6B4423));
  });
  add_fixed("spr_game3_seed", 8, 10, 4, 5, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // Two crossed rectangles make an 8 by 10 block without its corners, which reads as a rounded
    // seed.
    pixel(cr, 2, 0, 4, 10, hex(0xE8C27A));
    pixel(cr, 0, 2, 8, 6, hex(0xE8C27A));
    pixel(cr, 2, 2, 2, 4, hex(0xFFF0C0));
  });

  // ---- the nest
  // The nest's room, and the same room painted at a phone's upright size
  // (the phone shows it there, so it is painted and uploaded at that size
  // rather than squeezed from the desktop's picture every frame).
  const auto nest_room = [](cairo_t* cr) {
    // Drawn in 1920 by 1080 units whatever the target; the portrait sprite scales the context
    // before calling this.
    cairo_rectangle(cr, 0, 0, 1920, 1080);
    fill_gradient(cr, 0, 1080, hex(0xF7E4C4), hex(0xE2B98A));
    for (int k = 0; k < 12; ++k) {  // wooden planks
      cairo_rectangle(cr, k * 160, 0, 4, 1080);
      fill_with(cr, hex(0xC9985F), 0.6);
    }
    // The floor comes after the planks and hides their lower part, so the seams end at row 760.
    cairo_rectangle(cr, 0, 760, 1920, 320);
    fill_with(cr, hex(0xB8834E));
    for (int k = 0; k < 30; ++k) {  // straw on the floor
      const double x = (k * 263) % 1920, y = 800 + (k * 97) % 240;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 60, y - 14);
      stroke_with(cr, hex(0xF0CF7A), 5);
    }
  };
  add_fixed("spr_nest_bg", 1920, 1080, 0, 0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) { nest_room(cr); });
  add_fixed("spr_nest_bg_portrait", 640, 1136, 0, 0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    // The two factors differ, 1/3 across and about 1.05 down, so the whole room fits the upright
    // picture with its planks narrowed to about 53 pixels.
    cairo_scale(cr, 640.0 / 1920, 1136.0 / 1080);
    nest_room(cr);
  });
  add_fixed("spr_nest_farewell_bg", 1920, 1080, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    sky_tile(cr, 1920, 1080, hex(0xFCE7C8), hex(0x8ED3F0), false, hash("farewell"));
  });
  // The number 0 is a filler, as the body layer does not read it. Size and origin must stay equal
  // to those of the twelve feature sprites below.
  add_fixed("spr_baby_colour", 140, 140, 70, 78, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { paint_baby(cr, 0, true); });
  for (int b = 1; b <= 12; ++b)
    add_fixed("spr_baby_" + std::to_string(b), 140, 140, 70, 78, 1,
              [b](cairo_t* cr, int, const eng::SpriteInfo&) { paint_baby(cr, b, false); });
  add_fixed("spr_nest_bean", 80, 56, 40, 28, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_move_to(cr, 12, 30);
    cairo_curve_to(cr, 6, 4, 44, 2, 46, 16);
    cairo_curve_to(cr, 52, 4, 78, 14, 72, 32);
    cairo_curve_to(cr, 66, 54, 16, 56, 12, 30);
    cairo_close_path(cr);
    fill_outline(cr, pal::white, pal::brown, 3);
    ellipse(cr, 30, 20, 8, 4);
    fill_with(cr, pal::white, 0.9);
  });
  // The painter owns a std::string made from the pointer, so it does not depend on the loop
  // variable.
  for (const char* what : {"feed", "pet", "wash", "light"})
    add_fixed(std::string("spr_nest_btn_") + what, 140, 140, 70, 70, 2,
              [w = std::string(what)](cairo_t* cr, int frame, const eng::SpriteInfo&) { care_icon(cr, w, frame); });
  // The petting hand (frames 1 and 2 stroke) and the sponge.
  add_fixed("spr_cursor_pet", 64, 64, 32, 32, 3, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    const double tilt = frame == 0 ? 0 : (frame == 1 ? -0.3 : 0.3);
    cairo_save(cr);
    // Moves the origin to the palm, so that the strokes of frames 1 and 2 turn the hand about it.
    // The fingers follow the palm and lie over its upper edge.
    cairo_translate(cr, 32, 34);
    cairo_rotate(cr, tilt);
    ellipse(cr, 0, 4, 18, 16);
    fill_outline(cr, hex(0xFCE0C8), pal::brown, 3);
    for (int f = 0; f < 4; ++f) {
      rounded_rect(cr, -18 + f * 9, -22, 8, 20, 4);
      fill_outline(cr, hex(0xFCE0C8), pal::brown, 2);
    }
    cairo_restore(cr);
  });
  add_fixed("spr_cursor_wash", 64, 64, 32, 32, 3, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    // The sponge sinks by 2 pixels a frame, at rows 18, 20 and 22, while the bubbles stay where
    // they are.
    rounded_rect(cr, 10, 18 + frame * 2, 44, 30, 10);
    fill_outline(cr, hex(0xF8E16C), pal::brown, 3);
    for (int b = 0; b < 3; ++b) {
      ellipse(cr, 16 + b * 14, 12 - (b % 2) * 4, 6, 6);
      fill_outline(cr, hex(0xDDF3FF), pal::brown, 1.5);
    }
  });
  (void)kPi;
}

}  // namespace art
