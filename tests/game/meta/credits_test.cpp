// The credits room, its balloons, back button and clouds, and its two timelines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/credits_cards.h"
#include "engine/fonts.h"
#include "engine/sprites.h"
#include "engine/timeline.h"
#include "engine/world.h"
#include "game/frame/fade.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/meta/credits.h"
#include "support/harness.h"

using namespace game;

namespace {

// Plays the credits room frame by frame and checks what its instances do, then measures the art of
// cards and name signs against their panels and the screen. Tests that need a world build their
// own harness, and most open the room through open(), which returns the controller that holds the
// credits timeline. The birds run on a second timeline with its own holder, so run_to takes the
// holder to wait for. Sound goes to a silent backend that the fixture owns and SetUp installs
// before any harness exists.
class CreditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_ = eng::make_silent_audio();
    set_sound_backend(audio_.get());
  }
  // The backend is registered as a raw pointer, so it is taken out before audio_ is destroyed with
  // the fixture.
  void TearDown() override { set_sound_backend(nullptr); }

  // Opens the credits room; the controller's creation counts as step 0.
  obj_control_credits& open(test::Harness& h) {
    h.world().start_room(global.desktopMode ? "rm_credits_desktop" : "rm_credits");
    auto* c = h.world().find<obj_control_credits>();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // Steps until the timeline of `holder` has run the given step.
  void run_to(test::Harness& h, eng::Instance& holder, int step) {
    while (eng::timeline_running(holder) && eng::timeline_position(holder) <= step) h.frames(1);
  }
  std::unique_ptr<eng::Audio> audio_;
};

}  // namespace

TEST_F(CreditsTest, ControllerStartsTheRoom) {
  for (int music : {1, 0}) {
    test::Harness h(true);
    // Set before the room opens, because the controller decides about the music as the room
    // starts.
    global.music = music;
    obj_control_credits& c = open(h);
    eng::World& w = h.world();
    EXPECT_TRUE(w.exists<obj_credits_back>());
    EXPECT_TRUE(w.exists<obj_credits_bg_scroll>());
    EXPECT_TRUE(w.exists<obj_credits_clouds_front>());
    EXPECT_TRUE(w.exists<obj_credits_clouds_back>());
    EXPECT_TRUE(w.exists<obj_control_birds>());
    EXPECT_EQ(c.creditNamesLength, 151);
    EXPECT_EQ(c.balloonSide, "Right");
    EXPECT_EQ(audio_->is_playing("snd_music_credits"), music == 1);
    EXPECT_TRUE(eng::timeline_running(c));
  }
}

TEST_F(CreditsTest, NamesAndTheirFonts) {
  std::vector<std::string> names = credit_names();
  ASSERT_EQ(names.size(), 151u);
  // Index 0 is a blank entry. The names sit at 1 to 150, which is why the length is 151.
  EXPECT_TRUE(names[0].empty());
  int breaks = 0;
  for (int i = 1; i <= 150; ++i) {
    const int n = credit_name_length(names[i]);
    EXPECT_GE(n, 4) << names[i];
    EXPECT_LE(n, 31) << names[i];
    // A '#' in a name marks a line break, and a single name has one.
    breaks += names[i].find('#') != std::string::npos;
  }
  EXPECT_EQ(breaks, 1);

  struct Case {
    std::string name;
    const char* font;
    // Up to 9 characters take the short font, 10 to 14 the medium one and 15 the long one. The '#'
    // counts: "Abcd#efghi" has 10 and is medium. Characters are counted, not bytes: the last name
    // has 8 characters but 11 bytes in UTF-8, and a byte count would make it medium.
    double offset;
  } cases[] = {{"Abcdefghi", "fnt_credits_short", 175},      {"Abcdefghij", "fnt_credits_med", 180},
               {"Abcdefghijklmn", "fnt_credits_med", 180},   {"Abcdefghijklmno", "fnt_credits_long", 183},
               {"Abcd#efghi", "fnt_credits_med", 180},       {"Zoë Élodie", "fnt_credits_med", 180},
               {"Birdie 🐦", "fnt_credits_short", 175}};
  for (const auto& c : cases) {
    std::string font;
    double offset = 0;
    credit_name_font(credit_name_length(c.name), font, offset);
    EXPECT_EQ(font, c.font) << c.name;
    EXPECT_DOUBLE_EQ(offset, c.offset) << c.name;
  }
}

