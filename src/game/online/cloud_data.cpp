// The cloud sections and the pure steps of backup, restore and sync.
#include "game/online/cloud_data.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/save_writer.h"
#include "engine/text_form.h"
#include "game/album/profile.h"
#include "game/catalogue/bird_columns.h"
#include "game/people/story_rules.h"
#include "game/globals.h"
#include "game/nest/baby_tables.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"
#include "platform/achievements.h"

namespace game {

namespace {

using eng::Table;
using eng::Value;
using platform::CloudEntityRef;
using platform::JsonValue;

// The four pieces sit at indexes 4 to 7, but they make up one table. Once joined and checked it is
// stored in slot 4 alone, so slots 5 to 7 stay empty and the apply steps handle it once.
constexpr int kPieceFirst = 4;  // index of "DataBirdHatsInv1"
// This section has no table: its rule holds a null member pointer, so any code that follows
// rules()[i].table must first rule this index out, by content kind or by an empty table slot.
constexpr int kStoryIndex = 13;

// How a section's table is laid over the local one.
struct SectionRule {
  Table Globals::*table = nullptr;
  const char* save = "";             // the local save section ("" : written directly)
  std::vector<int> restore_cols;     // empty: the whole table is replaced
  std::vector<int> sync_cols;        // empty: every cell but the last row and column
  // Read by raise() alone; table_ok still checks the last row along with the others.
  bool sync_skip_last_row = false;
};

// The position in this list is the link between a section and its rule, its CloudArrival and its
// slot in CloudChecked::tables, so a reordering here must be repeated in rules(). The pieces must
// also stay in ascending order, because scp_cloud_check joins them as it meets them. Piece numbers
// count from 1.
const std::array<CloudSectionInfo, kCloudSectionCount> kSections = {{
    {"DataBirds", "BirdMap", CloudContent::kTable, 0, "Bird Data Uploaded", "Bird Data downloaded",
     "Download Error: Birds"},
    {"DataToys", "ToysMap", CloudContent::kTable, 0, "Toy Data Uploaded", "Toy Data downloaded",
     "Download Error: Toys"},
    {"DataGifts", "GiftsMap", CloudContent::kTable, 0, "Gift Data Uploaded", "Gift Data downloaded",
     "Download Error: Gifts"},
    {"DataHats", "HatsMap", CloudContent::kTable, 0, "Hat Data Uploaded", "Hat Data downloaded",
     "Download Error: Hats"},
    {"DataBirdHatsInv1", "", CloudContent::kPiece, 1, "Bird Hat Inventory 1 Data Uploaded",
     "Bird Hat Inventory 1 Data downloaded", "Download Error: Bird Hats Inv 1"},
    {"DataBirdHatsInv2", "", CloudContent::kPiece, 2, "Bird Hat Inventory 2 Data Uploaded",
     "Bird Hat Inventory 2 Data downloaded", "Download Error: Bird Hats Inv 2"},
    {"DataBirdHatsInv3", "", CloudContent::kPiece, 3, "Bird Hat Inventory 3 Data Uploaded",
     "Bird Hat Inventory 3 Data downloaded", "Download Error: Bird Hats Inv 3"},
    {"DataBirdHatsInv4", "", CloudContent::kPiece, 4, "Bird Hat Inventory 4 Data Uploaded",
     "Bird Hat Inventory 4 Data downloaded", "Download Error: Bird Hats Inv 4"},
    {"DataMisc", "MiscMap", CloudContent::kTable, 0, "Misc Data Uploaded", "Misc Data downloaded",
     "Download Error: Misc"},
    {"DataGarden", "GardenMap", CloudContent::kTable, 0, "Garden Data Uploaded", "Garden Data downloaded",
     "Download Error: Garden"},
    {"DataBaby", "BabyMap", CloudContent::kTable, 0, "Baby Data Uploaded", "Baby Data downloaded",
     "Download Error: Babies"},
    {"DataNpc", "NpcMap", CloudContent::kTable, 0, "NPC Data Uploaded", "NPC Data downloaded",
     "Download Error: NPC"},
    {"DataBirdGiftsInv", "BirdGiftsInvMap", CloudContent::kTable, 0, "Bird Gift Inventory Uploaded",
     "NPC Bird Gifts Inventory downloaded", "Download Error: Bird Gifts Inventory"},
    {"DataStory", "", CloudContent::kStory, 0, "Story Data Uploaded", "Story Data downloaded",
     "Download Error: Story"},
    {"DataBadges", "BadgesMap", CloudContent::kTable, 0, "Badges Uploaded", "Badges downloaded",
     "Download Error: Badges"},
}};

constexpr int kBirdNickname = BIRD_NICKNAME;
constexpr int kBirdHatWorn = BIRD_HAT_WORN;
// Restore sets this toy column to 0 in each row instead of copying the cloud's value.
constexpr int kToyInUse = 15;
constexpr int kBadgeState = 2;

// Built once, on the first call, and returned by reference afterwards. Entry i belongs to
// kSections[i].
const std::array<SectionRule, kCloudSectionCount>& rules() {
  static const std::array<SectionRule, kCloudSectionCount> r = [] {
    std::array<SectionRule, kCloudSectionCount> a{};
    const std::vector<int> bird_sync = {1, 2, 3, 7, 8, 16, 25, 31, 18, 27, 33, 20, 29, 35, kBirdNickname, 40};
    std::vector<int> bird_restore = bird_sync;
    // The worn hat is copied by a restore but not by a sync. Sync keeps the larger number, which
    // means nothing for a hat id, so each device keeps the hat its bird wears.
    bird_restore.push_back(kBirdHatWorn);
    a[0] = {&Globals::bird, "birdData", bird_restore, bird_sync, false};
    a[1] = {&Globals::itemToys, "toyData", {3, 6}, {3, 6}, false};
    // Column 6 is replaced by a restore but left alone by a sync, so merging does not raise this
    // device's quantity to the cloud's. Hats follow the same rule.
    a[2] = {&Globals::itemGifts, "giftsData", {3, 6}, {3}, false};
    a[3] = {&Globals::itemHats, "hatsData", {3, 6}, {3}, false};
    // All four entries name the same table, and the empty column lists mean that a restore
    // replaces it whole, while a sync raises all cells but those of the last row and column.
    for (int k = 0; k < 4; ++k) a[kPieceFirst + k] = {&Globals::birdHatInv, "birdHatsInvData", {}, {}, true};
    a[8] = {&Globals::itemMisc, "miscData", {5, 6}, {6}, false};
    a[9] = {&Globals::gardenArea, "gardenData", {1, 8}, {1, 8}, true};
    a[10] = {&Globals::babyBirdDataUser, "", {}, {BABY_USER_LEVEL, BABY_USER_LEFT}, true};
    a[11] = {&Globals::npc_user, "npc", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true};
    a[12] = {&Globals::birdGiftsInv, "birdGiftsInvData", {}, {}, true};
    a[kStoryIndex] = {nullptr, "story", {}, {}, false};
    a[14] = {&Globals::itemBadges, "badgesData", {kBadgeState}, {kBadgeState}, true};
    return a;
  }();
  return r;
}

// The key is stored inside the text, and table_in finds the table only under that same key. A sync
// set uses the suffixed form, for example "BirdMapSync", so its text does not pass as a backup's
// "BirdMap".
std::string data_text(const std::string& key, const Table& t) {
  eng::Map m;
  m.put_table(key, t);
  return eng::map_to_text(m);
}

// Below the largest 32-bit signed integer, 2147483647, so an accepted count still fits an int.
constexpr double kMaxCount = 1e9;

// Both bounds are included, so whole_in(v, 0, 0) accepts just zero. Texts, NaN, infinities and
// fractions such as 2.5 are refused.
bool whole_in(const Value& v, double lo, double hi) {
  if (v.is_text()) return false;
  const double d = v.real();
  return std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi;
}

// A cell the cloud may carry into a local one: a whole number from 0 up, or a
// short printable text where the game keeps a text.
bool cell_ok(const Value& v, bool text_allowed) {
  // text_allowed comes from the local cell: a text is refused where the game holds a number, while
  // a whole number passes in either case.
  if (v.is_text()) return text_allowed && cloud_printable(v.text(), 100);
  return whole_in(v, 0, kMaxCount);
}

// The range of each column a restore or a sync copies, as the game itself
// fills it; columns not listed take any whole count.
double column_top(Table Globals::*table, int col) {
  // The table is recognised by its member pointer, not by its contents, so the caller must pass
  // the same pointer that the section's rule holds.
  if (table == &Globals::bird) {
    switch (col) {
      case BIRD_MET: return 2;
      case BIRD_FRIEND_POINTS: return 1800;
      // Hat ids are row numbers of the hat table, so the top follows its current height: with 40
      // rows, the highest id taken is 39. The hat table must be filled before a bird section is
      // checked.
      case BIRD_HAT_WORN: return static_cast<double>(global.itemHats.height()) - 1;  // 0 is no hat
      case BIRD_FAV_TOY_1_FOUND: case BIRD_FAV_TOY_2_FOUND: case BIRD_FAV_TOY_3_FOUND:
      case BIRD_FAV_TREAT_1_FOUND: case BIRD_FAV_TREAT_2_FOUND: case BIRD_FAV_TREAT_3_FOUND:
      case BIRD_FAV_HAT_1_FOUND: case BIRD_FAV_HAT_2_FOUND: case BIRD_FAV_HAT_3_FOUND:
      case BIRD_REWARD_RECEIVED: return 1;
      default: return kMaxCount;
    }
  }
  if (table == &Globals::itemToys || table == &Globals::itemGifts || table == &Globals::itemHats)
    return col == 3 ? 1 : kMaxCount;  // owned; quantity
  if (table == &Globals::itemMisc) return col == 6 ? 1 : kMaxCount;   // owned; quantity
  if (table == &Globals::gardenArea) return 1;                         // owned, available
  if (table == &Globals::itemBadges) return 2;                         // 0 not earned, 1 waiting, 2 collected
  return kMaxCount;
}

// One copied cell: a nickname is a short printable text (or 0 for none), every
// other cell a whole number in its column's range.
bool column_cell_ok(Table Globals::*table, int col, const Value& v) {
  if (table == &Globals::bird && col == kBirdNickname) {
    // The limit counts characters, not bytes, so accented letters do not shorten the name a player
    // may have. An empty text passes too.
    if (v.is_text()) return cloud_printable(v.text(), kNicknameLimit);
    return whole_in(v, 0, 0);
  }
  return whole_in(v, 0, column_top(table, col));
}

// Checks a cloud table against its local table: same rows, the columns that
// are read present, every read cell in range. A cell equal to the local one
// changes nothing and is always taken.
bool table_ok(const Table& cloud, const Table& local, const std::vector<int>& cols, Table Globals::*table,
              std::string& why) {
  // An empty local table refuses the section, since there is nothing to measure the cloud's rows
  // against.
  if (local.height() == 0 || cloud.height() != local.height()) {
    why = "it has " + std::to_string(cloud.height()) + " rows, the game " + std::to_string(local.height());
    return false;
  }
  for (int r = 0; r < cloud.height(); ++r) {
    // No column list means the whole table is compared, so each row must match the local row's
    // length as well; a restore then puts the cloud table in place of the local one.
    if (cols.empty()) {
      if (cloud.length(r) != local.length(r)) {
        why = "row " + std::to_string(r) + " has another length";
        return false;
      }
      for (int c = 0; c < cloud.length(r); ++c)
        if (!(cloud.get(r, c) == local.get(r, c)) && !cell_ok(cloud.get(r, c), local.get(r, c).is_text())) {
          why = "cell " + std::to_string(r) + "," + std::to_string(c) + " is out of range";
          return false;
        }
      continue;
    }
    for (int c : cols) {
      // scp_cloud_apply_restore reads and writes these columns without testing the row length
      // again, so it relies on this check for both tables.
      if (c >= cloud.length(r) || c >= local.length(r)) {
        why = "row " + std::to_string(r) + " lacks column " + std::to_string(c);
        return false;
      }
      const Value& v = cloud.get(r, c);
      // Equality is tested before the range: if the local friend points already stand at 2000, a
      // cloud 2000 passes, whereas a cloud 1900 is refused for being above 1800.
      if (!(v == local.get(r, c)) && !column_cell_ok(table, c, v)) {
        why = "cell " + std::to_string(r) + "," + std::to_string(c) + " is out of range";
        return false;
      }
    }
  }
  return true;
}

// The table under `key` in a "Data" text, or none.
std::optional<Table> table_in(const std::string& text, const std::string& key) {
  auto m = eng::map_from_text(text);
  if (!m) return std::nullopt;
  const Table* t = m->table(key);
  if (!t) return std::nullopt;
  // Returned as a copy, because t points into the map m, which ends with this function.
  return *t;
}

// Accepts whole numbers from 0 up to and including kStoryChapters. The type is tested first, so
// number() is read from a number alone.
bool story_number_ok(const JsonValue& v) {
  return v.is_number() && std::isfinite(v.number()) && v.number() == std::floor(v.number()) && v.number() >= 0 &&
         v.number() <= kStoryChapters;
}

// Raises local cells by the cloud's over the rows and columns both hold.
void raise(Table& local, const Table& cloud, const SectionRule& rule) {
  // With 10 cloud rows and the skip flag set, rows 0 to 8 are merged and row 9 stays as this
  // device has it.
  const int rows = std::min(cloud.height() - (rule.sync_skip_last_row ? 1 : 0), local.height());
  for (int r = 0; r < rows; ++r) {
    auto raise_cell = [&](int c) {
      // A cell that either table lacks is passed over, so a merge does not widen a local row.
      if (c >= cloud.length(r) || c >= local.length(r)) return;
      const Value& in = cloud.get(r, c);
      Value& here = local.at(r, c);
      // Numbers move upward only: local 3 and cloud 5 give 5, local 5 and cloud 3 stay 5. An empty
      // cloud text does not clear a local name, and a cloud number, such as the 0 of a bird
      // without a nickname, does not replace a local text.
      if (in.is_text()) {
        // A name given on another device is taken when this one has none or another.
        if (!in.text().empty() && (here.is_text() || here.real() == 0)) here = in;
      } else if (!here.is_text() && in.real() > here.real()) {
        here = in;
      }
    };
    if (rule.sync_cols.empty()) {
      // The width is taken from the cloud's first row and the last column is left out: a width of
      // 5 in both tables merges columns 0 to 3.
      const int cols = std::min(cloud.length(0), local.length(r)) - 1;
      for (int c = 0; c < cols; ++c) raise_cell(c);
    } else {
      for (int c : rule.sync_cols) raise_cell(c);
    }
  }
}

// A bird raised in the nest is one whose baby has grown and left: the bird
// table's raised flag follows the baby table.
void raised_from_babies() {
  // Baby rows count from 1; row 0 is not a baby. The height test ends the loop early when the user
  // table is shorter than BABY_COUNT.
  for (int b = 1; b <= BABY_COUNT && b < global.babyBirdDataUser.height(); ++b) {
    const long long adult = global.babyBirdData.whole(b, BABY_ADULT_BIRD);
    // A baby with no adult bird, or with an id beyond the bird table, has no flag to set.
    if (adult <= 0 || adult >= global.bird.height()) continue;
    // Writes 0 as well as 1, so a flag that disagrees with the baby table is cleared too.
    global.bird.set(static_cast<int>(adult), BIRD_RAISED, global.babyBirdDataUser.num(b, BABY_USER_LEFT) != 0 ? 1 : 0);
  }
}

}  // namespace

const std::array<CloudSectionInfo, kCloudSectionCount>& cloud_sections() { return kSections; }

// For example "DataBirds" for a backup and "DataBirdsSync" for a sync, which keeps the two sets
// apart as separate entity types.
std::string cloud_type(const CloudSectionInfo& s, bool sync) { return std::string(s.type) + (sync ? "Sync" : ""); }

std::array<std::string, 4> scp_cloud_cut_pieces(const std::string& text) {
  // Rounds up so that four pieces cover the text: 10 bytes give q = 3 and pieces of 3, 3, 3 and 1,
  // while 5 bytes give 2, 2, 1 and an empty one. An empty text gives four empty pieces. Joining
  // them in order gives the text back.
  const size_t q = (text.size() + 3) / 4;
  std::array<std::string, 4> out;
  for (size_t k = 0; k < 4; ++k) {
    const size_t from = k * q;
    if (from < text.size()) out[k] = text.substr(from, q);
  }
  return out;
}

// Decodes the text as UTF-8 and refuses it at the first malformed sequence or control character.
// The bytes C3 A9, for instance, start with cp = 3 and end as 3 << 6 | 0x29 = 0xE9, one character
// of two bytes. An empty text is accepted.
bool cloud_printable(const std::string& text, size_t max_chars) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    unsigned cp = 0;
    size_t n = 0;
    if (b < 0x80) cp = b, n = 1;
    else if ((b & 0xE0) == 0xC0) cp = b & 0x1F, n = 2;
    else if ((b & 0xF0) == 0xE0) cp = b & 0x0F, n = 3;
    else if ((b & 0xF8) == 0xF0) cp = b & 0x07, n = 4;
    else return false;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = cp << 6 | (c & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs that many bytes. C0 80
    // decodes to 0, below the 0x80 required of two bytes, and is refused.
    static const unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;  // overlong or not a character
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) return false;  // controls, line breaks
    // Counted before the comparison, so a text of exactly max_chars characters still passes.
    if (++chars > max_chars) return false;
    i += n;
  }
  return true;
}

