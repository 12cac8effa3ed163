#pragma once
// The wallet: normal and shiny feathers.

namespace game {

struct WalletState {
  double feathers = 200;
  double sfeathers = 0;
  double maxFeathers = 999999;
};

}  // namespace game
