// The cloud screen.
#include "game/online/cloud_screen.h"

#include <cstdlib>

#include "engine/canvas.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/keyboard.h"
#include "game/frame/log.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/online/cloud_gifts_bank.h"
#include "game/online/cloud_runners.h"
#include "game/saves/sections.h"
#include "platform/cloud.h"

namespace game {

namespace {

constexpr const char* kDiscontinued =
    "Pimby Bird Cloud will be soon be discontinued . Please withdraw all feathers and data before then to prevent "
    "loss. We are working on a replacement service which will be available soon. Thank you.";

bool phone() { return global.desktopMode == 0; }
double panel_w() { return phone() ? 600 : 860; }
double panel_h() { return phone() ? 900 : 700; }

obj_options_cloud* screen() { return eng::world().find<obj_options_cloud>(); }

obj_cloud_btn& make_btn(const std::string& kind, const char* sprite, double x, double y) {
  auto& b = eng::world().create<obj_cloud_btn>(x, y, -1010);
  b.kind = kind;
  b.sprite_index = sprite;
  return b;
}

bool has_btn(const std::string& kind) {
  bool found = false;
  eng::world().for_each<obj_cloud_btn>([&](obj_cloud_btn& b) { found = found || b.kind == kind; });
  return found;
}

void destroy_btns(std::initializer_list<const char*> kinds) {
  eng::world().for_each<obj_cloud_btn>([&](obj_cloud_btn& b) {
    for (const char* k : kinds)
      if (b.kind == k) b.destroy();
  });
}

// The game's identity at the hosted backend: settings, empty unless given.
std::string setting(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Saves the player once; nothing waits for it.
void save_player(eng::Instance& as) {
  platform::cloud_entity_save(platform::cloud_player_current(), as.id(), [](platform::CloudEntityRef) {},
                              [](const std::string&, int) { scp_log("Upload Error"); });
}

}  // namespace

void obj_options_cloud::on_create() {
  sprite_index = phone() ? "spr_panel_600x900" : "spr_be_panel";
  image_speed = 0;
  global.menuArea = "Cloud";
  scp_display_message(kDiscontinued);
  eng::World& w = world();
  w.destroy_all<obj_btn_close>();
  w.create<obj_btn_close>(x + panel_w() / 2 - 50, y - panel_h() / 2 + 50, depth() - 1);
  global.checkIsInputOpen = 0;
  if (!platform::cloud_running())
    platform::cloud_init(setting("PELLOWICK_CLOUD_GAME_ID"), setting("PELLOWICK_CLOUD_GAME_KEY"), global.verNo);
  platform::cloud_logout();
  email = global.emailString;
  make_btn("login", "spr_btn_Log_in", x, y);
  scp_keyboard_register_ok("Cloud", [](const std::string& text) {
    if (obj_options_cloud* s = screen()) s->login(text.substr(0, 30));
  });
  if (global.stayLoggedIn == 1 && !global.emailString.empty()) login(global.emailString);
}

void obj_options_cloud::login(const std::string& address) {
  email = address;
  global.emailString = address;
  destroy_btns({"login"});
  scp_online_loading_show(*this, global.midPosX, global.midPosY);
  platform::cloud_login_email(
      address, id(),
      [](platform::CloudEntityRef player) {
        obj_options_cloud* s = screen();
        if (!s) return;
        destroy_named("obj_online_loading");
        s->loggedIn = 1;
        s->errorMessage.clear();
        scp_cloud_fill_gift_fields(player, kCloudGiftCount);
        for (const char* f : {"BankFeatherN", "BankFeatherS"})
          if (!platform::cloud_entity_has(player, f)) platform::cloud_entity_set(player, f, 0);
        s->bankFeatherN = scp_cloud_balance(platform::cloud_entity_get(player, "BankFeatherN")).value_or(0);
        s->bankFeatherS = scp_cloud_balance(platform::cloud_entity_get(player, "BankFeatherS")).value_or(0);
        save_player(*s);
        scp_cloud_create_main_btns();
      },
      [](const std::string& text, int, bool) {
        obj_options_cloud* s = screen();
        if (!s) return;
        destroy_named("obj_online_loading");
        s->errorMessage = text;
        make_btn("login", "spr_btn_Log_in", s->x, s->y);
      });
}

void obj_options_cloud::on_async(const eng::AsyncEvent& e) { platform::cloud_dispatch(e); }

void obj_options_cloud::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  draw_self(c);
  const double top = y - panel_h() / 2;
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, 1);
  c.set_font(phone() ? "fnt_heading" : "fnt_title");
  c.text_outline(x, top + 70, kCloudTitle, 3, kBrown, 8);
  c.set_font("fnt_note");
  c.set_colour(kBrown, 1);
  if (!loggedIn && !errorMessage.empty()) c.text(x, y + 90, errorMessage, 1, 1, 480);
  if (!loggedIn && errorMessage.empty()) c.text(x, y - 110, "Enter your email to access your cloud storage.", 1, 1, 480);
  const char* done = nullptr;
  world().for_each<obj_cloud_runner>([&](obj_cloud_runner& r) {
    if (r.outcome != CloudOutcome::kDone) return;
    if (dynamic_cast<obj_cloud_uploader*>(&r)) done = kCloudUploadText;
    if (dynamic_cast<obj_cloud_downloader*>(&r)) done = kCloudDownloadText;
    if (dynamic_cast<obj_cloud_downloader_sync*>(&r)) done = kCloudSyncText;
  });
  if (done) c.text(x, y + 150, done, 1, 1, 380);
  if (loggedIn) {
    c.set_font("fnt_small");
    c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
    c.text(x - panel_w() / 2 + 50, y + panel_h() / 2 - 70, email, 1, 1, 260);
  }
}

