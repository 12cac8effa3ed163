// The character pop-up: its pages, its typing and page turns, its close and
// what the close pays, and the pages of every key the game raises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/screen_stand_ins.h"
#include "game/frame/prompt.h"
#include "game/globals.h"
#include "game/people/popup.h"
#include "game/saves/sections.h"
#include "support/harness.h"

using namespace game;

namespace {

struct Garden {
  test::Harness h{true};
  Garden() {
    h.world().start_room("rm_birds_desktop");
    test::quiet_garden_room();
    scp_close_prompts();  // the new game's "Tutorial Start"
    global.gameIsPaused = 0;
    global.tutorialOn = 0;
    global.tutorialStage = 0;
  }
  obj_npc_popup_control* pop() { return h.world().find<obj_npc_popup_control>(); }
  // Presses and releases away from every button.
  void click() { h.tap(960, 60); }
};

}  // namespace

TEST(Popup, TypesOneCharacterAFrameAndTurnsPagesBoxByBox) {
  Garden g;
  scp_npc_popup("Greeting Test 3");
  obj_npc_popup_control* p = g.pop();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(global.gameIsPaused, 1);
  EXPECT_EQ(p->content.message, "Greeting Test 3");
  ASSERT_EQ(p->content.talkDialog.size(), 3u);
  // Nothing shows, types or answers during the first 15 frames.
  g.h.frames(kPopupShowDelay - 5);
  EXPECT_EQ(p->typed, 0);
  g.click();
  EXPECT_EQ(p->page, 0);
  EXPECT_EQ(p->typed, 0);
  g.h.frames(5);
  EXPECT_GT(p->typed, 0);
  const int before = p->typed;
  g.h.frames(3);
  EXPECT_EQ(p->typed, before + 3);
  // A click while typing completes the page; the next turns it.
  g.click();
  EXPECT_TRUE(p->page_complete());
  EXPECT_EQ(p->page, 0);
  g.click();
  EXPECT_EQ(p->page, 1);
  EXPECT_LE(p->typed, 2);  // typing again from the start (the tap's own frames)
  // Page two speaks from the second box: the boxes part, 120 each way.
  EXPECT_TRUE(p->secondBox);
  g.h.frames(10);
  EXPECT_DOUBLE_EQ(p->box_y(0), p->y - 120);
  EXPECT_DOUBLE_EQ(p->box_y(1), p->y + 120);
  EXPECT_LT(p->face_x(0), p->box_x(0));
  EXPECT_GT(p->face_x(1), p->box_x(1));
  g.h.frames(60);
  g.click();
  EXPECT_EQ(p->page, 2);
  g.h.frames(60);
  EXPECT_TRUE(p->last_page());
  // The last page's click closes: a fade of 10 frames, then gone and unpaused.
  g.click();
  EXPECT_TRUE(g.h.world().exists<obj_npc_popup_control>());
  g.h.frames(kPopupFadeOut + kPopupCloseWait + 1);
  EXPECT_FALSE(g.h.world().exists<obj_npc_popup_control>());
  EXPECT_EQ(global.gameIsPaused, 0);
}

// The pages break their lines for the desktop's wide box; the phone's narrow
// box wraps them itself, with no orphan word before each written break.
TEST(Popup, ThePhonesBoxRewrapsTheDesktopsLineBreaks) {
  struct Case {
    bool phone;
    const char* shown;
    const char* not_shown;
  } cases[] = {
      {false, "I sell more in the\nshop's misc area.", "I sell more in the shop's"},
      {true, "I sell more in the shop's misc area.", "in the\nshop's"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phone);
    test::Harness h(true, c.phone);
    h.world().start_room(c.phone ? "rm_birds" : "rm_birds_desktop");
    test::quiet_garden_room();
    scp_close_prompts();
    global.gameIsPaused = 0;
    global.tutorialOn = 0;
    scp_npc_popup("No Seed");
    ASSERT_NE(h.world().find<obj_npc_popup_control>(), nullptr);
    h.frames(kPopupShowDelay + 120);  // the page typed out
    EXPECT_TRUE(h.drew(c.shown));
    EXPECT_FALSE(h.drew(c.not_shown));
  }
}

