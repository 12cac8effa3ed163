/*
 * Builds and runs one bird's page in the album: it lays out the boxes, copies the bird's row out
 * of the shared bird table, and draws from that copy. Creating the page object only places its
 * hotspots and buttons; scp_bird_profile_fill must follow to load a bird, and stepping to a
 * neighbour runs the same fill on the same page. Drawing reads the page's fields, so a change in
 * the table shows only after a fill or a matching write to the page. Filling is not read-only,
 * since a favourite hat the bird owns is marked as found and saved. Hotspots and buttons act only
 * at menu tier 3.
 */
#include "game/album/profile.h"

#include <algorithm>
#include <set>

#include "engine/registry.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/album/album_list.h"
#include "game/album/album_order.h"
#include "game/album/profile_layout.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/hearts.h"
#include "game/catalogue/profile_texts.h"
#include "game/frame/ads.h"
#include "game/frame/back.h"
#include "game/frame/feather_counter.h"
#include "game/frame/keyboard.h"
#include "game/frame/log.h"
#include "game/frame/menu_button.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/saves/sections.h"

namespace game {

AlbumHooks& album_hooks() { return eng::reset_value<AlbumHooks>(); }

// The set remembers each text already logged, and insert reports true only for a new one, so a
// button pressed repeatedly logs one line. The reset callback is registered once, on the first
// call, and empties the set so that the same texts can be logged again afterwards.
void album_not_built(const std::string& what) {
  static std::set<std::string> said;
  static const bool reset = eng::add_registry_reset([] { said.clear(); });
  (void)reset;
  if (said.insert(what).second) scp_log("not built: " + what);
}

// Goes through the navigation hook, so the album needs no direct knowledge of who draws the
// pop-up. An empty hook ends in a log line instead of a call, because calling an empty
// std::function throws.
void album_npc_popup(const std::string& key) {
  if (navigation_hooks().npc_popup) {
    navigation_hooks().npc_popup(key);
    return;
  }
  album_not_built("character pop-up \"" + key + "\"");
}

namespace {

// Lets name, town or birthday cells that do not hold text still be shown, by converting them.
std::string text_of(const eng::Value& v) { return v.is_text() ? v.text() : v.to_string(); }

// A favourite's face: found, a silhouette from `gate` hearts, else hidden.
FavFace face_for(bool found, int hearts, int gate) {
  // Being found wins over the gate. With gate 4, a found toy shows in colour even at 0 hearts,
  // while one not found is hidden at 3 hearts and a silhouette at 4.
  if (found) return FavFace::Found;
  return hearts >= gate ? FavFace::Silhouette : FavFace::Hidden;
}

// Removes the page's gift button.
void remove_gift() { eng::world().destroy_all<obj_birds_btn_gift>(); }

// Works in album numbers, not bird ids: the id becomes a number, the number is stepped, and the
// result is turned back into an id for the fill.
void step_to(obj_birds_profile& page, int step) {
  const int here = scp_return_birdNo(page.birdID);
  const int there = album_step_met(here, step);
  // Getting the same number back means there is no other bird to go to, so the page and its gift
  // button stay untouched.
  if (there == here) return;
  remove_gift();
  // The fill works this flag out again for the new bird, so the value set here lasts only until
  // then.
  page.spiritGone = 0;
  scp_bird_profile_fill(page, album_bird_at(there));
}

}  // namespace

// ---- the page ----

std::string obj_birds_profile::shown_name() const { return birdNickname.empty() ? birdName : birdNickname; }

// Uses only the page's position and depth, never the bird, because the fields are still at their
// defaults until the fill. The hotspots are placed once from this layout while on_draw computes
// the layout again from x and y, so moving the page later would leave them behind their boxes.
void obj_birds_profile::on_create() {
  eng::World& w = world();
  global.menuTier = 3;
  global.menuArea = "Bird Profile";
  const ProfileLayout L = profile_layout(x, y);
  // Depths step down from the page's own: at -1020 the hotspots get -1023, the buttons -1024 and
  // the close button -1025. The buttons need a depth of their own because some of them stand on a
  // box that also has a hotspot.
  const int front = depth() - 3;
  scp_bird_profile_tut("Name Box", L.nameX, L.nameY, L.nameW, L.nameH, front);
  scp_bird_profile_tut("Type Box", L.factX[0], L.factY[0], L.factW, L.factH, front);
  scp_bird_profile_tut("Home Box", L.factX[1], L.factY[0], L.factW, L.factH, front);
  scp_bird_profile_tut("Birthday Box", L.factX[2], L.factY[0], L.factW, L.factH, front);
  scp_bird_profile_tut("Quote Box", L.leftX, L.quoteY, L.leftW, L.quoteH, front);
  scp_bird_profile_tut("Fav Toys Box", L.rightX, L.favY[0], L.favW, L.favH, front);
  scp_bird_profile_tut("Fav Treats Box", L.rightX, L.favY[1], L.favW, L.favH, front);
  scp_bird_profile_tut("Fav Hats Box", L.rightX, L.favY[2], L.favW, L.favH, front);
  scp_bird_profile_tut("Gift Box", L.birdX, L.birdY - 30, 120, 130, front);

  w.create<obj_birds_btn_name_edit>(L.nameEditX, L.nameY, front - 1);
  w.create<obj_birds_btn_letter>(L.letterX, L.letterY, front - 1);
  w.create<obj_birds_profile_btn_larrow>(L.bottomX[0], L.bottomY, front - 1);
  w.create<obj_birds_btn_album>(L.bottomX[1], L.bottomY, front - 1);
  w.create<obj_birds_btn_treats>(L.bottomX[2], L.bottomY, front - 1);
  w.create<obj_birds_btn_dressup>(L.bottomX[3], L.bottomY, front - 1);
  w.create<obj_birds_profile_btn_rarrow>(L.bottomX[4], L.bottomY, front - 1);

  // The album list may have left its own close button; clearing first leaves one, at this page's
  // corner.
  w.destroy_all<obj_btn_close>();
  w.create<obj_btn_close>(L.closeX, L.closeY, front - 2);

  // The treats button opens their list at once: its cards, banner and every
  // treat's picture are painted while the profile stands.
  std::vector<std::string> treats = {"spr_scroll_bg", "spr_album_treat_card", "spr_album_received",
                                     "spr_album_treats_ban", "spr_album_number_bg"};
  // Starts at row 1, so row 0 of the treats table is not offered for painting.
  for (int t = 1; t < global.itemGiftsHeight; ++t) treats.push_back(global.itemGifts.get(t, TREAT_SPRITE).to_string());
  w.canvas().paint_offered(treats);
}

// Takes down what on_create put up; the profile buttons are named through their shared base class.
// The feather counter is looked up because it may not exist, and is told to draw again.
void obj_birds_profile::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_birds_tut_popup, obj_profile_btn, obj_btn_close>();
  if (FeatherCounter* c = feather_counter()) c->drawFeathers = 1;
}

