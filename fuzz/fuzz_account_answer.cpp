// Fuzz target: the account service's answers. Any body is decoded as the
// request holder decodes it; a log-in answer is taken only with a user token
// and an owner id that are plain ids, and a gifts answer rebuilds the gift
// table from whatever rows it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "game/globals.h"
#include "game/online/account.h"
#include "game/online/rest_client.h"
#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (eng::set_log_quiet(true), true);
  (void)quiet;
  const std::string body(reinterpret_cast<const char*>(data), size);
  platform::JsonValue answer;
  if (!platform::json_decode_answer(body, answer)) return 0;
  std::string token = "before", owner = "before";
  if (game::scp_be_login_answer(answer, token, owner)) {
    if (!game::scp_be_plain_id(token) || !game::scp_be_plain_id(owner)) std::abort();
  } else if (token != "before" || owner != "before") {
    std::abort();
  }
  const platform::JsonValue& rows = answer["default"];
  if (rows.is_list()) {
    game::scp_be_gifts_rebuild(rows.items());
    if (game::global.giftArray.height() < 1) std::abort();
  }
  (void)game::scp_be_url_encode(owner);
  return 0;
}
