#pragma once
// The game's global state: each subsystem declares its own state struct with
// its defaults in its folder's state.h; Globals composes them. A new game or a
// test resets with `global = Globals{}`.
#include "game/album/state.h"
#include "game/catalogue/state.h"
#include "game/frame/state.h"
#include "game/garden/state.h"
#include "game/meta/state.h"
#include "game/nest/state.h"
#include "game/npcs/state.h"
#include "game/online/state.h"
#include "game/rewards/state.h"
#include "game/saves/state.h"
#include "game/shop/state.h"

namespace game {

struct Globals : FrameState, WalletState, OptionsState, CatalogueState, ShopState, RewardsState, NpcState,
                 GardenState, NestState, AlbumState, OnlineState, SaveHealthState {};

extern Globals global;

}  // namespace game
