// Fuzz target: a cloud restore's payload. The input is cut at each 0x01 byte
// into the "Data" texts of the fifteen sections (the story's two numbers come
// from its text), which are checked as a restore checks them and, when taken,
// laid over the local tables. Whatever the service sends, a restore either
// refuses it or leaves tables of their usual shape holding only what the
// game's own input could have made.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/album/profile.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/garden/garden_styles.h"
#include "game/globals.h"
#include "game/nest/baby_tables.h"
#include "game/npcs/npc_tables.h"
#include "game/online/cloud_data.h"
#include "game/rewards/badges_table.h"
#include "game/shop/item_catalogue.h"

namespace {

const game::Globals& built() {
  static const game::Globals g = [] {
    eng::set_log_quiet(true);
    game::global = game::Globals{};
    game::scp_birddb();
    game::scp_itemdb_toys();
    game::scp_itemdb_gifts();
    game::scp_itemdb_hats();
    game::scp_itemdb_misc();
    game::scp_gardendb();
    game::scp_npc_data();
    game::scp_npc_data_user();
    game::scp_baby_bird_data();
    game::scp_baby_bird_data_user();
    game::scp_badges_db();
    game::global.birdHatInv = eng::Table(game::global.bird.height(), game::global.itemHats.height());
    game::global.birdGiftsInv = eng::Table(game::global.bird.height(), game::global.itemGifts.height());
    return game::global;
  }();
  return g;
}

bool same_shape(const eng::Table& a, const eng::Table& b) {
  if (a.height() != b.height()) return false;
  for (int r = 0; r < a.height(); ++r)
    if (a.length(r) != b.length(r)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::Globals& before = built();
  game::global = before;
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 1 && parts.size() < game::kCloudSectionCount)
      parts.emplace_back();
    else
      parts.back().push_back(static_cast<char>(data[i]));
  }
  std::array<game::CloudArrival, game::kCloudSectionCount> in;
  for (int i = 0; i < game::kCloudSectionCount; ++i) {
    auto e = std::make_shared<platform::CloudEntity>();
    const std::string text = i < static_cast<int>(parts.size()) ? parts[i] : "";
    if (game::cloud_sections()[i].content == game::CloudContent::kStory) {
      e->fields.set("chapterUnlocked", platform::JsonValue(static_cast<double>(std::atof(text.c_str()))));
      e->fields.set("chapterRead", platform::JsonValue(static_cast<double>(text.size())));
    } else {
      e->fields.set("Data", platform::JsonValue(text));
    }
    if (text.size() > 2 && text[0] == 'B') e->fields.set(game::kCloudBackupField, platform::JsonValue(text.substr(0, 2)));
    in[i] = {true, e};
  }
  std::string why;
  game::CloudChecked checked;
  if (!game::scp_cloud_check_origin(in, "player-1", why)) return 0;
  if (!game::scp_cloud_check(in, false, checked, why)) return 0;
  game::scp_cloud_apply_restore(checked);
  const game::Globals& g = game::global;
  if (!same_shape(g.bird, before.bird) || !same_shape(g.itemToys, before.itemToys) ||
      !same_shape(g.itemHats, before.itemHats) || !same_shape(g.npc_user, before.npc_user) ||
      !same_shape(g.birdHatInv, before.birdHatInv) || !same_shape(g.babyBirdDataUser, before.babyBirdDataUser))
    std::abort();
  for (int r = 0; r < g.bird.height(); ++r) {
    const eng::Value& nick = g.bird.get(r, game::BIRD_NICKNAME);
    if (nick.is_text() && !(nick == before.bird.get(r, game::BIRD_NICKNAME)) &&
        !game::cloud_printable(nick.text(), game::kNicknameLimit))
      std::abort();
    const eng::Value& hat = g.bird.get(r, game::BIRD_HAT_WORN);
    if (!(hat == before.bird.get(r, game::BIRD_HAT_WORN)) &&
        (hat.is_text() || hat.real() < 0 || hat.real() >= g.itemHats.height()))
      std::abort();
  }
  return 0;
}
