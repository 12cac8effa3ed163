// The shopkeepers' picker, screens, profile cards, gift lists and shortcuts.
#include "game/people/shopkeepers.h"

#include <algorithm>
#include <array>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/album/album_list.h"
#include "game/catalogue/hearts.h"
#include "game/frame/close_place.h"
#include "game/frame/ads.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/feather_counter.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/screen_entry.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/npcs/npc_tables.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "game/shop/shop_screen.h"
#include "game/shop/stores.h"

namespace game {

namespace {

// Ids start at 1, so entry 0 is shopkeeper 1. These strings also build menu areas ("NPC Zoey"),
// fade keys and, in lower case, sprite and type names, so changing one changes all of those.
constexpr const char* kNames[kNpcCount] = {"Josie", "Vorav", "Zoey", "Dom", "Ima", "Violet"};
constexpr double kTalkPoints = 10, kGiftPoints = 25, kFavouritePoints = 100;
constexpr int kTalksADay = 3;
constexpr int kMinutesADay = 1440;

bool desktop() { return global.desktopMode == 1; }

// The talk lines of each shopkeeper, in turn.
const std::array<std::vector<std::string>, kNpcCount>& talk_lines() {
  // Row npc - 1 holds that shopkeeper's lines. scp_npc_talk takes its count modulo the row's
  // length, so a row must never be empty.
  static const std::array<std::vector<std::string>, kNpcCount> t = {{
      {"Oh, hello! I was just about to take a\npicture of your garden.",
       "The light is lovely today.\nPerfect for photos.", "Have you met any new birds lately?\nI want to hear everything!"},
      {"Good seed makes good visitors.\nRemember that.", "Thistle is in season.\nThe finches will be pleased.",
       "Hm. Your feeders look well kept.\nGood."},
      {"Is that a new hat on one of your birds?\nI'm so jealous!", "I'm working on a new colour.\nSomething peachy.",
       "Every bird deserves to feel fancy."},
      {"Need anything fixed? Just say the word.", "Built a new perch this morning.\nSturdy as anything.",
       "A garden's only as good as its toys."},
      {"The eggs are nice and warm today.", "Babies grow up so fast.\nTreasure every day with them.",
       "Come by the nest whenever you like."},
      {"Once upon a time, there was a little\ngarden, and a kind keeper...", "Every bird has a story worth telling.",
       "I've started a new book.\nYou might be in it!"},
  }};
  return t;
}

// Returns a reference, so the caller changes the global itself. Every id outside 1 to 5 lands on
// the last shopkeeper's count, which is why scp_npc_talk checks the range before calling.
double& cool_count(int npc) {
  switch (npc) {
    case 1: return global.jos_CoolDown;
    case 2: return global.ret_CoolDown;
    case 3: return global.zoe_CoolDown;
    case 4: return global.dom_CoolDown;
    case 5: return global.ima_CoolDown;
    default: return global.violet_CoolDown;
  }
}
double& cool_time(int npc) {
  switch (npc) {
    case 1: return global.jos_CoolDownTime;
    case 2: return global.ret_CoolDownTime;
    case 3: return global.zoe_CoolDownTime;
    case 4: return global.dom_CoolDownTime;
    case 5: return global.ima_CoolDownTime;
    default: return global.violet_CoolDownTime;
  }
}

double now_minute() { return eng::world().clock().minute_of_year(); }

// Keeps friendship points between 0 and 1800: 25 added to 1790 gives 1800. An id with no row in
// the table is ignored. Nothing is saved here; both callers save "npc" themselves afterwards.
void add_points(int npc, double points) {
  eng::Table& u = global.npc_user;
  if (npc < 1 || npc >= u.height()) return;
  u.set(npc, NPC_USER_POINTS, std::clamp(u.num(npc, NPC_USER_POINTS) + points, 0.0, 1800.0));
}

std::string lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return s;
}

// Puts the alignment back to left and top when done, because the speech text in
// obj_npc_screen::on_draw is drawn after labels without setting an alignment of its own. Font and
// colour stay changed.
void label(eng::Canvas& c, double x, double y, const std::string& text, const char* font = "fnt_main",
           eng::Colour colour = kBrown) {
  c.set_font(font);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(colour, 1);
  c.text(x, y, text);
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

// The size picks the sprite by name, as in "spr_panel_1600x560", and nothing is scaled, so a new
// size needs a sprite of exactly that name.
void panel(eng::Canvas& c, double x, double y, int w, int h) {
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite("spr_panel_" + std::to_string(w) + "x" + std::to_string(h), 0, d);
}

// A row of ten hearts for friendship points.
void hearts_row(eng::Canvas& c, double cx, double y, double points, double gap) {
  // Subtracting 4.5 centres the ten hearts on cx: with a gap of 40 the first stands at cx - 180
  // and the last at cx + 180. The first `hearts` of them use frame 1, the rest frame 0.
  const int hearts = scp_return_heart_level(points);
  for (int k = 0; k < 10; ++k) {
    eng::SpriteDraw d;
    d.x = cx + (k - 4.5) * gap;
    d.y = y;
    c.sprite("spr_birds_profile_heart", k < hearts ? 1 : 0, d);
  }
}

// Null when no shopkeeper's screen is open, so callers test the result before speaking through it.
obj_npc_screen* open_screen() {
  obj_npc_screen* s = nullptr;
  eng::world().for_each<obj_npc_screen>([&](obj_npc_screen& i) { s = &i; });
  return s;
}

// Turns an id into its concrete screen type, always centred across and at the bottom edge. Ids
// outside 1 to 6 create nothing and give null.
eng::Instance* create_screen_of(int npc) {
  eng::World& w = eng::world();
  const double x = global.ww / 2, y = global.hh;
  switch (npc) {
    case 1: return &w.create<obj_npc_josie>(x, y, kNpcScreenDepth);
    case 2: return &w.create<obj_npc_vorav>(x, y, kNpcScreenDepth);
    case 3: return &w.create<obj_npc_zoey>(x, y, kNpcScreenDepth);
    case 4: return &w.create<obj_npc_dom>(x, y, kNpcScreenDepth);
    case 5: return &w.create<obj_npc_ima>(x, y, kNpcScreenDepth);
    case 6: return &w.create<obj_npc_violet>(x, y, kNpcScreenDepth);
    default: return nullptr;
  }
}

// Her screen's own close button, at its panel's corner (a card over it takes
// it away while open and puts it back when it goes).
void place_screen_close(const obj_npc_screen& s) {
  // On phones it keeps clear of the menu button above.
  scp_place_close(s.x + 740, global.hh / 2 - 330, s.x + 250, 200, s.depth() - 2);
}

// The card's close button goes first, so that two never stand together. With no shopkeeper's
// screen left, none is put back.
void restore_screen_close() {
  eng::world().destroy_all<obj_btn_close>();
  eng::world().for_each<obj_npc_screen>([](obj_npc_screen& s) { place_screen_close(s); });
}

// Where the picker's shortcuts stand: one row on desktop, two on phones.
std::pair<double, double> picker_place(const obj_npc_menu& m, int k) {
  // On desktop the six places run from x - 650 to x + 650. On phones k = 4 gives column 4 % 3 = 1
  // and the second row, so it stands at (x, y + 280).
  if (desktop()) return {m.x + (k - 2.5) * 260, m.y + 150};
  return {m.x + ((k % 3) - 1) * 190, m.y + (k < 3 ? -20 : 280)};
}

}  // namespace

std::string npc_name(int id) { return id >= 1 && id <= kNpcCount ? kNames[id - 1] : ""; }

// The match is exact, case included. The result 0 means no such shopkeeper, and
// scp_npc_item_give_food relies on it to refuse.
int npc_id(const std::string& name) {
  for (int k = 0; k < kNpcCount; ++k)
    if (name == kNames[k]) return k + 1;
  return 0;
}

std::string npc_screen_type(int id) { return id >= 1 && id <= kNpcCount ? "obj_npc_" + lower(kNames[id - 1]) : ""; }

// ---- gifts ----

std::string npc_gift_name(int gift) {
  // Gifts are numbered in one run, six to a shopkeeper. Gift 8 is (7 / 6) + 1 = row 2 and column
  // NPC_FAV_FOOD_1 + 1, the second favourite of shopkeeper 2. A table with too few rows gives an
  // empty name.
  if (gift < 1 || gift > kNpcGiftCount || global.npc.height() < NPC_ROWS) return "";
  return global.npc.str((gift - 1) / 6 + 1, NPC_FAV_FOOD_1 + (gift - 1) % 6);
}

double npc_gift_price(int gift) {
  if (gift < 1 || gift > kNpcGiftCount) return 0;
  static const double kPrices[3] = {20, 40, 60};  // foods, flowers, gifts
  // Each six are two foods, two flowers and two gifts. Gift 8 has (7 % 6) / 2 = 0 and costs 20;
  // gift 11 has (10 % 6) / 2 = 2 and costs 60. An invalid gift costs 0, which the giving code
  // treats as a refusal.
  return kPrices[((gift - 1) % 6) / 2];
}

// Gives the column of npc_user that records this favourite as found, or 0 when the gift belongs to
// another shopkeeper or either number is out of range. Gift 8 gives NPC_USER_FOUND_1 + 1 for
// shopkeeper 2 and 0 for the others.
int npc_gift_favourite_column(int npc, int gift) {
  if (npc < 1 || npc > kNpcCount || gift < 1 || gift > kNpcGiftCount) return 0;
  return (gift - 1) / 6 + 1 == npc ? NPC_USER_FOUND_1 + (gift - 1) % 6 : 0;
}

// An out-of-range gift still earns the plain amount here, so the caller has to reject it first, as
// scp_npc_item_give_food does by its price.
double npc_gift_points(int npc, int gift) {
  return npc_gift_favourite_column(npc, gift) != 0 ? kFavouritePoints : kGiftPoints;
}

// Picks four new gifts once a day has passed since the last roll and otherwise leaves the list
// alone, so opening the gift list again the same day shows the same four.
void scp_npc_items_roll() {
  const eng::Clock& clock = eng::world().clock();
  const double minute = clock.minute_of_year(), year = clock.now().year;
  // The year difference carries the count over New Year. A roll at minute 525000 looked at in
  // minute 1000 of the next year gives 525600 + 1000 - 525000 = 1600, which is over 1440 and rolls
  // again.
  const double since = (year - global.npc_item_YEAR) * 525600 + (minute - global.npc_item_MINUTE);
  if (since < kMinutesADay) return;
  eng::Random& rnd = eng::world().random();
  std::array<double, 4> ids{};
  for (size_t k = 0; k < ids.size(); ++k) {
    double pick = 0;
    // Draws again while the number is already among the first k picks, so the four gifts all
    // differ. The loop can only end if there are at least four gifts to choose from.
    do pick = static_cast<double>(rnd.range(1, kNpcGiftCount));
    while (std::find(ids.begin(), ids.begin() + static_cast<long>(k), pick) != ids.begin() + static_cast<long>(k));
    ids[k] = pick;
  }
  global.npc_item_NPC1 = ids[0];
  global.npc_item_NPC2 = ids[1];
  global.npc_item_NPC3 = ids[2];
  global.npc_item_NPC4 = ids[3];
  // The minute and the year are stored together because the next check needs both.
  global.npc_item_MINUTE = minute;
  global.npc_item_YEAR = year;
  scp_data_save("NPC Items");
}

// Returns the next line of talk and pays points for the first three talks of a day. Later talks
// still get a line but change neither points nor save.
std::string scp_npc_talk(int npc) {
  if (npc < 1 || npc > kNpcCount) return "";
  double& count = cool_count(npc);
  double& time = cool_time(npc);
  const double now = now_minute();
  // A new day (or a clock turned back, or a new year) starts the count again.
  if (now - time >= kMinutesADay || now < time) count = 0;
  const auto& lines = talk_lines()[static_cast<size_t>(npc - 1)];
  // The line is chosen before the count goes up, so counts 0, 1 and 2 give the three lines in
  // order. After that the count stays at 3, and 3 % 3 = 0 repeats the first line until the count
  // starts again.
  const std::string line = lines[static_cast<size_t>(static_cast<long long>(count) % static_cast<long long>(lines.size()))];
  if (count < kTalksADay) {
    // The day is measured from the first paid talk, not from midnight, so only that talk sets the
    // time.
    if (count == 0) time = now;
    ++count;
    add_points(npc, kTalkPoints);
    scp_data_save("npc");
  }
  return line;
}

// Completes the gift chosen in the list once the prompt is answered with yes. Feathers, points and
// the found mark stay untouched until both checks have passed; false means nothing was given.
bool scp_npc_item_give_food() {
  // Both globals were set by obj_npc_gift_food::on_left_release just before it raised the prompt.
  const int npc = npc_id(global.itemNPCSelect);
  const int gift = static_cast<int>(global.itemNPCGiftTempID);
  const double price = npc_gift_price(gift);
  if (npc == 0 || price <= 0) {
    scp_close_prompts();
    return false;
  }
  if (global.feathers < price) {
    scp_no_afford("feathers");
    return false;
  }
  scp_feathers("take", "normal", price);
  add_points(npc, npc_gift_points(npc, gift));
  const int fav = npc_gift_favourite_column(npc, gift);
  // Must be read before the next line sets the mark, or every favourite would count as one found
  // earlier and the first-time thanks would never be said.
  const bool first_find = fav != 0 && global.npc_user.num(npc, fav) == 0;
  if (fav != 0) global.npc_user.set(npc, fav, 1);
  scp_data_save("npc");
  // The gift counts even when no screen is open to say thank you.
  if (obj_npc_screen* s = open_screen())
    s->say(fav == 0 ? "Oh, thank you! That's very sweet of you."
                    : first_find ? "My favourite! How did you know?\nThank you so much!"
                                 : "My favourite again! You spoil me.");
  scp_close_prompts();
  // The list's on_destroy removes its four gift buttons and puts the screen's own close button
  // back.
  destroy_named("obj_npc_gift_select");
  scp_data_save("feathers");
  scp_update_feather_display("Snap");
  eng::world().for_each<obj_btn_menu>([](obj_btn_menu& b) { b.on_user(1); });
  return true;
}

// ---- the picker ----

void obj_npc_menu::on_create() {
  eng::World& w = world();
  global.menuArea = "NPC Menu";
  scp_ads_banner_show();
  const int d = depth() - 1;
  // The order of the cases must follow the ids: k + 1 names the portrait and kNames[k] labels it,
  // so a case out of place would put a name under a button leading to someone else.
  for (int k = 0; k < kNpcCount; ++k) {
    const auto [bx, by] = picker_place(*this, k);
    obj_npc_shortcut* b = nullptr;
    switch (k) {
      case 0: b = &w.create<obj_npc_menu_btn_josie>(bx, by, d); break;
      case 1: b = &w.create<obj_birds_btn_vorav>(bx, by, d); break;
      case 2: b = &w.create<obj_inv_btn_zoey>(bx, by, d); break;
      case 3: b = &w.create<obj_npc_menu_btn_dom>(bx, by, d); break;
      case 4: b = &w.create<obj_nest_btn_ima>(bx, by, d); break;
      default: b = &w.create<obj_npc_btn_violet>(bx, by, d); break;
    }
    // Replaces the labelled button sprite that set_npc chose. The "spr_npc_" prefix is also what
    // makes pointer_inside and on_draw treat the shortcut as a portrait.
    b->sprite_index = "spr_npc_" + lower(npc_name(k + 1));
    b->image_xscale = b->image_yscale = desktop() ? 0.4 : 0.42;
  }
  scp_place_close(x + 740, y - 230, x + 250, y - 350, d);  // on phones clear of the menu button above
}

// The shortcuts and the close button are instances of their own, so the picker has to take them
// away with it.
void obj_npc_menu::on_destroy() {
  world().destroy_all<obj_npc_shortcut>();
  destroy_named("obj_inv_btn_dom");
  destroy_named("obj_photos_btn_josie");
  world().destroy_all<obj_btn_close>();
}

void obj_npc_menu::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  if (desktop()) {
    panel(c, x, y + 20, 1600, 560);
    label(c, x, y - 200, "chat", "fnt_title");
    label(c, x, y - 130, "Who would you like to visit?", "fnt_text");
  } else {
    panel(c, x, y + 60, 600, 940);
    label(c, x, y - 340, "chat", "fnt_title");
    label(c, x, y - 270, "Who would you like to visit?", "fnt_note");
  }
  for (int k = 0; k < kNpcCount; ++k) {
    // Asks picker_place again, so each name follows its portrait on both layouts without a stored
    // position.
    const auto [bx, by] = picker_place(*this, k);
    label(c, bx, by + 30, kNames[k], "fnt_name");
  }
}

