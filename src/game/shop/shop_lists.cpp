#include "game/shop/shop_lists.h"

#include <cctype>
#include <string>

#include "game/globals.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"

namespace game {

namespace {

// Toy display order. n: always listed; n(r, ...): n, then its recolors when n
// is owned; [a-b]: each item listed only when it is itself owned.
constexpr const char* kToyOrder =
    "1(101), 2, 3, 5(4), 6-15, 16(102), 17, 18(97), 19(119), 20(76, 100), 21-25, 26(75), 27, 28(77-79), 29-38, "
    "39(107-109), 40(124-126), 41, 42(93-96), 43(115-118), 44(80-82), 45(83), 46(84-86), 47(87, 88), 48, 49(127), "
    "50, 51, 52(89-91), 53, 54(110-113), 55(120-123), 56, 57(98, 99), 58-60, 61(103), 62(92, 114), 63-70, "
    "71(104-106), 73, 74, 143, 144(145), 146, 147, 148(149), 150(151-153), 154, 155, 170(171-174), 175(176-178), "
    "179, 180, 133(134, 135), 136, 137(138-140), 141, 142, 156, 157, 158(159-162), 168(163-167, 169), "
    "181(182-184), 185(186-188), 189(190-192), 193, 194, [195-257], 258(259), 260(261), 262(263, 264), 265, "
    "266(267), 280, 268(269, 270), 271(272-274), 275(276-279), 281, [282-309], 128-132";

// Hat display order, in the same notation. The owned-only hats 402 to 405
// stand once, right after the owned-only run 353 to 360.
constexpr const char* kHatOrder =
    "1(4), 2, 3, 5-7, 8(102-104), 9-11, 12(105-107), 13-17, 18(108, 109), 19(110, 111), 20-22, 23(112), 24, 25, "
    "26(113, 114), 27-29, 30(115-117), 31-38, 39(118), 40, 41, 42(119-121), 43-45, 46(122, 123), 47-49, "
    "50(124, 125), 51, 52, 53(126), 54, 55, 56(127), 57, 58(128, 129), 59, 60(130, 131), 61(132, 133), 62, "
    "63(134-136), 64, 65(137), 66-70, 71(138, 139), 72, 73, 74(140), 75-79, 80(141, 142), 81(143, 144), 82(145), "
    "83-88, 89(146, 147), 90, 91(148, 149), 92-95, 96(150), 97-101, 167-170, 189, 171, 191, 200, 205(206, 207), "
    "208(209), 213-216, 217(218), 219(220, 221), 222, 223(224), 172(178), 173, 174(179-181), 175(182, 183), 176, "
    "177(184-187), 192, 193(194-198), 199, 201(202, 203), 204, 210(211, 212), 225-230, 237, 238(239, 240), "
    "[233-236], 335(336-343), 344, [345], 347-352, [353-360], [402-405], [247-334], [361-392], [396-401], "
    "[406-425], [428-431], 426, 427, 432-437, [438-453], 151(152, 153), 155(154, 156), 157(158), "
    "159(160, 161), 162(163, 164), 165(166)";

// One step of an order: item `id`, listed when `gate` is 0 (always) or when
// item `gate` is owned (its base for a recolor, itself for an owned-only item).
struct Step {
  int id;
  int gate;
};

// Reads "a" or "a-b" at position i of s into the ids it names.
std::vector<int> read_range(const std::string& s, size_t& i) {
  auto number = [&] {
    int v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
    return v;
  };
  const int a = number();
  int b = a;
  if (i < s.size() && s[i] == '-') {
    ++i;
    b = number();
  }
  std::vector<int> out;
  for (int v = a; v <= b; ++v) out.push_back(v);
  return out;
}

std::vector<Step> parse_order(const std::string& s) {
  std::vector<Step> steps;
  size_t i = 0;
  auto skip = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == ',')) ++i;
  };
  skip();
  while (i < s.size()) {
    if (s[i] == '[') {
      ++i;
      for (int id : read_range(s, i)) steps.push_back({id, id});
      ++i;  // ']'
    } else {
      std::vector<int> base = read_range(s, i);
      for (int id : base) steps.push_back({id, 0});
      if (i < s.size() && s[i] == '(') {
        ++i;
        while (i < s.size() && s[i] != ')') {
          skip();
          for (int id : read_range(s, i)) steps.push_back({id, base.back()});
          skip();
        }
        ++i;  // ')'
      }
    }
    skip();
  }
  return steps;
}

const std::vector<Step>& toy_steps() {
  static const std::vector<Step> steps = parse_order(kToyOrder);
  return steps;
}

const std::vector<Step>& hat_steps() {
  static const std::vector<Step> steps = parse_order(kHatOrder);
  return steps;
}

std::vector<int> ids_of(const std::vector<Step>& steps) {
  std::vector<int> ids;
  for (const Step& s : steps) ids.push_back(s.id);
  return ids;
}

