#include "game/online/account.h"

#include <algorithm>
#include <cmath>

#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/keyboard.h"
#include "game/frame/log.h"
#include "game/frame/navigation.h"
#include "game/frame/quiet_hold.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/online/panel.h"
#include "game/saves/sections.h"
#include "platform/text_dialog.h"

namespace game {

namespace {

using platform::JsonValue;

constexpr const char* kEmailExample = "name@example.com";
constexpr const char* kClaimFailedText =
    "This gift could not be received right now. It will wait for you at your next log-in.";
// The largest quantity a gift may carry (the wallet's cap).
constexpr double kMaxGiftQuantity = 999999;
// How many given gift ids the local record keeps (the newest).
constexpr int kClaimedKept = 1000;

bool phone() { return global.desktopMode == 0; }

// Panel size of the layout.
double panel_w() { return phone() ? 600 : 860; }
double panel_h() { return phone() ? 900 : 700; }

// ---- the local record of given gifts ----

void save_claimed(const std::vector<std::string>& ids) {
  eng::Table t;
  const size_t first = ids.size() > kClaimedKept ? ids.size() - kClaimedKept : 0;
  for (size_t i = first; i < ids.size(); ++i) t.set(static_cast<int>(i - first), 0, ids[i]);
  eng::Map m;
  m.put_table("claimedIds", std::move(t));
  std::string why;
  if (!eng::write_protected_map(kClaimedGiftsFile, m, &why)) scp_log("Could not save the received gifts: " + why);
}

bool is_claimed(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// ---- gift rows ----

// The catalogue row an item id names, or -1.
int item_row(const eng::Table& t, const eng::Value& id) {
  if (!id.is_real()) return -1;
  const double d = id.real();
  if (!std::isfinite(d) || d != std::floor(d) || d < 1 || d >= t.height()) return -1;
  return static_cast<int>(d);
}

bool quantity_ok(const eng::Value& q) {
  if (!q.is_real()) return false;
  const double d = q.real();
  return std::isfinite(d) && d == std::floor(d) && d >= 1 && d <= kMaxGiftQuantity;
}

// Why a gift row can't be claimed, or "" when it can: a row without an id
// can't be marked at the service, and a quantity that is not a whole number
// of 1 or more is left waiting for the operator to mend.
std::string unclaimable(const eng::Table& g, int r) {
  if (g.get(r, GIFT_OBJECT_ID).to_string().empty() || g.get(r, GIFT_OBJECT_ID) == eng::Value(0))
    return "it has no id";
  const std::string type = g.get(r, GIFT_TYPE).to_string();
  const eng::Value& q = g.get(r, GIFT_QUANTITY);
  const bool counted = type == "Hat" || type == "Gift" || type == "Misc" || type == "Feathers" || type == "Shiny Feathers";
  if (counted && !quantity_ok(q)) return "the quantity " + q.to_string() + " is not 1 or more";
  return "";
}

// Why a claimed gift row gives nothing, or "" when it gives its item: a type
// the game does not know, or an item id that names no item of its kind. Such
// a row is still marked received, so that it is not offered again.
std::string gives_nothing(const eng::Table& g, int r) {
  const std::string type = g.get(r, GIFT_TYPE).to_string();
  const eng::Value& item = g.get(r, GIFT_ITEM_ID);
  auto need_item = [&](const eng::Table& t) { return item_row(t, item) < 0 ? "no " + type + " has the id " + item.to_string() : ""; };
  if (type == "Toy") return need_item(global.itemToys);
  if (type == "Garden") return need_item(global.gardenArea);
  if (type == "Hat") return need_item(global.itemHats);
  if (type == "Gift") return need_item(global.itemGifts);
  if (type == "Misc") return need_item(global.itemMisc);
  if (type == "Feathers" || type == "Shiny Feathers" || type == "Remove Ads" || type == "Garden Expand") return "";
  return "the gift type '" + type + "' is unknown";
}

// Gives a claimed gift row.
void grant(const eng::Table& g, int r) {
  const std::string type = g.get(r, GIFT_TYPE).to_string();
  const eng::Value item = g.get(r, GIFT_ITEM_ID);
  const double q = g.num(r, GIFT_QUANTITY);
  if (type == "Toy" || type == "Garden") {
    scp_give_item_prompt(type, item, 1);
  } else if (type == "Hat" || type == "Gift" || type == "Misc") {
    scp_give_item_prompt(type, item, q);
  } else if (type == "Feathers") {
    scp_give_item_prompt("Feathers", "Normal", q);
  } else if (type == "Shiny Feathers") {
    scp_give_item_prompt("Feathers", "Shiny", q);
  } else if (type == "Remove Ads") {
    scp_ads_banner_remove();
    global.adsEnabled = 0;
    scp_data_save("AdStatus");
    scp_display_message("Banner Ads and Popups have now been removed.");
  } else if (type == "Garden Expand") {
    global.gardenExpand = 1;
    scp_data_save("gardenData");
    scp_display_message("Garden Expansion received.");
  }
}

// A page's buttons and fields.
void remove_login_page() {
  eng::World& w = eng::world();
  w.destroy_all<obj_be_login_input, obj_be_login_desktop, obj_be_register_desktop, obj_be_login_mobile,
      obj_be_register_mobile, obj_be_login_control>();
}

void remove_logged_in_page() {
  eng::World& w = eng::world();
  w.destroy_all<obj_be_btn_sync, obj_be_btn_backup, obj_be_btn_bank, obj_be_btn_gift, obj_be_btn_logout>();
}

template <class T>
void create_once(double x, double y, int depth) {
  if (!eng::world().exists<T>()) eng::world().create<T>(x, y, depth);
}

// Puts the keyboard's text into the typed value and the field of that state.
void take_text(const std::string& state, const std::string& text) {
  (state == "EMAIL" ? global.be_email : global.be_password) = text;
  eng::world().for_each<obj_be_login_input>([&](obj_be_login_input& f) {
    if (f.state == state) f.textString = text;
  });
}

obj_be_async* holder() { return eng::world().find<obj_be_async>(); }

// Log in (or Register) with the typed texts as they are; nothing goes out without a service.
void send_account_request(bool login) {
  scp_snd_btn_click();
  if (!scp_be_service_available()) {
    scp_display_message(kBeNotAvailableText);
    return;
  }
  obj_be_async* h = holder();
  if (!h) return;
  if (login)
    scp_be_login(*h, global.be_email, global.be_password);
  else
    scp_be_register(*h, global.be_email, global.be_password);
}

}  // namespace

std::vector<std::string> scp_be_claimed_gifts() {
  std::vector<std::string> ids;
  eng::Map m;
  const eng::ReadResult r = eng::read_protected_map(kClaimedGiftsFile, m);
  if (r == eng::ReadResult::Damaged) scp_log("The record of received gifts is damaged; it is read as empty.");
  if (r != eng::ReadResult::Ok) return ids;
  if (const eng::Table* t = m.table("claimedIds"))
    for (int i = 0; i < t->height(); ++i) ids.push_back(t->get(i, 0).to_string());
  return ids;
}

// ---- the screen ----

void install_account_screen() {
  ScreenRegistration r;
  r.type = "obj_be_marrowfen_nest";
  r.make = scp_maker<obj_be_marrowfen_nest>();
  scp_register(std::move(r));
  // Back from either page of the screen: not while a request waits or a text
  // is being typed; an open keyboard closes first.
  auto back = [] {
    if (!scp_back_online_clear() || global.checkIsInputOpen != 0) return;
    if (scp_back_close_keyboard()) return;
    scp_snd_btn_close();
    eng::world().destroy_all<obj_be_marrowfen_nest>();
    global.menuArea = "Title Screen";
  };
  scp_register_back_row("BE Marrowfen Nest", back);
  scp_register_back_row("BE Logged In", back);
  // A closed message or award gives the next waiting gift.
  alert_hooks().give_next_gift = [] {
    if (auto* h = holder()) scp_be_give_gifts(*h);
  };
}

void obj_be_marrowfen_nest::on_create() {
  eng::World& w = world();
  sprite_index = phone() ? "spr_panel_600x900" : "spr_be_panel";
  image_speed = 0;
  Title = "Marrowfen Nest";
  open_online_panel(*this, panel_w(), panel_h());
  scp_keyboard_register_ok("BE Login Email", [](const std::string& text) { take_text("EMAIL", text); });
  scp_keyboard_register_ok("BE Login Password", [](const std::string& text) { take_text("PASSWORD", text); });
  w.create<obj_be_async>(x, y, depth() - 10);
  scp_be_page_start(*this, kBePageLogin);
  global.be_email.clear();
  global.be_password.clear();
}

void obj_be_marrowfen_nest::on_step() {
  // The short hold after a close ends after 5 quiet frames: no garden
  // controller runs over the title to end it.
  end_hold_when_quiet(holdFrames, scp_modal_dialog_present() || world().exists<obj_kb_control>());
}

void obj_be_marrowfen_nest::on_draw(eng::Canvas& c) {
  const double top = y - panel_h() / 2;
  draw_online_heading(c, *this, top, Title);
  c.set_font(phone() ? "fnt_name" : "fnt_heading");
  c.text_outline(x, top + (phone() ? 125 : 135), SubTitle, 3, kBrown, 8);
  if (state == kBePageLogin && !scp_be_service_available()) {
    c.set_font("fnt_note");
    c.set_colour(kBrown, 1);
    c.text(x, top + 190, kBeNotAvailableText, 1, 1, panel_w() - 120);
  }
  if (state == kBePageLoggedIn) draw_online_address(c, *this, panel_w(), panel_h(), global.be_email);
}

void obj_be_marrowfen_nest::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_be_async, obj_btn_close>();
  remove_login_page();
  remove_logged_in_page();
  scp_keyboard_register_ok("BE Login Email", nullptr);
  scp_keyboard_register_ok("BE Login Password", nullptr);
  global.be_password.clear();
  global.menuArea = "Title Screen";
  global.gameIsPaused = 0;
  scp_data_save("options");
}

void scp_be_page_start(obj_be_marrowfen_nest& self, const std::string& page) {
  eng::World& w = self.world();
  const int front = self.depth() - 2;
  const double x = self.x, y = self.y;
  const double k = phone() ? 1.15 : 1;  // the phone column is taller
  if (page == kBePageLogin) {
    self.state = kBePageLogin;
    self.SubTitle = "Login";
    global.menuArea = "BE Marrowfen Nest";
    // Phones take text through the platform's dialog, desktops through the on-screen keyboard.
    auto field = [&](double fy) -> obj_be_login_input& {
      if (phone()) return w.create<obj_be_login_input_mobile>(x, fy, front);
      return w.create<obj_be_login_input_desktop>(x, fy, front);
    };
    if (phone()) {
      w.create<obj_be_login_control>(x, y, front);
      global.asyncStringEmail = -1;
      global.asyncStringPword = -1;
    }
    obj_be_login_input& email = field(y - 90 * k);
    email.state = "EMAIL";
    email.exampleString = kEmailExample;
    email.displayHash = 0;
    obj_be_login_input& pword = field(y + 20 * k);
    pword.state = "PASSWORD";
    pword.exampleString = "PASSWORD";
    pword.displayHash = 1;
    if (phone()) {
      w.create<obj_be_login_mobile>(x, y + 140 * k, front);
      w.create<obj_be_register_mobile>(x, y + 250 * k, front);
    } else {
      w.create<obj_be_login_desktop>(x, y + 140 * k, front);
      w.create<obj_be_register_desktop>(x, y + 250 * k, front);
    }
  } else if (page == kBePageLoggedIn) {
    self.state = kBePageLoggedIn;
    self.SubTitle = "Logged In";
    global.menuArea = "BE Logged In";
    remove_login_page();
    create_once<obj_be_btn_sync>(x, y - 105 * k, front);
    create_once<obj_be_btn_backup>(x, y + 5 * k, front);
    create_once<obj_be_btn_bank>(x, y + 115 * k, front);
    create_once<obj_be_btn_gift>(x, y + 225 * k, front);
    create_once<obj_be_btn_logout>(x + panel_w() / 2 - 150, y + panel_h() / 2 - 70, front);
  }
}

// ---- fields ----

void obj_be_login_input::on_create() {
  obj_generic_btn::on_create();
  sprite_index = phone() ? "spr_panel_500x84" : "spr_panel_560x90";
  image_speed = 0;
}

std::string obj_be_login_input::shown_text() const {
  if (textString.empty()) return exampleString;
  return displayHash == 1 ? scp_string_convert_all_chars(textString, "*") : textString;
}

void obj_be_login_input_desktop::on_left_release() {
  // The release that dismisses an alert, or lands while the keyboard is up, opens nothing.
  if (global.buttonsPause != 0 || global.gameIsPaused != 0) return;
  if (state == "EMAIL")
    scp_input_desktop("BE Login Email", "Enter Email", kEmailExample, 0, this);
  else
    scp_input_desktop("BE Login Password", "Enter Password", "******", 1, this);
}

void obj_be_login_input::on_draw(eng::Canvas& c) {
  draw_self(c, 0);
  c.set_font("fnt_text");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(textString.empty() ? eng::make_colour(150, 140, 130) : kBrown, 1);
  c.text(x, y, shown_text());
}

void obj_be_login_input_mobile::on_left_release() {
  // One dialog at a time: a tap while one is open opens no second.
  if (global.checkIsInputOpen != 0) return;
  const bool email = state == "EMAIL";
  const int id = platform::text_dialog_open(email ? "Enter Email" : "Enter Password", "", !email);
  (email ? global.asyncStringEmail : global.asyncStringPword) = id;
  global.checkIsInputOpen = 1;
}

void obj_be_login_control::on_async(const eng::AsyncEvent& e) {
  if (e.kind != platform::kDialogEvent) return;
  const bool email = e.id == global.asyncStringEmail;
  if (!email && e.id != global.asyncStringPword) return;
  // A cancelled dialog or an empty text keeps what was typed before.
  if (e.status == 1 && !e.result.empty()) take_text(email ? "EMAIL" : "PASSWORD", e.result);
  global.checkIsInputOpen = 0;
}

// ---- buttons ----

void obj_be_btn::on_create() {
  obj_generic_btn::on_create();
  sprite_index = look();
}

void obj_be_btn::on_left_release() {
  if (global.gameIsPaused != 0 || global.menuArea != page_area() || scp_modal_dialog_present()) return;
  if (!may_act()) return;
  act();
}

void obj_be_account_btn::act() { send_account_request(logs_in()); }

bool obj_be_account_btn::may_act() const { return !on_phone() || global.checkIsInputOpen == 0; }

void obj_be_account_btn::on_destroy() {
  if (!on_phone()) world().destroy_all<obj_online_loading>();
}

void obj_be_btn_closed::act() {
  scp_snd_btn_click();
  scp_log(logged());
  scp_display_message(std::string(service()) + " is currently under maintenance.");
}

void obj_be_btn_gift::act() {
  scp_snd_btn_click();
  scp_log("Gift Button Clicked");
  if (obj_be_async* h = holder()) scp_be_give_gifts(*h);
}

bool obj_be_btn_logout::may_act() const { return !world().exists<obj_online_loading>(); }

void obj_be_btn_logout::act() {
  scp_log("Log Out Clicked");
  scp_pause_click_delay();
  scp_btn_menu_actions();
}

// ---- log-in and gifts ----

void scp_be_login_step(obj_be_async& self, const std::string& ownerId) {
  if (auto* screen = self.world().find<obj_be_marrowfen_nest>()) scp_be_page_start(*screen, kBePageLoggedIn);
  global.be_ownerId = ownerId;
  // The owner id goes into the where clause: only a plain id may, so that no
  // quote in it can change the query.
  if (!scp_be_plain_id(ownerId)) {
    scp_log("The account's owner id is not a plain id; no gifts are asked for.");
    return;
  }
  scp_be_data_get(self, "GIFTS", "20", "0", "", "ownerId = '" + ownerId + "' and received = 'FALSE'");
}

void scp_be_gifts_rebuild(const JsonValue::List& rows) {
  static const char* const kKeys[] = {"objectId", "itemID", "type", "quantity", "received", "notes"};
  eng::Table& t = global.giftArray;
  t.clear();
  t.set(0, 0, 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    const JsonValue& row = rows[i];
    for (int col = 0; col < 6; ++col) {
      const JsonValue& v = row[kKeys[col]];
      eng::Value cell = 0;
      if (v.is_number())
        cell = v.number();
      else if (v.is_text())
        cell = v.text();
      else if (!v.is_null())
        cell = v.to_display();
      t.set(static_cast<int>(i), col, cell);
    }
  }
}

void scp_be_give_gifts(obj_be_async& self) {
  eng::Table& g = global.giftArray;
  const eng::Value& first = g.get(0, 0);
  if (first.is_real() && first.real() == 0) {
    scp_display_message("No gifts available right now.");
    return;
  }
  // One claim at a time: its answer decides whether the gift is given.
  if (self.claimRow >= 0) {
    scp_log("A gift claim is under way.");
    return;
  }
  const std::vector<std::string> claimed = scp_be_claimed_gifts();
  for (int r = 0; r < g.height(); ++r) {
    if (g.str(r, GIFT_RECEIVED) != "FALSE") continue;
    const std::string id = g.get(r, GIFT_OBJECT_ID).to_string();
    if (is_claimed(claimed, id)) {
      scp_log("Gift " + id + " was received before; it is not given again.");
      g.set(r, GIFT_RECEIVED, "TRUE");
      continue;
    }
    const std::string why = unclaimable(g, r);
    if (!why.empty()) {
      scp_log("Gift " + id + " is left unclaimed: " + why + ".");
      g.set(r, GIFT_RECEIVED, kGiftNotClaimed);
      continue;
    }
    // The update only changes a row still waiting; the gift is given when it answers.
    self.claimRow = r;
    self.claimId = id;
    JsonValue body = JsonValue::object();
    body.set("notes", "Attempted");
    body.set("received", "TRUE");
    scp_be_data_update(self, "GIFTS", id, std::move(body), std::string("received = 'FALSE'"));
    return;
  }
  bool all = g.height() > 0;
  for (int r = 0; r < g.height(); ++r)
    if (g.str(r, GIFT_RECEIVED) != "TRUE") all = false;
  scp_display_message(all ? "All gifts received." : "No gifts available right now.");
}

void scp_be_gift_claim_answer(obj_be_async& self, bool ok, bool tell) {
  if (self.claimRow < 0) return;
  const int r = self.claimRow;
  const std::string id = self.claimId;
  self.claimRow = -1;
  self.claimId.clear();
  eng::Table& g = global.giftArray;
  if (g.get(r, GIFT_OBJECT_ID).to_string() != id) return;  // the table was rebuilt meanwhile
  if (!ok) {
    scp_log("Gift " + id + " could not be claimed; it waits for the next log-in.");
    g.set(r, GIFT_RECEIVED, kGiftNotClaimed);
    if (tell) scp_display_message(kClaimFailedText);
    return;
  }
  std::vector<std::string> claimed = scp_be_claimed_gifts();
  g.set(r, GIFT_RECEIVED, "TRUE");
  g.set(r, GIFT_NOTES, "Attempted");
  if (is_claimed(claimed, id)) {
    scp_log("Gift " + id + " was received before; it is not given again.");
    return;
  }
  claimed.push_back(id);
  save_claimed(claimed);
  const std::string why = gives_nothing(g, r);
  if (!why.empty()) {
    scp_log("Gift " + id + " gives nothing (" + why + "); it is marked received.");
    return;
  }
  grant(g, r);
}

}  // namespace game
