// The story's unlock rule, its chapters and the shopkeepers' events.
#include "game/people/story_rules.h"

#include <cstdio>
#include <map>

#include "game/catalogue/bird_columns.h"
#include "game/globals.h"
#include "game/saves/sections.h"

namespace game {

namespace {

// Holds the story's text and decides which chapter may be opened. A select string such as "Chapter
// 3 P1" is the key to everything here: it finds the lines, gives the chapter number and leads to
// the id of what comes next. Unlocking weighs the birds met in global.bird against a table of
// needs and also asks that the chapter before has been read. Finishing a chapter raises
// chapterRead first and then runs that rule again, so the next chapter can open at once.
struct Line {
  const char* who;
  int box;
  const char* text;
};

struct Part {
  std::vector<Line> lines;
};

// The face sprite is named after the speaker in lower case, so "Josie" gives "spr_npc_josie". A
// new speaker in the scenes needs a sprite named this way. Only A to Z are changed, whatever the
// locale.
std::string face_of(const std::string& who) {
  std::string lower;
  for (char ch : who) lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return "spr_npc_" + lower;
}

// Chapter n is at index n - 1. Raising kStoryChapters without adding a title would leave a null
// entry here, which story_chapter_title cannot turn into a string.
const char* const kTitles[kStoryChapters] = {
    "A First Visitor", "Settling In",   "The Lost Feather", "Rainy Day",     "New Friends",     "The Big Fair",
    "Pip's Song",      "Far Away",      "Goodbye, Pip",     "Looking Around", "The Long Way Home", "Together Again"};

// Scenes by their select string.
const std::map<std::string, std::vector<Line>>& scenes() {
  // Built once on the first call and shared after that. Parts of a chapter must be numbered from
  // P1 without a gap, because the next part is found by adding one: with P1 and P3 but no P2, the
  // chapter would end after P1. Event keys have to match the fade ids letter for letter, as the id
  // itself is looked up.
  static const std::map<std::string, std::vector<Line>> m = {
      {"Chapter 1 P1",
       {{"Josie", 0, "Did you see that little bird on your swing?\nThat's Pip!"},
        {"Josie", 0, "Pip was the very first bird to visit\nthis garden. I think it likes you."},
        {"Vorav", 1, "Keep the feeder full and it'll be back."}}},
      {"Chapter 2 P1",
       {{"Dom", 0, "Pip brought friends along today."},
        {"Dom", 0, "Five of them! Your garden's getting popular."},
        {"Josie", 1, "I'd better bring my camera next time."}}},
      {"Chapter 3 P1",
       {{"Zoey", 0, "Pip's been looking for something all morning."},
        {"Zoey", 0, "It lost a feather. A very special one."}}},
      {"Chapter 3 P2",
       {{"Vorav", 0, "Found it! It was tucked under the feeder."},
        {"Zoey", 1, "Pip looks so relieved."}}},
      {"Chapter 4 P1",
       {{"Ima", 0, "Everyone huddled under the toys\nwhen the rain came."},
        {"Ima", 0, "Pip kept the little ones company.\nWhat a kind bird."}}},
      {"Chapter 5 P1",
       {{"Violet", 0, "Twenty birds know your garden now."},
        {"Violet", 0, "Pip introduced every one of them,\nI'm told."}}},
      {"Chapter 6 P1",
       {{"Zoey", 0, "The garden fair is today!"},
        {"Dom", 1, "Pip wants to show off its hat."},
        {"Zoey", 0, "Of course it does. I made it!"}}},
      {"Chapter 7 P1",
       {{"Violet", 0, "Listen... that's Pip singing."},
        {"Violet", 0, "It only sings like that when it's happy\nwhere it is."}}},
      {"Chapter 8 P1",
       {{"Vorav", 0, "Pip keeps looking at the hills lately."},
        {"Vorav", 0, "Birds sometimes remember\nwhere they came from."}}},
      {"Chapter 9 P1",
       {{"Josie", 0, "Pip came by early this morning,\njust to sit on the swing for a while."},
        {"Josie", 0, "Then it flew off toward the beach."}}},
      {"Chapter 9 P2",
       {{"Ima", 0, "I think Pip's gone to visit its old home."},
        {"Ima", 0, "Don't worry. Good friends come back."}}},
      {"Chapter 10 P1",
       {{"Dom", 0, "Sixty birds visit now, and every one\nof them misses Pip."}}},
      {"Chapter 10 P2",
       {{"Vorav", 0, "A bird on the beach said Pip was seen\nheading inland."},
        {"Dom", 1, "Inland. That's this way!"}}},
      {"Chapter 11 P1",
       {{"Zoey", 0, "There's a storm over the hills."}}},
      {"Chapter 11 P2",
       {{"Ima", 0, "Pip is waiting it out with a flock\nof travellers."}}},
      {"Chapter 11 P3",
       {{"Violet", 0, "The storm is passing.\nLook at the sky, everyone."}}},
      {"Chapter 12 P1",
       {{"Josie", 0, "Is that... Pip?"},
        {"Josie", 0, "It's back! And it brought the\nwhole flock with it!"}}},
      {"Chapter 12 P2",
       {{"Violet", 0, "A hundred birds, and a garden big\nenough for all of them."},
        {"Violet", 0, "Thank you for looking after them.\nThis is Pip's home now, too."}}},
      // The shopkeepers' own events.
      {"NPC Event Josie: 1", {{"Josie", 0, "I took my first photo of a bird\nin this very garden."}}},
      {"NPC Event Josie: 2", {{"Josie", 0, "Hold still... there! You and the birds,\nall in one picture."}}},
      {"NPC Event Josie: 3", {{"Josie", 0, "I made you an album of my favourites.\nYou're in most of them!"}}},
      {"NPC Event Vorav: 1", {{"Vorav", 0, "Every seed I sell, I grew myself."}}},
      {"NPC Event Vorav: 2", {{"Vorav", 0, "Thistle for finches, sunflower for\neveryone. That's the secret."}}},
      {"NPC Event Vorav: 3", {{"Vorav", 0, "You've a good eye for birds.\nYou remind me of myself."}}},
      {"NPC Event Zoey: 1", {{"Zoey", 0, "My very first hat was far too big.\nThe bird wore it anyway!"}}},
      {"NPC Event Zoey: 2", {{"Zoey", 0, "I'm sewing a new set.\nWant a peek? Just a small one."}}},
      {"NPC Event Zoey: 3", {{"Zoey", 0, "You're my best customer.\nAnd my best friend, I think."}}},
      {"NPC Event Dom: 1", {{"Dom", 0, "I built the first feeder in town.\nIt wobbled."}}},
      {"NPC Event Dom: 2", {{"Dom", 0, "Fixed your swing while you were out.\nDon't mention it."}}},
      {"NPC Event Dom: 3", {{"Dom", 0, "Here, I carved you a little bird.\nIt's Pip, if you squint."}}},
      {"NPC Event Ima: 1", {{"Ima", 0, "Every egg is a little promise."}}},
      {"NPC Event Ima: 2", {{"Ima", 0, "The babies love it when you visit.\nSo do I."}}},
      {"NPC Event Ima: 3", {{"Ima", 0, "You'd make a fine nest keeper.\nI mean that."}}},
      {"NPC Event Violet: 1", {{"Violet", 0, "Every garden has a story.\nYours is just beginning."}}},
      {"NPC Event Violet: 2", {{"Violet", 0, "I wrote down the tale of Pip.\nI hope you don't mind."}}},
      {"NPC Event Violet: 3", {{"Violet", 0, "The best stories are the ones\nwe live together."}}},
  };
  return m;
}

// The chapter and part of "Chapter N PK", or {0, 0}.
std::pair<int, int> chapter_part(const std::string& select) {
  int n = 0, k = 0;
  char extra = 0;
  // Exactly two numbers must be read. The trailing %c catches leftovers, so "Chapter 3 P2x" counts
  // three and is refused, and an event's string counts none.
  if (std::sscanf(select.c_str(), "Chapter %d P%d%c", &n, &k, &extra) != 2) return {0, 0};
  // Only the range is checked, not whether the scene exists: "Chapter 3 P9" still gives {3, 9}.
  if (n < 1 || n > kStoryChapters || k < 1) return {0, 0};
  return {n, k};
}

}  // namespace

// Counts afresh from the table at each call, so nothing has to be kept in step when a bird's state
// changes. A met state of 1 does not count yet, 2 does. An empty table gives 0.
int story_met_normal_birds() {
  const eng::Table& b = global.bird;
  int n = 0;
  for (int r = 0; r < b.height(); ++r)
    if (b.num(r, BIRD_RARITY) == 0 && b.num(r, BIRD_MET) > 1) ++n;
  return n;
}

int story_chapter_need(int chapter) {
  // Index 0 is padding so that the chapter number can be used directly: need[2] is 5 and need[12]
  // is 100. The array's size follows kStoryChapters, so a chapter added without a number here
  // would need 0 birds.
  static const int need[kStoryChapters + 1] = {0, 0, 5, 10, 15, 20, 25, 30, 40, 50, 60, 80, 100};
  return chapter >= 1 && chapter <= kStoryChapters ? need[chapter] : 0;
}

bool scp_story_check_unlocked() {
  // Works on a local copy and writes the global only at the end, and only when the value rose.
  int unlocked = global.chapterUnlocked;
  // Chapter 1 hangs on row 1 of the table alone, not on the count. The height check keeps the row
  // from being read in a table too short to have it.
  if (unlocked < 1 && global.bird.height() > 1 && global.bird.num(1, BIRD_MET) == 2) unlocked = 1;
  const int met = story_met_normal_birds();
  // Each turn needs the newest open chapter read and enough birds for the one after it. With 3
  // unlocked, 3 read and 17 birds met, chapter 4 opens as it needs 15; the loop then stops,
  // because chapter 4 is not read, even if the birds would do for more. While nothing is unlocked
  // the loop does not start, so chapter 1 cannot be skipped.
  while (unlocked >= 1 && unlocked < kStoryChapters && global.chapterRead >= unlocked &&
         met >= story_chapter_need(unlocked + 1))
    ++unlocked;
  if (unlocked <= global.chapterUnlocked) return false;
  global.chapterUnlocked = unlocked;
  return true;
}

// chapterRead has to rise before the check, which reads it; the other way round the next chapter
// would stay locked until a later check. Replaying chapter 2 with chapterRead at 5 leaves it at 5.
// The save comes last so that it follows both changes, and a chapter out of range, such as the 0
// of an event, changes and saves nothing.
void story_chapter_finished(int chapter) {
  if (chapter < 1 || chapter > kStoryChapters) return;
  if (global.chapterRead < chapter) global.chapterRead = chapter;
  scp_story_check_unlocked();
  scp_data_save("story");
}

std::string story_chapter_title(int chapter) {
  return chapter >= 1 && chapter <= kStoryChapters ? kTitles[chapter - 1] : "";
}

std::vector<PopupPage> story_scene(const std::string& select) {
  std::vector<PopupPage> pages;
  auto it = scenes().find(select);
  if (it == scenes().end()) return pages;
  // Each page is filled as text, speaker, face sprite and box side, in the order the lines are
  // written, which is the order they are shown in.
  for (const Line& l : it->second) pages.push_back({l.text, l.who, face_of(l.who), l.box});
  return pages;
}

std::string story_scene_next(const std::string& select) {
  // Unknown scenes are turned away first, so the event test below cannot answer for an event that
  // has no lines.
  if (!scenes().count(select)) return "";
  if (select.rfind("NPC Event ", 0) == 0) return "NPC Event Return";
  const auto [n, k] = chapter_part(select);
  if (n == 0) return "";
  const std::string next = "Chapter " + std::to_string(n) + " P" + std::to_string(k + 1);
  // "Chapter 3 P1" finds "Chapter 3 P2" and gives "Story Chapter 3 P2"; from P2 there is no P3, so
  // the answer is "Story From Chapter". The added "Story " turns the scene's key into the fade id
  // the story's fade handler reads.
  return scenes().count(next) ? "Story " + next : "Story From Chapter";
}

// The 0 for an event is what makes the player head the scene "A visit" instead of a chapter title.
int story_scene_chapter(const std::string& select) { return chapter_part(select).first; }

}  // namespace game
