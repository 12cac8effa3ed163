// Deleting all data: exactly the listed files and the photo folder go, the
// kept files stay, links out of the save area are never followed.
#include "game/saves/delete.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/files.h"
#include "game/saves/sections.h"
#include "save_fixture.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> listing(const std::string& dir) {
  std::set<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

void touch(const std::string& path) { std::ofstream(path) << "data"; }

TEST(DeleteSavedData, LeavesExactlyTheKeptEntries) {
  test::Harness h;
  std::set<std::string> kept;
  for (const auto& e : game::save_area_entries()) {
    if (e.folder) {
      fs::create_directories(h.path(e.name) + "/sub");
      touch(h.path(e.name) + "/sub/photo.png");
    } else {
      touch(h.path(e.name));
    }
    if (!e.wiped) kept.insert(e.name);
  }
  // Every section file the game writes is a wiped one, but for the gift shop's offers.
  for (const auto& s : game::save_sections())
    for (const auto& f : s.files)
      if (f != "npcitems.dat") {
        EXPECT_FALSE(kept.count(f)) << f;
      }

  // The new-game wipe leaves the copies failed loads kept aside.
  touch(h.path("bird.dat.damaged"));
  kept.insert("bird.dat.damaged");
  game::scp_delete_saved_data();
  EXPECT_EQ(listing(h.save_dir()), kept);
  EXPECT_TRUE(fs::exists(h.path("steam_ss/sub/photo.png")));
}

TEST(DeleteSavedData, WipesRealSectionFilesAndIsQuietWhenNothingIsThere) {
  test::Harness h;
  savetest::build_tables();
  savetest::LogWatch log;
  game::scp_delete_saved_data();  // nothing present: nothing to say
  EXPECT_TRUE(log.lines().empty());
  for (const auto& s : game::save_sections()) game::scp_data_save(s.name);
  fs::create_directory(h.path("images"));
  touch(h.path("images/bird_album_5_1.png"));
  game::scp_delete_saved_data();
  EXPECT_EQ(listing(h.save_dir()), std::set<std::string>{"npcitems.dat"});
  EXPECT_EQ(log.count("DELETE FAILED"), 0);
  EXPECT_EQ(log.count("alert:"), 0);
  // The game's memory is untouched.
  EXPECT_EQ(game::global.bird.height(), savetest::kBirdRows);
}

TEST(DeleteSavedData, NeverFollowsALinkOutOfTheSaveArea) {
  test::Harness h;
  char tmpl[] = "/tmp/pellowick-outside-XXXXXX";
  ASSERT_TRUE(mkdtemp(tmpl));
  const std::string outside = tmpl;
  touch(outside + "/precious.png");
  touch(outside + "/bird.dat");

  // The photo folder with a link inside that points out, and a file name that is a link out.
  fs::create_directory(h.path("images"));
  fs::create_directory_symlink(outside, h.path("images/elsewhere"));
  fs::create_symlink(outside + "/bird.dat", h.path("bird.dat"));
  game::scp_delete_saved_data();
  EXPECT_FALSE(fs::exists(h.path("images")));
  EXPECT_TRUE(fs::exists(outside + "/precious.png"));
  EXPECT_TRUE(fs::exists(outside + "/bird.dat"));

  // The photo folder itself a link out: what it points to stays.
  fs::create_directory_symlink(outside, h.path("images"));
  game::scp_delete_saved_data();
  EXPECT_TRUE(fs::exists(outside + "/precious.png"));
  EXPECT_TRUE(fs::exists(outside + "/bird.dat"));
  fs::remove_all(outside);
}

TEST(DeleteSavedData, DeleteFileRemovesOneFileWhenPresent) {
  test::Harness h;
  touch(h.path("sets.dat"));
  game::scp_delete_file("sets.dat");
  game::scp_delete_file("sets.dat");
  game::scp_delete_file("../escape.dat");
  EXPECT_FALSE(fs::exists(h.path("sets.dat")));
}

}  // namespace
