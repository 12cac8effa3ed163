// An item whose name names a colour, or a thing of a known colour (berries,
// cheese, honey, gold), shows that colour as its picture's main colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/sprites.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/shop/item_catalogue.h"
#include "support/harness.h"

using namespace game;

namespace {

// A colour as a reader names it: a hue range in degrees (lo may exceed hi,
// wrapping through red) for a bright colour, or a pale/dark grey.
struct Named {
  const char* word;
  double lo, hi;
  enum Kind { Hue, Pale, Dark, Grey } kind = Hue;
};

// Written apart from the catalogue's own word table, so a wrong table cannot pass.
const Named kNamed[] = {
    {"Blueberries", 200, 250}, {"Blue", 200, 250},      {"Ocean", 195, 250},      {"Sky", 185, 220},
    {"Strawberry", 345, 15},   {"Berry Cookie", 25, 45},  {"Berry", 345, 15},   {"Cherry", 345, 15},     {"Ruby", 340, 15},        {"Ladybird", 345, 15},
    {"Rose", 320, 360},        {"Rosy", 320, 360},      {"Cheese", 40, 60},       {"Lemon", 42, 62},
    {"Banana", 40, 60},        {"Honey", 25, 45},       {"Golden", 32, 50},       {"Gold", 32, 50},
    {"Mango", 15, 35},         {"Sunset", 15, 35},      {"Peach", 12, 35},        {"Coral", 0, 20},
    {"Mint", 140, 170},        {"Forest", 80, 140},     {"Kiwi", 80, 130},        {"Clover", 80, 140},
    {"Plum", 260, 300},        {"Lilac", 250, 300},     {"Chocolate", 10, 40},    {"Cocoa", 10, 40},
    {"Silver", 0, 0, Named::Grey}, {"Snowy", 0, 0, Named::Pale}, {"Cloud", 0, 0, Named::Pale},
    {"Sugar", 0, 0, Named::Pale},  {"Pearl", 0, 0, Named::Pale},
    {"Snowman", 0, 0, Named::Pale}, {"Horseshoe", 0, 0, Named::Grey}, {"Harp", 32, 50},
    {"Christmas", 90, 160},    {"Pumpkin Seeds", 25, 60}, {"Pumpkin", 15, 35},    {"Midnight", 200, 260},     {"Frog", 80, 140},        {"Leprechaun", 80, 140},
};

// Where `word` first stands in the name as a whole word; npos when nowhere.
size_t word_at(const std::string& name, const std::string& word) {
  for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || name[at - 1] == ' ') && (end == name.size() || name[end] == ' ')) return at;
  }
  return std::string::npos;
}

struct Main {
  double hue = 0, sat = 0, val = 0;
};

// The picture's main colour: the most common of 24 hue bins among opaque,
// coloured pixels (the brown outline left out), or grey when most pixels are grey.
Main main_colour(const eng::Pixels& px) {
  std::vector<double> bins(24, 0), bin_s(24, 0), bin_v(24, 0);
  double grey = 0, grey_v = 0;
  for (size_t i = 0; i + 3 < px.rgba.size(); i += 4) {
    if (px.rgba[i + 3] < 200) continue;
    const double r = px.rgba[i] / 255.0, g = px.rgba[i + 1] / 255.0, b = px.rgba[i + 2] / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    if (mx < 0.3) continue;  // the outline and the darkest shading
    const double s = mx > 0 ? d / mx : 0;
    if (s < 0.12) {
      grey += 1;
      grey_v += mx;
      continue;
    }
    double h = mx == r ? 60 * std::fmod((g - b) / d, 6) : mx == g ? 60 * ((b - r) / d + 2) : 60 * ((r - g) / d + 4);
    if (h < 0) h += 360;
    const int k = std::min(23, static_cast<int>(h / 15));
    bins[k] += 1;
    bin_s[k] += s;
    bin_v[k] += mx;
  }
  const int best = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
  if (grey > bins[best]) return {0, 0, grey_v / grey};
  const double n = bins[best];
  return {best * 15 + 7.5, bin_s[best] / n, bin_v[best] / n};
}

bool fits(const Named& c, const Main& m) {
  switch (c.kind) {
    case Named::Pale: return m.sat < 0.2 && m.val > 0.75;
    case Named::Dark: return m.val < 0.35;
    case Named::Grey: return m.sat < 0.2 && m.val > 0.55;
    case Named::Hue: break;
  }
  if (m.sat < 0.2) return false;
  return c.lo <= c.hi ? m.hue >= c.lo && m.hue <= c.hi : m.hue >= c.lo || m.hue <= c.hi;
}

class ItemColours : public ::testing::Test {
 protected:
  void SetUp() override {
    art::register_all();
    scp_itemdb_toys();
    scp_itemdb_gifts();
    scp_itemdb_hats();
    scp_itemdb_misc();
  }
  test::Harness h;
};

}  // namespace

TEST_F(ItemColours, EveryNamedColourIsThePicturesMainColour) {
  const struct {
    const char* catalogue;
    const eng::Table* table;
    int name, sprite;
  } catalogues[] = {
      {"toy", &global.itemToys, TOY_NAME, TOY_SPRITE_UI},
      {"treat", &global.itemGifts, TREAT_NAME, TREAT_SPRITE},
      {"hat", &global.itemHats, HAT_NAME, HAT_SPRITE_UI},
      {"misc", &global.itemMisc, MISC_NAME, MISC_SPRITE},
  };
  int checked = 0;
  for (const auto& cat : catalogues) {
    const eng::Table& t = *cat.table;
    for (int r = 1; r < t.height(); ++r) {
      const std::string name = t.str(r, cat.name);
      // The colour word that comes first in the name is the item's colour ("Mint Sun Visor").
      const Named* named = nullptr;
      size_t named_at = std::string::npos;
      for (const Named& c : kNamed) {
        const size_t at = word_at(name, c.word);
        if (at < named_at) named = &c, named_at = at;
      }
      if (!named) continue;
      const std::string sprite = t.str(r, cat.sprite);
      const eng::Pixels* px = eng::sprites().pixels(sprite, 0);
      ASSERT_NE(px, nullptr) << sprite;
      const Main m = main_colour(*px);
      EXPECT_TRUE(fits(*named, m)) << cat.catalogue << " " << r << " \"" << name << "\" (" << sprite << ") for \""
                                   << named->word << "\": main hue " << m.hue << ", saturation " << m.sat
                                   << ", value " << m.val;
      ++checked;
    }
  }
  // The faults that were seen in play are among the items checked.
  EXPECT_GT(checked, 60);
}

// The treats were drawn tiny in their cards: each treat fills its picture as a toy or a hat does.
TEST_F(ItemColours, TreatPicturesFillTheirCard) {
  const eng::Table& t = global.itemGifts;
  for (int r = 1; r < t.height(); ++r) {
    const std::string sprite = t.str(r, TREAT_SPRITE);
    const eng::SpriteInfo* info = eng::sprites().info(sprite);
    const eng::Pixels* px = eng::sprites().pixels(sprite, 0);
    ASSERT_TRUE(info && px) << sprite;
    EXPECT_EQ(info->width, 100) << sprite;
    int x0 = px->width, x1 = -1, y0 = px->height, y1 = -1;
    for (int y = 0; y < px->height; ++y)
      for (int x = 0; x < px->width; ++x)
        if (px->rgba[static_cast<size_t>((y * px->width + x) * 4 + 3)] > 40) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    EXPECT_GE(std::max(x1 - x0, y1 - y0), 60) << t.str(r, TREAT_NAME);
  }
}
