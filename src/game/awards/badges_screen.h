#pragma once
// The badge list: every badge as a row of a scroll list (its icon once
// earned, name, description, a present while its reward waits, a mark once
// collected), the collected total under the window, and a tap on a waiting
// row that collects its toy. An overlay of the garden room, menu area "Badges".
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "game/frame/scroll_list.h"

namespace game {

inline constexpr int kBadgesScreenDepth = -1000;

class obj_badges : public obj_scroll_holder {
  OBJECT_TYPE(obj_badges, obj_scroll_holder)

  std::string displayTotal;  // "collected / 24", counted once when the list opens
  uint64_t banner = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};

class obj_badges_item : public obj_scroll_item {
  OBJECT_TYPE(obj_badges_item, obj_scroll_item)

  int badgeNo = 0;
  std::string badgeName;
  int badgeEarned = 0;  // the badge's state when the list opened, 2 once collected here
  std::string badgeSprite;
  std::string badgeDesc;
  double alertSpeed = 0;  // the alert mark's frame, 0 to 2

  void on_create() override;
  void on_step() override;
  void on_left_release() override;
  void named_fields(eng::NamedFields& out) const override;
  void draw_item(eng::Canvas& c, double x, double y) override;
};

class obj_badge_banner : public eng::Instance {
  OBJECT_TYPE(obj_badge_banner, eng::Instance)
  void on_create() override;
};

// Shows the award dialog for a badge's toy and grants it (1 to 24; any other
// number does nothing). The badge's state is the caller's to change.
void scp_badge_get_reward(int badge);
// The badges in the order the list shows them (every badge once).
std::vector<int> scp_badge_list_reset();

// The fades "Badges" and "Main From Badges".
void install_badges_screen();

}  // namespace game
