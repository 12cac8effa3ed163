#include "game/game.h"

#include <cstdlib>
#include <string>

#include "art/art.h"
#include "art/showcase.h"
#include "art/sounds.h"
#include "engine/audio.h"
#include "engine/world.h"
#include "game/app_config.h"
#include "game/frame/log.h"
#include "game/rooms.h"
#include "game/frame/screen.h"
#include "game/wiring.h"
#include "game/debug/widgets_room.h"
#include "game/shop/stores.h"
#include "game/debug/mail_showcase.h"
#include "game/debug/poses_room.h"
#include "game/globals.h"
#include "game/meta/testing_room.h"
#include "platform/cloud.h"
#include "platform/http.h"
#include "platform/url.h"

namespace game {

eng::GameHooks hooks() {
  eng::GameHooks h;
  h.config = app_config();
  h.start = [](eng::World& w, const eng::AppOptions& o) {
    PlatformInfo p;
    p.phone = o.phone;
    // The phone layout is portrait: a landscape window, or a headless run,
    // takes the usual phone shape of 640 by 1136.
    p.display_aspect = (o.aspect > 0 && o.aspect < 1) ? o.aspect : 640.0 / 1136.0;
    p.seed_fixed = o.seed_set;
    p.seed = o.seed;
    p.test_mode = o.test_mode;
    p.room_jump = !o.room.empty() && o.room != "rm_splash";
    set_platform(p);
    global.desktopMode = o.phone ? 0 : 1;
    // The title sets it again at every entry; a run started in another room has it too.
    global.testMode = o.test_mode ? 1 : 0;

    // Headless runs open no browser; the address reaches the log instead.
    if (o.headless)
      platform::set_url_opener([](const std::string& url) {
        scp_log("Open in browser: " + url);
        return true;
      });
    else
      platform::set_url_opener(nullptr);

    // The account service's settings come from the environment: the game
    // carries no address or key of its own.
    auto setting = [](const char* name, std::string& into) {
      if (const char* v = std::getenv(name)) into = v;
    };
    setting("PELLOWICK_REST_BASE", global.beBaseUrl);
    setting("PELLOWICK_REST_APP_ID", global.beAppId);
    setting("PELLOWICK_REST_KEY", global.beRestKey);
    setting("PELLOWICK_SET_STATUS_URL", global.setStatusUrl);
    platform::http_attach(w);
    // The hosted backend's address is a setting too (empty: no service).
    if (const char* v = std::getenv("PELLOWICK_CLOUD_BASE")) platform::cloud_set_base(v);
    // Without the service, the in-memory stand-in can serve a run on this machine (it keeps nothing).
    if (const char* v = std::getenv("PELLOWICK_CLOUD_STANDIN"); v && std::string(v) == "1") {
      platform::cloud_use(platform::CloudForm::Memory);
      platform::cloud_memory_faults().confirm_needed = false;
    }
    platform::cloud_attach(w);

    art::register_sounds();
    eng::Audio::open(!o.headless);
    // Played sounds are synthesized on first use; with a device they are all made ahead, off the game thread.
    if (!o.headless) eng::warm_sounds();

    art::register_all();
    art::register_showcase_room(w);
    scp_wire_hooks();
    register_rooms(w);
    register_widget_rooms(w);
    register_store_rooms(w);
    register_mail_showcase_room(w);
    register_poses_room(w);
    // The development tools exist only in a run started with --test-mode.
    if (o.test_mode) register_testing_room(w);
    w.start_room(!o.room.empty() && w.has_room(o.room) ? o.room : "rm_splash");
  };
  return h;
}

}  // namespace game