void obj_options_cloud::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_cloud_bank>();
  w.destroy_all<obj_cloud_btn>();
  w.destroy_all<obj_cloud_runner>();
  w.destroy_all<obj_btn_close>();
  w.destroy_all<obj_kb_control>();
  global.menuArea = "Title Screen";
  global.gameIsPaused = 0;
  global.emailString = email;
  scp_data_save("options");
  scp_keyboard_register_ok("Cloud", nullptr);
  platform::cloud_logout();
}

void scp_cloud_create_main_btns() {
  obj_options_cloud* s = screen();
  if (!s) return;
  const double cx = global.midPosX, cy = global.midPosY;
  if (!has_btn("sync")) make_btn("sync", "spr_btn_Sync", cx, cy - 150);
  if (!has_btn("backup")) make_btn("backup", "spr_btn_Backup", cx, cy - 50);
  if (!has_btn("bank")) make_btn("bank", "spr_btn_Bank", cx, cy + 50);
  if (!has_btn("gift")) make_btn("gift", "spr_btn_Gift", cx, cy + 150);
  if (!has_btn("logout")) make_btn("logout", "spr_btn_Log_out", cx + 180, cy + 240);
}

void obj_cloud_btn::on_left_release() {
  if (global.gameIsPaused != 0 || scp_modal_dialog_present()) return;
  const bool main_page = global.menuArea == "Cloud";
  eng::World& w = world();
  const double cx = global.midPosX, cy = global.midPosY;
  if (kind == "login") {
    scp_input_desktop("Cloud", "Enter Email", "name@example.com", 0);
  } else if (kind == "sync" && main_page) {
    scp_snd_btn_click();
    destroy_btns({"sync", "backup", "gift", "bank"});
    w.destroy_all<obj_cloud_runner>();
    w.create<obj_cloud_downloader_sync>(cx, cy, -1100);
  } else if (kind == "backup" && main_page) {
    scp_snd_btn_click();
    global.menuArea = "Cloud - Backup";
    destroy_btns({"sync", "backup", "gift", "bank"});
    make_btn("upload", "spr_btn_Upload", cx - 110, cy + 20);
    make_btn("download", "spr_btn_Download", cx + 110, cy + 20);
  } else if (kind == "bank" && main_page) {
    scp_snd_btn_click();
    global.menuArea = "Cloud - Bank";
    destroy_btns({"sync", "backup", "gift", "bank"});
    w.create<obj_cloud_bank>(cx, cy, -1005);
  } else if ((kind == "deposit" || kind == "withdraw") && global.menuArea == "Cloud - Bank" &&
             !scp_cloud_bank_busy()) {
    scp_snd_btn_click();
    if (auto* b = w.find<obj_cloud_bank>()) b->page(kind == "deposit" ? "Deposit" : "Withdraw");
  } else if ((kind == "deposit_action" || kind == "withdraw_action") && !scp_cloud_bank_busy() &&
             !w.exists<obj_online_loading>()) {
    auto* b = w.find<obj_cloud_bank>();
    if (!b) return;
    scp_snd_btn_click();
    PromptContext ctx;
    ctx.deposit_num_n = b->pad.deposit_num_n;
    ctx.deposit_num_s = b->pad.deposit_num_s;
    ctx.withdraw_num_n = b->pad.withdraw_num_n;
    ctx.withdraw_num_s = b->pad.withdraw_num_s;
    scp_basic_prompt(kind == "deposit_action" ? "Bank Deposit" : "Bank Withdraw", ctx);
  } else if (kind == "gift" && main_page) {
    scp_snd_btn_click();
    if (obj_options_cloud* s = screen()) scp_cloud_give_gifts(*s);
  } else if (kind == "logout" && main_page && !w.exists<obj_online_loading>()) {
    platform::cloud_logout();
    global.menuArea = "Title Screen";
    w.destroy_all<obj_options_cloud>();
    platform::cloud_shutdown();
    scp_display_message("You have now been logged out.");
    global.emailString.clear();
    global.stayLoggedIn = 0;
    scp_data_save("options");
  } else if ((kind == "upload" || kind == "download") && global.menuArea == "Cloud - Backup") {
    scp_snd_btn_click();
    scp_basic_prompt(kind == "upload" ? "Cloud - Upload" : "Cloud - Download");
  }
}

