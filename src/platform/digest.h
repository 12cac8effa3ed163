#pragma once
// Text digests for the online services.
#include <string>

namespace platform {

// The SHA-1 digest of a text taken as 16-bit Unicode: the UTF-8 text is
// turned into UTF-16 code units (characters past U+FFFF as surrogate pairs,
// a malformed byte as U+FFFD), each unit written low byte first, and the
// digest of those bytes returned as 40 lower-case hexadecimal digits. The
// account service keeps these digests, so the form never changes.
std::string sha1_hex_utf16(const std::string& utf8);

// The SHA-256 digest of the bytes of a text, as 64 lower-case hexadecimal digits.
std::string sha256_hex(const std::string& bytes);

// UTF-16 code units of a UTF-8 text, with the same rules.
std::u16string utf8_to_utf16(const std::string& utf8);

}  // namespace platform