// ---- shortcuts ----

void obj_npc_shortcut::set_npc(int id) {
  npc = id;
  // A labelled button where other screens place it; the picker shows her portrait instead.
  sprite_index = "spr_btn_" + lower(npc_name(id));
  image_speed = 0;
}

void obj_npc_shortcut::on_create() {
  obj_generic_btn::on_create();
  set_npc(shopkeeper());
}

// Opens the shopkeeper's screen through a fade, either from the picker or from a home screen such
// as the birds or the nest.
void obj_npc_shortcut::on_left_release() {
  const bool in_picker = global.menuArea == "NPC Menu";
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || global.tutorialOn != 0 || okayGo != 1) return;
  // The picker needs menu tier 2. Elsewhere the concrete shortcut decides through home_ready
  // whether its screen can be left now.
  if (in_picker ? global.menuTier != 2 : !home_ready()) return;
  // Clearing okayGo makes a further release stop at the check above, so one shortcut doesn't start
  // the fade twice.
  okayGo = 0;
  // Read by the back step in install_shopkeepers: 1 leads back to the picker, 0 to the
  // shopkeeper's home screen.
  global.npcMenuOrigin = in_picker ? 1 : 0;
  scp_snd_btn_click();
  // The key has to match the "NPC <name>" fade registered in install_shopkeepers, which creates
  // the screen.
  scp_fade_transition("NPC " + npc_name(npc), kFadeBlack, 0.1);
}

