// The nest's baby tables.
#include "game/nest/baby_tables.h"

#include <cmath>
#include <optional>

#include "engine/log.h"
#include "engine/protected_file.h"
#include "engine/text_form.h"
#include "game/globals.h"
#include "game/saves/field_file.h"
#include "game/saves/save_files.h"

namespace game {

namespace {

// Builds the two baby tables, with row 0 as a placeholder and rows 1 to 12 for the babies, and
// moves the nest's state to and from its two files. The builders clear what they fill, so a load
// belongs after them: a reset run later wipes the loaded babies. The visit fields travel with
// whichever instance is passed in, while `babyTutorial` and the player's table live in the global
// state.
constexpr const char* kStuffFile = "babyStuff.dat";

struct BabyEntry {
  const char* name;
  int adult;  // the bird row of its grown form
};

// Babies 1 to 12; each grows into a different nest-only bird.
constexpr BabyEntry kBabies[BABY_COUNT] = {
    {"Peep", 113}, {"Nibs", 114}, {"Tuft", 115},  {"Bean", 116},  {"Dot", 117},   {"Fluff", 118},
    {"Wisp", 119}, {"Pod", 120},  {"Sprig", 133}, {"Puff", 134}, {"Button", 135}, {"Mote", 136},
};

// Only whole, finite numbers are copied from a file into the baby table.
bool usable(const eng::Value& v) { return v.is_real() && std::isfinite(v.real()); }

}  // namespace

std::span<const SavedField<BabyVisitFields>> BabyVisitFields::saved_fields() {
  using S = BabyVisitFields;
  // Static, because the returned span only points at the array and must stay valid after the call.
  static const SavedField<S> fields[] = {
      saved(kStuffFile, "lastMinuteVisited", &S::lastMinuteVisited),
      saved(kStuffFile, "lastDayVisited", &S::lastDayVisited),
      saved(kStuffFile, "lastYearVisited", &S::lastYearVisited),
      saved(kStuffFile, "lightOn", &S::lightOn),
      saved(kStuffFile, "birdID", &S::birdID),
      saved(kStuffFile, "birdActive", &S::birdActive),
  };
  return fields;
}

std::span<const SavedField<NestState>> NestState::saved_fields() {
  using S = NestState;
  static const SavedField<S> fields[] = {
      saved(kStuffFile, "global.babyTutorial", &S::babyTutorial),
  };
  return fields;
}

namespace {
// Nothing reads these flags; their initialisation during start-up is what makes the
// `list_saved_fields` calls run.
[[maybe_unused]] const bool kVisitListed = list_saved_fields<BabyVisitFields>("BabyVisitFields");
[[maybe_unused]] const bool kNestListed = list_saved_fields<NestState>("NestState");
}  // namespace

void scp_baby_bird_data() {
  eng::Table& t = global.babyBirdData;
  t.clear();
  t.resize(BABY_COUNT + 1, BABY_COLUMNS);
  t.set(0, BABY_NAME, "None");
  t.set(0, BABY_EGG_SPRITE, "");
  for (int b = 1; b <= BABY_COUNT; ++b) {
    // `kBabies` counts from 0 and the table rows from 1, so row 9 takes entry 8: "Sprig" with
    // adult row 133.
    t.set(b, BABY_NAME, kBabies[b - 1].name);
    t.set(b, BABY_ADULT_BIRD, kBabies[b - 1].adult);
    t.set(b, BABY_EGG_SPRITE, "spr_egg_" + std::to_string(b));
  }
}

void scp_baby_bird_data_user() {
  eng::Table& t = global.babyBirdDataUser;
  t.clear();
  t.resize(BABY_COUNT + 1, BABY_USER_COLUMNS);
  for (int b = 1; b <= BABY_COUNT; ++b) {
    // The four care stats start at 500, half of their 0 to 1000 range. The level and left columns
    // get no value here and stay as `resize` made them.
    for (int s = 0; s < 4; ++s) t.set(b, BABY_USER_STAT_1 + s, 500);
    t.set(b, BABY_USER_COLOUR, BABY_WHITE);
  }
}

void scp_baby_load(BabyVisitFields& caller) {
  load_fields(kStuffFile, caller, static_cast<NestState&>(global));

  eng::Map file;
  const eng::ReadResult r = eng::read_protected_map("babyMap.dat", file);
  if (r == eng::ReadResult::Missing) {
    eng::log_line("DATA NOT FOUND: Baby Data");
    return;
  }
  // The fields of "babyStuff.dat" are already in place here; a failure of this second file does
  // not undo them.
  if (r != eng::ReadResult::Ok) return;
  // The table is kept under "babyMap"; "MapAsString" holds the same map as text.
  std::optional<eng::Table> saved;
  if (const eng::Table* t = file.table("babyMap")) saved = *t;
  if (!saved) {
    if (auto inner = eng::map_from_text(file.str("MapAsString"))) {
      // Copied, because `inner` owns the table and is gone once this `if` ends.
      if (const eng::Table* t = inner->table("babyMap")) saved = *t;
    }
  }
  if (!saved) return;
  // Rows past baby 12 are dropped, and a shorter table leaves the remaining babies as they were. A
  // cell that is not a usable number is skipped on its own, without giving up the rest of its row.
  for (int row = 0; row < saved->height() && row <= BABY_COUNT; ++row) {
    for (int col = 0; col < saved->length(row); ++col) {
      if (usable(saved->get(row, col))) global.babyBirdDataUser.set(row, col, saved->get(row, col));
    }
  }
}

bool scp_baby_save(const BabyVisitFields& caller) {
  // Both results are taken before they are combined; with the calls inside the `&&`, a failed
  // first write would skip the second.
  const bool a = save_fields(kStuffFile, caller, static_cast<const NestState&>(global));
  const bool b = save_table_file("babyMap.dat", "babyMap", global.babyBirdDataUser);
  return a && b;
}

}  // namespace game