// Draws back to front, so the order of the blocks matters: band, backdrop, bird, then boxes with
// their texts. Font, colour and alignment stay set on the canvas between calls, so each block sets
// what it changes.
void obj_birds_profile::on_draw(eng::Canvas& c) {
  const ProfileLayout L = profile_layout(x, y);
  auto pic = [&](const std::string& name, double px, double py, double scale = 1, eng::Colour blend = eng::c_white,
                 double frame = 0) { c.sprite_scaled(name, frame, px, py, scale, blend); };
  // Takes the centre of the box, as the layout gives it, and converts it to the top left corner
  // for the stretched sprite.
  auto box = [&](const std::string& sprite, double cx, double cy, double w, double h) {
    c.sprite_stretched(sprite, 0, cx - w / 2, cy - h / 2, w, h);
  };

  // The band and its borders.
  album_band(c, y - 350, y + 350);

  // The bird on its backdrop.
  pic(backdropSprite, L.birdX, L.backdropY, L.backdropScale);
  // The backdrop stays when the bird is gone; only the figure is left out.
  if (spiritGone == 0) draw_bird_figure(c, look, L.birdX, L.birdY, L.birdScale);

  // Name, number and hearts.
  box("spr_profile_name_box", L.nameX, L.nameY, L.nameW, L.nameH);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_font("fnt_name");
  c.set_colour(kBrown);
  const std::string name = shown_name();
  // Shrinks a long name to the box less 20 pixels and never enlarges a short one. In a box 220
  // wide, a name measuring 400 is drawn at 200 / 400 = 0.5. The inner max keeps an empty name from
  // dividing by zero.
  const double fit = std::min(1.0, (L.nameW - 20) / std::max(1.0, c.measure(name).w));
  c.text(L.nameX, L.nameY, name, fit, fit);
  c.set_font("fnt_small");
  c.text(L.numberX, L.nameY, "No. " + std::to_string(albumNo));
  box("spr_profile_hearts_plate", L.leftX, L.heartsY, L.leftW, 46);
  // With 4 hearts, slots 0 to 3 are full and 4 to 9 empty.
  for (int i = 0; i < 10; ++i)
    pic(i < hearts ? "spr_profile_heart_full" : "spr_profile_heart_empty", L.heartX0 + L.heartStep * i, L.heartsY);

  // Quote and description.
  box("spr_profile_text_box", L.leftX, L.quoteY, L.leftW, L.quoteH);
  c.set_font("fnt_small");
  c.set_colour(kBrown);
  c.text(L.leftX, L.quoteY, "\"" + quote + "\"", 1, 1, L.quoteWrap, 24);
  box("spr_profile_text_box", L.leftX, L.descY, L.leftW, L.descH);
  c.text(L.leftX, L.descY, description, 1, 1, L.descWrap, 23);

  // The fact boxes.
  const std::string titles[6] = {"type", "home", "birthday", "visits", "treats", "hats"};
  const std::string values[6] = {birdType, homeTown, birthday, std::to_string(visits), std::to_string(treatsGiven),
                                 std::to_string(hatsGiven)};
  for (int k = 0; k < 6; ++k) {
    // Two rows of three: k = 4, the treats count, lands in column 1 of row 1. The titles and
    // values arrays share this index, so they must keep the same order.
    const double fx = L.factX[k % 3], fy = L.factY[k / 3];
    box("spr_profile_fact_box", fx, fy, L.factW, L.factH);
    c.set_font("fnt_small");
    c.set_colour(eng::make_colour(79, 190, 236));
    const double ts = std::min(1.0, (L.factW - 10) / std::max(1.0, c.measure(titles[k]).w));
    c.text_outline(fx, fy - 22, titles[k], 2, kBrown, 8, ts, ts);
    c.set_colour(kBrown);
    const double s = std::min(1.0, (L.factW - 12) / std::max(1.0, c.measure(values[k]).w));
    c.text(fx, fy + 14, values[k], s, s);
  }

  // The favourites.
  const std::string favTitles[3] = {"toys", "treats", "hats"};
  // The row index r ties together the titles, these arrays, the layout's favY and the drawing
  // branches below: 0 toys, 1 treats, 2 hats. Reordering one means reordering them all.
  const std::array<Favourite, 3>* rows[3] = {&favToys, &favTreats, &favHats};
  for (int r = 0; r < 3; ++r) {
    box("spr_profile_fav_box", L.rightX, L.favY[r], L.favW, L.favH);
    c.set_font("fnt_small");
    c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
    c.set_colour(kBrown);
    c.text(L.rightX - L.favW / 2 + 14, L.favY[r] - L.favH / 2 + 15, favTitles[r], 0.8, 0.8);
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    for (int k = 0; k < 3; ++k) {
      const Favourite& f = (*rows[r])[static_cast<size_t>(k)];
      // Slots 0, 1 and 2 sit one step left of the centre, on it, and one step right.
      const double px = L.rightX + L.favStep * (k - 1), py = L.favY[r] + 10;
      // A hidden slot shows frame 1 of the plate and skips the item, so nothing of it can be
      // guessed from its shape.
      if (f.face == FavFace::Hidden) {
        pic("spr_profile_fav_plate", px, py, 1, eng::c_white, 1);
        continue;
      }
      pic("spr_profile_fav_plate", px, py);
      // Blending with black turns the same picture into a silhouette, so no second set of sprites
      // is needed.
      const eng::Colour blend = f.face == FavFace::Found ? eng::c_white : eng::c_black;
      if (r == 0) {
        pic(f.back, px, py + 12, 0.3, blend);
        pic(f.front, px, py + 12, 0.3, blend);
      } else if (r == 1) {
        pic(f.front, px, py, 0.6, blend);
      } else {
        // A hat is shown worn by a small plain bird. The bird keeps its colours in both cases; the
        // last argument is what turns black while the hat is not yet found.
        BirdLook mini;
        mini.body = "spr_profile_mini_bird";
        mini.colourLayer.clear();
        mini.hat = f.hat;
        draw_bird_figure(c, mini, px, py + 10, 0.45, FigureFace::Colour, 1,
                         f.face == FavFace::Found ? FigureFace::Colour : FigureFace::Black);
      }
    }
  }

  // Desktop: the side ornaments and the six decorative poses.
  if (global.desktopMode == 1 && spiritGone == 0) {
    for (int side : {-1, 1}) pic("spr_profile_ornament", x + side * 380, y - 40);
    for (int k = 0; k < 6; ++k) {
      // Poses 0 to 2 go left and 3 to 5 right, moving outwards and down. For k = 4 the column is
      // 1, giving x + 630 and y - 20.
      const double px = x + (k < 3 ? -1 : 1) * (490 + 140 * (k % 3)), py = y - 170 + 150 * (k % 3);
      BirdLook pose;
      pose.body = poseSprites[static_cast<size_t>(k)];
      pose.colourLayer = poseColours[static_cast<size_t>(k)];
      // The decorative birds share the page bird's tint but wear no hat taken from its look.
      pose.tint = look.tint;
      draw_bird_figure(c, pose, px, py, 1);
    }
  }
}

