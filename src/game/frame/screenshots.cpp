/*
 * Tries numbered names upwards from global.steamSSno until one has no file; a negative number is
 * first raised to 0.
 */
#include "game/frame/screenshots.h"

#include "engine/files.h"
#include "game/globals.h"

namespace game {

namespace {
std::string shot_name(int n) { return "steam_ss/pwk_steam_ss_" + std::to_string(n) + ".png"; }
}  // namespace

std::string scp_steam_ss_next_name() {
  if (global.steamSSno < 0) global.steamSSno = 0;
  while (eng::files::exists(shot_name(global.steamSSno))) ++global.steamSSno;
  return shot_name(global.steamSSno);
}

}  // namespace game
