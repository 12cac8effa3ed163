#pragma once
// The cloud screen ("Pimby Bird Cloud"), which no menu opens (a development
// run opens it with C on the title): an e-mail log-in (confirmed by the
// e-mailed link) with its stay-logged-in toggle and help icon, then Sync and
// Backup (each behind a warning that can be skipped from then on), the backup
// page with Upload and Download, the feather bank, Gift and Log out.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/online/cloud_gifts_bank.h"

namespace game {

inline constexpr const char* kCloudTitle = "Pimby Bird Cloud";
inline constexpr const char* kCloudDiscontinued =
    "Pimby Bird Cloud will be soon be discontinued . Please withdraw all feathers and data before then to prevent "
    "loss. We are working on a replacement service which will be available soon. Thank you.";
inline constexpr const char* kCloudHelp =
    "With the Pimby Bird Cloud you can store a backup of your progress and recover data. You can also transfer data "
    "between devices.\n\nEnter your email to access your cloud storage. (If it's your first time, an account will be "
    "created for you).\n";
inline constexpr const char* kCloudEmailPrompt = "Please Enter Your Email";
inline constexpr const char* kCloudLoggedOut = "You have now been logged out.";
inline constexpr const char* kCloudUploadText =
    "Your Game Data has successfully uploaded. You may now download it onto another device.";
inline constexpr const char* kCloudDownloadText =
    "Your Game Data has succesfully downloaded. Note that your garden has been cleared of toys.";
inline constexpr const char* kCloudSyncText = "Your Game Progress has been successfully synced!";

class obj_options_cloud : public eng::Instance {
  OBJECT_TYPE(obj_options_cloud, eng::Instance)
 public:
  std::string email;
  int loggedIn = 0;
  double bankFeatherN = 0, bankFeatherS = 0;  // the balances read at log-in
  int holdFrames = 0;                         // quiet frames of the short hold after a close
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
  void on_async(const eng::AsyncEvent& e) override;
  // Sends the log-in for `address` (the log-in button and the toggle hide meanwhile).
  void login(const std::string& address);
};

// A control of the cloud screen: acts on a release when the game is free and the menu area is its own.
class obj_cloud_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_cloud_btn, obj_generic_btn)
 public:
  std::string kind;  // "login", "sync", "backup", "bank", "gift", "logout", "upload", "download", ...
  void on_left_release() override;
};

// The log-in button: the address last entered, the error of the last log-in
// (drawn under the toggle) and the phone dialog it opened.
class objLoginEmail : public obj_cloud_btn {
  OBJECT_TYPE(objLoginEmail, obj_cloud_btn)
 public:
  std::string email;
  std::string errorMessage;
  int dialogId = 0;
  void on_draw(eng::Canvas& c) override;
  void on_async(const eng::AsyncEvent& e) override;
};
// Log out acts only on the main page, so it shows only there.
class objLogout : public obj_cloud_btn {
  OBJECT_TYPE(objLogout, obj_cloud_btn)
  void on_step() override;
};
class obj_cloud_btn_sync : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_sync, obj_cloud_btn)
};
class obj_cloud_btn_backup : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_backup, obj_cloud_btn)
};
class obj_cloud_btn_bank : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_bank, obj_cloud_btn)
};
class obj_cloud_btn_gift : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_gift, obj_cloud_btn)
};
class obj_cloud_btn_upload : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_upload, obj_cloud_btn)
};
class obj_cloud_btn_download : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_download, obj_cloud_btn)
};
class obj_cloud_btn_deposit : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_deposit, obj_cloud_btn)
};
class obj_cloud_btn_withdraw : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_withdraw, obj_cloud_btn)
};
class obj_cloud_btn_sync_ok : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_sync_ok, obj_cloud_btn)
};
class obj_cloud_btn_backup_ok : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_backup_ok, obj_cloud_btn)
};

// A toggle of a 0/1 setting, saved in the options: image 1 while on.
class obj_cloud_toggle : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_toggle, obj_cloud_btn)
 public:
  int value = 0;  // the copy of its setting, taken at creation
  int& setting() const;
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
};
class objLoginEmailAgain : public obj_cloud_toggle {
  OBJECT_TYPE(objLoginEmailAgain, obj_cloud_toggle)
};
class obj_cloud_btn_sync_dont : public obj_cloud_toggle {
  OBJECT_TYPE(obj_cloud_btn_sync_dont, obj_cloud_toggle)
};
class obj_cloud_btn_backup_dont : public obj_cloud_toggle {
  OBJECT_TYPE(obj_cloud_btn_backup_dont, obj_cloud_toggle)
};

// The warning before a sync or before the backup page: a panel with its OK
// and its skip toggle; its destruction removes both.
class obj_cloud_warning : public eng::Instance {
  OBJECT_TYPE(obj_cloud_warning, eng::Instance)
 public:
  std::string text;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};
class obj_cloud_sync_warning : public obj_cloud_warning {
  OBJECT_TYPE(obj_cloud_sync_warning, obj_cloud_warning)
  void on_create() override;
};
class obj_cloud_backup_warning : public obj_cloud_warning {
  OBJECT_TYPE(obj_cloud_backup_warning, obj_cloud_warning)
  void on_create() override;
};

// The bank page: the wallet beside the balance, and the deposit and withdraw pages with their pad.
class obj_cloud_bank : public eng::Instance {
  OBJECT_TYPE(obj_cloud_bank, eng::Instance)
 public:
  std::string state = "Bank";
  CloudBankPad pad;
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
  void page(const std::string& kind);  // "Deposit", "Withdraw" or "Bank"
};

class obj_cloud_btn_num : public obj_generic_btn {
  OBJECT_TYPE(obj_cloud_btn_num, obj_generic_btn)
 public:
  std::string state = "None";
  int addBy = 1, addCount = 0;
  void on_step() override;
};
class obj_cloud_btn_deposit_action : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_deposit_action, obj_cloud_btn)
};
class obj_cloud_btn_withdraw_action : public obj_cloud_btn {
  OBJECT_TYPE(obj_cloud_btn_withdraw_action, obj_cloud_btn)
};

// Creates the main page's buttons, each only when none of its kind exists.
void scp_cloud_create_main_btns();
void install_cloud_screen();

}  // namespace game
