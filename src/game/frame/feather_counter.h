#pragma once
// The feather counter of the garden room: the two currency icons with their
// balances beside them, which jump to the wallet ("Snap") or count toward it
// one unit a frame ("Count"), a shine over an icon while it counts up, and
// the notice that a purchase was refused for lack of feathers.
//
// The garden-room controller holds the counter as a member (and tells
// scp_feather_counter_holder how to find it), calls scp_feather_counter_enter when it is created,
// scp_feather_counter_step every step and scp_feather_counter_draw in its
// interface drawing. Outside the garden room there is no counter, and the
// refreshes and placements below do nothing.
#include <functional>
#include <string>

#include "engine/canvas.h"
#include "engine/instance.h"
#include "game/frame/log.h"
#include "game/hook.h"
#include "game/frame/util.h"

namespace game {

// The counter's fields, held by the garden-room controller.
struct FeatherCounter {
  virtual ~FeatherCounter() = default;
  double feathersDisplay = 0;   // the numbers shown; equal to the balances except while counting
  double sfeathersDisplay = 0;
  std::string feathersDisplayString = "0";  // the shown numbers with thousands separators
  std::string sfeathersDisplayString = "0";
  int countFeathers = 0;  // 1 while counting toward the balances
  int drawFeathers = 0;   // 1 while the bar is drawn
  double featherX = 25, featherY = 50;      // the feathers icon
  double sfeatherX = 205, sfeatherY = 50;   // the shiny-feathers icon
  double featherNumX = 50, featherNumY = 50;    // where the feathers number starts
  double sfeatherNumX = 231, sfeatherNumY = 50;  // where the shiny-feathers number starts
  eng::Colour brownOutline = kBrown;
  eng::Colour txt_featherColor = eng::c_white;
  eng::Colour txt_sfeatherColor = eng::c_white;
  std::string featherFont = "fnt_feathers";  // the price labels' font
  // How far the whole bar stands right of its placement: the width of the
  // desktop border's left copy, which the bar would otherwise cover.
  double leftInset = 0;
};

// The counter of the garden-room controller, or null outside the garden room:
// the one the registered holder answers, else an instance that is itself a counter.
FeatherCounter* feather_counter();
// Shows (1) or hides (0) the bar of the garden room's counter; nothing without one.
void scp_feather_counter_draw(int on);
// How to find the counter's holder (set by the garden-room controller when it is made).
void scp_feather_counter_holder(std::function<FeatherCounter*()> find);

// On entering the garden room: shows the balances, stops any count, draws the bar at "Top".
void scp_feather_counter_enter(FeatherCounter& counter);
// One frame of counting (while countFeathers is 1): each shown number moves one unit toward its balance.
void scp_feather_counter_step(FeatherCounter& counter);
// Draws the bar (while drawFeathers is 1): strip, icons, then both numbers outlined.
void scp_feather_counter_draw(const FeatherCounter& counter, eng::Canvas& c);
// Rebuilds both number texts from the shown numbers.
void scp_feather_counter_texts(FeatherCounter& counter);

// "Snap": the shown numbers take the balances at once; "Count": counting
// starts from the next frame. Other modes do nothing.
void scp_update_feather_display(const std::string& mode);
// Places the bar "Top" or "Bottom", or hides it ("None", positions kept). Other placements do nothing.
void scp_feather_display(const std::string& placement);
// The placement itself, for a screen height and whether the game runs on iOS
// (where a "Top" bar sits 100 lower on screens taller than 1380). False for an unknown placement.
bool feather_bar_place(FeatherCounter& counter, const std::string& placement, double hh, bool ios);
// "Feather Shine" or "sFeather Shine": a shine over that icon, unless one already exists.
void scp_displayEffect(const std::string& effect);

// A refused purchase: kind "feathers" or "shinyfeathers". Logs, shows the
// not-enough notice under that currency's icon and, on phones while the
// feather exchange window is closed, raises the "Cash Shop" prompt. While a
// notice still shows, a second call shows nothing and raises no prompt.
void scp_no_afford(const std::string& kind);
// Raises the yes/no prompt of a key: a seam the wiring sets to scp_basic_prompt
// (a test watches it); does nothing until then.
extern Seam<void(const std::string& key)> feather_counter_prompt;

// A shine over a counter icon: fades out while it grows; stays (faded) until
// the count has ended, so each count flashes once.
class FeatherShine : public eng::Instance {
 public:
  double alphaFade = 1;
  double scale = 1;  // on both axes
  void on_step() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui(eng::Canvas& c) override;
};

// The shine over the feathers icon.
class obj_ve_feathershine : public FeatherShine {
  OBJECT_TYPE(obj_ve_feathershine, FeatherShine)
  void on_create() override;
};

// Its twin over the shiny-feathers icon.
class obj_ve_sfeathershine : public FeatherShine {
  OBJECT_TYPE(obj_ve_sfeathershine, FeatherShine)
  void on_create() override;
};

// The not-enough notice under a counter icon: grows and fades in, shows,
// shrinks and fades out, gone 120 frames after it appeared.
class obj_need_more : public eng::Instance {
  OBJECT_TYPE(obj_need_more, eng::Instance)
  int age = 0;         // frames since creation
  double scale = 0.9;  // on both axes
  double alpha = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui(eng::Canvas& c) override;
  // Scale and opacity for the current age.
  void pose();
};

// Frames a not-enough notice lives.
inline constexpr int kNeedMoreFrames = 120;

}  // namespace game
