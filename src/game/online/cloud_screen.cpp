// The cloud screen.
#include "game/online/cloud_screen.h"

#include <cstdlib>
#include <tuple>

#include "engine/canvas.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/keyboard.h"
#include "game/frame/log.h"
#include "game/frame/navigation.h"
#include "game/frame/quiet_hold.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/meta/options.h"
#include "game/online/cloud_gifts_bank.h"
#include "game/online/cloud_runners.h"
#include "game/online/panel.h"
#include "game/saves/sections.h"
#include "platform/cloud.h"
#include "platform/text_dialog.h"

namespace game {

namespace {

bool phone() { return global.desktopMode == 0; }
// Layout, not just looks, hangs on these sizes: the heading, the address line and the help icon
// are placed from them. On a phone the icon lands at x + 600/2 - 60 = x + 240 and y + 820/2 - 60 =
// y + 350; on a desktop at x + 370 and y + 290.
double panel_w() { return phone() ? 600 : 860; }
double panel_h() { return phone() ? 820 : 700; }

// Null once the screen has closed. Callbacks that may run late call this again instead of keeping
// a pointer, and give up on null.
obj_options_cloud* screen() { return eng::world().find<obj_options_cloud>(); }

template <class T>
T& make(const std::string& kind, const char* sprite, double x, double y, int depth) {
  // The kind and the sprite are set only after create returns, so code that runs inside create
  // can't rely on either.
  auto& b = eng::world().create<T>(x, y, depth);
  b.kind = kind;
  b.sprite_index = sprite;
  return b;
}

// Each control of the screen has a type of its own, by kind.
obj_cloud_btn& make_btn(const std::string& kind, const char* sprite, double x, double y, int depth = -1010) {
  // Kind and type must stay paired. The release handler branches mostly on the kind, while the
  // back steps destroy by type name and log-in finds its button as objLoginEmail. A kind missing
  // from this list falls through to a plain obj_cloud_btn, which those lookups would miss.
  if (kind == "login") return make<objLoginEmail>(kind, sprite, x, y, depth);
  if (kind == "logout") return make<objLogout>(kind, sprite, x, y, depth);
  if (kind == "sync") return make<obj_cloud_btn_sync>(kind, sprite, x, y, depth);
  if (kind == "backup") return make<obj_cloud_btn_backup>(kind, sprite, x, y, depth);
  if (kind == "bank") return make<obj_cloud_btn_bank>(kind, sprite, x, y, depth);
  if (kind == "gift") return make<obj_cloud_btn_gift>(kind, sprite, x, y, depth);
  if (kind == "upload") return make<obj_cloud_btn_upload>(kind, sprite, x, y, depth);
  if (kind == "download") return make<obj_cloud_btn_download>(kind, sprite, x, y, depth);
  if (kind == "deposit") return make<obj_cloud_btn_deposit>(kind, sprite, x, y, depth);
  if (kind == "withdraw") return make<obj_cloud_btn_withdraw>(kind, sprite, x, y, depth);
  if (kind == "deposit_action") return make<obj_cloud_btn_deposit_action>(kind, sprite, x, y, depth);
  if (kind == "withdraw_action") return make<obj_cloud_btn_withdraw_action>(kind, sprite, x, y, depth);
  if (kind == "sync_ok") return make<obj_cloud_btn_sync_ok>(kind, sprite, x, y, depth);
  if (kind == "backup_ok") return make<obj_cloud_btn_backup_ok>(kind, sprite, x, y, depth);
  if (kind == "stay") return make<objLoginEmailAgain>(kind, sprite, x, y, depth);
  if (kind == "sync_dont") return make<obj_cloud_btn_sync_dont>(kind, sprite, x, y, depth);
  if (kind == "backup_dont") return make<obj_cloud_btn_backup_dont>(kind, sprite, x, y, depth);
  return make<obj_cloud_btn>(kind, sprite, x, y, depth);
}

bool has_btn(const std::string& kind) {
  bool found = false;
  eng::world().for_each<obj_cloud_btn>([&](obj_cloud_btn& b) { found = found || b.kind == kind; });
  return found;
}

// Kinds with no control on the page are passed over, so a caller may list more than are present,
// as the warnings do when they close.
void destroy_btns(std::initializer_list<const char*> kinds) {
  eng::world().for_each<obj_cloud_btn>([&](obj_cloud_btn& b) {
    for (const char* k : kinds)
      if (b.kind == k) b.destroy();
  });
}

// Hiding keeps a control and its fields alive. Log-in uses this so that a failed attempt can bring
// the same button back with its address and an error text.
void show_btns(std::initializer_list<const char*> kinds, bool on) {
  eng::world().for_each<obj_cloud_btn>([&](obj_cloud_btn& b) {
    for (const char* k : kinds)
      if (b.kind == k) b.visible = on;
  });
}

// Saves the player once; nothing waits for it but the failure's log line. The
// answer goes to the screen, which hands cloud answers on: a control or a
// warning would drop it unread, and the request would stay open for good.
void save_player(eng::Instance& as) {
  // With no screen open, the caller's own id takes the answer instead.
  obj_options_cloud* s = screen();
  platform::cloud_entity_save(platform::cloud_player_current(), s ? s->id() : as.id(),
                              [](platform::CloudEntityRef) {},
                              [](const std::string&, int) { scp_log("Upload Error"); });
}

// The gift fields a control fills at its creation (the first `count`), then the player is saved.
void fill_gifts_and_save(eng::Instance& as, int count) {
  // The fields go into the record before the save is sent; the other way round the save would
  // leave without them.
  scp_cloud_fill_gift_fields(platform::cloud_player_current(), count);
  save_player(as);
}
constexpr int kSyncGiftFields = 22;

// The balances at log-in: missing fields are added as 0 and the player saved once.
void bank_setup(obj_options_cloud& s) {
  // A field that is absent is written as 0 before the balances are read. The flag gathers both
  // fields into one save after the loop, so a record that already has the two sends no request. A
  // value that scp_cloud_balance can't turn into a number is held as 0 on the screen.
  platform::CloudEntityRef player = platform::cloud_player_current();
  bool added = false;
  for (const char* f : {"BankFeatherN", "BankFeatherS"})
    if (!platform::cloud_entity_has(player, f)) {
      platform::cloud_entity_set(player, f, 0);
      added = true;
    }
  s.bankFeatherN = scp_cloud_balance(platform::cloud_entity_get(player, "BankFeatherN")).value_or(0);
  s.bankFeatherS = scp_cloud_balance(platform::cloud_entity_get(player, "BankFeatherS")).value_or(0);
  if (added) save_player(s);
}

void start_sync() {
  destroy_btns({"sync", "backup", "gift", "bank"});
  // An earlier runner goes before the new one is made: on_draw shows the text of any runner that
  // ended with kDone, so a leftover would announce an old result during the new run.
  eng::world().destroy_all<obj_cloud_runner>();
  eng::world().create<obj_cloud_downloader_sync>(global.midPosX, global.midPosY, -1100);
}

void open_backup_page() {
  const double cx = global.midPosX, cy = global.midPosY;
  // The Upload and Download buttons answer a press only in this area, and the back step for the
  // page is registered under the same name, so the three strings must agree.
  global.menuArea = "Cloud - Backup";
  destroy_btns({"sync", "backup", "gift", "bank"});
  // A phone's narrower panel spaces the two a little wider, so their wide labels don't touch.
  const double dx = phone() ? 125 : 110;
  make_btn("upload", "spr_btn_Upload", cx - dx, cy + 20);
  make_btn("download", "spr_btn_Download", cx + dx, cy + 20);
}

// The help icon of the logged-out page.
uint64_t g_help = 0;
// Registers the reset at start-up; the bool exists only to give that call a place to run. Without
// it an id from before a registry reset would be kept.
const bool kHelpReset = eng::add_registry_reset([] { g_help = 0; });

void destroy_help() {
  // The icon is looked up by id because it may have been destroyed elsewhere; a stale id then
  // finds nothing, where a kept pointer would dangle.
  if (eng::Instance* i = eng::world().by_id(g_help)) i->destroy();
  g_help = 0;
}

}  // namespace

void obj_options_cloud::on_create() {
  sprite_index = phone() ? "spr_panel_600x820" : "spr_be_panel";
  image_speed = 0;
  global.menuArea = "Cloud";
  scp_display_message(kCloudDiscontinued);
  eng::World& w = world();
  open_online_panel(*this, panel_w(), panel_h());
  scp_cloud_start_client();
  // Each visit starts logged out, even when a session was left open. The stay-logged-in path at
  // the end of this method then logs in afresh with the saved address.
  platform::cloud_logout();
  make_btn("stay", "spr_cloud_stay_logged_in", x, y + 80);
  make_btn("login", "spr_btn_Log_in", x, y);
  email = global.emailString;
  destroy_help();
  auto& help = w.create<obj_question>(x + panel_w() / 2 - 60, y + panel_h() / 2 - 60, depth() - 10);
  help.message = kCloudHelp;
  g_help = help.id();
  // The desktop keyboard's answer arrives here, cut to its first 30 characters. The handler
  // outlives this call, so it looks the screen up again, and on_destroy clears the registration.
  scp_keyboard_register_ok("Cloud", [](const std::string& text) {
    if (obj_options_cloud* s = screen()) s->login(text.substr(0, 30));
  });
  // This has to come last: login hides the log-in and stay controls and gives the button its
  // address, so both must already exist.
  if (global.stayLoggedIn == 1 && !global.emailString.empty()) login(global.emailString);
}

// Reached from the desktop keyboard, the phone's text dialog and the automatic log-in. The request
// carries this screen's id, so its answer comes back through on_async, which passes it to one of
// the two callbacks below.
void obj_options_cloud::login(const std::string& address) {
  email = address;
  global.emailString = address;
  if (auto* b = world().find<objLoginEmail>()) b->email = address;
  show_btns({"login", "stay"}, false);
  scp_online_loading_show(*this, global.midPosX, global.midPosY);
  platform::cloud_login_email(
      address, id(),
      [](platform::CloudEntityRef) {
        obj_options_cloud* s = screen();
        if (!s) return;
        destroy_named("obj_online_loading");
        // Making the Sync and Gift buttons also fills gift fields and saves the current player, so
        // it can happen only once log-in has succeeded. The balances are read next, with a save of
        // their own only if a field was missing.
        scp_cloud_create_main_btns();
        bank_setup(*s);
        s->loggedIn = 1;
        destroy_help();
        destroy_btns({"login", "stay"});
      },
      [](const std::string& text, int, bool) {
        obj_options_cloud* s = screen();
        if (!s) return;
        destroy_named("obj_online_loading");
        // The controls were only hidden, so the page returns as it was; the button draws the error
        // under itself until a phone's next dialog clears it.
        show_btns({"login", "stay"}, true);
        if (auto* b = s->world().find<objLoginEmail>()) b->errorMessage = text;
      });
}

void obj_options_cloud::on_step() {
  // Over the title no garden controller or options page ends the short hold
  // after a close (one the back step refused, say): the screen ends it after 5 quiet frames.
  if (instance_exists("obj_control") || instance_exists("obj_options")) return;
  // Any one of these four counts as not quiet: a modal dialog, the on-screen keyboard, the loading
  // sign or a prompt. holdFrames keeps the count from one step to the next.
  end_hold_when_quiet(holdFrames, scp_modal_dialog_present() || instance_exists("obj_kb_control") ||
                                      instance_exists("obj_online_loading") || instance_exists("obj_basic_prompt"));
}

// Answers to the log-in and to the player saves are addressed to the screen, and without this
// hand-over their callbacks would not run.
void obj_options_cloud::on_async(const eng::AsyncEvent& e) { platform::cloud_dispatch(e); }

void obj_options_cloud::on_draw(eng::Canvas& c) {
  draw_online_heading(c, *this, y - panel_h() / 2, kCloudTitle);
  c.set_font("fnt_note");
  c.set_colour(kBrown, 1);
  // A runner still at work, or one that failed, leaves this null and the page without a text. The
  // three runner types derive separately from obj_cloud_runner, so at most one of the casts below
  // fits a given runner.
  const char* done = nullptr;
  world().for_each<obj_cloud_runner>([&](obj_cloud_runner& r) {
    if (r.outcome != CloudOutcome::kDone) return;
    if (dynamic_cast<obj_cloud_uploader*>(&r)) done = kCloudUploadText;
    if (dynamic_cast<obj_cloud_downloader*>(&r)) done = kCloudDownloadText;
    if (dynamic_cast<obj_cloud_downloader_sync*>(&r)) done = kCloudSyncText;
  });
  if (done) c.text(x, y, done, 1, 1, 380);
  // A warning's panel stands over the page: the address waits until it goes.
  if (loggedIn && !world().exists<obj_cloud_warning>()) draw_online_address(c, *this, panel_w(), panel_h(), email);
}

void obj_options_cloud::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_cloud_warning, obj_cloud_bank, obj_cloud_btn, obj_cloud_runner>();
  destroy_help();
  w.destroy_all<obj_btn_close, obj_kb_control>();
  global.menuArea = "Title Screen";
  global.gameIsPaused = 0;
  // The address must be back in the global before the options are saved, since that save is what
  // keeps it for the next visit.
  global.emailString = email;
  scp_data_save("options");
  scp_keyboard_register_ok("Cloud", nullptr);
  platform::cloud_logout();
  // Whatever closed it, the player lands on the options front page when it was opened from there.
  if (instance_exists("obj_options")) scp_back_to_options("obj_options_cloud");
}

