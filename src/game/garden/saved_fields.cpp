// The garden's saved fields. The spots' grids and fields are keyed by the
// spot table (kSpotKeys); the feeders' flags live on the feeders.
#include "game/globals.h"
#include "game/shop/garden_styles.h"

namespace game {

// Each entry ties a file name and key to a pointer to member, so the one table describes whichever
// GardenState it is applied to.
std::span<const SavedField<GardenState>> GardenState::saved_fields() {
  using S = GardenState;
  constexpr int kMailBirdRow = 1;
  // Static because the returned span does not own the entries, and a local array would be gone by
  // the time the caller reads them. The ranges match the seed menu: kinds 1 to 4, levels 0 to 5.
  // The bound of gardenID is a lambda, so garden_style_top() runs when that is called, not when
  // the table is built.
  static const SavedField<S> fields[] = {
      saved("whistle.dat", "global.whistleTime", &S::whistleTime),
      saved("schedule.dat", "global.rightScheduleTime", &S::rightScheduleTime),
      saved("schedule.dat", "global.rightScheduleTime_END", &S::rightScheduleTime_END),
      saved("schedule.dat", "global.leftScheduleTime", &S::leftScheduleTime),
      saved("schedule.dat", "global.leftScheduleTime_END", &S::leftScheduleTime_END),
      saved_grid("mail.dat", "global.birdsMail", &S::birdsMail, kMailBirdRow),
      saved_range("seedlevels.dat", "global.seedFilledRight", &S::seedFilledRight, 1, 4),
      saved_range("seedlevels.dat", "global.seedFilledLeft", &S::seedFilledLeft, 1, 4),
      saved_range("seedlevels.dat", "global.seedLevelRight", &S::seedLevelRight, 0, 5),
      saved_range("seedlevels.dat", "global.seedLevelLeft", &S::seedLevelLeft, 0, 5),
      saved("seedlevels.dat", "global.seedYear", &S::seedYear),
      saved_row("gardenID.dat", "global.gardenID", &S::gardenID, 1, [] { return garden_style_top(); }),
      saved("gardenID.dat", "global.gardenExpand", &S::gardenExpand),
  };
  return fields;
}

}  // namespace game
