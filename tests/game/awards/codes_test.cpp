// Redeem codes: the check that picks the answer, the pages of the answers,
// the prize paid once per save and the claims file.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/protected_file.h"
#include "engine/save_writer.h"
#include "engine/world.h"
#include "game/awards/codes_entry.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/keyboard.h"
#include "game/globals.h"
#include "game/meta/options.h"
#include "game/rewards/codes.h"
#include "game/saves/delete.h"
#include "game/saves/save_fixture.h"
#include "support/harness.h"

using namespace game;

namespace {

// The development run's prize code (100 feathers); the game's own codes are
// known to the program only by their digests.
constexpr const char* kTestCode = "TESTBEAK";
constexpr const char* kTestWord = "TESTHELLO";  // the one without a prize

class Codes : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RoomDef room;
    room.name = "rm";
    h.world().add_room(room);
    h.world().start_room("rm");
    global.testMode = 1;
    global.feathers = 0;
    install_redeem_codes();
    // The pop-up as the codes see it: its pages filled through the hook; the close pays.
    navigation_hooks().npc_popup = [this](const std::string& key) {
      asked.push_back(key);
      PopupContent p;
      p.message = key;
      popup_hooks().code_dom_dialog(p, key);
      last = p;
    };
  }
  // Enters a code and closes its pop-up; the feathers it paid.
  double redeem(const std::string& text) {
    const double before = global.feathers;
    scp_code_message(text);
    popup_hooks().code_prizes(last);
    eng::wait_for_saves();
    h.world().destroy_all<obj_give_item>();
    return global.feathers - before;
  }
  // A new start on the same save area: the claims in memory are gone.
  void restart() { global.checkPrizes = eng::Map{}; }
  test::Harness h;
  std::vector<std::string> asked;
  PopupContent last;
};

}  // namespace

TEST_F(Codes, TheListHoldsDigestsOfFiftyThreeCodesWithTheirPrizes) {
  const std::vector<CodeEntry>& list = code_list();
  ASSERT_EQ(static_cast<int>(list.size()), kCodeCount);
  std::set<std::string> digests;
  std::map<std::string, int> prizes;
  std::set<int> hats, toys;
  for (const CodeEntry& e : list) {
    EXPECT_EQ(std::string(e.digest).size(), 64u);
    EXPECT_TRUE(digests.insert(e.digest).second);
    const std::string kind = e.kind;
    if (kind == "Hat") { EXPECT_TRUE(hats.insert(std::stoi(e.id)).second); }
    if (kind == "Toy") { EXPECT_TRUE(toys.insert(std::stoi(e.id)).second); }
    if (kind == "Feathers") ++prizes[std::string(e.id) + " " + std::to_string(e.quantity)];
    ++prizes[kind];
  }
  EXPECT_EQ(prizes[""], kCodeCount - kPrizeCodeCount);
  EXPECT_EQ(prizes["Feathers"], 10);
  EXPECT_EQ(prizes["Normal 100"], 5);
  EXPECT_EQ(prizes["Normal 50"], 2);
  EXPECT_EQ(prizes["Shiny 10"], 1);
  EXPECT_EQ(prizes["Shiny 5"], 2);
  std::set<int> want_hats, want_toys;
  for (int i : {233, 234, 235, 236, 241, 242, 243, 244, 245, 246, 353, 354, 355, 356, 357, 358, 359, 360, 403, 404})
    want_hats.insert(i);
  for (int i : {196, 197, 198, 199, 200, 201, 202, 203, 282, 283, 284}) want_toys.insert(i);
  EXPECT_EQ(hats, want_hats);
  EXPECT_EQ(toys, want_toys);
  // The test code is accepted only in a development run.
  EXPECT_NE(code_find(kTestCode), nullptr);
  global.testMode = 0;
  EXPECT_EQ(code_find(kTestCode), nullptr);
}

TEST_F(Codes, CaseIsFoldedButBlanksAndEmptyAnswersAreDenied) {
  for (const char* text : {"testbeak", "TestBeak", "TESTBEAK"}) {
    asked.clear();
    scp_code_message(text);
    EXPECT_EQ(asked, std::vector<std::string>{kTestCode}) << text;
    EXPECT_EQ(last.prize, kTestCode);
    EXPECT_FALSE(last.talkDialog.empty());
  }
  for (const char* text : {" TESTBEAK", "TESTBEAK ", "", "TEST BEAK", "NOPE"}) {
    asked.clear();
    scp_code_message(text);
    EXPECT_EQ(asked, std::vector<std::string>{"Default Denied"}) << "[" << text << "]";
    EXPECT_EQ(last.prize, "NA");
    EXPECT_FALSE(last.talkDialog.empty());
  }
  // Keys that are no code's are left as they were.
  PopupContent other;
  other.talkDialog.push_back({"Hi", "Josie", "spr_npc_josie", 0});
  scp_code_dom_dialog(other, "Tutorial Pop 3");
  EXPECT_EQ(other.talkDialog.size(), 1u);
  EXPECT_EQ(other.prize, "NA");
}

