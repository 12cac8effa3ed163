// The wallet call: both balances held to 0..999999 whichever kind moves, the
// unknown words that change nothing, and the save that follows every call.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>

#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "support/harness.h"
#include "support/param_name.h"

using namespace game;

namespace {

// Runs scp_feathers over a table of starting balances and requests, then checks both balances
// twice: in memory and after reading back the file that the call wrote. The rows set
// global.feathers and global.sfeathers directly, so a balance can start outside the range that the
// call enforces. Two plain tests follow, one for a chain of calls read back once and one for the
// cap value itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct WalletCase {
  const char* what;
  double feathers, sfeathers;  // balances before (direct writes may pass the cap)
  const char* operation;
  const char* kind;
  double amount;
  double want_feathers, want_sfeathers;
};

// Each row checks both balances, since a call clamps the kind it does not move too: taking 100
// normal from 500 leaves 400, and the untouched 1200000 shiny still drops to 999999.
const WalletCase kCases[] = {
    {"give stops at the cap", 999998, 0, "give", "normal", 5, 999999, 0},
    {"take stops at zero", 200, 0, "take", "normal", 300, 0, 0},
    {"shiny give stops at the cap", 0, 999998, "give", "shiny", 5, 0, 999999},
    {"shiny take stops at zero", 50, 3, "take", "shiny", 10, 50, 0},
    {"plain give", 200, 7, "give", "normal", 25, 225, 7},
    {"plain shiny take", 200, 7, "take", "shiny", 7, 200, 0},
    {"a normal take clamps a shiny balance above the cap", 500, 1200000, "take", "normal", 100, 400, 999999},
    {"a shiny give clamps a normal balance above the cap", 2000000, 0, "give", "shiny", 1, 999999, 1},
    {"a negative balance from a direct write becomes 0", -40, 5, "give", "shiny", 0, 0, 5},
    {"kind with a capital changes nothing", 200, 0, "give", "Normal", 50, 200, 0},
    {"unknown operation changes nothing", 200, 9, "spend", "shiny", 5, 200, 9},
    {"the notice's kind words are not the wallet's", 200, 9, "take", "shinyfeathers", 5, 200, 9},
    {"a negative give subtracts", 200, 0, "give", "normal", -50, 150, 0},
    {"an amount that is not a number changes nothing", 200, 9, "give", "normal", kNaN, 200, 9},
    {"an endless amount changes nothing", 200, 9, "take", "shiny", kInf, 200, 9},
    {"a balance that is not a number becomes 0", kNaN, 9, "give", "shiny", 1, 0, 10},
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const WalletCase& c, std::ostream* os) { *os << c.what; }

class WalletTest : public ::testing::TestWithParam<WalletCase> {
 protected:
  test::Harness h;
};

TEST_P(WalletTest, ClampsBothBalancesAndSavesThem) {
  const WalletCase& c = GetParam();
  global.feathers = c.feathers;
  global.sfeathers = c.sfeathers;
  // No file may exist yet, or the later check would not prove that this call wrote it.
  ASSERT_FALSE(std::filesystem::exists(h.path("feathers.dat")));

  scp_feathers(c.operation, c.kind, c.amount);
  EXPECT_EQ(global.feathers, c.want_feathers);
  EXPECT_EQ(global.sfeathers, c.want_sfeathers);

  // The call saved at once, even when nothing changed: a fresh load reads the new balances.
  ASSERT_TRUE(std::filesystem::exists(h.path("feathers.dat")));
  // No row expects -1, so a load that did nothing would fail below.
  global.feathers = global.sfeathers = -1;
  scp_data_load("feathers");
  EXPECT_EQ(global.feathers, c.want_feathers);
  EXPECT_EQ(global.sfeathers, c.want_sfeathers);
}

// The names become test names, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, WalletTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return test::param_name(info.param.what); });

TEST(Wallet, EveryCallSavesTheLatestBalances) {
  test::Harness h;
  scp_feathers("give", "normal", 100);
  scp_feathers("give", "shiny", 3);
  scp_feathers("take", "normal", 50);
  // Wiping the globals leaves the file as the only source: 200 + 100 - 50 normal, and the 3 shiny
  // kept through a later save that moved only normal.
  global = Globals{};
  scp_data_load("feathers");
  EXPECT_EQ(global.feathers, 250);
  EXPECT_EQ(global.sfeathers, 3);
}

TEST(Wallet, MaxFeathersRestoresTheCap) {
  test::Harness h;
  // Starting from 0 shows that the call sets the cap itself.
  global.maxFeathers = 0;
  scp_max_feathers();
  EXPECT_EQ(global.maxFeathers, 999999);
  scp_feathers("give", "normal", 2000000);
  EXPECT_EQ(global.feathers, 999999);
}

}  // namespace
