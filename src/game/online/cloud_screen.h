#pragma once
// The cloud screen ("Pimby Bird Cloud"), opened from the options' cloud page:
// an e-mail log-in (confirmed by the e-mailed link), then Sync, Backup (its
// page with Upload and Download), Gift and Log out.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/online/cloud_gifts_bank.h"

namespace game {

inline constexpr const char* kCloudTitle = "Pimby Bird Cloud";
inline constexpr const char* kCloudUploadText =
    "Your Game Data has successfully uploaded. You may now download it onto another device.";
inline constexpr const char* kCloudDownloadText =
    "Your Game Data has succesfully downloaded. Note that your garden has been cleared of toys.";
inline constexpr const char* kCloudSyncText = "Your Game Progress has been successfully synced!";

class obj_options_cloud : public eng::Instance {
  OBJECT_TYPE(obj_options_cloud, eng::Instance)
 public:
  std::string email;
  std::string errorMessage;
  int loggedIn = 0;
  double bankFeatherN = 0, bankFeatherS = 0;  // the balances read at log-in
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
  void on_async(const eng::AsyncEvent& e) override;
  void login(const std::string& address);
};

// A control of the cloud screen: acts on a release when the game is free and the menu area is its own.
class obj_cloud_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_cloud_btn, obj_generic_btn)
 public:
  std::string kind;  // "login", "sync", "backup", "gift", "logout", "upload", "download"
  void on_left_release() override;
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