TEST_F(Codes, AFirstClaimPaysOnceAndIsAlreadyClaimedAfterARestart) {
  EXPECT_FALSE(eng::files::exists(kClaimsFile));
  EXPECT_EQ(redeem("testbeak"), 100);
  eng::Map file;
  ASSERT_EQ(eng::read_protected_map(kClaimsFile, file), eng::ReadResult::Ok);
  EXPECT_EQ(file.size(), 1u);
  EXPECT_EQ(file.num(kTestCode), 1);
  // The same pop-up closing twice pays once.
  popup_hooks().code_prizes(last);
  EXPECT_EQ(global.feathers, 100);

  restart();
  asked.clear();
  EXPECT_EQ(redeem("TESTBEAK"), 0);
  EXPECT_EQ(asked, std::vector<std::string>{"Already Claimed"});
  EXPECT_EQ(last.prize, "NA");

  // After delete-all the code pays again.
  scp_delete_saved_data();
  restart();
  EXPECT_EQ(redeem("TestBeak"), 100);
}

TEST_F(Codes, AClaimsFileThatCannotBeReadPaysNothingAndIsNotWrittenOver) {
  EXPECT_EQ(redeem(kTestCode), 100);
  restart();
  savetest::damage_file(h.path(kClaimsFile));
  const std::string damaged = savetest::read_whole(h.path(kClaimsFile));
  asked.clear();
  // The prize code is refused: its claim can't be told from the damaged record.
  EXPECT_EQ(redeem(kTestCode), 0);
  EXPECT_EQ(asked, std::vector<std::string>{"Already Claimed"});
  // A pop-up of the code closing later in the run pays nothing either, and
  // no new record takes the damaged one's place.
  PopupContent own;
  scp_code_dom_dialog(own, kTestCode);
  ASSERT_EQ(own.prize, kTestCode);
  scp_code_prizes(own);
  eng::wait_for_saves();
  EXPECT_EQ(global.feathers, 100);
  EXPECT_FALSE(h.world().exists<obj_give_item>());
  EXPECT_FALSE(eng::files::exists(kClaimsFile));
  EXPECT_EQ(savetest::read_whole(h.path(std::string(kClaimsFile) + ".damaged")), damaged);
}

TEST_F(Codes, OnPhonesTheCodeIconAsksThroughTheTextDialog) {
  global.desktopMode = 0;
  auto& icon = h.world().create<obj_options_btn_icon>(0, 0, 0);
  icon.iconState = "Code";
  icon.on_left_release();
  EXPECT_EQ(global.checkIsInputOpen, 1);
  EXPECT_NE(icon.asyncString, "NA");
  // A cancelled dialog only ends the input.
  h.key("escape");
  EXPECT_EQ(global.checkIsInputOpen, 0);
  EXPECT_TRUE(asked.empty());
  icon.on_left_release();
  h.type("testBeak");
  h.key("enter");
  EXPECT_EQ(global.checkIsInputOpen, 0);
  EXPECT_EQ(asked, std::vector<std::string>{kTestCode});
}

TEST_F(Codes, OnDesktopTheKeyboardsOkChecksTheTypedCode) {
  scp_input_desktop("Code", "Enter Code", "", 0);
  h.frames(1);
  h.type("nope");
  h.key("enter");
  EXPECT_EQ(asked, std::vector<std::string>{"Default Denied"});
  EXPECT_EQ(global.checkIsInputOpen, 0);
}

TEST_F(Codes, TheClaimIsRecordedBeforeThePrizeAndARefusedRecordPaysNothing) {
  // A record that can't be written (here: held from being written over) grants nothing.
  global.heldSaveFiles.insert(kClaimsFile);
  EXPECT_EQ(redeem(kTestCode), 0);
  EXPECT_FALSE(global.checkPrizes.has(kTestCode));
  global.heldSaveFiles.erase(kClaimsFile);
  // Written, the record is in the same save batch as the prize's wallet.
  EXPECT_EQ(redeem(kTestCode), 100);
  eng::Map file;
  ASSERT_EQ(eng::read_protected_map(kClaimsFile, file), eng::ReadResult::Ok);
  EXPECT_EQ(file.num(kTestCode), 1);
}

TEST_F(Codes, ACodeWithoutAPrizeAnswersWithItsOwnPopUpEveryTime) {
  for (int round = 0; round < 2; ++round) {
    asked.clear();
    EXPECT_EQ(redeem("testhello"), 0);
    EXPECT_EQ(asked, std::vector<std::string>{kTestWord});
    EXPECT_EQ(last.prize, "NA");
    EXPECT_FALSE(last.talkDialog.empty());
    EXPECT_FALSE(h.world().exists<obj_give_item>());
  }
  EXPECT_FALSE(global.checkPrizes.has(kTestWord));
  // Its close wrote the record all the same, holding no claim.
  PopupContent closing;
  closing.prize = kTestWord;
  scp_code_prizes(closing);
  eng::wait_for_saves();
  eng::Map file;
  ASSERT_EQ(eng::read_protected_map(kClaimsFile, file), eng::ReadResult::Ok);
  EXPECT_EQ(file.size(), 0u);
}
