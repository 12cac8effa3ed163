// The news screen, its release-notes panel and the read marker.
#include "game/meta/news.h"

#include <algorithm>

#include "engine/map.h"
#include "engine/protected_file.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/alert_mark.h"
#include "game/frame/back.h"
#include "game/frame/log.h"
#include "game/frame/navigation.h"
#include "game/frame/screen_entry.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/meta/meta_hooks.h"
#include "game/meta/social_bar.h"
#include "platform/url.h"

namespace game {

namespace {

// The border strips lie outside the band, one directly above its top and one directly below its
// bottom.
constexpr double kBorderHeight = 24;

// A note's "#" marks a line break.
std::string with_breaks(std::string s) {
  std::replace(s.begin(), s.end(), '#', '\n');
  return s;
}

}  // namespace

// ---- the screen ----

void obj_news::on_create() {
  eng::World& w = world();
  image_speed = 0;
  global.menuArea = "News";
  const int d = depth() - 5;
  const double top = y - kNewsBandHeight / 2;
  // Clears close buttons left by another screen, so the two made next are the only ones.
  w.destroy_all<obj_btn_close>();
  auto& close = w.create<obj_btn_close>(global.ww - 50, top, d - 1);
  auto& corner = w.create<obj_btn_close>(global.ww - 60, 60, d);
  corner.sprite_index = "spr_ui_btn_back";
  auto& ban = w.create<obj_news_ban>(x, top - 40, d);
  // On a narrow screen the title ribbon shrinks until it ends left of the
  // close button beside it, so neither covers the other.
  double cl, ct, cr, cb, bl, bt, br, bb;
  if (close.bbox(cl, ct, cr, cb) && ban.bbox(bl, bt, br, bb) && br > cl - kNewsBanGap) {
    // With the ribbon at x 270, its right edge at 520 and the close button's left edge at 490,
    // room is 478 - 270 = 208 and half is 250, so the scale becomes 0.832. The check below keeps
    // the scale from reaching zero or turning negative.
    const double room = cl - kNewsBanGap - ban.x, half = br - ban.x;
    if (room > 0 && half > 0) ban.image_xscale = ban.image_yscale = room / half;
  }
  w.create<obj_btn_news_whatsnew>(x, y - 100, d);
  w.create<obj_btn_news_rate>(x, y, d);
  w.create<obj_btn_news_store>(x, y + 100, d);
  scp_social_bar_create(*this);
}

void obj_news::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_news_ban, obj_btn_news, obj_btn_close>();
  scp_social_bar_destroy();
}

void obj_news::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  const double ww = global.ww, top = y - kNewsBandHeight / 2;
  c.rect(0, top, ww, top + kNewsBandHeight, eng::make_colour(250, 236, 204), 1);
  const eng::SpriteInfo* tile = eng::sprites().info("spr_news_tile");
  // The size check also keeps the loops finite, since a tile of zero width or height would never
  // advance them.
  if (tile && tile->width > 0 && tile->height > 0) {
    for (double ty = top; ty < top + kNewsBandHeight; ty += tile->height)
      for (double tx = 0; tx < ww; tx += tile->width) c.sprite("spr_news_tile", 0, {tx, ty});
  }
  // Drawn after the tiles, so the lower strip hides up to 24 units of a last tile row that runs
  // past the band.
  c.sprite_stretched("spr_options_border", 0, 0, top - kBorderHeight, ww, kBorderHeight);
  c.sprite_stretched("spr_options_border", 0, 0, top + kNewsBandHeight, ww, kBorderHeight);
}

void obj_news_ban::on_create() {
  sprite_index = "spr_news_ban";
  image_speed = 0;
}

// ---- the buttons ----

void obj_btn_news::on_step() {
  obj_generic_btn::on_step();
  scp_alert_mark_step(alertSpeed);
}

