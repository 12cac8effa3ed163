#pragma once
// The one save layer every file of progress goes through: the save sections,
// and the other progress files ("sets.dat", "beaks.dat", "dailyCheck.dat",
// "dailyPrizes.dat", "newsCheck.dat", "babyMap.dat", "babyStuff.dat",
// "game1.dat" to "game5.dat"). Each file is one protected map.
//
// Writes are atomic (the old file stays whole until the new one is complete)
// and a failed write is logged. A file that exists but cannot be read is kept
// aside under "<name>.damaged" (or "<name>.damaged.2", ".3", ... when earlier
// copies exist: a kept copy is never overwritten) at the moment the read
// fails, so the next save of it cannot replace the only copy of the data.
#include <optional>
#include <string>

#include "engine/map.h"
#include "engine/protected_file.h"
#include "engine/table.h"

namespace game {

// Shown once a run when a save fails; the game keeps trying at every save.
inline constexpr const char* kSaveFailedAlert =
    "Your progress could not be saved. Check that the disk has room and the game's folder can be written to; "
    "the game will try again at the next save.";

// Shown once a run when the area's key is lost: its files are kept unread.
inline constexpr const char* kAreaKeyLostAlert =
    "Your saved garden could not be opened: the key file that unlocks it (seal.key) is missing or damaged. "
    "Nothing was deleted. Your save files are kept as they are, and nothing is saved this time, so putting "
    "seal.key back brings your garden back.";

// Raises the alert above when the area's key is lost and the player has not
// been told this run (a later call tells it when another alert was in the way).
void scp_tell_area_key_lost();

// Writes `m` as the save file `name`. False (and a log line, and once a run
// the alert above) when the write failed; the earlier file is then left as it
// was. A file held at load (Unreadable) is not written over.
bool save_map_file(const std::string& name, const eng::Map& m);

// Reads the save file `name` into `out` (untouched unless Ok). A damaged file
// is kept aside and logged before Damaged is returned; a file that could not
// be read (Unreadable) stays in place, is logged and is held from the saves
// of this run until a later load of it succeeds.
eng::ReadResult load_map_file(const std::string& name, eng::Map& out);

// Moves a damaged file aside; the name it now has, or "" when it could not be moved.
std::string keep_damaged_aside(const std::string& name);

// A table file's map: the table under `key` and, under "MapAsString", the
// text form of the map as it stood holding the table key alone.
eng::Map table_file_map(const std::string& key, const eng::Table& t);
// The table of a table file's map, taken from its "MapAsString" text; none
// when that text is missing or holds no table under `key`.
std::optional<eng::Table> table_from_file_map(const eng::Map& m, const std::string& key);

// Writes a table file (the form of the table sections, "babyMap.dat" and "dailyPrizes.dat").
bool save_table_file(const std::string& name, const std::string& key, const eng::Table& t);
// Reads a table file's table into `out`. A file whose map reads but holds no
// usable table counts as damaged (and is kept aside).
eng::ReadResult load_table_file(const std::string& name, const std::string& key, eng::Table& out);

}  // namespace game
