// Backup, restore and sync against the cloud stand-in.
#include <set>
#include <gtest/gtest.h>

#include "engine/text_form.h"
#include "game/catalogue/bird_columns.h"
#include "game/online/cloud_data.h"
#include "game/online/cloud_fixture.h"
#include "platform/achievements.h"
#include "game/saves/sections.h"

using game::CloudOutcome;
using game::global;
using platform::cloud_entity_get;
using platform::cloud_entity_has;

namespace {

// Each test starts logged in, with the tables holding the marks of device 0. The number given to
// mark_device shifts the values, so the tables of two devices can be told apart after a transfer.
class CloudBackupTest : public cloudtest::CloudTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(login());
    mark_device(0);
  }
  // Gives the progress of a device values of its own (whole numbers, in range).
  void mark_device(int d) {
    // The columns a restore checks hold what the game itself could have put there.
    for (int r = 0; r < global.bird.height(); ++r) {
      global.bird.set(r, game::BIRD_MET, (r + d) % 3);
      // Points stay within 0 to 1800, as a restore refuses 1801. Row 3 holds 21 on device 0 and 22
      // on device 1.
      global.bird.set(r, game::BIRD_FRIEND_POINTS, (r * 7 + d) % 1801);
      for (int c : {16, 18, 20, 25, 27, 29, 31, 33, 35, 40}) global.bird.set(r, c, (r + c + d) % 2);
    }
    for (eng::Table* t : {&global.itemToys, &global.itemGifts, &global.itemHats})
      for (int r = 0; r < t->height(); ++r) t->set(r, 3, (r + d) % 2);
    for (int r = 0; r < global.itemMisc.height(); ++r) global.itemMisc.set(r, 6, (r + d) % 2);
    for (int r = 0; r < global.gardenArea.height(); ++r)
      for (int c : {1, 8}) global.gardenArea.set(r, c, (r + c + d) % 2);
    for (int r = 0; r < global.bird.height(); ++r) {
      global.bird.set(r, game::BIRD_HAT_WORN, (r + d) % 3);
      global.bird.set(r, 2, 10 * d + r);
      global.bird.set(r, 37, d ? "Pip" : "Wren");
    }
    for (int r = 0; r < global.itemBadges.height(); ++r) global.itemBadges.set(r, 2, (r + d) % 3);
    // Row 8 would get 8 % 3 = 2 on device 0. A completed upload sets this badge only from 0, so it
    // is cleared to let a first backup earn it.
    global.itemBadges.set(8, 2, 0);
    global.chapterUnlocked = 3 + d;
    global.chapterRead = 2 + d;
  }
  platform::CloudEntityRef player() { return platform::cloud_player_current(); }
  // The player's field named after the type holds the id of the current entity of that type. The
  // entity itself is then read from the service and not from a local copy.
  platform::CloudEntityRef stored(const std::string& type) {
    return platform::cloud_memory_stored(type, cloud_entity_get(player(), type).text());
  }
};