// Compares the arrived sections with each other and with the account, not their contents. `why` is
// written only when the answer is false.
bool scp_cloud_check_origin(const std::array<CloudArrival, kCloudSectionCount>& in, const std::string& owner,
                            std::string& why) {
  std::optional<std::string> id;
  bool some_without = false;
  for (int i = 0; i < kCloudSectionCount; ++i) {
    const CloudEntityRef& e = in[i].entity;
    // A section that did not arrive is no evidence of a wrong origin; scp_cloud_check reports it.
    if (!e) continue;
    const std::string type = kSections[i].type;
    if (platform::cloud_entity_has(e, kCloudOwnerField)) {
      const JsonValue o = platform::cloud_entity_get(e, kCloudOwnerField);
      if (!o.is_text() || o.text() != owner) {
        why = type + " belongs to another account";
        return false;
      }
    }
    if (!platform::cloud_entity_has(e, kCloudBackupField)) {
      some_without = true;
    } else {
      const JsonValue b = platform::cloud_entity_get(e, kCloudBackupField);
      if (!b.is_text() || (id && *id != b.text())) {
        why = type + " comes from another backup";
        return false;
      }
      // The first id met becomes the one that the later sections must repeat.
      id = b.text();
    }
  }
  // A backup of before the ids carries none at all; a mix of sections with and without one is two backups.
  if (id && some_without) {
    why = "the sections come from more than one backup";
    return false;
  }
  return true;
}

