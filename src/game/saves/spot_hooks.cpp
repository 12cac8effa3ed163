/*
 * Passes the save sections' calls for the garden spots on to hooks, doing nothing while a hook is
 * empty, and supplies the spots' global names and map keys.
 */
#include "game/saves/spot_hooks.h"
#include "engine/registry.h"

#include "game/globals.h"

namespace game {

SpotSaveHooks& spot_save_hooks() { return eng::reset_value<SpotSaveHooks>(); }

void scp_save_objects(eng::Map& m) {
  if (spot_save_hooks().save_objects) spot_save_hooks().save_objects(m);
}
void scp_save_objects_zero(eng::Map& m) {
  if (spot_save_hooks().save_objects_zero) spot_save_hooks().save_objects_zero(m);
}
void scp_load_spot_data(eng::Map& m) {
  if (spot_save_hooks().load_spot_data) spot_save_hooks().load_spot_data(m);
}

const std::vector<std::string>& spot_global_names() {
  // Built on the first call in kSpotKeys order, then shared by reference for the run.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const SpotKeys& k : kSpotKeys) out.emplace_back(k.global);
    return out;
  }();
  return names;
}

std::string spot_key(const std::string& spot, const std::string& field) { return "global." + spot + "." + field; }

}  // namespace game