void obj_btn_news::on_draw(eng::Canvas& c) {
  obj_generic_btn::on_draw(c);
  if (newsCheck == 0) {
    const eng::SpriteInfo* s = eng::sprites().info(sprite_index);
    // Puts the mark near the button's upper right corner: a sprite 240 wide gives x + 110. Without
    // sprite data a half width of 100 is assumed.
    const double half = s ? s->width / 2.0 : 100;
    c.sprite("spr_notify_alert", alertSpeed, {x + half - 10, y - 20});
  }
}

void obj_btn_news::on_left_release() {
  // Buttons under the open panel ignore the release, before even the click sounds.
  if (world().exists<obj_news_whatsnew_info>()) return;
  scp_snd_btn_click();
  act();
}

void obj_btn_news_whatsnew::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_btn_Whats_New";
  // The marker is read once, at creation; 0 makes on_draw show the unread mark.
  newsCheck = scp_check_read_update();
}

void obj_btn_news_whatsnew::act() {
  world().create<obj_news_whatsnew_info>(global.midPosX, global.midPosY, depth() - 20);
  // Opening the panel already counts as reading: the marker is saved now, and newsCheck drops the
  // mark on this button without another read.
  scp_save_read_update();
  newsCheck = 1;
}

void obj_btn_news_rate::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_btn_Rate";
}

// The phone layout stands in for the Android edition here.
void obj_btn_news_rate::act() { platform::open_url(global.urlStoreAndroid); }

void obj_btn_news_store::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_btn_Store";
}

void obj_btn_news_store::act() { platform::open_url(global.urlOnlineShop); }

// ---- the release-notes panel ----

void scp_news_updates(obj_news_whatsnew_info& panel) {
  // Assigning replaces the whole list, so a repeated call adds no duplicates. The "#" marks stay
  // in the text until it is measured or drawn.
  panel.newsUpdate = {
      {"Ver 1.4.6#Gardens load faster and the seed feeders refill as they should after a long break."},
      {"Ver 1.4.5#New hats for the autumn visitors, and the bird journal shows each bird's favourite treat."},
      {"Ver 1.4.4#Two new garden styles: the Mossy Bank and the Lantern Court."},
      {"Ver 1.4.3#Photos keep their stickers when they are saved to the album."},
      {"Ver 1.4.0#Baby birds! Look after an egg in the nest and raise a new friend."},
  };
}

void obj_news_whatsnew_info::on_create() {
  global.menuArea = "Whats New";
  listLeft = kNewsListLeft;
  listTop = global.hh / 2 - kNewsListSize / 2;
  scp_news_updates(*this);
  eng::Canvas& c = world().canvas();
  // Set before measuring, so row heights come from the font that on_draw uses.
  c.set_font("fnt_main");
  double next = listTop + 50;
  std::vector<obj_news_item*> rows;
  for (const auto& note : newsUpdate) {
    const std::string text = note.empty() ? "" : note[0];
    auto& row = world().create<obj_news_item>(listLeft + 100, next, depth() - 1);
    row.newsDesc = text;
    rows.push_back(&row);
    next += c.measure(with_breaks(text), -1, 32).h;
  }
  // At full scroll the last row ends at y 732. With hh 960 the list spans 214 to 746; if next ends
  // at 964, the limit is 232. Few notes can make it negative, which on_step treats as no
  // scrolling.
  list_max_Y = next - kNewsListSize - 200;
  // A second pass, because the limit is known only after every note has been measured.
  for (obj_news_item* row : rows) row->list_max_Y = list_max_Y;
}

void obj_news_whatsnew_info::on_destroy() { world().destroy_all<obj_news_item>(); }

void obj_news_whatsnew_info::on_global_left_press() {
  const eng::InputState& in = world().input();
  if (in.mouse_x < listLeft || in.mouse_x > listLeft + kNewsListSize || in.mouse_y < listTop ||
      in.mouse_y > listTop + kNewsListSize)
    return;
  grab = 1;
  // Keeps the grabbed spot under the pointer: a press at 500 with scrollY 40 stores 540, and
  // moving up to 450 then gives scrollY 90.
  grabFrom = in.mouse_y + scrollY;
}

