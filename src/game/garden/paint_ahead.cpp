// The pictures painted ahead on entering the garden.
#include "game/garden/paint_ahead.h"

#include "engine/world.h"
#include "game/garden/mail.h"
#include "game/garden/seed_menu.h"
#include "game/garden/stage.h"
#include "game/globals.h"

namespace game {

std::vector<std::string> garden_paint_ahead_list(const std::string& backdrop, bool desktop) {
  std::vector<std::string> names;
  // The garden itself: its scene and what stands over it.
  if (!backdrop.empty()) names.push_back(backdrop);
  for (const char* n : {"spr_border_deco", "spr_food", "spr_ui_btn_menu", "spr_feather_bg", "spr_hud_feather",
                        "spr_hud_sfeather", "spr_ve_feathershine"})
    names.push_back(n);
  // The main menu: its band, banner and every grid button.
  for (const char* n : {"spr_menu_tile", "spr_menu_border", "spr_menu_ban"}) names.push_back(n);
  for (const char* key : {"birds", "inv", "shop", "cash_shop", "nest", "photos", "customize", "npc", "collect",
                          "badges", "options", "exit", "story", "games", "camera", "whistle"})
    names.push_back(std::string("spr_menu_btn_") + key);
  // The feeder's seed menu, which a tap on the feeder opens at once.
  for (const std::string& n : seed_menu_pictures(desktop)) names.push_back(n);
  // The shop and the mail: their scenes (upright on phones) and their parts.
  const std::string upright = desktop ? "" : "_portrait";
  names.push_back("spr_bg_shop" + upright);
  names.push_back("spr_bg_mail" + upright);
  for (const char* n : {"spr_shop_tile", "spr_shop_slot", "spr_shop_item_banner", "spr_shop_price_plate",
                        "spr_shop_nfeather", "spr_shop_sold", "spr_shop_sfeather", "spr_shop_tab", "spr_shop_tab_arrow",
                        "spr_shop_arrow", "spr_btn_exchange", "spr_shop_title_ban", "spr_ui_btn_back", "spr_scroll_bg",
                        "spr_scroll_frame_T", "spr_scroll_frame_R", "spr_scroll_frame_B", "spr_scroll_frame_L",
                        "spr_scroll_frame_TL", "spr_scroll_frame_TR", "spr_scroll_frame_BL", "spr_scroll_frame_BR",
                        "spr_scroll_bar", "spr_mail_card", "spr_mail_color_layer", "spr_mail_feather_bg",
                        "spr_mail_speech", "spr_mail_banner", "spr_mail_accept_all"})
    names.push_back(n);
  return names;
}

std::vector<std::string> mail_paint_ahead_list() {
  // The first screenful: four rows of two letters on desktop.
  constexpr int kFirstLetters = 8;
  std::vector<std::string> names = {"spr_birds_hearts_bg", "spr_birds_profile_heart"};
  const eng::Grid& mail = global.birdsMail;
  int n = 0;
  for (int s = MAIL_FIRST_SLOT; s <= MAIL_LAST_SLOT && n < kFirstLetters; ++s) {
    if (mail.num(s, MAIL_WAITING) != 1) continue;
    names.push_back("spr_bird_idle_" + std::to_string(static_cast<int>(mail.num(s, MAIL_BIRD))));
    ++n;
  }
  return names;
}

void scp_paint_ahead_mail() { eng::world().canvas().paint_ahead(mail_paint_ahead_list()); }

void scp_paint_ahead_garden() {
  eng::World& w = eng::world();
  const obj_bgarea* stage = w.find<obj_bgarea>();
  w.canvas().paint_ahead(garden_paint_ahead_list(stage ? stage->backdrop : "", global.desktopMode == 1));
}

}  // namespace game