// A portrait in the picker is drawn small from its feet, so the pointer is
// over it only over the drawn figure, not over the full-size box around its
// position (which would light up its neighbours too).
bool obj_npc_shortcut::pointer_inside() const {
  if (sprite_index.rfind("spr_npc_", 0) != 0) return obj_generic_btn::pointer_inside();
  const eng::SpriteInfo* s = eng::sprites().info(sprite_index);
  if (!s) return false;
  // The sprite's origin is scaled along with its size. A sprite 400 wide with its origin at 200,
  // drawn at 0.4, would reach from x - 80 to x + 80.
  const double left = x - s->xorig * image_xscale, top = y - s->yorig * image_yscale;
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  return left < px && px < left + s->width * image_xscale && top < py && py < top + s->height * image_yscale;
}

void obj_npc_shortcut::on_draw(eng::Canvas& c) {
  const eng::Colour blend = btnPressed == 1 ? eng::make_colour(255, 235, 150) : eng::c_white;
  // Labelled buttons use btnPressed as their frame, while portraits stay on frame 0 and show a
  // press by the tint alone.
  c.sprite(sprite_index, sprite_index.rfind("spr_btn_", 0) == 0 ? btnPressed : 0,
           {x, y, image_xscale, image_yscale, 0, blend, image_alpha});
}

