// The story: the chapter unlock rule, the chapter list, the player and the
// fades that carry it from part to part and back, and the shopkeepers' events.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/screen_stand_ins.h"
#include "game/frame/prompt.h"
#include "game/globals.h"
#include "game/npcs/npc_tables.h"
#include "game/people/shopkeepers.h"
#include "game/people/story.h"
#include "game/people/story_rules.h"
#include "game/saves/sections.h"
#include "support/harness.h"

using namespace game;

namespace {

// Marks the first n birds met (state 2) and the rest not met.
void meet(int n) {
  for (int r = 1; r < global.bird.height(); ++r) global.bird.set(r, BIRD_MET, r <= n ? 2 : 0);
}

struct Garden {
  test::Harness h{true};
  Garden() {
    h.world().start_room("rm_birds_desktop");
    test::quiet_garden_room();
    scp_close_prompts();  // the new game's "Tutorial Start"
    global.gameIsPaused = 0;
    global.tutorialOn = 0;
    install_story();
    install_shopkeepers();
  }
  // Runs a fade to its end.
  void fade(const std::string& id, double speed = 0.1) {
    scp_fade_transition(id, kFadeBlack, speed);
    h.frames(speed < 0.1 ? 45 : 25);
  }
};

}  // namespace

TEST(StoryRules, ChaptersUnlockByBirdOneThenByReadingAndMetNormalBirds) {
  test::reset_process_state();
  scp_birddb();
  struct Case {
    int met;       // birds 1 .. met are met
    int read;      // chapterRead
    int unlocked;  // chapterUnlocked before
    int want;
  };
  const Case cases[] = {
      {0, 0, 0, 0},  {1, 0, 0, 1},    {4, 1, 0, 1},    {5, 1, 0, 2},    {5, 0, 0, 1},
      {10, 1, 1, 2}, {10, 2, 2, 3},   {14, 3, 3, 3},   {15, 3, 3, 4},   {29, 6, 6, 6},
      {30, 6, 6, 7}, {39, 7, 7, 7},   {40, 7, 7, 8},   {50, 8, 8, 9},   {59, 9, 9, 9},
      {60, 9, 9, 10}, {80, 10, 10, 11}, {99, 11, 11, 11}, {100, 11, 11, 12}, {136, 12, 12, 12},
      // Reading carries it on as far as the birds allow; it never falls back.
      {40, 7, 3, 8}, {40, 2, 1, 3}, {3, 0, 5, 5},
  };
  for (const Case& c : cases) {
    meet(c.met);
    global.chapterRead = c.read;
    global.chapterUnlocked = c.unlocked;
    EXPECT_EQ(scp_story_check_unlocked(), c.want > c.unlocked) << c.met << " met, " << c.read << " read";
    EXPECT_EQ(global.chapterUnlocked, c.want) << c.met << " met, " << c.read << " read";
  }
  // Bird 1 met only by a letter (state 1) does not open chapter 1.
  meet(0);
  global.bird.set(1, BIRD_MET, 1);
  global.chapterUnlocked = 0;
  EXPECT_FALSE(scp_story_check_unlocked());
  // The template row (rare) never counts.
  meet(0);
  global.bird.set(0, BIRD_MET, 2);
  EXPECT_EQ(story_met_normal_birds(), 0);
  EXPECT_EQ(story_chapter_need(2), 5);
  EXPECT_EQ(story_chapter_need(12), 100);
  test::reset_process_state();
}

TEST(StoryRules, EveryChapterHasItsPartsAndEndsBackAtTheList) {
  const char* with_parts[] = {"Chapter 3", "Chapter 9", "Chapter 10", "Chapter 11", "Chapter 12"};
  for (int n = 1; n <= kStoryChapters; ++n) {
    const std::string first = "Chapter " + std::to_string(n) + " P1";
    EXPECT_FALSE(story_scene(first).empty()) << n;
    EXPECT_FALSE(story_chapter_title(n).empty()) << n;
    EXPECT_EQ(story_scene_chapter(first), n);
  }
  EXPECT_EQ(story_scene_next("Chapter 1 P1"), "Story From Chapter");
  EXPECT_EQ(story_scene_next("Chapter 3 P1"), "Story Chapter 3 P2");
  EXPECT_EQ(story_scene_next("Chapter 3 P2"), "Story From Chapter");
  EXPECT_EQ(story_scene_next("Chapter 11 P2"), "Story Chapter 11 P3");
  EXPECT_EQ(story_scene_next("Chapter 11 P3"), "Story From Chapter");
  EXPECT_EQ(story_scene_next("NPC Event Dom: 2"), "NPC Event Return");
  EXPECT_EQ(story_scene_next("Chapter 13 P1"), "");
  EXPECT_TRUE(story_scene("Chapter 2 P2").empty());
  (void)with_parts;
  for (const char* name : {"Josie", "Vorav", "Zoey", "Dom", "Ima", "Violet"})
    for (int e = 1; e <= 3; ++e)
      EXPECT_FALSE(story_scene(std::string("NPC Event ") + name + ": " + std::to_string(e)).empty()) << name << e;
}