// ---- filling ----

int scp_bird_profile_fav_hat(int birdID, int hatID, int flagColumn) {
  // The flag is checked before the inventory, so a hat once marked stays found whatever the
  // inventory says later, and the table is saved only on the first discovery.
  if (global.bird.whole(birdID, flagColumn) == 1) return 1;
  // Id 0 or below means no hat in this slot and must not be used as an inventory column.
  if (hatID > 0 && global.birdHatInv.whole(birdID, hatID) == 1) {
    global.bird.set(birdID, flagColumn, 1);
    scp_data_save("birdData");
    return 1;
  }
  return 0;
}

void scp_bird_profile_poses(obj_birds_profile& page) {
  std::vector<std::string> poses = {"idle", "idle_peck", "act_fly", "idle_nap", "idle_lookur", "idle_lookdl"};
  eng::Random& rnd = eng::world().random();
  // Shuffles in place from the last slot down, swapping each with one picked by a random index.
  // Swapping keeps all six poses, so none appears twice.
  for (size_t i = poses.size() - 1; i > 0; --i)
    std::swap(poses[i], poses[static_cast<size_t>(rnd.range(0, static_cast<long long>(i)))]);
  for (size_t k = 0; k < 6; ++k) {
    // The body sprite is specific to the bird, while the colour layer belongs to the pose alone.
    page.poseSprites[k] = "spr_bird_" + poses[k] + "_" + std::to_string(page.birdID);
    page.poseColours[k] = "spr_bcolor_" + poses[k];
  }
}