// Called after log-in and by the back steps from the Backup and Bank pages. The check before each
// button stops a second copy being laid over one that stayed, such as Log out, which those pages
// don't destroy.
void scp_cloud_create_main_btns() {
  obj_options_cloud* s = screen();
  if (!s) return;
  const double cx = global.midPosX, cy = global.midPosY;
  // The fill and the save belong to the making of the button, so they run again each time the
  // player returns from a page that had destroyed it.
  if (!has_btn("sync")) fill_gifts_and_save(make_btn("sync", "spr_btn_Sync", cx, cy - 150), kSyncGiftFields);
  if (!has_btn("backup")) make_btn("backup", "spr_btn_Backup", cx, cy - 50);
  if (!has_btn("bank")) make_btn("bank", "spr_btn_Bank", cx, cy + 50);
  if (!has_btn("gift")) fill_gifts_and_save(make_btn("gift", "spr_btn_Gift", cx, cy + 150), kCloudGiftCount);
  if (!has_btn("logout")) make_btn("logout", "spr_btn_Log_out", cx + (phone() ? 150 : 180), cy + 240);
}

// ---- the log-in button and the toggles ----

void objLoginEmail::on_draw(eng::Canvas& c) {
  obj_cloud_btn::on_draw(c);
  if (errorMessage.empty()) return;
  c.set_font("fnt_note");
  c.set_colour(kBrown, 1);
  c.set_align(eng::HAlign::Center, eng::VAlign::Top);
  c.text(x, y + 130, errorMessage, 1, 1, 480, 32);
}

