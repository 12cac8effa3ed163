/*
 * Flattens two fixed tables of groups into the global recolor lists, one for toys and one for
 * hats. Both resets go through the same build step, which empties the list, puts the placeholder
 * in front and then walks the groups in table order, copying catalogue rows for those whose base
 * is owned. The list and its stored height are written in the same step. The catalogue is only
 * read, so a change of ownership shows after the next reset and not before.
 */
#include "game/shop/recolor_lists.h"

#include "game/globals.h"
#include "game/shop/item_columns.h"

namespace game {

namespace {

// Table order is store order, not id order: the group of 40 follows that of 47, and group 168
// lists itself before 163. A base that also stands among its own ids, as in {133, {133, 134,
// 135}}, is listed with them; in {1, {101}} it only guards. A base may guard two groups, as 45
// does, with 83 early and 92 and 114 further on.
const std::vector<RecolorGroup> kToyOrder = {
    {1, {101}},
    {5, {4}},
    {16, {102}},
    {18, {97}},
    {19, {119}},
    {20, {76, 100}},
    {26, {75}},
    {28, {77, 78, 79}},
    {39, {107, 108, 109}},
    {44, {80, 81, 82}},
    {45, {83}},
    {46, {84, 85, 86}},
    {47, {87, 88}},
    {40, {124, 125, 126}},
    {42, {93, 94, 95, 96}},
    {43, {115, 116, 117, 118}},
    {49, {127}},
    {52, {89, 90, 91}},
    {54, {110, 111, 112, 113}},
    {55, {120, 121, 122, 123}},
    {57, {98, 99}},
    {45, {92, 114}},
    {61, {103}},
    {71, {104, 105, 106}},
    {144, {145}},
    {148, {149}},
    {150, {151, 152, 153}},
    {170, {171, 172, 173, 174}},
    {175, {176, 177, 178}},
    {196, {196}},
    {197, {197}},
    {198, {198}},
    {199, {199}},
    {200, {200}},
    {201, {201}},
    {128, {128}},
    {129, {129}},
    {130, {130}},
    {131, {131}},
    {132, {132}},
    {133, {133, 134, 135}},
    {136, {136}},
    {137, {137, 138, 139, 140}},
    {141, {141}},
    {142, {142}},
    {156, {156}},
    {157, {157}},
    {158, {158, 159, 160, 161, 162}},
    {168, {168, 163, 164, 165, 166, 167, 169}},
    {181, {181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194}},
    {195, {195}},};

// Read like the toy table but with hat ids: owning 205 lists 206 and 207 without 205 itself, while
// owning 151 lists 151, 152 and 153.
const std::vector<RecolorGroup> kHatOrder = {
    {1, {4}},
    {8, {102, 103, 104}},
    {12, {105, 106, 107}},
    {18, {108, 109}},
    {19, {110, 111}},
    {23, {112}},
    {26, {113, 114}},
    {30, {115, 116, 117}},
    {39, {118}},
    {42, {119, 120, 121}},
    {46, {122, 123}},
    {50, {124, 125}},
    {53, {126}},
    {56, {127}},
    {58, {128, 129}},
    {60, {130, 131}},
    {61, {132, 133}},
    {63, {134, 135, 136}},
    {65, {137}},
    {71, {138, 139}},
    {74, {140}},
    {80, {141, 142}},
    {81, {143, 144}},
    {82, {145}},
    {89, {146, 147}},
    {91, {148, 149}},
    {96, {150}},
    {205, {206, 207}},
    {208, {209}},
    {217, {218}},
    {219, {220, 221}},
    {223, {224}},
    {233, {233}},
    {234, {234}},
    {235, {235}},
    {236, {236}},
    {238, {239, 240}},
    {151, {151, 152, 153}},
    {154, {154, 155, 156}},
    {157, {157, 158}},
    {159, {159, 160, 161}},
    {162, {162, 163, 164}},
    {165, {165, 166}},
    {172, {172, 178}},
    {173, {173}},
    {174, {174, 179, 180, 181}},
    {175, {175, 182, 183}},
    {176, {176}},
    {177, {177, 184, 185, 186, 187}},
    {192, {192}},
    {193, {193, 194, 195, 196, 197, 198}},
    {199, {199}},
    {201, {201, 202, 203}},
    {204, {204}},
    {210, {210, 211, 212}},
    {225, {225}},
    {226, {226}},
    {227, {227}},
    {228, {228}},
    {229, {229}},
    {230, {230}},
    {188, {188}},
    {190, {190}},
    {231, {231}},
    {232, {232}},};

// Row 0 of the toy list (toy catalogue layout, columns 0..15).
std::vector<eng::Value> toy_placeholder() {
  // Cells not set below keep 0, the id column 7 among them, so the placeholder reads as item 0.
  std::vector<eng::Value> r(16, eng::Value(0));
  r[0] = "No Item";
  r[2] = "spr_placeholder";
  r[4] = "Description";
  r[8] = "Normal";
  r[9] = "spr_placeholder";
  r[10] = "spr_placeholder";
  return r;
}

// Row 0 of the hat list (hat catalogue layout, columns 0..13).
std::vector<eng::Value> hat_placeholder() {
  // Fourteen cells, the same as the cols passed for hats; the id column 11 stays 0.
  std::vector<eng::Value> r(14, eng::Value(0));
  r[0] = "No Item";
  r[2] = "spr_placeholder";
  r[4] = "Description";
  r[7] = "spr_placeholder";
  r[10] = "Head";
  r[12] = "spr_placeholder";
  return r;
}

void build(eng::Table& list, int& height, const eng::Table& catalogue, int owned_col, int cols,
           std::vector<eng::Value> placeholder, std::span<const RecolorGroup> order) {
  list.clear();
  list.rows().push_back(std::move(placeholder));
  const int h = catalogue.height();
  for (const RecolorGroup& g : order) {
    // A base of 0 or less, or past the last catalogue row, drops its whole group before the Owned
    // cell is read.
    if (g.base <= 0 || g.base >= h) continue;
    const eng::Value& owned = catalogue.get(g.base, owned_col);
    // Only a number above 0 counts as owned; a text cell leaves the group out.
    if (!(owned.is_real() && owned.real() > 0)) continue;
    for (int id : g.ids) {
      std::vector<eng::Value> row(static_cast<size_t>(cols), eng::Value(0));
      // An id without a catalogue row still takes its place in the list, as a row of zeros.
      if (id > 0 && id < h)
        for (int c = 0; c < cols; ++c) row[static_cast<size_t>(c)] = catalogue.get(id, c);
      list.rows().push_back(std::move(row));
    }
  }
  // The placeholder is counted too: one owned group of three ids gives a height of 4.
  height = list.height();
}

}  // namespace

std::span<const RecolorGroup> recolor_toy_order() { return kToyOrder; }
std::span<const RecolorGroup> recolor_hat_order() { return kHatOrder; }

void scp_reset_recolor_toys() {
  build(global.invRecolorToys, global.invRecolorToysHeight, global.itemToys, TOY_OWNED, 16, toy_placeholder(),
        kToyOrder);
}

void scp_reset_recolor_hats() {
  build(global.invRecolorHats, global.invRecolorHatsHeight, global.itemHats, HAT_OWNED, 14, hat_placeholder(),
        kHatOrder);
}

}  // namespace game