// Ready only in the main bird menu and while the bird slot it finds is at rest. With no slot there
// is nothing to wait for.
bool obj_birds_btn_vorav::home_ready() const {
  if (global.menuArea != "Main Bird Menu") return false;
  const obj_birds_item* slot = eng::world().find<obj_birds_item>();
  return slot == nullptr || slot->at_rest();
}
void obj_inv_btn_zoey::on_create() {
  obj_npc_shortcut::on_create();
  image_xscale = image_yscale = 0.8;  // beside the shop's other bottom buttons
}
bool obj_inv_btn_zoey::home_ready() const {
  if (global.menuTier != 2) return false;
  const obj_shop_item* slot = eng::world().find<obj_shop_item>();
  return slot == nullptr || slot->at_rest();
}
bool obj_nest_btn_ima::home_ready() const { return global.menuArea == "Nest"; }

// ---- a shopkeeper's screen ----

void obj_npc_screen::on_create() {
  eng::World& w = world();
  npc = id();
  global.menuTier = 3;
  global.menuArea = "NPC " + npc_name(npc);
  scp_data_save("npc");
  std::vector<std::string> options = {"talk", "gift", "profile"};
  if (npc == 2) options.push_back("seeds");
  if (npc == 3) options.push_back("recolors");
  const int d = depth() - 2;
  const double oy = desktop() ? global.hh / 2 + 140 : global.hh - 170;
  for (size_t k = 0; k < options.size(); ++k) {
    // Centres the row for any number of options: three give -1, 0 and 1, four give -1.5 to 1.5. On
    // desktop the first of four therefore stands at x + 240 - 375.
    const double off = static_cast<double>(k) - (static_cast<double>(options.size()) - 1) / 2;
    const double ox = desktop() ? x + 240 + off * 250 : x + off * 150;
    obj_npc_option* b = nullptr;
    if (npc == 4 && k == 0) b = &w.create<obj_btn_dom_op1>(ox, oy, d);
    else if (npc == 4 && k == 1) b = &w.create<obj_btn_dom_op2>(ox, oy, d);
    else if (npc == 4 && k == 2) b = &w.create<obj_btn_dom_op3>(ox, oy, d);
    else if (npc == 1 && k == 0) b = &w.create<obj_btn_josie_op1>(ox, oy, d);
    else if (npc == 1 && k == 1) b = &w.create<obj_btn_josie_op2>(ox, oy, d);
    else if (npc == 1 && k == 2) b = &w.create<obj_btn_josie_op3>(ox, oy, d);
    else b = &w.create<obj_npc_option>(ox, oy, d);
    // What a button does comes from this action and not from its type, so the special types for
    // shopkeepers 1 and 4 act like the plain one unless they override it.
    b->set_action(npc, options[k]);
    if (!desktop()) b->image_xscale = b->image_yscale = 0.62;
  }
  place_screen_close(*this);
  say("Hello! It's me, " + npc_name(npc) + ".\nWhat can I do for you?");
}