// Hat-table pieces: four of ceil(L / 4) characters, the last what is left; they join back.
TEST(CloudPieces, CutIntoFourThatJoinBack) {
  struct Case {
    std::string text;
    std::array<std::string, 4> pieces;
  };
  // Ten characters give pieces of ceil(10 / 4) = 3, so 3, 3, 3 and 1. Nine leave nothing for the
  // last piece, and eight split evenly into twos. One character fills the first piece only, and an
  // empty text still gives four pieces.
  const Case cases[] = {
      {"abcdefghij", {"abc", "def", "ghi", "j"}},
      {"abcdefghi", {"abc", "def", "ghi", ""}},
      {"abcdefgh", {"ab", "cd", "ef", "gh"}},
      {"a", {"a", "", "", ""}},
      {"", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    auto p = game::scp_cloud_cut_pieces(c.text);
    EXPECT_EQ(p, c.pieces) << c.text;
    EXPECT_EQ(p[0] + p[1] + p[2] + p[3], c.text);
  }
}

TEST_F(CloudBackupTest, ABackupWritesFifteenSectionsOfExactTypesAndKeysThenThePlayer) {
  global.adsEnabled = 0;
  global.gardenExpand = 1;
  // Completion changes this badge only from 0. With 1 set beforehand the local table is the same
  // before and after the run, so it can be compared with the uploaded one.
  global.itemBadges.set(8, 2, 1);  // as the completion leaves it
  ASSERT_EQ(run<game::obj_cloud_uploader>(), CloudOutcome::kDone);
  EXPECT_EQ(alert(), "Upload Complete!\n You can now download your data onto another device.");
  // Rows pair by index with `locals` below, where a null entry marks a section without a table of
  // its own to compare: the four hat pieces and the story.
  const struct {
    const char* type;
    const char* key;  // "" : no "Data" map
  } expected[] = {{"DataBirds", "BirdMap"},     {"DataToys", "ToysMap"},   {"DataGifts", "GiftsMap"},
                  {"DataHats", "HatsMap"},      {"DataBirdHatsInv1", ""},  {"DataBirdHatsInv2", ""},
                  {"DataBirdHatsInv3", ""},     {"DataBirdHatsInv4", ""},  {"DataMisc", "MiscMap"},
                  {"DataGarden", "GardenMap"},  {"DataBaby", "BabyMap"},   {"DataNpc", "NpcMap"},
                  {"DataBirdGiftsInv", "BirdGiftsInvMap"},                 {"DataStory", ""},
                  {"DataBadges", "BadgesMap"}};
  const eng::Table* locals[] = {&global.bird,         &global.itemToys,   &global.itemGifts, &global.itemHats,
                                nullptr,              nullptr,            nullptr,           nullptr,
                                &global.itemMisc,     &global.gardenArea, &global.babyBirdDataUser,
                                &global.npc_user,     &global.birdGiftsInv, nullptr,         &global.itemBadges};
  // Collects the hat pieces in the order of `expected`, 1 to 4; the text is parsed only once it is
  // whole.
  std::string joined;
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].type);
    ASSERT_TRUE(cloud_entity_has(player(), expected[i].type));
    auto e = stored(expected[i].type);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(cloud_entity_get(e, "type").text(), expected[i].type);
    EXPECT_FALSE(cloud_entity_has(e, "publicAccess"));  // owner-only at the service
    // A section with a key holds one table under that key and nothing else. A hat piece is only
    // joined here, and the story falls through both branches and is checked after the loop.
    if (*expected[i].key) {
      auto m = eng::map_from_text(cloud_entity_get(e, "Data").text());
      ASSERT_TRUE(m);
      EXPECT_EQ(m->size(), 1u);
      ASSERT_NE(m->table(expected[i].key), nullptr);
      EXPECT_TRUE(*m->table(expected[i].key) == *locals[i]);
    } else if (std::string(expected[i].type).rfind("DataBirdHatsInv", 0) == 0) {
      joined += cloud_entity_get(e, "Data").text();
    }
  }
  auto story = stored("DataStory");
  EXPECT_FALSE(cloud_entity_has(story, "Data"));
  EXPECT_EQ(cloud_entity_get(story, "chapterUnlocked").number(), 3);
  EXPECT_EQ(cloud_entity_get(story, "chapterRead").number(), 2);
  auto hats = eng::map_from_text(joined);
  ASSERT_TRUE(hats && hats->table("birdHatsInvMap"));
  EXPECT_TRUE(*hats->table("birdHatsInvMap") == global.birdHatInv);
  // The player as the service holds it.
  auto p = platform::cloud_memory_stored("player", cloud_entity_get(player(), "id").text());
  EXPECT_EQ(cloud_entity_get(p, "Version").text(), "Ver 1.4.6");
  EXPECT_EQ(cloud_entity_get(p, "AdStatus").number(), 0);
  EXPECT_EQ(cloud_entity_get(p, "GardenExpand").number(), 1);
  EXPECT_EQ(cloud_entity_get(p, "DataBadges").text(), cloud_entity_get(player(), "DataBadges").text());
  EXPECT_EQ(log.count("Bird Data Uploaded"), 1);
  EXPECT_EQ(log.count("Badges Uploaded"), 1);
  EXPECT_EQ(log.count("Bird Hat Inventory 4 Data Uploaded"), 1);
}

TEST_F(CloudBackupTest, ASecondBackupReplacesTheFirstSetAndBadgeEightIsSetOnlyFromZero) {
  EXPECT_TRUE(platform::achievements_recorded().empty());
  ASSERT_EQ(run<game::obj_cloud_uploader>(), CloudOutcome::kDone);
  EXPECT_EQ(global.itemBadges.num(8, 2), 1);
  EXPECT_EQ(platform::achievements_recorded(), std::vector<std::string>{"CLOUD_SAVER"});
  const std::string first = cloud_entity_get(player(), "DataBirds").text();
  // States 1 and 2 both have to survive a further backup; a plain assignment of 1 on completion
  // would pull the 2 back.
  for (double state : {1.0, 2.0}) {
    global.itemBadges.set(8, 2, state);
    ASSERT_EQ(run<game::obj_cloud_uploader>(), CloudOutcome::kDone);
    EXPECT_EQ(global.itemBadges.num(8, 2), state) << "an earned badge stays as it is";
  }
  // A further backup moves the reference to a new entity. The count of 1 per type after three
  // backups shows that the sets replaced along the way are gone from the service.
  EXPECT_NE(cloud_entity_get(player(), "DataBirds").text(), first);
  for (const auto& s : game::cloud_sections()) EXPECT_EQ(platform::cloud_memory_count(s.type), 1) << s.type;
}

