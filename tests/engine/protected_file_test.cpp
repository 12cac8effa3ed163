// Protected map files: read back whole, refused on any damage, and never
// left damaged by a write that is cut off.
#include "engine/protected_file.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/temp_dir.h"
#include "support/file_limits.h"

using namespace eng;
using test_support::TempDir;

namespace {

// A file that can't be opened gives an empty string and no error, so a comparison of two results
// proves something only if one of them is known to have content.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void spill(const std::string& path, const std::string& data) {
  // The stream is a temporary, so it is closed and flushed at the end of the statement and the
  // next read sees all the bytes. Truncating drops the tail of a longer older file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

// Holds one entry of each kind: a number, a text and a table with wide gaps between its cells. Two
// calls give equal maps, so tests write one and compare what they read with another.
Map sample_map() {
  Map m;
  m.put("global.feathers", 200.0);
  m.put("global.emailString", "pip@example.org");
  Table t;
  t.set(0, 0, "template");
  t.set(1, 3, 1800.0);
  t.set(2, 37, "Sir \"Beaky\"\n");
  m.put_table("BirdMap", t);
  return m;
}

// A file sealed with the current key around any body, as someone who knows the key could make it.
std::string forge(const std::string& body, uint16_t version = 1) {
  // Layout: 6 bytes of magic, a 2-byte version and an 8-byte body length, both low byte first,
  // then the body and a 32-byte HMAC-SHA256 over all that precedes it. An empty body thus makes a
  // file of 16 + 32 = 48 bytes.
  std::string out = "PWKMAP";
  for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(version >> (8 * i)));
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(static_cast<uint64_t>(body.size()) >> (8 * i)));
  out += body;
  unsigned char mac[32];
  unsigned int len = 0;
  const std::string& key = protection_key();
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(out.data()),
       out.size(), mac, &len);
  out.append(reinterpret_cast<const char*>(mac), len);
  return out;
}

// Low byte first, as the format stores its counts and lengths: u32(1000) gives the bytes E8 03 00
// 00.
std::string u32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// Each test gets its own temporary folder with the save root inside it, which leaves room beside
// the root to check names that climb out. The root and the protection key belong to the whole
// process, so a test that changes the key must not pass it on to the next one.
class ProtectedFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(files::set_root(tmp / "save")); }
  void TearDown() override { set_protection_key(default_key); }
  // The library's calls take names relative to the root, while spill and slurp need this real path
  // to get at the raw bytes behind its back.
  std::string path(const std::string& name) const { return tmp / ("save/" + name); }

  TempDir tmp;
  // Copied while the fixture is built, before a test body can set another key, so that TearDown
  // has the earlier one to put back.
  std::string default_key = protection_key();
};

}  // namespace

TEST_F(ProtectedFile, RoundTripAndMissing) {
  Map out;
  EXPECT_EQ(read_protected_map("bird.dat", out), ReadResult::Missing);
  EXPECT_EQ(read_protected_map_path(tmp / "nowhere/bird.dat", out), ReadResult::Missing);

  std::string err;
  ASSERT_TRUE(write_protected_map("bird.dat", sample_map(), &err)) << err;
  EXPECT_EQ(read_protected_map("bird.dat", out), ReadResult::Ok);
  EXPECT_EQ(out, sample_map());

  Map by_path;
  EXPECT_EQ(read_protected_map_path(path("bird.dat"), by_path), ReadResult::Ok);
  EXPECT_EQ(by_path, sample_map());

  // Writing again replaces the file.
  Map other;
  other.put("global.tutorialOn", 0.0);
  ASSERT_TRUE(write_protected_map("bird.dat", other, nullptr, /*flush_to_disk=*/false));
  EXPECT_EQ(read_protected_map("bird.dat", out), ReadResult::Ok);
  // The map still held the sample entries from the read before, so equality also shows that a read
  // replaces the contents and doesn't merge into them.
  EXPECT_EQ(out, other);
}