std::vector<CloudEntityRef> scp_cloud_build_sections(bool sync) {
  std::vector<CloudEntityRef> out;
  // One id for the whole set, and the account it belongs to, in every section:
  // a restore takes only sections of one backup of this account.
  const std::string backup = platform::cloud_fresh_key();
  const JsonValue owner = platform::cloud_entity_get(platform::cloud_player_current(), "id");
  const std::string suffix = sync ? "Sync" : "";
  // The hat table is turned into text and cut once, before the loop, so the four pieces come from
  // one text and join again without a gap.
  const std::array<std::string, 4> pieces =
      scp_cloud_cut_pieces(data_text(std::string(kCloudHatKey) + suffix, global.birdHatInv));
  for (int i = 0; i < kCloudSectionCount; ++i) {
    const CloudSectionInfo& s = kSections[i];
    CloudEntityRef e = platform::cloud_entity_create(cloud_type(s, sync));
    platform::cloud_entity_set(e, kCloudBackupField, JsonValue(backup));
    // Without a text id the field is left out altogether, and scp_cloud_check_origin skips the
    // account comparison for a section that lacks it.
    if (owner.is_text()) platform::cloud_entity_set(e, kCloudOwnerField, owner);
    // Sections are the owner's alone: the service keeps them private.
    switch (s.content) {
      case CloudContent::kTable:
        // The rule's table is followed in this case alone, which keeps the story's null pointer
        // out of reach.
        platform::cloud_entity_set(e, "Data", JsonValue(data_text(s.key + suffix, global.*rules()[i].table)));
        break;
      case CloudContent::kPiece:
        platform::cloud_entity_set(e, "Data", JsonValue(pieces[s.piece - 1]));
        break;
      case CloudContent::kStory:
        platform::cloud_entity_set(e, "chapterUnlocked", JsonValue(global.chapterUnlocked));
        platform::cloud_entity_set(e, "chapterRead", JsonValue(global.chapterRead));
        break;
    }
    out.push_back(std::move(e));
  }
  return out;
}

