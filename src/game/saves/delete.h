#pragma once
// Deleting all saved data: the photo folder and every file of progress.
#include <string>
#include <vector>

namespace game {

// One entry of the save area: whether a wipe removes it or leaves it.
struct SaveAreaEntry {
  const char* name;
  bool folder;  // a folder (removed or kept with all it holds)
  bool wiped;   // removed by scp_delete_saved_data; else it survives a wipe
};

// The save area's known entries. The wiped ones are in the order of deletion
// (the "images" folder first); the kept ones follow.
const std::vector<SaveAreaEntry>& save_area_entries();

// Removes the "images" folder when it exists, then each wiped file that
// exists. Changes nothing in memory, shows nothing, saves nothing.
void scp_delete_saved_data();

// Removes every copy a failed load kept aside ("NAME.damaged", "NAME.damaged.2",
// ...) in the save area. The player's own delete of all data runs it after the
// wipe; the new-game wipe leaves the copies for a later look.
void scp_delete_damaged_copies();

// Deletes one file of the save area when it exists.
void scp_delete_file(const std::string& name);

}  // namespace game