void obj_npc_screen::on_destroy() {
  // The cards go before the close buttons, because a card's on_destroy can put the screen's close
  // button back; the sweep below then takes that one too.
  destroy_named("obj_npc_profile");
  destroy_named("obj_npc_gift_select");
  world().destroy_all<obj_npc_option, obj_btn_close>();
  scp_feather_counter_draw(1);
}

// Starts the typing over, so a new line cuts off one still being typed.
void obj_npc_screen::say(const std::string& text) {
  speech = text;
  typed = 0;
}

// While Vorav's seed shop or Zoey's store is open over her screen, the screen
// steps aside (the store uses the menu button to come back); it returns with
// its close button once the store has gone.
void obj_npc_screen::step_aside(bool aside) {
  // `visible` also serves as the record of having stepped aside: on_step reads it to know that the
  // screen must come back.
  visible = !aside;
  world().for_each<obj_npc_option>([&](obj_npc_option& o) { o.visible = !aside; });
  if (aside)
    world().destroy_all<obj_btn_close>();
  else
    place_screen_close(*this);
}

void obj_npc_screen::on_step() {
  // One character a step, stopping at the full length; `typed` is then the length of the part that
  // on_draw shows.
  if (typed < static_cast<int>(speech.size())) ++typed;
  const bool store = world().exists<obj_shop_recolors>() || world().exists<obj_shop_misc>();
  if (!visible && !store) step_aside(false);
}

// A press anywhere shows the whole line at once. While a card, the gift list or a store holds the
// menu area, the press is left to them.
void obj_npc_screen::on_global_left_press() {
  if (global.menuArea != "NPC " + npc_name(npc)) return;
  if (typed < static_cast<int>(speech.size())) typed = static_cast<int>(speech.size());
}

