/*
 * Derives the logical screen from a stored platform, and acts on instances by type name or slides
 * paged slots. set_platform has to run before scp_define_dimensions, which otherwise sets up the
 * default desktop layout.
 */
#include "game/frame/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/world.h"
#include "game/globals.h"
#include "engine/registry.h"

namespace game {

namespace {
PlatformInfo g_platform;
// Puts the platform back to its defaults when the registry resets run, so one set earlier does not
// carry over.
const bool kPlatformReset = eng::add_registry_reset([] { g_platform = PlatformInfo{}; });
}

void set_platform(const PlatformInfo& p) { g_platform = p; }
const PlatformInfo& platform_info() { return g_platform; }

double phone_height(double display_w, double display_h) {
  // Written as !(x > 0) so that NaN takes the fallback too.
  if (!(display_w > 0) || !(display_h > 0)) return 1136;  // no display size known: a common phone shape
  return 640.0 / (display_w / display_h);
}

void scp_define_dimensions() {
  eng::World& w = eng::world();
  if (!g_platform.phone) {
    global.desktopMode = 1;
    global.ww = 1920;
    global.hh = 1080;
    // A window in full screen keeps its size.
    if (!w.canvas().fullscreen()) w.canvas().set_window_size(1920, 1080);
  } else {
    global.desktopMode = 0;
    global.ww = 640;
    global.hh = g_platform.display_aspect > 0 ? 640.0 / g_platform.display_aspect : 1136;
  }
  // The interface layer spans the display at the logical size.
  w.set_gui_size(global.ww, global.hh);
  w.set_room_size(static_cast<int>(std::lround(global.ww)), static_cast<int>(std::lround(global.hh)));
  global.midPosX = global.ww / 2;
  global.midPosY = global.hh / 2;
}

int destroy_named(const std::string& type) {
  int n = 0;
  for (eng::Instance* i : eng::world().by_type_name(type)) {
    // Destroying one instance can destroy others later in the list; those are skipped and not
    // counted.
    if (!i->alive()) continue;
    i->destroy();
    ++n;
  }
  return n;
}

void set_visible_named(const std::string& type, bool visible) {
  for (eng::Instance* i : eng::world().by_type_name(type)) i->visible = visible;
}

void scp_paged_slot_glide(double& x, double xstart, int grab, double grabOffset, void (*next)(), void (*prev)()) {
  if (grab == 1) {
    x = eng::world().input().mouse_x + grabOffset;
    return;
  }
  const double moved = x - xstart;
  if (moved < -20) {
    // A slot let go at -30 moves to -70, -110 and on to -510; the next step is held at -530, where
    // next() runs.
    x = std::max(x - 40, xstart - 530);
    if (x - xstart <= -530) next();
  } else if (moved > 20) {
    x = std::min(x + 40, xstart + 530);
    if (x - xstart >= 530) prev();
  } else {
    x = xstart;
  }
}

}  // namespace game
