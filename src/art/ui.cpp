// Interface art: buttons with icons or labels, panels and dialog boxes,
// banners, badges, feather icons, hearts, the cursor and the small marks of
// the screens. Also the families "spr_btn_WORDS", "spr_panel_WxH", the
// name-tag plates "spr_name_tag_N", the badges "spr_badge_N" and
// "spr_badge_locked", and the shopkeeper portraits "spr_npc_NAME".
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <string_view>

#include "art/style.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The badge matcher and the badge painter both pass this limit, so they agree on which numbers are
// badges.
constexpr int kBadgeLast = 40;

// The plate of "spr_name_tag_N" (1..9), else 0.
int plate_number(std::string_view n) { return number_after(n, "spr_name_tag_", 9); }

// The painter captures by value, so it owns copies of the icon word and the colour and does not
// depend on the caller's strings. The origin is the middle, and the icon, shade and face all scale
// with the size except for their fixed margins.
void icon_button(const std::string& name, const std::string& what, Rgb colour, int size = 110) {
  add_fixed(name, size, size, size / 2.0, size / 2.0, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    double s = size;
    // The shade goes down first, 3 px lower and slightly taller than the face. At size 110 it
    // reaches y 109 while the face ends at 104, which leaves a dark rim along the bottom.
    ellipse(cr, s / 2, s / 2 + 3, s / 2 - 4, s / 2 - 4);
    fill_with(cr, darker(colour, 0.35));
    ellipse(cr, s / 2, s / 2, s / 2 - 4, s / 2 - 6);
    // The face colour is all that differs between the frames: frame 1 is the darker one.
    fill_outline(cr, frame ? darker(colour, 0.15) : colour, pal::brown, 4);
    icon(cr, what, s / 2, s / 2, s * 0.55, pal::white);
  });
}

// With frames set to 1 only the unpressed look exists, since the painter passes the pressed flag
// for frame 1 alone. The text size follows the height, so a button 100 high gets 42.
void label_button(const std::string& name, const std::string& text, Rgb colour, int w, int h, int frames = 2) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, frames, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 0, 0, w, h, colour, frame == 1);
    label(cr, text, w / 2.0, h / 2.0 - 2, h * 0.42, pal::white, true, w - 30, 2.5);
  });
}

// The painter ignores its frame number, so a panel asked for with more frames would show the same
// image in all of them. The last panel argument is 12% of the shorter side: 360 by 160 gives 19.2.
void panel_sprite(const std::string& name, int w, int h, Rgb fill = pal::cream, int frames = 1) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, frames,
            [=](cairo_t* cr, int, const eng::SpriteInfo&) { panel(cr, 0, 0, w, h, fill, std::min(w, h) * 0.12); });
}

// An empty text gives a blank ribbon, for names whose words are written on top by the game. The
// text is fixed at registration, because the painter keeps its own copy.
void banner(const std::string& name, const std::string& text, Rgb colour, int w = 360, int h = 70) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    // The ribbon ends must come before the plate, which covers their inner parts. The plate keeps
    // 22 px free at both sides for them.
    ribbon_ends(cr, w, 2, 34, h * 0.25, h - 4, 12, h * 0.62, colour);
    rounded_rect(cr, 22, 4, w - 44, h - 16, 10);
    fill_outline(cr, colour, pal::brown, 3);
    if (!text.empty()) label(cr, text, w / 2.0, h / 2.0 - 4, h * 0.36, pal::white, true, w - 70, 2);
  });
}

void feather_icon(const std::string& name, bool shiny, int size = 64) {
  add_fixed(name, size, size, size / 2.0, size / 2.0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    feather(cr, size / 2.0, size / 2.0, size * 0.86, 0.6, hex(0xF7F1E3), shiny);
  });
}