TEST_F(ProtectedFile, ReadingOneEntryKeepsOnlyThatEntry) {
  Map m = sample_map();
  m.put("MapAsString", "the text");
  ASSERT_TRUE(write_protected_map("bird.dat", m));
  // A key the file doesn't hold is no failure: the read gives Ok with an empty map, and the caller
  // has to look for the entry itself.
  for (const std::string key : {"MapAsString", "BirdMap", "absent"}) {
    Map out;
    ASSERT_EQ(read_protected_map_entry("bird.dat", key, out), ReadResult::Ok) << key;
    EXPECT_EQ(out.size(), key == "absent" ? 0u : 1u) << key;
  }
  Map text, table;
  read_protected_map_entry("bird.dat", "MapAsString", text);
  read_protected_map_entry("bird.dat", "BirdMap", table);
  EXPECT_EQ(text.str("MapAsString"), "the text");
  ASSERT_NE(table.table("BirdMap"), nullptr);
  EXPECT_EQ(*table.table("BirdMap"), *m.table("BirdMap"));
  Map none;
  EXPECT_EQ(read_protected_map_entry("missing.dat", "BirdMap", none), ReadResult::Missing);
  EXPECT_EQ(read_protected_map_entry("../bird.dat", "BirdMap", none), ReadResult::Missing);
}