void objLoginEmail::on_async(const eng::AsyncEvent& e) {
  if (e.kind != platform::kDialogEvent) return;
  // Any answer of a text dialog ends the input; only this button's confirmed one logs in.
  global.checkIsInputOpen = 0;
  // An id of 0 means that no dialog of this button is waiting, so an answer is never matched
  // against it. The id is cleared before the status is looked at, so a cancelled dialog is closed
  // off too.
  if (e.id != dialogId || dialogId == 0) return;
  dialogId = 0;
  if (e.status != 1) return;
  if (obj_options_cloud* s = screen()) s->login(e.result);
}

void objLogout::on_step() {
  obj_cloud_btn::on_step();
  // The Backup and Bank pages destroy the other front-page buttons but leave this one, so it hides
  // itself whenever the area isn't the front page. That covers an open warning as well.
  visible = global.menuArea == "Cloud";
}

// Returns the global option itself, so the release handler can write through it. Every kind but
// the two warning toggles falls to stayLoggedIn, which means the kind must be set before this is
// called.
int& obj_cloud_toggle::setting() const {
  if (kind == "sync_dont") return global.staySyncWarning;
  if (kind == "backup_dont") return global.stayBackupWarning;
  return global.stayLoggedIn;
}

void obj_cloud_toggle::on_create() {
  obj_cloud_btn::on_create();
  image_speed = 0;
}