TEST_F(CreditsTest, ExactlyHundredFiftyBalloonsAlternateSides) {
  test::Harness h(true);
  obj_control_credits& c = open(h);
  // With the timeline stopped, balloons can come from the alarm set below and from nothing else.
  eng::timeline_stop(c);
  c.alarm[0] = 1;
  h.frames(1);
  std::vector<double> xs;
  h.world().for_each<obj_credits_balloon>([&](obj_credits_balloon& b) { xs.push_back(b.x); });
  ASSERT_EQ(xs.size(), 1u);
  EXPECT_DOUBLE_EQ(xs[0], global.ww / 2 + 150);
  // The alarm sets itself to 30 when it fires, so 29 frames bring nothing and the 30th brings the
  // second balloon.
  h.frames(29);
  EXPECT_EQ(h.world().count<obj_credits_balloon>(), 1);
  h.frames(1);
  ASSERT_EQ(h.world().count<obj_credits_balloon>(), 2);
  EXPECT_DOUBLE_EQ(h.world().find<obj_credits_balloon>(1)->x, global.ww / 2 - 150);
  EXPECT_EQ(h.world().find<obj_credits_balloon>(1)->textDisplay, c.creditNames[2]);

  // The alarm after the 150th makes none and is not set again.
  c.balloonCount = 149;
  // From 149 this alarm makes the last balloon and the count becomes 150. The next one still
  // raises the count, to 151, but makes nothing, as creditNames ends at index 150, and it leaves
  // the alarm at -1.
  c.alarm[0] = 1;
  h.frames(1);
  EXPECT_EQ(c.balloonCount, 150);
  EXPECT_EQ(c.alarm[0], 30);
  h.frames(30);
  EXPECT_EQ(c.balloonCount, 151);
  EXPECT_EQ(c.alarm[0], -1);
}

TEST_F(CreditsTest, BalloonFloatsAwayOrPopsOnce) {
  test::Harness h(true);
  open(h);
  eng::World& w = h.world();
  auto& b = w.create<obj_credits_balloon>(300, 400, kCreditsBalloonDepth);
  // The given y of 400 does not last: creation moves the balloon to 300 below the screen's height,
  // from where it rises.
  EXPECT_DOUBLE_EQ(b.y, global.hh + 300);
  EXPECT_GE(b.balloonColor, 0);
  EXPECT_LE(b.balloonColor, 5);
  h.frames(2);
  const double bx = b.x, by = b.y;
  h.tap(bx, by - 30);
  EXPECT_EQ(b.State, "Popped");
  EXPECT_EQ(w.count<obj_star_poof_control>(), 1);
  EXPECT_EQ(w.count<obj_star_poof>(), 10);
  h.tap(b.x, b.y - 30);
  EXPECT_EQ(w.count<obj_star_poof_control>(), 1) << "a popped balloon answers no more";
  h.frames(70);
  EXPECT_TRUE(w.handle(b)) << "the fallen sign stays";
  EXPECT_NEAR(b.y, by + global.hh, 40);

  // A rising balloon goes once it is above -480.
  auto& up = w.create<obj_credits_balloon>(300, 0, kCreditsBalloonDepth);
  up.y = -479;
  // The rising tween would otherwise go on writing y and move the balloon away from the value
  // under test.
  eng::tween_stop(up.tween_GoUp);
  h.frames(1);
  EXPECT_TRUE(w.handle(up));
  up.y = -481;
  // The handle is taken while the balloon still exists. After the next frame the reference may
  // point to a destroyed instance, while the handle can still be asked.
  auto rising = w.handle(up);
  h.frames(1);
  EXPECT_FALSE(rising);
}

TEST_F(CreditsTest, StarBurstAndVeil) {
  test::Harness h(true);
  eng::World& w = h.world();
  w.start_room("rm_birds_desktop");  // a burst behaves alike in the garden
  auto burst = w.handle(w.create<obj_star_poof_control>(500, 500, 0));
  std::vector<double> dirs;
  w.for_each<obj_star_poof>([&](obj_star_poof& s) {
    dirs.push_back(s.direction);
    EXPECT_GE(s.speed, 6);
    EXPECT_LE(s.speed, 10);
  });
  ASSERT_EQ(dirs.size(), 10u);
  // Ten stars stand 36 degrees apart, so the last one flies at 9 * 36 = 324.
  EXPECT_DOUBLE_EQ(dirs[9], 324);
  h.frames(120);
  // The controller goes before its stars: after 120 frames it is gone and all ten stars remain,
  // and 80 frames later they are gone too.
  EXPECT_FALSE(burst);
  EXPECT_EQ(w.count<obj_star_poof>(), 10);
  h.frames(80);
  EXPECT_EQ(w.count<obj_star_poof>(), 0);

  auto& veil = w.create<obj_black_slow_fade>(0, 0, 0);
  // The veil is full on frame 334 and not before. This fits a rise of 0.003 a frame: 0.999 after
  // 333 frames, 1.002 after 334.
  h.frames(333);
  EXPECT_LT(veil.alpha, 1);
  h.frames(1);
  EXPECT_GE(veil.alpha, 1);
}

