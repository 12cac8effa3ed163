#pragma once
// The feather exchange: a small window over the shop trading 10 shiny
// feathers for 250 feathers, or 750 feathers for 10 shiny feathers, each
// after a yes in the prompt.
#include "engine/instance.h"
#include "game/frame/button.h"

namespace game {

class obj_btn_exchange_feathers : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_exchange_feathers, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

class obj_shop_fexchange : public eng::Instance {
  OBJECT_TYPE(obj_shop_fexchange, eng::Instance)
  double featherCost = 10, featherReward = 250;
  double sfeatherCost = 750, sfeatherReward = 10;
  void on_create() override;
  void on_destroy() override;
  void on_user(int n) override;  // 1: the normal-feather offer, 2: the shiny one
  void on_draw(eng::Canvas& c) override;
};

// An offer button; `shiny` is 1 on the one that buys shiny feathers.
class obj_shop_fexchange_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_shop_fexchange_btn, obj_generic_btn)
  int shiny = 0;
  double cost = 0, reward = 0;
  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};
class obj_shop_fexchange_btn_normal : public obj_shop_fexchange_btn {
  OBJECT_TYPE(obj_shop_fexchange_btn_normal, obj_shop_fexchange_btn)
};
class obj_shop_fexchange_btn_shiny : public obj_shop_fexchange_btn {
  OBJECT_TYPE(obj_shop_fexchange_btn_shiny, obj_shop_fexchange_btn)
  void on_create() override;
};

// One trade: pays `cost` of one currency for `reward` of the other. False
// (nothing changed) when the balance is short or the reward would pass the cap.
bool scp_exchange_trade(bool to_shiny, double cost, double reward);

void install_exchange();

}  // namespace game