// Goes on after a failure so that `missing` can list each problem, while `why` keeps the first.
// Changes nothing in the game's tables. When it returns false, `out` may still hold the sections
// that passed, so the result decides whether the set is complete.
bool scp_cloud_check(const std::array<CloudArrival, kCloudSectionCount>& in, bool sync, CloudChecked& out,
                     std::string& why, std::vector<std::string>* missing) {
  out = CloudChecked{};
  const std::string suffix = sync ? "Sync" : "";
  bool all = true;
  // `all` doubles as the mark for the first failure: `why` is written while it is still true.
  auto fail = [&](int i, const std::string& reason) {
    const std::string text = cloud_type(kSections[i], sync) + ": " + reason;
    if (all) why = text;
    all = false;
    if (missing) missing->push_back(text);
  };
  std::string joined;
  bool pieces_ok = true;
  for (int i = 0; i < kCloudSectionCount; ++i) {
    const CloudSectionInfo& s = kSections[i];
    const CloudArrival& a = in[i];
    if (!a.answered || !a.entity) {
      // One lost piece makes the joined text useless, so the join is not parsed and the loss is
      // not reported a second time as a broken table.
      if (s.content == CloudContent::kPiece) pieces_ok = false;
      fail(i, a.answered ? "its load failed" : "it did not arrive");
      continue;
    }
    const JsonValue data = platform::cloud_entity_get(a.entity, "Data");
    if (s.content == CloudContent::kPiece) {
      // A piece without a "Data" field is not refused here, since cutting a very short text leaves
      // the last pieces empty. The joined text is judged as a whole after the loop.
      if (platform::cloud_entity_has(a.entity, "Data") && !data.is_text()) {
        pieces_ok = false;
        fail(i, "its piece is not a text");
      }
      joined += data.text();
      continue;
    }
    if (s.content == CloudContent::kStory) {
      for (const char* k : {"chapterUnlocked", "chapterRead"}) {
        // An absent chapter number is no failure: its optional stays empty and the apply steps
        // then leave the local number as it is.
        if (!platform::cloud_entity_has(a.entity, k)) continue;
        const JsonValue v = platform::cloud_entity_get(a.entity, k);
        if (!story_number_ok(v)) {
          fail(i, std::string(k) + " is out of range");
          break;
        }
        (std::string(k) == "chapterUnlocked" ? out.chapterUnlocked : out.chapterRead) = v.number();
      }
      continue;
    }
    std::optional<Table> t = data.is_text() ? table_in(data.text(), s.key + suffix) : std::nullopt;
    if (!t) {
      fail(i, "its data holds no table under " + std::string(s.key) + suffix);
      continue;
    }
    const SectionRule& rule = rules()[i];
    std::string reason;
    // The columns tested are those that the matching apply step copies, so a restore and a sync
    // must each be checked with their own `sync` value.
    if (!table_ok(*t, global.*rule.table, sync ? rule.sync_cols : rule.restore_cols, rule.table, reason)) {
      fail(i, reason);
      continue;
    }
    out.tables[i] = std::move(*t);
  }
  if (pieces_ok) {
    // Parsed after the loop because the table exists only once all four pieces are joined. A
    // failure is reported under the first piece's name.
    std::optional<Table> hats = table_in(joined, std::string(kCloudHatKey) + suffix);
    std::string reason;
    if (!hats)
      fail(kPieceFirst, "the joined pieces hold no table under " + std::string(kCloudHatKey) + suffix);
    else if (!table_ok(*hats, global.birdHatInv, {}, &Globals::birdHatInv, reason))
      fail(kPieceFirst, reason);
    else
      out.tables[kPieceFirst] = std::move(*hats);
  }
  return all;
}