// ---- the bank ----

void obj_cloud_bank::on_create() { page("Bank"); }

void obj_cloud_bank::page(const std::string& kind) {
  eng::World& w = world();
  obj_options_cloud* s = screen();
  pad.start(global.feathers, global.sfeathers, s ? s->bankFeatherN : 0, s ? s->bankFeatherS : 0, global.maxFeathers);
  state = kind;
  w.destroy_all<obj_cloud_btn_num>();
  w.destroy_all<obj_cloud_btn_deposit_action>();
  w.destroy_all<obj_cloud_btn_withdraw_action>();
  destroy_btns({"deposit", "withdraw"});
  if (kind == "Bank") {
    make_btn("deposit", "spr_btn_Deposit", x, y + 70);
    make_btn("withdraw", "spr_btn_Withdraw", x, y + 160);
    return;
  }
  global.menuArea = kind == "Deposit" ? "Cloud - Bank Deposit" : "Cloud - Bank Withdraw";
  if (kind == "Deposit") {
    auto& a = w.create<obj_cloud_btn_deposit_action>(global.midPosX, global.midPosY + 160, -1010);
    a.kind = "deposit_action";
    a.sprite_index = "spr_btn_Deposit";
  } else {
    auto& a = w.create<obj_cloud_btn_withdraw_action>(global.midPosX, global.midPosY + 160, -1010);
    a.kind = "withdraw_action";
    a.sprite_index = "spr_btn_Withdraw";
  }
  const std::pair<const char*, double> rows[] = {{"Normal", -100}, {"Shiny", 50}};
  for (auto [what, dy] : rows)
    for (const char* sign : {"-", "+"}) {
      auto& b = w.create<obj_cloud_btn_num>(x + (sign[0] == '-' ? -145 : 145), y + dy, -1010);
      b.state = kind + " " + what + " " + sign;
      b.sprite_index = sign[0] == '-' ? "spr_btn_-" : "spr_btn_+";
    }
}

