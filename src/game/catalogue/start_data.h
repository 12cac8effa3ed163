#pragma once
// The start-up data load: every setting and table to its start state, then
// the player's saved progress laid over it, one save section at a time. Runs
// at every entry to the title room and to the garden room.
#include "engine/instance.h"
#include "engine/table.h"
#include "game/nest/baby_tables.h"

namespace game {

// What the load writes for the controller that runs it: the talk-line table
// and the nest's visit fields. The controller holds them (or is them).
struct StartLoadFields : BabyVisitFields {
  eng::Table birdTalky;
};

// The tables that higher folders build at their step of the load. Each owner
// registers its builder beside it, once, at the program's start:
//   [[maybe_unused]] const bool kListed = register_start_builder(StartTable::kHats, build_hats);
// so the load names no folder above it. A step with no builder logs
// "not built: <step>" and the load goes on.
enum class StartTable { kMiscItems, kToys, kGifts, kHats, kGardenStyles, kBadges, kTalkLines, kCount };
using StartBuilder = void (*)(StartLoadFields& fields);
bool register_start_builder(StartTable table, StartBuilder build);
// Builds one of those tables now, by its registered builder (a room that
// reads no save, like the testing room, needs just that table).
void scp_build_start_table(StartTable table, StartLoadFields& fields);

// Runs the whole load. `controller` is the running room controller and
// `fields` the load fields it holds; with none given, a controller that is
// itself StartLoadFields gets them, otherwise the load uses a scratch copy.
void scp_load_start_data(eng::Instance* controller = nullptr);
void scp_load_start_data(eng::Instance* controller, StartLoadFields* fields);

// The sound and window settings of a player who has changed none: music and
// sound on at full and 0.4 volume, both kinds of push notice on, full screen
// with the border decoration.
void scp_default_settings();

// Grows a per-bird inventory that a load may have left short: every bird row
// 0 to `rows` - 1 shorter than `catalogueHeight` cells is extended with zeros
// to `catalogueHeight` + 1 cells, and missing rows are added. Saved cells stay.
void scp_widen_bird_inventory(eng::Table& inv, int rows, int catalogueHeight);

// Lays a table that a load replaced whole back over the table built before
// it: every cell the loaded table lacks takes the built value; loaded cells stay.
void scp_fill_from_built(eng::Table& loaded, const eng::Table& built);

}  // namespace game