// Expects the result of a check made with `sync` false, which has tested the restore columns. It
// changes the tables in memory; scp_cloud_commit writes them to disk.
void scp_cloud_apply_restore(const CloudChecked& c) {
  for (int i = 0; i < kCloudSectionCount; ++i) {
    // Also passes over the story and the last three hat pieces, whose slots are not filled.
    if (!c.tables[i]) continue;
    const SectionRule& rule = rules()[i];
    Table& local = global.*rule.table;
    const Table& cloud = *c.tables[i];
    if (rule.restore_cols.empty()) {
      local = cloud;
      continue;
    }
    for (int r = 0; r < cloud.height() && r < local.height(); ++r)
      for (int col : rule.restore_cols) local.at(r, col) = cloud.get(r, col);
    // The copied toy columns do not include the in-use mark, so it is cleared here and no toy
    // stays marked from the progress that was replaced.
    if (rule.table == &Globals::itemToys)
      for (int r = 0; r < cloud.height() && r < local.height(); ++r) local.at(r, kToyInUse) = 0;
  }
  if (c.chapterUnlocked) global.chapterUnlocked = static_cast<int>(*c.chapterUnlocked);
  if (c.chapterRead) global.chapterRead = static_cast<int>(*c.chapterRead);
  // Must come after the loop, since it reads the new baby table and writes into the bird table.
  raised_from_babies();
}

