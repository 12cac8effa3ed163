#include "game/shop/sets.h"

#include "engine/canvas.h"
#include "engine/ini.h"
#include "engine/protected_file.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/button.h"
#include "game/frame/feather_counter.h"
#include "game/frame/log.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/globals.h"
#include "game/hook.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "game/shop/garden_styles.h"
#include "game/shop/inventory.h"
#include "game/shop/item_columns.h"
#include "game/shop/recolor_lists.h"
#include "platform/http.h"

namespace game {

namespace {

std::vector<int> span_ids(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<SeasonalSet>& sets_table() {
  static const std::vector<SeasonalSet> t = {
      {"Spooky", 1, 5, {128, 129, 130, 131, 132}, span_ids(151, 166), {151, 154, 157, 159, 162, 165}, 1,
       "Spooky Set Buy"},
      {"Jolly", 2, 6, {133, 136, 137, 141, 142}, span_ids(172, 187), {172, 173, 174, 175, 176, 177}, 2,
       "Jolly Set Buy"},
      {"Lovely", 3, 8, join(span_ids(156, 162), {168}), join(join(span_ids(192, 199), span_ids(201, 204)), span_ids(210, 212)),
       {192, 193, 199, 201, 204, 210}, 1, "Lovely Set Buy"},
      {"Lucky", 4, 9, {181, 185, 189, 193, 194}, span_ids(225, 230), span_ids(225, 230), 2, "Lucky Set Buy"},
  };
  return t;
}

void set_if_row(eng::Table& t, int row, int col, eng::Value v) {
  if (row > 0 && row < t.height()) t.set(row, col, std::move(v));
}

}  // namespace

std::span<const SeasonalSet> seasonal_sets() { return sets_table(); }

const SeasonalSet* seasonal_set(int award_id) {
  for (const SeasonalSet& s : sets_table())
    if (s.award_id == award_id) return &s;
  return nullptr;
}

int scp_set_check(const std::string& name) {
  eng::Map m;
  int result = 0;
  if (eng::read_protected_map(kSetsFile, m) == eng::ReadResult::Ok) result = m.num(name, 0) == 1 ? 1 : 0;
  scp_log("CHECKED - Set Result: " + std::to_string(result));
  return result;
}

bool scp_set_save(const std::string& name) {
  eng::Map m;
  // A damaged file starts over empty: the set being saved is kept, the
  // others come back with their next grant.
  if (eng::read_protected_map(kSetsFile, m) != eng::ReadResult::Ok) m.clear();
  m.put(name, 1);
  std::string error;
  const bool ok = eng::write_protected_map(kSetsFile, m, &error);
  if (!ok) scp_log("sets: could not save " + name + ": " + error);
  scp_log("SAVED SET MAP - Set: " + name);
  return ok;
}

void rebuild_inventory_after_grant() {
  scp_reset_inv_hats();
  scp_reset_inv_toys();
  scp_reset_inv_garden();  // the garden styles menu's list
}

void scp_set_ownage(int award_id) {
  const SeasonalSet* s = seasonal_set(award_id);
  if (!s) return;
  set_if_row(global.gardenArea, s->garden, GARDEN_OWNED, 1);
  set_if_row(global.gardenArea, s->garden, GARDEN_AVAILABLE, 1);
  for (int id : s->toys) set_if_row(global.itemToys, id, TOY_OWNED, 1);
  for (int id : s->hats_unlocked) set_if_row(global.itemHats, id, HAT_OWNED, 1);
  // A held hat holds at least one copy; copies bought before are kept.
  for (int id : s->hats_held) {
    if (id <= 0 || id >= global.itemHats.height()) continue;
    const double q = global.itemHats.num(id, HAT_QUANTITY);
    if (!(q >= 1)) global.itemHats.set(id, HAT_QUANTITY, 1);
  }
  rebuild_inventory_after_grant();
  scp_reset_recolor_toys();
  scp_reset_recolor_hats();
  scp_data_save("toyData");
  scp_data_save("hatsData");
  scp_data_save("gardenData");
  scp_set_save(s->name);
  scp_data_save("feathers");
  scp_update_feather_display("Snap");
}

void scp_spooky_set_ownage() { scp_set_ownage(1); }
void scp_jolly_set_ownage() { scp_set_ownage(2); }
void scp_lovely_set_ownage() { scp_set_ownage(3); }
void scp_lucky_set_ownage() { scp_set_ownage(4); }

bool scp_buy_set(int award_id) {
  const SeasonalSet* s = seasonal_set(award_id);
  if (!s) return false;
  auto mark_button = [&] {
    eng::world().for_each<obj_sets_btn>([&](obj_sets_btn& b) {
      if (b.which() == s->button) b.setBrought = 1;
    });
  };
  // An owned set is never charged again.
  if (scp_set_check(s->name) == 1) {
    mark_button();
    return false;
  }
  if (!(global.sfeathers >= kSetPrice)) {
    scp_no_afford("shinyfeathers");
    return false;
  }
  // The grant is applied to the catalogues before the wallet's own save, so
  // the shiny feathers and the set are written one after the other with no
  // frame between; the set is saved first, so an interrupted purchase can
  // leave a granted set unpaid but never a paid set ungranted.
  scp_set_ownage(award_id);
  scp_feathers("take", "shiny", kSetPrice);
  scp_update_feather_display("Snap");
  mark_button();
  // Zoey tells what the set added.
  navigation_hooks().npc_popup(s->popup);
  return true;
}

void scp_buy_set_spooky() { scp_buy_set(1); }
void scp_buy_set_jolly() { scp_buy_set(2); }
void scp_buy_set_lovely() { scp_buy_set(3); }
void scp_buy_set_lucky() { scp_buy_set(4); }

int set_status_from_ini(const std::string& text, const std::string& key) {
  const eng::Ini ini = eng::Ini::parse(text);
  if (!ini.has("sets", key)) return 2;
  const std::string v = ini.read_string("sets", key, "");
  size_t a = v.find_first_not_of(" \t\r");
  size_t b = v.find_last_not_of(" \t\r");
  const std::string t = a == std::string::npos ? "" : v.substr(a, b - a + 1);
  if (t == "0") return 0;
  if (t == "1") return 1;
  return 2;
}

void obj_sets_btn::on_create() {
  setStatus = 2;
  setBrought = scp_set_check(set_name()) == 1 ? 1 : 0;
  const std::string& base = global.setStatusUrl;
  if (base.empty()) return;  // no status server set: the status stays "no answer"
  platform::HttpRequest req;
  std::string url = base;
  while (!url.empty() && url.back() == '/') url.pop_back();
  req.url = url + kSetStatusPath;
  req.timeout_ms = global.setStatusTimeoutMs;
  req.connect_timeout_ms = std::min<long>(req.connect_timeout_ms, global.setStatusTimeoutMs);
  req.max_body = 64 * 1024;
  request = platform::http_send(req, id());
}

void obj_sets_btn::on_async(const eng::AsyncEvent& e) {
  if (e.kind != platform::kHttpEvent || request == 0 || e.id != request) return;
  request = 0;
  // Only a whole answer with status 200 says anything; a failure, a
  // time-out or any other status leaves "no answer".
  if (e.status != 200) return;
  setStatus = set_status_from_ini(e.result, status_key());
}

void obj_sets_btn::on_left_release() {
  if (global.gameIsPaused != 0 || instance_exists("obj_basic_prompt") || setBrought != 0) return;
  if (setStatus == 1) {
    scp_basic_prompt(prompt_key());
  } else if (setStatus == 0) {
    scp_display_message("This set is no longer available.");
  } else {
    scp_display_message("Unable to contact server to check status. Please check back later.");
  }
}

bool obj_sets_btn::hit(double px, double py) const {
  return px > x - kSetButtonW / 2 && px < x + kSetButtonW / 2 && py > y - kSetButtonH / 2 && py < y + kSetButtonH / 2;
}

void obj_sets_btn::on_draw(eng::Canvas& c) {
  // The set's own card; an owned set carries the shop's sold stamp.
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite(which() == 1 ? "spr_sets_btn_lovely" : "spr_sets_btn_lucky", 0, d);
  if (setBrought == 1) c.sprite("spr_shop_sold", 0, d);
}

void install_sets() {
  award_hooks().set_ownage = [](int set) { scp_set_ownage(set); };
  ScreenRegistration r;
  r.answers = {{"Buy Set 1", [](obj_basic_prompt_yes&) { scp_buy_set_lovely(); }},
               {"Buy Set 2", [](obj_basic_prompt_yes&) { scp_buy_set_lucky(); }}};
  scp_register(std::move(r));
}

}  // namespace game