TEST_F(CreditsTest, BackButtonShowsOnATapAndIsLiveForAWhile) {
  struct Case {
    int after;    // frames after the revealing tap
    bool leaves;  // a tap on the button then leaves the room
  } cases[] = {{1, false}, {2, true}, {100, true}, {121, false}};
  // The table brackets the live time from both ends: too early at 1 frame, live at 2 and at 100,
  // over by 121. Every case gets its own harness, so no earlier tap has revealed the button.
  for (const auto& c : cases) {
    test::Harness h(true);
    open(h);
    auto* back = h.world().find<obj_credits_back>();
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->image_alpha, 0);
    h.release(back->x, back->y);  // reveals only
    EXPECT_FALSE(h.world().exists<obj_fade_transition>());
    // The second release counts as the last of the frames in `after`, so with 1 no frame is run
    // between the two releases.
    h.frames(c.after - 1);
    h.release(back->x, back->y);
    auto* fade = h.world().find<obj_fade_transition>();
    EXPECT_EQ(fade != nullptr, c.leaves) << c.after;
    if (fade) {
      EXPECT_EQ(fade->switchRoom, "Title From Game");
      EXPECT_EQ(fade->fadeColor, kFadeWhite);
    }
  }
}

TEST_F(CreditsTest, CloudCopiesWrapAndLooksFadeByStage) {
  test::Harness h(true);
  open(h);
  auto* c = h.world().find<obj_credits_clouds_front>();
  ASSERT_NE(c, nullptr);
  EXPECT_DOUBLE_EQ(c->cloudSpeed, 4);
  const double w = c->w;
  // The wrap test is strict. A copy exactly at -w moves on by the speed of 4, while one half a
  // pixel further wraps. It lands at 2w - 8 whatever the overshoot was, as the 0.5 does not show
  // in the result.
  c->cloudsMoveX1 = -w;
  c->cloudsMoveX2 = -w - 0.5;
  h.frames(1);
  EXPECT_DOUBLE_EQ(c->cloudsMoveX1, -w - 4);
  EXPECT_DOUBLE_EQ(c->cloudsMoveX2, 2 * w - 8);

  c->alphaStage = 1;
  h.frames(334);
  EXPECT_DOUBLE_EQ(c->alphaCloud1, 1);
  EXPECT_DOUBLE_EQ(c->alphaCloud2, 0);
  c->fadeStart = 1;
  c->bottomLeftY = 3999;
  // Taken before the layer can be destroyed, since c must not be read afterwards. The layer
  // outlives the first frame from 3999 and is gone after the second.
  auto layer = h.world().handle(*c);
  h.frames(1);
  EXPECT_TRUE(layer);
  h.frames(1);
  EXPECT_FALSE(layer);
}

