#pragma once
// The "Marrowfen Nest" account screen over the title: a log-in page (e-mail,
// password, Log in, Register) and a logged-in page (Sync, Backup, Bank, Gift,
// Log out), and the gifts an operator left for the account, handed out one by
// one through the award dialog.
#include <string>
#include <vector>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/online/rest_client.h"
#include "platform/json.h"

namespace game {

inline constexpr const char* kBePageLogin = "LOGIN";
inline constexpr const char* kBePageLoggedIn = "LOGGED IN";

// Columns of the gift table.
enum GiftColumn { GIFT_OBJECT_ID = 0, GIFT_ITEM_ID = 1, GIFT_TYPE = 2, GIFT_QUANTITY = 3, GIFT_RECEIVED = 4,
                  GIFT_NOTES = 5 };
// A gift's received cell besides "FALSE" and "TRUE", for this visit only:
// its claim failed, or the row can't be given (unknown type or item); the
// service still holds it as waiting.
inline constexpr const char* kGiftNotClaimed = "NOT CLAIMED";

// The save-area file that lists the ids of the gifts already given.
inline constexpr const char* kClaimedGiftsFile = "beGifts.dat";

// The screen (one at most).
class obj_be_marrowfen_nest : public eng::Instance {
  OBJECT_TYPE(obj_be_marrowfen_nest, eng::Instance)

  std::string Title = "Marrowfen Nest";
  std::string SubTitle = "Login";
  std::string state = kBePageLogin;
  int holdFrames = 0;  // quiet frames of the short input hold after a close

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};

// Switches the open screen to "LOGIN" or "LOGGED IN".
void scp_be_page_start(obj_be_marrowfen_nest& self, const std::string& page);

// A text field of the log-in page: what it shows.
class obj_be_login_input : public obj_generic_btn {
  OBJECT_TYPE(obj_be_login_input, obj_generic_btn)

  std::string state = "EMAIL";  // "EMAIL" or "PASSWORD"
  std::string textString;
  std::string exampleString;
  int displayHash = 0;  // 1 shows one "*" per character

  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  // What the field shows: the example while empty, else the text or its mask.
  std::string shown_text() const;
};

// The desktop field: a release opens the on-screen keyboard.
class obj_be_login_input_desktop : public obj_be_login_input {
  OBJECT_TYPE(obj_be_login_input_desktop, obj_be_login_input)
  void on_left_release() override;
};

// The phone field: a release opens the platform's text dialog, whose answer the log-in control takes.
class obj_be_login_input_mobile : public obj_be_login_input {
  OBJECT_TYPE(obj_be_login_input_mobile, obj_be_login_input)
  void on_left_release() override;
};

// The phone log-in page's control: takes the text dialogs' answers.
class obj_be_login_control : public eng::Instance {
  OBJECT_TYPE(obj_be_login_control, eng::Instance)
  void on_async(const eng::AsyncEvent& e) override;
};

// A button of the account screen: its look, the guard every one of them shares, then its action.
class obj_be_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_be_btn, obj_generic_btn)

  void on_create() override;
  void on_left_release() override;
  // The button's sprite.
  virtual const char* look() const = 0;
  // The menu area in which the button acts.
  virtual const char* page_area() const { return "BE Logged In"; }
  // Whether the button may act now (beyond the page and dialog checks).
  virtual bool may_act() const { return true; }
  virtual void act() {}
};

// Log in or Register on the log-in page: sends the account request. The
// desktop's take the loading mark with them; the phone's do not act while a
// text dialog is open.
class obj_be_account_btn : public obj_be_btn {
  OBJECT_TYPE(obj_be_account_btn, obj_be_btn)
  const char* look() const override { return logs_in() ? "spr_btn_Log_in" : "spr_btn_Register"; }
  const char* page_area() const override { return "BE Marrowfen Nest"; }
  bool may_act() const override;
  void act() override;
  void on_destroy() override;
  // Log in (true) or Register (false).
  virtual bool logs_in() const = 0;
  virtual bool on_phone() const = 0;
};
#define PW_BE_ACCOUNT_BTN(T, LOGS_IN, PHONE)          \
  class T : public obj_be_account_btn {               \
    OBJECT_TYPE(T, obj_be_account_btn)                \
    bool logs_in() const override { return LOGS_IN; } \
    bool on_phone() const override { return PHONE; }  \
  };
PW_BE_ACCOUNT_BTN(obj_be_login_desktop, true, false)
PW_BE_ACCOUNT_BTN(obj_be_register_desktop, false, false)
PW_BE_ACCOUNT_BTN(obj_be_login_mobile, true, true)
PW_BE_ACCOUNT_BTN(obj_be_register_mobile, false, true)
#undef PW_BE_ACCOUNT_BTN

// A logged-in page's button whose service is not open yet: it says so.
class obj_be_btn_closed : public obj_be_btn {
  OBJECT_TYPE(obj_be_btn_closed, obj_be_btn)
  void act() override;
  // What the log is told, and the service named in the note.
  virtual const char* logged() const = 0;
  virtual const char* service() const = 0;
};
#define PW_BE_CLOSED_BTN(T, LOOK, LOGGED, SERVICE)           \
  class T : public obj_be_btn_closed {                       \
    OBJECT_TYPE(T, obj_be_btn_closed)                        \
    const char* look() const override { return LOOK; }       \
    const char* logged() const override { return LOGGED; }   \
    const char* service() const override { return SERVICE; } \
  };
PW_BE_CLOSED_BTN(obj_be_btn_sync, "spr_btn_Sync", "Sync Button Clicked", "Sync Progress")
PW_BE_CLOSED_BTN(obj_be_btn_backup, "spr_btn_Backup", "Backup Clicked", "Back Up and Recover")
PW_BE_CLOSED_BTN(obj_be_btn_bank, "spr_btn_Bank", "Bank Button Clicked", "Pimby Bird Bank")
#undef PW_BE_CLOSED_BTN

// The gift button; while it exists, each accepted award and each dismissed alert asks for the next gift.
class obj_be_btn_gift : public obj_be_btn {
  OBJECT_TYPE(obj_be_btn_gift, obj_be_btn)
  const char* look() const override { return "spr_btn_Gift"; }
  void act() override;
};

class obj_be_btn_logout : public obj_be_btn {
  OBJECT_TYPE(obj_be_btn_logout, obj_be_btn)
  const char* look() const override { return "spr_btn_Log_out"; }
  bool may_act() const override;
  void act() override;
};

// The log-in step after a log-in answer without error: the logged-in page,
// the owner id kept and the gifts query sent.
void scp_be_login_step(obj_be_async& self, const std::string& ownerId);
// Rebuilds the gift table from the rows of a gifts answer.
void scp_be_gifts_rebuild(const platform::JsonValue::List& rows);
// The gift step, run in the holder: claims the next waiting gift.
void scp_be_give_gifts(obj_be_async& self);
// The answer to a gift's claim: `ok` a 2xx answer, which grants the gift;
// otherwise nothing is given and, when `tell` is set, the player is told.
void scp_be_gift_claim_answer(obj_be_async& self, bool ok, bool tell);

// The ids of the gifts this save area has already been given.
std::vector<std::string> scp_be_claimed_gifts();

// Registers the account screen that the title's "Marrowfen Nest" button opens.
void install_account_screen();

}  // namespace game