void scp_bird_profile_fill(obj_birds_profile& page, int birdID) {
  const eng::Table& b = global.bird;
  page.birdID = page.birdUniqueID = birdID;
  global.tempBirdID = birdID;
  page.birdName = text_of(b.get(birdID, BIRD_NAME));
  const eng::Value& nick = b.get(birdID, BIRD_NICKNAME);
  // A cell that holds no text counts as no nickname, which makes shown_name fall back to the
  // bird's name.
  page.birdNickname = nick.is_text() ? nick.text() : std::string();
  page.albumNo = scp_return_birdNo(birdID);
  page.metState = static_cast<int>(b.whole(birdID, BIRD_MET));
  page.visits = static_cast<int>(b.whole(birdID, BIRD_VISITS));
  page.treatsGiven = static_cast<int>(b.whole(birdID, BIRD_TREATS_GIVEN));
  page.hatsGiven = static_cast<int>(b.whole(birdID, BIRD_HATS_GIVEN));
  const int hearts = scp_return_heart_level(b.num(birdID, BIRD_FRIEND_POINTS));
  page.hearts = hearts;
  page.look = bird_look(birdID);
  page.backdropSprite = text_of(b.get(birdID, BIRD_BACKDROP));
  page.description = scp_bird_desc_get(birdID);
  page.letter = scp_bird_letter_get(birdID);
  page.homeTown = hearts >= 1 ? text_of(b.get(birdID, BIRD_TOWN)) : "???";
  page.birdType = hearts >= 2 ? text_of(b.get(birdID, BIRD_TYPE)) : "???";
  page.birthday = hearts >= 3 ? text_of(b.get(birdID, BIRD_BIRTHDAY)) : "???";
  page.quote = hearts >= 7 ? scp_bird_quote_get(birdID) : "???";

  const eng::Table& toys = global.itemToys;
  const eng::Table& treats = global.itemGifts;
  for (size_t k = 0; k < 3; ++k) {
    Favourite& t = page.favToys[k];
    // The slot is cleared before refilling, so nothing of the previous bird's favourite remains
    // after a step.
    t = Favourite{};
    t.id = static_cast<int>(b.whole(birdID, BIRD_FAV_TOYS[k]));
    // The found flag sits in the column right after the favourite's id, for toys, treats and hats
    // alike.
    t.face = face_for(b.whole(birdID, BIRD_FAV_TOYS[k] + 1) == 1, hearts, 4);
    t.back = text_of(toys.get(t.id, TOY_SPRITE_BACK));
    t.front = text_of(toys.get(t.id, TOY_SPRITE_FRONT));

    Favourite& g = page.favTreats[k];
    g = Favourite{};
    g.id = static_cast<int>(b.whole(birdID, BIRD_FAV_TREATS[k]));
    g.face = face_for(b.whole(birdID, BIRD_FAV_TREATS[k] + 1) == 1, hearts, 5);
    g.front = text_of(treats.get(g.id, TREAT_SPRITE));

    Favourite& h = page.favHats[k];
    h = Favourite{};
    h.id = static_cast<int>(b.whole(birdID, BIRD_FAV_HATS[k]));
    h.face = face_for(scp_bird_profile_fav_hat(birdID, h.id, BIRD_FAV_HATS[k] + 1) == 1, hearts, 6);
    h.hat = hat_look(h.id);
  }
  scp_bird_profile_poses(page);

  page.spiritGone = birdID == 1 && story_bird_gone() ? 1 : 0;
  // Removed on every fill and created again only at enough hearts, so there is never a second gift
  // button and none left over from another bird.
  remove_gift();
  if (hearts >= kGiftHearts) {
    const ProfileLayout L = profile_layout(page.x, page.y);
    auto& gift = eng::world().create<obj_birds_btn_gift>(L.giftX, L.giftY, page.depth() - 5);
    gift.birdID = birdID;
    gift.received = b.whole(birdID, BIRD_REWARD_RECEIVED) == 1 ? 1 : 0;
  }
}

