#pragma once
// The item-award dialog: every reward is granted, saved and then shown through
// one call. The grant never waits for the player; the dialog only shows it
// until a tap accepts it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/instance.h"
#include "engine/value.h"
#include "game/frame/button.h"
#include "game/hook.h"

namespace game {

// Grants `quantity` of item `id` of `kind` ("Toy", "Gift", "Hat", "Misc",
// "Feathers" with id "Normal" or "Shiny", "Garden", "Set" with id 1 to 4),
// saves what changed and opens the award dialog at the screen centre. An
// unknown kind, or an id that names no item of its kind, grants nothing and
// shows "No Item".
void scp_give_item_prompt(const std::string& kind, const eng::Value& id, double quantity);

// Offers the award dialog's own pictures (its frame, banners and button) to
// be painted ahead, for a talk that is about to end in a prize.
void scp_offer_award_pictures();

// Shows the award dialog for feathers already paid ("Feathers" with id
// "Normal" or "Shiny"), granting nothing: for a reward that had to be saved
// before the moment it is shown.
void scp_show_item_award(const std::string& kind, const eng::Value& id, double quantity);

// The award dialog.
class obj_give_item : public eng::Instance {
  OBJECT_TYPE(obj_give_item, eng::Instance)

  std::string State = "None";
  eng::Value itemID = 0;
  double Quantity = 0;
  std::string itemName = "No Item";
  std::string itemToySprBack, itemToySprFront, itemGiftSpr, itemHatSprBack, itemHatSprFront, itemMiscSpr,
      itemGardenSpr;
  int dollHat = 0;
  eng::Colour dollHatColor = 0;
  double drawScale = 0.9;  // scales in to 1
  double drawAlpha = 0;    // fades in to 1

  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;

  // Clears the pictures before a new award is written in.
  void clear_pictures();
};

// The accept button: from 5 frames after it appears, a release anywhere accepts.
class obj_give_item_accept : public obj_modal_btn {
  OBJECT_TYPE(obj_give_item_accept, obj_modal_btn)

  int waitOneMoment = 1;
  int64_t handledFrame = -1;  // the frame a release was last handled by any accept button

  void on_create() override;
  void on_alarm(int n) override;
  void on_global_left_release() override;
  void on_step() override;
};

// Calls of the inventory lists and the seasonal sets the grants make; each is
// empty until the screen that owns it sets it.
struct AwardHooks {
  Hook<void()> reset_inv_toys{"reset_inv_toys"}, reset_inv_gifts{"reset_inv_gifts"}, reset_inv_hats{"reset_inv_hats"}, reset_sticker_inv{"reset_sticker_inv"}, reset_inv_garden{"reset_inv_garden"};
  // The set's ownage (1 Spooky, 2 Jolly, 3 Lovely, 4 Lucky): grants and saves its style, toys and hats.
  Hook<void(int set)> set_ownage{"set_ownage"};
};
AwardHooks& award_hooks();

}  // namespace game
