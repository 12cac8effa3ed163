#include "game/frame/prompt.h"

#include <cmath>
#include <map>

#include "engine/tween.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/frame/award.h"
#include "game/nest/baby_tables.h"
#include "game/saves/delete.h"
#include "game/saves/photo_files.h"
#include "game/saves/sections.h"
#include "game/frame/feather_counter.h"
#include "game/frame/util.h"
#include "game/saves/wallet.h"
#include "game/item_columns.h"
#include "platform/url.h"

namespace game {

namespace {

constexpr int kPromptDepth = -9000;
constexpr const char* kPromptFont = "fnt_text";

// A count inserted into a question: whole, plain decimal, no separators.
std::string whole(double v) {
  if (!std::isfinite(v)) return "0";
  return std::to_string(static_cast<long long>(v));
}

// The name of the adult bird the baby being rehatched grows into.
std::string rehatch_bird_name() {
  const int adult = static_cast<int>(global.babyBirdData.whole(global.grabBirdID, BABY_ADULT_BIRD));
  return global.bird.get(adult, BIRD_NAME).to_string();
}

using QuestionFn = std::function<std::string(const PromptContext&)>;

struct KeyRow {
  std::string key;
  QuestionFn question;
};

QuestionFn fixed(const char* text) {
  return [text](const PromptContext&) { return std::string(text); };
}

const std::vector<KeyRow>& key_table() {
  static const std::vector<KeyRow> rows = {
      {"Autoset", fixed("Automatically place items? (Any birds will fly away.)")},
      {"Decorate Close", fixed("Are you sure you want to close without saving?")},
      {"Exchange Normal",
       [](const PromptContext& c) {
         return "Trade " + whole(c.featherCost) + " Shiny Feathers for " + whole(c.featherReward) +
                " Regular Feathers?";
       }},
      {"Exchange Shiny",
       [](const PromptContext& c) {
         return "Trade " + whole(c.sfeatherCost) + " feathers for " + whole(c.sfeatherReward) + " shiny feathers?";
       }},
      {"Whistle", fixed("Do you want to use the whistle?")},
      {"View Photo Preview", fixed("Do you want to save this image?")},
      {"Buy Expand",
       [](const PromptContext& c) {
         return "Would you like to use " + whole(c.expansionCost) + " Shiny Feathers for the expansion?";
       }},
      {"Refill Seeds", fixed("Are you sure you want to refill before the current seed is empty?")},
      {"Toy Place", fixed("Do you want to place down this toy now?")},
      {"Options EULA", fixed("Leave the game to view the EULA?")},
      {"Options PRIVACY", fixed("Leave the game to view the Privacy Policy?")},
      {"Options Website", fixed("Leave the game to view the official website?")},
      {"Options Help", fixed("Leave the game to view the Help page?")},
      {"Buy Set 1", fixed("Do you want to pay 300 shiny feathers for the Lovely Set?")},
      {"Buy Set 2", fixed("Do you want to pay 300 shiny feathers for the Lucky Set?")},
      {"Cloud - Upload",
       fixed("Would you like to back up your current game data to the cloud?\n \n WARNING: Any data currently "
             "uploaded to the cloud will be overwritten.")},
      {"Cloud - Download",
       fixed("Would you like to recover your last back up from the cloud?\n \n WARNING: All data currently on "
             "this device will be replaced. This cannot be undone.")},
      {"Tutorial Start", fixed("Would you like a quick tutorial on how to play?")},
      {"NPC Gift Food", fixed("Do you want to purchase this item?")},
      {"Delete Data", fixed("Do you want to delete all of your data?")},
      {"Delete Data 2",
       fixed("Keep in mind that this will delete everything. Your bird journal, your inventory, your gardens "
             "etc.\n\t\nAre you sure you want to delete this?")},
      {"Delete Data 3", fixed("Are you really sure you want to delete all your data? This cannot be undone.")},
      {"Bank Deposit",
       [](const PromptContext& c) {
         return "Do you want to deposit " + whole(c.deposit_num_n) + " feathers and " + whole(c.deposit_num_s) +
                " Shiny Feathers to your Pimby Bird Bank?";
       }},
      {"Bank Withdraw",
       [](const PromptContext& c) {
         return "Do you want to withdraw " + whole(c.withdraw_num_n) + " feathers and " + whole(c.withdraw_num_s) +
                " Shiny Feathers from your Pimby Bird Bank?";
       }},
      {"Rehatch Baby",
       [](const PromptContext&) { return "Do you want to turn " + rehatch_bird_name() + " back into a baby?"; }},
      {"Cash Shop", fixed("Would you like to visit the Shiny Shop?")},
  };
  return rows;
}

const KeyRow* find_key(const std::string& key) {
  for (const auto& r : key_table())
    if (r.key == key) return &r;
  return nullptr;
}

std::map<std::string, PromptAnswerFn>& answers() {
  static Registered<std::map<std::string, PromptAnswerFn>> table;
  return table.value;
}

// Runs the owner's part of a key's yes; false when no owner has registered one.
bool run_owner(const std::string& key, obj_basic_prompt_yes& self) {
  auto it = answers().find(key);
  if (it == answers().end() || !it->second) return false;
  it->second(self);
  return true;
}

// A yes whose owner closes the box (the inventory, the whistle, the expansion
// purchase ...): until that owner is built the frame closes it, so the game is never stuck under a box.
void run_owner_that_closes(const std::string& key, obj_basic_prompt_yes& self) {
  if (!run_owner(key, self)) {
    scp_log("prompt: no answer for \"" + key + "\" yet");
    scp_close_prompts();
  }
}

void open_page(const std::string& phone, const std::string& desktop) {
  const std::string& url = global.desktopMode == 1 ? desktop : phone;
  if (!platform::open_url(url)) scp_log("prompt: could not open " + url);
}

void ad_menu_y_garden() {
  if (prompt_hooks().ad_menu_y_garden) prompt_hooks().ad_menu_y_garden();
}

// After a purchase whose owner closes every box: a "Cash Shop" box raised by
// a short wallet and closed in the same step has left input paused with no
// dialog on screen; the pause is lifted unless something that pauses is still open.
void settle_pause_after_purchase() {
  for (const char* t : {"obj_basic_prompt", "obj_give_item", "obj_kb_control", "obj_npc_popup_control", "obj_loading"})
    if (instance_exists(t)) return;
  global.gameIsPaused = 0;
}

bool exchange_window_open() { return instance_exists("obj_shop_fexchange"); }

// Sends a user event to every instance of a type built elsewhere.
void user_event_to(const std::string& type, int n) {
  for (eng::Instance* i : eng::world().by_type_name(type)) i->on_user(n);
}

void destroy_type(const std::string& type) {
  for (eng::Instance* i : eng::world().by_type_name(type)) i->destroy();
}

// Saves the last captured picture into the bird's album slot.
void save_album_photo(int bird_id, int slot) {
  if (!photo_write(global.newSprite, photo_album_file(bird_id, slot)))
    scp_log("photo: could not save the picture into album " + std::to_string(bird_id) + ", slot " +
            std::to_string(slot));
}

// The starter items and feathers a player who declines the tutorial receives.
void skip_tutorial_grant() {
  global.tutorialStage = -1;
  global.tutorialOn = 0;
  global.itemToys.set(5, TOY_OWNED, 1);
  scp_feathers("give", "normal", 300);
  global.itemGifts.set(5, TREAT_OWNED, 1);
  global.itemGifts.set(5, TREAT_QUANTITY, 1);
  global.itemHats.set(1, HAT_OWNED, 1);
  global.itemHats.set(1, HAT_QUANTITY, 1);
  scp_data_save("toyData");
  scp_data_save("hatsData");
  scp_data_save("giftsData");
  const AwardHooks& h = award_hooks();
  if (h.reset_inv_toys) h.reset_inv_toys();
  if (h.reset_inv_gifts) h.reset_inv_gifts();
  if (h.reset_inv_hats) h.reset_inv_hats();
  scp_update_feather_display("Count");
  scp_data_save("tutorial");
}

eng::TweenSpec steps(double n) {
  eng::TweenSpec s;
  s.duration = n;
  s.ease = eng::Ease::QuadOut;
  return s;
}

}  // namespace

PromptHooks& prompt_hooks() {
  static Registered<PromptHooks> hooks;
  return hooks.value;
}

void scp_prompt_register_answer(const std::string& key, PromptAnswerFn fn) { answers()[key] = std::move(fn); }

void scp_prompt_clear_answers() { answers().clear(); }

const std::vector<std::string>& prompt_keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& r : key_table()) k.push_back(r.key);
    return k;
  }();
  return keys;
}