TEST(Popup, ASecondCallReusesTheOpenPopUpFromItsFirstPage) {
  Garden g;
  scp_npc_popup("Greeting Test 3");
  g.h.frames(80);
  g.click();
  g.click();
  scp_npc_popup("Greeting Test 1");
  EXPECT_EQ(g.h.world().count<obj_npc_popup_control>(), 1);
  EXPECT_EQ(g.pop()->content.message, "Greeting Test 1");
  EXPECT_EQ(g.pop()->page, 0);
  EXPECT_EQ(g.pop()->content.talkDialog.size(), 1u);
}

TEST(Popup, AKeyWithNoPagesLeavesNothingOpen) {
  Garden g;
  scp_npc_popup("No Such Conversation");
  EXPECT_FALSE(g.h.world().exists<obj_npc_popup_control>());
  EXPECT_EQ(global.gameIsPaused, 0);
}

// The close clears the pause, pays the codes' prize, and at stage 33 shows the
// tutorial's 500 feathers (already paid and saved when the page opened) and ends it.
TEST(Popup, DestroyClearsThePauseThenPaysThePrizeThenEndsTheTutorial) {
  Garden g;
  std::vector<std::string> order;
  popup_hooks().code_prizes = [&](PopupContent& c) {
    order.push_back("prizes " + c.prize + " paused " + std::to_string(global.gameIsPaused) + " award " +
                    std::to_string(eng::world().count<obj_give_item>()));
  };
  popup_hooks().code_dom_dialog = [&](PopupContent& c, const std::string& key) {
    order.push_back("pages " + key + " " + std::to_string(c.talkDialog.size()));
    c.prize = "Code 7";
  };
  global.tutorialOn = 0;
  global.tutorialStage = 33;
  global.feathers = 10;
  scp_npc_popup("Tutorial Pop 33");
  // Paid and saved as the last pop-up opens: quitting now keeps them.
  EXPECT_DOUBLE_EQ(global.feathers, 510);
  global.feathers = 0;
  scp_data_load("feathers");
  EXPECT_DOUBLE_EQ(global.feathers, 510);
  EXPECT_FALSE(g.h.world().exists<obj_give_item>());

  g.pop()->destroy();
  EXPECT_EQ(order, (std::vector<std::string>{"pages Tutorial Pop 33 5", "prizes Code 7 paused 0 award 0"}));
  EXPECT_EQ(g.h.world().count<obj_give_item>(), 1);
  EXPECT_EQ(g.h.world().find<obj_give_item>()->itemName, "Feathers");
  EXPECT_DOUBLE_EQ(g.h.world().find<obj_give_item>()->Quantity, 500);
  EXPECT_DOUBLE_EQ(global.feathers, 510);  // shown, not paid twice
  EXPECT_EQ(global.tutorialStage, -1);
}

TEST(Popup, OtherStagesAndOtherKeysPayNoTutorialReward) {
  for (const auto& [stage, key] : std::vector<std::pair<int, std::string>>{
           {-1, "Tutorial Pop 33"}, {32, "Tutorial Pop 33"}, {33, "Greeting Test 1"}}) {
    Garden g;
    global.tutorialStage = stage;
    global.feathers = 10;
    scp_npc_popup(key);
    EXPECT_DOUBLE_EQ(global.feathers, 10) << key << " at " << stage;
    g.pop()->destroy();
    EXPECT_EQ(g.h.world().count<obj_give_item>(), stage == 33 ? 1 : 0) << key << " at " << stage;
  }
}

TEST(Popup, LeavingTheRoomRunsNoneOfTheClose) {
  Garden g;
  int prizes = 0;
  popup_hooks().code_prizes = [&](PopupContent&) { ++prizes; };
  global.tutorialStage = 33;
  scp_npc_popup("Tutorial Pop 33");
  g.h.world().goto_room("rm_title_desktop");
  g.h.frames(2);
  EXPECT_FALSE(g.h.world().exists<obj_npc_popup_control>());
  EXPECT_EQ(prizes, 0);
  EXPECT_FALSE(g.h.world().exists<obj_give_item>());
}

// Outside the garden room (no controller to end pauses) it opens and closes alike.
TEST(Popup, WorksOutsideTheGardenRoom) {
  test::Harness h{true};
  h.world().start_room("rm_title_desktop");
  h.frames(2);
  global.gameIsPaused = 0;
  scp_npc_popup("Greeting Test 1");
  ASSERT_TRUE(h.world().exists<obj_npc_popup_control>());
  EXPECT_EQ(global.gameIsPaused, 1);
  h.frames(60);
  h.tap(960, 60);
  h.frames(kPopupFadeOut + kPopupCloseWait + 1);
  EXPECT_FALSE(h.world().exists<obj_npc_popup_control>());
  EXPECT_EQ(global.gameIsPaused, 0);
}

