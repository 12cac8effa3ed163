#include "game/frame/opening_pictures.h"

#include <functional>
#include <map>

#include "engine/world.h"
#include "game/globals.h"

namespace game {

namespace {

using List = std::function<std::vector<std::string>(bool desktop)>;

// A name with the layout's ending: the desktop's or the phone's.
std::string lay(const std::string& base, bool desktop, const char* desk = "_desktop", const char* phone = "_mobile") {
  return base + (desktop ? desk : phone);
}
std::string upright(const std::string& base, bool desktop) { return desktop ? base : base + "_portrait"; }

std::vector<std::string> numbered(const std::string& base, int from, int to) {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back(base + std::to_string(i));
  return v;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<std::string> title(bool desktop) {
  return {lay("spr_titleBG", desktop),          "spr_title_clouds_back",         "spr_title_clouds_front",
          lay("spr_title_logo", desktop),       lay("spr_title_btn_start", desktop), lay("spr_title_btn_news", desktop),
          lay("spr_title_btn_options", desktop), lay("spr_title_btn_nest", desktop), lay("spr_title_btn_exit", desktop)};
}

// The options and the pages they open at once: the rows of a page, the
// delete question, the desktop's code keyboard.
std::vector<std::string> options(bool desktop) {
  std::vector<std::string> v = {upright("spr_bg_options", desktop), "spr_options_tile", "spr_options_border",
                                "spr_options_ban", "spr_options_icon_audio", "spr_options_icon_misc",
                                "spr_options_icon_code", "spr_options_icon_cloud", "spr_options_btn_website",
                                "spr_options_btn_help", "spr_options_btn_eula", "spr_options_btn_privacy",
                                "spr_ui_btn_close", "spr_ui_btn_back", "spr_social_bar_twitter",
                                "spr_social_bar_facebook", "spr_social_bar_instagram", "spr_social_bar_patreon",
                                "spr_options_row_plate", "spr_options_btn_on", "spr_options_btn_okay",
                                "spr_basic_prompt", "spr_basic_prompt_yes", "spr_basic_prompt_no"};
  if (desktop)
    for (const char* k : {"spr_kb_bg", "spr_kb_border", "spr_kb_field", "spr_kb_backspace", "spr_kb_okay", "spr_kb_space",
                          "spr_kb_caps", "spr_kb_key"})
      v.push_back(k);
  return v;
}

// A shopkeeper's screen: the portrait, the panels of the screen and of its
// gift and profile pages, and its option buttons.
std::vector<std::string> shopkeeper(const std::string& npc, bool desktop, std::vector<std::string> extra = {}) {
  std::vector<std::string> v = {"spr_npc_" + npc, "spr_birds_profile_heart", "spr_btn_talk", "spr_btn_gift",
                                "spr_btn_profile", "spr_panel_200x220", "spr_npc_gift"};
  const std::vector<std::string> panels =
      desktop ? std::vector<std::string>{"spr_panel_1080x620", "spr_panel_900x200", "spr_panel_1000x520", "spr_panel_900x640"}
              : std::vector<std::string>{"spr_panel_600x520", "spr_panel_560x260", "spr_panel_600x760", "spr_panel_580x760"};
  return joined(joined(v, panels), extra);
}

// A scroll list's window: the list's tile, the window's frame and the bar's
// thumb (the desktop's bar, the phone's thumb).
std::vector<std::string> scroll_window(bool desktop) {
  return {"spr_scroll_bg",       "spr_scroll_frame_T",  "spr_scroll_frame_R",  "spr_scroll_frame_B",
          "spr_scroll_frame_L",  "spr_scroll_frame_TL", "spr_scroll_frame_TR", "spr_scroll_frame_BL",
          "spr_scroll_frame_BR", desktop ? "spr_scroll_bar" : "spr_scroll_thumb"};
}

// A scroll list over the mail backdrop.
std::vector<std::string> mail_list(bool desktop, std::vector<std::string> extra) {
  return joined(joined({upright("spr_bg_mail", desktop)}, scroll_window(desktop)), extra);
}

// The sell list's rows and title plate.
std::vector<std::string> sell_rows() {
  return {"spr_panel_460x180", "spr_shop_item_bg", "spr_shop_bird_head", "spr_shop_item_banner",
          "spr_shop_price_plate", "spr_shop_nfeather", "spr_panel_360x80"};
}

// The phone's narrow screen shows only the first backdrop tile at first (the
// strip paints the next ones ahead as it scrolls).
std::vector<std::string> credits(bool desktop) {
  std::vector<std::string> v = {"spr_credits_bg_0"};
  if (desktop) v.push_back("spr_credits_bg_1");
  for (const char* name : {"spr_credits_clouds_back", "spr_credits_clouds_front", "spr_credits_back"}) v.push_back(name);
  v.push_back(lay("spr_credits_0", desktop, "_desktop", ""));
  return v;
}

const std::map<std::string, List>& lists() {
  static const std::map<std::string, List> m = {
      {"Title", title},
      {"Title From Game", title},
      {"Options", options},
      // The tutorial's offer, asked as the garden opens.
      {"Start Game", [](bool) { return std::vector<std::string>{"spr_basic_prompt", "spr_basic_prompt_yes", "spr_basic_prompt_no"}; }},
      // The screens the title opens at once.
      {"obj_news",
       [](bool desktop) {
         return std::vector<std::string>{"spr_news_tile", "spr_options_border", "spr_news_ban", "spr_btn_Whats_New",
                                         "spr_btn_Rate", "spr_btn_Store", lay("spr_title_btn_news", desktop)};
       }},
      {"obj_be_marrowfen_nest",
       [](bool desktop) {
         return std::vector<std::string>{desktop ? "spr_be_panel" : "spr_panel_600x900", "spr_wing_highlight",
                                         desktop ? "spr_panel_560x90" : "spr_panel_500x84", "spr_btn_Log_in",
                                         "spr_btn_Register", lay("spr_title_btn_nest", desktop)};
       }},
      {"obj_daily_reward",
       [](bool) {
         return std::vector<std::string>{"spr_daily_machine", "spr_daily_banner", "spr_daily_btn", "spr_daily_egg",
                                         "spr_daily_panel", "spr_btn_accept", "spr_ui_btn_close", "spr_ui_btn_back"};
       }},
      {"obj_options_cloud",
       [](bool desktop) {
         std::vector<std::string> v = {"spr_alert_box", "spr_OK", "spr_cloud_stay_logged_in", "spr_question"};
         if (!desktop) v.push_back("spr_panel_600x820");
         return v;
       }},
      // The credits: the first backdrop strips, the cloud layers, the back
      // button, the first card.
      {"Credits", credits},
      {"Credits Desktop", credits},
      {"NPC Josie", [](bool desktop) { return shopkeeper("josie", desktop); }},
      {"NPC Vorav", [](bool desktop) { return shopkeeper("vorav", desktop, {"spr_btn_seeds", "spr_seed_shop_title_ban"}); }},
      {"NPC Zoey",
       [](bool desktop) {
         return shopkeeper("zoey", desktop, {"spr_btn_recolors", "spr_recolor_title_ban", "spr_sets_btn_lovely", "spr_sets_btn_lucky"});
       }},
      {"NPC Dom", [](bool desktop) { return shopkeeper("dom", desktop); }},
      {"NPC Ima", [](bool desktop) { return shopkeeper("ima", desktop); }},
      {"NPC Violet", [](bool desktop) { return shopkeeper("violet", desktop); }},
      // The garden styles (the main menu's customize button), in the order
      // its first frame draws them: the backdrop, the band's tile and border,
      // the feathers counted at the top, the first items with the plates,
      // marks and price feathers they bring, the other thumbnails, the
      // buttons and banner, then what shows later (the new mark, the dialogs'
      // parts).
      {"Garden",
       [](bool desktop) {
         return joined(joined({upright("spr_bg_garden", desktop), "spr_shop_tile", "spr_border_band", "spr_no_bg",
                               "spr_feather_bg", "spr_hud_feather", "spr_hud_sfeather", "spr_garden_thumb_1", "spr_gar_item_banner",
                               "spr_garden_active", "spr_garden_thumb_2", "spr_gar_locked", "spr_feather_circle",
                               "spr_shop_nfeather", "spr_shop_sfeather"},
                              numbered("spr_garden_thumb_", 3, desktop ? 8 : 4)),
                       {"spr_garden_expand", "spr_btn_shiny_shop", "spr_garden_ban", "spr_shop_new_item",
                        "spr_panel_560x90", "spr_options_btn_on"});
       }},
      {"Nest",
       [](bool desktop) {
         return joined({upright("spr_nest_bg", desktop), "spr_panel_600x600", "spr_btn_choose_an_egg"}, numbered("spr_egg_", 1, 12));
       }},
      // The photo menu and what it opens at once: the gallery, the bird
      // albums' list, the crop screen of an imported picture, its question
      // and the kept picture's buttons.
      {"Photos",
       [](bool desktop) {
         std::vector<std::string> v{upright("spr_bg_photo", desktop), "spr_photos_pattern", "spr_photos_deco",
                                    "spr_photos_btn_gallery", "spr_photos_btn_bird_albums", "spr_photos_btn_josie",
                                    "spr_import_gallery", "spr_photos_ban", "spr_photos_gallery_ban",
                                    "spr_photo_frame_empty", "spr_photo_frame_border", "spr_bird_album_list_ban",
                                    "spr_sticker_book_bird_item", "spr_online_loading", "spr_photo_polaroid_border",
                                    "spr_btn_zoomout", "spr_btn_zoomin", "spr_btn_orientation", "spr_btn_crop_ok",
                                    "spr_photo_btn_yes", "spr_photo_btn_no", "spr_photo_notice",
                                    "spr_display_delete", "spr_display_share", "spr_photos_btn_decorate"};
         // The bird albums' list window and its rows' colour layer.
         return joined(joined(v, scroll_window(desktop)), {"spr_bcolor_idle"});
       }},
      {"Badges",
       [](bool desktop) {
         return mail_list(desktop, {"spr_badges_item", "spr_badge_locked", "spr_badges_feather", "spr_badges_total",
                                    "spr_badges_banner"});
       }},
      {"Collect",
       [](bool desktop) { return mail_list(desktop, {"spr_collect_item", "spr_collect_check", "spr_collect_banner"}); }},
      // The sell list, from the inventory or from Dom's screen.
      {"Sell", [](bool desktop) { return mail_list(desktop, sell_rows()); }},
      {"Sell Shortcut", [](bool desktop) { return mail_list(desktop, sell_rows()); }},
      // The screens the main menu opens at once.
      {"obj_npc_menu",
       [](bool desktop) {
         return std::vector<std::string>{desktop ? "spr_panel_1600x560" : "spr_panel_600x940", "spr_npc_josie",
                                         "spr_npc_vorav", "spr_npc_zoey", "spr_npc_dom", "spr_npc_ima", "spr_npc_violet"};
       }},
      {"obj_story",
       [](bool) { return std::vector<std::string>{"spr_panel_1600x680", "spr_panel_200x160", "spr_story_locked"}; }},
      {"obj_games",
       [](bool) { return joined({"spr_panel_1160x440"}, numbered("spr_games_btn_", 1, 5)); }},
      // The mini-games.
      {"Game1", [](bool) { return std::vector<std::string>{"spr_game1_bg", "spr_game1_card", "spr_game_btn_back"}; }},
      {"Game2",
       [](bool) {
         return joined({"spr_game2_bg", "spr_game2_box", "spr_game2_box_feather", "spr_game2_box_shiny",
                        "spr_game2_box_gift", "spr_game_btn_back"},
                       numbered("spr_game2_bird_", 0, 3));
       }},
      {"Game3", [](bool) { return std::vector<std::string>{"spr_game3_bg", "spr_game3_basket", "spr_game_btn_back"}; }},
      {"Game4",
       [](bool) {
         return joined(numbered("spr_game4_bg", 1, 4), {"spr_game4_scoop", "spr_game4_scoreboard", "spr_game4_press_space"});
       }},
      {"Game5",
       [](bool) {
         return joined(joined({"spr_game5_background", "spr_game5_board", "spr_game5_topbar_meter_bottom",
                               "spr_game5_topbar_meter_color", "spr_game5_topbar_meter", "spr_game5_starmeter_bottom",
                               "spr_game5_starmeter_color", "spr_game5_starmeter", "spr_game5_btn_help"},
                              numbered("spr_game5_josie", 1, 3)),
                       numbered("spr_game5_bird_", 0, 4));
       }},
  };
  return m;
}

// Lists a screen of a higher folder registers itself.
std::map<std::string, List>& registered() {
  static std::map<std::string, List> m;
  return m;
}

using Tints = std::vector<std::pair<std::string, eng::Colour>> (*)(bool desktop);
std::map<std::string, Tints>& registered_tints() {
  static std::map<std::string, Tints> m;
  return m;
}

// Names the colours the screen of this id first draws its pictures in.
void paint_tinted(const std::string& id) {
  auto it = registered_tints().find(id);
  if (it != registered_tints().end()) eng::world().canvas().paint_tinted(it->second(global.desktopMode == 1));
}

}  // namespace

void scp_register_opening_tints(const std::string& id, Tints list) { registered_tints()[id] = list; }

void scp_register_opening_pictures(const std::string& id, std::vector<std::string> (*list)(bool desktop)) {
  registered()[id] = list;
}

std::vector<std::string> opening_pictures(const std::string& id) {
  auto mine = registered().find(id);
  if (mine != registered().end()) return mine->second(global.desktopMode == 1);
  auto it = lists().find(id);
  if (it == lists().end()) return {};
  return it->second(global.desktopMode == 1);
}

void scp_paint_ahead_opening(const std::string& id) {
  paint_tinted(id);
  std::vector<std::string> names = opening_pictures(id);
  if (!names.empty()) eng::world().canvas().paint_ahead(names);
}

void scp_paint_offered_opening(const std::string& id) { scp_paint_offered_openings({id}); }

void scp_paint_offered_openings(const std::vector<std::string>& ids) {
  std::vector<std::string> names;
  for (const std::string& id : ids) {
    paint_tinted(id);
    std::vector<std::string> more = opening_pictures(id);
    names.insert(names.end(), more.begin(), more.end());
  }
  if (!names.empty()) eng::world().canvas().paint_offered(names);
}

}  // namespace game