TEST_F(CloudBackupTest, AFailedSaveReportsNoSuccessAndKeepsTheLastBackup) {
  ASSERT_EQ(run<game::obj_cloud_uploader>(), CloudOutcome::kDone);
  const std::string refs = cloud_entity_get(player(), "DataNpc").text();
  // The successful run above set the badge to 1. Back at 0, it would reveal a failed run that
  // still counts as a completion.
  global.itemBadges.set(8, 2, 0);
  // The two types fail at different stages: one among the sections, the other at the player, which
  // is saved after them. In both cases the reference has to name the old section and that section
  // has to exist, so the old set may go only after the player's save has succeeded.
  for (std::string type : {"DataNpc", "player"}) {
    SCOPED_TRACE(type);
    platform::cloud_memory_faults().fail_type = type;
    EXPECT_EQ(run<game::obj_cloud_uploader>(), CloudOutcome::kFailed);
    EXPECT_EQ(alert(), game::kCloudUploadFailed);
    EXPECT_EQ(global.itemBadges.num(8, 2), 0);
    EXPECT_EQ(platform::achievements_recorded().size(), 1u) << "only the first, successful backup";
    EXPECT_EQ(cloud_entity_get(player(), "DataNpc").text(), refs);
    EXPECT_NE(stored("DataNpc"), nullptr) << "the last backup is still whole";
  }
  platform::cloud_memory_faults().fail_type = "";
  // A guest has nothing to back up to.
  platform::cloud_logout();
  EXPECT_EQ(run<game::obj_cloud_uploader>(), CloudOutcome::kFailed);
  EXPECT_EQ(alert(), game::kCloudNotLoggedIn);
}

// Adds no log-in of its own, unlike CloudBackupTest, so the test can watch the first one from the
// guest state.
class CloudLoginTest : public cloudtest::CloudTest {};

TEST_F(CloudLoginTest, AFirstLogInAsksForTheEmailedConfirmationAndLogOutRevokesTheSession) {
  auto& t = *this;
  auto& holder = t.w().create<game::obj_cloud_runner>(0, 0, 0);
  holder.outcome = CloudOutcome::kDone;
  std::string text;
  int status = 0;
  bool sent = false, ok = false;
  // Clears the previous result and sends the log-in again. `sent` is left alone, and only the
  // failure callback writes it. The wait ends on success or on a nonzero status, and the captured
  // locals outlive both calls.
  auto try_login = [&] {
    text.clear();
    status = 0;
    ok = false;
    platform::cloud_login_email(
        cloudtest::kEmail, holder.id(), [&](platform::CloudEntityRef) { ok = true; },
        [&](const std::string& e, int s, bool c) { text = e, status = s, sent = c; });
    t.until([&] { return ok || status != 0; });
  };
  try_login();
  EXPECT_FALSE(ok);
  EXPECT_EQ(status, 403);
  EXPECT_TRUE(sent);
  EXPECT_NE(text.find("confirmation"), std::string::npos);
  EXPECT_EQ(cloud_entity_get(platform::cloud_player_current(), "authType").text(), "guest");
  platform::cloud_memory_confirm(cloudtest::kEmail);
  try_login();
  ASSERT_TRUE(ok);
  EXPECT_EQ(cloud_entity_get(platform::cloud_player_current(), "authType").text(), "email");
  // After a log-out the old session saves nothing.
  auto me = platform::cloud_player_current();
  // `me` was taken before the log-out, since the current player changes with it. Saving that old
  // entity tests the session itself: the expected answer is 401, not a saved entity.
  platform::cloud_logout();
  int save_status = 0;
  platform::cloud_entity_save(
      me, holder.id(), [&](platform::CloudEntityRef) { save_status = 200; },
      [&](const std::string&, int s) { save_status = s; });
  t.until([&] { return save_status != 0; });
  EXPECT_EQ(save_status, 401);
}

TEST_F(CloudBackupTest, TheServiceAloneRaisesGiftsAndBalances) {
  platform::cloud_memory_service_set(cloudtest::kEmail, "GiftFeathers", 50);
  auto p = player();
  // Both raises are made on the client's player only. The upload still succeeds, but the service
  // does not take the two fields, so the stored player lacks them; the gift lowered from 50 to 0
  // is accepted.
  platform::cloud_entity_set(p, "BankFeatherN", 999999);
  platform::cloud_entity_set(p, "GiftToy1", 7);
  platform::cloud_entity_set(p, "GiftFeathers", 0);  // a clear is accepted
  ASSERT_EQ(run<game::obj_cloud_uploader>(), CloudOutcome::kDone);
  auto s = platform::cloud_memory_stored("player", cloud_entity_get(p, "id").text());
  EXPECT_FALSE(cloud_entity_has(s, "BankFeatherN"));
  EXPECT_FALSE(cloud_entity_has(s, "GiftToy1"));
  EXPECT_EQ(cloud_entity_get(s, "GiftFeathers").number(), 0);
}

// ---- restore ----