// A flat relative of the icon button: no shade below and no pressed look. The frame number is
// ignored, so a mark with two frames holds the same picture twice.
void mark(const std::string& name, const std::string& what, Rgb colour, int size = 64, int frames = 1) {
  add_fixed(name, size, size, size / 2.0, size / 2.0, frames, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, size / 2.0, size / 2.0, size / 2.0 - 3, size / 2.0 - 3);
    fill_outline(cr, colour, pal::brown, 3);
    icon(cr, what, size / 2.0, size / 2.0, size * 0.62, pal::white);
  });
}

// Turns the tail of a sprite name into a label: an underscore becomes a space and the letter after
// it a capital, so "buy_more" reads "Buy More". Other letters keep their case, two underscores in
// a row give two spaces, and empty input gives an empty label.
std::string words_of(std::string_view s) {
  std::string out;
  bool start = true;
  for (char ch : s) {
    if (ch == '_') {
      out += ' ';
      start = true;
    } else {
      // The cast to unsigned char matters: toupper is undefined for a negative value, which a
      // plain char outside ASCII can have.
      out += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
      start = false;
    }
  }
  return out;
}

// Frame 0 is the arrow, frame 1 the hand with a finger, and any other frame the bare mitten. The
// painter is shared by the three frames of "spr_cursor".
void paint_cursor(cairo_t* cr, int frame) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (frame == 0) {  // arrow
    // The first point is the arrow's tip. It must stay equal to the origin (4, 4) given to
    // "spr_cursor", or the arrow would point beside the real position.
    polygon(cr, {{4, 4}, {4, 40}, {14, 31}, {21, 46}, {28, 43}, {21, 28}, {34, 28}});
    fill_outline(cr, pal::white, pal::brown, 3);
  } else {  // a pointing or grabbing hand: a round mitten
    ellipse(cr, 22, 30, 14, 13);
    fill_outline(cr, pal::white, pal::brown, 3);
    if (frame == 1) {
      // The finger is painted after the mitten so that it lies on top; it reaches up to y 4, level
      // with the origin.
      rounded_rect(cr, 6, 4, 9, 26, 4.5);
      fill_outline(cr, pal::white, pal::brown, 3);
    }
  }
}

}  // namespace

