// The seasonal sets: the grant tables, "sets.dat", the 300-shiny purchase,
// the re-grant of an owned set, and the set buttons' status from a loopback
// status server (good, withdrawn, odd, missing, failing and slow answers).
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/garden/garden_styles.h"
#include "game/globals.h"
#include "game/shop/item_catalogue.h"
#include "game/shop/item_columns.h"
#include "game/shop/recolor_lists.h"
#include "game/shop/sets.h"
#include "platform/http.h"
#include "support/harness.h"
#include "support/loopback.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

// Both ends are included and ids come out ascending: range(192, 199) gives eight ids, and a
// greater than b gives an empty list.
std::vector<int> range(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

// Fixture with an open room and loaded catalogues. Some tests call SetUp again inside a loop to
// get fresh ownership for each case. That reload does not touch the sets file on disk: one test
// below counts on the file staying, another removes it by hand.
class Sets : public ::testing::Test {
 protected:
  void SetUp() override {
    test::open_empty_room(h.world(), false);
    test::load_item_catalogues();
    scp_gardendb();
  }
  // Collects the catalogue rows whose cell in the given column is a number above zero. Row 0 is
  // skipped because it holds no item, and cells that are not numbers are passed over before num()
  // reads them. A count of 4 and a count of 1 look the same here, so exact quantities need their
  // own check. The result is ascending, which the comparisons below depend on.
  std::vector<int> owned(const eng::Table& t, int col) {
    std::vector<int> v;
    for (int r = 1; r < t.height(); ++r)
      if (t.get(r, col).is_real() && t.num(r, col) > 0) v.push_back(r);
    return v;
  }
  test::Harness h;
};

TEST_F(Sets, TheFourTablesArePinned) {
  struct Want {
    const char* name;
    int id, garden;
    std::vector<int> toys, unlocked, held;
    int button;
    const char* popup;
  };
  // The Lovely hats have gaps, so three runs are joined: 192 to 199, 201 to 204 and 210 to 212,
  // fifteen ids in all. Hats 200 and 205 to 209 are not part of the set. The vectors are compared
  // with their order, so the runs must be appended in the table's order.
  std::vector<int> lovely_hats = range(192, 199);
  for (int i : range(201, 204)) lovely_hats.push_back(i);
  for (int i : range(210, 212)) lovely_hats.push_back(i);
  std::vector<int> lovely_toys = range(156, 162);
  lovely_toys.push_back(168);
  const Want want[] = {
      {"Spooky", 1, 5, {128, 129, 130, 131, 132}, range(151, 166), {151, 154, 157, 159, 162, 165}, 1, "Spooky Set Buy"},
      {"Jolly", 2, 6, {133, 136, 137, 141, 142}, range(172, 187), {172, 173, 174, 175, 176, 177}, 2, "Jolly Set Buy"},
      {"Lovely", 3, 8, lovely_toys, lovely_hats, {192, 193, 199, 201, 204, 210}, 1, "Lovely Set Buy"},
      {"Lucky", 4, 9, {181, 185, 189, 193, 194}, range(225, 230), range(225, 230), 2, "Lucky Set Buy"},
  };
  ASSERT_EQ(seasonal_sets().size(), 4u);
  for (const Want& w : want) {
    SCOPED_TRACE(w.name);
    const SeasonalSet* s = seasonal_set(w.id);
    // An ASSERT, not an EXPECT, because the lines below read through the pointer.
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->name, w.name);
    EXPECT_EQ(s->garden, w.garden);
    EXPECT_EQ(s->toys, w.toys);
    EXPECT_EQ(s->hats_unlocked, w.unlocked);
    EXPECT_EQ(s->hats_held, w.held);
    EXPECT_EQ(s->button, w.button);
    EXPECT_STREQ(s->popup, w.popup);
  }
  // The ids run from 1 to 4; the neighbours on both sides must give null instead of a wrong entry.
  EXPECT_EQ(seasonal_set(0), nullptr);
  EXPECT_EQ(seasonal_set(5), nullptr);
}

