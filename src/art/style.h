#pragma once
// The shared look of the procedural art: the palette, rounded shapes, soft
// outlines, labels and small motifs, so that every family draws alike.
#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/sprites.h"

namespace art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb hex(unsigned v);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t = 0.35);
Rgb darker(Rgb c, double t = 0.35);

// The game's colours.
namespace pal {
inline const Rgb brown{64 / 255.0, 26 / 255.0, 0};
inline const Rgb cream{1.0, 0.97, 0.88};
inline const Rgb paper{0.99, 0.93, 0.80};
inline const Rgb wood{0.78, 0.55, 0.33};
inline const Rgb leaf{0.45, 0.74, 0.36};
inline const Rgb sky{0.56, 0.82, 0.96};
inline const Rgb blue{79 / 255.0, 190 / 255.0, 236 / 255.0};
inline const Rgb red{0.90, 0.33, 0.33};
inline const Rgb gold{0.98, 0.78, 0.25};
inline const Rgb pink{0.97, 0.63, 0.72};
inline const Rgb white{1, 1, 1};
inline const Rgb grey{0.55, 0.55, 0.58};
}  // namespace pal

void set(cairo_t* cr, Rgb c, double a = 1);
// A point of a drawn shape.
struct Pt {
  double x = 0, y = 0;
};
// Adds the closed outline through `points` to the path, as a new sub-path.
void polygon(cairo_t* cr, std::initializer_list<Pt> points);
// The same, left open: a run of straight lines for stroking.
void polyline(cairo_t* cr, std::initializer_list<Pt> points);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path in `c`, or strokes it `width` wide.
void fill_with(cairo_t* cr, Rgb c, double a = 1);
void stroke_with(cairo_t* cr, Rgb c, double width, double a = 1);
// Fills the current path and strokes it with a soft outline.
void fill_outline(cairo_t* cr, Rgb fill, Rgb line = pal::brown, double width = 3, double alpha = 1);
// A vertical two-colour gradient over the current path.
void fill_gradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// A friendly panel: rounded, cream, brown rim, light inner edge.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb fill = pal::cream, double radius = 18);
// A button body with a glossy top; `pressed` darkens it.
void button(cairo_t* cr, double x, double y, double w, double h, Rgb fill, bool pressed = false);
// Text centred on (cx, cy), fitting `maxw` when given, with an optional outline.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb colour, bool bold = true,
           double maxw = 0, double outline = 0, Rgb outline_colour = pal::brown);
void heart(cairo_t* cr, double cx, double cy, double size);
// Adds a gear's eight teeth around (cx, cy) to the path: the rectangle (x, y,
// w, h), given about the centre, turned by each eighth of a turn.
void gear_teeth(cairo_t* cr, double cx, double cy, double x, double y, double w, double h);
void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points = 5);
void feather(cairo_t* cr, double cx, double cy, double len, double angle, Rgb colour, bool shiny = false);
// A plain icon picture drawn centred at (cx, cy) in a box `s` units wide.
void icon(cairo_t* cr, const std::string& what, double cx, double cy, double s, Rgb colour);

// Name matching for the families of numbered and named pictures:
// N when `n` is PREFIX N with N in [1, hi] (no leading zeros), else 0,
int number_after(std::string_view n, std::string_view prefix, int hi);
// and whether `n` is PREFIX followed by one lower-case word.
bool word_after(std::string_view n, std::string_view prefix);

// Simple deterministic hash for picking variations from names and ids.
unsigned hash(const std::string& s);

// ---- the table of fixed names ----
using Paint = std::function<void(cairo_t*, int frame, const eng::SpriteInfo&)>;
// Adds a fixed sprite name with its size, origin and painter.
void add_fixed(const std::string& name, int w, int h, double xorig, double yorig, int frames, Paint paint,
               double speed = 1);
// The two folded ends of a ribbon `w` wide, drawn before its band in a darker
// `colour`: each runs from `edge` to `reach` in from its side, between heights
// `top` and `bottom`, and is notched `notch` deep at height `notch_y`.
void ribbon_ends(cairo_t* cr, double w, double edge, double reach, double top, double bottom, double notch,
                 double notch_y, Rgb colour);
// Adds a 460 by 100 title banner: a ribbon in `colour` with folded ends,
// reading `text`, its origin at the centre.
void add_ribbon_banner(const std::string& name, const std::string& text, Rgb colour);
// Registers the family that serves every fixed name added so far.
void register_fixed_family();

// Per-module registration, called by register_all.
void register_birds();
void register_items();
void register_ui();
void register_backgrounds();
void register_feather_effects();
void register_menu();
void register_widgets();
void register_dialogs();
void register_loading();
void register_game5();
void register_games_art();
void register_people_art();
void register_meta_screens();
void register_mail_art();
void register_shop_art();
void register_album_art();
void register_photo_art();
void register_talk();
void register_seed_menu_art();
void register_garden_styles_art();
void register_rewards_art();

}  // namespace art
