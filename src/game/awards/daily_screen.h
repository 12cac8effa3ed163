#pragma once
// The daily prize machine's screen, made over the title room: a banner, the
// machine with its button, the egg it drops, and the collect panel that shows
// the cycle so far and pays today's prize. Menu area "Daily Reward".
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/tween.h"
#include "game/frame/button.h"

namespace game {

inline constexpr int kDailyScreenDepth = -1100;

// Shared by the parts that pop in: scale 0.9 to 1 over 10 frames (back
// ease-in-out) and opacity to 1 over 5 frames.
class obj_daily_popin : public eng::Instance {
  OBJECT_TYPE(obj_daily_popin, eng::Instance)
  double scale = 0.9, alpha = 0;
  void pop_in();
  void on_draw(eng::Canvas& c) override;
};

class obj_daily_reward : public eng::Instance {
  OBJECT_TYPE(obj_daily_reward, eng::Instance)

  int getDaily = 0;  // 1 when no claim may be made now
  uint64_t banner = 0, machine = 0;

  void on_create() override;
  void named_fields(eng::NamedFields& out) const override;
  void on_key_release(int key) override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};

class obj_daily_ban : public obj_daily_popin {
  OBJECT_TYPE(obj_daily_ban, obj_daily_popin)
  void on_create() override;
};

class obj_daily_machine : public obj_daily_popin {
  OBJECT_TYPE(obj_daily_machine, obj_daily_popin)
  void on_create() override;
  void on_alarm(int n) override;
  void on_destroy() override;
};

class obj_daily_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_daily_btn, obj_generic_btn)
  int getPrize = 0;  // 1 while a press may start the claim
  double angle = 0;
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_left_release() override;
  void on_alarm(int n) override;
  void on_step() override;
};

class obj_daily_egg : public eng::Instance {
  OBJECT_TYPE(obj_daily_egg, eng::Instance)
  double fallY = 0, turn = 0;
  void on_create() override;
  void on_step() override;
  void on_left_release() override;
};

class obj_daily_collect : public obj_daily_popin {
  OBJECT_TYPE(obj_daily_collect, obj_daily_popin)
  void on_create() override;
  void on_destroy() override;
};

class obj_daily_prize : public obj_daily_popin {
  OBJECT_TYPE(obj_daily_prize, obj_daily_popin)
  std::string name = "NA";
  int quantity = 0;
  int activateAnim = 0;  // frames before it shows
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw(eng::Canvas& c) override;
};

class obj_daily_prize_accept : public obj_generic_btn {
  OBJECT_TYPE(obj_daily_prize_accept, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

// Fills a slot from a row of the prize table: name, picture, quantity.
void scp_daily_set_prize_item(obj_daily_prize& slot, int row);
// The collect panel's contents: the accept button, a slot per day of the
// cycle so far, and today's prize paid at once.
void scp_daily_display_prize(obj_daily_collect& panel);

// Registers the screen, opened by the title's "Daily" state.
void install_daily_screen();

}  // namespace game