void obj_npc_screen::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  const std::string name = npc_name(npc);
  // A table without this shopkeeper's row counts as no points, so the hearts are drawn empty.
  const double points = global.npc_user.height() > npc ? global.npc_user.num(npc, NPC_USER_POINTS) : 0;
  eng::SpriteDraw p;
  if (desktop()) {
    panel(c, x + 240, global.hh / 2 - 40, 1080, 620);
    p.x = x - 560;
    p.y = y - 60;
    p.xscale = p.yscale = 1.5;
    c.sprite("spr_npc_" + lower(name), 0, p);
    label(c, x + 240, global.hh / 2 - 300, name, "fnt_title");
    label(c, x + 240, global.hh / 2 - 245, global.npc.str(npc, NPC_ROLE), "fnt_text");
    hearts_row(c, x + 240, global.hh / 2 - 195, points, 40);
    panel(c, x + 240, global.hh / 2 - 45, 900, 200);
    c.set_font("fnt_text");
    c.set_colour(kBrown, 1);
    // The text starts 420 left of the panel's centre and is 840 wide, which leaves 30 on each side
    // of the 900-wide panel. The phone layout keeps the same 30 with 500 in 560.
    c.text(x + 240 - 420, global.hh / 2 - 120, speech.substr(0, static_cast<size_t>(typed)), 1, 1, 840);
  } else {
    panel(c, x, 400, 600, 520);
    p.x = x;
    p.y = y - 210;
    p.xscale = p.yscale = 0.45;
    c.sprite("spr_npc_" + lower(name), 0, p);
    label(c, x, 185, name, "fnt_heading");
    label(c, x, 228, global.npc.str(npc, NPC_ROLE), "fnt_note");
    hearts_row(c, x, 268, points, 34);
    panel(c, x, 480, 560, 260);
    c.set_font("fnt_note");
    c.set_colour(kBrown, 1);
    c.text(x - 250, 370, speech.substr(0, static_cast<size_t>(typed)), 1, 1, 500);
  }
}

// ---- options ----

void obj_npc_option::set_action(int id, const std::string& what) {
  npc = id;
  action = what;
  sprite_index = "spr_btn_" + what;
  image_speed = 0;
}

// Acts only while the shopkeeper's own area is current, so options lying under an open card do
// nothing.
void obj_npc_option::on_left_release() {
  const std::string area = "NPC " + npc_name(npc);
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || global.menuArea != area) return;
  eng::World& w = world();
  scp_snd_btn_click();
  if (action == "talk") {
    // The talk is counted only when a screen is there to speak it, so no points are paid for a
    // line that isn't shown.
    if (obj_npc_screen* s = open_screen()) s->say(scp_npc_talk(npc));
  } else if (action == "gift") {
    // Has to come before the list is created, since obj_npc_gift_select::on_create copies the four
    // current gifts into its buttons.
    scp_npc_items_roll();
    global.menuArea = "NPC Gift " + npc_name(npc);
    auto& g = w.create<obj_npc_gift_select>(global.ww / 2, global.hh / 2, kNpcScreenDepth - 20);
    // Set only after creation, so on_create can't use it; the title reads it when drawing.
    g.npc = npc;
  } else if (action == "profile") {
    auto& p = w.create<obj_npc_profile>(global.ww / 2, global.hh / 2, kNpcScreenDepth - 20);
    p.npc = npc;
    global.menuArea = "NPC Profile " + npc_name(npc);
  } else if (action == "seeds" || action == "recolors") {
    // Vorav's seed shop or Zoey's recolor and set store: its creation turns
    // the area into "Misc Shop" or "Recolor Shop", whose back step returns here.
    if (obj_npc_screen* s = open_screen()) s->step_aside(true);
    // The store is created in the same handler that hid the screen. If it came a step later,
    // on_step would find no store and bring the screen back.
    if (action == "seeds")
      w.create<obj_shop_misc>(global.ww / 2, global.hh / 2, kStoreDepth);
    else
      w.create<obj_shop_recolors>(global.ww / 2, global.hh / 2, kStoreDepth);
    scp_feather_counter_draw(1);
  }
}

// ---- profile card ----

void obj_npc_profile::on_create() {
  scp_place_close(x + 410, y - 280, x + 250, y - 340, depth() - 1);
}

void obj_npc_profile::on_destroy() { restore_screen_close(); }

void obj_npc_profile::on_draw(eng::Canvas& c) {
  c.rect(0, 0, global.ww, global.hh, eng::c_black, 0.4);
  const double w = desktop() ? 900 : 580, h = desktop() ? 640 : 760;
  panel(c, x, y, static_cast<int>(w), static_cast<int>(h));
  const double top = y - h / 2;
  label(c, x, top + 60, npc_name(npc), "fnt_title");
  label(c, x, top + 115, global.npc.str(npc, NPC_ROLE), "fnt_text");
  const double points = global.npc_user.num(npc, NPC_USER_POINTS);
  hearts_row(c, x, top + 165, points, desktop() ? 40 : 34);
  label(c, x, top + 210, std::to_string(scp_return_heart_level(points)) + " of 10 hearts", "fnt_note");
  static const char* kKinds[3] = {"Favourite foods", "Favourite flowers", "Favourite gifts"};
  for (int k = 0; k < 3; ++k) {
    const double ry = top + 280 + k * (desktop() ? 100 : 130);
    label(c, x, ry, kKinds[k], "fnt_heading");
    std::string both;
    for (int j = 0; j < 2; ++j) {
      // The found marks and the favourites' names lie in the same order, two to a kind. With k = 1
      // and j = 1 both offsets are 3, the second flower, which is also the offset that
      // npc_gift_favourite_column gives that gift.
      const int col = NPC_USER_FOUND_1 + k * 2 + j;
      const std::string fav = global.npc_user.num(npc, col) > 0 ? global.npc.str(npc, NPC_FAV_FOOD_1 + k * 2 + j) : "???";
      both += (j ? "   ·   " : "") + fav;
    }
    label(c, x, ry + 45, both, "fnt_text");
  }
  label(c, x, y + h / 2 - 50, "Outfit " + std::to_string(static_cast<int>(global.npc_user.num(npc, NPC_USER_OUTFIT))) +
                                  " of " + std::to_string(static_cast<int>(global.npc.num(npc, NPC_OUTFITS))),
        "fnt_note");
}

