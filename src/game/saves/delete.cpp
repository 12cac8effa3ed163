#include "game/saves/delete.h"

#include "engine/save_writer.h"
#include "engine/files.h"
#include "engine/log.h"

namespace game {

const std::vector<SaveAreaEntry>& save_area_entries() {
  static const std::vector<SaveAreaEntry> entries = {
      {"images", true, true},
      {"adStatus.dat", false, true},
      {"babyMap.dat", false, true},
      {"badges.dat", false, true},
      {"bird.dat", false, true},
      {"birdGiftsInv.dat", false, true},
      {"birdHatInv.dat", false, true},
      {"feathers.dat", false, true},
      {"garden.dat", false, true},
      {"gardenID.dat", false, true},
      {"gifts.dat", false, true},
      {"hats.dat", false, true},
      {"hats_new.dat", false, true},  // an old file no longer written; removed when present
      {"misc.dat", false, true},
      {"npcData.dat", false, true},
      {"objects.dat", false, true},
      {"options.dat", false, true},
      {"schedule.dat", false, true},
      {"story.dat", false, true},
      {"toys.dat", false, true},
      {"tutorial.dat", false, true},
      {"whistle.dat", false, true},
      {"seed.peck", false, true},  // an old file no longer written; removed when present
      {"seedlevels.dat", false, true},
      {"mail.dat", false, true},
      {"beaks.dat", false, true},
      {"sets.dat", false, true},
      {"video_timer.dat", false, true},
      {"babyStuff.dat", false, true},
      {"birdReadData.dat", false, true},
      {"game1.dat", false, true},
      {"game2.dat", false, true},
      {"game3.dat", false, true},
      {"game4.dat", false, true},
      {"game5.dat", false, true},
      // The copy of the last photo shared goes with the photos it was made from.
      {"sendimage.png", false, true},
      // Kept: the gift shop's offers, the daily prize, the news marker, the set
      // sale status, the debug photo and the desktop screenshots.
      {"npcitems.dat", false, false},
      {"dailyCheck.dat", false, false},
      {"dailyPrizes.dat", false, false},
      {"newsCheck.dat", false, false},
      {"setStatus.ini", false, false},
      {"pic_cropped.png", false, false},
      {"steam_ss", true, false},
  };
  return entries;
}

void scp_delete_file(const std::string& name) {
  if (eng::files::exists(name) && !eng::files::remove(name)) eng::log_line("DELETE FAILED: " + name);
}

void scp_delete_saved_data() {
  // A save still on its way would bring a wiped file back.
  eng::wait_for_saves();
  for (const SaveAreaEntry& e : save_area_entries()) {
    if (!e.wiped) continue;
    if (e.folder) {
      // The save area refuses a folder that is a link leading out of it.
      if (eng::files::dir_exists(e.name) && !eng::files::remove_dir(e.name))
        eng::log_line(std::string("DELETE FAILED: ") + e.name);
    } else {
      scp_delete_file(e.name);
    }
  }
}

namespace {

// "NAME.damaged" or "NAME.damaged.N" with N a number.
bool damaged_copy(const std::string& name) {
  static const std::string mark = ".damaged";
  const std::size_t at = name.rfind(mark);
  if (at == std::string::npos || at == 0) return false;
  const std::string rest = name.substr(at + mark.size());
  if (rest.empty()) return true;
  if (rest.size() < 2 || rest[0] != '.') return false;
  for (std::size_t i = 1; i < rest.size(); ++i)
    if (rest[i] < '0' || rest[i] > '9') return false;
  return true;
}

}  // namespace

void scp_delete_damaged_copies() {
  for (const std::string& name : eng::files::list(""))
    if (damaged_copy(name) && eng::files::exists(name)) scp_delete_file(name);
}

}  // namespace game
