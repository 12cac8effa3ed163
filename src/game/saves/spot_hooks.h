#pragma once
// The garden spots' part of the "objectSpots" sections. The spots belong to
// the garden, which sets these hooks when it is built; until then they do
// nothing. Each takes the map the dispatcher has opened for "objects.dat".
#include <functional>
#include <string>
#include <vector>

#include "engine/map.h"
#include "game/hook.h"

namespace game {

struct SpotSaveHooks {
  Hook<void(eng::Map&)> save_objects{"save_objects"};       // puts every spot's fields
  Hook<void(eng::Map&)> save_objects_zero{"save_objects_zero"};  // puts the same keys, all 0
  Hook<void(eng::Map&)> load_spot_data{"load_spot_data"};     // writes the stored fields into the spots
  Hook<void()> reset_spot_toys{"reset_spot_toys"};             // after a load: each spot re-applies its toy
};

SpotSaveHooks& spot_save_hooks();

void scp_save_objects(eng::Map& m);
void scp_save_objects_zero(eng::Map& m);
void scp_load_spot_data(eng::Map& m);

// The spot globals, right 1 to 5 then left 1 to 6, as the keys name them.
const std::vector<std::string>& spot_global_names();
// "global.<spot>.<field>" for a spot global and one of toyID, toyOn, birdID, birdOn, hatID.
std::string spot_key(const std::string& spot, const std::string& field);

}  // namespace game