TEST(Popup, TheRaisersHooksOpenIt) {
  Garden g;
  install_popup();
  navigation_hooks().npc_popup("Greeting Test 2");
  ASSERT_TRUE(g.h.world().exists<obj_npc_popup_control>());
  EXPECT_EQ(g.pop()->content.message, "Greeting Test 2");
}

// ---- the pages ----

TEST(PopupPages, EveryKeyTheGameRaisesHasItsPages) {
  struct Case {
    const char* key;
    size_t pages;
    const char* speaker;  // every page's, or "" for a conversation among several
  };
  const Case cases[] = {
      {"Tutorial Pop 0", 6, "Josie"},  {"Tutorial Pop 3", 2, "Josie"},  {"Tutorial Pop 6", 3, "Josie"},
      {"Tutorial Pop 14", 2, "Josie"}, {"Tutorial Pop 18", 3, "Josie"}, {"Tutorial Pop 20", 4, "Josie"},
      {"Tutorial Pop 23", 5, "Josie"}, {"Tutorial Pop 28", 3, "Josie"}, {"Tutorial Pop 33", 5, "Josie"},
      {"No Seed", 1, "Vorav"},         {"Gallery Full", 2, "Josie"},    {"Greeting Test 1", 1, ""},
      {"Greeting Test 2", 2, ""},      {"Greeting Test 3", 3, ""},      {"Home Box", 2, ""},
      {"Type Box", 3, ""},             {"Birthday Box", 4, ""},         {"Fav Toys Box", 3, ""},
      {"Fav Treats Box", 4, ""},       {"Fav Hats Box", 6, ""},         {"Quote Box", 5, ""},
      {"Name Box", 6, ""},             {"Letter Box", 6, ""},           {"Gift Box", 8, ""},
      {"Spooky Set Buy", 7, "Zoey"},   {"Jolly Set Buy", 7, "Zoey"},    {"Lovely Set Buy", 7, "Zoey"},
      {"Lucky Set Buy", 7, "Zoey"},    {"No Hats 1", 2, ""},            {"No Hats 2", 1, ""},
      {"No Hats 3", 3, ""},            {"No Hats 4", 1, ""},
  };
  for (const Case& c : cases) {
    PopupContent p;
    scp_popup_dialog(p, c.key);
    ASSERT_EQ(p.talkDialog.size(), c.pages) << c.key;
    for (const PopupPage& page : p.talkDialog) {
      EXPECT_FALSE(page.text.empty()) << c.key;
      EXPECT_EQ(page.face, "spr_npc_" + std::string(1, static_cast<char>(page.speaker[0] - 'A' + 'a')) +
                               page.speaker.substr(1))
          << c.key;
      if (c.speaker[0] != '\0') {
        EXPECT_EQ(page.speaker, c.speaker) << c.key;
        EXPECT_EQ(page.box, 0) << c.key;
      }
    }
  }
  PopupContent full;
  scp_popup_dialog(full, "Gallery Full");
  EXPECT_EQ(full.talkDialog[0].text, "It looks like your album is full\nright now.");
  EXPECT_EQ(full.talkDialog[1].text,
            "If you want to import more pictures,\nyou'll have to delete some.\nSorry about that.");
}

// The codes' content runs for every key, after the pop-up's own pages, and may add pages and a prize.
TEST(PopupPages, TheCodesFillTheirOwnKeysAfterTheOwnPages) {
  test::reset_process_state();
  std::vector<std::string> seen;
  popup_hooks().code_dom_dialog = [&](PopupContent& c, const std::string& key) {
    seen.push_back(key + ":" + std::to_string(c.talkDialog.size()));
    if (key == "PELLO") {
      c.talkDialog.push_back({"A code!", "Dom", "spr_npc_dom", 0});
      c.prize = "PELLO";
    }
  };
  PopupContent p;
  p.talkDialog.push_back({"stale", "Josie", "spr_npc_josie", 0});
  scp_popup_dialog(p, "No Seed");
  scp_popup_dialog(p, "PELLO");
  EXPECT_EQ(seen, (std::vector<std::string>{"No Seed:1", "PELLO:0"}));
  ASSERT_EQ(p.talkDialog.size(), 1u);
  EXPECT_EQ(p.prize, "PELLO");
  test::reset_process_state();
}
