/*
 * Shows two balances through display copies that may lag behind the wallet and catch up one unit
 * at a time. The global balances are only read here; the copies change, and their texts are
 * rebuilt when they do, so drawing formats nothing. Functions without a counter argument find it
 * through feather_counter() and return when there is none. Counting raises the shines, and each
 * shine watches countFeathers to know when it may go.
 */
#include "game/frame/feather_counter.h"
#include "game/frame/util.h"

#include <algorithm>
#include <cmath>

#include "engine/tween.h"
#include "engine/value.h"
#include "engine/world.h"
#include "game/globals.h"
#include "engine/registry.h"

namespace game {

Seam<void(const std::string& key)> feather_counter_prompt{"feather_counter_prompt"};

namespace {
const bool kPromptReset = eng::add_registry_reset([] { feather_counter_prompt = nullptr; });
}

namespace {

// This game builds for the Linux desktop only; the iOS lowering of the bar never applies.
constexpr bool kOnIOS = false;

// How far in front of the controller its shines and notice stand.
constexpr int kShineInFront = 1;
// One nearer than the shines, so the notice covers a shine where they overlap.
constexpr int kNoticeInFront = 2;

// The cast succeeds only when one object is both a counter and an instance, and FeatherCounter's
// virtual destructor is what makes it possible. A counter of another kind gets depth 0.
int depth_before_counter(const FeatherCounter& counter, int in_front) {
  auto* host = dynamic_cast<const eng::Instance*>(&counter);
  return host ? host->depth() - in_front : 0;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

std::function<FeatherCounter*()>& holder() {
  static Registered<std::function<FeatherCounter*()>> find;
  return find.value;
}

// The registered finder is asked first; when it is unset or answers null, the world is searched.
// The check for a current world precedes both lookups.
FeatherCounter* feather_counter() {
  if (!eng::World::has_current()) return nullptr;
  if (holder())
    if (FeatherCounter* c = holder()()) return c;
  return eng::world().find<FeatherCounter>();
}

void scp_feather_counter_holder(std::function<FeatherCounter*()> find) { holder() = std::move(find); }

// ---- the counter ----

void scp_feather_counter_texts(FeatherCounter& counter) {
  counter.feathersDisplayString = string_thousands(counter.feathersDisplay);
  counter.sfeathersDisplayString = string_thousands(counter.sfeathersDisplay);
}

void scp_feather_counter_enter(FeatherCounter& counter) {
  counter.feathersDisplay = global.feathers;
  counter.sfeathersDisplay = global.sfeathers;
  scp_feather_counter_texts(counter);
  counter.countFeathers = 0;
  counter.drawFeathers = 1;
  feather_bar_place(counter, "Top", global.hh, kOnIOS);
}

void scp_feather_counter_step(FeatherCounter& counter) {
  if (counter.countFeathers != 1) return;
  // Each count moves one unit a step towards its balance, shining as it rises.
  auto count = [&counter](double& shown, double balance, const char* shine) {
    // The two tests are separate, so a fractional balance can trigger both in one step: 4 on its
    // way to 4.5 rises to 5, falls back to 4, and settle then closes the gap.
    if (shown < balance) {
      shown += 1;
      scp_displayEffect(shine);
      scp_feather_counter_texts(counter);
    }
    if (shown > balance) {
      shown -= 1;
      scp_feather_counter_texts(counter);
    }
  };
  count(counter.feathersDisplay, global.feathers, "Feather Shine");
  count(counter.sfeathersDisplay, global.sfeathers, "sFeather Shine");
  // A balance that is not a whole number would leave the count a fraction
  // short for ever: the last unit steps onto the balance itself.
  auto settle = [](double& shown, double balance) {
    // With whole numbers the gap is either 0 or at least 1, so this changes nothing.
    if (shown != balance && std::abs(shown - balance) < 1) shown = balance;
  };
  const double f = counter.feathersDisplay, s = counter.sfeathersDisplay;
  settle(counter.feathersDisplay, global.feathers);
  settle(counter.sfeathersDisplay, global.sfeathers);
  if (f != counter.feathersDisplay || s != counter.sfeathersDisplay) scp_feather_counter_texts(counter);
  // Exact comparison works because settle assigns the balance itself. The flag drops only when
  // both numbers have arrived: with 3 and 10 units to go, counting lasts 10 steps.
  if (counter.feathersDisplay == global.feathers && counter.sfeathersDisplay == global.sfeathers)
    counter.countFeathers = 0;
}

void scp_feather_counter_draw(const FeatherCounter& counter, eng::Canvas& c) {
  if (counter.drawFeathers != 1) return;
  // The inset is added while drawing and not stored in the positions, so feather_bar_place can
  // overwrite those freely. Code that places something at an icon has to add it too, as the shines
  // and the notice do.
  const double in = counter.leftInset;
  c.sprite("spr_feather_bg", 0, {in, counter.featherY});
  c.sprite("spr_hud_feather", 0, {in + counter.featherX, counter.featherY});
  c.sprite("spr_hud_sfeather", 0, {in + counter.sfeatherX, counter.sfeatherY});
  c.set_font(counter.featherFont);
  c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  c.set_colour(counter.txt_featherColor);
  c.text_outline(in + counter.featherNumX, counter.featherNumY, counter.feathersDisplayString, 3,
                 counter.brownOutline, 8);
  c.set_colour(counter.txt_sfeatherColor);
  c.text_outline(in + counter.sfeatherNumX, counter.sfeatherNumY, counter.sfeathersDisplayString, 3,
                 counter.brownOutline, 8);
}

// ---- refreshes and placement ----

void scp_update_feather_display(const std::string& mode) {
  FeatherCounter* counter = feather_counter();
  if (!counter) return;
  // A count under way is not stopped here; its next step finds both numbers equal to the balances
  // and clears countFeathers.
  if (mode == "Snap") {
    counter->feathersDisplay = global.feathers;
    counter->sfeathersDisplay = global.sfeathers;
    scp_feather_counter_texts(*counter);
  } else if (mode == "Count") {
    counter->countFeathers = 1;
  }
}

bool feather_bar_place(FeatherCounter& counter, const std::string& placement, double hh, bool ios) {
  // Hiding returns before a position is touched, and an unknown placement returns before anything
  // is changed.
  if (placement == "None") {
    counter.drawFeathers = 0;
    return true;
  }
  double icon_y = 0, num_y = 0;
  if (placement == "Top") {
    icon_y = num_y = (ios && eng::real_gt(hh, 1380)) ? 150 : 50;
  } else if (placement == "Bottom") {
    icon_y = hh - 50;
    // The numbers sit 2 higher than the icons: a height of 1000 gives 948 and 950.
    num_y = hh - 52;
  } else {
    return false;
  }
  counter.featherX = 25;
  counter.sfeatherX = 205;
  counter.featherY = counter.sfeatherY = icon_y;
  counter.featherNumX = 50;
  counter.sfeatherNumX = 231;
  counter.featherNumY = counter.sfeatherNumY = num_y;
  counter.drawFeathers = 1;
  return true;
}

void scp_feather_display(const std::string& placement) {
  if (FeatherCounter* counter = feather_counter()) feather_bar_place(*counter, placement, global.hh, kOnIOS);
}

// ---- shines ----

void scp_displayEffect(const std::string& effect) {
  FeatherCounter* counter = feather_counter();
  if (!counter) return;
  eng::World& w = eng::world();
  const int depth = depth_before_counter(*counter, kShineInFront);
  if (effect == "Feather Shine") {
    // Counting up calls this on every step, so without the check shines would pile up on the icon.
    if (!w.exists<obj_ve_feathershine>())
      w.create<obj_ve_feathershine>(counter->leftInset + counter->featherX, counter->featherY, depth);
  } else if (effect == "sFeather Shine") {
    if (!w.exists<obj_ve_sfeathershine>())
      w.create<obj_ve_sfeathershine>(counter->leftInset + counter->sfeatherX, counter->sfeatherY, depth);
  }
}

void obj_ve_feathershine::on_create() { sprite_index = "spr_ve_feathershine"; }
void obj_ve_sfeathershine::on_create() { sprite_index = "spr_ve_sfeathershine"; }

// After ten steps the opacity is about 0 and the scale about 2. Both values keep moving while the
// count runs, with the clamp holding the drawn opacity at 0. A missing counter counts as not
// counting, so the shine still ends when the counter is gone.
void FeatherShine::on_step() {
  alphaFade -= 0.1;
  scale += 0.1;
  image_xscale = image_yscale = scale;
  image_alpha = clamp01(alphaFade);
  const FeatherCounter* counter = feather_counter();
  const bool counting = counter && counter->countFeathers == 1;
  if (eng::real_lt(alphaFade, 0) && !counting) destroy();
}

void FeatherShine::on_draw_gui(eng::Canvas& c) {
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  d.xscale = d.yscale = scale;
  d.alpha = clamp01(alphaFade);
  c.sprite(sprite_index, 0, d);
}

// ---- the not-enough notice ----

void scp_feather_counter_draw(int on) {
  if (FeatherCounter* c = feather_counter()) c->drawFeathers = on;
}

void scp_no_afford(const std::string& kind) {
  const bool shiny = kind == "shinyfeathers";
  if (!shiny && kind != "feathers") return;
  scp_log(shiny ? "Shiny Feathers No Afford" : "Normal Feathers No Afford");
  eng::World& w = eng::world();
  // The refusal is already logged at this point, so repeated attempts still leave log lines while
  // one notice stands.
  if (w.exists<obj_need_more>()) return;
  // The notice sits under the counter, which only the garden room has.
  FeatherCounter* counter = feather_counter();
  if (!counter) return;
  const double x = counter->leftInset + (shiny ? counter->sfeatherX : counter->featherX);
  // With the bar at "Top" the icon is at 50, which puts the notice at 80.
  const double y = (shiny ? counter->sfeatherY : counter->featherY) + 30;
  w.create<obj_need_more>(x, y, depth_before_counter(*counter, kNoticeInFront)).image_index = shiny ? 1 : 0;
  const bool exchange_open = !w.by_type_name("obj_shop_fexchange").empty();
  if (!exchange_open && global.desktopMode == 0 && feather_counter_prompt) feather_counter_prompt("Cash Shop");
}

void obj_need_more::on_create() {
  sprite_index = "spr_need_more";
  image_speed = 0;  // the frame names the currency that is lacking
  // Posed at once, so the inherited scale and opacity match age 0 before the first step.
  pose();
}

// Growing takes ages 0 to 10 and fading in 0 to 5: at age 5 the eased scale is 0.9 + 0.1 * 0.75 =
// 0.975 with full opacity. Shrinking runs from 100 to 110. From then until its removal the notice
// is invisible but still exists, and so still holds back a new one in scp_no_afford.
void obj_need_more::pose() {
  constexpr int kShrinkAt = 100;
  if (age < kShrinkAt) {
    scale = 0.9 + 0.1 * eng::ease(eng::Ease::QuadOut, clamp01(age / 10.0));
    alpha = clamp01(age / 5.0);
  } else {
    const double t = clamp01((age - kShrinkAt) / 10.0);
    scale = 1 - 0.1 * eng::ease(eng::Ease::QuadIn, t);
    alpha = 1 - t;
  }
  image_xscale = image_yscale = scale;
  image_alpha = alpha;
}

void obj_need_more::on_step() {
  ++age;
  if (age >= kNeedMoreFrames) {
    destroy();
    return;
  }
  pose();
}

void obj_need_more::on_draw_gui(eng::Canvas& c) {
  c.sprite_scaled(sprite_index, image_index, x, y, scale, eng::c_white, alpha);
}

}  // namespace game