TEST_F(Sets, AGrantChangesExactlyItsItemsAndIsRemembered) {
  for (const SeasonalSet& s : seasonal_sets()) {
    SCOPED_TRACE(s.name);
    // Reloads the catalogues so each set is measured from a fresh start, while the sets file keeps
    // the earlier grants. The zero expected from scp_set_check below therefore also shows that
    // granting one set does not mark the next one as owned.
    SetUp();
    const auto toys0 = owned(global.itemToys, TOY_OWNED);
    const auto hats0 = owned(global.itemHats, HAT_OWNED);
    const auto held0 = owned(global.itemHats, HAT_QUANTITY);
    const double f = global.feathers, sf = global.sfeathers;
    EXPECT_EQ(scp_set_check(s.name), 0);
    scp_set_ownage(s.award_id);
    // Builds the expected list as the union of what was owned before and what the set adds.
    // Sorting matches the ascending order of owned(), and dropping duplicates covers an item that
    // was owned already and is also in the set.
    auto grown = [](std::vector<int> before, const std::vector<int>& add) {
      for (int i : add) before.push_back(i);
      std::sort(before.begin(), before.end());
      before.erase(std::unique(before.begin(), before.end()), before.end());
      return before;
    };
    // Whole lists are compared, so an item granted beyond the table fails just as a missing one
    // does.
    EXPECT_EQ(owned(global.itemToys, TOY_OWNED), grown(toys0, s.toys));
    EXPECT_EQ(owned(global.itemHats, HAT_OWNED), grown(hats0, s.hats_unlocked));
    EXPECT_EQ(owned(global.itemHats, HAT_QUANTITY), grown(held0, s.hats_held));
    // owned() only tells zero from more than zero, so the single copy of each held hat is checked
    // here.
    for (int id : s.hats_held) EXPECT_EQ(global.itemHats.num(id, HAT_QUANTITY), 1);
    EXPECT_EQ(global.gardenArea.num(s.garden, GARDEN_OWNED), 1);
    EXPECT_EQ(global.gardenArea.num(s.garden, GARDEN_AVAILABLE), 1);
    EXPECT_EQ(scp_set_check(s.name), 1);
    // The grant itself is free in both currencies; the price is taken in scp_buy_set, not here.
    EXPECT_EQ(global.feathers, f);
    EXPECT_EQ(global.sfeathers, sf);
  }
  // Every set granted above is in the one file.
  for (const SeasonalSet& s : seasonal_sets()) EXPECT_EQ(scp_set_check(s.name), 1) << s.name;
}

TEST_F(Sets, AMissingOrDamagedFileOwnsNothingAndTheNextGrantWritesIt) {
  EXPECT_FALSE(std::filesystem::exists(h.path(kSetsFile)));
  for (const SeasonalSet& s : seasonal_sets()) EXPECT_EQ(scp_set_check(s.name), 0);
  { std::ofstream(h.path(kSetsFile)) << "garbage"; }
  // A file that cannot be read as sets counts as owning nothing, the same as no file.
  EXPECT_EQ(scp_set_check("Lucky"), 0);
  // The grant has to replace the garbage with a readable file that holds only this set: Lucky
  // turns to 1 while Lovely stays 0.
  scp_set_ownage(4);
  EXPECT_EQ(scp_set_check("Lucky"), 1);
  EXPECT_EQ(scp_set_check("Lovely"), 0);
  EXPECT_EQ(scp_set_check("lucky"), 0);  // keys are case-sensitive
}

// Held hats are topped up to at least one copy, not set to one and not increased by one. Hat 192
// keeps its 4, hat 193 goes from 0 back to 1, and hat 199, still at 1 from the first grant, does
// not become 2.
TEST_F(Sets, AReGrantKeepsBoughtCopiesOfHeldHats) {
  scp_set_ownage(3);
  global.itemHats.set(192, HAT_QUANTITY, 4);  // bought three more
  global.itemHats.set(193, HAT_QUANTITY, 0);  // sold the last one
  global.sfeathers = 50;
  scp_set_ownage(3);  // granted again through a gift
  EXPECT_EQ(global.itemHats.num(192, HAT_QUANTITY), 4);
  EXPECT_EQ(global.itemHats.num(193, HAT_QUANTITY), 1);
  EXPECT_EQ(global.itemHats.num(199, HAT_QUANTITY), 1);
  EXPECT_EQ(global.sfeathers, 50);
}

