#pragma once
// The nest: the screen over the garden room, its controller (the baby being
// raised, its stats and the care buttons), the egg choice, the food choice
// and the grown baby's farewell.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/nest/baby_tables.h"

namespace game {

inline constexpr int kNestDepth = -1000;

// The nest screen: menu area "Nest", no garden behind it, its own backdrop,
// and the nest controller. Its removal takes everything of the nest with it.
class obj_nest : public eng::Instance {
  OBJECT_TYPE(obj_nest, eng::Instance)

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// The nest controller: loads the nest's files; with a baby it shows the baby,
// its stats and the care buttons and lets real time pass for it, else the
// egg choice.
class obj_nest_control : public eng::Instance, public BabyVisitFields {
  OBJECT_TYPE(obj_nest_control, eng::Instance)

  int baby = 0;         // the baby shown, 0 none
  double lastMinute = -1;  // the minute of the year last counted

  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;

  // Lets the real time since the visit stamps pass for the baby, stamps now and saves.
  void catch_up();
  // Stamps the visit with the clock's time.
  void stamp();
  // Saves the nest from this controller's fields.
  void save() const;
  // Opens the egg choice (unless it is open).
  void open_egg_choice();
};

// A care button of the nest ("Feed", "Pet", "Wash", "Light", "Eggs").
class obj_nest_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_nest_btn, obj_generic_btn)

  std::string action;
  void set_action(const std::string& a);
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The baby: petted or washed by a press while the nest's pointer is the hand or the sponge.
class obj_nest_baby : public eng::Instance {
  OBJECT_TYPE(obj_nest_baby, eng::Instance)

  int baby = 0;
  int held = 0;  // frames the pointer has been held on the baby
  void on_left_press() override;
  void on_left_held() override;
  void on_global_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The egg choice: the twelve eggs. Menu area "Nest Choose Egg"; its teardown sets "Nest".
class obj_nest_choose_egg : public eng::Instance {
  OBJECT_TYPE(obj_nest_choose_egg, eng::Instance)

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// One egg: a release chooses it (the fade "Egg Select"), or for a baby that
// has grown and left asks "Rehatch Baby". The egg steps run as this egg.
class obj_nest_egg_item : public eng::Instance, public BabyVisitFields {
  OBJECT_TYPE(obj_nest_egg_item, eng::Instance)

  int babyID = 0;
  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The food choice: the beans and a close button. Menu area "Nest Food Select";
// its teardown removes its beans and every close button and sets "Nest".
class obj_nest_feed : public eng::Instance {
  OBJECT_TYPE(obj_nest_feed, eng::Instance)

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// A bean of the food choice: a release feeds it to the baby and closes the choice.
class obj_nest_food_item : public obj_generic_btn {
  OBJECT_TYPE(obj_nest_food_item, obj_generic_btn)

  int food = 0;
  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The grown baby's farewell: its music and the two cloud bands; 15 frames in,
// the baby is marked gone, its adult bird joins the visitors with the baby's
// colour, and the bird table and then the nest are saved; at its end the fade
// "Reset Baby Room" opens the nest afresh.
class obj_baby_leave : public eng::Instance {
  OBJECT_TYPE(obj_baby_leave, eng::Instance)

  enum Timer { kWrites = 0, kEnd = 1 };
  static constexpr int kFrames = 270;

  int baby = 0;
  BabyVisitFields fields;  // the nest's fields to save

  void on_create() override;
  void on_alarm(int n) override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// The farewell's writes: the baby gone, the adult bird raised and tinted, then
// "birdData" saved and then the nest's files (with no baby active).
void scp_baby_leave_writes(int baby, BabyVisitFields& fields);

// The egg steps of the fades "Egg Select" and "Egg Select Hatched", run as the chosen egg.
void scp_nest_egg_steps(bool hatched);

// Registers the nest with the navigation: its screen, its fades and the back steps of its panels.
void install_nest();

}  // namespace game
