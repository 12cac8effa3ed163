#include "game/frame/navigation.h"

namespace game {

void scp_register(ScreenRegistration r) {
  if (!r.type.empty() && r.make) scp_register_screen(r.type, std::move(r.make));
  if (!r.area.empty() && r.back) scp_register_back_step(r.area, std::move(r.back), r.back_close_sound);
  for (auto& [id, action] : r.fades) scp_fade_register_action(id, std::move(action));
  for (auto& [key, answer] : r.answers) scp_prompt_register_answer(key, std::move(answer));
  if (!r.menu_button_type.empty()) scp_register_menu_button(r.menu_button_type, std::move(r.menu_button));
}

}  // namespace game
