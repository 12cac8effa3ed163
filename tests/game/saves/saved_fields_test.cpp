// The saved-field lists: every key is stored once, in a file some section writes.
#include "game/saved_field.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/shop/video_timer.h"

using namespace game;

namespace {

// Checks one state type's field list. The caller passes the same set for each type, so a key
// listed by two types fails just like one listed twice by a single type.
template <class S>
void collect(std::set<std::pair<std::string, std::string>>& seen, const std::set<std::string>& files) {
  for (const SavedField<S>& f : S::saved_fields()) {
    EXPECT_TRUE(seen.insert({f.file, f.key}).second) << f.file << " " << f.key << " is listed twice";
    EXPECT_TRUE(files.count(f.file)) << f.key << ": no section writes " << f.file;
    // Each pointer that is set counts 1, so a field bound to no member gives 0 and one bound to
    // two gives 2; both fail.
    const int members = (f.real != nullptr) + (f.whole != nullptr) + (f.text != nullptr) + (f.grid != nullptr);
    EXPECT_EQ(members, 1) << f.key;
    if (f.check == FieldCheck::kRange || f.check == FieldCheck::kRangeOr) { EXPECT_LE(f.lo, f.upper()) << f.key; }
  }
}

}  // namespace

TEST(SavedFields, EachKeyOnceInAWrittenFile) {
  global = Globals{};
  std::set<std::string> files;
  for (const SaveSectionInfo& s : save_sections()) files.insert(s.files.begin(), s.files.end());
  std::set<std::pair<std::string, std::string>> seen;
  // The visit grids' keys come from their own table, so they go in first and a listed field that
  // reuses one is caught.
  for (const SpotKeys& k : kSpotKeys) EXPECT_TRUE(seen.insert({"schedule.dat", k.schedule}).second) << k.schedule;
  collect<WalletState>(seen, files);
  collect<OptionsState>(seen, files);
  collect<FrameState>(seen, files);
  collect<GardenState>(seen, files);
  collect<NpcState>(seen, files);
  collect<VideoTimerFields>(seen, files);
}
