#pragma once
// The options screen's front page: the panel band, the icons that open the
// sound page, the general page and the code entry, the buttons that leave
// for the help and legal pages after a prompt, and the version text.
#include <string>

#include "engine/instance.h"
#include "game/frame/back.h"
#include "game/frame/button.h"

namespace game {

// Height of the panel band and how far above the screen centre it starts.
inline constexpr double kOptionsBandHeight = 570;
inline constexpr double kOptionsBandTop = 280;
// The line that credits the ambient bird sounds.
inline constexpr const char* kBirdSoundsCredit = "Ambient bird sounds are synthesized for Pellowick, note by note.";

class obj_options : public eng::Instance {
  OBJECT_TYPE(obj_options, eng::Instance)

  std::string versionNumber;  // the version text shown at the right
  double panelHeight = kOptionsBandHeight;
  double borderHeight = 24;  // the border strips above and below the band
  int holdFrames = 0;        // quiet frames of the short input hold

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// The title banner above the band.
class obj_options_ban : public eng::Instance {
  OBJECT_TYPE(obj_options_ban, eng::Instance)
  void on_create() override;
};

// The back control in the top right corner: one press leaves the screen or
// closes the open page, as the close button does.
class obj_btn_option_close : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_option_close, obj_generic_btn)

  void on_create() override;
  void on_left_release() override;
};

// An icon of the front page; iconState names what it opens.
class obj_options_btn_icon : public obj_generic_btn {
  OBJECT_TYPE(obj_options_btn_icon, obj_generic_btn)

  std::string iconState = "Placeholder";
  std::string asyncString = "NA";  // request id of the phone text dialog

  void on_create() override;
  void on_left_release() override;
  void on_async(const eng::AsyncEvent& e) override;
  void on_draw(eng::Canvas& c) override;
};

// The buttons that leave the game for a web page after a yes/no prompt.
class obj_options_link_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_options_link_btn, obj_generic_btn)

  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
  // The button's sprite.
  virtual const char* look() const = 0;
  // The prompt key the button raises.
  virtual std::string prompt_key() const { return ""; }
  // Whether the pressed look is tinted yellow (the generic look otherwise).
  virtual bool tinted() const { return true; }
};

class obj_options_btn_website : public obj_options_link_btn {
  OBJECT_TYPE(obj_options_btn_website, obj_options_link_btn)
  const char* look() const override { return "spr_options_btn_website"; }
  std::string prompt_key() const override { return "Options Website"; }
};

class obj_options_btn_help : public obj_options_link_btn {
  OBJECT_TYPE(obj_options_btn_help, obj_options_link_btn)
  const char* look() const override { return "spr_options_btn_help"; }
  std::string prompt_key() const override { return "Options Help"; }
  bool tinted() const override { return false; }
};

class obj_options_btn_eula : public obj_options_link_btn {
  OBJECT_TYPE(obj_options_btn_eula, obj_options_link_btn)
  const char* look() const override { return "spr_options_btn_eula"; }
  std::string prompt_key() const override { return "Options EULA"; }
};

class obj_options_btn_privacy : public obj_options_link_btn {
  OBJECT_TYPE(obj_options_btn_privacy, obj_options_link_btn)
  const char* look() const override { return "spr_options_btn_privacy"; }
  std::string prompt_key() const override { return "Options PRIVACY"; }
};

// Leads to the credits room; no page places it.
class obj_options_btn_credits : public obj_options_link_btn {
  OBJECT_TYPE(obj_options_btn_credits, obj_options_link_btn)
  const char* look() const override { return "spr_options_btn_credits"; }
  void on_left_release() override;
};

// Removes the front page's icons and link buttons (the panel, version text,
// banner, close and back controls and social bar stay).
void scp_destroy_option_btns();

// The address a link prompt's yes opens, for the current layout; "" for a key that is no link.
std::string options_link_address(const std::string& key);
// The yes of a link prompt: opens its address in the browser. False for a key
// that is no link or an address the browser opener refuses.
bool scp_options_open_link(const std::string& key);

// Whether a press on the front page may act: not paused and no pop-up controller.
bool options_input_free();

// Closes the open sound, general or display page (the back step of its menuArea):
// close sound, the page and the front page go, and a new front page is built.
void scp_options_page_close();

// The options front page again (at its old depth) once `page`, opened over it, is gone.
void scp_back_to_options(const std::string& page);

// The options screen's place: tier 2, its back steps and its main-menu button.
void install_options();

// Starts the hosted backend's client with the game's id, key and version
// (settings from the environment, empty unless given), unless it is running
// already: the options' front page and the cloud screen both do.
void scp_cloud_start_client();

}  // namespace game
