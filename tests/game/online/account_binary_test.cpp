// The game binary against the loopback service, as a player would: open the
// account screen from the title, type the e-mail and password on the
// on-screen keyboard, log in, take the waiting gift and find it saved.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "engine/map.h"
#include "engine/protected_file.h"
#include "game/item_columns.h"
#include "platform/digest.h"
#include "support/harness.h"
#include "support/key_guard.h"
#include "support/rest_server.h"

namespace {

TEST(AccountBinary, LogsInReceivesAGiftAndFindsItSaved) {
  struct Case {
    const char* layout;
    const char* args;
    int title_button;  // the "Marrowfen Nest" button among the title's buttons
    const char* field;  // the fields and the Log in button of the layout
    const char* login;
  } cases[] = {{"desktop", "", 3, "obj_be_login_input_desktop", "obj_be_login_desktop"},
               {"phone", "--phone", 4, "obj_be_login_input_mobile", "obj_be_login_mobile"}};
  test::Harness h;
  test::RestServer server;
  server.add_user("robin@example.com", platform::sha1_hex_utf16("hunter2"), "owner-7");
  // Screenshots go beside the saves, or where PELLOWICK_SHOT_DIR says.
  const char* shots = std::getenv("PELLOWICK_SHOT_DIR");
  for (const auto& c : cases) {
    const std::string gift = server.add_gift("owner-7", "Toy", 5, 1);
    const std::string data = h.save_dir() + "/" + c.layout;
    const std::string shot = (shots ? std::string(shots) : data) + "/account_" + c.layout + "_";
    const std::string script_path = h.save_dir() + "/" + c.layout + ".txt";
    std::ofstream(script_path) << "frames 130\n"
                               << "tap obj_title_btn " << c.title_button << "\n"
                               << "frames 5\n"
                                  "expect exists obj_be_marrowfen_nest\n"
                               << "tap " << c.field << " 1\nframes 2\ntype robin@example.com\n"
                               << "screenshot " << shot << "typing.png\n"
                               << "key enter\nframes 6\n"
                               << "tap " << c.field << " 2\nframes 2\ntype hunter2\nkey enter\nframes 6\n"
                               << "screenshot " << shot << "login.png\n"
                               << "tap " << c.login << "\nwait obj_be_btn_gift\nframes 10\n"
                               << "screenshot " << shot << "logged_in.png\n"
                               << "tap obj_be_btn_gift\nwait obj_give_item\nframes 10\n"
                               << "screenshot " << shot << "award.png\n"
                               << "tap 100 100\nframes 5\n"
                                  "expect text \"All gifts received.\"\n"
                                  "quit\n";
    const std::string cmd = std::string("PELLOWICK_REST_BASE=") + server.base() +
                            " PELLOWICK_REST_APP_ID=" + test::RestServer::kAppId +
                            " PELLOWICK_REST_KEY=" + test::RestServer::kRestKey + " " + PELLOWICK_BINARY +
                            " --headless --data-dir " + data + " --seed 1 --clock '2026-06-01 12:00' " + c.args +
                            " --script " + script_path + " > " + data + ".out 2>&1";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << c.layout;
    std::ifstream out(data + ".out");
    const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    ASSERT_EQ(WEXITSTATUS(rc), 0) << c.layout << "\n" << printed;
    // The password left the game only as its digest, and reached no output.
    EXPECT_EQ(printed.find("hunter2"), std::string::npos);
    EXPECT_EQ(printed.find(platform::sha1_hex_utf16("hunter2")), std::string::npos);
    auto logins = server.log_of("POST", "users/login");
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(logins.back().body,
              R"({"login":"robin@example.com","password":")" + platform::sha1_hex_utf16("hunter2") + "\"}");
    EXPECT_EQ(server.row("GIFTS", gift)["received"].text(), "TRUE") << c.layout;
    // Saved: the toy is owned in the toy file, and the gift is on the record of given gifts
    // (files the game sealed with the key it keeps in its save area).
    test::KeyGuard key;
    key.use_key_of(data);
    eng::Map toys;
    ASSERT_EQ(eng::read_protected_map(std::string(c.layout) + "/toys.dat", toys), eng::ReadResult::Ok);
    const eng::Table* t = toys.table("ToysMap");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->num(5, game::TOY_OWNED), 1) << c.layout;
    eng::Map claimed;
    ASSERT_EQ(eng::read_protected_map(std::string(c.layout) + "/beGifts.dat", claimed), eng::ReadResult::Ok);
    ASSERT_NE(claimed.table("claimedIds"), nullptr);
    EXPECT_EQ(claimed.table("claimedIds")->str(0, 0), gift);
  }
}

}  // namespace
