// Input scripts: parsing errors name their line, expectations fail with status 1,
// and scripts drive input through the real frame loop.
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/script.h"
#include "engine/world.h"
#include "support/harness.h"

#include <cstdlib>
#include <fstream>

using namespace eng;

// Exercises scripts at three levels: Script::parse on its own, Script::run against the world of a
// test::Harness, and the built game started as a child process. Parsing comes first and puts its
// complaint in err; run then plays the parsed steps and returns a status, with its own message for
// a failed expectation. The in-process tests add and start a room before they run a script,
// because its steps act on that world's instances and frames. The child-process tests see only the
// exit status and, in one case, the printed output.
TEST(Script, MalformedScriptsNameTheirLine) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"frames 2\njump 3\n", "line 2"},       {"tap\n", "line 1"},
      {"frames x\n", "line 1"},               {"# c\n\nexpect colour red\n", "line 3"},
      {"expect count obj_x\n", "line 1"},     {"clock 30\n", "line 1"},
      {"expect text \"open\n", "line 1"},     {"press 1\n", "line 1"},
      // Steps the clock or the frame loop can't take, and numbers that are no numbers.
      {"clock +inf\n", "line 1"},             {"frames 1\nclock +1e300\n", "line 2"},
      {"clock -1e300\n", "line 1"},           {"clock +nan\n", "line 1"},
      {"clock +-5\n", "line 1"},              {"clock +\n", "line 1"},
      {"clock \"\"\n", "line 1"},             {"frames 1e300\n", "line 1"},
      {"frames 2.5\n", "line 1"},             {"frames inf\n", "line 1"},
      {"expect count obj_x 1e99\n", "line 1"}, {"tap obj_x 1e99\n", "line 1"},
      {"expect field obj_x 0 n 1\n", "line 1"}, {"expect field obj_x 1 n\n", "line 1"},
      {"expect field obj_x 1.5 n 1\n", "line 1"}, {"expect field obj_x 1e300 n 1\n", "line 1"},
      {"frames 1\nwait\n", "line 2"},
  };
  // Each case gets a fresh Script and err, so a message left by an earlier case can't satisfy the
  // search. Only the line's number is looked for, which leaves the rest of the wording free to
  // change.
  for (const Case& c : cases) {
    Script s;
    std::string err;
    EXPECT_FALSE(s.parse(c.text, &err)) << c.text;
    EXPECT_NE(err.find(c.line), std::string::npos) << c.text << " -> " << err;
  }
  // Blanks after a command are no argument.
  for (const char* ok : {"quit \n", "frames 2 \t\n", "key space  \n", "clock +5 \n"}) {
    Script s;
    std::string err;
    EXPECT_TRUE(s.parse(ok, &err)) << ok << " -> " << err;
  }
}

namespace {
struct obj_counter : Instance {
  OBJECT_TYPE(obj_counter, Instance)
  int releases = 0;
  // Every point counts as a hit, so a tap lands on this object whatever its position or sprite.
  bool hit(double, double) const override { return true; }
  void on_left_release() override { ++releases; }
};
}  // namespace

TEST(Script, PlaysInputAndChecksExpectations) {
  test::Harness h;
  RoomDef r;
  r.name = "rm_s";
  h.world().add_room(r);
  h.world().start_room("rm_s");
  auto& c = h.world().create<obj_counter>(5, 5, 0);
  Script s;
  std::string err;
  // The script taps twice, once by coordinates and once by object name. Each tap must end in one
  // left release on the same instance, which is why releases is 2 afterwards.
  ASSERT_TRUE(s.parse("tap 5 5\ntap obj_counter\nwait obj_counter\nexpect count obj_counter 1\nexpect room rm_s\n", &err))
      << err;
  EXPECT_EQ(s.run(h.world(), &err), 0) << err;
  EXPECT_EQ(c.releases, 2);

  Script fail;
  ASSERT_TRUE(fail.parse("frames 1\nexpect exists obj_missing\nframes 1\n", &err));
  std::string msg;
  EXPECT_EQ(fail.run(h.world(), &msg), 1);
  EXPECT_NE(msg.find("line 2"), std::string::npos) << msg;
}