void obj_cloud_bank::on_draw(eng::Canvas& c) {
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, 1);
  c.set_font("fnt_heading");
  const double dx = phone() ? 140 : 200;
  if (state == "Bank") {
    c.text_outline(x - dx, y - 150, "Wallet", 3, kBrown, 8);
    c.text_outline(x + dx, y - 150, "Bank", 3, kBrown, 8);
    c.set_font("fnt_note");
    c.set_colour(kBrown, 1);
    c.text(x - dx, y - 90, string_thousands(pad.wallet_nf) + " Feathers", 1, 1, 260);
    c.text(x - dx, y - 40, string_thousands(pad.wallet_sf) + " Shiny", 1, 1, 260);
    c.text(x + dx, y - 90, string_thousands(pad.balance_nf) + " Feathers", 1, 1, 260);
    c.text(x + dx, y - 40, string_thousands(pad.balance_sf) + " Shiny", 1, 1, 260);
    return;
  }
  const bool dep = state == "Deposit";
  c.text_outline(x, y - 205, dep ? "Deposit" : "Withdraw", 3, kBrown, 8);
  c.set_font("fnt_note");
  c.set_colour(kBrown, 1);
  const double left[2] = {dep ? pad.wallet_nf : pad.balance_nf, dep ? pad.wallet_sf : pad.balance_sf};
  const double amount[2] = {dep ? pad.deposit_num_n : pad.withdraw_num_n, dep ? pad.deposit_num_s : pad.withdraw_num_s};
  const double rows[2] = {-100, 50};
  for (int i = 0; i < 2; ++i) {
    c.text(x, y + rows[i] - 50, string_thousands(left[i]) + (i ? " Shiny left" : " Feathers left"), 1, 1, 220);
    c.set_font("fnt_heading");
    c.text(x, y + rows[i] + 10, string_thousands(amount[i]), 1, 1, 220);
    c.set_font("fnt_note");
  }
}

void obj_cloud_bank::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_cloud_btn_num>();
  w.destroy_all<obj_cloud_btn_deposit_action>();
  w.destroy_all<obj_cloud_btn_withdraw_action>();
  destroy_btns({"deposit", "withdraw"});
}

void obj_cloud_btn_num::on_step() {
  obj_generic_btn::on_step();
  addBy = scp_cloud_pad_step(addCount);
  eng::World& w = world();
  const bool held = w.input().left_down && pointer_inside();
  if (!held) {
    addCount = 0;
    return;
  }
  if (global.gameIsPaused != 0 || scp_modal_dialog_present() || scp_cloud_bank_busy()) return;
  if (auto* b = w.find<obj_cloud_bank>())
    if (b->pad.act(state, addBy)) scp_snd_btn_click();
  ++addCount;
}

void install_cloud_screen() {
  ScreenRegistration r;
  r.type = "obj_options_cloud";
  r.make = [](double x, double y, int depth) -> eng::Instance* {
    return &eng::world().create<obj_options_cloud>(x, y, depth);
  };
  auto start = [](bool upload) {
    destroy_btns({"upload", "download"});
    eng::world().destroy_all<obj_cloud_runner>();
    if (upload)
      eng::world().create<obj_cloud_uploader>(global.midPosX, global.midPosY, -1100);
    else
      eng::world().create<obj_cloud_downloader>(global.midPosX, global.midPosY, -1100);
  };
  auto bank = [](bool deposit) {
    obj_options_cloud* s = screen();
    auto* b = eng::world().find<obj_cloud_bank>();
    if (!s || !b) return;
    CloudBankRequest r;
    r.deposit = deposit;
    r.normal = deposit ? b->pad.deposit_num_n : b->pad.withdraw_num_n;
    r.shiny = deposit ? b->pad.deposit_num_s : b->pad.withdraw_num_s;
    r.expectN = s->bankFeatherN;
    r.expectS = s->bankFeatherS;
    r.key = platform::cloud_fresh_key();
    scp_online_loading_show(*s, global.midPosX, global.midPosY);
    scp_cloud_bank_send(*s, r, [](bool, double, double) {
      // Either outcome ends the visit, as the alert says.
      destroy_named("obj_online_loading");
      global.menuArea = "Title Screen";
      eng::world().destroy_all<obj_cloud_bank>();
      eng::world().destroy_all<obj_options_cloud>();
    });
  };
  r.answers = {{"Cloud - Upload", [start](obj_basic_prompt_yes&) { start(true); }},
               {"Cloud - Download", [start](obj_basic_prompt_yes&) { start(false); }},
               {"Bank Deposit", [bank](obj_basic_prompt_yes&) { bank(true); }},
               {"Bank Withdraw", [bank](obj_basic_prompt_yes&) { bank(false); }}};
  scp_register(std::move(r));
  navigation_hooks().cloud_create_main_btns = [] { scp_cloud_create_main_btns(); };
  navigation_hooks().cloud_bank_back = [](const std::string&) {
    if (auto* b = eng::world().find<obj_cloud_bank>()) b->page("Bank");
  };
}

}  // namespace game
