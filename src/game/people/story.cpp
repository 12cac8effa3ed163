// The chapter list and the story player.
#include "game/people/story.h"

#include <cstdio>

#include "engine/world.h"
#include "game/frame/close_place.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/feather_counter.h"
#include "game/frame/main_menu.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/screen_entry.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/npcs/story_transitions.h"
#include "game/people/shopkeepers.h"
#include "game/people/story_rules.h"
#include "game/saves/sections.h"

namespace game {

namespace {

// Shows the story as a list of chapter cards and as a player that types a scene's lines one at a
// time. A card press starts a fade, and the handlers here answer its id by swapping the list for
// the player, one part for the next, or the player for the list. The chosen scene travels in
// global.storyChapterSelect, which must be set before the player is created. Progress lives in
// chapterUnlocked and chapterRead. The scenes and the unlock rule come from the story rules, and
// install_story ties the screens and handlers to the frame.
bool desktop() { return global.desktopMode == 1; }

// Card centres are offsets from the list's own centre, with k counting from 0. Desktop has two
// rows of six, phones four rows of three. Chapter 8 gives k = 7: on desktop column 1 of the lower
// row, so x - 345 and y + 170; on a phone the middle column of the third row, so x and y + 130.
std::pair<double, double> chapter_place(const obj_story& s, int n) {
  const int k = n - 1;
  if (desktop()) return {s.x + ((k % 6) - 2.5) * 230, s.y + (k < 6 ? -60 : 170)};
  return {s.x + ((k % 3) - 1) * 180, s.y - 230 + (k / 3) * 180};
}

// The global is written before the create because the player's on_create copies it and loads its
// lines from it. In the other order the player would load the scene chosen before.
void open_player(const std::string& select) {
  global.storyChapterSelect = select;
  eng::world().create<obj_story_control>(global.ww / 2, global.hh, kStoryPlayerDepth);
}

void text_centre(eng::Canvas& c, double x, double y, const std::string& s, const char* font) {
  c.set_font(font);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  c.text(x, y, s);
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

// The story's fade ids ("Story Chapter 1" ... and the later parts).
void story_fades(obj_fade_transition& fade) {
  const std::string& id = fade.switchRoom;
  if (id == "Story From Chapter") {
    destroy_named("obj_story_control");
    eng::world().create<obj_story>(global.ww / 2, global.hh / 2, kStoryDepth);
    global.menuTier = 2;
    return;
  }
  int n = 0, k = 0;
  char extra = 0;
  // The count tells the forms apart: "Story Chapter 3" reads one number, "Story Chapter 3 P2" two,
  // and anything after the part number makes it three, which neither branch takes.
  const int got = std::sscanf(id.c_str(), "Story Chapter %d P%d%c", &n, &k, &extra);
  // The id is rebuilt and compared because sscanf also accepts looser spellings: "Story Chapter
  // 03" reads as 3 but is not equal to "Story Chapter 3".
  if (got == 1 && n >= 1 && n <= kStoryChapters && id == "Story Chapter " + std::to_string(n)) {
    open_player("Chapter " + std::to_string(n) + " P1");
    destroy_named("obj_story");
    return;
  }
  if (got == 2 && k >= 2) {
    const std::string select = "Chapter " + std::to_string(n) + " P" + std::to_string(k);
    // A part is opened only when it has lines. The check comes before the destroy, so an id with
    // no scene leaves the present player standing.
    if (id != "Story " + select || story_scene(select).empty()) return;
    // The old player goes before the new one is made, since both carry the type name this call
    // removes.
    destroy_named("obj_story_control");
    open_player(select);
  }
}

// The shopkeepers' event ids ("NPC Event Josie: 1" ... and "NPC Event Return").
void event_fades(obj_fade_transition& fade) {
  const std::string& id = fade.switchRoom;
  if (id == "NPC Event Return") {
    destroy_named("obj_story_control");
    scp_create_screen("obj_npc_menu", global.ww / 2, global.hh / 2, kNpcScreenDepth + 5);
    global.menuTier = 2;
    return;
  }
  for (int npc = 1; npc <= kNpcCount; ++npc)
    for (int e = 1; e <= 3; ++e) {
      // Ids are built and compared whole, three for each shopkeeper, so an unknown name or number
      // matches nothing and the screen stays as it is.
      if (id != "NPC Event " + npc_name(npc) + ": " + std::to_string(e)) continue;
      destroy_named(npc_screen_type(npc));
      destroy_named("obj_npc_profile");
      // The whole id is the scene's key, unlike a chapter's, which drops the leading "Story ".
      open_player(id);
      return;
    }
}

}  // namespace

// ---- the chapter list ----

void obj_story::on_create() {
  eng::World& w = world();
  global.menuArea = "Story";
  // The rule runs again on opening because birds may have been met since the last check. It must
  // come before the first draw, as the cards read chapterUnlocked live.
  scp_story_check_unlocked();
  scp_data_save("story");
  for (int n = 1; n <= kStoryChapters; ++n) {
    const auto [bx, by] = chapter_place(*this, n);
    auto& b = w.create<obj_btn_story_chapter>(bx, by, depth() - 1);
    b.chapter = n;
  }
  scp_place_close(x + 740, y - 300, x + 270, y - 440, depth() - 1);
}

// Cards and close button are separate instances, so they have to be removed along with the list.
void obj_story::on_destroy() {
  world().destroy_all<obj_btn_story_chapter, obj_btn_close>();
}

void obj_story::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite(desktop() ? "spr_panel_1600x680" : "spr_panel_600x980", 0, d);
  text_centre(c, x, desktop() ? y - 270 : y - 420, "story", "fnt_title");
  if (global.chapterUnlocked == 0)
    text_centre(c, x, desktop() ? y + 290 : y + 420, "Meet your first bird to begin the story.", desktop() ? "fnt_text" : "fnt_note");
}

void obj_btn_story_chapter::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_panel_200x160";
  image_speed = 0;
}

