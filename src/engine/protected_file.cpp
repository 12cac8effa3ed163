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
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/files.h"

namespace eng {

namespace {

constexpr char kMagic[6] = {'P', 'W', 'K', 'M', 'A', 'P'};
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderSize = 16;
constexpr size_t kDigestSize = 32;

// The built-in key keeps files readable from run to run until a setting replaces it.
const char kDefaultKey[] = "pellowick-save-seal-2026";

std::string& key_store() {
  static std::string key = kDefaultKey;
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

ReadResult unseal(const std::string& bytes, Map& out, const std::string* only = nullptr) {
  if (bytes.size() < kHeaderSize + kDigestSize) return ReadResult::Damaged;
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return ReadResult::Damaged;
  if (get_le(bytes, 6, 2) != kVersion) return ReadResult::Damaged;
  const uint64_t body_len = get_le(bytes, 8, 8);
  if (body_len != bytes.size() - kHeaderSize - kDigestSize) return ReadResult::Damaged;
  const size_t sealed_len = bytes.size() - kDigestSize;
  unsigned char mac[kDigestSize];
  if (!digest(key_store(), bytes.data(), sealed_len, mac)) return ReadResult::Damaged;
  if (CRYPTO_memcmp(mac, bytes.data() + sealed_len, kDigestSize) != 0) return ReadResult::Damaged;
  Map m;
  BodyReader reader(bytes, kHeaderSize, sealed_len);
  if (!reader.read_map(m, only)) return ReadResult::Damaged;
  out = std::move(m);
  return ReadResult::Ok;
}

// Reads a whole file at a path: Missing when there is none, Damaged when it can't be read.
ReadResult read_path(const std::string& path, std::string& data) {
  bool missing = false;
  if (files::read_path(path, data, &missing)) return ReadResult::Ok;
  return missing ? ReadResult::Missing : ReadResult::Damaged;
}

ReadResult read_sealed(const std::string& path, Map& out, const std::string* only) {
  if (path.empty() || path.find('\0') != std::string::npos) return ReadResult::Missing;
  std::string bytes;
  ReadResult r = read_path(path, bytes);
  if (r != ReadResult::Ok) return r;
  return unseal(bytes, out, only);
}

}  // namespace

bool write_protected_map(const std::string& name, const Map& m, std::string* error, bool flush_to_disk) {
  auto bytes = seal(m);
  if (!bytes) {
    if (error) *error = "cannot encode '" + name + "' (a value is too large or the digest failed)";
    return false;
  }
  if (!flush_to_disk) return files::write_atomic(name, *bytes, error, false);
  return queue_save(name, std::move(*bytes), error);
}

ReadResult read_protected_map(const std::string& name, Map& out) {
  wait_for_saves();  // a save still on its way is read as it will be
  // A name that is refused names no file of the save area.
  auto path = files::resolve(name);
  if (!path) return ReadResult::Missing;
  return read_protected_map_path(*path, out);
}

ReadResult read_protected_map_path(const std::string& path, Map& out) { return read_sealed(path, out, nullptr); }

ReadResult read_protected_map_entry(const std::string& name, const std::string& key, Map& out) {
  wait_for_saves();
  auto path = files::resolve(name);
  if (!path) return ReadResult::Missing;
  return read_sealed(*path, out, &key);
}

void set_protection_key(const std::string& key) { key_store() = key; }

const std::string& protection_key() { return key_store(); }

}  // namespace eng
