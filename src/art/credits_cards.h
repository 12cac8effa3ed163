#pragma once
// The credits room's cards: each a heading with the names under it, or a
// closing line, laid out to fit its card on both layouts.
#include <string>
#include <vector>

namespace art {

// A box in a card's own units (0,0 is its top-left corner).
struct CardBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct CardText {
  std::string text;
  CardBox ink;  // where the glyphs' ink lies, descenders included
};

// The card sprites the credits show (the scrolling, the centred and the end cards).
std::vector<std::string> credit_card_names();
// The panel of a card (its inner edge, inside the rim) and the texts laid out on it.
CardBox credit_card_panel(const std::string& sprite);
std::vector<CardText> credit_card_texts(const std::string& sprite);

void register_credit_cards();

}  // namespace art
