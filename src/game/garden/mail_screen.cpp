#include "game/frame/button_start.h"
#include "game/garden/mail_screen.h"

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/hearts.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/feather_counter.h"
#include "game/frame/fit.h"
#include "game/frame/menu_button.h"
#include "game/frame/sound.h"
#include "game/frame/navigation.h"
#include "game/garden/garden_tick.h"
#include "game/garden/mail.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"

namespace game {

namespace {

constexpr int kCardsInFront = 10;
constexpr int kBannerInFront = 50;
constexpr double kRowStep = 220;

}  // namespace

void obj_mail::on_create() {
  eng::World& w = world();
  desktopMode = global.desktopMode;
  // The list window needs menuArea for its size on desktop; every other area
  // gives the 980 x 700 window the screen uses.
  global.menuArea = "Main Mail";
  scp_scroll_surface_setup(*this);
  const bool desk = desktopMode == 1;
  // On phones the banner stands above the list's frame, so it covers no letter.
  banner = w.create<obj_mail_banner>(global.ww / 2, desk ? 100 : global.hh / 2 - 350, depth() - kBannerInFront).id();
  acceptAll = w.create<obj_mail_accept_all>(global.ww / 2, global.hh / 2 + (desk ? 460 : 350), depth() - kBannerInFront)
                  .id();
  scp_switch_bg("Mail");
  // The backdrop switch hides the garden's objects, this screen among them.
  visible = true;
  global.menuArea = "Main Mail";

  const double X = scrollSurf_X - 68;
  double Y = scrollSurf_Y + 10;
  int column = 0;
  const eng::Grid& mail = global.birdsMail;
  for (int s = MAIL_FIRST_SLOT; s <= MAIL_LAST_SLOT; ++s) {
    if (mail.num(s, MAIL_WAITING) != 1) continue;
    const double cx = desk ? (column == 0 ? X + 310 : X + 790) : X + 330;
    auto& card = w.create<obj_mail_message>(cx, Y + 100, depth() - kCardsInFront);
    card.holder = id();
    card.slot = s;
    card.birdID = static_cast<int>(mail.num(s, MAIL_BIRD));
    card.birdName = mail.get(s, MAIL_NAME).to_string();
    card.birdFeathers = static_cast<int>(mail.num(s, MAIL_FEATHERS));
    card.birdMess = mail.get(s, MAIL_MESSAGE).to_string();
    card.isShiny = mail.num(s, MAIL_SHINY) == 1 ? 1 : 0;
    card.birdSprite = "spr_bird_idle_" + std::to_string(card.birdID);
    card.birdFriendLevel = scp_return_heart_level(global.bird.num(card.birdID, BIRD_FRIEND_POINTS));
    // Nest-only birds show their own colour under the picture, on phones too.
    card.isBaby = global.bird.num(card.birdID, BIRD_NEST_ONLY) == 1 ? 1 : 0;
    if (card.isBaby == 1) card.babyColor = static_cast<eng::Colour>(global.bird.num(card.birdID, BIRD_TINT));
    if (desk && column == 0) {
      column = 1;
    } else {
      column = 0;
      Y += kRowStep;
    }
  }
  if (column == 1) Y += kRowStep;  // the last row held only its left card
  list_max_Y = Y - scrollSurf_HEIGHT - 200;
  scp_scroll_share_range(*this);
  scp_data_save("Mail");
  scp_scroll_surface_setup_end(*this);
}

void obj_mail::on_step() { scp_scroll_control(*this); }

void obj_mail::on_draw(eng::Canvas& c) { scp_scroll_draw(*this, c); }

void obj_mail::on_destroy() {
  obj_scroll_holder::on_destroy();
  if (eng::Instance* b = world().by_id(banner)) b->destroy();
  if (eng::Instance* b = world().by_id(acceptAll)) b->destroy();
}

void obj_mail_message::on_create() { sprite_index = "spr_mail_card"; }

void obj_mail_message::on_user(int n) {
  if (n != 0) return;
  scp_feathers("give", isShiny == 1 ? "shiny" : "normal", birdFeathers);
  scp_update_feather_display("Count");
}

void obj_mail_message::draw_item(eng::Canvas& c, double cx, double cy) {
  c.sprite(sprite_index, 0, {cx, cy});
  c.sprite("spr_mail_color_layer", 0, {cx + 155, cy - 10, 1, 1, 0, babyColor, image_alpha});
  if (!birdSprite.empty()) c.sprite(birdSprite, 0, {cx + 155, cy - 10});
  c.sprite("spr_mail_feather_bg", 0, {cx - 204, cy - 5});
  c.sprite(isShiny == 1 ? "spr_shop_sfeather" : "spr_shop_nfeather", 0, {cx - 204, cy - 20});
  c.set_font(amountFont);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(brown, 1);
  c.text(cx - 204, cy + 18, std::to_string(birdFeathers));
  c.sprite("spr_mail_speech", 0, {cx - 30, cy - 5});
  // The thank-you line inside the speech bubble and the name inside the card's
  // top edge: wrapped, then smaller when they would not fit.
  c.set_font(textFont);
  c.set_colour(brown, 1);
  scp_draw_text_fit(c, {cx - 22, cy - 5, 236, 84}, birdMess, true, 1, 0, 0, 26, eng::HAlign::Left);
  c.set_font(nameFont);
  c.set_colour(blue, 1);
  scp_draw_text_fit(c, {cx - 60, cy - 81, 320, 36}, birdName, false, 1, 3, brown, -1, eng::HAlign::Left);
  c.sprite("spr_birds_hearts_bg", 0, {cx + heartX, cy + heartY});
  for (int k = 0; k < 10; ++k)
    c.sprite("spr_birds_profile_heart", birdFriendLevel >= k + 1 ? 1 : 0,
             {cx + heartX + heartSpacing * k, cy + heartY});
}

void obj_mail_accept_all::on_create() { start_button(*this, "spr_mail_accept_all"); }

void obj_mail_accept_all::on_left_release() {
  // Once the screen is closing (its fade is under way) a second tap must not
  // pay again or open the main menu.
  if (global.menuArea != "Main Mail") return;
  scp_snd_btn_click();
  eng::World& w = world();
  // Only the letters shown get paid and freed: one written while the screen
  // was open has no card and waits for the next opening.
  std::vector<int> slots{0};
  w.for_each<obj_mail_message>([&](obj_mail_message& card) {
    card.on_user(0);
    slots.push_back(card.slot);
  });
  const eng::Value freed(0.0);
  for (int s : slots)
    if (s >= 0 && s <= MAIL_LAST_SLOT) global.birdsMail.set(s, MAIL_WAITING, freed);
  scp_data_save("Mail");
  w.destroy_all<obj_mail_message>();
  scp_btn_menu_actions();
}

void scp_mail_screen_open() {
  eng::World& w = eng::world();
  w.create<obj_mail>(0, 0, kMailScreenDepth);
  global.menuTier = 1;
  w.destroy_all<obj_mail_box>();
  set_visible_named("obj_egg_talk", false);
}

void scp_mail_screen_closed() {
  destroy_named("obj_mail");
  scp_switch_bg("Main Menu");
  scp_mailbox_exist_impl();
  set_visible_named("obj_egg_talk", true);
}

}  // namespace game

namespace game {

void install_mail() {
  GardenTickHooks& tick = garden_tick_hooks();
  tick.birds_add_mail = [](obj_bird_spot& spot, int bird) { scp_birds_add_mail(spot, bird); };
  tick.mailbox_exist = [] { scp_mailbox_exist_impl(); };
  ScreenRegistration r;
  r.type = "obj_mail";
  r.tier = 1;
  r.area = "Main Mail";
  r.back = scp_back_by_fade("Main From Mail", "None", 0);
  r.fades = {{"Mail", [](obj_fade_transition&) { scp_mail_screen_open(); }},
             {"Main From Mail", [](obj_fade_transition&) { scp_mail_screen_closed(); }}};
  scp_register(std::move(r));
}

}  // namespace game
