#pragma once
// Puts the protection key back to the built-in one when a test that changed it ends.
#include "engine/protected_file.h"

namespace test {

struct KeyGuard {
  KeyGuard() = default;
  KeyGuard(const KeyGuard&) = delete;
  KeyGuard& operator=(const KeyGuard&) = delete;
  ~KeyGuard() { eng::set_protection_key(eng::builtin_protection_key()); }
  // Reads the files of the save area in `dir` with the key the game keeps there.
  void use_key_of(const std::string& dir) {
    eng::set_protection_key(eng::area_key_of_folder(dir).value_or("no key in " + dir));
  }
};

}  // namespace test