class CloudRestoreTest : public CloudBackupTest {
 protected:
  // Device A backs up; device B (fresh tables, its own marks, its files written) restores.
  void backup_then_switch() {
    global.bird.set(5, game::BIRD_IN_GARDEN, 1);
    global.bird.set(5, game::BIRD_RAISED, 0);
    global.bird.set(5, game::BIRD_TINT, 42);
    // The opposite of what a restore leaves in this column: it writes 0 there, so a value copied
    // from the backup would show.
    for (int r = 0; r < global.itemToys.height(); ++r) global.itemToys.set(r, 15, 1);
    // The last garden row and badge 24 are cells that a sync leaves local. A restore does cover
    // them, so they get marks here.
    global.gardenArea.set(global.gardenArea.height() - 1, 1, 1);
    global.itemBadges.set(24, 2, 2);
    // Baby 3 has left, but no raised flag is set here to match; the restore has to derive the flag
    // of its adult bird from this cell.
    global.babyBirdDataUser.set(3, game::BABY_USER_LEFT, 1);
    global.npc_user.set(6, 0, 555);
    a_bird = global.bird;
    a_toys = global.itemToys;
    a_npc = global.npc_user;
    ASSERT_EQ(run<game::obj_cloud_uploader>(), CloudOutcome::kDone);
    tables();
    mark_device(1);
    global.tutorialOn = 1;
    global.gardenID = 4;
    for (const char* s : {"birdData", "toyData", "npc", "story", "badgesData", "tutorial", "gardenData"})
      game::scp_data_save(s);
    b_bird = global.bird;
    for (const auto& info : game::save_sections())
      for (const auto& f : info.files) b_files[f] = file(f);
    b_files["babyMap.dat"] = file("babyMap.dat");
  }
  // Compares the files recorded in `b_files`, the bird table and the tutorial switch. A test that
  // does not call backup_then_switch() has to fill `b_files` and `b_bird` itself and set the
  // tutorial to 1 before its restore.
  void expect_nothing_changed() {
    for (const auto& [f, data] : b_files) EXPECT_EQ(file(f), data) << f;
    EXPECT_TRUE(global.bird == b_bird);
    EXPECT_EQ(global.tutorialOn, 1);
  }
  // Saves an entity at the service as its owner would.
  void put(platform::CloudEntityRef e) {
    bool done = false;
    auto& holder = w().create<game::obj_cloud_runner>(0, 0, 0);
    holder.outcome = CloudOutcome::kDone;
    platform::cloud_entity_save(e, holder.id(), [&](platform::CloudEntityRef) { done = true; },
                                [&](const std::string&, int) { done = true; });
    until([&] { return done; });
    holder.destroy();
  }
  eng::Table a_bird, a_toys, a_npc, b_bird;
  std::map<std::string, std::string> b_files;
};

TEST_F(CloudRestoreTest, RestoredColumnsComeFromTheBackupAndTheRestStaysLocal) {
  backup_then_switch();
  // Emptied so that the checks below can only pass if the restore builds the list again.
  global.gardenInv.clear();
  global.invGardenHeight = 0;
  ASSERT_EQ(run<game::obj_cloud_downloader>(), CloudOutcome::kDone);
  EXPECT_EQ(alert(), "Download Complete!\n");
  // The garden style is back to the first and the styles menu's list is built again.
  EXPECT_EQ(global.gardenID, 1);
  EXPECT_GT(global.invGardenHeight, 1);
  EXPECT_EQ(global.invGardenHeight, global.gardenInv.height());
  // Birds: progress columns restored; in the garden and tint stay; raised follows the baby table.
  const int baby_bird = static_cast<int>(global.babyBirdData.whole(3, game::BABY_ADULT_BIRD));
  // The first list holds columns taken from device A, the second holds columns that keep device
  // B's values. Column 2 of row 5 tells the devices apart: 5 on A, 15 on B.
  for (int r = 0; r < global.bird.height(); ++r) {
    for (int c : {1, 2, 3, 4, 7, 8, 16, 18, 20, 25, 27, 29, 31, 33, 35, 37, 40})
      EXPECT_EQ(global.bird.get(r, c), a_bird.get(r, c)) << r << "," << c;
    for (int c : {0, 6, 45, 50}) EXPECT_EQ(global.bird.get(r, c), b_bird.get(r, c)) << r << "," << c;
    if (r == baby_bird) EXPECT_EQ(global.bird.num(r, game::BIRD_RAISED), 1);
  }
  for (int r = 0; r < global.itemToys.height(); ++r) {
    EXPECT_EQ(global.itemToys.num(r, 15), 0);
    EXPECT_EQ(global.itemToys.get(r, 6), a_toys.get(r, 6));
  }
  EXPECT_EQ(global.gardenArea.num(global.gardenArea.height() - 1, 1), 1) << "every garden row";
  EXPECT_EQ(global.itemBadges.num(24, 2), 2) << "badge 24 too";
  EXPECT_TRUE(global.npc_user == a_npc);
  EXPECT_EQ(global.babyBirdDataUser.num(3, game::BABY_USER_LEFT), 1);
  EXPECT_EQ(global.chapterUnlocked, 3);
  EXPECT_EQ(global.chapterRead, 2);
  EXPECT_EQ(global.tutorialOn, 0);
  EXPECT_EQ(global.gardenID, 1);
  // And the files hold it: a fresh start reads the restored tables.
  eng::Table restored_bird = global.bird;
  // Resets the tables in memory, so the values checked after the loads can only come from the
  // files.
  tables();
  for (const char* s : {"birdData", "npc", "story", "tutorial"}) game::scp_data_load(s);
  for (int r = 0; r < global.bird.height(); ++r) EXPECT_EQ(global.bird.get(r, 2), restored_bird.get(r, 2));
  EXPECT_TRUE(global.npc_user == a_npc);
  EXPECT_EQ(global.chapterUnlocked, 3);
  EXPECT_EQ(global.tutorialOn, 0);
}