TEST_F(ProtectedFile, AwkwardValuesKeepTheirBits) {
  Map m;
  m.put("negative zero", -0.0);
  m.put("nan", std::numeric_limits<double>::quiet_NaN());
  m.put("denormal", std::numeric_limits<double>::denorm_min());
  // The lengths are given because a plain literal would end at its first NUL. The value's 11 bytes
  // take in the literal's own closing NUL, so the text ends in a zero byte as well as holding one
  // in the middle.
  m.put(std::string("nul\0key", 7), std::string("bytes \xff\0\n\"", 11));
  m.put("", "");
  Table ragged;
  ragged.set(0, 5, "x");
  // Adds rows that have no cells, so the table's rows differ in length and the empty ones must
  // survive too.
  ragged.rows().resize(3);
  m.put_table("ragged", ragged);
  m.put_table("empty", Table{});
  ASSERT_TRUE(write_protected_map("odd.dat", m));
  Map out;
  ASSERT_EQ(read_protected_map("odd.dat", out), ReadResult::Ok);
  // The entries are checked one by one because comparing whole maps would hide a lost sign, as
  // -0.0 equals 0.0, and NaN doesn't even equal itself.
  EXPECT_TRUE(std::signbit(out.num("negative zero")));
  EXPECT_TRUE(std::isnan(out.num("nan")));
  EXPECT_EQ(out.num("denormal"), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(out.str(std::string("nul\0key", 7)), std::string("bytes \xff\0\n\"", 11));
  EXPECT_TRUE(out.has(""));
  ASSERT_NE(out.table("ragged"), nullptr);
  EXPECT_EQ(*out.table("ragged"), ragged);
  ASSERT_NE(out.table("empty"), nullptr);
  EXPECT_EQ(out.table("empty")->height(), 0);
}

TEST_F(ProtectedFile, ForgedBodiesAreRefusedWithoutCrashing) {
  // Kind byte 0 and the eight bytes of the double 0.0. The counted constructor is needed because a
  // "\0" literal would append nothing.
  const std::string real_cell = std::string(1, '\0') + std::string(8, '\0');
  // A body is an entry count, then for each entry a key length, the key, a kind byte and the
  // value. Kind 0 is a real, 1 a text with its length, and 2 a table with its row count and then a
  // cell count before each row's cells. In "text past the end" the length says 50 but only 3 bytes
  // follow. Each body gets a correct seal, so the refusal has to come from the parser.
  const std::vector<std::pair<const char*, std::string>> bodies = {
      {"empty body", ""},
      {"huge entry count", u32(0xFFFFFFFF)},
      {"key past the end", u32(1) + u32(1000) + "k"},
      {"unknown kind", u32(1) + u32(1) + "k" + "\x07"},
      {"real cut short", u32(1) + u32(1) + "k" + std::string(1, '\0') + "1234"},
      {"text past the end", u32(1) + u32(1) + "k" + "\x01" + u32(50) + "abc"},
      {"huge table", u32(1) + u32(1) + "k" + "\x02" + u32(0xFFFFFFFF)},
      {"huge row", u32(1) + u32(1) + "k" + "\x02" + u32(1) + u32(0xFFFFFFFF)},
      {"table in a table", u32(1) + u32(1) + "k" + "\x02" + u32(1) + u32(1) + "\x02" + u32(0)},
      {"trailing byte", u32(1) + u32(1) + "k" + real_cell + "z"},
      {"one entry too few", u32(2) + u32(1) + "k" + real_cell},
      {"table cell cut short", u32(1) + u32(1) + "k" + "\x02" + u32(1) + u32(1) + "\x01" + u32(9) + "abc"},
  };
  for (const auto& [label, body] : bodies) {
    spill(path("forged.dat"), forge(body));
    Map out;
    EXPECT_EQ(read_protected_map("forged.dat", out), ReadResult::Damaged) << label;
    // Reading one other entry passes over "k" yet refuses the same files.
    EXPECT_EQ(read_protected_map_entry("forged.dat", "other", out), ReadResult::Damaged) << label;
    EXPECT_EQ(out.size(), 0u) << label;
  }
  // The same sealing around a sound body reads, so the cases above fail for their bodies alone.
  spill(path("forged.dat"), forge(u32(1) + u32(1) + "k" + real_cell));
  Map out;
  EXPECT_EQ(read_protected_map("forged.dat", out), ReadResult::Ok);
  EXPECT_EQ(out.num("k", -1), 0.0);
  // A later format version is told apart and not misread.
  spill(path("forged.dat"), forge(u32(1) + u32(1) + "k" + real_cell, 2));
  EXPECT_EQ(read_protected_map("forged.dat", out), ReadResult::Damaged);
}

TEST_F(ProtectedFile, AnyChangedByteIsRefused) {
  ASSERT_TRUE(write_protected_map("feathers.dat", sample_map()));
  const std::string good = slurp(path("feathers.dat"));
  // Header and digest alone take 48 bytes, so a larger file has a body and the loop flips bytes in
  // all three parts.
  ASSERT_GT(good.size(), 48u);
  for (size_t i = 0; i < good.size(); ++i) {
    // The lowest and the highest bit. XOR with a mask that isn't zero changes the byte whatever
    // its value, so no round can write back the good file.
    for (unsigned char flip : {0x01, 0x80}) {
      std::string bad = good;
      bad[i] = static_cast<char>(bad[i] ^ flip);
      spill(path("feathers.dat"), bad);
      Map out;
      // A refused read must leave the caller's map as it was, neither cleared nor half filled.
      out.put("untouched", 1.0);
      ASSERT_EQ(read_protected_map("feathers.dat", out), ReadResult::Damaged) << "byte " << i;
      ASSERT_TRUE(out.has("untouched")) << "byte " << i;
    }
  }
}

TEST_F(ProtectedFile, TruncatedExtendedOrUnsealedIsRefused) {
  ASSERT_TRUE(write_protected_map("toys.dat", sample_map()));
  const std::string good = slurp(path("toys.dat"));
  Map out;
  // Starts at 0, so a file of no bytes counts as Damaged and not as Missing.
  for (size_t n = 0; n < good.size(); ++n) {
    spill(path("toys.dat"), good.substr(0, n));
    ASSERT_EQ(read_protected_map("toys.dat", out), ReadResult::Damaged) << "cut at " << n;
  }
  spill(path("toys.dat"), good + "x");
  EXPECT_EQ(read_protected_map("toys.dat", out), ReadResult::Damaged);
  // The digest missing: header and body alone.
  spill(path("toys.dat"), good.substr(0, good.size() - 32));
  EXPECT_EQ(read_protected_map("toys.dat", out), ReadResult::Damaged);
  // A plain text form, as someone editing the file might leave it.
  spill(path("toys.dat"), "{\"map\": {\"global.feathers\": 999999.0}}");
  EXPECT_EQ(read_protected_map("toys.dat", out), ReadResult::Damaged);
  // A folder where the file should be.
  std::filesystem::create_directories(path("folder.dat"));
  EXPECT_EQ(read_protected_map("folder.dat", out), ReadResult::Damaged);
}

TEST_F(ProtectedFile, KeyIsASettingWithAFixedDefault) {
  EXPECT_FALSE(protection_key().empty());
  Map one;
  one.put("a", 1.0);
  ASSERT_TRUE(write_protected_map("one.dat", one));
  // The default key and the format are fixed, so this file reads in every run and build.
  const std::string sealed = slurp(path("one.dat"));
  std::string hex;
  // The high half of the byte goes first. The loop variable is unsigned so that the shift of a
  // byte above 0x7F still gives an index from 0 to 15.
  for (unsigned char c : sealed) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
  // The length field reads 12 hex, which is 18: entry count 4, key length 4, key "a" 1, kind 1 and
  // the double 1.0 with 8 bytes. A change to the layout, the default key or the digest breaks this
  // text, and with it the files already written.
  EXPECT_EQ(hex,
            "50574b4d41500100120000000000000001000000010000006100000000000000f03f4c"
            "8d7dc0e0b9ae3ed4e6e8c3cabf666769fa6b62501b6f9d7fa4af4fca8cd430");

  set_protection_key("another key");
  Map out;
  // A wrong key can't be told from a broken file: both give Damaged. The file itself is unharmed
  // and reads again once its key is back.
  EXPECT_EQ(read_protected_map("one.dat", out), ReadResult::Damaged);
  ASSERT_TRUE(write_protected_map("two.dat", one));
  EXPECT_EQ(read_protected_map("two.dat", out), ReadResult::Ok);
  set_protection_key(default_key);
  EXPECT_EQ(read_protected_map("one.dat", out), ReadResult::Ok);
  EXPECT_EQ(read_protected_map("two.dat", out), ReadResult::Damaged);
}

TEST_F(ProtectedFile, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(write_protected_map("options.dat", sample_map()));
  std::string err;
  // options.dat is a file, so it can't serve as the folder of inner.dat and the write has to fail.
  EXPECT_FALSE(write_protected_map("options.dat/inner.dat", Map{}, &err));
  EXPECT_FALSE(err.empty());
  // Emptied so that the next check sees the second failure's message and not the first one's.
  err.clear();
  EXPECT_FALSE(write_protected_map("../escape.dat", Map{}, &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(std::filesystem::exists(tmp / "escape.dat"));
  Map out;
  EXPECT_EQ(read_protected_map("options.dat", out), ReadResult::Ok);
  EXPECT_EQ(out, sample_map());
  EXPECT_EQ(read_protected_map("../escape.dat", out), ReadResult::Missing);
}

TEST_F(ProtectedFile, KilledWriterLeavesOldOrNewNeverDamaged) {
  Map old_map = sample_map();
  Map new_map = sample_map();
  Table big;
  // 137 rows with 11 cells each, at columns 0, 5 and so on up to 50, make the new file far longer
  // than the old one. A write takes longer that way, and a mix of both contents would match
  // neither map.
  for (int r = 0; r < 137; ++r)
    for (int c = 0; c < 51; c += 5) big.set(r, c, r * 100.0 + c);
  new_map.put_table("BirdMap", big);
  ASSERT_TRUE(write_protected_map("bird.dat", old_map));

  // The fixed seed repeats the waits from run to run, though not the point a writer has reached
  // when it is killed.
  std::mt19937 rng(1);
  std::uniform_int_distribution<long> wait_us(0, 4000);
  int saw_old = 0, saw_new = 0;
  for (int round = 0; round < 150; ++round) {
    // The writer says over the pipe when its first write is done; the kill's
    // random moment starts only then, so every round kills a process that writes.
    int wrote[2];
    ASSERT_EQ(pipe(wrote), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child stays in this loop until it is killed. Its one way out is _exit, which runs no
    // destructors, so it can't remove the temporary folder its parent still uses or go on to run
    // tests.
    if (pid == 0) {
      close(wrote[0]);
      for (unsigned i = 0;; ++i) {
        // The low bit picks the map and the next one the flush: i = 0 writes new and 1 old without
        // flushing, 2 writes new and 3 old with it, and then the pattern repeats.
        write_protected_map("bird.dat", (i & 1) ? old_map : new_map, nullptr, (i & 2) != 0);
        if (i == 0) {
          const char one = 1;
          if (write(wrote[1], &one, 1) != 1) _exit(3);
          close(wrote[1]);
        }
      }
    }
    // With the parent's write end still open, the read below would wait forever if the child died
    // early. Once it is closed, that death gives end of file and got is 0.
    close(wrote[1]);
    char one = 0;
    const ssize_t got = read(wrote[0], &one, 1);
    close(wrote[0]);
    if (got != 1) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      FAIL() << "the writer of round " << round << " ended before its first write";
    }
    // At most 4000 microseconds, or 4,000,000 nanoseconds, well under the full second that tv_nsec
    // must stay below.
    timespec ts{0, wait_us(rng) * 1000};
    nanosleep(&ts, nullptr);
    kill(pid, SIGKILL);
    int status = 0;
    // The kill only sends the signal. Waiting makes sure the writer has ended before its file is
    // judged, and leaves no zombie behind.
    waitpid(pid, &status, 0);
    Map out;
    ASSERT_EQ(read_protected_map("bird.dat", out), ReadResult::Ok) << "round " << round;
    if (out == old_map)
      ++saw_old;
    else if (out == new_map)
      ++saw_new;
    else
      FAIL() << "round " << round << ": neither the old nor the new content";
  }
  // How the kills fall between old and new depends on timing, so the split is recorded and not
  // demanded.
  EXPECT_GT(saw_old + saw_new, 0);
  RecordProperty("saw_old", saw_old);
  RecordProperty("saw_new", saw_new);
}

// ---- each save area's own key ----

namespace {

// Adds helpers for files sealed with keys other than the current one. Tests play a program start
// by setting the built-in key and calling use_area_key, which then has to find the area's key in
// its folder.
class AreaKey : public ProtectedFile {
 protected:
  void TearDown() override { set_protection_key(builtin_protection_key()); }
  // Writes a file sealed with a given key, whatever the current one is.
  void write_with(const std::string& key, const std::string& name, double feathers) {
    // Has to be a copy, as the key is about to be changed and must be put back afterwards.
    const std::string was = protection_key();
    set_protection_key(key);
    Map m;
    m.put("global.feathers", feathers);
    ASSERT_TRUE(write_protected_map(name, m));
    set_protection_key(was);
  }
  ReadResult read(const std::string& name, double* feathers = nullptr) {
    Map m;
    ReadResult r = read_protected_map(name, m);
    // A refused read leaves the fresh map empty and so gives -1, which none of the tests write as
    // an amount.
    if (feathers) *feathers = m.num("global.feathers", -1);
    return r;
  }
};

}  // namespace

TEST_F(AreaKey, AnOldAreaMovesToItsOwnKeyOnceAndThenRefusesTheBuiltInKey) {
  // An area from before keys: its saves sealed with the built-in key, a photo
  // and a damaged copy beside them.
  write_with(builtin_protection_key(), "feathers.dat", 321);
  write_with(builtin_protection_key(), "bird.dat", 5);
  spill(path("photo.png"), "not a map");
  spill(path("bird.dat.damaged"), "broken");

  const AreaKeyReport r = use_area_key();
  EXPECT_TRUE(r.made);
  // Only the two saves count. The photo and the damaged copy are passed over, and their bytes are
  // compared further down.
  EXPECT_EQ(r.resealed, 2);
  EXPECT_NE(protection_key(), builtin_protection_key());
  EXPECT_EQ(protection_key().size(), 64u);
  EXPECT_EQ(area_key_of_folder(tmp / "save").value_or(""), protection_key());
  double f = 0;
  EXPECT_EQ(read("feathers.dat", &f), ReadResult::Ok);
  EXPECT_EQ(f, 321);
  EXPECT_EQ(read("bird.dat"), ReadResult::Ok);
  EXPECT_EQ(slurp(path("photo.png")), "not a map");
  EXPECT_EQ(slurp(path("bird.dat.damaged")), "broken");

  // From now on the built-in key is one more wrong key, and so is another install's.
  write_with(builtin_protection_key(), "feathers.dat", 999999);
  EXPECT_EQ(read("feathers.dat"), ReadResult::Damaged);
  // As long as a real area key, so it is refused for its value and not for its length.
  write_with(std::string(64, 'a'), "bird.dat", 999999);
  EXPECT_EQ(read("bird.dat"), ReadResult::Damaged);
  // A second start keeps the key and moves nothing.
  const std::string key = protection_key();
  // The key in memory goes back to what a new process starts with, so the area's key can only come
  // from its folder.
  set_protection_key(builtin_protection_key());
  const AreaKeyReport again = use_area_key();
  EXPECT_FALSE(again.made);
  EXPECT_EQ(again.resealed, 0);
  EXPECT_EQ(protection_key(), key);
  EXPECT_EQ(read("feathers.dat"), ReadResult::Damaged);
}

TEST_F(AreaKey, AWholeFolderCopiedElsewhereStillLoads) {
  use_area_key();
  write_with(protection_key(), "feathers.dat", 77);
  // Takes the key files along with the saves, which is why the copy opens without making a new
  // key.
  std::filesystem::copy(tmp / "save", tmp / "backup");
  set_protection_key(builtin_protection_key());
  ASSERT_TRUE(files::set_root(tmp / "backup"));
  EXPECT_FALSE(use_area_key().made);
  double f = 0;
  EXPECT_EQ(read("feathers.dat", &f), ReadResult::Ok);
  EXPECT_EQ(f, 77);
  // A single file carried into a fresh area is refused there.
  ASSERT_TRUE(files::set_root(tmp / "fresh"));
  EXPECT_TRUE(use_area_key().made);
  // Carried in only after the fresh area has made its key. A save sealed with a foreign key that
  // was there before the first start would have kept a key from being made at all.
  std::filesystem::copy_file(tmp / "backup/feathers.dat", tmp / "fresh/feathers.dat");
  EXPECT_EQ(read("feathers.dat"), ReadResult::Damaged);
}

TEST_F(AreaKey, AMoveCutShortIsFinishedAtTheNextStart) {
  write_with(builtin_protection_key(), "feathers.dat", 8);
  const std::string key(64, 'b');
  // As a run leaves it when stopped after making its key, before moving the files.
  spill(path(kAreaKeyFile), "pellowick seal key 1\n" + key + "\nmoving\n");
  const AreaKeyReport r = use_area_key();
  EXPECT_FALSE(r.made);
  EXPECT_EQ(r.resealed, 1);
  EXPECT_EQ(protection_key(), key);
  EXPECT_EQ(read("feathers.dat"), ReadResult::Ok);
  // With the move done the marker line is gone, and the second copy, which didn't exist before,
  // has the same text.
  for (const char* k : {kAreaKeyFile, kAreaKeyCopyFile}) EXPECT_EQ(slurp(path(k)), "pellowick seal key 1\n" + key + "\n") << k;
}

namespace {

// Every file of the area with its bytes, to show that a start changed nothing.
std::map<std::string, std::string> area_files(const std::filesystem::path& dir) {
  // Sorted by name, so two snapshots compare with == whatever order the folder lists its files in.
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) out[e.path().filename().string()] = slurp(e.path().string());
  return out;
}

// In the order of the harms array below, so index 0 is the primary in both.
const std::string kKeyCopies[2] = {kAreaKeyFile, kAreaKeyCopyFile};

}  // namespace

TEST_F(AreaKey, EachCopyOfTheKeyIsWrittenAndAKeyIsNeverMadeOverSealedFiles) {
  // What is done to one copy of the key before the next start.
  enum Harm { Keep, Delete, CutHalf, CutLine, Empty, Other };
  // Two copies that agree are trusted; a copy alone must open the area's files.
  enum Outcome { SameKey, TheirKey, Lost };
  struct Case {
    const char* name;
    Harm primary, copy;
    Outcome outcome;
  };
  // When the two copies differ, the one that opens the saves wins, whichever file it is in. "both
  // cut short" shows that the last line end is part of a whole key file: CutLine leaves all 64
  // characters and still doesn't count.
  const Case cases[] = {
      {"both good", Keep, Keep, SameKey},
      {"first deleted", Delete, Keep, SameKey},
      {"copy deleted", Keep, Delete, SameKey},
      {"first cut in its key", CutHalf, Keep, SameKey},
      {"first cut before its last line end", CutLine, Keep, SameKey},
      {"first emptied", Empty, Keep, SameKey},
      {"copy cut in its key", Keep, CutHalf, SameKey},
      {"first holds another area's key", Other, Keep, SameKey},
      {"copy holds another area's key", Keep, Other, SameKey},
      {"both deleted", Delete, Delete, Lost},
      {"both cut short", CutHalf, CutLine, Lost},
      {"first deleted, copy emptied", Delete, Empty, Lost},
      {"first deleted, copy holds another area's key", Delete, Other, Lost},
      {"both hold another area's key", Other, Other, TheirKey},
  };
  // Well formed, so only the area's own saves can show that it is the wrong key.
  const std::string other = "pellowick seal key 1\n" + std::string(64, 'e') + "\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(tmp / "save");
    ASSERT_TRUE(files::set_root(tmp / "save"));
    set_protection_key(builtin_protection_key());
    // A played area: its key, two progress files, a photo.
    ASSERT_TRUE(use_area_key().made);
    const std::string key = protection_key();
    const std::string key_text = slurp(path(kAreaKeyFile));
    EXPECT_EQ(slurp(path(kAreaKeyCopyFile)), key_text);
    write_with(key, "feathers.dat", 4321);
    write_with(key, "bird.dat", 12);
    spill(path("photo.png"), "not a map");

    const Harm harms[2] = {c.primary, c.copy};
    for (int i = 0; i < 2; ++i) {
      const std::string p = path(kKeyCopies[i]);
      switch (harms[i]) {
        case Keep: break;
        case Delete: std::filesystem::remove(p); break;
        // The text has 21 + 64 + 1 = 86 bytes, so half of it keeps the first line and 22
        // characters of the key.
        case CutHalf: spill(p, key_text.substr(0, key_text.size() / 2)); break;
        case CutLine: spill(p, key_text.substr(0, key_text.size() - 1)); break;
        case Empty: spill(p, ""); break;
        case Other: spill(p, other); break;
      }
    }
    // Taken after the harm, so it is the damaged state that a start without a usable key must
    // leave alone.
    const auto before = area_files(tmp / "save");

    set_protection_key(builtin_protection_key());
    const AreaKeyReport r = use_area_key();
    EXPECT_FALSE(r.made);
    EXPECT_EQ(r.resealed, 0);
    double f = 0;
    if (c.outcome == SameKey) {
      EXPECT_FALSE(r.lost);
      EXPECT_EQ(protection_key(), key);
      // Counts the copies written anew: 0 when both are good, 1 when either one was harmed.
      EXPECT_EQ(r.restored, (c.primary != Keep) + (c.copy != Keep));
      for (const std::string& k : kKeyCopies) EXPECT_EQ(slurp(path(k)), key_text) << k;
      EXPECT_EQ(read("feathers.dat", &f), ReadResult::Ok);
      EXPECT_EQ(f, 4321);
      EXPECT_EQ(read("bird.dat"), ReadResult::Ok);
    } else if (c.outcome == TheirKey) {
      // The area's files are then refused like files of another install.
      EXPECT_FALSE(r.lost);
      EXPECT_EQ(protection_key(), std::string(64, 'e'));
      EXPECT_EQ(read("feathers.dat"), ReadResult::Damaged);
      EXPECT_EQ(area_files(tmp / "save"), before);
    } else {
      // Nothing is made, moved, judged or written: every file stays byte for byte.
      EXPECT_TRUE(r.lost);
      EXPECT_TRUE(area_key_lost());
      EXPECT_TRUE(area_saves_held());
      // Unreadable and not Damaged, because without the key nothing can be said about the file. A
      // name with no file is still told apart as Missing.
      EXPECT_EQ(read("feathers.dat"), ReadResult::Unreadable);
      EXPECT_EQ(read("bird.dat"), ReadResult::Unreadable);
      EXPECT_EQ(read("missing.dat"), ReadResult::Missing);
      EXPECT_FALSE(write_protected_map("feathers.dat", Map{}));
      EXPECT_FALSE(write_protected_map("new.dat", Map{}));
      EXPECT_EQ(area_files(tmp / "save"), before);
      // The next start finds it the same way; the key put back brings everything back.
      EXPECT_TRUE(use_area_key().lost);
      EXPECT_EQ(area_files(tmp / "save"), before);
      // Only the first file is put back. The start takes the key from it and writes the second
      // copy itself.
      spill(path(kAreaKeyFile), key_text);
      EXPECT_FALSE(use_area_key().lost);
      EXPECT_EQ(protection_key(), key);
      EXPECT_EQ(read("feathers.dat", &f), ReadResult::Ok);
      EXPECT_EQ(f, 4321);
      EXPECT_EQ(slurp(path(kAreaKeyCopyFile)), key_text);
    }
    // Whatever the outcome, no save or key file was set aside under a .damaged name.
    for (const auto& [name, bytes] : area_files(tmp / "save")) EXPECT_EQ(name.find(".damaged"), std::string::npos) << name;
  }
}

TEST_F(AreaKey, OnlyAnAreaWithoutSealedFilesOfALostKeyGetsANewKey) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // name and the key it is sealed with ("" raw bytes)
    bool made;
  };
  const std::string lost(64, 'f');
  const std::string& builtin = builtin_protection_key();
  // One whole save of an unknown key is enough to stop a new key, even beside a cut one. A cut
  // save alone doesn't stop it, and neither do .damaged or .pending files, although these are
  // sealed with the lost key.
  const Case cases[] = {
      {"a new area", {}, true},
      {"photos and kept-aside copies only", {{"photo.png", ""}, {"bird.dat.damaged", lost}, {"feathers.dat.pending", lost}}, true},
      {"a save cut short", {{"bird.dat", "cut"}}, true},
      {"an older area's files", {{"feathers.dat", builtin}, {"bird.dat", builtin}}, true},
      {"saves of a lost key", {{"feathers.dat", lost}, {"photo.png", ""}}, false},
      {"a lost key's save beside a cut one", {{"feathers.dat", lost}, {"bird.dat", "cut"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(tmp / "save");
    ASSERT_TRUE(files::set_root(tmp / "save"));
    for (const auto& [name, key] : c.files) {
      if (key.empty()) {
        spill(path(name), "not a map");
      } else if (key == "cut") {
        write_with(lost, name, 1);
        const std::string whole = slurp(path(name));
        // The last 5 bytes belong to the digest, so no key can open this file any more.
        spill(path(name), whole.substr(0, whole.size() - 5));
      } else {
        write_with(key, name, 1);
      }
    }
    set_protection_key(builtin_protection_key());
    const AreaKeyReport r = use_area_key();
    EXPECT_EQ(r.made, c.made);
    EXPECT_EQ(r.lost, !c.made);
    EXPECT_EQ(std::filesystem::exists(path(kAreaKeyFile)), c.made);
    if (c.made) {
      EXPECT_EQ(slurp(path(kAreaKeyCopyFile)), slurp(path(kAreaKeyFile)));
      EXPECT_EQ(area_key_of_folder(tmp / "save").value_or(""), protection_key());
    }
  }
}

TEST_F(AreaKey, AKeyFileThatIsNoKeyIsKeptAsideInANewAreaAndOneThatCantBeReadHoldsEverything) {
  // A key that is too short, an empty file, and a key of full length without its closing line end.
  const std::vector<std::string> not_keys = {"pellowick seal key 1\nshort\n", "", "pellowick seal key 1\n" + std::string(64, 'c')};
  for (const std::string& bad : not_keys) {
    set_protection_key(builtin_protection_key());
    // Clears what the round before left, including the file set aside, so that the check below can
    // only find this round's bytes.
    for (const std::string& k : kKeyCopies) files::remove(k);
    files::remove(std::string(kAreaKeyFile) + ".damaged");
    spill(path(kAreaKeyFile), bad);
    EXPECT_TRUE(use_area_key().made) << bad;
    EXPECT_EQ(slurp(path(std::string(kAreaKeyFile) + ".damaged")), bad);
  }
  write_with(protection_key(), "feathers.dat", 9);
  // No handle left to read the key files: nothing is judged, nothing is written.
  AreaKeyReport r;
  {
    // Holds the handles until the end of the block, so the reads further down have them again. The
    // report is declared outside to outlive it.
    test::NoFreeFileHandles full;
    r = use_area_key();
  }
  EXPECT_TRUE(r.unknown);
  EXPECT_FALSE(r.lost);
  EXPECT_FALSE(area_key_lost());
  // Handles are free again, yet the save stays held: the start's verdict lasts until use_area_key
  // runs once more and finds the key.
  EXPECT_EQ(read("feathers.dat"), ReadResult::Unreadable);
  EXPECT_FALSE(write_protected_map("feathers.dat", Map{}));
  EXPECT_EQ(read("missing.dat"), ReadResult::Missing);
  use_area_key();
  EXPECT_EQ(read("feathers.dat"), ReadResult::Ok);
}
