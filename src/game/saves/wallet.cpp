#include "game/saves/wallet.h"

#include <algorithm>
#include <cmath>

#include "game/globals.h"
#include "game/saves/sections.h"

namespace game {

namespace {

constexpr double kFeatherCap = 999999;

// A balance held to 0..cap. A balance that is not a number (a damaged direct
// write) becomes 0 rather than spreading into every later sum and the save.
double clamped(double balance, double cap) {
  if (std::isnan(balance)) return 0;
  return std::clamp(balance, 0.0, std::max(0.0, cap));
}

}  // namespace

void scp_feathers(const std::string& operation, const std::string& kind, double amount) {
  // An amount that is not a finite number would wipe or max out a balance; it changes nothing.
  const double delta = std::isfinite(amount) ? amount : 0;
  double* balance = kind == "normal" ? &global.feathers : kind == "shiny" ? &global.sfeathers : nullptr;
  if (balance) {
    if (operation == "give") *balance += delta;
    if (operation == "take") *balance -= delta;
  }
  global.feathers = clamped(global.feathers, global.maxFeathers);
  global.sfeathers = clamped(global.sfeathers, global.maxFeathers);
  scp_data_save("feathers");
}

void scp_max_feathers() { global.maxFeathers = kFeatherCap; }

}  // namespace game
