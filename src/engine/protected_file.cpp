// Protected map files.
//
// Layout of a file (format version 1):
//   bytes 0-5    magic "PWKMAP"
//   bytes 6-7    format version, little-endian (1)
//   bytes 8-15   length of the body in bytes, little-endian
//   body         the map's text form
//   last 32      HMAC-SHA-256 over everything before it, keyed by the protection key
// A file whose size, magic, version or digest does not match is refused whole.
#include "engine/protected_file.h"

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
#include "engine/text_form.h"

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

// The sealed bytes of a map, or none when the digest could not be made.
std::optional<std::string> seal(const Map& m) {
  const std::string body = map_to_text(m);
  std::string out;
  out.reserve(kHeaderSize + body.size() + kDigestSize);
  out.append(kMagic, sizeof kMagic);
  put_le(out, kVersion, 2);
  put_le(out, body.size(), 8);
  out += body;
  unsigned char mac[kDigestSize];
  if (!digest(key_store(), out.data(), out.size(), mac)) return std::nullopt;
  out.append(reinterpret_cast<const char*>(mac), kDigestSize);
  return out;
}

ReadResult unseal(const std::string& bytes, Map& out) {
  if (bytes.size() < kHeaderSize + kDigestSize) return ReadResult::Damaged;
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return ReadResult::Damaged;
  if (get_le(bytes, 6, 2) != kVersion) return ReadResult::Damaged;
  const uint64_t body_len = get_le(bytes, 8, 8);
  if (body_len != bytes.size() - kHeaderSize - kDigestSize) return ReadResult::Damaged;
  const size_t sealed_len = bytes.size() - kDigestSize;
  unsigned char mac[kDigestSize];
  if (!digest(key_store(), bytes.data(), sealed_len, mac)) return ReadResult::Damaged;
  if (CRYPTO_memcmp(mac, bytes.data() + sealed_len, kDigestSize) != 0) return ReadResult::Damaged;
  auto m = map_from_text(bytes.substr(kHeaderSize, static_cast<size_t>(body_len)));
  if (!m) return ReadResult::Damaged;
  out = std::move(*m);
  return ReadResult::Ok;
}

// Reads a whole file at a path: Missing when there is none, Damaged when it can't be read.
ReadResult read_path(const std::string& path, std::string& data) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Damaged;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadResult::Damaged;
  }
  try {
    data.clear();
    data.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR) continue;
        ::close(fd);
        return ReadResult::Damaged;
      }
      if (n == 0) break;
      data.append(buf, static_cast<size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    ::close(fd);
    return ReadResult::Damaged;
  }
  ::close(fd);
  return ReadResult::Ok;
}

}  // namespace

bool write_protected_map(const std::string& name, const Map& m, std::string* error, bool flush_to_disk) {
  auto bytes = seal(m);
  if (!bytes) {
    if (error) *error = "cannot seal '" + name + "'";
    return false;
  }
  return files::write_atomic(name, *bytes, error, flush_to_disk);
}

ReadResult read_protected_map(const std::string& name, Map& out) {
  // A name that is refused names no file of the save area.
  auto path = files::resolve(name);
  if (!path) return ReadResult::Missing;
  return read_protected_map_path(*path, out);
}

ReadResult read_protected_map_path(const std::string& path, Map& out) {
  if (path.empty() || path.find('\0') != std::string::npos) return ReadResult::Missing;
  std::string bytes;
  ReadResult r = read_path(path, bytes);
  if (r != ReadResult::Ok) return r;
  return unseal(bytes, out);
}

void set_protection_key(const std::string& key) { key_store() = key; }

const std::string& protection_key() { return key_store(); }

}  // namespace eng