TEST_F(Sets, ThePurchaseCostsExactly300AndNeverTwice) {
  struct Case {
    double shiny;
    bool bought;
    // The balance expected after the attempt: 300 - 300 = 0, 299 is one short and stays, 1000 -
    // 300 = 700.
    double left;
  } cases[] = {{300, true, 0}, {299, false, 299}, {1000, true, 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shiny);
    // SetUp leaves this file alone. Without the removal the 299 case would find Lovely still owned
    // from the 300 case before it, and the 1000 case would be refused.
    std::filesystem::remove(h.path(kSetsFile));
    SetUp();
    global.sfeathers = c.shiny;
    // The buttons exist before the purchase, so the purchase itself has to update them while they
    // are live.
    auto& b1 = h.world().create<obj_sets_btn1>(100, 100, 0);
    auto& b2 = h.world().create<obj_sets_btn2>(300, 100, 0);
    EXPECT_EQ(scp_buy_set(3), c.bought);
    EXPECT_EQ(global.sfeathers, c.left);
    EXPECT_EQ(scp_set_check("Lovely"), c.bought ? 1 : 0);
    EXPECT_EQ(global.itemToys.num(168, TOY_OWNED), c.bought ? 1 : 0);
    EXPECT_EQ(b1.setBrought, c.bought ? 1 : 0);  // marked at once
    // Lovely belongs to button 1 in the set table, so the other button must stay unmarked.
    EXPECT_EQ(b2.setBrought, 0);
    // Buying an owned set charges nothing.
    EXPECT_FALSE(scp_buy_set(3));
    // The 1000 case matters most here: 700 would pay for a second set, so it is ownership and not
    // the balance that refuses the sale.
    EXPECT_EQ(global.sfeathers, c.left);
    b1.destroy();
    b2.destroy();
  }
}

TEST_F(Sets, APurchaseRaisesZoeysPopUpOfItsSetAndAnAwardNone) {
  std::vector<std::string> keys;
  // The hook keeps a reference to the local keys vector, which is why the hooks are reset at the
  // end of the test; a later call would otherwise write to a vector that is gone.
  navigation_hooks().npc_popup = [&](const std::string& k) { keys.push_back(k); };
  install_sets();
  award_hooks().set_ownage(2);  // a gift of the Jolly set
  EXPECT_TRUE(keys.empty());
  global.sfeathers = 1500;
  for (int id = 1; id <= 4; ++id) scp_buy_set(id);
  // The Jolly set was owned already: not charged, no pop-up.
  EXPECT_EQ(keys, (std::vector<std::string>{"Spooky Set Buy", "Lovely Set Buy", "Lucky Set Buy"}));
  // Three sets are charged: 1500 - 3 * 300 = 600. A charge for the gifted Jolly set would leave
  // 300.
  EXPECT_EQ(global.sfeathers, 600);
  global.sfeathers = 0;
  // Forgets the owned sets, so the refusal below comes from the empty balance and not from Lovely
  // being owned already.
  std::filesystem::remove(h.path(kSetsFile));
  keys.clear();
  EXPECT_FALSE(scp_buy_set(3));  // short: no pop-up either
  EXPECT_TRUE(keys.empty());
  navigation_hooks() = NavigationHooks{};
}

TEST_F(Sets, TheAwardDialogsSetKindRunsTheGrant) {
  // Connects the award hook to the sets code, so it has to run before the hook is called.
  install_sets();
  award_hooks().set_ownage(2);
  EXPECT_EQ(scp_set_check("Jolly"), 1);
  EXPECT_EQ(global.itemToys.num(133, TOY_OWNED), 1);
}

// The value 2 stands for no answer. Only the exact texts 0 and 1 are taken, so "1.0" and "yes"
// give 2, while spaces around the equals sign and CRLF line ends do no harm. Keys under another
// section are ignored, and a missing key leaves the other one readable.
TEST(SetStatusText, OnlyZeroOrOneCounts) {
  struct Case {
    const char* text;
    int set1, set2;
  } cases[] = {
      {"[sets]\nset1=1\nset2=0\n", 1, 0},
      {"[sets]\nset1 = 0\r\nset2 = 1\r\n", 0, 1},
      {"[sets]\nset1=2\nset2=-1\n", 2, 2},
      {"[sets]\nset1=1.0\nset2=yes\n", 2, 2},
      {"[other]\nset1=1\n", 2, 2},
      {"[sets]\nset2=1\n", 2, 1},
      {"", 2, 2},
      {"<html>500</html>", 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(set_status_from_ini(c.text, "set1"), c.set1);
    EXPECT_EQ(set_status_from_ini(c.text, "set2"), c.set2);
  }
}

// A status server on 127.0.0.1 at a free port serving "/special/setStatus.ini";
// a silent one answers nothing until it is stopped.
class StatusServer {
 public:
  StatusServer(int status, std::string body, bool silent = false) {
    // The handler runs on a server thread after the constructor has returned, so status, body and
    // silent are captured by value.
    svr_.Get("/special/setStatus.ini", [=, this](const httplib::Request&, httplib::Response& res) {
      if (silent) {
        std::unique_lock<std::mutex> lock(mu_);
        // The predicate also covers a request that arrives once stopping_ is set: it returns at
        // once instead of waiting for a notify that has already passed.
        cv_.wait(lock, [&] { return stopping_; });
      }
      res.status = status;
      res.set_content(body, "text/plain");
    });
    svr_.set_keep_alive_max_count(1);  // one request a connection: stop() never waits on an idle one
    port_ = test::start_loopback(svr_, thread_);
  }
  // The order matters. A silent handler has to be woken first, because the server thread cannot
  // finish while a handler still waits, and join() would hang. Joining here, before the members
  // are destroyed, keeps the mutex and the condition variable alive for the handlers that use
  // them.
  ~StatusServer() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      stopping_ = true;
    }
    cv_.notify_all();
    svr_.stop();
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server svr_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool stopping_ = false;
};

