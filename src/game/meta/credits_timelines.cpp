// The credits room's two timelines: the cards and cloud looks, and the birds.
#include <array>

#include "engine/sprites.h"
#include "game/globals.h"
#include "game/meta/credits.h"

namespace game {

namespace {

using eng::Ease;

// Step of each moment (index = moment number; 0 unused). Each step leaves the
// moves the previous moment started on the same card or layer time to end.
// The balloons start once the last scrolling card has left the top, and the
// end cards come once the last balloon has floated away, so no card ever
// shares the screen with a name sign.
constexpr std::array<int, 24> kCreditsSteps = {0,    30,   180,  240,  390,  450,  630,  720,
                                               870,  930,  1000, 1130, 1330, 1530, 1730, 2040,
                                               2130, 3600, 5000, 6900, 7100, 7220, 7360, 7500};
// Moment 1 places the first story bird as the room opens; the fly-bys follow
// 150 frames apart, then the second story bird and the two landings.
constexpr int kBirdsFirstFlyBy = 150;
// Moments 2 to 30 run from step 150 to 150 + 28 * 150 = 4350, so the last group of fly-bys sets
// off 150 steps before the second story bird enters at 4500.
constexpr int kBirdsFlyByGap = 150;
constexpr int kBirdsSecondStory = 4500;
constexpr int kBirdsLandSecond = 4900;
// Landings run in the reverse order of arrival. The second bird's move, begun at 4900, takes 120
// frames and so ends at 5020, 20 steps before the first bird heads for its own seat.
constexpr int kBirdsLandFirst = 5040;

// The length is counted in frames, because `seconds` keeps its default here; fly_by switches it on
// for its own spec.
eng::TweenSpec frames(double n, Ease e) {
  eng::TweenSpec s;
  s.duration = n;
  s.ease = e;
  return s;
}

// Functions rather than constants: the timelines are built once and kept, while their moments call
// these when they fire, so positions follow the screen size of that time.
double W() { return global.ww; }
double H() { return global.hh; }
double M() { return global.hh / 2; }

// Hands back a handle, not a pointer, because the cards are destroyed together at moment 19 while
// the control still holds their handles. Later moments must test get() before using a card made
// earlier.
eng::Handle<obj_credits_part> card(obj_control_credits& self, const std::string& sprite, double x, double y) {
  auto& c = self.world().create<obj_credits_part>(x, y, kCreditsCardDepth);
  c.sprite_index = sprite;
  return self.world().handle(c);
}

void fade(obj_credits_part& c, double from, double to, double n, Ease e) {
  eng::tween(&c, &c.image_alpha, from, to, frames(n, e));
}

// Both axes get the same range, length and ease, so the card keeps its proportions throughout.
void scale(obj_credits_part& c, double from, double to, double n, Ease e) {
  eng::tween(&c, &c.image_xscale, from, to, frames(n, e));
  eng::tween(&c, &c.image_yscale, from, to, frames(n, e));
}

// Moments 1 and 3: a card appears at the centre.
void appear(obj_control_credits& self, eng::Handle<obj_credits_part>& h, const std::string& sprite, Ease grow) {
  // The handle is filled first, and the two moves below use it unchecked because the card was made
  // on this very step.
  h = card(self, sprite, W() / 2, M());
  fade(*h.get(), 0, 1, 30, Ease::QuadOut);
  scale(*h.get(), 0.9, 1, 30, grow);
}

// Moments 2 and 4: a card leaves.
void leave(eng::Handle<obj_credits_part>& h, Ease shrink) {
  // The moves start from fixed values, not from the card's present ones, so the entrance must be
  // over. Card 0 enters at step 30 and is full by 60; it leaves at 180 and is gone by 210, before
  // card 1 at 240. The card is not destroyed here: it stays at alpha 0 until moment 19 clears it.
  if (obj_credits_part* c = h.get()) {
    fade(*c, 1, 0, 30, Ease::QuadOut);
    scale(*c, 1, 0.9, 30, shrink);
  }
}

// `k` is both the slot in `scrolling` and the number in the sprite's name, so it must stay within
// 4 to 8. The speed follows from the distance and `n`: on a screen 1000 high, a move to -800 in
// 600 frames covers 1800 pixels, or 3 a frame.
void scroll_up(obj_control_credits& self, int k, double x, double to, double n) {
  self.scrolling[k] = card(self, "spr_credits_" + std::to_string(k), x, H());
  obj_credits_part* c = self.scrolling[k].get();
  eng::tween(c, &c->y, H(), to, frames(n, Ease::Linear));
}

// Goes by the base type, so the front and back layers get the new stage on the same step. The
// stages must rise in order: 1 at moment 10, 2 at moment 17 and 3 at moment 18.
void clouds_stage(obj_control_credits& self, int stage) {
  self.world().for_each<obj_credits_clouds>([stage](obj_credits_clouds& c) { c.alphaStage = stage; });
}

// A fly-by: from, to, seconds on phones and on desktop, near or distant.
struct Flight {
  // A moment of the bird timeline, 2 to 30, which tml_birds_step turns into a step; several
  // flights may share one.
  int moment;
  int bird;
  // fx is a plain x, tx is added to W, and fy and ty are added to M. The first row, -100, 330,
  // 200, -75, flies from (-100, M + 330) to (W + 200, M - 75), so it starts and ends outside the
  // screen.
  double fx, fy, tx, ty;  // in units of the formulas below
  double phone_s, desk_s;
  bool distant;
};

// Positions are written with W, H and m resolved at run time: fy/ty hold an
// offset from m, except where `from_bottom` (y = H).
constexpr double kBottom = 1e9;

// The list is static and must not change once built, because tml_birds keeps references to its
// elements for as long as the timeline lives.
const std::vector<Flight>& flights() {
  static const std::vector<Flight> f = {
      {2, 21, -100, 330, 200, -75, 7, 14, false},      {2, 20, -300, 350, 200, 40, 9, 18, false},
      {3, 32, -100, -100, 200, -330, 10, 10, false},   {3, 46, -500, -100, 400, -250, 14, 14, false},
      {4, 15, -100, 330, 200, -300, 7, 12, false},     {4, 23, -300, 450, 300, -100, 9, 14, false},
      {4, 63, -700, 350, 200, -150, 9, 14, false},     {4, 62, -400, 250, 200, -300, 9, 14, false},
      {4, 64, -600, 300, 300, 100, 9, 14, false},      {5, 8, -100, 330, 200, -75, 7, 14, false},
      {5, 2, -300, 350, 200, 40, 9, 18, false},        {6, 53, -100, -100, 200, -330, 10, 10, false},
      {6, 30, -300, -100, 400, -250, 12, 12, false},   {7, 34, -100, 330, 200, -75, 7, 12, false},
      {7, 33, -300, 350, 200, 40, 9, 14, false},       {7, 17, -600, 100, 200, -50, 9, 14, false},
      {8, 38, -100, -100, 200, -330, 10, 10, false},   {8, 37, -300, -100, 400, -250, 12, 12, false},
      {9, 57, -100, 330, 200, -75, 7, 12, false},      {10, 61, -100, -100, 200, -330, 10, 10, false},
      {11, 7, -100, -100, 200, -330, 10, 10, false},   {12, 42, -100, 330, 200, -75, 7, 12, false},
      {13, 27, -100, -100, 200, -330, 10, 10, false},  {14, 43, -100, 330, 200, -75, 7, 12, false},
      {15, 29, -100, -100, 200, -330, 10, 10, false},  {16, 58, -100, 330, 200, -75, 7, 11, false},
      {16, 60, -300, 350, 200, 40, 9, 14, false},      {17, 31, -100, -100, 200, -330, 10, 10, false},
      {18, 48, -100, 330, 200, -75, 7, 12, false},     {19, 35, -100, -100, 200, -330, 10, 10, false},
      {20, 50, -100, 330, 200, -75, 7, 12, false},     {21, 36, -100, -100, 200, -330, 10, 10, false},
      {22, 51, -100, 330, 200, -75, 7, 12, false},     {23, 3, -100, kBottom, 200, -300, 20, 20, true},
      {23, 9, 100, kBottom, 200, -200, 22, 22, true},  {23, 13, -100, kBottom, 200, 0, 20, 20, true},
      {23, 12, -500, kBottom, 400, -250, 22, 22, true}, {24, 41, -100, 100, 200, 0, 20, 20, true},
      {24, 40, -200, -100, 200, 0, 20, 20, true},      {24, 28, -100, 200, 200, 100, 20, 20, true},
      {24, 16, -200, -200, 200, -300, 20, 20, true},   {25, 4, -100, 100, 200, 0, 20, 20, true},
      {25, 5, -200, -100, 200, -50, 20, 20, true},     {25, 10, -100, 200, 200, 100, 20, 20, true},
      {25, 26, -200, -200, 200, -300, 20, 20, true},   {26, 6, -100, 100, 200, -300, 20, 20, true},
      {26, 18, -200, -100, 200, 0, 20, 20, true},      {26, 25, -100, 200, 200, -250, 20, 20, true},
      {27, 11, 100, kBottom, 400, -200, 22, 22, true}, {27, 14, -100, kBottom, 200, 0, 20, 20, true},
      {27, 19, -500, kBottom, 400, -250, 22, 22, true}, {27, 54, -200, -200, 200, -300, 20, 20, true},
      {28, 39, -100, kBottom, 200, 0, 20, 20, true},   {28, 47, 100, kBottom, 400, -250, 22, 22, true},
      {28, 49, -100, kBottom, 200, -300, 20, 20, true}, {28, 45, -500, kBottom, 400, -250, 22, 22, true},
      {28, 59, -500, kBottom, 400, -100, 22, 22, true}, {29, 22, -100, -100, 200, -330, 10, 10, false},
      {30, 24, -100, -200, 200, -330, 20, 20, true},   {30, 56, -100, -100, 200, -300, 20, 20, true},
      {30, 55, -500, -100, 400, -250, 22, 22, true},
  };
  return f;
}

void fly_by(eng::Instance& holder, const Flight& f) {
  auto& b = holder.world().create<obj_credits_bird>(-100, M(), kCreditsBirdDepth);
  b.sprite_index = "spr_bird_act_fly_" + std::to_string(f.bird);
  if (const eng::SpriteInfo* s = eng::sprites().info(b.sprite_index)) {
    // A random first frame keeps birds that share the sky from flapping in step.
    b.image_index = static_cast<double>(holder.world().random().range(0, s->frames - 1));
    // Dividing by the sprite's own speed brings each bird to the same rate of 0.3: a sprite speed
    // of 15 gives 0.02. A speed of zero is passed over, as it can't be divided by.
    if (s->speed > 0) b.image_speed = 0.3 / s->speed;
  }
  if (f.distant) {
    b.image_blend = 8421504;
    // Depth -11 puts distant birds behind the near ones at -20 but still in front of the cards at
    // 0.
    b.set_depth(kCreditsDistantBirdDepth);
    // The minus sign mirrors the picture left to right, and 0.5 halves its size.
    b.image_xscale = -0.5;
    b.image_yscale = 0.5;
  }
  // The exact comparison holds because kBottom is copied into the table unchanged and never
  // calculated with.
  const double fy = f.fy == kBottom ? H() : M() + f.fy;
  eng::TweenSpec spec;
  // Flight lengths are in seconds; without this flag a 7 would be taken as 7 frames.
  spec.seconds = true;
  spec.duration = global.desktopMode == 1 ? f.desk_s : f.phone_s;
  eng::tween2(&b, &b.x, &b.y, f.fx, fy, W() + f.tx, M() + f.ty, spec);
}

}  // namespace

// Gives -1 for a moment outside 1 to 23, which also keeps the unused slot 0 from being read as a
// real step.
int tml_credits_step(int moment) {
  return moment >= 1 && moment < static_cast<int>(kCreditsSteps.size()) ? kCreditsSteps[moment] : -1;
}

int tml_birds_step(int moment) {
  if (moment == 1) return 0;
  if (moment >= 2 && moment <= 30) return kBirdsFirstFlyBy + (moment - 2) * kBirdsFlyByGap;
  if (moment == 31) return kBirdsSecondStory;
  if (moment == 32) return kBirdsLandSecond;
  if (moment == 33) return kBirdsLandFirst;
  return -1;
}

// Built on the first call and shared from then on. Whatever belongs to one visit to the room must
// therefore live in the control passed to each moment, never in a capture.
std::shared_ptr<const eng::Timeline> tml_credits() {
  static std::shared_ptr<const eng::Timeline> tl = [] {
    auto t = std::make_shared<eng::Timeline>();
    using C = obj_control_credits;
    auto at = [&](int moment, auto fn) { t->at_as<C>(tml_credits_step(moment), fn); };
    at(1, [](C& s) {
      appear(s, s.obj_credits_part0, global.desktopMode == 1 ? "spr_credits_0_desktop" : "spr_credits_0",
             Ease::BackOut);
    });
    at(2, [](C& s) { leave(s.obj_credits_part0, Ease::Linear); });
    at(3, [](C& s) { appear(s, s.obj_credits_part1, "spr_credits_1", Ease::BackOut); });
    at(4, [](C& s) { leave(s.obj_credits_part1, Ease::Linear); });
    at(5, [](C& s) {
      s.obj_credits_part2a = card(s, "spr_credits_2a", W() / 2, M() - 140);
      s.obj_credits_part2b = card(s, "spr_credits_2b", W() / 2, M() + 150);
      // In the order of the loop below: 2a comes in from 500 left of the centre and 2b from 500
      // right of it. Swapping either list alone would swap the sides.
      const double from[2] = {W() / 2 - 500, W() / 2 + 500};
      int i = 0;
      for (auto* h : {&s.obj_credits_part2a, &s.obj_credits_part2b}) {
        obj_credits_part* c = h->get();
        c->image_xscale = c->image_yscale = 0.8;
        eng::tween(c, &c->x, from[i++], W() / 2, frames(60, Ease::BackOut));
        fade(*c, 0, 1, 30, Ease::QuadOut);
      }
    });
    at(6, [](C& s) {
      // This fade runs from step 630 to 690 and leaves the screen free before card 3 appears at
      // 720.
      for (auto* h : {&s.obj_credits_part2a, &s.obj_credits_part2b})
        if (obj_credits_part* c = h->get()) fade(*c, 1, 0, 60, Ease::QuadOut);
    });
    at(7, [](C& s) { appear(s, s.obj_credits_part3, "spr_credits_3", Ease::Linear); });
    at(8, [](C& s) { leave(s.obj_credits_part3, Ease::BackOut); });
    at(9, [](C& s) { scroll_up(s, 4, W() / 2 + 80, -800, 600); });
    at(10, [](C& s) { clouds_stage(s, 1); });
    at(11, [](C& s) { scroll_up(s, 5, W() / 2, -800, 600); });
    at(12, [](C& s) { scroll_up(s, 6, W() / 2 + 80, -800, 600); });
    at(13, [](C& s) { scroll_up(s, 7, W() / 2, -800, 600); });
    at(14, [](C& s) { scroll_up(s, 8, W() / 2, -200, 400); });
    at(15, [](C& s) { s.alarm[0] = 1; });
    at(16, [](C& s) {
      // The last card set off at 1730 for 400 frames, so its scroll ends at 2130, the step on
      // which this fade begins.
      if (obj_credits_part* c = s.scrolling[8].get()) fade(*c, 1, 0, 100, Ease::Linear);
    });
    at(17, [](C& s) { clouds_stage(s, 2); });
    at(18, [](C& s) { clouds_stage(s, 3); });
    at(19, [](C& s) {
      // Must come before the quote is made, or the quote would be destroyed with the rest. It also
      // removes the cards that only faded out or scrolled away.
      s.world().destroy_all<obj_credits_part>();
      s.obj_credits_endquote = card(s, "spr_credits_end_1", W() / 2, M());
      // The story birds nap in the middle by now: the quote stands in front of them.
      s.obj_credits_endquote->set_depth(kCreditsStoryBirdDepth - 1);
      fade(*s.obj_credits_endquote.get(), 0, 1, 90, Ease::Linear);
    });
    at(20, [](C& s) {
      if (obj_credits_part* c = s.obj_credits_endquote.get()) fade(*c, 1, 0, 90, Ease::Linear);
      s.world().for_each<obj_credits_clouds>([](obj_credits_clouds& c) { c.fadeStart = 1; });
    });
    at(21, [](C& s) {
      s.obj_credits_cloud = card(s, "spr_credits_end_clouds", W() / 2, M() + 100);
      obj_credits_part* c = s.obj_credits_cloud.get();
      // The slide ends at 7340, 20 steps before the logo starts to fade in at 7360; the logo is
      // full at 7450, ahead of the veil at 7500.
      eng::tween(c, &c->x, W() / 2 + 500, W() / 2, frames(120, Ease::QuadOut));
    });
    at(22, [](C& s) {
      s.obj_credits_logoend = card(s, "spr_credits_end_logo", W() / 2, M() - 200);
      fade(*s.obj_credits_logoend.get(), 0, 1, 90, Ease::Linear);
    });
    at(23, [](C& s) {
      s.world().create<obj_black_slow_fade>(0, 0, kCreditsVeilDepth);
      s.obj_credits_thankyouend = card(s, "spr_credits_end_thankyou", W() / 2, M() - 90);
      s.obj_credits_rights = card(s, "spr_credits_rights", W() / 2, M() + 250);
      for (auto* h : {&s.obj_credits_thankyouend, &s.obj_credits_rights}) fade(*h->get(), 0, 1, 90, Ease::Linear);
      // The end picture stands in front of the veil: the cloud, the logo, the
      // two cards and the story birds napping on the cloud stay bright.
      for (auto* h : {&s.obj_credits_cloud, &s.obj_credits_logoend, &s.obj_credits_thankyouend, &s.obj_credits_rights})
        if (obj_credits_part* c = h->get()) c->set_depth(kCreditsVeilDepth - 2);
      s.world().for_each<obj_credits_story_bird>([](obj_credits_story_bird& b) { b.set_depth(kCreditsVeilDepth - 3); });
    });
    return t;
  }();
  return tl;
}

std::shared_ptr<const eng::Timeline> tml_birds() {
  static std::shared_ptr<const eng::Timeline> tl = [] {
    auto t = std::make_shared<eng::Timeline>();
    t->at(tml_birds_step(1), [](eng::Instance& h) {
      h.world().create<obj_credits_bird_fly_spirit>(0, H(), kCreditsStoryBirdDepth);
    });
    // Each moment keeps a reference to its flight, not a copy, which holds because the list is
    // static. Flights with the same moment land on the same step.
    for (const Flight& f : flights())
      t->at(tml_birds_step(f.moment), [&f](eng::Instance& h) { fly_by(h, f); });
    t->at(tml_birds_step(31), [](eng::Instance& h) {
      h.world().create<obj_credits_bird_fly_seadawn>(0, H(), kCreditsStoryBirdDepth);
    });
    t->at(tml_birds_step(32), [](eng::Instance& h) {
      // Does nothing if the bird is no longer in the room. The seats are 60 either side of the
      // centre, so the two birds end up 120 apart.
      if (auto* b = h.world().find<obj_credits_bird_fly_seadawn>()) b->land(W() / 2 + 60, M());
    });
    t->at(tml_birds_step(33), [](eng::Instance& h) {
      if (auto* b = h.world().find<obj_credits_bird_fly_spirit>()) b->land(W() / 2 - 60, M());
    });
    return t;
  }();
  return tl;
}

}  // namespace game