void obj_cloud_toggle::on_draw(eng::Canvas& c) {
  // Read again at every draw, so the picture follows the option even when something else changes
  // it. The value is also the sprite's frame: 0 for off, 1 for any other setting.
  value = setting() ? 1 : 0;
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite(sprite_index, value, d);
}

// ---- the warnings ----

void obj_cloud_warning::on_draw(eng::Canvas& c) {
  draw_self(c);
  const double w = phone() ? 540 : 640;
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, 1);
  c.set_font("fnt_heading");
  c.text_outline(x, y - 240, dynamic_cast<obj_cloud_sync_warning*>(this) ? "Sync" : "Backup", 3, kBrown, 8);
  c.set_font("fnt_note");
  c.set_colour(kBrown, 1);
  c.set_align(eng::HAlign::Center, eng::VAlign::Top);
  c.text(x, y - 190, text, 1, 1, w - 80, 36);
}

// The controls are separate instances and would outlast the panel. Both warnings share this list,
// and whichever pair isn't there is skipped.
void obj_cloud_warning::on_destroy() {
  destroy_btns({"sync_ok", "sync_dont", "backup_ok", "backup_dont"});
}

namespace {

// A warning's panel, its OK and its toggle, the close button raised in front of them.
void open_warning(obj_cloud_warning& w, const char* area, const char* ok, const char* dont) {
  w.sprite_index = phone() ? "spr_panel_560x620" : "spr_panel_680x620";
  w.image_speed = 0;
  // Leaving the "Cloud" area also silences the front-page buttons, which stay on the page under
  // the panel but act only in that area.
  global.menuArea = area;
  // A lower depth is nearer the player. The warnings are created at -1020, so the OK and the
  // toggle stand at -1025 and the close button at -1030, all in front of the front-page buttons at
  // -1010.
  make_btn(ok, "spr_OK", w.x, w.y + 150, w.depth() - 5);
  make_btn(dont, "spr_cloud_skip_warning", w.x, w.y + 240, w.depth() - 5);
  w.world().for_each<obj_btn_close>([&](obj_btn_close& b) { b.set_depth(w.depth() - 10); });
}

}  // namespace