TEST_F(CreditsTest, CreditsTimelineMomentsAtTheirSteps) {
  for (bool phone : {false, true}) {
    test::Harness h(true, phone);
    obj_control_credits& c = open(h);
    eng::World& w = h.world();
    // run_to returns once the timeline's position has passed the step, so the effects of that
    // moment can be checked at once.
    run_to(h, c, tml_credits_step(1));
    ASSERT_TRUE(c.obj_credits_part0);
    EXPECT_EQ(c.obj_credits_part0->sprite_index, phone ? "spr_credits_0" : "spr_credits_0_desktop");
    h.frames(30);
    EXPECT_DOUBLE_EQ(c.obj_credits_part0->image_alpha, 1);
    EXPECT_DOUBLE_EQ(c.obj_credits_part0->image_xscale, 1);

    run_to(h, c, tml_credits_step(5));
    ASSERT_TRUE(c.obj_credits_part2a);
    EXPECT_DOUBLE_EQ(c.obj_credits_part2a->y, global.hh / 2 - 140);
    EXPECT_DOUBLE_EQ(c.obj_credits_part2b->x, global.ww / 2 + 500);

    run_to(h, c, tml_credits_step(9));
    ASSERT_TRUE(c.scrolling[4]);
    EXPECT_DOUBLE_EQ(c.scrolling[4]->y, global.hh);
    run_to(h, c, tml_credits_step(10));
    EXPECT_EQ(w.find<obj_credits_clouds_back>()->alphaStage, 1);

    EXPECT_FALSE(w.exists<obj_credits_balloon>());
    run_to(h, c, tml_credits_step(15));
    // Balloons are made by the controller's alarm, so the alarm gets a frame to fire after the
    // moment.
    h.frames(1);
    EXPECT_EQ(w.count<obj_credits_balloon>(), 1) << "moment 15 starts the balloons";

    run_to(h, c, tml_credits_step(19));
    // Counting the cards as well as checking their sprite shows that the earlier ones are
    // destroyed and not merely hidden.
    int cards = 0;
    w.for_each<obj_credits_part>([&](obj_credits_part& p) {
      ++cards;
      EXPECT_EQ(p.sprite_index, "spr_credits_end_1");
    });
    EXPECT_EQ(cards, 1) << "moment 19 removes every earlier card";

    run_to(h, c, tml_credits_step(20));
    EXPECT_EQ(w.find<obj_credits_clouds_front>()->fadeStart, 1);
    run_to(h, c, tml_credits_step(23));
    EXPECT_TRUE(w.exists<obj_black_slow_fade>());
    ASSERT_TRUE(c.obj_credits_thankyouend);
    EXPECT_DOUBLE_EQ(c.obj_credits_thankyouend->y, global.hh / 2 - 90);
    EXPECT_FALSE(eng::timeline_running(c)) << "it runs once";
  }
}

TEST_F(CreditsTest, BirdTimelineSendsEveryBirdAndLandsTheStoryBirds) {
  test::Harness h(true);
  open(h);
  eng::World& w = h.world();
  auto* holder = w.find<obj_control_birds>();
  ASSERT_NE(holder, nullptr);
  h.frames(1);
  ASSERT_TRUE(w.exists<obj_credits_bird_fly_spirit>());

  // Collects sprite names across the whole flight, as birds may leave again between moments. A
  // bird's look is checked when its sprite is first met, so one that stays on screen for several
  // moments is not counted twice.
  std::set<std::string> seen;
  int distant = 0;
  auto look = [&] {
    w.for_each<obj_credits_bird>([&](obj_credits_bird& b) {
      if (seen.insert(b.sprite_index).second && b.depth() == kCreditsDistantBirdDepth) {
        ++distant;
        // A distant bird is mirrored and half as large, and it is tinted mid grey: 8421504 is
        // 0x808080, or 128 in each colour channel.
        EXPECT_DOUBLE_EQ(b.image_xscale, -0.5);
        EXPECT_EQ(b.image_blend, 8421504u);
      }
    });
  };
  for (int m = 2; m <= 30; ++m) {
    run_to(h, *holder, tml_birds_step(m));
    look();
  }
  EXPECT_EQ(seen.size(), 61u);
  EXPECT_EQ(distant, 27);
  EXPECT_FALSE(seen.count("spr_bird_act_fly_44"));
  EXPECT_FALSE(seen.count("spr_bird_act_fly_52"));

  run_to(h, *holder, tml_birds_step(31));
  auto* second = w.find<obj_credits_bird_fly_seadawn>();
  auto* first = w.find<obj_credits_bird_fly_spirit>();
  ASSERT_NE(second, nullptr);
  run_to(h, *holder, tml_birds_step(32));
  // The second bird is told to stop one moment before the first, so between moments 32 and 33
  // exactly one of the two flags is set.
  EXPECT_EQ(second->stop_flying, 1);
  EXPECT_EQ(first->stop_flying, 0);
  run_to(h, *holder, tml_birds_step(33));
  EXPECT_EQ(first->stop_flying, 1);
  h.frames(120);
  // The pair comes to rest 60 to either side of the centre, facing each other with opposite signs
  // of image_xscale.
  EXPECT_NEAR(first->x, global.ww / 2 - 60, 1);
  EXPECT_NEAR(first->y, global.hh / 2, 1);
  EXPECT_EQ(first->sprite_index, "spr_bird_idle_nap_1");
  EXPECT_NEAR(second->x, global.ww / 2 + 60, 1);
  EXPECT_DOUBLE_EQ(second->image_xscale, 1) << "the second bird turns to face the first";
  EXPECT_DOUBLE_EQ(first->image_xscale, -1);
  h.frames(200);
  EXPECT_EQ(first->sleepTime, 1);
  EXPECT_EQ(second->sleepTime, 1);
}

