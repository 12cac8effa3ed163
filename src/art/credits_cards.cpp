// The credits room's cards. Every card holds a heading with the names under
// it (the end quote holds its lines alone); the texts are laid out with the
// face's real measures and shrink until every glyph, descenders included,
// sits inside the card's panel. The cards are sized for the phone's 640-wide
// screen, so the same picture serves both layouts; only the first card has a
// wider desktop twin.
#include "art/credits_cards.h"

#include <algorithm>
#include <map>

#include "art/style.h"

namespace art {

namespace {

enum class Look { Panel, Quote, Plain };

struct Card {
  const char* name;
  int w, h;
  std::string heading;
  std::vector<std::string> names;
  Rgb tint;
  Look look = Look::Panel;
  double heading_size = 50, name_size = 34;
};

const std::vector<Card>& cards() {
  static const std::vector<Card> c = {
      {"spr_credits_0", 560, 400, "Pellowick", {"a bird-garden game", "made by", "Wren Halloway & Tobin Marsh"},
       pal::blue, Look::Panel, 84, 32},
      {"spr_credits_0_desktop", 1100, 520, "Pellowick", {"a bird-garden game", "made by", "Wren Halloway & Tobin Marsh"},
       pal::blue, Look::Panel, 120, 42},
      {"spr_credits_1", 560, 400, "Game Design", {"Wren Halloway", "Ilsa Brannock"}, pal::leaf},
      {"spr_credits_2a", 600, 340, "Programming", {"Tobin Marsh", "Dara Quennell"}, pal::pink},
      {"spr_credits_2b", 600, 340, "Writing", {"Mabel Ferrow", "Cass Whitlock"}, pal::gold},
      {"spr_credits_3", 560, 400, "Production", {"Ilsa Brannock", "Perrin Oakes"}, hex(0xC9A06B)},
      {"spr_credits_4", 460, 540, "Story & Characters", {"Mabel Ferrow", "Juniper Vale", "Odo Penhallow"}, pal::blue,
       Look::Panel, 40, 32},
      {"spr_credits_5", 460, 540, "Art & Animation", {"Rosa Linwood", "Kit Ambery", "Sella Dunmore", "Fenn Harrow"},
       pal::leaf, Look::Panel, 42, 32},
      {"spr_credits_6", 460, 540, "Music & Birdsong", {"Aldo Brightwater", "Nell Corrie", "The Hollin Quartet"},
       pal::gold, Look::Panel, 42, 32},
      {"spr_credits_7", 460, 540, "Testing", {"Bea Fallow", "Lorcan Pike", "Ines Tabor", "Priya Coombe"}, pal::pink,
       Look::Panel, 44, 32},
      {"spr_credits_8", 460, 380, "Special Thanks", {"our families", "and every supporter", "on the balloons"},
       hex(0xB48FC8), Look::Panel, 42, 30},
      {"spr_credits_end_1", 600, 360, "", {"\u201CA garden is never", "finished; it only waits", "for the next bird.\u201D"},
       pal::leaf, Look::Quote, 0, 36},
      {"spr_credits_end_thankyou", 600, 70, "Thank you for playing!", {}, pal::white, Look::Plain, 48, 0},
      {"spr_credits_rights", 600, 60, "Pellowick. All rights reserved.", {}, pal::white, Look::Plain, 28, 0},
  };
  return c;
}

const Card* find(const std::string& name) {
  for (const Card& c : cards())
    if (name == c.name) return &c;
  return nullptr;
}

constexpr double kRim = 8;       // the panel's rim, inside the picture's edge
constexpr double kPadX = 26;     // free space between the rim and the text, across
constexpr double kPadY = 20;     // and up and down
constexpr double kOutline = 3;   // the plain cards' outline around the glyphs

CardBox panel_box(const Card& c) {
  if (c.look == Look::Plain) return {0, 0, static_cast<double>(c.w), static_cast<double>(c.h)};
  return {kRim, kRim, c.w - kRim, c.h - kRim};
}

struct Line {
  std::string text;
  double size;
  bool bold;
  double x, baseline;  // where the text path starts
  CardBox ink;
};

void select(cairo_t* cr, bool bold, double size) {
  cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Lays the card's lines out centred on its panel, shrinking them until they fit.
std::vector<Line> layout(cairo_t* cr, const Card& c) {
  const CardBox p = panel_box(c);
  const double pad = c.look == Look::Plain ? kOutline + 2 : 0;
  const double left = p.x0 + (c.look == Look::Plain ? pad : kPadX), right = p.x1 - (c.look == Look::Plain ? pad : kPadX);
  const double top = p.y0 + (c.look == Look::Plain ? pad : kPadY), bottom = p.y1 - (c.look == Look::Plain ? pad : kPadY);
  const double maxw = right - left, maxh = bottom - top;
  std::vector<Line> lines;
  for (double f = 1; f > 0.2; f *= 0.94) {
    lines.clear();
    if (!c.heading.empty()) lines.push_back({c.heading, c.heading_size * f, true, 0, 0, {}});
    for (const std::string& n : c.names) lines.push_back({n, c.name_size * f, c.look == Look::Quote, 0, 0, {}});
    // Each line as wide as the panel allows; then the block's height.
    double total = 0;
    std::vector<double> ascent(lines.size()), pitch(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      Line& l = lines[i];
      select(cr, l.bold, l.size);
      cairo_text_extents_t e;
      cairo_text_extents(cr, l.text.c_str(), &e);
      if (e.width > maxw) {
        l.size *= maxw / e.width * 0.98;
        select(cr, l.bold, l.size);
      }
      cairo_font_extents_t fe;
      cairo_font_extents(cr, &fe);
      ascent[i] = fe.ascent;
      pitch[i] = (fe.ascent + fe.descent) * (c.look == Look::Plain ? 1 : 1.12);
      // A gap under the heading sets it apart from the names.
      if (i == 0 && !c.heading.empty() && lines.size() > 1) pitch[i] += c.name_size * f * 0.5;
      total += pitch[i];
    }
    double y = top + (maxh - total) / 2;
    bool fits = total <= maxh;
    for (size_t i = 0; i < lines.size(); ++i) {
      Line& l = lines[i];
      select(cr, l.bold, l.size);
      cairo_text_extents_t e;
      cairo_text_extents(cr, l.text.c_str(), &e);
      l.baseline = y + ascent[i];
      l.x = (left + right) / 2 - (e.x_bearing + e.width / 2);
      const double grow = c.look == Look::Plain ? kOutline : 0;
      l.ink = {l.x + e.x_bearing - grow, l.baseline + e.y_bearing - grow, l.x + e.x_bearing + e.width + grow,
               l.baseline + e.y_bearing + e.height + grow};
      fits = fits && l.ink.x0 >= p.x0 && l.ink.x1 <= p.x1 && l.ink.y0 >= p.y0 && l.ink.y1 <= p.y1;
      y += pitch[i];
    }
    if (fits) break;
  }
  return lines;
}

// A scratch context for measuring.
template <class F>
auto measuring(F f) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(s);
  auto out = f(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return out;
}

void paint(cairo_t* cr, const Card& c) {
  if (c.look != Look::Plain) {
    panel(cr, 0, 0, c.w, c.h, lighter(c.tint, 0.72), 24);
  }
  const std::vector<Line> lines = layout(cr, c);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    cairo_save(cr);
    select(cr, l.bold, l.size);
    cairo_move_to(cr, l.x, l.baseline);
    cairo_text_path(cr, l.text.c_str());
    if (c.look == Look::Plain) {
      set(cr, pal::brown);
      cairo_set_line_width(cr, kOutline * 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
      set(cr, pal::white);
    } else if (i == 0 && !c.heading.empty()) {
      set(cr, pal::brown);
    } else {
      set(cr, hex(0x4A3020));
    }
    cairo_fill(cr);
    cairo_restore(cr);
    if (i == 0 && !c.heading.empty() && lines.size() > 1 && c.look == Look::Panel) {
      // A short rule of the card's colour between the heading and the names.
      const double y = (l.ink.y1 + lines[1].ink.y0) / 2;
      cairo_set_line_width(cr, 5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      set(cr, darker(c.tint, 0.1));
      cairo_move_to(cr, c.w / 2.0 - 60, y);
      cairo_line_to(cr, c.w / 2.0 + 60, y);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

std::vector<std::string> credit_card_names() {
  std::vector<std::string> out;
  for (const Card& c : cards()) out.push_back(c.name);
  return out;
}

CardBox credit_card_panel(const std::string& sprite) {
  const Card* c = find(sprite);
  return c ? panel_box(*c) : CardBox{};
}

std::vector<CardText> credit_card_texts(const std::string& sprite) {
  const Card* c = find(sprite);
  if (!c) return {};
  return measuring([&](cairo_t* cr) {
    std::vector<CardText> out;
    for (const Line& l : layout(cr, *c)) out.push_back({l.text, l.ink});
    return out;
  });
}

void register_credit_cards() {
  for (const Card& c : cards()) {
    const Card* card = &c;
    add_fixed(c.name, c.w, c.h, c.w / 2.0, c.h / 2.0, 1, [card](cairo_t* cr, int, const eng::SpriteInfo&) { paint(cr, *card); });
  }
}

}  // namespace art