void obj_cloud_sync_warning::on_create() {
  text = "A sync joins the progress on this device with the progress your other devices have synced. Every bird, "
         "item, friend and badge keeps the better of the two.\n\nFeathers are not synced: the bank moves them.";
  open_warning(*this, "Cloud Sync Warning", "sync_ok", "sync_dont");
  // The OK fills the gift fields and saves the player, as the Sync button does.
  fill_gifts_and_save(*this, kSyncGiftFields);
}

void obj_cloud_backup_warning::on_create() {
  text = "Upload keeps a copy of this device's progress in the cloud in place of your last backup. Download puts "
         "your last backup on this device in place of its progress.\n\nFeathers are not part of a backup: the bank "
         "moves them.";
  open_warning(*this, "Cloud Backup Warning", "backup_ok", "backup_dont");
}

// One handler serves the controls by kind, with the toggles picked out by type. Most branches also
// demand a certain menuArea, so a button left over from another page does nothing when pressed.
void obj_cloud_btn::on_left_release() {
  if (global.gameIsPaused != 0 || scp_modal_dialog_present()) return;
  const bool main_page = global.menuArea == "Cloud";
  eng::World& w = world();
  const double cx = global.midPosX, cy = global.midPosY;
  if (kind == "login") {
    auto* me = dynamic_cast<objLoginEmail*>(this);
    if (!me || global.checkIsInputOpen != 0) return;
    // A phone opens a text dialog whose answer returns to this button's on_async by dialogId. A
    // desktop opens the input under the name "Cloud", whose answer goes to the handler registered
    // in the screen's on_create.
    if (phone()) {
      me->dialogId = platform::text_dialog_open(kCloudEmailPrompt, me->email);
      me->errorMessage.clear();
      global.checkIsInputOpen = 1;
    } else {
      scp_input_desktop("Cloud", "Enter Email", "name@example.com", 0);
    }
    show_btns({"stay"}, false);
  } else if (auto* t = dynamic_cast<obj_cloud_toggle*>(this)) {
    scp_snd_btn_click();
    t->value = t->setting() ? 0 : 1;
    t->setting() = t->value;
    scp_data_save("options");
  } else if (kind == "sync" && main_page) {
    scp_snd_btn_click();
    if (global.staySyncWarning == 1) start_sync();
    else w.create<obj_cloud_sync_warning>(cx, cy, -1020);
  } else if (kind == "sync_ok" && global.menuArea == "Cloud Sync Warning") {
    scp_snd_btn_click();
    // A closing warning doesn't restore the area, so it is put back here. The backup branch needs
    // no such line because open_backup_page sets its own area.
    global.menuArea = "Cloud";
    start_sync();
    w.destroy_all<obj_cloud_sync_warning>();
  } else if (kind == "backup" && main_page) {
    scp_snd_btn_click();
    if (global.stayBackupWarning == 1) open_backup_page();
    else w.create<obj_cloud_backup_warning>(cx, cy, -1020);
  } else if (kind == "backup_ok" && global.menuArea == "Cloud Backup Warning") {
    scp_snd_btn_click();
    open_backup_page();
    w.destroy_all<obj_cloud_backup_warning>();
  } else if (kind == "bank" && main_page) {
    scp_snd_btn_click();
    global.menuArea = "Cloud - Bank";
    destroy_btns({"sync", "backup", "gift", "bank"});
    w.create<obj_cloud_bank>(cx, cy, -1005);
  } else if ((kind == "deposit" || kind == "withdraw") && global.menuArea == "Cloud - Bank" &&
             !scp_cloud_bank_busy()) {
    scp_snd_btn_click();
    // page() destroys the Deposit and Withdraw buttons, this one included, so nothing after it may
    // touch the button.
    if (auto* b = w.find<obj_cloud_bank>()) b->page(kind == "deposit" ? "Deposit" : "Withdraw");
  } else if ((kind == "deposit_action" || kind == "withdraw_action") && !scp_cloud_bank_busy() &&
             !w.exists<obj_online_loading>()) {
    auto* b = w.find<obj_cloud_bank>();
    if (!b) return;
    scp_snd_btn_click();
    // The prompt gets copies of the amounts, but a Yes reads the pad again when it sends. The pad
    // must therefore not change while the question is open; the number buttons stop for a pause or
    // a modal dialog.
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
    // The screen takes its buttons with it, this one included, so the lines below use only globals
    // and free functions. The client is shut down after this because the screen's on_destroy still
    // calls cloud_logout.
    w.destroy_all<obj_options_cloud>();
    platform::cloud_shutdown();
    scp_display_message(kCloudLoggedOut);
    // Cleared after the screen is destroyed, since its on_destroy writes the address back into
    // this global and saves it. The second save then stores the empty address and the switched-off
    // stay option.
    global.emailString.clear();
    global.stayLoggedIn = 0;
    scp_data_save("options");
  } else if ((kind == "upload" || kind == "download") && global.menuArea == "Cloud - Backup") {
    // Nothing is transferred yet: the prompt's Yes starts the runner, through the answers
    // registered in install_cloud_screen.
    scp_snd_btn_click();
    scp_basic_prompt(kind == "upload" ? "Cloud - Upload" : "Cloud - Download");
  }
}

