// The news screen, its release-notes panel and the read marker.
#include <gtest/gtest.h>

#include <string>

#include "engine/files.h"
#include "engine/map.h"
#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/frame/back.h"
#include "game/globals.h"
#include "game/meta/news.h"
#include "game/saves/delete.h"
#include "platform/url.h"
#include "support/harness.h"

using namespace game;

namespace {

// Opens the news screen over the title room. `menuArea` is set before the screen is created, and
// "Title Screen" is the area the tests expect back once it closes. The world owns the returned
// object, so the reference is dead after that close.
obj_news& open_news(test::Harness& h) {
  h.world().start_room("rm_title_mobile");
  h.frames(1);
  global.menuArea = "Title Screen";
  return h.world().create<obj_news>(global.midPosX, global.midPosY, -10);
}

}  // namespace

TEST(NewsMarker, ReadsOnlyThisVersionsMarker) {
  test::Harness h;
  struct Case {
    const char* what;
    int want;
  } cases[] = {{"no file", 0}, {"other version", 0}, {"no version key", 0}, {"damaged", 0}, {"this version", 1}};
  for (const auto& c : cases) {
    const std::string what = c.what;
    // Each case starts without a file, so nothing written by the case before can decide its
    // result.
    scp_delete_file("newsCheck.dat");
    eng::Map m;
    if (what == "other version") m.put("version", "Ver 1.4.5");
    // The right version under a slightly wrong key: the marker counts only when the key matches
    // exactly.
    if (what == "no version key") m.put("versions", global.verNo);
    if (what == "this version") m.put("version", global.verNo);
    if (what != "no file") {
      ASSERT_TRUE(eng::write_protected_map("newsCheck.dat", m));
    }
    if (what == "damaged") {
      // Replaces the valid file just written with plain text. The reader has to answer 0, the same
      // as for a missing file.
      ASSERT_TRUE(eng::files::write_atomic("newsCheck.dat", "not a save file"));
    }
    EXPECT_EQ(scp_check_read_update(), c.want) << what;
  }
  scp_delete_file("newsCheck.dat");
  scp_save_read_update();
  EXPECT_EQ(scp_check_read_update(), 1);
  // A wipe of the saved data leaves the marker.
  scp_delete_saved_data();
  EXPECT_EQ(scp_check_read_update(), 1);
}

TEST(NewsScreen, WhatsNewReadsTheNotesAndTheScreenClosesStepByStep) {
  test::Harness h(true, true);
  obj_news& news = open_news(h);
  eng::World& w = h.world();
  EXPECT_EQ(global.menuArea, "News");
  EXPECT_EQ(w.count<obj_btn_close>(), 2);
  auto* whatsnew = w.find<obj_btn_news_whatsnew>();
  auto* rate = w.find<obj_btn_news_rate>();
  auto* store = w.find<obj_btn_news_store>();
  ASSERT_TRUE(whatsnew && rate && store);
  EXPECT_DOUBLE_EQ(rate->y - whatsnew->y, 100);
  EXPECT_DOUBLE_EQ(store->y - rate->y, 100);
  EXPECT_EQ(whatsnew->newsCheck, 0) << "unread on the first start of this version";

  std::vector<std::string> opened;
  // The opener holds a reference to `opened`, so it is taken out again at the end of the test,
  // before that list goes.
  platform::set_url_opener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  h.tap(store->x, store->y);
  EXPECT_EQ(opened, (std::vector<std::string>{global.urlOnlineShop}));

  h.tap(whatsnew->x, whatsnew->y);
  // Reading the notes is recorded twice, on the button for this visit and in the saved marker for
  // later starts.
  EXPECT_EQ(whatsnew->newsCheck, 1);
  EXPECT_EQ(scp_check_read_update(), 1);
  EXPECT_EQ(global.menuArea, "Whats New");
  auto* panel = w.find<obj_news_whatsnew_info>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(w.count<obj_news_item>(), static_cast<int>(panel->newsUpdate.size()));
  auto* first = w.find<obj_news_item>();
  EXPECT_DOUBLE_EQ(first->x, kNewsListLeft + 100);
  // The list is centred on the screen's height, so its top is half its size above the middle, and
  // the first row sits 50 below that.
  EXPECT_DOUBLE_EQ(first->y, global.hh / 2 - kNewsListSize / 2 + 50);
  double rows_bottom = 0;
  w.for_each<obj_news_item>([&](obj_news_item& r) {
    EXPECT_DOUBLE_EQ(r.list_max_Y, panel->list_max_Y);
    rows_bottom = r.y;
  });
  EXPECT_GT(rows_bottom, first->y);

  // While the panel is open the buttons rest.
  opened.clear();
  h.tap(store->x, store->y);
  h.tap(whatsnew->x, whatsnew->y);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(w.count<obj_news_whatsnew_info>(), 1);

  // The first step back closes only the panel and its rows. The handle check shows that the same
  // news screen is still there and was not built again.
  scp_btn_menu_actions();
  EXPECT_EQ(global.menuArea, "News");
  EXPECT_EQ(global.menuTier, 1);
  EXPECT_FALSE(w.exists<obj_news_whatsnew_info>());
  EXPECT_FALSE(w.exists<obj_news_item>());
  EXPECT_TRUE(w.handle(news));

  scp_btn_menu_actions();
  EXPECT_EQ(global.menuArea, "Title Screen");
  EXPECT_FALSE(w.exists<obj_news>());
  EXPECT_FALSE(w.exists<obj_btn_news>());
  EXPECT_FALSE(w.exists<obj_news_ban>());
  EXPECT_FALSE(w.exists<obj_btn_close>());
  platform::set_url_opener(nullptr);
}

