#pragma once
// The client of the account service: one request holder that builds every
// request, sends it, tracks the one answer it waits for and handles it.
// The account screen makes the holder when it opens and removes it when it
// closes; answers that arrive later reach nothing.
#include <optional>
#include <string>

#include "engine/instance.h"
#include "platform/json.h"

namespace game {

// The kinds of the tracked request.
inline constexpr const char* kBeRegister = "REGISTER";
inline constexpr const char* kBeLogin = "LOGIN";
inline constexpr const char* kBeLogout = "LOGOUT";
inline constexpr const char* kBeGetData = "GET DATA";
inline constexpr const char* kBeGetDataObject = "GET DATA OBJECT";
inline constexpr const char* kBeDataSave = "DATA SAVE";
inline constexpr const char* kBeDataUpdate = "DATA UPDATE";
inline constexpr const char* kBeDeleteObject = "DELETE OBJECT";

// What the player is told when a register or log-in request got no usable answer.
inline constexpr const char* kBeNoAnswerText =
    "The Marrowfen Nest service could not be reached. Please try again later.";
// What the player is told when a log-in answer holds no usable user token and owner id.
inline constexpr const char* kBeBadLoginText =
    "Logging in did not work: the Marrowfen Nest service gave an answer the game cannot use. Please try again later.";
// What the account screen says, and a press of Log in or Register shows, without a service address.
inline constexpr const char* kBeNotAvailableText = "The Marrowfen Nest service is not available.";

// The request holder (one at most).
class obj_be_async : public eng::Instance {
  OBJECT_TYPE(obj_be_async, eng::Instance)

  std::string be_users;  // base address of the users interface ("register", "login", "logout" follow)
  std::string be_data;   // base address of the data tables (a table name follows)
  std::string be_token;  // the user token of the log-in answer; "" none
  int be_request = -1;   // id of the tracked request; -1 before the first (no id is below 1)
  std::string be_action = "NONE";

  // The gift whose claim (its conditional update) is under way: its row in
  // the gift table and its id, or -1 and "".
  int claimRow = -1;
  std::string claimId;
  // How long a request may take before it counts as unanswered.
  long timeoutMs = 20000;

  void on_create() override;
  void on_async(const eng::AsyncEvent& e) override;
};

// Sets the holder's addresses from the service settings (app id and REST key
// enter the base addresses) and its token, tracked id and kind.
void scp_be_start(obj_be_async& self, const std::string& app_key, const std::string& rest_key);
// Whether the service settings name a service: a web base address and an
// application id and REST key in GUID form.
bool scp_be_service_available();

void scp_be_register(obj_be_async& self, const std::string& email, const std::string& password);
void scp_be_login(obj_be_async& self, const std::string& email, const std::string& password);
// Logs out with `token`, or with the holder's token when none is given; the holder's token empties.
void scp_be_logout(obj_be_async& self, std::optional<std::string> token = std::nullopt);
// Reads rows of a table; each query part is present exactly when its argument is given.
void scp_be_data_get(obj_be_async& self, const std::string& table, std::optional<std::string> pageSize = {},
                     std::optional<std::string> offset = {}, std::optional<std::string> sortBy = {},
                     std::optional<std::string> where = {});
void scp_be_data_get_obj(obj_be_async& self, const std::string& table, const std::string& id);
void scp_be_data_save(obj_be_async& self, const std::string& table, platform::JsonValue map);
void scp_be_data_update(obj_be_async& self, const std::string& table, const std::string& id,
                        platform::JsonValue map, std::optional<std::string> where = {});
void scp_be_data_delete(obj_be_async& self, const std::string& table, const std::string& id);
// 1 while the holder keeps a user token.
int scp_be_logged_in(const obj_be_async& self);

// Percent-encodes a text (UTF-8 in, one escape per byte of its UTF-8 form for
// everything but letters, digits and - . _ * ( ) and the delete character).
std::string scp_be_url_encode(const std::string& text);
// Whether an id may stand in a where clause as it is: 1 to 100 letters, digits, '-' and '_'.
bool scp_be_plain_id(const std::string& id);
// Reads a successful log-in answer: true, with the account's user token and
// owner id, only when both are there as plain ids; else false and both untouched.
bool scp_be_login_answer(const platform::JsonValue& answer, std::string& token, std::string& ownerId);
// Shows a service error: the fixed log-in text for 3003 and 3006, else the service's message.
void scp_be_error_display(const platform::JsonValue& code, const std::string& message);
// Handles one HTTP answer report in the holder.
void scp_be_async(obj_be_async& self, const eng::AsyncEvent& e);

}  // namespace game