TEST_F(CloudRestoreTest, AnAccountWithoutABackupChangesNothing) {
  tables();
  mark_device(1);
  global.tutorialOn = 1;
  game::scp_data_save("birdData");
  b_bird = global.bird;
  b_files["bird.dat"] = file("bird.dat");
  b_files["tutorial.dat"] = file("tutorial.dat");
  EXPECT_EQ(run<game::obj_cloud_downloader>(), CloudOutcome::kNoBackup);
  EXPECT_EQ(alert(), game::kCloudNoBackup);
  expect_nothing_changed();
}

// Every way a backup can be unusable leaves the whole device as it was.
TEST_F(CloudRestoreTest, ABadOrMissingSectionLeavesEverythingLocal) {
  backup_then_switch();
  auto p = player();
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  // Copies of the good entities, taken before a case changes them. They are saved back after each
  // case, so the next one starts from a complete backup.
  std::vector<platform::CloudEntityRef> undo;
  auto put = [&](platform::CloudEntityRef copy) {
    bool done = false;
    auto& holder = w().create<game::obj_cloud_runner>(0, 0, 0);
    holder.outcome = CloudOutcome::kDone;
    platform::cloud_entity_save(copy, holder.id(), [&](platform::CloudEntityRef) { done = true; },
                                [&](const std::string&, int) { done = true; });
    until([&] { return done; });
    holder.destroy();
  };
  // Puts a spoiled copy of a section at the service as its owner, to be put back after the case.
  auto set_data = [&](const char* type, platform::JsonValue v) {
    auto e = stored(type);
    undo.push_back(std::make_shared<platform::CloudEntity>(*e));
    platform::cloud_entity_set(e, "Data", v);
    put(e);
  };
  // Changes one field of a stored section (erases it when `v` is null).
  auto set_field = [&](const char* type, const char* field, platform::JsonValue v) {
    auto e = stored(type);
    undo.push_back(std::make_shared<platform::CloudEntity>(*e));
    // Storing a null and having no field are different things; erasing makes the section look like
    // one that was written without the field.
    if (v.is_null())
      e->fields.erase(field);
    else
      platform::cloud_entity_set(e, field, v);
    put(e);
  };
  auto bird_cell = [&](int col, eng::Value v) {
    // Starts from a whole, valid bird table and changes a single cell in row 9, so the refusal can
    // only be caused by that cell.
    eng::Table t = global.bird;
    t.set(9, col, std::move(v));
    eng::Map m;
    m.put_table("BirdMap", std::move(t));
    set_data("DataBirds", eng::map_to_text(m));
  };
  // Wraps a table the way a section's Data text is built: a map with one table under its key. The
  // key is a parameter, so a case can give a wrong one: "miscMap" in place of "MiscMap" is
  // refused.
  auto table_text = [](const char* key, eng::Table t) {
    eng::Map m;
    m.put_table(key, std::move(t));
    return eng::map_to_text(m);
  };
  const Case cases[] = {
      {"a section's load fails", [] { platform::cloud_memory_faults().fail_type = "DataGarden"; }},
      {"a piece's load fails", [] { platform::cloud_memory_faults().fail_type = "DataBirdHatsInv3"; }},
      {"a reference is missing",
       [&] {
         // The reference is erased on a copy that is saved to the service, and the original is
         // kept for the undo. The restore loads the player from there and finds no section id for
         // DataNpc.
         undo.push_back(std::make_shared<platform::CloudEntity>(*p));
         auto q = std::make_shared<platform::CloudEntity>(*p);
         q->fields.erase("DataNpc");
         put(q);
       }},
      {"the data is not a map", [&] { set_data("DataToys", "not a map"); }},
      {"the data holds another key", [&] { set_data("DataMisc", table_text("miscMap", global.itemMisc)); }},
      {"too few rows", [&] { set_data("DataNpc", table_text("NpcMap", eng::Table(3, 9))); }},
      {"a negative count",
       [&] {
         eng::Table t = global.itemToys;
         t.set(4, 6, -5);
         set_data("DataToys", table_text("ToysMap", t));
       }},
      {"a hat id past the table",
       [&] {
         eng::Table t = global.bird;
         t.set(9, 4, 99999);
         set_data("DataBirds", table_text("BirdMap", t));
       }},
      {"a broken piece", [&] { set_data("DataBirdHatsInv2", "xx"); }},
      // Cells the game's own input could never have made.
      {"a nickname longer than the keyboard takes", [&] { bird_cell(game::BIRD_NICKNAME, std::string(13, 'a')); }},
      {"a very long nickname", [&] { bird_cell(game::BIRD_NICKNAME, std::string(200000, 'n')); }},
      {"a nickname with a control character", [&] { bird_cell(game::BIRD_NICKNAME, "Pip\x1b[2J"); }},
      {"a nickname with a line break", [&] { bird_cell(game::BIRD_NICKNAME, "Pi\np"); }},
      {"a nickname that is not UTF-8", [&] { bird_cell(game::BIRD_NICKNAME, "Pip\xff"); }},
      {"a nickname that is a number", [&] { bird_cell(game::BIRD_NICKNAME, 5); }},
      {"a worn hat that is a path", [&] { bird_cell(game::BIRD_HAT_WORN, "../../../etc/passwd"); }},
      {"a worn hat that is a text", [&] { bird_cell(game::BIRD_HAT_WORN, "0"); }},
      {"friendship points past ten hearts", [&] { bird_cell(game::BIRD_FRIEND_POINTS, 1801); }},
      {"a met state past met", [&] { bird_cell(game::BIRD_MET, 3); }},
      {"a found flag of 2", [&] { bird_cell(game::BIRD_FAV_TOY_1_FOUND, 2); }},
      {"a badge state past collected",
       [&] {
         eng::Table t = global.itemBadges;
         t.set(3, 2, 3);
         set_data("DataBadges", table_text("BadgesMap", t));
       }},
      {"a chapter past the story", [&] { set_field("DataStory", "chapterUnlocked", 13); }},
      // Sections that do not belong together.
      {"a section of another backup", [&] { set_field("DataNpc", game::kCloudBackupField, "another-backup"); }},
      {"a section without the backup's id", [&] { set_field("DataBaby", game::kCloudBackupField, platform::JsonValue()); }},
      {"a section of another account", [&] { set_field("DataHats", game::kCloudOwnerField, "player-someone-else"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The restore loads the player, which can change the fields of the local one, so they are kept
    // and set back after the case.
    const platform::JsonValue before = p->fields;
    c.spoil();
    log.clear();
    EXPECT_EQ(run<game::obj_cloud_downloader>(), CloudOutcome::kFailed);
    EXPECT_EQ(alert(), game::kCloudDownloadFailed);
    expect_nothing_changed();
    // Resetting the struct puts each fault back to its default, so confirm_needed is set
    // explicitly afterwards. The faults have to go before the undo, or the saves that put the
    // sections back could fail too.
    platform::cloud_memory_faults() = {};
    platform::cloud_memory_faults().confirm_needed = true;
    p->fields = before;
    for (auto& e : undo) put(e);
    undo.clear();
    dismiss();
  }
  // With every section put back the same restore succeeds.
  EXPECT_EQ(run<game::obj_cloud_downloader>(), CloudOutcome::kDone);
}

// Every section of a backup carries the backup's id and its account; a backup
// made before the ids (no section carries either) still restores.
TEST_F(CloudRestoreTest, ABackupIsOneSetOfOneAccountAndOlderBackupsStillRestore) {
  backup_then_switch();
  std::set<std::string> ids;
  for (const auto& info : game::cloud_sections()) {
    auto e = stored(info.type);
    ASSERT_TRUE(e) << info.type;
    ids.insert(cloud_entity_get(e, game::kCloudBackupField).text());
    EXPECT_EQ(cloud_entity_get(e, game::kCloudOwnerField).text(), cloud_entity_get(player(), "id").text());
  }
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_FALSE(ids.begin()->empty());
  // Both fields are removed from each section. Removing the backup id from just one is the mixed
  // case that is refused above, where DataBaby loses it.
  for (const auto& info : game::cloud_sections()) {
    auto e = stored(info.type);
    e->fields.erase(game::kCloudBackupField);
    e->fields.erase(game::kCloudOwnerField);
    put(e);
    EXPECT_FALSE(cloud_entity_has(stored(info.type), game::kCloudBackupField));
  }
  ASSERT_EQ(run<game::obj_cloud_downloader>(), CloudOutcome::kDone);
  EXPECT_TRUE(global.npc_user == a_npc);
}

TEST_F(CloudRestoreTest, PiecesAndSectionsMayArriveInAnyOrderAndLate) {
  backup_then_switch();
  // With reversed answers, piece 4 of the hat table can arrive before piece 1, so the runner has
  // to join by piece number and not by arrival. The delay also puts several frames between a
  // request and its answer.
  platform::cloud_memory_faults().reverse = true;
  platform::cloud_memory_faults().delay_frames = 3;
  ASSERT_EQ(run<game::obj_cloud_downloader>(), CloudOutcome::kDone);
  EXPECT_TRUE(global.npc_user == a_npc);
}

TEST_F(CloudRestoreTest, AnswersAfterTheRunnerIsGoneApplyNothing) {
  backup_then_switch();
  platform::cloud_memory_faults().delay_frames = 5;
  auto& r = w().create<game::obj_cloud_downloader>(0, 0, 0);
  // With a delay of 5 frames the player's answer falls within these 8, while section requests sent
  // after it are answered around frame 10 or later. Twelve more frames after the destroy give
  // those answers time to come in.
  h.frames(8);  // the player's answer came, the sections' have not
  r.destroy();
  h.frames(12);
  expect_nothing_changed();
}

TEST_F(CloudRestoreTest, AFailedPlayerLoadStopsTheRestore) {
  backup_then_switch();
  // The player is loaded before the sections, so the failure comes at the first step, before a
  // section id is known.
  platform::cloud_memory_faults().fail_type = "player";
  EXPECT_EQ(run<game::obj_cloud_downloader>(), CloudOutcome::kFailed);
  EXPECT_EQ(alert(), game::kCloudDownloadFailed);
  expect_nothing_changed();
}

TEST_F(CloudRestoreTest, AFileThatCannotBeWrittenPutsEveryFileBack) {
  backup_then_switch();
  // A folder where the story file should go: its write fails.
  eng::files::remove("story.dat");
  // The folder takes the name that the file had, which is why the file is removed first. The other
  // sections can still be written, so the restore has to take back what it wrote before the
  // failure.
  ASSERT_TRUE(eng::files::make_dir("story.dat"));
  b_files.erase("story.dat");
  EXPECT_EQ(run<game::obj_cloud_downloader>(), CloudOutcome::kFailed);
  // The save layer's own alert about the failed write comes first; alerts do not stack.
  EXPECT_TRUE(alert() == game::kCloudDownloadFailed || alert().find("could not be saved") != std::string::npos)
      << alert();
  expect_nothing_changed();
  eng::files::remove_dir("story.dat");
}

// ---- sync ----

class CloudSyncTest : public CloudBackupTest {};

// Merge rules: which cells a sync raises, which stay local, and the last rows it leaves.
TEST_F(CloudSyncTest, ASyncRaisesTheCoveredCellsAndLeavesTheRestLocal) {
  // Device A: larger values everywhere.
  auto set_all = [](double v) {
    for (int r = 0; r < global.bird.height(); ++r)
      for (int c : {2, 3, 4, 6, 44}) global.bird.set(r, c, c == 4 ? 2 : v);
    // The owned flag is in column 6 for the misc table and in column 3 for the others. It becomes
    // 1 for v = 9 and 0 for v = 1, while the two remaining columns take `v` itself: columns 3, 5
    // and 6 of a toy are 1, 9, 9 on device A and 0, 1, 1 on device B.
    for (auto* t : {&global.itemToys, &global.itemGifts, &global.itemHats, &global.itemMisc})
      for (int r = 0; r < t->height(); ++r)
        for (int c : {3, 5, 6}) t->set(r, c, c == (t == &global.itemMisc ? 6 : 3) ? (v > 5 ? 1 : 0) : v);  // owned: 0 or 1
    for (int r = 0; r < global.gardenArea.height(); ++r) global.gardenArea.set(r, 1, v > 5 ? 1 : 0);
    for (int r = 0; r < global.itemBadges.height(); ++r) global.itemBadges.set(r, 2, v > 5 ? 2 : 0);
    for (int r = 0; r < global.npc_user.height(); ++r) global.npc_user.set(r, 0, v);
    global.chapterUnlocked = static_cast<int>(v);
  };
  set_all(9);
  global.bird.set(1, 37, "Wren");
  ASSERT_EQ(run<game::obj_cloud_downloader_sync>(), CloudOutcome::kDone);
  // Device B: smaller values, syncs with A's set.
  tables();
  set_all(1);
  global.bird.set(1, 37, "Pip");
  ASSERT_EQ(run<game::obj_cloud_downloader_sync>(), CloudOutcome::kDone);
  // One expected cell after B's sync. A cell that is raised shows A's 9, its flag of 1 or its
  // badge state of 2; a cell that stays shows B's own value.
  struct Cell {
    const char* what;
    const eng::Table* t;
    int r, c;
    double expect;
  };
  // A sync leaves out the last garden row, the last npc row and badge 24, so they keep B's 0, 1
  // and 0 although A's values were larger.
  const int last_garden = global.gardenArea.height() - 1, last_npc = global.npc_user.height() - 1;
  const Cell cells[] = {
      {"bird visits raised", &global.bird, 7, 2, 9},     {"bird points raised", &global.bird, 7, 3, 9},
      {"hat worn stays", &global.bird, 7, 4, 2},         {"in garden stays", &global.bird, 7, 6, 1},
      {"raised flag stays", &global.bird, 7, 44, 1},     {"toys owned raised", &global.itemToys, 3, 3, 1},
      {"toy quantity raised", &global.itemToys, 3, 6, 9}, {"gift quantity stays", &global.itemGifts, 3, 6, 1},
      {"gift owned raised", &global.itemGifts, 3, 3, 1}, {"hat quantity stays", &global.itemHats, 3, 6, 1},
      {"misc owned raised", &global.itemMisc, 3, 6, 1},  {"misc quantity stays", &global.itemMisc, 3, 5, 1},
      {"garden row raised", &global.gardenArea, 2, 1, 1}, {"last garden row stays", &global.gardenArea, last_garden, 1, 0},
      {"badge raised", &global.itemBadges, 5, 2, 2},     {"badge 24 stays", &global.itemBadges, 24, 2, 0},
      {"npc raised", &global.npc_user, 2, 0, 9},         {"sixth npc stays", &global.npc_user, last_npc, 0, 1},
  };
  for (const Cell& c : cells) EXPECT_EQ(c.t->num(c.r, c.c), c.expect) << c.what;
  EXPECT_EQ(global.bird.str(1, 37), "Wren");
  EXPECT_EQ(global.chapterUnlocked, 9);
  // The new "Sync" set holds B's merged tables, 15 entities per type at most once.
  for (const auto& s : game::cloud_sections())
    EXPECT_EQ(platform::cloud_memory_count(std::string(s.type) + "Sync"), 1) << s.type;
  EXPECT_EQ(log.count("Upload Error"), 0);
}

TEST_F(CloudSyncTest, TheFlagsOnlyEverTurnAdsOffAndTheExpansionOn) {
  struct Case {
    int cloud_ads;  // -1: the player holds no flag
    int local_ads;
    int cloud_expand;
    int local_expand;
    int ads, expand;
  };
  // Ads end at 0 if either side has 0, and a missing flag counts as 1. The expansion ends at 1 if
  // either side has 1, and a missing flag counts as 0. The third case has cloud ads 1 with local
  // 0, giving 0, and cloud expansion 0 with local 1, giving 1.
  const Case cases[] = {
      {-1, 1, -1, 0, 1, 0}, {0, 1, -1, 0, 0, 0}, {1, 0, 0, 1, 0, 1},
      {-1, 0, 1, 0, 0, 1},  {1, 1, 0, 0, 1, 0},  {0, 0, 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    auto p = platform::cloud_entity_create("player");
    // A negative value leaves the field off the player altogether, which is different from storing
    // a 0: a stored 0 would turn the ads off.
    if (c.cloud_ads >= 0) platform::cloud_entity_set(p, "AdStatusSync", c.cloud_ads);
    if (c.cloud_expand >= 0) platform::cloud_entity_set(p, "GardenExpandSync", c.cloud_expand);
    auto f = game::scp_cloud_merge_flags(p, c.local_ads, c.local_expand);
    EXPECT_EQ(f.adsEnabled, c.ads) << c.cloud_ads << c.local_ads;
    EXPECT_EQ(f.gardenExpand, c.expand) << c.cloud_expand << c.local_expand;
  }
  // Through a sync: ads off here reach the player as 0; ads on anywhere do not.
  global.adsEnabled = 0;
  global.gardenExpand = 1;
  ASSERT_EQ(run<game::obj_cloud_downloader_sync>(), CloudOutcome::kDone);
  EXPECT_EQ(cloud_entity_get(player(), "AdStatusSync").number(), 0);
  EXPECT_EQ(cloud_entity_get(player(), "GardenExpandSync").number(), 1);
  // The local values are turned round after the first sync. The second sync takes the earlier 0
  // and 1 back from the cloud, so a device cannot undo either flag.
  global.adsEnabled = 1;
  global.gardenExpand = 0;
  ASSERT_EQ(run<game::obj_cloud_downloader_sync>(), CloudOutcome::kDone);
  EXPECT_EQ(global.adsEnabled, 0);
  EXPECT_EQ(global.gardenExpand, 1);
}

TEST_F(CloudSyncTest, ASyncSucceedsOnlyOnceTheMergedSetIsUploaded) {
  ASSERT_EQ(run<game::obj_cloud_downloader_sync>(), CloudOutcome::kDone);
  EXPECT_EQ(alert(), "");
  // A section lost on the way: its table stays local, the rest merges, the player is told.
  platform::cloud_memory_faults().fail_loads = true;
  global.bird.set(3, 2, 0);
  EXPECT_EQ(run<game::obj_cloud_downloader_sync>(), CloudOutcome::kFailed);
  EXPECT_EQ(alert(), game::kCloudSyncFailed) << "the player's own record did not load";
  platform::cloud_memory_faults().fail_loads = false;
  // The fault names the type and so hits loads and saves alike: the npc section is missing at the
  // merge, then its upload fails. The first alert stays, as alerts do not stack.
  platform::cloud_memory_faults().fail_type = "DataNpcSync";
  EXPECT_EQ(run<game::obj_cloud_downloader_sync>(), CloudOutcome::kFailed);
  EXPECT_EQ(alert(), game::kCloudMissingData) << "shown first; the upload of the failing type then fails";
  platform::cloud_memory_faults().fail_type = "player";
  EXPECT_EQ(run<game::obj_cloud_downloader_sync>(), CloudOutcome::kFailed);
  EXPECT_EQ(alert(), game::kCloudSyncFailed);
  platform::cloud_memory_faults().fail_type = "";
  // Merged here but not uploaded: said so, not reported as synced.
  platform::cloud_memory_faults().fail_saves = true;
  EXPECT_EQ(run<game::obj_cloud_downloader_sync>(), CloudOutcome::kFailed);
  EXPECT_EQ(alert(), game::kCloudSyncUploadFailed);
  platform::cloud_memory_faults().fail_saves = false;
}

}  // namespace