// ---- the bank ----

namespace {
// The two pad rows (normal above, shiny below), from the bank's centre.
constexpr double kPadRows[2] = {-100, 50};
}  // namespace

void obj_cloud_bank::on_create() { page("Bank"); }

// Switches between the "Bank", "Deposit" and "Withdraw" pages. The controls of every page are
// removed first, so any page can follow any other.
void obj_cloud_bank::page(const std::string& kind) {
  eng::World& w = world();
  obj_options_cloud* s = screen();
  // The pad starts over on each page from the wallet, the screen's balances and the feather limit,
  // so amounts chosen on the page before are dropped.
  pad.start(global.feathers, global.sfeathers, s ? s->bankFeatherN : 0, s ? s->bankFeatherS : 0, global.maxFeathers);
  state = kind;
  w.destroy_all<obj_cloud_btn_num, obj_cloud_btn_deposit_action, obj_cloud_btn_withdraw_action>();
  destroy_btns({"deposit", "withdraw"});
  if (kind == "Bank") {
    make_btn("deposit", "spr_btn_Deposit", x, y + 70);
    make_btn("withdraw", "spr_btn_Withdraw", x, y + 160);
    return;
  }
  // The "Bank" page has returned by now without touching the area, so whoever opens that page must
  // set "Cloud - Bank" itself.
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
  for (int row = 0; row < 2; ++row)
    for (const char* sign : {"-", "+"}) {
      auto& b = w.create<obj_cloud_btn_num>(x + (sign[0] == '-' ? -145 : 145), y + kPadRows[row], -1010);
      // The state is the command handed to pad.act, spaces included. On the Deposit page the upper
      // left button becomes "Deposit Normal -" at (x - 145, y - 100); on the Withdraw page the
      // lower right one is "Withdraw Shiny +" at (x + 145, y + 50).
      b.state = kind + (row == 0 ? " Normal " : " Shiny ") + sign;
      b.sprite_index = sign[0] == '-' ? "spr_cloud_btn_minus" : "spr_cloud_btn_plus";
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
  // Two number panels: the feather icon with what is left of its source, and the amount under it.
  const bool dep = state == "Deposit";
  c.text_outline(x, y - 205, dep ? "Deposit" : "Withdraw", 3, kBrown, 8);
  // A deposit is taken from the wallet and a withdrawal from the bank, so the source shown
  // switches with the page.
  const double left[2] = {dep ? pad.wallet_nf : pad.balance_nf, dep ? pad.wallet_sf : pad.balance_sf};
  const double amount[2] = {dep ? pad.deposit_num_n : pad.withdraw_num_n, dep ? pad.deposit_num_s : pad.withdraw_num_s};
  const char* icons[2] = {"spr_hud_feather", "spr_hud_sfeather"};
  for (int i = 0; i < 2; ++i) {
    const double cy = y + kPadRows[i];
    eng::SpriteDraw panel;
    panel.x = x;
    panel.y = cy;
    c.sprite("spr_panel_480x120", 0, panel);
    c.set_font("fnt_note");
    const std::string rest = string_thousands(left[i]);
    // The icon, a gap of 8 and the number are centred as one block, and the font must be set
    // before measuring. For a number 100 wide the block is 51.2 + 8 + 100 = 159.2, so it starts at
    // x - 79.6, the icon's centre is at x - 54 and the number begins at x - 20.4.
    const double tw = c.measure(rest).w, iw = 64 * 0.8;
    const double lx = x - (iw + 8 + tw) / 2;
    eng::SpriteDraw icon;
    icon.x = lx + iw / 2;
    icon.y = cy - 28;
    icon.xscale = icon.yscale = 0.8;
    c.sprite(icons[i], 0, icon);
    c.set_colour(kBrown, 1);
    c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
    c.text(lx + iw + 8, cy - 28, rest);
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(eng::c_white, 1);
    c.set_font("fnt_heading");
    c.text_outline(x, cy + 22, string_thousands(amount[i]), 3, kBrown, 8);
  }
}

void obj_cloud_bank::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_cloud_btn_num, obj_cloud_btn_deposit_action, obj_cloud_btn_withdraw_action>();
  destroy_btns({"deposit", "withdraw"});
}

