/*
 * Turns UTF-8 text into UTF-16 units and bytes into lower-case hexadecimal digests computed by
 * OpenSSL. The SHA-1 path decodes the text, lays the units out as bytes and hashes those, while
 * the SHA-256 path hashes the string's bytes as they are. Both end in the same helper, and nothing
 * is kept between calls.
 */
#include "platform/digest.h"

#include <openssl/evp.h>

namespace platform {

namespace {

// Answers an empty string when OpenSSL reports a failure, so a caller can tell that from a digest
// by its length.
std::string digest_hex(const std::string& bytes, const EVP_MD* kind) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), md, &len, kind, nullptr) != 1) return "";
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int k = 0; k < len; ++k) {
    out.push_back(hex[md[k] >> 4]);
    out.push_back(hex[md[k] & 15]);
  }
  return out;
}

}  // namespace

std::u16string utf8_to_utf16(const std::string& s) {
  std::u16string out;
  const size_t n = s.size();
  size_t i = 0;
  // Checks the bound before reading, so a sequence cut off at the end of the text fails the test,
  // and its lead byte then counts as one malformed byte.
  auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if (c >= 0xC2 && c <= 0xDF && cont(i + 1)) {
      cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
      cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      len = 3;
      // An overlong form or an encoded surrogate has the right shape but no valid value; all three
      // bytes become a single U+FFFD.
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    } else if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
      len = 4;
      if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
    }
    i += len;
    if (cp >= 0x10000) {
      // For example U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string sha1_hex_utf16(const std::string& utf8) {
  const std::u16string units = utf8_to_utf16(utf8);
  std::string bytes;
  bytes.reserve(units.size() * 2);
  // Splitting by shifts keeps the digest the same on any host byte order: "A" becomes 41 00.
  for (char16_t u : units) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return digest_hex(bytes, EVP_sha1());
}

std::string sha256_hex(const std::string& bytes) { return digest_hex(bytes, EVP_sha256()); }

}  // namespace platform