std::string prompt_question(const std::string& key, const PromptContext& ctx) {
  const KeyRow* row = find_key(key);
  return row ? row->question(ctx) : std::string();
}

int prompt_frame_for_height(double height) {
  if (height <= 50) return 2;  // a height of exactly 50 still fits the small box
  if (height < 90) return 1;
  return 0;
}

// ---- raising ----

void scp_basic_prompt(const std::string& key, const PromptContext& ctx) {
  const KeyRow* row = find_key(key);
  if (!row) return;
  if (key == "Cash Shop" && (global.desktopMode == 1 || exchange_window_open())) return;

  eng::World& w = eng::world();
  double x = global.midPosX, y = global.midPosY;
  if (key == "View Photo Preview") x -= 10, y += 300;  // under the photo, clear of it
  w.create<obj_basic_prompt>(x, y, kPromptDepth);

  // The newest question, key and context reach every open box and button.
  const std::string text = row->question(ctx);
  w.for_each<obj_basic_prompt>([&](obj_basic_prompt& b) {
    b.drawText = text;
    b.fit_to_question();
  });
  w.for_each<obj_basic_prompt_btn>([&](obj_basic_prompt_btn& b) { b.state = key; });
  w.for_each<obj_basic_prompt_yes>([&](obj_basic_prompt_yes& b) {
    b.context = ctx;
    if (key == "View Photo Preview") {
      b.birdID = ctx.birdID;
      b.birdAlbumNoFree = ctx.birdAlbumNoFree;
    }
  });
}