void obj_cloud_btn_num::on_step() {
  obj_generic_btn::on_step();
  // The step size comes from how many frames the button has been held: the first held frame uses
  // count 0, the next 1, and so on. Letting go, or sliding off the button, sets the count back to
  // 0.
  addBy = scp_cloud_pad_step(addCount);
  eng::World& w = world();
  const bool held = w.input().left_down && pointer_inside();
  if (!held) {
    addCount = 0;
    return;
  }
  // A pause, a dialog or a busy bank stops the change but keeps the count, so a button still held
  // afterwards goes on from the step it had reached.
  if (global.gameIsPaused != 0 || scp_modal_dialog_present() || scp_cloud_bank_busy()) return;
  if (auto* b = w.find<obj_cloud_bank>())
    if (b->pad.act(state, addBy)) scp_snd_btn_click();
  ++addCount;
}

namespace {

// The cloud's pages step back only with no question open over them: an upload,
// download or bank prompt answered after the page under it went would act
// from the wrong page.
bool cloud_back_clear() {
  bool asking = false;
  eng::world().for_each<obj_basic_prompt_btn>([&](obj_basic_prompt_btn& b) {
    // These names must match the prompts opened by the release handler and the answers registered
    // in install_cloud_screen; a prompt under a new name has to be added here too.
    asking = asking || b.state == "Cloud - Upload" || b.state == "Cloud - Download" || b.state == "Bank Deposit" ||
             b.state == "Bank Withdraw";
  });
  return scp_back_online_clear() && !asking;
}

void call(const Hook<void()>& hook) {
  if (hook) hook();
}

// The area is set here because page("Bank"), which the hook runs, leaves it alone. That call also
// restarts the pad, so stepping back drops the amounts.
void back_to_bank(const std::string& kind, const std::string& action_button) {
  global.menuArea = "Cloud - Bank";
  destroy_named(action_button);
  if (navigation_hooks().cloud_bank_back) navigation_hooks().cloud_bank_back(kind);
  destroy_named("obj_cloud_btn_num");
  global.gameIsPaused = 0;
}

// The back steps of the cloud's areas; each plays the close sound once it goes.
void register_cloud_back_rows() {
  scp_register_back_row("Cloud", [] {
    if (!cloud_back_clear() || global.checkIsInputOpen != 0) return;
    // An open keyboard uses up the back step: the first one closes it, and another is needed to
    // leave the screen.
    if (scp_back_close_keyboard()) return;
    scp_snd_btn_close();
    // Opened from the options, the cloud screen's destruction reopens them (and their area).
    global.menuArea = "Title Screen";
    destroy_named("obj_options_cloud");
  });
  scp_register_back_row("Cloud - Backup", [] {
    if (!cloud_back_clear()) return;
    scp_snd_btn_close();
    global.menuArea = "Cloud";
    call(navigation_hooks().cloud_create_main_btns);
    destroy_named("obj_cloud_btn_upload");
    destroy_named("obj_cloud_btn_download");
    global.gameIsPaused = 0;
  });
  scp_register_back_row("Cloud - Bank", [] {
    if (!cloud_back_clear()) return;
    scp_snd_btn_close();
    global.menuArea = "Cloud";
    destroy_named("obj_cloud_bank");
    call(navigation_hooks().cloud_create_main_btns);
    global.gameIsPaused = 0;
  });
  // One row for each amount page. The handlers outlive this loop, so each keeps its own string
  // copies of the kind and the button name.
  for (auto [area, kind, button] : {std::tuple{"Cloud - Bank Deposit", "Deposit", "obj_cloud_btn_deposit_action"},
                                    {"Cloud - Bank Withdraw", "Withdraw", "obj_cloud_btn_withdraw_action"}})
    scp_register_back_row(area, [k = std::string(kind), b = std::string(button)] {
      if (!cloud_back_clear()) return;
      scp_snd_btn_close();
      back_to_bank(k, b);
    });
  // The two warnings close back to the cloud's front page.
  for (auto [area, warning] : {std::pair{"Cloud Sync Warning", "obj_cloud_sync_warning"},
                               {"Cloud Backup Warning", "obj_cloud_backup_warning"}})
    scp_register_back_step(area, [w = std::string(warning)] {
      // The front-page buttons were never removed under the warning, so setting the area is enough
      // to make them answer again. The warning's own on_destroy takes its OK and toggle away.
      global.menuArea = "Cloud";
      destroy_named(w);
      global.gameIsPaused = 0;
    });
}

}  // namespace