// Expects a result checked with `sync` true. Applying the same data twice gives the same tables,
// because numbers are only raised and a text is set to the cloud's.
void scp_cloud_apply_sync(const CloudChecked& c) {
  for (int i = 0; i < kCloudSectionCount; ++i) {
    if (!c.tables[i]) continue;
    const SectionRule& rule = rules()[i];
    raise(global.*rule.table, *c.tables[i], rule);
  }
  if (c.chapterUnlocked && *c.chapterUnlocked > global.chapterUnlocked)
    global.chapterUnlocked = static_cast<int>(*c.chapterUnlocked);
  if (c.chapterRead && *c.chapterRead > global.chapterRead) global.chapterRead = static_cast<int>(*c.chapterRead);
  raised_from_babies();
}

// Each flag can move one way: ads from on to off, the garden from unexpanded to expanded. Local 1
// and 0 with cloud 0 and 1 give 0 and 1, while cloud 1 and 0 change nothing. A field the player
// lacks is tested for first, so it is not taken for a 0.
CloudSyncFlags scp_cloud_merge_flags(const CloudEntityRef& player, int adsEnabled, int gardenExpand) {
  CloudSyncFlags f{adsEnabled, gardenExpand};
  if (platform::cloud_entity_has(player, "AdStatusSync") &&
      platform::cloud_entity_get(player, "AdStatusSync").number() == 0)
    f.adsEnabled = 0;
  if (platform::cloud_entity_has(player, "GardenExpandSync") &&
      platform::cloud_entity_get(player, "GardenExpandSync").number() == 1)
    f.gardenExpand = 1;
  return f;
}

