#pragma once
// A bare room with the catalogues built, for the album's screens; phones or desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/album/album_list.h"
#include "game/album/album_order.h"
#include "game/album/profile.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/back.h"
#include "game/frame/frame_sprites.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/shop/item_catalogue.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

namespace album_test {

// Friendship points that give exactly n hearts.
inline double points_for(int hearts) { return hearts <= 0 ? 0 : hearts == 1 ? 25 : 200.0 * (hearts - 1); }

class AlbumFixture {
 public:
  explicit AlbumFixture(bool phone) : h(false, phone) {
    using namespace game;
    test::open_empty_room(h.world());
    set_sound_backend(&audio);
    global.desktopMode = phone ? 0 : 1;
    global.ww = phone ? 640 : 1920;
    global.hh = phone ? 1136 : 1080;
    global.midPosX = global.ww / 2;
    global.midPosY = global.hh / 2;
    scp_birddb();
    global.birdHeight = global.bird.height();
    scp_itemdb_toys();
    scp_itemdb_gifts();
    scp_itemdb_hats();
    scp_itemdb_misc();
    global.itemHatsHeight = global.itemHats.height();
    global.itemGiftsHeight = global.itemGifts.height();
    global.birdHatInv.resize(global.birdHeight, global.itemHatsHeight);
    global.birdHatInvLength = global.itemHatsHeight;
    global.birdGiftsInv.resize(global.birdHeight, global.itemGiftsHeight);
    global.tutorialOn = 0;
    global.tutorialStage = -1;
    scp_album_register();
    eng::set_log_watcher([this](const std::string& line) { log.push_back(line); });
    navigation_hooks().npc_popup = [this](const std::string& key) { popups.push_back(key); };
  }
  ~AlbumFixture() {
    game::navigation_hooks().npc_popup = nullptr;
    eng::set_log_watcher(nullptr);
    game::set_sound_backend(nullptr);
  }

  // Meets a bird (sat in the garden) with the hearts given.
  void meet(int bird, int hearts = 0) {
    game::global.bird.set(bird, game::BIRD_MET, 2);
    game::global.bird.set(bird, game::BIRD_FRIEND_POINTS, points_for(hearts));
  }
  // Opens the album list as the main menu does.
  game::obj_birds& open_list() {
    return h.world().create<game::obj_birds>(game::global.ww / 2, game::global.hh / 2, game::kAlbumDepth);
  }
  // Opens the profile page of a bird from the list (the list goes).
  game::obj_birds_profile& open_profile(int bird) {
    open_list();
    game::global.lastOptionFrom = "Main Bird Menu";
    h.world().destroy_all<game::obj_birds>();
    auto& p = h.world().create<game::obj_birds_profile>(game::global.ww / 2, game::global.hh / 2, game::kProfileDepth);
    game::scp_bird_profile_fill(p, bird);
    return p;
  }
  game::obj_birds_profile* page() { return h.world().find<game::obj_birds_profile>(); }
  // The album positions of the slots drawn in the window, left to right, top to bottom.
  std::vector<int> visible_positions() {
    std::vector<game::obj_birds_item*> v;
    h.world().for_each<game::obj_birds_item>([&](game::obj_birds_item& s) {
      if (s.in_window()) v.push_back(&s);
    });
    std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
    std::vector<int> out;
    for (auto* s : v) out.push_back(s->slotNo);
    return out;
  }
  bool logged(const std::string& part) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  // Taps the centre of the first instance of a type, waiting the input rest out first.
  bool tap(const std::string& type) {
    game::global.gameIsPaused = 0;
    return h.tap(type);
  }

  test::Harness h;
  test::RecordingAudio audio;
  std::vector<std::string> log, popups;
};

inline std::vector<int> seq(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

}  // namespace album_test