// Chapters unlock in order, so one number covers them all: with chapterUnlocked at 3, cards 1 to 3
// open. A card still holding the default 0 counts as locked.
bool obj_btn_story_chapter::unlocked() const { return chapter >= 1 && chapter <= global.chapterUnlocked; }

void obj_btn_story_chapter::on_left_release() {
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || global.menuArea != "Story" || okayGo != 1) return;
  if (!unlocked()) return;
  // Cleared before the fade starts, so a second release on the same card cannot ask for another. A
  // new list makes new cards with okayGo back at 1.
  okayGo = 0;
  scp_snd_btn_click();
  scp_fade_transition("Story Chapter " + std::to_string(chapter), kFadeBlack, 0.1);
}

void obj_btn_story_chapter::on_draw(eng::Canvas& c) {
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  // A locked card does nothing under the pointer, so it does not light up either.
  d.blend = btnPressed == 1 && unlocked() ? eng::make_colour(255, 235, 150) : eng::c_white;
  c.sprite("spr_panel_200x160", 0, d);
  text_centre(c, x, y - 45, "Chapter " + std::to_string(chapter), "fnt_button_small");
  if (unlocked()) {
    c.set_font("fnt_small");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(kBrown, 1);
    // A title of two lines and the "read" under it both stay inside the card's border.
    c.text(x, y + 15, story_chapter_title(chapter), 1, 1, 180);
    c.set_align(eng::HAlign::Left, eng::VAlign::Top);
    if (chapter <= global.chapterRead) text_centre(c, x, y + 55, "read", "fnt_small");
  } else {
    eng::SpriteDraw l;
    l.x = x;
    l.y = y + 25;
    c.sprite("spr_story_locked", 0, l);
  }
}

// ---- the player ----

void obj_story_control::on_create() {
  global.menuTier = 3;
  global.menuArea = "Story Chapter";
  scp_feather_counter_draw(0);
  select = global.storyChapterSelect;
  // An unknown scene gives no lines. Drawing then stops after the heading, and the first press
  // ends the scene.
  lines = story_scene(select);
  world().destroy_all<obj_btn_close>();
}

void obj_story_control::on_step() {
  // Reveals one more char each step until the line is full. The index is checked first, so an
  // empty scene never reads lines[0].
  if (line < static_cast<int>(lines.size()) && typed < static_cast<int>(lines[static_cast<size_t>(line)].text.size())) ++typed;
}