// ---- gift list ----

void obj_npc_gift_select::on_create() {
  eng::World& w = world();
  const double ids[4] = {global.npc_item_NPC1, global.npc_item_NPC2, global.npc_item_NPC3, global.npc_item_NPC4};
  for (int k = 0; k < 4; ++k) {
    // Desktop puts the four in a row from x - 345 to x + 345. Phones use two rows of two, so k = 3
    // stands at x + 140 and y + 170.
    const double gx = desktop() ? x + (k - 1.5) * 230 : x + ((k % 2) ? 140 : -140);
    const double gy = desktop() ? y + 30 : y + (k < 2 ? -90 : 170);
    auto& g = w.create<obj_npc_gift_food>(gx, gy, depth() - 1);
    // A stored id below 1 still gets a button, but its release handler ignores it.
    g.gift = static_cast<int>(ids[k]);
  }
  scp_place_close(x + 470, y - 220, x + 270, y - 330, depth() - 1);
}

void obj_npc_gift_select::on_destroy() {
  world().destroy_all<obj_npc_gift_food>();
  restore_screen_close();
}

void obj_npc_gift_select::on_draw(eng::Canvas& c) {
  c.rect(0, 0, global.ww, global.hh, eng::c_black, 0.4);
  if (desktop()) {
    panel(c, x, y, 1000, 520);
    label(c, x, y - 190, "A gift for " + npc_name(npc), "fnt_heading");
  } else {
    panel(c, x, y + 30, 600, 760);
    label(c, x, y - 290, "A gift for " + npc_name(npc), "fnt_heading");
  }
}

void obj_npc_gift_food::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_panel_200x220";
  image_speed = 0;
}

// Remembers the gift and the shopkeeper in globals and asks for confirmation. Nothing is paid
// here; that waits for the prompt's yes.
void obj_npc_gift_food::on_left_release() {
  if (instance_exists("obj_basic_prompt") || global.gameIsPaused != 0 || global.buttonsPause != 0) return;
  const std::string area = global.menuArea;
  if (area.rfind("NPC Gift ", 0) != 0 || gift < 1) return;
  global.itemNPCGiftTempID = gift;
  // "NPC Gift " is nine characters long, so "NPC Gift Zoey" leaves "Zoey", which npc_id later
  // turns into 3.
  global.itemNPCSelect = area.substr(9);
  scp_snd_btn_click();
  scp_basic_prompt("NPC Gift Food");
}

void obj_npc_gift_food::on_draw(eng::Canvas& c) {
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite("spr_panel_200x220", 0, d);
  d.y = y - 40;
  d.blend = btnPressed == 1 ? eng::make_colour(255, 235, 150) : eng::c_white;
  c.sprite("spr_npc_gift", 0, d);
  label(c, x, y + 30, npc_gift_name(gift), "fnt_note");
  d.x = x - 30;
  d.y = y + 75;
  // The same draw record is used for all three sprites, so the press tint has to be cleared or the
  // feather would take it too.
  d.blend = eng::c_white;
  d.xscale = d.yscale = 0.6;
  c.sprite("spr_hud_feather", 0, d);
  label(c, x + 15, y + 75, std::to_string(static_cast<int>(npc_gift_price(gift))), "fnt_main");
}

// ---- registration ----

