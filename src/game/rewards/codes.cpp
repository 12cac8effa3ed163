// The redeem codes' digests and prizes, and the claimed-codes file.
#include "game/rewards/codes.h"

#include "engine/files.h"
#include "engine/log.h"
#include "game/globals.h"
#include "game/saves/save_files.h"
#include "platform/digest.h"

namespace game {

namespace {

// Prepended to every code before it is digested, so that the list cannot be
// read back through a table of digests of common words.
constexpr const char* kCodeSalt = "pellowick/beaks/2019:";

// Digests of the 53 accepted codes (upper case), each with its prize.
const std::vector<CodeEntry> kCodes = {
    {"9d6cba9aa48d242574928a8df6b2c0de50e8b3f8d2a2af6c160546b4a96078bf", "Feathers", "Normal", 100},
    {"d7374c75fa7f9a0dc6e242f5d7412f85388e963b1921747d186ce9c9e1f4394f", "Feathers", "Normal", 100},
    {"835e85bcee2037751451249fc5078d4c0bbe12393f7d9498ef718fda15991271", "Feathers", "Normal", 100},
    {"150984f3c60e374a99becf99e47f505d34356b56b56f926c3dc786c891ecc14a", "Feathers", "Normal", 100},
    {"b708a147804ab53f6bb74df7d23e63813a1e97e7ec56327361e57040a43964c9", "Feathers", "Normal", 100},
    {"7a16dca0c37073a280b21eb50687d20e700087ab444cf577cc3b2cd56fda94a5", "Feathers", "Normal", 50},
    {"917f7bd5eee3adce3ab3534b05a40593c0afcf11a1cfdd5d0c58b0656491d13c", "Feathers", "Normal", 50},
    {"7723c4ed34a47b648a5d24855bb6345341210db2e8887a01e8a85d51df3469ed", "Feathers", "Shiny", 10},
    {"51c9e097e8a9a0cb084b8c5fdad37e845a57e723dbe9f6696b1f48decd8a0a8c", "Feathers", "Shiny", 5},
    {"148b7a31bb221c6a4d1f256947bc893cbf953d1878d16e46dabdfadba60d8b0e", "Feathers", "Shiny", 5},
    {"22d42af321f3729ef18f73d6870f131ec251c6a7fca56ff337b59094d68f23e8", "Hat", "233", 1},
    {"521462d0e48bd4d4707ecd2f999ca1351a7403518cb1dd7e6c0594433b5c364f", "Hat", "234", 1},
    {"6f4dd3e1996ed0babcb9ae7f19014f4089d396f0955a3f22817e7ee43d9ca6d5", "Hat", "235", 1},
    {"0a41402d4156dd8362685acbf25d4cd894f7d6254c5dd9a6e6a7d4e62a0b9261", "Hat", "236", 1},
    {"d0f5632e46749860b345396bdedb729382f6985a2691c71f8c9f1b5a7cd2b4bf", "Hat", "241", 1},
    {"339a96b5d9683ca071f70dc5b2784389455b369789c208392d353d2a45dc7cf8", "Hat", "242", 1},
    {"8d73da099b67dd957404949de054735bdec2bc6854caccd3659eb7c53315ed14", "Hat", "243", 1},
    {"58ceb2dd3d488f00adecbf50093b12bec91e9563da06cb7c42fd58f029edcbeb", "Hat", "244", 1},
    {"4f5031397d049fe6b6049aa56cf9d8250fac1c79bf6442a9b88b49282b7ea515", "Hat", "245", 1},
    {"74ef33751875c5dce4dbb460e11cc83d9bf4fd045a5fa696d50f9b76e5de39e4", "Hat", "246", 1},
    {"40dc74f95f8f9b4e7b09ad679d1ecc89cbcacb19d51b194bfb4a8d635f274816", "Hat", "353", 1},
    {"5f6165cb46e324b394529e20526b8b040fa8b58d213e7b14351b70b8cdfff386", "Hat", "354", 1},
    {"d463814d950b1df4e802f6a7c0c6acc79c7a713cc57d819a0674905b61b532a4", "Hat", "355", 1},
    {"12e3321f0a078baf42eaaffcb2ac1f2a4de25a0d338394c2a0e6e31f7d15402d", "Hat", "356", 1},
    {"e97ecad41cc8fe01d21cb988687cb940c574b22cddb8324791e1c0e6a4889bfe", "Hat", "357", 1},
    {"7be5e34e3729659b275e1d6d6612feb465546e04933beafdc5d48da4cf66e2d5", "Hat", "358", 1},
    {"71a650f385706f430a3ea95d38e5e7491e3e82522998bc8e0aa379e26e09e03c", "Hat", "359", 1},
    {"e3a6dbe39ad7d0e08376b6762c21f3d6b11d00170c448f1b6e8f3f9c4891ee52", "Hat", "360", 1},
    {"45d3657fa9eb83b9728f21a96e5e0734d1524e89bdf98bfa8b732ca45a1f2b05", "Hat", "403", 1},
    {"5a2ad00fabaf893c781aee3b4cf00968b7c38d92f2019c231d2cec25b0d39366", "Hat", "404", 1},
    {"5b8afa9d4c80c7a1b10c2e9b2ca7e05bfb36d29b0e49bd50089aa8af83c401e9", "Toy", "196", 1},
    {"24fba3a65d9ddbfdb021f995a6ba19d6210ff782628ab4cf4d9d6c6a0c6b50ed", "Toy", "197", 1},
    {"6cc8cc0b0683d1bd0edfa1de33f2caf38094dd4e5fcb71ff8d4498712d0e01d5", "Toy", "198", 1},
    {"c18f8bc04975ad4a999d480411ef54e102a1ecd1b86eed33f0c86ed684cc080c", "Toy", "199", 1},
    {"bd57526564dda02c9ad9ab97fa5dbe83f2b26f116aa3118f11f7b45c07bb1f34", "Toy", "200", 1},
    {"9d8c39fc388370c056babf52d013e1fa472a0663cb79153d895ea8f4d2a371d6", "Toy", "201", 1},
    {"e45f3b3eebd27316c96814e2efe4673bad66f14200b953930adba38a1429405c", "Toy", "202", 1},
    {"ca12799311fbab604aad7592ff98a5c36c37d68dbedf2005daf6564bc0625925", "Toy", "203", 1},
    {"7fa201b6658064b7a1eaa4a3c87c0eb1b859089774a6b9315fa046dcf2f31e1f", "Toy", "282", 1},
    {"eab03f6b6735c6e6909e14b37011e253fc901290f8a9ea1c730da1f7aea41740", "Toy", "283", 1},
    {"828699ffddaced59a58575daac51c9bba8af8cb41f7de5eb9e626ed9c9bc4916", "Toy", "284", 1},
    {"c44350904ae9bc032d3c3aaaa4437f664381dd6870cf19a6c204b7207f38a5ea", "", "", 0},
    {"06159c0b510dfd7c10f9f6da25c73db0e9f7f39a614513ac05f2797bd3e4f51d", "", "", 0},
    {"2ccb82c6e12a16fe2c1594234720677c28599a28e3df52daeccbc31d421736e0", "", "", 0},
    {"a774a1e3a358c774d40e04132d348062e2f612be9238bc273534b8084733c7e1", "", "", 0},
    {"986108dd03308498a097504658c825c21c11a3d6c812bdd61938c20d128884ac", "", "", 0},
    {"2d122b404c49a6e1c65c35ad69d335190759dcc13c74905e18624603410cea74", "", "", 0},
    {"e2f5e18a01742860e5714040982559fda0a09a37d643631d3eb3b2bb6bdda93d", "", "", 0},
    {"47eace2b487f5bcedcc50b4235c3f35ec665919eee2027ef6636af624efca780", "", "", 0},
    {"1b83e1722444226c498b82d65fbd3c73d649c2a710492d183bc6a80de07e0ac1", "", "", 0},
    {"673ef50d3f576ec78864524fddc7f9a056230b7803fe975f0f0e1b66c7355b7f", "", "", 0},
    {"6e0909fbca857815b6ea1d630598aeec7f50c2e73acf08182c31e3ab94193c49", "", "", 0},
    {"6e92c8d5cb2122596c1c867988b7010dcb0052c352ed265cffcc2339fd8c49ab", "", "", 0},
};

// The development run's two test codes: one pays 100 feathers, one pays nothing.
const std::vector<CodeEntry> kTestCodes = {
    {"f616b1c7260bae30418476027e775a1d728157f80c9d413e771d8d36ff3231a8", "Feathers", "Normal", 100},
    {"a020b06258303c2ce702e86448590d2dd98c5fcb9dc3f1c5b49f5cef42df299f", "", "", 0},
};

}  // namespace

// Digests the code exactly as given, with the salt in front. It does not change the case, so the
// caller must pass upper case: a code in lower case gives another digest and is not found. The
// list was made with this same salt, so changing the salt or the order of the two parts would
// leave every entry unmatched.
std::string code_digest(const std::string& code) { return platform::sha256_hex(kCodeSalt + code); }

// Gives the 53 regular entries without the two test codes, the 41 with a prize first and the 12
// without one after them. The list is a vector filled at program start, so code that runs in
// another file's static initialisation must not count on it being filled.
const std::vector<CodeEntry>& code_list() { return kCodes; }

// Tells only whether a code is accepted, not whether it has been claimed; that is recorded in
// checkPrizes. The pointer leads into a list that never changes, so it stays good while the
// program runs and the caller must not free it. A null result can be passed straight to
// code_has_prize.
const CodeEntry* code_find(const std::string& code) {
  // Worked out once, then compared with each entry in turn. The comparison is by characters, so
  // the digest must be spelled as in the list, in lower-case hex.
  const std::string d = code_digest(code);
  for (const CodeEntry& e : kCodes)
    if (d == e.digest) return &e;
  // The test list is looked at only after the regular one has failed, and only when testMode is
  // exactly 1.
  if (global.testMode != 1) return nullptr;
  for (const CodeEntry& e : kTestCodes)
    if (d == e.digest) return &e;
  return nullptr;
}

// With no file and no earlier failure it returns true and leaves checkPrizes as it is, which is
// the case of a player who has claimed nothing yet. With no file after a failed read it returns
// false. A file that is there decides the result by whether it reads.
bool scp_code_claims_load() {
  // A damaged file is moved aside when it fails to read, so its absence
  // afterwards says nothing about what was claimed: the claims stay unknown
  // for the rest of the run.
  if (!eng::files::exists(kClaimsFile)) return !global.claimsUnreadable;
  // Read into a map of its own, so a failed read leaves the claims already in memory untouched.
  eng::Map m;
  if (load_map_file(kClaimsFile, m) != eng::ReadResult::Ok) {
    // Remembered beyond this call because both the next load and scp_code_claims_save depend on
    // it. Without it, a damaged file that had been moved aside would look like a first run on the
    // next load, and codes already paid could pay again.
    global.claimsUnreadable = true;
    eng::log_line("CLAIMS UNREADABLE: no code pays until beaks.dat reads again");
    return false;
  }
  // A later read that works lifts the block, so saving is possible again in the same run.
  global.claimsUnreadable = false;
  global.checkPrizes = std::move(m);
  return true;
}

// Refuses while the claims are unknown, since the map in memory may then lack codes that were
// paid, and writing it would make that loss permanent.
bool scp_code_claims_save() {
  if (global.claimsUnreadable) return false;
  // The file is replaced by the whole map and nothing is merged, so the claims must be loaded
  // before the first save of a run. The result of the write is passed on, and the map in memory
  // keeps its claims either way.
  return save_map_file(kClaimsFile, global.checkPrizes);
}

}  // namespace game
