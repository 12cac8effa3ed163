// The screens of the built road, played through on both layouts: every close
// button, shop tab and panel lies whole on the screen, the buy dialog's parts
// stand clear of each other and the mail banner covers no letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/menu_button.h"
#include "game/frame/scroll_list.h"
#include "game/garden/border.h"
#include "game/garden/mail.h"
#include "game/garden/mail_screen.h"
#include "game/garden/seed_menu.h"
#include "game/globals.h"
#include "game/meta/news.h"
#include "game/shop/buy_dialog.h"
#include "game/shop/shop_screen.h"
#include "support/harness.h"

using namespace game;

namespace {

struct Rect {
  double l, t, r, b;
  bool overlaps(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

// The sprite box of an instance, or of a named sprite at a place and scale.
Rect box(const std::string& sprite, double x, double y, double xs = 1, double ys = 1) {
  const eng::SpriteInfo* i = eng::sprites().info(sprite);
  EXPECT_NE(i, nullptr) << sprite;
  if (!i) return {x, y, x, y};
  // A mirrored sprite (a negative scale) still gives a box with left < right.
  const double x1 = x - i->xorig * xs, x2 = x + (i->width - i->xorig) * xs;
  const double y1 = y - i->yorig * ys, y2 = y + (i->height - i->yorig) * ys;
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}
Rect box(const eng::Instance& i) { return box(i.sprite_index, i.x, i.y, i.image_xscale, i.image_yscale); }

void expect_on_screen(const Rect& r, const std::string& what) {
  EXPECT_GE(r.l, 0) << what;
  EXPECT_GE(r.t, 0) << what;
  EXPECT_LE(r.r, global.ww) << what;
  EXPECT_LE(r.b, global.hh) << what;
}

void expect_close_buttons_on_screen(eng::World& w, const std::string& screen) {
  ASSERT_TRUE(w.exists<obj_btn_close>()) << screen;
  w.for_each<obj_btn_close>([&](obj_btn_close& b) { expect_on_screen(box(b), screen + " close button"); });
}

}  // namespace

class ScreenParts : public ::testing::TestWithParam<bool> {
 protected:
  bool phone() const { return GetParam(); }
  // From the splash into the garden, the tutorial declined.
  void to_garden() {
    h.start_game();
    h.frames(130);
    ASSERT_TRUE(h.tap("obj_title_btn", 1));
    h.frames(220);
    ASSERT_TRUE(h.tap("obj_basic_prompt_no"));
    h.frames(320);
  }
  test::Harness h{false, GetParam()};
};

TEST_P(ScreenParts, ShopAndBuyDialog) {
  to_garden();
  eng::World& w = h.world();
  ASSERT_TRUE(h.tap("obj_btn_menu"));
  h.frames(20);
  ASSERT_TRUE(h.tap("obj_btn_shop"));
  h.frames(30);
  ASSERT_TRUE(w.exists<obj_shop>());
  expect_close_buttons_on_screen(w, "shop");
  w.for_each<obj_shop_btn_tab>([&](obj_shop_btn_tab& t) { expect_on_screen(box(t), "tab " + t.label); });
  // The close button covers no tab.
  w.for_each<obj_btn_close>([&](obj_btn_close& b) {
    w.for_each<obj_shop_btn_tab>([&](obj_shop_btn_tab& t) { EXPECT_FALSE(box(b).overlaps(box(t))) << t.label; });
  });
  ASSERT_TRUE(h.tap("obj_shop_item", 3));
  h.frames(15);
  auto* d = w.find<obj_shop_buy>();
  ASSERT_NE(d, nullptr);
  expect_on_screen(box(*d), "buy dialog");
  const Rect buy = box("spr_shop_buy_ban", d->x, d->y + kBuyBannerDy, 0.9, 0.9);
  const Rect name = box("spr_shop_item_banner", d->x, d->y + kBuyNameDy, 0.9, 0.9);
  const Rect price = box("spr_shop_price_plate", d->x, d->y + kBuyPriceDy);
  const Rect picture{d->x - kBuyPictureW / 2, d->y + kBuyPictureDy - kBuyPictureH / 2, d->x + kBuyPictureW / 2,
                     d->y + kBuyPictureDy + kBuyPictureH / 2};
  const Rect text{d->x - kBuyTextW / 2, d->y + kBuyTextDy - kBuyTextH / 2, d->x + kBuyTextW / 2,
                  d->y + kBuyTextDy + kBuyTextH / 2};
  EXPECT_FALSE(name.overlaps(price));
  EXPECT_FALSE(name.overlaps(picture));
  EXPECT_FALSE(picture.overlaps(price));
  EXPECT_FALSE(price.overlaps(text));
  w.for_each<obj_shop_buy_yes>([&](obj_shop_buy_yes& yes) { EXPECT_FALSE(box(yes).overlaps(text)); });
  h.frames(1);
  // The dialog's own close button: on the screen and off the "Buy?" ribbon.
  int dialog_closes = 0;
  w.for_each<obj_btn_close>([&](obj_btn_close& b) {
    if (b.depth() >= d->depth()) return;
    ++dialog_closes;
    expect_on_screen(box(b), "buy dialog close button");
    EXPECT_FALSE(box(b).overlaps(buy));
  });
  EXPECT_EQ(dialog_closes, 1);
}

TEST_P(ScreenParts, SeedMenuAndMailScreen) {
  to_garden();
  eng::World& w = h.world();
  ASSERT_TRUE(h.tap("obj_food", 1));
  h.frames(15);
  auto* seeds = w.find<obj_fill_food>();
  ASSERT_NE(seeds, nullptr);
  expect_on_screen(box(*seeds), "seed menu");
  // On a phone the panel's corner lies under the menu button, whose close look
  // closes the panel: the panel adds no second X there.
  if (phone()) {
    EXPECT_FALSE(w.exists<obj_btn_close>());
    ASSERT_TRUE(w.exists<obj_btn_menu>());
    EXPECT_EQ(w.find<obj_btn_menu>()->sprite_index, "spr_ui_btn_close");
  } else {
    expect_close_buttons_on_screen(w, "seed menu");
  }
  for (const char* part : {"obj_fill_food_btn_larrow", "obj_fill_food_btn_rarrow", "obj_btn_fill_food"})
    for (eng::Instance* i : w.by_type_name(part)) expect_on_screen(box(*i), part);
  // The seed meter lies inside the panel's border, clear of the left arrow.
  {
    const SeedMeterBox m = scp_seed_meter_box(*seeds);
    const Rect meter{m.l, m.t, m.r, m.b};
    const Rect panel = box(*seeds);
    constexpr double kBorder = 8;  // the panel's outline and a little air
    EXPECT_GE(meter.l, panel.l + kBorder);
    EXPECT_LE(meter.r, panel.r - kBorder);
    EXPECT_GE(meter.t, panel.t + kBorder);
    EXPECT_LE(meter.b, panel.b - kBorder);
    for (eng::Instance* a : w.by_type_name("obj_fill_food_btn_larrow")) EXPECT_FALSE(meter.overlaps(box(*a)));
  }
  ASSERT_TRUE(h.tap(phone() ? "obj_btn_menu" : "obj_btn_close"));
  h.frames(15);
  EXPECT_FALSE(w.exists<obj_fill_food>());
  // A letter waits; the mail screen opens from the mailbox.
  global.birdsMail.set(1, MAIL_BIRD, 3);
  global.birdsMail.set(1, MAIL_NAME, "Clover");
  global.birdsMail.set(1, MAIL_FEATHERS, 5);
  global.birdsMail.set(1, MAIL_MESSAGE, "Hello!");
  global.birdsMail.set(1, MAIL_WAITING, 1);
  scp_mailbox_exist_impl();
  h.frames(40);
  auto* box_icon = w.find<obj_mail_box>();
  ASSERT_NE(box_icon, nullptr);
  expect_on_screen(box(*box_icon), "mailbox");
  ASSERT_TRUE(h.tap("obj_mail_box"));
  h.frames(40);
  auto* mail = w.find<obj_mail>();
  ASSERT_NE(mail, nullptr);
  auto* banner = w.find<obj_mail_banner>();
  ASSERT_NE(banner, nullptr);
  // The banner ends above the list's frame, so it covers no letter.
  EXPECT_LE(box(*banner).b, mail->scrollSurf_Y);
  expect_on_screen(box(*banner), "mail banner");
}

TEST_P(ScreenParts, NewsOverTheTitle) {
  h.start_game();
  h.frames(130);
  eng::World& w = h.world();
  w.create<obj_news>(global.midPosX, global.midPosY, -100);
  h.frames(2);
  expect_close_buttons_on_screen(w, "news");
  // No close button covers the title ribbon, on either layout.
  ASSERT_FALSE(w.by_type_name("obj_news_ban").empty());
  w.for_each<obj_btn_close>([&](obj_btn_close& b) {
    for (eng::Instance* ban : w.by_type_name("obj_news_ban")) {
      EXPECT_FALSE(box(b).overlaps(box(*ban))) << b.sprite_index;
      expect_on_screen(box(*ban), "news ribbon");
    }
  });
}

TEST_P(ScreenParts, BorderSwitchAndPicker) {
  if (phone()) GTEST_SKIP() << "the border is the desktop's";
  to_garden();
  eng::World& w = h.world();
  ASSERT_TRUE(h.tap("obj_btn_menu"));
  h.frames(20);
  ASSERT_TRUE(h.tap("obj_btn_customize"));
  h.frames(30);
  ASSERT_TRUE(h.tap("obj_border_toggle"));
  h.frames(10);
  auto* picker = w.find<obj_border_btn>();
  ASSERT_NE(picker, nullptr);
  double l, t, r, b;
  ASSERT_TRUE(picker->bbox(l, t, r, b));
  const Rect card{l, t, r, b};
  // A card wide enough to tell one style's border from another, not a sliver,
  // with its arrows beside it and whole on the screen.
  EXPECT_GE(card.r - card.l, 100);
  expect_on_screen(card, "border picker");
  for (const char* a : {"obj_border_larrow", "obj_border_rarrow"})
    for (eng::Instance* i : w.by_type_name(a)) EXPECT_FALSE(box(*i).overlaps(card)) << a;
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenParts, ::testing::Values(false, true),
                         [](const auto& i) { return std::string(i.param ? "Phone" : "Desktop"); });