// Ties the screen to the frame: its maker, the Yes answers of the four prompts, the back steps and
// the two navigation hooks those steps call.
void install_cloud_screen() {
  ScreenRegistration r;
  r.type = "obj_options_cloud";
  r.make = scp_maker<obj_options_cloud>();
  auto start = [](bool upload) {
    // The two buttons go as the run starts, so a second one can't be asked for from the same page,
    // and any earlier runner is removed along with its result text.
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
    // The prompt may be answered after the bank or the screen has gone; nothing is sent then.
    if (!s || !b) return;
    CloudBankRequest r;
    r.deposit = deposit;
    r.normal = deposit ? b->pad.deposit_num_n : b->pad.withdraw_num_n;
    r.shiny = deposit ? b->pad.deposit_num_s : b->pad.withdraw_num_s;
    // The balances the screen holds travel with the request beside the amounts, together with a
    // fresh key for each confirmed prompt.
    r.expectN = s->bankFeatherN;
    r.expectS = s->bankFeatherS;
    r.key = platform::cloud_fresh_key();
    scp_online_loading_show(*s, global.midPosX, global.midPosY);
    scp_cloud_bank_send(*s, r, [](bool, double, double) {
      // Either outcome ends the visit, as the alert says.
      destroy_named("obj_online_loading");
      global.menuArea = "Title Screen";
      // Destroying the screen also runs its on_destroy, which logs out and saves the options, so
      // another bank action needs a new log-in and reads the balances again.
      eng::world().destroy_all<obj_cloud_bank, obj_options_cloud>();
    });
  };
  r.answers = {{"Cloud - Upload", [start](obj_basic_prompt_yes&) { start(true); }},
               {"Cloud - Download", [start](obj_basic_prompt_yes&) { start(false); }},
               {"Bank Deposit", [bank](obj_basic_prompt_yes&) { bank(true); }},
               {"Bank Withdraw", [bank](obj_basic_prompt_yes&) { bank(false); }}};
  scp_register(std::move(r));
  register_cloud_back_rows();
  // The back steps reach the screen through these hooks. The bank hook ignores the page name it is
  // given, as both amount pages return to the same "Bank" page, and it does nothing once the bank
  // is gone.
  navigation_hooks().cloud_create_main_btns = [] { scp_cloud_create_main_btns(); };
  navigation_hooks().cloud_bank_back = [](const std::string&) {
    if (auto* b = eng::world().find<obj_cloud_bank>()) b->page("Bank");
  };
}

}  // namespace game
