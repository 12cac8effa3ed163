// Fuzz target: the protected map file reader. The input is read as a whole
// file (which the seal refuses unless it is one), and once more as the body of
// a file sealed around it, so the body reader sees every input too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/protected_file.h"

namespace {

std::string sealed_around(const std::string& body, const std::string& key) {
  std::string out = "PWKMAP";
  out.push_back(1);
  out.push_back(0);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(static_cast<uint64_t>(body.size()) >> (8 * i)));
  out += body;
  unsigned char mac[32];
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(out.data()),
       out.size(), mac, &len);
  out.append(reinterpret_cast<const char*>(mac), len);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string& key = eng::builtin_protection_key();
  eng::Map m;
  (void)eng::unseal_protected_map(bytes, key, m);
  eng::Map body;
  (void)eng::unseal_protected_map(sealed_around(bytes, key), key, body);
  return 0;
}