TEST(CreditsNap, CycleFramesAndItsRepeat) {
  // A frame of -1 means that the count falls where there is no nap frame. Frame 1 comes back at
  // 344 and 824 after the gap at 251, which shows the repeat.
  struct Case {
    int count;
    int frame;
  } cases[] = {{0, -1}, {3, 0}, {150, 1}, {190, 0}, {251, -1}, {284, 2}, {344, 1}, {824, 1}, {850, -1}};
  for (const auto& c : cases) EXPECT_EQ(story_bird_nap_frame(c.count), c.frame) << c.count;
}

namespace {

// A rectangle in room pixels. Two boxes overlap when they share more than half a pixel on both
// axes, so cards that merely touch do not count. For example, 0 to 100 and 99.6 to 200 pass, while
// 0 to 100 and 99.4 to 200 overlap.
struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 - 0.5 && o.x0 < x1 - 0.5 && y0 < o.y1 - 0.5 && o.y0 < y1 - 0.5; }
};

// Works out the edges from the sprite's origin, scaled. A sprite 200 wide with its origin at 100,
// drawn at x 400 and scale 0.5, spans 350 to 450. The scales must be positive, or x0 would lie to
// the right of x1. An unknown sprite gives a box without size at the given point.
Box sprite_box(const std::string& sprite, double x, double y, double xs, double ys) {
  const eng::SpriteInfo* s = eng::sprites().info(sprite);
  if (!s) return {x, y, x, y};
  return {x - s->xorig * xs, y - s->yorig * ys, x + (s->width - s->xorig) * xs, y + (s->height - s->yorig) * ys};
}

}  // namespace