void scp_bird_profile_next_page(obj_birds_profile& page) { step_to(page, 1); }
void scp_bird_profile_prev_page(obj_birds_profile& page) { step_to(page, -1); }

void scp_open_bird_profile_from_garden(int birdID) {
  eng::World& w = eng::world();
  global.lastOptionFrom = "";
  // The album list is created before the page, and the page is filled only once it exists.
  w.create<obj_birds>(global.ww / 2, global.hh / 2, kAlbumDepth);
  auto& page = w.create<obj_birds_profile>(global.ww / 2, global.hh / 2, kProfileDepth);
  scp_bird_profile_fill(page, birdID);
  global.menuTier = 3;
  global.menuArea = "Bird Profile";
  scp_ads_banner_show();
  scp_ad_menu_y_MENU();
}

// Trims, cuts, trims again, then stores the result on the page and in the table so that both agree
// without a new fill. "  Little Bird Joe" is trimmed, cut to the 12 characters "Little Bird ", and
// ends as "Little Bird".
void scp_bird_set_nickname(obj_birds_profile& page, const std::string& text) {
  // Compares single bytes with ASCII blanks; bytes of a multi-byte UTF-8 character never match, so
  // trimming cannot split one.
  const auto blank = [](unsigned char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
  size_t a = 0, e = text.size();
  while (a < e && blank(static_cast<unsigned char>(text[a]))) ++a;
  while (e > a && blank(static_cast<unsigned char>(text[e - 1]))) --e;
  std::string nick = text.substr(a, e - a);
  // Measured in characters rather than bytes, so accented letters do not use up the limit faster.
  if (utf8_length(nick) > static_cast<size_t>(kNicknameLimit)) nick = utf8_prefix(nick, kNicknameLimit);
  // A nickname cut in the middle may end in a blank.
  while (!nick.empty() && blank(static_cast<unsigned char>(nick.back()))) nick.pop_back();
  // The fallback comes after the cut, so a bird's own name is stored whole even when it is longer
  // than the limit.
  if (nick.empty()) nick = page.birdName;
  page.birdNickname = nick;
  global.bird.set(page.birdID, BIRD_NICKNAME, nick);
  scp_data_save("birdData");
}

// ---- help hotspots ----

obj_birds_tut_popup& scp_bird_profile_tut(const std::string& key, double x, double y, double w, double h, int depth) {
  auto& t = eng::world().create<obj_birds_tut_popup>(x, y, depth);
  t.key = key;
  // Half sizes are kept because hit measures from the centre: a 120 by 130 box reaches 60 to each
  // side and 65 up and down.
  t.halfW = w / 2;
  t.halfH = h / 2;
  return t;
}

bool obj_birds_tut_popup::hit(double px, double py) const {
  // The comparisons are strict, so a point exactly on the edge misses.
  return px > x - halfW && px < x + halfW && py > y - halfH && py < y + halfH;
}

// At another tier the release is ignored silently. At tier 3 the click sounds first, and a pause
// or an open dialog then holds back only the pop-up.
void obj_birds_tut_popup::on_left_release() {
  if (global.menuTier != 3) return;
  scp_snd_btn_click();
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || scp_modal_dialog_present()) return;
  album_npc_popup(key);
}

}  // namespace game