// Fills the sprite registry in two ways: fixed names with a set size, origin and frame count, and
// families whose first function accepts a name and fills in its measures while the second paints
// it. The family prefixes here do not overlap, so the order among them does not matter. A family
// painter relies on its matcher having refused bad names.
void register_ui() {
  // Round icon buttons.
  icon_button("spr_ui_btn_back", "back", pal::blue);
  icon_button("spr_ui_btn_back_garden", "garden", pal::leaf);
  icon_button("spr_ui_btn_close", "close", pal::red);
  icon_button("spr_ui_btn_mail", "mail", pal::gold);
  icon_button("spr_ui_btn_menu", "menu", pal::blue);
  icon_button("spr_add_bird_btn", "plus", pal::leaf, 80);
  icon_button("spr_whistle_ui", "whistle", pal::gold, 120);
  icon_button("spr_sticker_adjust_direction", "arrow", pal::blue, 70);
  icon_button("spr_sticker_adjust_hat", "hat", pal::pink, 70);
  icon_button("spr_sticker_adjust_pose", "pose", pal::leaf, 70);
  icon_button("spr_sticker_adjust_scale", "plus", pal::gold, 70);
  icon_button("spr_social_bar_facebook", "f", hex(0x4A6FB5), 70);
  icon_button("spr_social_bar_instagram", "ig", hex(0xC8508A), 70);
  icon_button("spr_social_bar_patreon", "P", hex(0xE8664E), 70);
  icon_button("spr_social_bar_twitter", "t", hex(0x4FB2EC), 70);
  add_fixed("spr_green_arrow", 90, 70, 45, 35, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // The points mirror each other about y 35, the origin's height, so the arrow sits level on its
    // spot.
    polygon(cr, {{6, 24}, {50, 24}, {50, 6}, {86, 35}, {50, 64}, {50, 46}, {6, 46}});
    fill_outline(cr, pal::leaf, pal::brown, 3);
  });

  // The title's buttons, one image per platform.
  const struct {
    // The middle of the sprite name, between "spr_title_btn_" and the platform; it is separate
    // from the label, so a label can change without changing the name.
    const char* name;
    const char* text;
  } title_buttons[] = {{"start", "Start"}, {"options", "Options"}, {"nest", "Marrowfen Nest"}, {"exit", "Exit"},
                       {"news", "News"}};
  // Makes two sprites per row: "nest" gives "spr_title_btn_nest_desktop" at 420 by 100 and
  // "spr_title_btn_nest_mobile" at 360 by 96, with the same label.
  for (const auto& b : title_buttons) {
    label_button(std::string("spr_title_btn_") + b.name + "_desktop", b.text, pal::leaf, 420, 100);
    label_button(std::string("spr_title_btn_") + b.name + "_mobile", b.text, pal::leaf, 360, 96);
  }
  icon_button("spr_credits_back", "back", pal::blue, 100);
  // One frame only, so this button has no pressed picture.
  label_button("spr_game_btn_back", "Back", pal::blue, 120, 80, 1);
  mark("spr_question", "?", pal::blue, 64, 2);
  // The feather bank's number pad.
  icon_button("spr_cloud_btn_plus", "plus", pal::leaf, 84);
  icon_button("spr_cloud_btn_minus", "minus", pal::gold, 84);

  // Panels and boxes of the frame's screens.
  // The alert box comes in three heights (large, medium, small), centred in one image.
  add_fixed("spr_alert_box", 600, 560, 300, 280, 3, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    const double h = frame == 0 ? 560 : frame == 1 ? 430 : 330;
    // Half of the spare height goes above the box, at y 0, 65 or 115 for the three frames. The
    // centre therefore stays on the origin at 280 whatever the height.
    panel(cr, 0, (560 - h) / 2, 600, h, pal::cream, 48);
  });
  panel_sprite("spr_message", 360, 160, pal::paper);
  panel_sprite("spr_news_panel", 560, 900);
  panel_sprite("spr_be_panel", 860, 700);
  panel_sprite("spr_options_panel", 900, 860);
  add_fixed("spr_ver_download_new", 520, 360, 260, 180, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 0, 0, 520, 360, pal::cream, 40);
    label(cr, "A new version is here!", 260, 150, 34, pal::brown, true, 470);
    label(cr, "Tap to get it", 260, 230, 26, pal::leaf, true, 470);
  });
  // The online wait veil's spinner: eight dots, one brighter each frame.
  add_fixed("spr_online_loading", 96, 96, 48, 48, 8, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    for (int i = 0; i < 8; ++i) {
      // Steps of 45 degrees starting at the right. As y grows downwards, the bright dot moves
      // clockwise: frame 0 lights the right dot and frame 2 the bottom one at (48, 80).
      double a = i * kPi / 4;
      ellipse(cr, 48 + 32 * std::cos(a), 48 + 32 * std::sin(a), 9, 9);
      fill_outline(cr, i == frame ? pal::gold : pal::cream, pal::brown, 2);
    }
  });

  // Labelled buttons.
  label_button("spr_OK", "OK", pal::leaf, 200, 80);
  label_button("spr_options_btn_on", "On", pal::leaf, 140, 70);
  label_button("spr_options_btn_off", "Off", pal::grey, 140, 70);
  label_button("spr_game4_press_space", "Press space", pal::blue, 420, 90, 1);
  eng::sprites().add_family({"labelled buttons",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               // The prefix is 8 characters long, and a name with nothing after it
                               // is refused because its label would be blank.
                               if (n.size() <= 8 || n.rfind("spr_btn_", 0) != 0) return false;
                               int len = static_cast<int>(n.size() - 8);
                               // The width grows with the length of the words, within limits: up
                               // to 6 characters give 200, 10 give 280, and 19 or more give 460.
                               out.width = std::clamp(80 + 20 * len, 200, 460);
                               out.height = 90;
                               out.xorig = out.width / 2.0;
                               out.yorig = 45;
                               out.frames = 2;
                               out.speed = 0;
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo& in) {
                               Rgb colours[] = {pal::blue, pal::leaf, pal::pink, pal::gold};
                               // The colour comes from a hash of the whole name, so a given name
                               // keeps its colour, but two names may share one.
                               button(cr, 0, 0, in.width, in.height, colours[hash(n) % 4], frame == 1);
                               // Dropping 8 characters relies on the matcher's length test, since
                               // substr throws when it starts past the end.
                               label(cr, words_of(std::string_view(n).substr(8)), in.width / 2.0, in.height / 2.0 - 2,
                                     34, pal::white, true, in.width - 34, 2.5);
                             }});
  eng::sprites().add_family({"panels",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               if (n.rfind("spr_panel_", 0) != 0) return false;
                               int w = 0, h = 0;
                               char extra;
                               // The third conversion is there to catch trailing text. "300x200"
                               // converts two items and passes, "300x200b" converts three and
                               // "300" only one, so both are refused.
                               if (std::sscanf(n.c_str() + 10, "%dx%d%c", &w, &h, &extra) != 2) return false;
                               // Negative and tiny sizes fail here as well, since %d accepts a
                               // sign; the upper limit bounds the image a name can ask for.
                               if (w < 8 || h < 8 || w > 1920 || h > 1920) return false;
                               // The order is width, height, origin x, origin y, frames, speed.
                               // Halving with 2.0 keeps the half pixel of an odd size.
                               out = {w, h, w / 2.0, h / 2.0, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string&, int, const eng::SpriteInfo& in) {
                               // The size is taken from the measures the matcher filled in, so the
                               // name is not parsed a second time.
                               panel(cr, 0, 0, in.width, in.height, pal::cream, std::min(in.width, in.height) * 0.1);
                             }});
  eng::sprites().add_family({"name-tag plates",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               if (!plate_number(n)) return false;
                               out = {300, 70, 150, 35, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               // Nine colours for plates 1 to 9. The index is the number less one,
                               // so the matcher must have refused 0, and raising the highest plate
                               // number means adding colours here.
                               static const unsigned kPlates[] = {0xF7E3B5, 0xCDE8F6, 0xD9F0C8, 0xF9D3DD, 0xE6DAF5,
                                                                  0xFCE2C4, 0xD6F2EC, 0xF4F0C0, 0xE2E2E2};
                               Rgb c = hex(kPlates[plate_number(n) - 1]);
                               rounded_rect(cr, 3, 3, 294, 64, 30);
                               fill_outline(cr, c, pal::brown, 4);
                               for (int side : {0, 1}) {
                                 // The hearts sit 30 px in from either end, mirrored about the
                                 // middle at 150.
                                 heart(cr, side ? 270 : 30, 36, 16);
                                 fill_outline(cr, darker(c, 0.25), pal::brown, 1.5);
                               }
                             }});
  // Badges "spr_badge_N" and the badge not yet earned, "spr_badge_locked".
  eng::sprites().add_family({"badges",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               if (n != "spr_badge_locked" && !number_after(n, "spr_badge_", kBadgeLast)) return false;
                               out = {120, 120, 60, 60, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               // The locked badge has no number and gives 0, which selects the
                               // grey medal and the padlock below.
                               const int k = number_after(n, "spr_badge_", kBadgeLast);
                               static const unsigned kMedals[] = {0xF2C14E, 0xB9C7D6, 0xD99A5B, 0x8CCB5E, 0x7CC7F2,
                                                                  0xF4A9C0, 0xB7A6E8};
                               // Numbers wrap round the seven colours: badge 1 takes the second
                               // entry, badge 7 the first and badge 8 the second again.
                               const Rgb c = k ? hex(kMedals[k % 7]) : hex(0xBDB6A8);
                               ellipse(cr, 60, 60, 54, 54);
                               fill_outline(cr, c, pal::brown, 4);
                               ellipse(cr, 60, 60, 40, 40);
                               fill_outline(cr, lighter(c, 0.35), darker(c, 0.3), 2);
                               if (k) {
                                 // The last argument runs from 4 to 7 with the number. Together
                                 // with the seven colours a look repeats after 28 badges, so badge
                                 // 29 matches badge 1.
                                 star(cr, 60, 60, 30, 13, 4 + k % 4);
                                 fill_outline(cr, pal::white, darker(c, 0.4), 2);
                               } else {
                                 icon(cr, "lock", 60, 60, 48, pal::brown);
                               }
                             }});
  // Shopkeeper portraits "spr_npc_NAME": a figure in a colour of its own.
  eng::sprites().add_family({"shopkeepers",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               if (!word_after(n, "spr_npc_")) return false;
                               // The origin is the bottom centre, so a portrait is placed by its
                               // lower edge, where the coat ends.
                               out = {400, 560, 200, 560, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               const unsigned h = hash(n);
                               // The remainder 0 to 8 divided by 8 covers the whole blend from one
                               // colour to the other, both ends included. The hair uses higher
                               // bits of the same hash, so it varies apart from the coat.
                               const Rgb coat = mix(pal::pink, pal::blue, (h % 9) / 8.0);
                               const Rgb hair = mix(hex(0x5A3A22), hex(0xE8C27A), ((h >> 4) % 7) / 6.0);
                               rounded_rect(cr, 90, 260, 220, 300, 80);
                               fill_outline(cr, coat, pal::brown, 4);
                               // The hair is a larger ellipse painted before the face. The face
                               // lies 20 px lower, so the hair shows above and beside it while
                               // both end at y 270.
                               ellipse(cr, 200, 170, 95, 100);
                               fill_outline(cr, hair, pal::brown, 4);
                               ellipse(cr, 200, 190, 75, 80);
                               fill_outline(cr, hex(0xF6D6B8), pal::brown, 3);
                               for (int side : {-1, 1}) {
                                 ellipse(cr, 200 + side * 28, 185, 7, 9);
                                 fill_with(cr, pal::brown);
                               }
                               // With y growing downwards, this arc passes through the bottom of
                               // the circle and makes a smile. No colour is set for it: the stroke
                               // uses the source left on the context, so it depends on what was
                               // painted just before.
                               cairo_arc(cr, 200, 212, 22, 0.2, kPi - 0.2);
                               cairo_set_line_width(cr, 4);
                               cairo_stroke(cr);
                             }});

  // Panels and dialog boxes.
  add_fixed("spr_box", 620, 380, 310, 190, 3, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    double h = 260 + frame * 56;  // small, medium and large question boxes
    // The heights 260, 316 and 372 start at y 60, 32 and 4, so the box stays centred on the origin
    // and the largest still fits the 380 px image.
    panel(cr, 6, (380 - h) / 2, 608, h, pal::cream, 28);
  });
  panel_sprite("spr_cre_textballoon", 640, 220, pal::white);
  // Wider on the right than the left: the text starts 75 px left of the origin and runs 200 px.
  add_fixed("spr_egg_talk_bg", 240, 110, 95, 55, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 4, 232, 86, 22);
    // The tail's tip is at x 95, the same as the origin, so it points straight down from the spot
    // where the bubble is placed.
    polyline(cr, {{80, 88}, {95, 106}, {110, 88}});
    fill_outline(cr, pal::white, pal::brown, 3);
  });
  // The letter card's speech bubble: it holds a thank-you line of three rows 260 px wide.
  add_fixed("spr_mail_speech", 280, 100, 140, 50, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 18, 3, 258, 94, 20);
    // The tail points left, its tip level with the origin's height.
    polyline(cr, {{22, 38}, {3, 50}, {22, 62}});
    fill_outline(cr, pal::white, pal::brown, 3);
  });
  panel_sprite("spr_shop_item_bg", 260, 300, pal::paper);
  panel_sprite("spr_options_bg", 1400, 800, pal::paper);
  panel_sprite("spr_fill_bg", 900, 620, pal::cream);
  // The heart box: its origin is the first heart's centre, so a row of ten
  // hearts 36 px apart drawn from there sits inside it.
  add_fixed("spr_birds_hearts_bg", 384, 52, 30, 26, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // The last of the ten hearts is centred at 30 + 9 * 36 = 354, which leaves 30 px to the right
    // edge, the same as on the left.
    panel(cr, 0, 0, 384, 52, pal::paper, 14);
  });
  // The marks of placing and removing a toy: the toy's own area on its spot,
  // from just under the spot's point up to a seated bird's head (origin 75, 160).
  for (const auto& mark : {std::pair{"spr_select_area", lighter(pal::leaf, 0.6)},
                           std::pair{"spr_select_area_red", lighter(pal::red, 0.5)}}) {
    // A copy of the colour for the painter to capture, so that it does not refer to the loop's
    // pair after the loop ends.
    const auto colour = mark.second;
    add_fixed(mark.first, 150, 170, 75, 160, 1, [colour](cairo_t* cr, int, const eng::SpriteInfo&) {
      rounded_rect(cr, 3, 3, 144, 164, 20);
      set(cr, colour, 0.55);
      // The fill keeps the path, so the dashed border below can trace the same rectangle without
      // building it again.
      cairo_fill_preserve(cr);
      set(cr, pal::white);
      cairo_set_line_width(cr, 4);
      double dash[] = {12, 8};
      // A dash stays set on the context for later strokes, so it is set last, just before the one
      // stroke that needs it: 12 px drawn, 8 px left out.
      cairo_set_dash(cr, dash, 2, 0);
      cairo_stroke(cr);
    });
  }
  // Registered with a size and origin but no painter.
  add_fixed("spr_no_bg", 8, 8, 4, 4, 1, nullptr);
  // The scroll box's border pieces: corners 40 by 40, edges 40 by 40 stretched by the list.
  for (const char* piece : {"TL", "T", "TR", "L", "R", "BL", "B", "BR"}) {
    // An owned string for the painter to capture, which also gives it the letter search used
    // below.
    std::string p = piece;
    add_fixed(std::string("spr_scroll_box_") + piece, 40, 40, 0, 0, 1, [p](cairo_t* cr, int, const eng::SpriteInfo&) {
      // A 60 px rounded square is shifted so that the 40 px image cuts out one part of it. For
      // "TL" it starts at 10, 10 and shows its top left corner; for "BR" it starts at -30, -30 and
      // ends 10 px short of the far edges.
      double x = p.find('L') != std::string::npos ? 10 : p.find('R') != std::string::npos ? -30 : -20;
      double y = p.find('T') != std::string::npos ? 10 : p.find('B') != std::string::npos ? -30 : -20;
      rounded_rect(cr, x, y, 60, 60, 18);
      fill_outline(cr, pal::paper, pal::brown, 5);
    });
  }

  // Banners.
  banner("spr_shop_item_banner", "", pal::blue);
  banner("spr_gar_item_banner", "", pal::leaf);
  banner("spr_fill_banner", "Seeds", pal::gold);  // the seed menu's title
  banner("spr_fill_title", "", pal::leaf, 420, 90);  // the seed menu writes the seed's name on it
  banner("spr_shop_buy_ban", "Buy?", pal::blue, 420, 90);
  banner("spr_shop_buy_thanks_ban", "Thank you!", pal::pink, 420, 90);
  banner("spr_garden_use_ban", "In use", pal::leaf, 220, 56);

  // Feathers, hearts and marks.
  feather_icon("spr_hud_feather", false);
  feather_icon("spr_hud_sfeather", true);
  feather_icon("spr_shop_nfeather", false, 48);
  feather_icon("spr_shop_sfeather", true, 48);
  add_fixed("spr_feather_circle", 90, 90, 45, 45, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 45, 45, 41, 41);
    fill_outline(cr, pal::paper, pal::brown, 3);
    feather(cr, 45, 45, 60, 0.6, hex(0xF7F1E3));
  });
  // The feather box of a letter card: the feather icon over the amount.
  add_fixed("spr_mail_feather_bg", 64, 96, 32, 48, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // Only the empty box is painted here, not the feather or the amount.
    rounded_rect(cr, 3, 3, 58, 90, 22);
    fill_outline(cr, pal::paper, pal::brown, 3);
  });
  // The feather bar's strip: drawn at the screen's left edge (its origin), it
  // runs under both icons and their numbers and is rounded on the right only.
  add_fixed("spr_feather_bg", 420, 80, 0, 40, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // The shape starts 40 px left of the image and its corner radius is 36, so the left rounding
    // falls wholly outside and the strip meets the screen edge square.
    rounded_rect(cr, -40, 3, 457, 74, 36);
    fill_outline(cr, hex(0xFFF8E8), pal::brown, 3);
  });
  add_fixed("spr_inv_quantity_bg", 56, 44, 28, 22, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // The radius is half the height, which makes the ends full half circles.
    rounded_rect(cr, 2, 2, 52, 40, 20);
    fill_outline(cr, pal::white, pal::brown, 3);
  });
  add_fixed("spr_birds_profile_heart", 34, 32, 17, 16, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    heart(cr, 17, 18, 30);
    // Frame 1 is the red heart and frame 0 the pale, empty one.
    fill_outline(cr, frame ? pal::red : hex(0xE8DCCB), pal::brown, 2);
  });
  mark("spr_notify_alert", "exclaim", pal::red, 44);
  mark("spr_garden_active", "check", pal::leaf, 56);
  mark("spr_game2_check", "check", pal::leaf, 56);
  mark("spr_fill_active_icon", "check", pal::leaf, 56);
  mark("spr_gar_locked", "lock", pal::grey, 80);
  mark("spr_garden_expand_unlocked", "plus", pal::leaf, 80);
  add_fixed("spr_shop_new_item", 90, 50, 45, 25, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    star(cr, 45, 25, 44, 30, 10);
    fill_outline(cr, pal::red, pal::brown, 2);
    label(cr, "New", 45, 25, 18, pal::white, true);
  });
  add_fixed("spr_circle_place", 140, 60, 70, 30, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 70, 30, 66, 26);
    set(cr, pal::white, 0.5);
    // Fills the half-clear ellipse but keeps its path for the dashed ring.
    cairo_fill_preserve(cr);
    set(cr, pal::white);
    cairo_set_line_width(cr, 4);
    double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
  });
  add_fixed("spr_wing_highlight", 60, 70, 30, 35, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // A wing spread to the left; the game mirrors it for the right side.
    for (int i = 0; i < 3; ++i) {
      // Three feathers from top to bottom, with roots starting at y 20, 32 and 44. A root is 14 px
      // deep and the step is 12, so the next feather overlaps the one before it by 2 px there.
      cairo_move_to(cr, 56, 20 + i * 12);
      cairo_curve_to(cr, 40, 6 + i * 14, 16, 8 + i * 16, 4, 18 + i * 16);
      // The second curve returns from the tip to the root; closing the path then draws the
      // straight edge on the body side.
      cairo_curve_to(cr, 20, 26 + i * 14, 40, 34 + i * 10, 56, 34 + i * 12);
      cairo_close_path(cr);
      fill_outline(cr, pal::white, pal::brown, 2.5);
    }
  });
  add_fixed("spr_cursor", 48, 48, 4, 4, 3, [](cairo_t* cr, int frame, const eng::SpriteInfo&) { paint_cursor(cr, frame); });
  add_fixed("spr_bird_hat_display", 90, 70, 45, 35, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // A wooden head-shaped stand for showing a hat.
    rounded_rect(cr, 38, 40, 14, 26, 4);
    fill_outline(cr, pal::wood, pal::brown, 2.5);
    // The head comes after the post and hides the post's upper end.
    ellipse(cr, 45, 28, 26, 22);
    fill_outline(cr, lighter(pal::wood, 0.3), pal::brown, 2.5);
  });
  add_fixed("spr_food", 180, 220, 90, 210, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    // The seed feeder: a post standing on the lawn at the origin, a tray and a
    // glass box under a roof. Frame 0 is empty (bare glass, bare tray); frame 1
    // holds seed: the box filled with it and a heap spilling onto the tray.
    const bool full = frame == 1;
    const Rgb seed = hex(0xD9B26F);
    // The parts go from back to front: post, foot, glass box, seed, roof, heap, tray. Moving one
    // changes what it hides.
    rounded_rect(cr, 82, 120, 16, 92, 4);
    fill_outline(cr, pal::wood, pal::brown, 3);
    ellipse(cr, 90, 210, 30, 5);
    fill_outline(cr, darker(pal::wood, 0.2), pal::brown, 2.5);
    rounded_rect(cr, 44, 60, 92, 70, 8);
    fill_outline(cr, lighter(pal::sky, 0.5), pal::brown, 3);
    if (full) {
      // The seed starts 16 px below the top of the glass, so the box looks filled but not packed
      // to the roof.
      rounded_rect(cr, 50, 76, 80, 50, 6);
      fill_with(cr, seed);
      // Grains in the glass.
      set(cr, darker(seed, 0.3));
      for (int i = 0; i < 9; ++i) {
        // Nine grains in two rows: five at y 88 from x 58, then four at y 106 shifted 8 px right,
        // so they fall between the upper ones.
        ellipse(cr, 58 + (i % 5) * 16 + (i / 5) * 8, 88 + (i / 5) * 18, 3, 2);
        cairo_fill(cr);
      }
    } else {
      // A glint on the empty glass.
      cairo_move_to(cr, 56, 118);
      cairo_line_to(cr, 70, 70);
      stroke_with(cr, pal::white, 5, 0.8);
    }
    // The roof's lower edge at y 64 covers the top of the box, which starts at 60.
    polygon(cr, {{30, 64}, {90, 20}, {150, 64}});
    fill_outline(cr, pal::red, pal::brown, 3);
    if (full) {
      // The heap on the tray, over the box's lower edge.
      cairo_move_to(cr, 40, 128);
      // The heap rises to about y 116 in the middle and has a flat base at 128.
      cairo_curve_to(cr, 56, 112, 124, 112, 140, 128);
      cairo_close_path(cr);
      fill_outline(cr, seed, pal::brown, 2);
    }
    // The tray is painted last because it starts at y 126 and so hides both the heap's flat base
    // and the lower edge of the box.
    rounded_rect(cr, 32, 126, 116, 14, 6);
    fill_outline(cr, pal::wood, pal::brown, 3);
  });
  add_fixed("spr_seed_bar_piece", 24, 40, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 2, 2, 20, 36, 6);
    fill_outline(cr, hex(0xD9B26F), pal::brown, 2);
  });
  add_fixed("spr_fill_seed_meter", 420, 60, 210, 30, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // The meter's empty frame with a seed icon at its left end; the painter takes no fill level.
    rounded_rect(cr, 3, 3, 414, 54, 26);
    fill_outline(cr, pal::paper, pal::brown, 4);
    icon(cr, "seed", 34, 30, 36, hex(0xB08A4E));
  });
}

}  // namespace art
