#pragma once
// The generic button every button of the game is built on. It keeps the
// pressed look (image 1 of the sprite while the pointer is over it, image 0
// otherwise) and drops it while a modal dialog is on screen; it never acts by
// itself. A button kind derives from it, calls the handlers it keeps first
// and adds its own action to on_left_release(), guarding that action itself.
#include <string_view>

#include "engine/instance.h"

namespace game {

// Whether a live instance of the named type (or a subtype) exists.
bool instance_exists(std::string_view type);
// Whether the yes/no prompt, the award dialog, a short note or an alert box is on screen.
bool scp_modal_dialog_present();

class obj_generic_btn : public eng::Instance {
  OBJECT_TYPE(obj_generic_btn, eng::Instance)

  int btnPressed = 0;           // the pressed look
  int highlight = 0;            // pointer over the button and no modal dialog
  double highlightOffset = 100;  // where side decorations go: half the sprite's width plus 10

  void on_create() override;
  // Held over the button: pressed, unless a modal dialog is present.
  void on_left_held() override;
  // Any release anywhere: the pressed look goes.
  void on_global_left_release() override;
  // The hover check.
  void on_step() override;
  // Image btnPressed of the sprite with the instance's scale, angle, blend and alpha.
  void on_draw(eng::Canvas& c) override;

  // Whether the pointer lies inside the unscaled sprite box around the position (edges outside).
  // A kind drawn otherwise may answer for the area it draws.
  virtual bool pointer_inside() const;
  // The per-frame check: highlight and pressed look follow the pointer and the dialogs.
  void hover_check();
};

// The close or answer button of a modal dialog (the alert's OK, the award's
// accept, the prompt's yes and no): it grows in by `scaleIn`, a hold presses
// it even under its own dialog, and it draws image btnPressed at that scale.
class obj_modal_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_modal_btn, obj_generic_btn)

  double scaleIn = 0.9;

  void on_left_held() override;
  void on_draw(eng::Canvas& c) override;
};

}  // namespace game
