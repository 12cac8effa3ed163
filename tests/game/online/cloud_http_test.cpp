// The HTTP form of the cloud client against the loopback cloud service: a
// backup of one save area restored into a fresh one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/protected_file.h"
#include "game/catalogue/bird_columns.h"
#include "game/online/cloud_fixture.h"
#include "game/online/cloud_gifts_bank.h"
#include "game/saves/sections.h"
#include "game/saves/save_files.h"
#include "support/cloud_server.h"

using game::CloudOutcome;
using game::global;

namespace {

// The base class receives the Http form first, then `server` is constructed, so the constructor
// body can hand the server's address to the client.
class CloudHttpTest : public cloudtest::CloudTest {
 protected:
  CloudHttpTest() : cloudtest::CloudTest(platform::CloudForm::Http) {
    platform::cloud_set_base(server.base());
    platform::cloud_init(test::CloudServer::kGameId, test::CloudServer::kGameKey, global.verNo);
  }
  // Logs in through the confirmation step; the status of the first answer.
  int first_login_status() {
    auto& holder = w().create<game::obj_cloud_runner>(0, 0, 0);
    holder.outcome = CloudOutcome::kDone;
    // 0 means no answer yet. Success writes 200 and a failure writes the service's status, so
    // either one ends the wait below. The callbacks write to these locals, which is why the helper
    // waits before it returns.
    int status = 0;
    bool sent = false;
    platform::cloud_login_email(
        cloudtest::kEmail, holder.id(), [&](platform::CloudEntityRef) { status = 200; },
        [&](const std::string&, int s, bool c) { status = s, sent = c; });
    until([&] { return status != 0; });
    holder.destroy();
    EXPECT_TRUE(sent);
    return status;
  }
  test::CloudServer server;
};

// The files a restore writes, each holding what the backed-up device held.
const char* const kRestoredFiles[] = {"bird.dat",      "toys.dat",       "gifts.dat",      "hats.dat",
                                      "misc.dat",      "garden.dat",     "gardenID.dat",   "babyMap.dat",
                                      "npcData.dat",   "birdGiftsInv.dat", "story.dat",    "badges.dat",
                                      "birdHatInv.dat", "adStatus.dat",  "tutorial.dat",   "objects.dat"};

TEST_F(CloudHttpTest, ABackupOfOneSaveAreaRestoresIntoAFreshOne) {
  EXPECT_EQ(first_login_status(), 403);
  server.confirm(cloudtest::kEmail);
  ASSERT_TRUE(login());

  // Device A: progress in every restored column and table, as a restore leaves the rest.
  for (int r = 0; r < global.bird.height(); ++r) {
    global.bird.set(r, 2, 40 + r);
    global.bird.set(r, game::BIRD_HAT_WORN, r % 5);
    global.bird.set(r, 37, r % 2 ? "Wren" : "Pip");
  }
  // Column 15 is 0 because a restore clears it for each toy; another value here would make
  // toys.dat differ between the devices.
  for (int r = 0; r < global.itemToys.height(); ++r) global.itemToys.set(r, 6, r % 4), global.itemToys.set(r, 15, 0);
  for (int r = 0; r < global.itemMisc.height(); ++r) global.itemMisc.set(r, 5, 3);
  for (int r = 0; r < global.gardenArea.height(); ++r) global.gardenArea.set(r, 8, 1);
  global.npc_user.set(2, 3, 1);
  global.birdHatInv.set(10, 20, 1);
  global.birdGiftsInv.set(11, 4, 1);
  global.babyBirdDataUser.set(2, game::BABY_USER_LEFT, 1);
  // A restore sets the raised flag from the baby table, so device A must already agree with it:
  // baby 2 was marked as left above, so its adult bird gets 1, and the birds of babies that have
  // not left get 0.
  for (int b = 1; b <= game::BABY_COUNT; ++b)
    global.bird.set(static_cast<int>(global.babyBirdData.whole(b, game::BABY_ADULT_BIRD)), game::BIRD_RAISED,
                    global.babyBirdDataUser.num(b, game::BABY_USER_LEFT) != 0 ? 1 : 0);
  for (int r = 0; r < global.itemBadges.height(); ++r) global.itemBadges.set(r, 2, r % 3);
  // The loop gave row 8 the value 8 % 3 = 2. 1 is the state a first backup leaves, and an upload
  // does not change it, so the tables saved afterwards match the uploaded ones.
  global.itemBadges.set(8, 2, 1);
  global.chapterUnlocked = 4;
  global.chapterRead = 3;
  // A restore ends with the tutorial off and garden style 1. Device B starts with 1 and 3 instead,
  // so equal files at the end prove that both were written.
  global.tutorialOn = 0;
  global.gardenID = 1;
  ASSERT_EQ(run<game::obj_cloud_uploader>(), CloudOutcome::kDone);
  EXPECT_EQ(alert(), game::kCloudUploadDone);
  EXPECT_EQ(server.count("DataBirds"), 1);
  for (const char* s : {"birdData", "toyData", "giftsData", "hatsData", "miscData", "gardenData", "npc",
                        "birdGiftsInvData", "story", "badgesData", "birdHatsInvData", "AdStatus", "tutorial",
                        "objectSpots ZERO"})
    game::scp_data_save(s);
  ASSERT_TRUE(game::save_table_file("babyMap.dat", "babyMap", global.babyBirdDataUser));
  std::map<std::string, eng::Map> device_a;
  for (const char* f : kRestoredFiles) ASSERT_EQ(eng::read_protected_map(f, device_a[f]), eng::ReadResult::Ok) << f;

  // Device B: a fresh save area and a new game's tables.
  const std::string area_a = eng::files::root();
  const std::string area_b = area_a + "-fresh";
  std::filesystem::create_directories(area_b);
  ASSERT_TRUE(eng::files::set_root(area_b));
  tables();
  global.tutorialOn = 1;
  global.gardenID = 3;
  ASSERT_EQ(run<game::obj_cloud_downloader>(), CloudOutcome::kDone);
  EXPECT_EQ(alert(), game::kCloudDownloadDone);
  for (const char* f : kRestoredFiles) {
    eng::Map m;
    ASSERT_EQ(eng::read_protected_map(f, m), eng::ReadResult::Ok) << f;
    EXPECT_TRUE(m == device_a[f]) << f;
  }
  // The root goes back before the folder is removed, so the file layer does not point at a deleted
  // directory.
  eng::files::set_root(area_a);
  std::filesystem::remove_all(area_b);
}

TEST_F(CloudHttpTest, WithoutAnAddressNothingIsSentAndTheFailureIsSaid) {
  platform::cloud_set_base("");
  auto& holder = w().create<game::obj_cloud_runner>(0, 0, 0);
  holder.outcome = CloudOutcome::kDone;
  std::string text;
  platform::cloud_login_email(cloudtest::kEmail, holder.id(), [](platform::CloudEntityRef) {},
                              [&](const std::string& t, int, bool) { text = t; });
  until([&] { return !text.empty(); });
  EXPECT_EQ(text, "The cloud service could not be reached.");
}

TEST_F(CloudHttpTest, ABankTransferIsGuardedByItsKeyAndTheBalancesItWasMadeAgainst) {
  server.confirm(cloudtest::kEmail);
  server.service_set(cloudtest::kEmail, "BankFeatherN", 100);
  server.service_set(cloudtest::kEmail, "BankFeatherS", 3);
  ASSERT_TRUE(login());
  auto& caller = w().create<game::obj_cloud_runner>(0, 0, 0);
  caller.outcome = CloudOutcome::kDone;
  global.feathers = 500;
  global.sfeathers = 10;
  // `answered` is apart from `ok` because a refusal is an answer too. The balances start at -1, a
  // value that none of the checks expects.
  struct Result {
    bool answered = false, ok = false;
    double n = -1, s = -1;
    std::string text;
  };
  // Sends one request and waits for its answer, since the callback writes to the local `res`. The
  // alert is read and then dismissed, so the next call does not find an old text.
  auto send = [&](const game::CloudBankRequest& r) {
    Result res;
    EXPECT_TRUE(game::scp_cloud_bank_send(caller, r, [&](bool ok, double n, double s) { res = {true, ok, n, s, {}}; }));
    until([&] { return res.answered; });
    res.text = alert();
    dismiss();
    return res;
  };
  const std::string key = platform::cloud_fresh_key();
  // Deposits 200 and 5 against known balances of 100 and 3: the bank goes to 100 + 200 = 300 and 3
  // + 5 = 8, the wallet to 500 - 200 = 300 and 10 - 5 = 5.
  Result r = send({true, 200, 5, 100, 3, key});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.text, game::kBankDepositDone);
  EXPECT_EQ(r.n, 300);
  EXPECT_EQ(r.s, 8);
  EXPECT_EQ(global.feathers, 300);
  EXPECT_EQ(global.sfeathers, 5);
  EXPECT_EQ(server.player_field(cloudtest::kEmail, "BankFeatherN").number(), 300);
  EXPECT_EQ(server.transfers_applied(), 1);

