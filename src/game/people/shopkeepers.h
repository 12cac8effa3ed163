#pragma once
// The six shopkeepers: the picker the main menu's "chat" opens, each one's
// screen with a short talk, a profile card and a gift list, and the shortcut
// buttons other screens place to reach them.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"

namespace game {

inline constexpr int kNpcScreenDepth = -1400;  // under the menu button (-1500), over the garden
inline constexpr int kNpcCount = 6;

// "Josie", "Vorav", "Zoey", "Dom", "Ima", "Violet" for 1 to 6; "" otherwise.
std::string npc_name(int id);
// 1 to 6 for a shopkeeper's name, 0 otherwise.
int npc_id(const std::string& name);
// The shopkeeper's screen type, "obj_npc_josie" ...
std::string npc_screen_type(int id);

// The gifts the shopkeepers' gift lists sell: every shopkeeper's favourites,
// ids 1 to 36 in the order of the table (six a shopkeeper).
inline constexpr int kNpcGiftCount = 36;
std::string npc_gift_name(int gift);
double npc_gift_price(int gift);
// Friendship points a gift gives the shopkeeper it is for, and the found flag
// column (1 to 6) it sets when it is one of her favourites (0 otherwise).
double npc_gift_points(int npc, int gift);
int npc_gift_favourite_column(int npc, int gift);
// Rolls the four offered gifts when a day has passed since the last roll; saves "NPC Items".
void scp_npc_items_roll();

// Talking: the next line of a shopkeeper's talk; friendship rises with the
// first three talks of a day (the cool-down), saved in "npc".
std::string scp_npc_talk(int npc);

// Buys the recorded gift for the recorded shopkeeper (the yes of "NPC Gift Food").
// Paid: friendship, her reaction, the prompt and the gift list closed,
// "feathers" saved, the counter snapped and the menu button's step back.
// Short: the not-enough path, the prompt stays. True when paid.
bool scp_npc_item_give_food();

// ---- screens ----

class obj_npc_menu : public eng::Instance {
  OBJECT_TYPE(obj_npc_menu, eng::Instance)
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// A shortcut to one shopkeeper's screen (its fade "NPC NAME").
class obj_npc_shortcut : public obj_generic_btn {
  OBJECT_TYPE(obj_npc_shortcut, obj_generic_btn)
  int npc = 0;
  int okayGo = 1;
  void set_npc(int id);
  // Takes its shopkeeper's look.
  void on_create() override;
  void on_left_release() override;
  bool pointer_inside() const override;
  void on_draw(eng::Canvas& c) override;
  // The shopkeeper it leads to (1 to 6).
  virtual int shopkeeper() const = 0;
  // Whether the screen it stands on lets it act now (outside the picker).
  virtual bool home_ready() const { return true; }
};
// Josie's in the picker (the photo menu places its own, obj_photos_btn_josie).
class obj_npc_menu_btn_josie : public obj_npc_shortcut {
  OBJECT_TYPE(obj_npc_menu_btn_josie, obj_npc_shortcut)
  int shopkeeper() const override { return 1; }
};
class obj_birds_btn_vorav : public obj_npc_shortcut {
  OBJECT_TYPE(obj_birds_btn_vorav, obj_npc_shortcut)
  int shopkeeper() const override { return 2; }
  bool home_ready() const override;
};
class obj_inv_btn_zoey : public obj_npc_shortcut {
  OBJECT_TYPE(obj_inv_btn_zoey, obj_npc_shortcut)
  int shopkeeper() const override { return 3; }
  void on_create() override;
  bool home_ready() const override;
};
class obj_npc_menu_btn_dom : public obj_npc_shortcut {
  OBJECT_TYPE(obj_npc_menu_btn_dom, obj_npc_shortcut)
  int shopkeeper() const override { return 4; }
};
class obj_nest_btn_ima : public obj_npc_shortcut {
  OBJECT_TYPE(obj_nest_btn_ima, obj_npc_shortcut)
  int shopkeeper() const override { return 5; }
  bool home_ready() const override;
};
class obj_npc_btn_violet : public obj_npc_shortcut {
  OBJECT_TYPE(obj_npc_btn_violet, obj_npc_shortcut)
  int shopkeeper() const override { return 6; }
};

// A shopkeeper's screen.
class obj_npc_screen : public eng::Instance {
  OBJECT_TYPE(obj_npc_screen, eng::Instance)
  int npc = 0;
  std::string speech;  // what she says now
  int typed = 0;
  int badgeNo = 0;     // a badge her talk hands over on the next press (0 none)

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_global_left_press() override;
  void on_draw(eng::Canvas& c) override;
  void say(const std::string& text);
  void step_aside(bool aside);
  virtual int id() const { return 0; }
};
#define PW_NPC_SCREEN(T, N)              \
  class T : public obj_npc_screen {      \
    OBJECT_TYPE(T, obj_npc_screen)       \
    int id() const override { return N; } \
  };
PW_NPC_SCREEN(obj_npc_josie, 1)
PW_NPC_SCREEN(obj_npc_vorav, 2)
PW_NPC_SCREEN(obj_npc_zoey, 3)
PW_NPC_SCREEN(obj_npc_dom, 4)
PW_NPC_SCREEN(obj_npc_ima, 5)
PW_NPC_SCREEN(obj_npc_violet, 6)
#undef PW_NPC_SCREEN

// One option of a shopkeeper's screen: "talk", "gift", "profile", "seeds" (Vorav), "recolors" (Zoey).
class obj_npc_option : public obj_generic_btn {
  OBJECT_TYPE(obj_npc_option, obj_generic_btn)
  int npc = 0;
  std::string action;
  void set_action(int id, const std::string& what);
  void on_left_release() override;
};
// Dom's options keep their own names (the on-screen keyboard shows them again when it closes).
class obj_btn_dom_op1 : public obj_npc_option { OBJECT_TYPE(obj_btn_dom_op1, obj_npc_option) };
class obj_btn_dom_op2 : public obj_npc_option { OBJECT_TYPE(obj_btn_dom_op2, obj_npc_option) };
class obj_btn_dom_op3 : public obj_npc_option { OBJECT_TYPE(obj_btn_dom_op3, obj_npc_option) };
class obj_btn_josie_op1 : public obj_npc_option { OBJECT_TYPE(obj_btn_josie_op1, obj_npc_option) };
class obj_btn_josie_op2 : public obj_npc_option { OBJECT_TYPE(obj_btn_josie_op2, obj_npc_option) };
class obj_btn_josie_op3 : public obj_npc_option { OBJECT_TYPE(obj_btn_josie_op3, obj_npc_option) };

// A shopkeeper's profile card (menu area "NPC Profile NAME").
class obj_npc_profile : public eng::Instance {
  OBJECT_TYPE(obj_npc_profile, eng::Instance)
  int npc = 0;
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// A shopkeeper's gift list (menu area "NPC Gift NAME", set by its opener).
class obj_npc_gift_select : public eng::Instance {
  OBJECT_TYPE(obj_npc_gift_select, eng::Instance)
  int npc = 0;
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// One gift of the list.
class obj_npc_gift_food : public obj_generic_btn {
  OBJECT_TYPE(obj_npc_gift_food, obj_generic_btn)
  int gift = 0;
  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The screens, fades, back steps and the prompt answer.
void install_shopkeepers();

}  // namespace game