void install_shopkeepers() {
  ScreenRegistration picker = scp_main_menu_screen<obj_npc_menu>("obj_npc_menu", "NPC Menu");
  picker.back_close_sound = false;
  picker.menu = scp_menu_slot<obj_btn_npc>("obj_btn_npc", MenuOffset{225, 60}, MenuOffset{230, 10});
  // The key is the one obj_npc_gift_food passes to scp_basic_prompt.
  picker.answers = {{"NPC Gift Food", [](obj_basic_prompt_yes&) { scp_npc_item_give_food(); }}};
  scp_register(std::move(picker));

  // The shortcuts other screens place.
  auto shortcut = [](const std::string& type, ScreenFactory make) {
    ScreenRegistration r;
    r.type = type;
    r.make = std::move(make);
    scp_register(std::move(r));
  };
  shortcut("obj_birds_btn_vorav", scp_maker<obj_birds_btn_vorav>());
  shortcut("obj_inv_btn_zoey", scp_maker<obj_inv_btn_zoey>());
  shortcut("obj_nest_btn_ima", scp_maker<obj_nest_btn_ima>());
  shortcut("obj_npc_btn_violet", scp_maker<obj_npc_btn_violet>());

  // Each shopkeeper's screen, its way in and its ways back.
  for (int npc = 1; npc <= kNpcCount; ++npc) {
    const std::string name = npc_name(npc), type = npc_screen_type(npc);
    ScreenRegistration r;
    r.type = type;
    // The place and depth handed in are ignored, because create_screen_of sets its own. `npc` is
    // captured by value since the lambda outlives the loop.
    r.make = [npc](double, double, int) { return create_screen_of(npc); };
    if (npc == 1) r.tier = 3;  // Josie's screen opens over the photos
    r.area = "NPC " + name;
    r.back = [npc, name] {
      // Shopkeeper 6 has no home screen, hence the empty last entry below, and always returns to
      // the picker.
      if (npc == 6 || global.npcMenuOrigin != 0) {
        global.npcMenuOrigin = 0;
        scp_fade_transition("NPC Menu From " + name, kFadeBlack, 0.1);
        return;
      }
      static const char* kHomes[kNpcCount] = {"Photos From Josie", "Birds From Vorav", "Inv From Zoey",
                                              "Inv From Dom",      "Nest From NPC Ima", ""};
      scp_fade_transition(kHomes[npc - 1], kFadeBlack, 0.1);
      if (npc == 1) {
        // The area and tier of the photo menu are set at once here, without waiting for the fade.
        global.menuArea = "Main Photo Menu";
        global.menuTier = 2;
      }
      if (npc == 5) global.menuArea = "Nest";
    };
    // Opening: what the screen is opened over goes at full cover.
    r.fades.push_back({"NPC " + name, [npc](obj_fade_transition&) {
                         if (npc != 1) scp_ads_popup_show();
                         static const char* kFrom[kNpcCount] = {"obj_photos", "obj_birds", "obj_shop", "obj_inv", "", ""};
                         // An empty entry means that the home screen stays alive underneath.
                         // Shopkeeper 5 relies on this, as the way back to the nest creates no
                         // screen.
                         if (kFrom[npc - 1][0] != '\0') destroy_named(kFrom[npc - 1]);
                         // Goes before the new screen is made: the picker's on_destroy clears the
                         // close buttons and would take the new screen's with it.
                         destroy_named("obj_npc_menu");
                         if (npc != 2 && npc != 4) scp_switch_bg("Main Menu");
                         create_screen_of(npc);
                       }});
    r.fades.push_back({"NPC Menu From " + name, [type](obj_fade_transition&) {
                         scp_ads_popup_show();
                         destroy_named(type);
                         scp_create_screen("obj_npc_menu", global.ww / 2, global.hh / 2, kNpcScreenDepth + 5);
                         destroy_named("obj_main_menu");
                         scp_switch_bg("Main Menu");
                         global.menuTier = 2;
                       }});
    scp_register(std::move(r));

    // The profile card and the gift list: back to her screen.
    scp_register_back_step("NPC Profile " + name, [name] {
      // The card's on_destroy puts the screen's close button back; setting the area then makes the
      // options answer again.
      destroy_named("obj_npc_profile");
      global.menuArea = "NPC " + name;
    });
    scp_register_back_step(
        "NPC Gift " + name,
        [name] {
          destroy_named("obj_npc_gift_select");
          global.menuArea = "NPC " + name;
        },
        false);
  }

  // The ways back to where each screen was opened from ("Photos From Josie" is the photo menu's).
  scp_fade_register_action("Birds From Vorav", [](obj_fade_transition&) {
    scp_create_screen("obj_birds", global.ww / 2, global.hh / 2, kMainMenuDepth);
    destroy_named("obj_npc_vorav");
  });
  scp_fade_register_action("Inv From Zoey", [](obj_fade_transition&) {
    destroy_named("obj_npc_zoey");
    // Despite the key's "Inv", this way leads back to the shop, the screen that opening Zoey's
    // from there had removed.
    scp_create_screen("obj_shop", global.ww / 2, global.hh / 2, kMainMenuDepth);
    destroy_named("obj_main_menu");
    scp_switch_bg("Shop");
    global.menuTier = 2;
  });
  // The background isn't switched here, just as opening Dom's screen leaves it alone.
  scp_fade_register_action("Inv From Dom", [](obj_fade_transition&) {
    destroy_named("obj_npc_dom");
    scp_create_screen("obj_inv", global.ww / 2, global.hh / 2, kMainMenuDepth);
    destroy_named("obj_main_menu");
    global.menuTier = 2;
  });
  scp_fade_register_action("Nest From NPC Ima", [](obj_fade_transition&) {
    destroy_named("obj_npc_ima");
    // Opening Ima's screen had switched the background to "Main Menu", so it has to be changed
    // back. The back step has already set the area to "Nest".
    scp_switch_bg("Nest");
  });
}

}  // namespace game
