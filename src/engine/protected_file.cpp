// Protected map files.
//
// Layout of a file (format version 1):
//   bytes 0-5    magic "PWKMAP"
//   bytes 6-7    format version, little-endian (1)
//   bytes 8-15   length of the body in bytes, little-endian
//   body         the map, encoded as below
//   last 32      HMAC-SHA-256 over everything before it, keyed by the protection key
// A file whose size, magic, version or digest does not match is refused whole.
//
// The body is binary, so reals keep their exact bits and reading is quick:
//   u32 entry count, then per entry: u32 key length, key bytes, one value
//   value: u8 kind, then
//     kind 0 (real):  8 bytes, the IEEE bits
//     kind 1 (text):  u32 length, bytes
//     kind 2 (table): u32 rows, then per row u32 cells, then per cell a value of kind 0 or 1
// All numbers are little-endian. A body that does not end exactly after its last entry is refused.
#include "engine/protected_file.h"
#include "engine/save_writer.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/files.h"
#include "engine/registry.h"

namespace eng {

namespace {

constexpr char kMagic[6] = {'P', 'W', 'K', 'M', 'A', 'P'};
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderSize = 16;
constexpr size_t kDigestSize = 32;

// The built-in key: what every save was sealed with before save areas had
// keys of their own, so those files can be moved to their area's key once.
const char kDefaultKey[] = "pellowick-save-seal-2026";

// Set while the save area's key file is there but could not be read: no file
// can be checked, so reads answer Unreadable and writes are refused.
bool g_key_unknown = false;

std::string& key_store() {
  static std::string key = kDefaultKey;
  // A new game or a test starts from the built-in key until it takes an area's.
  static const bool reset = add_registry_reset([] {
    key = kDefaultKey;
    g_key_unknown = false;
  });
  (void)reset;
  return key;
}

bool digest(const std::string& key, const char* data, size_t len, unsigned char out[kDigestSize]) {
  unsigned int out_len = 0;
  const unsigned char* r = HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                                reinterpret_cast<const unsigned char*>(data), len, out, &out_len);
  return r != nullptr && out_len == kDigestSize;
}

void put_le(std::string& s, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint64_t get_le(const std::string& s, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
  return v;
}

void put_u32(std::string& s, uint32_t v) { put_le(s, v, 4); }

bool put_cell(std::string& s, const Value& v) {
  if (v.is_text()) {
    const std::string& t = v.text();
    if (t.size() > UINT32_MAX) return false;
    s.push_back(1);
    put_u32(s, static_cast<uint32_t>(t.size()));
    s += t;
  } else {
    double d = v.real();
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    s.push_back(0);
    put_le(s, bits, 8);
  }
  return true;
}

bool encode_body(const Map& m, std::string& s) {
  if (m.size() > UINT32_MAX) return false;
  put_u32(s, static_cast<uint32_t>(m.size()));
  for (const auto& [key, entry] : m.entries()) {
    if (key.size() > UINT32_MAX) return false;
    put_u32(s, static_cast<uint32_t>(key.size()));
    s += key;
    if (const Table* t = std::get_if<Table>(&entry)) {
      if (t->rows().size() > UINT32_MAX) return false;
      s.push_back(2);
      put_u32(s, static_cast<uint32_t>(t->rows().size()));
      for (const auto& row : t->rows()) {
        if (row.size() > UINT32_MAX) return false;
        put_u32(s, static_cast<uint32_t>(row.size()));
        for (const Value& v : row)
          if (!put_cell(s, v)) return false;
      }
    } else if (!put_cell(s, std::get<Value>(entry))) {
      return false;
    }
  }
  return true;
}

// Reads the body with every count checked against the bytes that remain, so a
// forged count can neither run past the end nor ask for a huge allocation.
class BodyReader {
 public:
  BodyReader(const std::string& s, size_t begin, size_t end) : s_(s), pos_(begin), end_(end) {}

  // Reads every entry, or with `only` set just that one (the rest are checked and passed over).
  bool read_map(Map& m, const std::string* only = nullptr) {
    uint32_t entries;
    if (!u32(entries) || entries > left() / 9) return false;
    for (uint32_t i = 0; i < entries; ++i) {
      std::string key;
      if (!bytes(key)) return false;
      uint8_t kind;
      if (!u8(kind)) return false;
      const bool keep = !only || key == *only;
      if (kind == 2) {
        if (!keep) {
          if (!skip_table()) return false;
          continue;
        }
        Table t;
        if (!table(t)) return false;
        m.put_table(key, std::move(t));
      } else {
        Value v;
        if (!cell(kind, v)) return false;
        if (keep) m.put(key, std::move(v));
      }
    }
    return pos_ == end_;
  }

 private:
  size_t left() const { return end_ - pos_; }
  bool u8(uint8_t& v) {
    if (left() < 1) return false;
    v = static_cast<uint8_t>(s_[pos_++]);
    return true;
  }
  bool u32(uint32_t& v) {
    if (left() < 4) return false;
    v = static_cast<uint32_t>(get_le(s_, pos_, 4));
    pos_ += 4;
    return true;
  }
  bool bytes(std::string& out) {
    uint32_t n;
    if (!u32(n) || n > left()) return false;
    out.assign(s_, pos_, n);
    pos_ += n;
    return true;
  }
  bool cell(uint8_t kind, Value& v) {
    if (kind == 0) {
      if (left() < 8) return false;
      uint64_t bits = get_le(s_, pos_, 8);
      pos_ += 8;
      double d;
      std::memcpy(&d, &bits, sizeof d);
      v = Value(d);
      return true;
    }
    if (kind == 1) {
      std::string t;
      if (!bytes(t)) return false;
      v = Value(std::move(t));
      return true;
    }
    return false;
  }
  bool table(Table& t) {
    uint32_t rows;
    if (!u32(rows) || rows > left() / 4) return false;
    auto& out = t.rows();
    out.resize(rows);
    for (auto& row : out) {
      uint32_t cells;
      if (!u32(cells) || cells > left() / 5) return false;
      row.reserve(cells);
      for (uint32_t c = 0; c < cells; ++c) {
        uint8_t kind;
        Value v;
        if (!u8(kind) || !cell(kind, v)) return false;
        row.push_back(std::move(v));
      }
    }
    return true;
  }

  // Checks a table as table() does without building it.
  bool skip_table() {
    uint32_t rows;
    if (!u32(rows) || rows > left() / 4) return false;
    for (uint32_t r = 0; r < rows; ++r) {
      uint32_t cells;
      if (!u32(cells) || cells > left() / 5) return false;
      for (uint32_t c = 0; c < cells; ++c) {
        uint8_t kind;
        if (!u8(kind)) return false;
        uint32_t n = 8;
        if (kind == 1) {
          if (!u32(n)) return false;
        } else if (kind != 0) {
          return false;
        }
        if (n > left()) return false;
        pos_ += n;
      }
    }
    return true;
  }

  const std::string& s_;
  size_t pos_;
  size_t end_;
};

// The sealed bytes of a map, or none when the digest could not be made.
std::optional<std::string> seal(const Map& m) {
  std::string out;
  out.reserve(4096);
  out.append(kMagic, sizeof kMagic);
  put_le(out, kVersion, 2);
  put_le(out, 0, 8);  // the body's length, filled in below
  if (!encode_body(m, out)) return std::nullopt;
  const uint64_t body_len = out.size() - kHeaderSize;
  for (int i = 0; i < 8; ++i) out[8 + static_cast<size_t>(i)] = static_cast<char>((body_len >> (8 * i)) & 0xFF);
  unsigned char mac[kDigestSize];
  if (!digest(key_store(), out.data(), out.size(), mac)) return std::nullopt;
  out.append(reinterpret_cast<const char*>(mac), kDigestSize);
  return out;
}

ReadResult unseal(const std::string& bytes, const std::string& key, Map& out, const std::string* only = nullptr) {
  if (bytes.size() < kHeaderSize + kDigestSize) return ReadResult::Damaged;
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return ReadResult::Damaged;
  if (get_le(bytes, 6, 2) != kVersion) return ReadResult::Damaged;
  const uint64_t body_len = get_le(bytes, 8, 8);
  if (body_len != bytes.size() - kHeaderSize - kDigestSize) return ReadResult::Damaged;
  const size_t sealed_len = bytes.size() - kDigestSize;
  unsigned char mac[kDigestSize];
  if (!digest(key, bytes.data(), sealed_len, mac)) return ReadResult::Damaged;
  if (CRYPTO_memcmp(mac, bytes.data() + sealed_len, kDigestSize) != 0) return ReadResult::Damaged;
  Map m;
  BodyReader reader(bytes, kHeaderSize, sealed_len);
  if (!reader.read_map(m, only)) return ReadResult::Damaged;
  out = std::move(m);
  return ReadResult::Ok;
}

ReadResult read_sealed(const std::string& path, Map& out, const std::string* only, std::string* why) {
  auto say = [&](const std::string& text) {
    if (why) *why = text;
  };
  if (path.empty() || path.find('\0') != std::string::npos) return ReadResult::Missing;
  std::string bytes;
  int err = 0;
  switch (files::read_file(path, bytes, files::kMaxReadBytes, &err)) {
    case files::ReadStatus::Ok:
      break;
    case files::ReadStatus::Missing:
      return ReadResult::Missing;
    case files::ReadStatus::NotAFile:
      say("it is not a regular file");
      return ReadResult::Damaged;
    case files::ReadStatus::TooLarge:
      say("it is larger than any save file");
      return ReadResult::Damaged;
    case files::ReadStatus::Failed:
      say(std::strerror(err));
      return ReadResult::Unreadable;
  }
  if (g_key_unknown) {
    say("the save area's key could not be read");
    return ReadResult::Unreadable;
  }
  ReadResult r = unseal(bytes, key_store(), out, only);
  if (r == ReadResult::Damaged) say("it is damaged or was altered");
  return r;
}

bool has_magic(const std::string& bytes) {
  return bytes.size() >= kHeaderSize + kDigestSize && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

// The same bytes sealed with another key: the body is kept exactly as it was.
std::string reseal(const std::string& bytes, const std::string& key) {
  std::string out = bytes.substr(0, bytes.size() - kDigestSize);
  unsigned char mac[kDigestSize];
  if (!digest(key, out.data(), out.size(), mac)) return {};
  out.append(reinterpret_cast<const char*>(mac), kDigestSize);
  return out;
}

// ---- the key file ----

constexpr const char* kKeyFileHead = "pellowick seal key 1";
constexpr const char* kKeyFileMoving = "moving";
constexpr size_t kKeyBytes = 32;

std::string key_file_text(const std::string& key, bool moving) {
  return std::string(kKeyFileHead) + "\n" + key + "\n" + (moving ? std::string(kKeyFileMoving) + "\n" : "");
}

bool is_hex_key(const std::string& k) {
  if (k.size() != 2 * kKeyBytes) return false;
  for (char c : k)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Parses a key file; none when it is not one.
std::optional<std::string> parse_key_file(const std::string& text, bool* moving) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t nl = text.find('\n', at);
    if (nl == std::string::npos) return std::nullopt;  // every line ends, or the file was cut short
    lines.push_back(text.substr(at, nl - at));
    at = nl + 1;
  }
  if (lines.size() < 2 || lines.size() > 3 || lines[0] != kKeyFileHead || !is_hex_key(lines[1])) return std::nullopt;
  if (lines.size() == 3 && lines[2] != kKeyFileMoving) return std::nullopt;
  if (moving) *moving = lines.size() == 3;
  return lines[1];
}

std::optional<std::string> random_key() {
  unsigned char raw[kKeyBytes];
  if (RAND_bytes(raw, sizeof raw) != 1) return std::nullopt;
  std::string hex;
  for (unsigned char c : raw) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
  return hex;
}

// Seals again with `key` every file of the save area that holds a protected
// map sealed with the built-in key. Other files (photos, damaged files, files
// already under the area's key) are left as they are.
int move_area_files(const std::string& key) {
  int moved = 0;
  for (const std::string& name : files::list("")) {
    if (name == kAreaKeyFile || name.empty() || name[0] == '.' || name.find(".damaged") != std::string::npos)
      continue;
    auto path = files::resolve(name);
    if (!path) continue;
    std::string bytes;
    if (files::read_file(*path, bytes) != files::ReadStatus::Ok || !has_magic(bytes)) continue;
    // The probe keeps no entry (no entry is named like its own file): only the seal is checked.
    Map probe;
    if (unseal(bytes, key, probe, &name) == ReadResult::Ok) continue;  // already moved
    if (unseal(bytes, kDefaultKey, probe, &name) != ReadResult::Ok) continue;
    const std::string sealed = reseal(bytes, key);
    if (!sealed.empty() && files::write_atomic(name, sealed)) ++moved;
  }
  return moved;
}

}  // namespace

bool write_protected_map(const std::string& name, const Map& m, std::string* error, bool flush_to_disk) {
  if (g_key_unknown) {
    if (error) *error = "the save area's key could not be read, so nothing is written over";
    return false;
  }
  auto bytes = seal(m);
  if (!bytes) {
    if (error) *error = "cannot encode '" + name + "' (a value is too large or the digest failed)";
    return false;
  }
  if (!flush_to_disk) return files::write_atomic(name, *bytes, error, false);
  return queue_save(name, std::move(*bytes), error);
}

// A save still on its way is read as it will be, from its bytes, without
// waiting for the disk.
static std::optional<ReadResult> read_pending(const std::string& name, Map& out, const std::string* only,
                                              std::string* why) {
  auto bytes = pending_save(name);
  if (!bytes) return std::nullopt;
  if (g_key_unknown) {
    if (why) *why = "the save area's key could not be read";
    return ReadResult::Unreadable;
  }
  ReadResult r = unseal(*bytes, key_store(), out, only);
  if (r == ReadResult::Damaged && why) *why = "it is damaged or was altered";
  return r;
}

ReadResult read_protected_map(const std::string& name, Map& out, std::string* why) {
  // A name that is refused names no file of the save area.
  auto path = files::resolve(name);
  if (!path) return ReadResult::Missing;
  if (auto r = read_pending(name, out, nullptr, why)) return *r;
  return read_protected_map_path(*path, out, why);
}

ReadResult read_protected_map_path(const std::string& path, Map& out, std::string* why) {
  return read_sealed(path, out, nullptr, why);
}

ReadResult read_protected_map_entry(const std::string& name, const std::string& key, Map& out, std::string* why) {
  auto path = files::resolve(name);
  if (!path) return ReadResult::Missing;
  if (auto r = read_pending(name, out, &key, why)) return *r;
  return read_sealed(*path, out, &key, why);
}

ReadResult unseal_protected_map(const std::string& bytes, const std::string& key, Map& out) {
  return unseal(bytes, key, out);
}

void set_protection_key(const std::string& key) {
  key_store() = key;
  g_key_unknown = false;
}

const std::string& protection_key() { return key_store(); }

const std::string& builtin_protection_key() {
  static const std::string key = kDefaultKey;
  return key;
}

AreaKeyReport use_area_key() {
  AreaKeyReport r;
  auto path = files::resolve(kAreaKeyFile);
  if (!path) {
    r.note = "SEAL KEY: no save area is set";
    return r;
  }
  std::string text;
  int err = 0;
  const files::ReadStatus st = files::read_file(*path, text, 4096, &err);
  if (st == files::ReadStatus::Failed) {
    // The key is there but out of reach for now: nothing may be judged damaged or written over.
    key_store() = kDefaultKey;
    g_key_unknown = true;
    r.unknown = true;
    r.note = std::string("SEAL KEY: ") + kAreaKeyFile + " could not be read (" + std::strerror(err) +
             "); no save is read or written this run";
    return r;
  }
  std::string kept_aside;
  if (st == files::ReadStatus::Ok) {
    bool moving = false;
    if (auto key = parse_key_file(text, &moving)) {
      set_protection_key(*key);
      if (moving) {
        // An earlier run stopped while moving the files to this key: finish the move.
        r.resealed = move_area_files(*key);
        files::write_atomic(kAreaKeyFile, key_file_text(*key, false));
        r.note = "SEAL KEY: finished moving " + std::to_string(r.resealed) + " files to the area's key";
      }
      return r;
    }
  }
  if (st != files::ReadStatus::Missing) {
    // A key file that is no key file: it can't check anything, so it is kept
    // aside and the area starts a new key (files sealed with the lost key are
    // then refused, and kept aside, like any damaged file).
    const std::string aside = std::string(kAreaKeyFile) + ".damaged";
    files::remove(aside);
    kept_aside = files::rename(kAreaKeyFile, aside) ? " (the unusable key file was kept aside as " + aside + ")" : "";
  }
  auto key = random_key();
  std::string error;
  // The "moving" mark stays in the key file until every file is moved, so a
  // run that is stopped halfway finishes the move at the next start.
  if (!key || !files::write_atomic(kAreaKeyFile, key_file_text(*key, true), &error)) {
    set_protection_key(kDefaultKey);
    r.note = "SEAL KEY: the save area's key could not be made (" + (key ? error : std::string("no random bytes")) +
             "); the built-in key stays this run";
    return r;
  }
  set_protection_key(*key);
  r.made = true;
  r.resealed = move_area_files(*key);
  files::write_atomic(kAreaKeyFile, key_file_text(*key, false));
  r.note = "SEAL KEY: made the save area's key and moved " + std::to_string(r.resealed) + " files to it" + kept_aside;
  return r;
}

std::optional<std::string> area_key_of_folder(const std::string& folder) {
  std::string text;
  if (files::read_file(folder + "/" + kAreaKeyFile, text, 4096) != files::ReadStatus::Ok) return std::nullopt;
  return parse_key_file(text, nullptr);
}

}  // namespace eng
