#pragma once
// Names of the desktop screenshots answered to the storefront.
#include <string>

namespace game {

// The file for the next desktop screenshot, "steam_ss/pwk_steam_ss_" N ".png",
// with N the first number from `steamSSno` on whose file is not there yet, so a
// screenshot never overwrites an older one (also after the options were lost);
// `steamSSno` moves to that N. The caller saves the picture, then grows it by 1.
std::string scp_steam_ss_next_name();

}  // namespace game