TEST_F(Sets, TheButtonsTakeTheirStatusFromTheServer) {
  platform::http_attach(h.world());
  // The game waits a minute for an answer (only a guard here) and less than
  // half a second for the silent server.
  struct Case {
    const char* what;
    int status;
    const char* body;
    bool silent;
    int want1, want2;
  } cases[] = {
      {"on sale and withdrawn", 200, "[sets]\nset1=1\nset2=0\n", false, 1, 0},
      {"no answer value", 200, "[sets]\nset1=2\nset2=0\n", false, 2, 0},
      {"a missing key", 200, "[sets]\nset2=1\n", false, 2, 1},
      {"a failing answer", 500, "[sets]\nset1=1\nset2=1\n", false, 2, 2},
      {"not found", 404, "", false, 2, 2},
      {"no answer in time", 200, "[sets]\nset1=1\nset2=1\n", true, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the buttons are created, as is the address below, because their requests start on
    // creation. The silent case gets 400 ms so that it really times out.
    global.setStatusTimeoutMs = c.silent ? 400 : 60000;
    StatusServer server(c.status, c.body, c.silent);
    global.setStatusUrl = server.base() + "/";
    auto& b1 = h.world().create<obj_sets_btn1>(100, 100, 0);
    auto& b2 = h.world().create<obj_sets_btn2>(300, 100, 0);
    EXPECT_EQ(b1.setStatus, 2);  // no answer before the answer
    // Until the answer (or the time-out) is in; the guard only fails a hang.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Entered only if a request is already pending, so it relies on the buttons having sent theirs
    // while being created. Each pass runs one frame, then sleeps briefly to leave time for the
    // network threads.
    while (platform::http_pending() > 0 && std::chrono::steady_clock::now() < guard) {
      h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    h.frames(2);
    EXPECT_EQ(platform::http_pending(), 0);
    EXPECT_EQ(b1.setStatus, c.want1);
    EXPECT_EQ(b2.setStatus, c.want2);
    // The buttons go before the server, which is stopped at the end of this pass, and the next
    // case creates its own pair.
    b1.destroy();
    b2.destroy();
    h.frames(1);
  }
  // Counterpart of http_attach above, run while the fixture's world still exists.
  platform::http_reset();
}

TEST_F(Sets, WithoutAnAddressTheStatusIsNoAnswerAndATapSaysSo) {
  // With an empty address no request is started at all: after 40 frames the handle is still 0 and
  // nothing is pending, so the status keeps its starting value 2.
  global.setStatusUrl.clear();
  auto& b = h.world().create<obj_sets_btn1>(100, 100, 0);
  h.frames(40);
  EXPECT_EQ(b.setStatus, 2);
  EXPECT_EQ(b.request, 0);
  EXPECT_EQ(platform::http_pending(), 0);
}

// The recolor store's lists.
class RecolorOrder : public Sets {
 protected:
  // Rebuilds the list first, so the result reflects the ownership at the time of the call. The
  // height counts the placeholder row, hence the start at 1.
  std::vector<int> toys() {
    scp_reset_recolor_toys();
    std::vector<int> v;
    for (int r = 1; r < global.invRecolorToysHeight; ++r) v.push_back(static_cast<int>(global.invRecolorToys.whole(r, RECOLOR_TOY_ID)));
    return v;
  }
  std::vector<int> hats() {
    scp_reset_recolor_hats();
    std::vector<int> v;
    for (int r = 1; r < global.invRecolorHatsHeight; ++r) v.push_back(static_cast<int>(global.invRecolorHats.whole(r, RECOLOR_HAT_ID)));
    return v;
  }
  // Clears only the owned flags; the held quantities stay as they were.
  void own_nothing() {
    for (int r = 1; r < global.itemToys.height(); ++r) global.itemToys.set(r, TOY_OWNED, 0);
    for (int r = 1; r < global.itemHats.height(); ++r) global.itemHats.set(r, HAT_OWNED, 0);
  }
};

TEST_F(RecolorOrder, TheTablesHoldTheirGroupsAndEntries) {
  size_t toy_entries = 0, hat_entries = 0;
  for (const RecolorGroup& g : recolor_toy_order()) toy_entries += g.ids.size();
  for (const RecolorGroup& g : recolor_hat_order()) hat_entries += g.ids.size();
  EXPECT_EQ(recolor_toy_order().size(), 51u);
  EXPECT_EQ(toy_entries, 116u);
  EXPECT_EQ(recolor_hat_order().size(), 65u);
  EXPECT_EQ(hat_entries, 120u);
}

TEST_F(RecolorOrder, ListsFollowTheOwnedBases) {
  // The expected ids are in the order of the recolor tables, not sorted: owning toy 168 lists 168
  // first and then 163 to 167 and 169.
  struct Case {
    const char* what;
    std::vector<int> toys_owned, hats_owned;
    std::vector<int> want_toys, want_hats;
  } cases[] = {
      {"nothing owned", {}, {}, {}, {}},
      {"toy 45 guards two groups", {44, 45, 46, 57, 61}, {}, {80, 81, 82, 83, 84, 85, 86, 98, 99, 92, 114, 103}, {}},
      {"toy 168", {168}, {}, {168, 163, 164, 165, 166, 167, 169}, {}},
      {"hat 172 without 174", {}, {172}, {}, {172, 178}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the toys of one case would still be owned in the next and add their groups to
    // its list.
    own_nothing();
    for (int id : c.toys_owned) global.itemToys.set(id, TOY_OWNED, 1);
    for (int id : c.hats_owned) global.itemHats.set(id, HAT_OWNED, 1);
    EXPECT_EQ(toys(), c.want_toys);
    EXPECT_EQ(hats(), c.want_hats);
    // One more than the entries, for the placeholder: nothing owned gives 1, the twelve toys of
    // the second case give 13.
    EXPECT_EQ(global.invRecolorToysHeight, static_cast<int>(c.want_toys.size()) + 1);
  }
  // Row 0 is the placeholder; a listed row copies its catalogue row.
  EXPECT_EQ(global.invRecolorToys.str(0, 0), "No Item");
  EXPECT_EQ(global.invRecolorHats.str(0, 10), "Head");
  // Relies on the last case above, which leaves hat 172 owned and listed in row 1.
  EXPECT_EQ(global.invRecolorHats.get(1, 0), global.itemHats.get(172, 0));
  // Owned with no copy held still guards the group.
  global.itemHats.set(172, HAT_QUANTITY, 0);
  EXPECT_EQ(hats(), (std::vector<int>{172, 178}));
}

TEST_F(RecolorOrder, TheLuckySetListsToys181To194WithFiveSold) {
  own_nothing();
  scp_set_ownage(4);  // the grant rebuilds both lists
  std::vector<int> listed, sold;
  // Reads the list directly instead of through toys(), which would rebuild it and hide a grant
  // that had not.
  for (int r = 1; r < global.invRecolorToysHeight; ++r) {
    const int id = static_cast<int>(global.invRecolorToys.whole(r, RECOLOR_TOY_ID));
    listed.push_back(id);
    // The list row carries the owned flag copied from the catalogue, and that marks a recolor as
    // sold. The five sold here are exactly the toys that the Lucky set grants, out of fourteen
    // listed.
    if (global.invRecolorToys.num(r, TOY_OWNED) == 1) sold.push_back(id);
  }
  EXPECT_EQ(listed, range(181, 194));
  EXPECT_EQ(sold, (std::vector<int>{181, 185, 189, 193, 194}));
  std::vector<int> hat_ids;
  for (int r = 1; r < global.invRecolorHatsHeight; ++r)
    hat_ids.push_back(static_cast<int>(global.invRecolorHats.whole(r, RECOLOR_HAT_ID)));
  EXPECT_EQ(hat_ids, range(225, 230));
}

}  // namespace