// Run after an apply step, since it saves what the global tables hold at that moment. On failure
// it puts back the files alone; the tables in memory are not touched.
bool scp_cloud_commit(bool restore) {
  std::vector<std::string> sections = {"birdData", "toyData",  "giftsData",        "hatsData", "miscData",
                                       "gardenData", "npc",    "birdGiftsInvData", "story",    "badgesData",
                                       "birdHatsInvData", "AdStatus"};
  if (restore) {
    sections.push_back("objectSpots ZERO");
    sections.push_back("tutorial");
  }
  std::vector<std::string> files = {"babyMap.dat"};
  // The file list is derived from the section names, so a section added above is also covered by
  // the copy, the check and the putting back, provided its name matches an entry of
  // save_sections(). The baby file has no section and is listed by hand.
  for (const SaveSectionInfo& info : save_sections())
    if (std::find(sections.begin(), sections.end(), info.name) != sections.end())
      files.insert(files.end(), info.files.begin(), info.files.end());
  // The files as the disk holds them, with every save on its way landed first.
  eng::wait_for_saves();
  // An empty optional records that a file did not exist, which tells the putting back to remove it
  // rather than write an empty one.
  std::map<std::string, std::optional<std::string>> before;
  for (const std::string& f : files) before[f] = eng::files::read(f);

  bool ok = save_table_file("babyMap.dat", "babyMap", global.babyBirdDataUser);
  for (const std::string& s : sections) scp_data_save(s);
  // Checked on the disk, not in the bytes on their way: a write that failed shows.
  eng::wait_for_saves();
  // scp_data_save gives no result that is used here, so each file is loaded again, and any answer
  // other than Ok counts as a failed write.
  for (const std::string& f : files) {
    eng::Map m;
    if (load_map_file(f, m) != eng::ReadResult::Ok) ok = false;
  }
  if (ok) return true;
  // Put every file back as it was, so the device holds its own progress whole.
  for (const auto& [f, data] : before) {
    if (data)
      eng::files::write_atomic(f, *data);
    else
      eng::files::remove(f);
  }
  eng::log_line("CLOUD: a section file could not be written; every file was put back");
  return false;
}

void scp_cloud_award_badge() {
  constexpr int kCloudBadge = 8;
  // A badge table too short to hold row 8 ends the step before the achievement and the save.
  if (global.itemBadges.height() <= kCloudBadge) return;
  // Only a badge not yet earned moves to waiting; one already collected (2) is not set back to 1,
  // which would offer it again.
  if (global.itemBadges.num(kCloudBadge, kBadgeState) == 0) global.itemBadges.set(kCloudBadge, kBadgeState, 1);
  platform::achievement_unlock("CLOUD_SAVER");
  scp_data_save("badgesData");
}

}  // namespace game