// A press does one of three things: fills in a line still being typed, moves on from a full line,
// or ends the scene after the last. A two-line scene pressed during the typing therefore takes
// four presses.
void obj_story_control::on_global_left_press() {
  if (done || global.gameIsPaused != 0 || global.buttonsPause != 0) return;
  // A press on the menu button is its own: it leaves the scene.
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  for (eng::Instance* b : world().by_type_name("obj_btn_menu"))
    if (b->visible && b->hit(px, py)) return;
  if (line < static_cast<int>(lines.size())) {
    const int len = static_cast<int>(lines[static_cast<size_t>(line)].text.size());
    if (typed < len) {
      typed = len;
      return;
    }
    if (line + 1 < static_cast<int>(lines.size())) {
      ++line;
      typed = 0;
      return;
    }
  }
  // The scene is over: the next part, or the way back.
  done = true;
  const std::string next = story_scene_next(select);
  // Only the last part of a chapter leads back to the list, so "Chapter 3 P1" does not mark
  // chapter 3 as read but "Chapter 3 P2" does. Events lead to "NPC Event Return" and leave the
  // progress alone.
  if (next == "Story From Chapter") story_chapter_finished(story_scene_chapter(select));
  scp_snd_btn_click();
  // A scene with no follower, as an unknown one, falls back to the chapter list so the player is
  // not left stuck.
  scp_fade_transition(next.empty() ? "Story From Chapter" : next, kFadeBlack, 0.05);
}

void obj_story_control::on_draw(eng::Canvas& c) {
  c.rect(0, 0, global.ww, global.hh, eng::make_colour(250, 236, 210), 1);
  eng::SpriteDraw bg;
  bg.x = global.ww / 2;
  bg.y = global.hh / 2;
  c.sprite_stretched("spr_bg_story", 0, 0, 0, global.ww, global.hh);
  const int chapter = story_scene_chapter(select);
  text_centre(c, global.ww / 2, 70, chapter > 0 ? "Chapter " + std::to_string(chapter) + ": " + story_chapter_title(chapter)
                                                : "A visit", desktop() ? "fnt_heading" : "fnt_name");
  if (line >= static_cast<int>(lines.size())) return;
  const PopupPage& p = lines[static_cast<size_t>(line)];
  const double bw = desktop() ? 1400 : 600, bh = desktop() ? 260 : 300;
  // The box's lower edge sits 30 above the screen's bottom: on desktop its centre is 130 + 30 =
  // 160 up.
  const double by = global.hh - bh / 2 - 30;
  eng::SpriteDraw f;
  f.x = desktop() ? global.ww / 2 + (p.box == 0 ? -420 : 420) : global.ww / 2 + (p.box == 0 ? -140 : 140);
  f.y = by - bh / 2 + 20;
  // Box 0 stands left of the centre and any other box right, mirrored by the negative scale.
  f.xscale = (p.box == 0 ? 1 : -1) * (desktop() ? 1.0 : 0.6);
  f.yscale = desktop() ? 1.0 : 0.6;
  c.sprite(p.face, 0, f);
  eng::SpriteDraw b;
  b.x = global.ww / 2;
  b.y = by;
  c.sprite(desktop() ? "spr_panel_1400x260" : "spr_panel_600x300", 0, b);
  c.set_font(desktop() ? "fnt_name" : "fnt_button_small");
  c.set_colour(kBrown, 1);
  c.text(global.ww / 2 - bw / 2 + 40, by - bh / 2 + 24, p.speaker);
  c.set_font(desktop() ? "fnt_text" : "fnt_note");
  // The wrap width leaves 40 at either side, 1320 of 1400 on desktop.
  c.text(global.ww / 2 - bw / 2 + 40, by - bh / 2 + 74, p.text.substr(0, static_cast<size_t>(typed)), 1, 1, bw - 80);
}

// ---- registration ----

void install_story() {
  ScreenRegistration list = scp_main_menu_screen<obj_story>("obj_story", "Story");
  list.back_close_sound = false;
  list.menu = scp_menu_slot<obj_btn_story>("obj_btn_story", MenuOffset{375, -130}, std::nullopt);
  scp_register(std::move(list));
  ScreenRegistration player;
  player.area = "Story Chapter";
  player.back_close_sound = false;
  player.back = [] { scp_back_to_main_menu("obj_story_control"); };
  scp_register(std::move(player));
  // These hooks hand the fade ids to this file. Without them the fades would run without swapping
  // any story screen here.
  story_transition_hooks().story = story_fades;
  story_transition_hooks().npc_events = event_fades;
}

}  // namespace game