  // The same key again, as a retry after a lost answer: the first answer, nothing moved twice.
  bool again = false;
  // The request still names 100 and 3 although the bank now holds 300 and 8. With a fresh key it
  // would be refused as stale; the known key brings back the earlier result instead.
  platform::cloud_bank_transfer(200, 5, 100, 3, key, caller.id(), [&](double n, double s) {
    again = n == 300 && s == 8;
  }, [](const std::string&, int) {});
  until([&] { return platform::cloud_pending() == 0; });
  EXPECT_TRUE(again);
  EXPECT_EQ(server.transfers_applied(), 1);

  // Refusals leave the wallet and the bank as they were, and say so.
  struct Refused {
    const char* why;
    game::CloudBankRequest r;
  } refused[] = {
      {"made against balances that have changed", {false, 50, 0, 100, 3, platform::cloud_fresh_key()}},
      {"more than the bank holds", {false, 400, 0, 300, 8, platform::cloud_fresh_key()}},
  };
  for (const Refused& c : refused) {
    r = send(c.r);
    EXPECT_FALSE(r.ok) << c.why;
    EXPECT_EQ(r.text, game::kBankWithdrawFailed) << c.why;
    EXPECT_EQ(global.feathers, 300) << c.why;
    EXPECT_EQ(server.player_field(cloudtest::kEmail, "BankFeatherN").number(), 300) << c.why;
  }
  // A withdrawal with current balances goes through: wallet 300 + 50 = 350 and 5 + 1 = 6, bank 300
  // - 50 = 250 and 8 - 1 = 7.
  r = send({false, 50, 1, 300, 8, platform::cloud_fresh_key()});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.text, game::kBankWithdrawDone);
  EXPECT_EQ(global.feathers, 350);
  EXPECT_EQ(global.sfeathers, 6);
  EXPECT_EQ(r.n, 250);
  EXPECT_EQ(r.s, 7);

  // After log-out the session is revoked: nothing moves.
  platform::cloud_logout();
  // Amount and balances are valid here, so the ended session is the one thing that can stop the
  // deposit.
  r = send({true, 10, 0, 250, 7, platform::cloud_fresh_key()});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(server.player_field(cloudtest::kEmail, "BankFeatherN").number(), 250);
  EXPECT_EQ(global.feathers, 350);
}

}  // namespace