TEST(Story, TheListOpensChaptersAndAReadChapterUnlocksTheNext) {
  Garden g;
  meet(5);
  global.chapterRead = 0;
  global.chapterUnlocked = 0;
  global.menuArea = "Main Menu";
  global.menuTier = 1;
  scp_open_main_menu();
  ASSERT_TRUE(g.h.tap("obj_btn_story"));
  ASSERT_TRUE(g.h.world().exists<obj_story>());
  EXPECT_EQ(global.menuArea, "Story");
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(global.chapterUnlocked, 1);  // bird 1 met
  EXPECT_EQ(g.h.world().count<obj_btn_story_chapter>(), kStoryChapters);
  // A locked chapter does nothing.
  obj_btn_story_chapter* two = nullptr;
  obj_btn_story_chapter* one = nullptr;
  g.h.world().for_each<obj_btn_story_chapter>([&](obj_btn_story_chapter& b) {
    if (b.chapter == 1) one = &b;
    if (b.chapter == 2) two = &b;
  });
  g.h.tap(two->x, two->y);
  EXPECT_FALSE(g.h.world().exists<obj_fade_transition>());
  g.h.tap(one->x, one->y);
  ASSERT_TRUE(g.h.world().exists<obj_fade_transition>());
  EXPECT_EQ(g.h.world().find<obj_fade_transition>()->switchRoom, "Story Chapter 1");
  g.h.frames(12);
  ASSERT_TRUE(g.h.world().exists<obj_story_control>());
  EXPECT_FALSE(g.h.world().exists<obj_story>());
  EXPECT_EQ(global.storyChapterSelect, "Chapter 1 P1");
  EXPECT_EQ(global.menuArea, "Story Chapter");
  EXPECT_EQ(global.menuTier, 3);
  // Click through the scene: each click completes a line, then turns it.
  for (int k = 0; k < 10 && !g.h.world().find<obj_story_control>()->done; ++k) {
    g.h.frames(100);
    g.h.tap(960, 540);
  }
  EXPECT_EQ(global.chapterRead, 1);
  EXPECT_EQ(global.chapterUnlocked, 2);  // five birds met
  global.chapterRead = 0;
  scp_data_load("story");
  EXPECT_EQ(global.chapterRead, 1);  // saved at the chapter's end
  g.h.frames(45);
  EXPECT_TRUE(g.h.world().exists<obj_story>());
  EXPECT_FALSE(g.h.world().exists<obj_story_control>());
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(global.menuArea, "Story");
}

TEST(Story, LaterPartsReplaceThePlayerAndOtherIdsDoNothing) {
  Garden g;
  g.fade("Story Chapter 3");
  ASSERT_EQ(g.h.world().count<obj_story_control>(), 1);
  const uint64_t first = g.h.world().find<obj_story_control>()->id();
  g.fade("Story Chapter 3 P2", 0.05);
  ASSERT_EQ(g.h.world().count<obj_story_control>(), 1);
  EXPECT_NE(g.h.world().find<obj_story_control>()->id(), first);
  EXPECT_EQ(g.h.world().find<obj_story_control>()->select, "Chapter 3 P2");
  // Parts no chapter has, and ids of neither handler, change nothing.
  for (const char* id : {"Story Chapter 2 P2", "Story Chapter 13", "Story Chapter 0", "Story Chapter 1x", "None"}) {
    g.fade(id);
    EXPECT_EQ(g.h.world().find<obj_story_control>()->select, "Chapter 3 P2") << id;
  }
  // The back step leaves for the main menu.
  scp_btn_menu_actions();
  EXPECT_FALSE(g.h.world().exists<obj_story_control>());
  EXPECT_TRUE(g.h.world().exists<obj_main_menu>());
  EXPECT_EQ(global.menuArea, "Main Menu");
  EXPECT_EQ(global.menuTier, 1);
}

TEST(Story, AShopkeepersEventPlaysOverHerScreenAndReturnsToThePicker) {
  Garden g;
  scp_npc_data();
  scp_npc_data_user();
  g.h.world().create<obj_npc_josie>(global.ww / 2, global.hh, kNpcScreenDepth);
  g.fade("NPC Event Josie: 2");
  EXPECT_FALSE(g.h.world().exists<obj_npc_josie>());
  ASSERT_TRUE(g.h.world().exists<obj_story_control>());
  EXPECT_EQ(global.storyChapterSelect, "NPC Event Josie: 2");
  g.fade("NPC Event Return");
  EXPECT_FALSE(g.h.world().exists<obj_story_control>());
  EXPECT_TRUE(g.h.world().exists<obj_npc_menu>());
  EXPECT_EQ(global.menuArea, "NPC Menu");
  EXPECT_EQ(global.menuTier, 2);
  g.fade("NPC Event Josie: 4");
  EXPECT_FALSE(g.h.world().exists<obj_story_control>());
}

// The menu button over the player leaves the scene; its press does not also end the chapter.
TEST(Story, TheMenuButtonLeavesTheSceneWithoutFinishingIt) {
  Garden g;
  auto& menu = g.h.world().create<obj_btn_menu>(1800, 80, -1500);
  g.fade("Story Chapter 1");
  ASSERT_TRUE(g.h.world().exists<obj_story_control>());
  obj_story_control* p = g.h.world().find<obj_story_control>();
  p->line = static_cast<int>(p->lines.size()) - 1;
  p->typed = 1000;
  global.chapterRead = 0;
  g.h.tap(menu.x, menu.y);
  EXPECT_FALSE(g.h.world().exists<obj_story_control>());
  EXPECT_TRUE(g.h.world().exists<obj_main_menu>());
  g.h.frames(50);
  EXPECT_FALSE(g.h.world().exists<obj_story>());
  EXPECT_EQ(global.chapterRead, 0);
}