void scp_close_prompts() { eng::world().destroy_all<obj_basic_prompt>(); }

// ---- the box ----

void obj_basic_prompt::on_create() {
  sprite_index = "spr_basic_prompt";
  image_speed = 0;
  bgFrameSelect = 0;
  drawText = ". . .";
  auto& yes = world().create<obj_basic_prompt_yes>(x - 100, y + 190, depth() - 1);
  auto& no = world().create<obj_basic_prompt_no>(x + 100, y + 190, depth() - 1);
  yesButton = yes.id();
  noButton = no.id();
  global.gameIsPaused = 1;
  textScale = 0.9;
  eng::tween(this, &textScale, 0.9, 1, steps(10));
}

void obj_basic_prompt::fit_to_question() {
  eng::Canvas& c = world().canvas();
  c.set_font(kPromptFont);
  bgFrameSelect = prompt_frame_for_height(c.measure(drawText).h);
  for (uint64_t id : {yesButton, noButton})
    if (eng::Instance* b = world().by_id(id)) b->y = y + kPromptButtonOffset[bgFrameSelect];
}

void obj_basic_prompt::on_step() { fit_to_question(); }

void obj_basic_prompt::on_draw(eng::Canvas& c) {
  if (global.menuArea != "View Photo Preview") scp_draw_fadebg(c);
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite(sprite_index, bgFrameSelect, d);
  c.set_font(kPromptFont);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, image_alpha);
  c.text(x, y - 10, drawText, textScale, textScale, 420);
}

void obj_basic_prompt::on_destroy() {
  world().destroy_all<obj_basic_prompt_yes>();
  world().destroy_all<obj_basic_prompt_no>();
}

// ---- the buttons ----

void obj_basic_prompt_btn::on_create() {
  obj_generic_btn::on_create();
  scaleIn = 0.9;
  eng::tween(this, &scaleIn, 0.9, 1, steps(10));
}

// The prompt's own buttons keep their pressed look under the prompt itself.
void obj_basic_prompt_btn::on_step() { highlight = btnPressed = pointer_inside() ? 1 : 0; }

bool obj_basic_prompt_btn::take_answer() {
  const auto now = static_cast<int64_t>(world().frame());
  if (answeredFrame == now) return false;
  world().for_each<obj_basic_prompt_btn>([&](obj_basic_prompt_btn& b) { b.answeredFrame = now; });
  return true;
}

void obj_basic_prompt_yes::on_create() {
  obj_basic_prompt_btn::on_create();
  sprite_index = "spr_basic_prompt_yes";
  state = "NA";
}

void obj_basic_prompt_yes::on_left_release() {
  if (take_answer()) scp_basic_prompt_yes(*this);
}

void obj_basic_prompt_no::on_create() {
  obj_basic_prompt_btn::on_create();
  sprite_index = "spr_basic_prompt_no";
  state = "none";
}

void obj_basic_prompt_no::on_left_release() {
  if (take_answer()) scp_basic_prompt_no(*this);
}

// ---- the answers ----