TEST(Script, BinaryExitStatuses) {
  test::Harness h;
  std::string dir = h.save_dir();
  auto run = [&](const std::string& script_text, const std::string& extra = "") {
    std::string path = dir + "/s.txt";
    // The stream is a temporary that closes at the end of this statement, so the whole script is
    // on disk before the child starts. Each call overwrites the same s.txt.
    std::ofstream(path) << script_text;
    std::string cmd = std::string(PELLOWICK_BINARY) + " --headless --data-dir " + dir + "/data " + extra +
                      " --script " + path + " >/dev/null 2>&1";
    // system returns a wait status, not the exit code, so it has to be unpacked. A child ended by
    // a signal gives -1, which matches none of the expected statuses.
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  // Status 0 is a script played to its end, 1 a failed expectation, and 2 a script or command line
  // that can't be used.
  EXPECT_EQ(run("frames 2\nquit\n"), 0);
  EXPECT_EQ(run("expect room rm_nowhere\n"), 1);
  EXPECT_EQ(run("bogus\n"), 2);
  EXPECT_EQ(run("frames 2\nquit \n"), 0);
  EXPECT_EQ(run("clock +inf\n"), 2);
  // A step the parser allows that would still carry the clock past the year 9999.
  EXPECT_EQ(run("clock +500000000\nclock +500000000\nclock +500000000\nclock +500000000\nclock +500000000\n"
                "clock +500000000\nclock +500000000\nclock +500000000\nclock +500000000\n"),
            2);
  // The script itself is fine here; the 2 comes from the --frames argument, which is not a number.
  EXPECT_EQ(run("frames 1\n", "--frames banana"), 2);
}

TEST(Binary, WithoutADisplayTheWindowedGameSaysSoAndExits) {
  test::Harness h;
  // Both display variables are removed for the child alone, so the result doesn't depend on the
  // desktop the tests run on. Standard error is joined to the pipe, so the message is found on
  // either stream.
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= " + std::string(PELLOWICK_BINARY) +
                    " --frames 2 --data-dir " + h.save_dir() + "/data 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // The pipe has been read to its end by now; a child with much to print could otherwise block on
  // a full pipe. Like system, pclose returns a wait status.
  int rc = pclose(p);
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

TEST(Script, FileExpectationsCanAskForContent) {
  test::Harness h;
  RoomDef r;
  r.name = "rm_f";
  h.world().add_room(r);
  h.world().start_room("rm_f");
  ASSERT_TRUE(files::write_atomic("held.dat", "{\"row\":[\"a\",1.0,\"b\"]}"));
  struct Case {
    const char* line;
    int status;
  } cases[] = {
      {"expect file held.dat\n", 0},
      {"expect file held.dat \"a\",1.0,\"b\"\n", 0},
      {"expect file held.dat \"a\",0.0,\"b\"\n", 1},
      {"expect file gone.dat \"a\"\n", 1},
  };
  // All four lines must parse, so a status of 1 means that the running script compared and
  // disagreed. The third case differs from the held content in one number, 0.0 for 1.0, and a
  // missing file is a failed expectation too.
  for (const Case& c : cases) {
    Script s;
    std::string err;
    ASSERT_TRUE(s.parse(c.line, &err)) << c.line << err;
    EXPECT_EQ(s.run(h.world(), &err), c.status) << c.line << err;
  }
}

namespace {
// Two named fields of its own beside the built-in ones.
struct obj_fielded : Instance {
  OBJECT_TYPE(obj_fielded, Instance)
  int toyOn = 0;
  std::string State = "None";
  void named_fields(NamedFields& out) const override {
    // The base call comes first and supplies the built-in fields; the x and y cases below depend
    // on it.
    Instance::named_fields(out);
    out.emplace_back("toyOn", toyOn);
    out.emplace_back("State", State);
  }
};
}  // namespace

TEST(Script, FieldExpectationsReadTheKthInstanceByTheGamesNames) {
  test::Harness h;
  RoomDef r;
  r.name = "rm_fields";
  h.world().add_room(r);
  h.world().start_room("rm_fields");
  h.world().create<obj_fielded>(10, 20, 0);
  // Instances are counted from 1 in the order they were created, so this one is number 2. Its
  // fields are changed below so that a lookup of the wrong instance shows.
  auto& second = h.world().create<obj_fielded>(30, 40, 0);
  second.toyOn = 1;
  // The space makes quotes necessary in the script, and the unquoted Item case shows that the
  // whole text must match, not just its beginning.
  second.State = "Item Place";
  struct Case {
    const char* line;
    int status;
  } cases[] = {
      {"expect field obj_fielded 1 toyOn 0\n", 0},
      {"expect field obj_fielded 2 toyOn 1\n", 0},
      {"expect field obj_fielded 2 toyOn 1.000001\n", 0},  // numbers within the game's tolerance
      {"expect field obj_fielded 1 toyOn 1\n", 1},
      {"expect field obj_fielded 2 State \"Item Place\"\n", 0},
      {"expect field obj_fielded 2 State Item\n", 1},
      {"expect field obj_fielded 1 x 10\n", 0},  // the built-in fields are there for every type
      {"expect field obj_fielded 2 y 40\n", 0},
      {"expect field obj_fielded 1 toyon 0\n", 1},  // names are exact
      {"expect field obj_fielded 3 toyOn 0\n", 1},  // no third instance
      {"expect field obj_other 1 x 0\n", 1},
  };
  for (const Case& c : cases) {
    Script s;
    std::string err, msg;
    ASSERT_TRUE(s.parse(c.line, &err)) << c.line << err;
    EXPECT_EQ(s.run(h.world(), &msg), c.status) << c.line << msg;
    if (c.status == 1) {
      EXPECT_NE(msg.find("line 1"), std::string::npos) << msg;
    }
  }
  // A failure says what it found.
  Script s;
  std::string err, msg;
  ASSERT_TRUE(s.parse("expect field obj_fielded 2 State None\n", &err));
  EXPECT_EQ(s.run(h.world(), &msg), 1);
  EXPECT_NE(msg.find("found Item Place"), std::string::npos) << msg;
}