// At every frame of the credits, on both layouts: no two cards that can be
// seen overlap, nor a card and a balloon or its name sign; a card that stands
// still stands wholly on the screen (or wholly off it), a card never sticks
// out sideways once it has slid in, and every name sign is inside the
// screen's width.
TEST_F(CreditsTest, CardsNeverOverlapAndStayOnTheScreen) {
  for (bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    test::Harness h(true, phone);
    obj_control_credits& c = open(h);
    eng::World& w = h.world();
    const double W = global.ww, H = global.hh;
    const Box screen = {0, 0, W, H};
    // Positions in the previous frame by instance id. A card that is not in it has just been made
    // and counts as moving.
    std::map<uint64_t, std::pair<double, double>> before;
    std::vector<std::string> faults;
    auto fault = [&](const std::string& f) {
      // A fault usually lasts for many frames, so the list stops at six per layout.
      if (faults.size() < 6) faults.push_back(f);
    };
    const int end = tml_credits_step(23) + 150;
    // The frame count bounds the loop even if the timeline stops and its position no longer moves.
    for (int frame = 0; frame <= end && eng::timeline_position(c) <= end; ++frame) {
      h.frames(1);
      const std::string at = " at frame " + std::to_string(frame);
      std::vector<std::pair<std::string, Box>> seen;
      w.for_each<obj_credits_balloon>([&](obj_credits_balloon& b) {
        // The name sign hangs 170 below the balloon's own position.
        const Box s = sprite_box("spr_cre_textballoon", b.x, b.y + 170, 1, 1);
        if (s.x0 < 0 || s.x1 > W) fault("the sign of " + b.textDisplay + " sticks out sideways" + at);
        if (s.overlaps(screen)) seen.push_back({"the sign of " + b.textDisplay, s});
        const Box r = sprite_box(b.sprite_index, b.x, b.y, 1, 1);
        // A popped balloon no longer counts as an obstacle, but its sign, added above, still does.
        if (b.State == "Normal" && r.overlaps(screen)) seen.push_back({"the balloon of " + b.textDisplay, r});
      });
      std::map<uint64_t, std::pair<double, double>> now;
      w.for_each<obj_credits_part>([&](obj_credits_part& p) {
        // Stored before the returns below, so a card that is still invisible already has a known
        // position when it fades in.
        now[p.id()] = {p.x, p.y};
        if (!p.visible || p.image_alpha < 0.02) return;
        const Box b = sprite_box(p.sprite_index, p.x, p.y, p.image_xscale, p.image_yscale);
        auto was = before.find(p.id());
        // Looks at x alone: a card that scrolls upwards is held to the screen's width, while one
        // that is sliding in sideways is let off until its x stops changing.
        const bool still_x = was != before.end() && was->second.first == p.x;
        const bool still = still_x && was->second.second == p.y;
        if (still_x && (b.x0 < 0 || b.x1 > W)) fault(p.sprite_index + " sticks out sideways" + at);
        const bool inside = b.y0 >= 0 && b.y1 <= H && b.x0 >= 0 && b.x1 <= W;
        const bool outside = b.y1 <= 0 || b.y0 >= H;
        if (still && !inside && !outside) fault(p.sprite_index + " rests cut by the screen's edge" + at);
        if (outside) return;
        // The list starts with this frame's signs and balloons and grows by each visible card, so
        // every pair of cards is compared once. Signs and balloons are not compared with each
        // other.
        for (const auto& [other, ob] : seen)
          if (b.overlaps(ob)) fault(p.sprite_index + " overlaps " + other + at);
        seen.push_back({p.sprite_index, b});
      });
      // Replaced after all cards have been looked at, so that each lookup above sees the frame
      // before.
      before = std::move(now);
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
  }
}

// Each card's texts lie inside its panel, descenders included, and every
// credit card holds its heading and the names under it.
TEST(CreditCards, TextsInsideThePanelAndHeadingsWithNames) {
  for (const std::string& card : art::credit_card_names()) {
    SCOPED_TRACE(card);
    const art::CardBox p = art::credit_card_panel(card);
    const std::vector<art::CardText> texts = art::credit_card_texts(card);
    ASSERT_FALSE(texts.empty());
    // The prefix is 12 characters long, and a digit right after it marks a credit card. A name
    // such as "spr_credits_end_1" has an 'e' there and may hold a single text. The size check
    // comes first so that card[12] exists.
    const bool credit = card.size() > 12 && card.compare(0, 12, "spr_credits_") == 0 && std::isdigit(static_cast<unsigned char>(card[12]));
    if (credit) {
      EXPECT_GE(texts.size(), 2u) << "a heading without names";
    }
    double last = -1;
    for (const art::CardText& t : texts) {
      EXPECT_GE(t.ink.x0, p.x0) << t.text;
      EXPECT_LE(t.ink.x1, p.x1) << t.text;
      EXPECT_GE(t.ink.y0, p.y0) << t.text;
      EXPECT_LE(t.ink.y1, p.y1) << t.text;
      // The texts have to be listed from top to bottom, as each one is compared with the bottom of
      // the one before.
      EXPECT_GE(t.ink.y0, last) << t.text << " runs into the line above";
      last = t.ink.y1;
    }
  }
}

// Every credited name, wrapped as the balloon draws it, fits on its sign.
TEST_F(CreditsTest, EveryNameFitsOnItsSign) {
  test::Harness h(true);
  const eng::SpriteInfo* sign = eng::sprites().info("spr_cre_textballoon");
  ASSERT_NE(sign, nullptr);
  constexpr double kRim = 4;
  // The usable part of the sign in the balloon's own coordinates: 170 down to the sign's origin,
  // then 4 pixels in from each edge.
  const Box room = {-sign->xorig + kRim, 170 - sign->yorig + kRim, sign->width - sign->xorig - kRim,
                    170 - sign->yorig + sign->height - kRim};
  std::vector<std::string> names = credit_names();
  for (int i = 1; i <= kCreditNameCount; ++i) {
    std::string text = names[i];
    std::replace(text.begin(), text.end(), '#', '\n');
    std::string font;
    double offset = 0;
    credit_name_font(credit_name_length(names[i]), font, offset);
    // The font is measured unscaled and drawn at k, so the wrap width and line spacing are divided
    // by k first. With k = 0.5 a wrap of 200 is measured as 400, and the measured size times 0.5
    // is back within 200.
    const double k = credit_name_scale(font);
    const eng::TextSize t = eng::fonts().measure(font, text, kCreditNameWrap / k, kCreditNameSep / k);
    const double tw = t.w * k, th = t.h * k;
    // The text is centred on the balloon's x, and vertically on the offset that belongs to its
    // font.
    EXPECT_GE(-tw / 2, room.x0) << names[i];
    EXPECT_LE(tw / 2, room.x1) << names[i];
    EXPECT_GE(offset - th / 2, room.y0) << names[i];
    EXPECT_LE(offset + th / 2, room.y1) << names[i];
  }
}