void scp_basic_prompt_yes(obj_basic_prompt_yes& self) {
  global.gameIsPaused = 0;
  scp_snd_btn_click();
  const std::string key = self.state;

  if (key == "Autoset" || key == "Decorate Close" || key == "NPC Gift Food") {
    // The owner closes the box (or, for a purchase the wallet can't pay, leaves it open).
    run_owner_that_closes(key, self);
  } else if (key == "Buy Expand") {
    run_owner_that_closes(key, self);
    settle_pause_after_purchase();
  } else if (key == "Buy Set 1" || key == "Buy Set 2") {
    run_owner(key, self);
    scp_close_prompts();
    settle_pause_after_purchase();
  } else if (key == "Exchange Normal" || key == "Exchange Shiny") {
    // The exchange window trades; a trade it can pay closes the box and the window.
    user_event_to("obj_shop_fexchange", key == "Exchange Normal" ? 1 : 2);
  } else if (key == "Whistle") {
    run_owner_that_closes(key, self);
    global.gameIsPaused = 1;
    ad_menu_y_garden();
  } else if (key == "View Photo Preview") {
    // The photos write the picture (and say so when the write fails); until they are built, the frame does.
    if (!run_owner(key, self)) save_album_photo(self.birdID, self.birdAlbumNoFree);
    destroy_type("obj_photo_take_preview");
    global.menuArea = "None";
    global.menuTier = 0;
    scp_close_prompts();
  } else if (key == "Refill Seeds") {
    run_owner(key, self);
    scp_data_save("seedLevels");
    scp_data_save("schedule");
    scp_update_feather_display("Snap");
    destroy_type("obj_fill_food");
    global.adsEnabled = 0;
    global.menuArea = "None";
    global.menuTier = 0;
    scp_close_prompts();
  } else if (key == "Toy Place") {
    // The fade closes the box and the shop at full cover.
    scp_fade_transition("Toy Place", kFadeBlack, 0.1);
    ad_menu_y_garden();
  } else if (key == "Options EULA") {
    open_page(global.urlEulaPhone, global.urlEulaDesktop);
    scp_close_prompts();
  } else if (key == "Options PRIVACY") {
    open_page(global.urlPrivacyPhone, global.urlPrivacyDesktop);
    scp_close_prompts();
  } else if (key == "Options Website") {
    open_page(global.urlWebsite, global.urlWebsite);
    scp_close_prompts();
  } else if (key == "Options Help") {
    open_page(global.urlHelpDesk, global.urlHelpDesk);
    scp_close_prompts();
  } else if (key == "Cloud - Upload" || key == "Cloud - Download") {
    run_owner(key, self);
    scp_close_prompts();
  } else if (key == "Tutorial Start") {
    // The tutorial's owner creates its arrow; without one, yes starts the
    // game as no does, so the next garden entry does not wipe the progress again.
    if (!run_owner(key, self)) skip_tutorial_grant();
    scp_close_prompts();
  } else if (key == "Delete Data") {
    scp_close_prompts();
    scp_basic_prompt("Delete Data 2");
  } else if (key == "Delete Data 2") {
    scp_close_prompts();
    scp_basic_prompt("Delete Data 3");
  } else if (key == "Delete Data 3") {
    scp_delete_saved_data();
    scp_delete_damaged_copies();
    scp_close_prompts();
    global.lastOptionFrom = "Title Screen";
    scp_fade_transition("Main Menu Options Menu", kFadeBlack, 0.1);
  } else if (key == "Bank Deposit" || key == "Bank Withdraw") {
    // The feathers move only when the backend answers; here the new balances are sent.
    PromptAnswerFn owner;
    if (auto it = answers().find(key); it != answers().end()) owner = it->second;
    const bool cloud_open = instance_exists("obj_options_cloud");
    scp_close_prompts();
    if (cloud_open && owner) owner(self);
  } else if (key == "Rehatch Baby") {
    scp_close_prompts();
    scp_pause_click_delay();
    scp_fade_transition("Egg Select Hatched", kFadeBlack, 0.1);
  } else if (key == "Cash Shop") {
    scp_close_prompts();
    scp_fade_transition("Cash Shop", kFadeBlack, 0.1);
  }
}

void scp_basic_prompt_no(obj_basic_prompt_no& self) {
  if (exchange_window_open()) global.menuArea = "Feather Exchange";
  scp_snd_btn_close();
  const std::string key = self.state;
  if (key == "View Photo Preview") {
    destroy_type("obj_photo_take_preview");
    global.menuArea = "None";
    global.menuTier = 0;
  } else if (key == "Refill Seeds") {
    destroy_type("obj_fill_food");
    global.adsEnabled = 0;
    global.menuArea = "None";
    global.menuTier = 0;
  } else if (key == "Tutorial Start") {
    skip_tutorial_grant();
  }
  scp_close_prompts();
  scp_pause_click_delay();
}

}  // namespace game