void obj_news_whatsnew_info::on_global_left_release() { grab = 0; }

void obj_news_whatsnew_info::on_step() {
  // grabFrom is not adjusted when the clamp below takes effect, so a pointer dragged past an end
  // must come back that far before the list moves again.
  if (grab == 1) scrollY = grabFrom - world().input().mouse_y;
  // A list shorter than its area stays at its start.
  scrollY = std::clamp(scrollY, 0.0, std::max(0.0, list_max_Y));
}

void obj_news_item::on_step() {
  // Counted from the row's starting place rather than its last position, so repeated steps cannot
  // add up to a drift.
  if (auto* panel = world().find<obj_news_whatsnew_info>()) y = ystart - panel->scrollY;
}

void obj_news_item::draw_into(eng::Canvas& c, double list_left, double list_top) const {
  // Turns room coordinates into surface coordinates. Rows are created 100 right of the list's
  // edge, so text starts 20 inside it and, wrapped at 480, ends by 500, short of the scroll track
  // at 518.
  c.text(x - 80 - list_left, y - list_top, with_breaks(newsDesc), 1, 1, 480, 32);
}

void obj_news_whatsnew_info::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  const double size = kNewsListSize;
  c.sprite_stretched("spr_news_list_bg", 0, listLeft, listTop, size, size);
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
  c.set_colour(kBrown, 1);
  // Rows are drawn into a surface the size of the list area, so they are clipped to it.
  eng::SurfaceId s = c.surface_create(static_cast<int>(size), static_cast<int>(size));
  const bool into = s && c.surface_set_target(s);
  // Cleared to transparent, so the list background drawn earlier shows between the texts.
  if (into) c.surface_clear(eng::c_black, 0);
  world().for_each<obj_news_item>([&](obj_news_item& row) {
    // The margin is wide because y is only the row's top: a tall note starting above the list can
    // still reach into it.
    if (row.y < -800 || row.y > listTop + size + 800) return;
    if (into) row.draw_into(c, listLeft, listTop);
  });
  if (into) {
    // Drawing must go back to the screen before the surface itself can be drawn there.
    c.surface_reset_target();
    c.surface_draw(s, listLeft, listTop);
  }
  // Made anew for each draw, so it is freed here even when it could not be set as the target.
  if (s) c.surface_free(s);
  // The scroll track and its thumb, then the frame.
  const double track_x = listLeft + size - 14;
  c.rect(track_x, listTop + 8, track_x + 8, listTop + size - 8, kBrown, 0.25);
  // At least 1, so a list that cannot scroll causes no division by zero and its thumb stays at the
  // top.
  const double range = std::max(1.0, list_max_Y);
  const double thumb_h = 60;
  // The thumb travels 532 - 16 - 60 = 456 units; a scroll of 116 out of 232 puts it 228 below its
  // highest place.
  const double thumb_y = listTop + 8 + (size - 16 - thumb_h) * std::clamp(scrollY / range, 0.0, 1.0);
  c.rect(track_x, thumb_y, track_x + 8, thumb_y + thumb_h, kBrown, 0.8);
  c.rect(listLeft, listTop, listLeft + size, listTop + size, kBrown, 1, true);
}

void scp_news_whatsnew_close() {
  scp_snd_btn_click();
  // The rows go too, through the panel's on_destroy.
  eng::world().destroy_all<obj_news_whatsnew_info>();
  global.menuTier = 1;
  global.menuArea = "News";
}

// ---- registration ----

void install_news() {
  ScreenRegistration r = scp_title_overlay<obj_news>("obj_news", "News");
  // Keyed by the menu area the panel sets when it opens, so going back from there returns to the
  // news page instead of leaving it.
  r.more_back = {{"Whats New", scp_back_by_close("obj_news_whatsnew_info", "News", 1)}};
  scp_register(std::move(r));
}

}  // namespace game
