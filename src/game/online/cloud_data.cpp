// The cloud sections and the pure steps of backup, restore and sync.
#include "game/online/cloud_data.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/save_writer.h"
#include "engine/text_form.h"
#include "game/catalogue/bird_columns.h"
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

constexpr int kPieceFirst = 4;  // index of "DataBirdHatsInv1"
constexpr int kStoryIndex = 13;

// How a section's table is laid over the local one.
struct SectionRule {
  Table Globals::*table = nullptr;
  const char* save = "";             // the local save section ("" : written directly)
  std::vector<int> restore_cols;     // empty: the whole table is replaced
  std::vector<int> sync_cols;        // empty: every cell but the last row and column
  bool sync_skip_last_row = false;
};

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

constexpr int kBirdNickname = 37;
constexpr int kBirdHatWorn = 4;
constexpr int kToyInUse = 15;
constexpr int kBadgeState = 2;

const std::array<SectionRule, kCloudSectionCount>& rules() {
  static const std::array<SectionRule, kCloudSectionCount> r = [] {
    std::array<SectionRule, kCloudSectionCount> a{};
    const std::vector<int> bird_sync = {1, 2, 3, 7, 8, 16, 25, 31, 18, 27, 33, 20, 29, 35, kBirdNickname, 40};
    std::vector<int> bird_restore = bird_sync;
    bird_restore.push_back(kBirdHatWorn);
    a[0] = {&Globals::bird, "birdData", bird_restore, bird_sync, false};
    a[1] = {&Globals::itemToys, "toyData", {3, 6}, {3, 6}, false};
    a[2] = {&Globals::itemGifts, "giftsData", {3, 6}, {3}, false};
    a[3] = {&Globals::itemHats, "hatsData", {3, 6}, {3}, false};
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

std::string data_text(const std::string& key, const Table& t) {
  eng::Map m;
  m.put_table(key, t);
  return eng::map_to_text(m);
}

// A cell the cloud may carry into a local one: a whole number from 0 up, or a
// text where the game keeps texts (nicknames, "no hat").
bool cell_ok(const Value& v, bool text_allowed) {
  if (v.is_text()) return text_allowed;
  const double d = v.real();
  return std::isfinite(d) && d == std::floor(d) && d >= 0 && d <= 1e9;
}

bool bird_text_column(int col) { return col == kBirdNickname || col == kBirdHatWorn; }

// Checks a cloud table against its local table: same rows, the columns that
// are read present, every read cell in range.
bool table_ok(const Table& cloud, const Table& local, const std::vector<int>& cols, bool bird, std::string& why) {
  if (local.height() == 0 || cloud.height() != local.height()) {
    why = "it has " + std::to_string(cloud.height()) + " rows, the game " + std::to_string(local.height());
    return false;
  }
  for (int r = 0; r < cloud.height(); ++r) {
    if (cols.empty()) {
      if (cloud.length(r) != local.length(r)) {
        why = "row " + std::to_string(r) + " has another length";
        return false;
      }
      for (int c = 0; c < cloud.length(r); ++c)
        if (!cell_ok(cloud.get(r, c), local.get(r, c).is_text())) {
          why = "cell " + std::to_string(r) + "," + std::to_string(c) + " is out of range";
          return false;
        }
      continue;
    }
    for (int c : cols) {
      if (c >= cloud.length(r) || c >= local.length(r)) {
        why = "row " + std::to_string(r) + " lacks column " + std::to_string(c);
        return false;
      }
      const Value& v = cloud.get(r, c);
      bool ok = cell_ok(v, bird && bird_text_column(c));
      if (ok && bird && c == kBirdHatWorn && !v.is_text()) ok = v.real() < global.itemHats.height();
      if (!ok) {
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
  return *t;
}

bool story_number_ok(const JsonValue& v) {
  return v.is_number() && std::isfinite(v.number()) && v.number() == std::floor(v.number()) && v.number() >= 0 &&
         v.number() <= 1000;
}

// Raises local cells by the cloud's over the rows and columns both hold.
void raise(Table& local, const Table& cloud, const SectionRule& rule) {
  const int rows = std::min(cloud.height() - (rule.sync_skip_last_row ? 1 : 0), local.height());
  for (int r = 0; r < rows; ++r) {
    auto raise_cell = [&](int c) {
      if (c >= cloud.length(r) || c >= local.length(r)) return;
      const Value& in = cloud.get(r, c);
      Value& here = local.at(r, c);
      if (in.is_text()) {
        // A name given on another device is taken when this one has none or another.
        if (!in.text().empty() && (here.is_text() || here.real() == 0)) here = in;
      } else if (!here.is_text() && in.real() > here.real()) {
        here = in;
      }
    };
    if (rule.sync_cols.empty()) {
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
  for (int b = 1; b <= BABY_COUNT && b < global.babyBirdDataUser.height(); ++b) {
    const long long adult = global.babyBirdData.whole(b, BABY_ADULT_BIRD);
    if (adult <= 0 || adult >= global.bird.height()) continue;
    global.bird.set(static_cast<int>(adult), BIRD_RAISED, global.babyBirdDataUser.num(b, BABY_USER_LEFT) != 0 ? 1 : 0);
  }
}

}  // namespace

const std::array<CloudSectionInfo, kCloudSectionCount>& cloud_sections() { return kSections; }

std::string cloud_type(const CloudSectionInfo& s, bool sync) { return std::string(s.type) + (sync ? "Sync" : ""); }

std::array<std::string, 4> scp_cloud_cut_pieces(const std::string& text) {
  const size_t q = (text.size() + 3) / 4;
  std::array<std::string, 4> out;
  for (size_t k = 0; k < 4; ++k) {
    const size_t from = k * q;
    if (from < text.size()) out[k] = text.substr(from, q);
  }
  return out;
}

std::vector<CloudEntityRef> scp_cloud_build_sections(bool sync) {
  std::vector<CloudEntityRef> out;
  const std::string suffix = sync ? "Sync" : "";
  const std::array<std::string, 4> pieces =
      scp_cloud_cut_pieces(data_text(std::string(kCloudHatKey) + suffix, global.birdHatInv));
  for (int i = 0; i < kCloudSectionCount; ++i) {
    const CloudSectionInfo& s = kSections[i];
    CloudEntityRef e = platform::cloud_entity_create(cloud_type(s, sync));
    // Sections are the owner's alone: the service keeps them private.
    switch (s.content) {
      case CloudContent::kTable:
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

bool scp_cloud_check(const std::array<CloudArrival, kCloudSectionCount>& in, bool sync, CloudChecked& out,
                     std::string& why, std::vector<std::string>* missing) {
  out = CloudChecked{};
  const std::string suffix = sync ? "Sync" : "";
  bool all = true;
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
      if (s.content == CloudContent::kPiece) pieces_ok = false;
      fail(i, a.answered ? "its load failed" : "it did not arrive");
      continue;
    }
    const JsonValue data = platform::cloud_entity_get(a.entity, "Data");
    if (s.content == CloudContent::kPiece) {
      if (platform::cloud_entity_has(a.entity, "Data") && !data.is_text()) {
        pieces_ok = false;
        fail(i, "its piece is not a text");
      }
      joined += data.text();
      continue;
    }
    if (s.content == CloudContent::kStory) {
      for (const char* k : {"chapterUnlocked", "chapterRead"}) {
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
    if (!table_ok(*t, global.*rule.table, sync ? rule.sync_cols : rule.restore_cols, i == 0, reason)) {
      fail(i, reason);
      continue;
    }
    out.tables[i] = std::move(*t);
  }
  if (pieces_ok) {
    std::optional<Table> hats = table_in(joined, std::string(kCloudHatKey) + suffix);
    std::string reason;
    if (!hats)
      fail(kPieceFirst, "the joined pieces hold no table under " + std::string(kCloudHatKey) + suffix);
    else if (!table_ok(*hats, global.birdHatInv, {}, false, reason))
      fail(kPieceFirst, reason);
    else
      out.tables[kPieceFirst] = std::move(*hats);
  }
  return all;
}

void scp_cloud_apply_restore(const CloudChecked& c) {
  for (int i = 0; i < kCloudSectionCount; ++i) {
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
    if (rule.table == &Globals::itemToys)
      for (int r = 0; r < cloud.height() && r < local.height(); ++r) local.at(r, kToyInUse) = 0;
  }
  if (c.chapterUnlocked) global.chapterUnlocked = static_cast<int>(*c.chapterUnlocked);
  if (c.chapterRead) global.chapterRead = static_cast<int>(*c.chapterRead);
  raised_from_babies();
}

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

bool scp_cloud_commit(bool restore) {
  std::vector<std::string> sections = {"birdData", "toyData",  "giftsData",        "hatsData", "miscData",
                                       "gardenData", "npc",    "birdGiftsInvData", "story",    "badgesData",
                                       "birdHatsInvData", "AdStatus"};
  if (restore) {
    sections.push_back("objectSpots ZERO");
    sections.push_back("tutorial");
  }
  std::vector<std::string> files = {"babyMap.dat"};
  for (const SaveSectionInfo& info : save_sections())
    if (std::find(sections.begin(), sections.end(), info.name) != sections.end())
      files.insert(files.end(), info.files.begin(), info.files.end());
  // The files as the disk holds them, with every save on its way landed first.
  eng::wait_for_saves();
  std::map<std::string, std::optional<std::string>> before;
  for (const std::string& f : files) before[f] = eng::files::read(f);

  bool ok = save_table_file("babyMap.dat", "babyMap", global.babyBirdDataUser);
  for (const std::string& s : sections) scp_data_save(s);
  // Checked on the disk, not in the bytes on their way: a write that failed shows.
  eng::wait_for_saves();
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
  if (global.itemBadges.height() <= kCloudBadge) return;
  if (global.itemBadges.num(kCloudBadge, kBadgeState) == 0) global.itemBadges.set(kCloudBadge, kBadgeState, 1);
  platform::achievement_unlock("CLOUD_SAVER");
  scp_data_save("badgesData");
}

}  // namespace game