TEST(NewsScreen, UnreadMarkCyclesAndReadingTwiceRewritesTheMarker) {
  test::Harness h(true, true);
  scp_save_read_update();
  open_news(h);
  auto* whatsnew = h.world().find<obj_btn_news_whatsnew>();
  ASSERT_NE(whatsnew, nullptr);
  EXPECT_EQ(whatsnew->newsCheck, 1);
  bool wrapped = false;
  // At 0.05 a frame the mark needs 40 frames to get from 0 to 2, so 60 are enough to see it start
  // again. The small margin on the limit allows for rounding in the repeated additions.
  for (int i = 0; i < 60; ++i) {
    const double before = whatsnew->alertSpeed;
    h.frames(1);
    EXPECT_LE(whatsnew->alertSpeed, 2.0 + 1e-9);
    if (whatsnew->alertSpeed < before) {
      wrapped = true;
      EXPECT_GT(before + 0.05, 2) << "the mark's frame starts again only above 2";
      EXPECT_DOUBLE_EQ(whatsnew->alertSpeed, 0);
    }
  }
  EXPECT_TRUE(wrapped);
  // The button already counts as read while the file is gone, so only a tap that writes without
  // looking at that state can bring the marker back.
  scp_delete_file("newsCheck.dat");
  h.tap(whatsnew->x, whatsnew->y);
  EXPECT_EQ(scp_check_read_update(), 1);
}

TEST(NewsScreen, PanelDragStaysInsideItsRange) {
  test::Harness h(true, true);
  open_news(h);
  auto* whatsnew = h.world().find<obj_btn_news_whatsnew>();
  h.tap(whatsnew->x, whatsnew->y);
  auto* panel = h.world().find<obj_news_whatsnew_info>();
  ASSERT_NE(panel, nullptr);
  const double cx = panel->listLeft + 200, cy = panel->listTop + 300;
  h.press(cx, cy);
  h.world().queue_input({eng::InputKind::Move, cx, cy + 400});
  h.frames(1);
  EXPECT_DOUBLE_EQ(panel->scrollY, 0) << "a list cannot move below its start";
  // The same drag goes on without a release, now far past the end of the list. The limit is 0 when
  // the list is shorter than its window, since `list_max_Y` may then be negative.
  h.world().queue_input({eng::InputKind::Move, cx, cy - 5000});
  h.frames(1);
  EXPECT_DOUBLE_EQ(panel->scrollY, std::max(0.0, panel->list_max_Y));
  h.release(cx, cy - 5000);
}