// The list an order function is filling and its cursor (AIUP): the next row to fill.
eng::Table* building = nullptr;
int building_id_column = 0;
const eng::Table* building_catalogue = nullptr;
int AIUP = 1;

bool owned(const eng::Table& catalogue, int id) { return eng::real_gt(catalogue.num(id, 3), 0); }

// Runs an order over a catalogue into a list: each listed item becomes the next row.
void run_order(const std::vector<Step>& steps, eng::Table& list, const eng::Table& catalogue, int id_column,
               void (*append)(int)) {
  building = &list;
  building_catalogue = &catalogue;
  building_id_column = id_column;
  AIUP = 1;
  for (const Step& s : steps) {
    if (s.gate != 0 && !owned(catalogue, s.gate)) continue;
    append(s.id);
    ++AIUP;
  }
  building = nullptr;
}

void append_plain(eng::Table& list, int id_column, int id) { list.set(list.height(), id_column, id); }

// Builds a shop list afresh: its placeholder row 0, then the rows its order
// adds. Returns the list's height.
int rebuild_list(eng::Table& list, const std::vector<eng::Value>& row0, void (*order)()) {
  list.clear();
  for (int c = 0; c < static_cast<int>(row0.size()); ++c) list.set(0, c, row0[c]);
  order();
  return list.height();
}

}  // namespace

int shop_page_count(int height, int per_page) {
  if (per_page <= 0 || height <= 1) return 0;
  return (height - 1 + per_page - 1) / per_page;
}

int shop_items_per_page() { return global.desktopMode == 1 ? 8 : 4; }

int scp_shop_page_count(int height) { return shop_page_count(height, shop_items_per_page()); }

const std::vector<int>& shop_toy_order_ids() {
  static const std::vector<int> ids = ids_of(toy_steps());
  return ids;
}

const std::vector<int>& shop_hat_order_ids() {
  static const std::vector<int> ids = ids_of(hat_steps());
  return ids;
}

void scp_set_recolor_toy(int n) {
  if (building == nullptr || building_catalogue == nullptr) return;
  building->set(AIUP, SHOP_TOY_ID, building_catalogue->get(n, TOY_ID));
}

void scp_set_recolor_hat(int n) {
  if (building == nullptr || building_catalogue == nullptr) return;
  building->set(AIUP, SHOP_HAT_ID, building_catalogue->get(n, HAT_ID));
}

void scp_shop_toys_order() { run_order(toy_steps(), global.shopToys, global.itemToys, SHOP_TOY_ID, scp_set_recolor_toy); }

void scp_shop_hats_order() { run_order(hat_steps(), global.shopHats, global.itemHats, SHOP_HAT_ID, scp_set_recolor_hat); }

// Treats on offer: treat 5 stands fourth, where the tutorial points; the
// friendship cake, priced in shiny feathers, comes last.
void scp_shop_gifts_order() {
  for (int id : {1, 3, 4, 5}) append_plain(global.shopGifts, SHOP_TREAT_ID, id);
  for (int id = 6; id <= TREAT_LAST_ID; ++id) append_plain(global.shopGifts, SHOP_TREAT_ID, id);
  append_plain(global.shopGifts, SHOP_TREAT_ID, 2);
}

// Misc items on offer: the three seed mixes that are used up, the whistle and
// the stickers (the basic seed is free and never used up, so it is not sold).
void scp_shop_misc_order() {
  const int last = static_cast<int>(misc_entries().size());
  for (int id = 2; id <= last; ++id) append_plain(global.shopMisc, SHOP_MISC_ID, id);
}

void scp_reset_shop_toys() {
  const char* pic = "spr_item_placeholder";
  global.shopToysHeight = rebuild_list(
      global.shopToys, {"No Item", 0, pic, 0, "Description", 0, 0, 0, "Normal", pic, pic, 0, 0, 0, 0, 0, 0},
      scp_shop_toys_order);
  global.itemHeight = scp_shop_page_count(global.shopToysHeight);
}

void scp_reset_shop_gifts() {
  global.shopGiftsHeight = rebuild_list(
      global.shopGifts, {"No Item", 0, "spr_item_placeholder", 0, "Description", 0, 0, 0, 0}, scp_shop_gifts_order);
}

void scp_reset_shop_hats() {
  global.shopHatsHeight = rebuild_list(
      global.shopHats, {"No Item", 0, "spr_item_placeholder", 0, "Description", 0, 0, 1, 0, 0, "Head", 0, 1, 0},
      scp_shop_hats_order);
  global.itemHeight = scp_shop_page_count(global.shopHatsHeight);
}

void scp_reset_shop_misc() {
  global.shopMiscHeight = rebuild_list(
      global.shopMisc, {"None", 0, "spr_item_placeholder", "Description", 0, 0, 0, "Type", 0}, scp_shop_misc_order);
}

}  // namespace game
