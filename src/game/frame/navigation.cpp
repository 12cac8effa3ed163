/*
 * Builds the two usual back steps and splits one screen registration into the separate tables for
 * screens, tiers, back steps, fades, prompt answers and menu buttons. The steps are closures
 * holding their own copies of the names; the shared menu area and tier change only when a step
 * runs, not when it is built.
 */
#include "game/frame/navigation.h"

#include "game/frame/menu_button.h"
#include "game/globals.h"

namespace game {

namespace {

void return_to(const std::string& area, int tier) {
  global.menuArea = area;
  if (tier >= 0) global.menuTier = tier;
}

}  // namespace

BackStep scp_back_by_fade(const std::string& fade_id, const std::string& area, int tier) {
  return [fade_id, area, tier] {
    scp_fade_transition(fade_id, kFadeBlack, 0.1);
    return_to(area, tier);
  };
}

BackStep scp_back_by_close(const std::string& type, const std::string& area, int tier) {
  return [type, area, tier] {
    destroy_named(type);
    return_to(area, tier);
  };
}

void scp_register(ScreenRegistration r) {
  if (!r.type.empty() && r.make) scp_register_screen(r.type, std::move(r.make));
  // Tier 0 needs no entry, since scp_screen_tier answers 0 for unknown types.
  if (!r.type.empty() && r.tier > 0) scp_register_tier(r.type, r.tier);
  if (!r.area.empty() && r.back) scp_register_back_step(r.area, std::move(r.back), r.back_close_sound);
  for (auto& [area, step] : r.more_back) scp_register_back_step(area, std::move(step), r.back_close_sound);
  for (auto& [id, action] : r.fades) scp_fade_register_action(id, std::move(action));
  for (auto& [key, answer] : r.answers) scp_prompt_register_answer(key, std::move(answer));
  if (!r.menu_button_type.empty()) {
    scp_register_menu_button(r.menu_button_type, std::move(r.menu_button));
  } else if (r.menu && !r.menu->type.empty() && (r.menu_button.release || r.menu_button.count)) {
    // Decided before the default type is filled in below, so an action given with an untyped
    // button is not filed under obj_menu_screen_btn, a type many screens can share.
    scp_register_menu_button(r.menu->type, std::move(r.menu_button));
  }
  if (r.menu) {
    MainMenuButton& b = *r.menu;
    if (b.type.empty() && !b.make) {
      // The plain grid button that opens this screen.
      b.type = "obj_menu_screen_btn";
      b.make = scp_menu_screen_button(r.type, b.look, b.title);
    }
    scp_register_menu_place(r.type, std::move(b));
  }
}

}  // namespace game
