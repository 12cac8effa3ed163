/*
 * Builds the account service's requests, sends them and acts on their answers. A request function
 * records the request's kind in be_action and its id in be_request; the HTTP event later reaches
 * scp_be_async through on_async, which drops it unless the ids match and chooses the handling by
 * be_action. The holder thus tracks a single request, and sending a new one gives up the answer to
 * the one before. scp_be_start has to run first, since the URLs grow from the addresses it sets,
 * and a successful log-in leaves the token that later data requests carry.
 */
#include "game/online/rest_client.h"

#include <utility>
#include <vector>

#include "engine/map.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/log.h"
#include "game/globals.h"
#include "game/online/account.h"
#include "platform/digest.h"
#include "platform/http.h"

namespace game {

namespace {

using platform::JsonValue;

bool hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Five groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by hyphens.
bool guid_form(const std::string& s) {
  // 32 digits and 4 hyphens make 36. The first hyphen follows 8 digits at index 8, the next stands
  // at 8 + 1 + 4 = 13, then 18 and 23, and the last 12 digits fill 24 to 35.
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen ? s[i] != '-' : !hex_digit(s[i])) return false;
  }
  return true;
}

// The scheme must be in lower case, and rfind from position 0 looks only at the start of the text.
// A '?' or '#' is refused because the paths appended later would end up in the query or the
// fragment.
bool web_base(const std::string& s) {
  if (s.rfind("https://", 0) != 0 && s.rfind("http://", 0) != 0) return false;
  for (unsigned char ch : s)
    if (ch <= 0x20 || ch == 0x7f || ch == '?' || ch == '#') return false;
  return true;
}

// Sends one request from the holder and tracks it.
void send(obj_be_async& self, const char* action, const std::string& method, const std::string& url,
          const std::string& body, bool with_token) {
  // Kind and id are replaced together, so the answer to a request still under way no longer
  // matches and is not taken for this one's.
  self.be_action = action;
  platform::HttpRequest r;
  r.method = method;
  r.url = url;
  r.body = body;
  r.timeout_ms = self.timeoutMs;
  r.headers.emplace_back("Content-Type", "application/json");
  // Without a log-in the header is left out rather than sent empty. Register and log-in pass
  // false, so a token from an earlier log-in does not travel with them.
  if (with_token && !self.be_token.empty()) r.headers.emplace_back("user-token", self.be_token);
  self.be_request = platform::http_send(r);
}

// The wait veil in front of the holder, at the screen centre.
void show_veil(obj_be_async& self) { scp_online_loading_show(self, global.midPosX, global.midPosY); }

// Posts a register or log-in to users/`path`: the address under `email_field`
// and the password's digest, never the password itself.
void send_account(obj_be_async& self, const char* action, const char* email_field, const char* path,
                  const std::string& email, const std::string& password) {
  JsonValue body = JsonValue::object();
  body.set(email_field, email);
  body.set("password", platform::sha1_hex_utf16(password));
  send(self, action, "POST", self.be_users + path, platform::json_encode(body), false);
  show_veil(self);
}

// A JSON object as a map of display values, for the dumps.
eng::Map to_log_map(const JsonValue& v) {
  eng::Map m;
  for (const auto& [k, e] : v.members()) m.put(k, e.to_display());
  return m;
}

// The log form of a code: a number plain, a text as it is.
std::string code_text(const JsonValue& code) { return code.to_display(); }

// Whether a code is one of the two wrong-log-in codes (as a number or a text).
bool login_mismatch(const JsonValue& code) {
  // The code may arrive as the number 3003 or as the text "3003", so both forms are compared; a
  // value of another type is no mismatch.
  if (code.is_number()) return code.number() == 3003 || code.number() == 3006;
  if (code.is_text()) return code.text() == "3003" || code.text() == "3006";
  return false;
}

// An answer without a usable body: nothing to act on; the player of a
// register or log-in is told, a gift claim is left unclaimed.
void no_usable_answer(obj_be_async& self, const std::string& why) {
  scp_log("HTTP Response: no usable answer (" + why + ")");
  // Requests of other kinds leave only the log line above, without a message to the player.
  if (self.be_action == kBeRegister || self.be_action == kBeLogin) {
    scp_display_message(kBeNoAnswerText);
  } else if (self.be_action == kBeDataUpdate) {
    // The last argument is true only here, where no usable answer came; a claim the service
    // answered with an error passes false.
    scp_be_gift_claim_answer(self, false, true);
  }
}

}  // namespace

void obj_be_async::on_create() {
  scp_be_start(*this, global.beAppId, global.beRestKey);
  // The clear comes first, since setting cell [0][0] alone would leave the other cells of earlier
  // gift rows in the table.
  global.giftArray.clear();
  global.giftArray.set(0, 0, 0);
}

void obj_be_async::on_async(const eng::AsyncEvent& e) {
  if (e.kind == platform::kHttpEvent) scp_be_async(*this, e);
}

bool scp_be_service_available() {
  return web_base(global.beBaseUrl) && guid_form(global.beAppId) && guid_form(global.beRestKey);
}

void scp_be_start(obj_be_async& self, const std::string& app_key, const std::string& rest_key) {
  // The reset comes before the service check, so unusable settings leave empty addresses instead
  // of earlier ones, and an answer to a request sent before the restart no longer matches the id.
  self.be_token.clear();
  self.be_request = -1;
  self.be_action = "NONE";
  self.be_users.clear();
  self.be_data.clear();
  if (!scp_be_service_available()) return;
  std::string base = global.beBaseUrl;
  // back() needs a text that is not empty; the check above guarantees it, because the base address
  // has to begin with a scheme. The slash is added only when missing, so both spellings of the
  // setting give the same addresses.
  if (base.back() != '/') base += '/';
  base += app_key + "/" + rest_key + "/";
  self.be_users = base + "users/";
  self.be_data = base + "data/";
}

void scp_be_register(obj_be_async& self, const std::string& email, const std::string& password) {
  send_account(self, kBeRegister, "email", "register", email, password);
}

void scp_be_login(obj_be_async& self, const std::string& email, const std::string& password) {
  send_account(self, kBeLogin, "login", "login", email, password);
}

// Does not go through send, which can attach only the holder's own token, while a caller may pass
// another one here.
void scp_be_logout(obj_be_async& self, std::optional<std::string> token) {
  self.be_action = kBeLogout;
  platform::HttpRequest r;
  r.method = "POST";
  r.url = self.be_users + "logout";
  r.timeout_ms = self.timeoutMs;
  r.headers.emplace_back("Content-Type", "application/json");
  r.headers.emplace_back("user-token", token ? *token : self.be_token);
  self.be_request = platform::http_send(r);
  // Emptied only after the header has taken its copy. The holder counts as logged out from here
  // on, whatever the service answers.
  self.be_token.clear();
}

void scp_be_data_get(obj_be_async& self, const std::string& table, std::optional<std::string> pageSize,
                     std::optional<std::string> offset, std::optional<std::string> sortBy,
                     std::optional<std::string> where) {
  std::string url = self.be_data + table;
  // The parts are positional: each one present exactly when its argument is given.
  if (pageSize) url += "?pageSize=" + *pageSize;
  // A part is added only when the ones before it are given too: with pageSize "10" and a sortBy
  // but no offset, the query is just "?pageSize=10".
  if (pageSize && offset) url += "&offset=" + *offset;
  if (pageSize && offset && sortBy) url += "&sortBy=" + *sortBy;
  // Only the where clause is encoded; the other parts go into the URL as the caller wrote them.
  if (pageSize && offset && sortBy && where) url += "&where=" + scp_be_url_encode(*where);
  send(self, kBeGetData, "GET", url, "", true);
}

void scp_be_data_get_obj(obj_be_async& self, const std::string& table, const std::string& id) {
  // Encoding keeps the id within one path segment: "a/b" becomes "a%2Fb".
  send(self, kBeGetDataObject, "GET", self.be_data + table + "/" + scp_be_url_encode(id), "", true);
}

void scp_be_data_save(obj_be_async& self, const std::string& table, JsonValue map) {
  send(self, kBeDataSave, "POST", self.be_data + table, platform::json_encode(map), true);
}

// The outcome of an update sent here goes to scp_be_gift_claim_answer, so it is handled as a gift
// claim. Claim row and id are not set here.
void scp_be_data_update(obj_be_async& self, const std::string& table, const std::string& id, JsonValue map,
                        std::optional<std::string> where) {
  std::string url = self.be_data + table + "/" + scp_be_url_encode(id);
  if (where) url += "?where=" + scp_be_url_encode(*where);
  send(self, kBeDataUpdate, "PUT", url, platform::json_encode(map), true);
}

void scp_be_data_delete(obj_be_async& self, const std::string& table, const std::string& id) {
  send(self, kBeDeleteObject, "DELETE", self.be_data + table + "/" + scp_be_url_encode(id), "", true);
}

int scp_be_logged_in(const obj_be_async& self) { return self.be_token.empty() ? 0 : 1; }

std::string scp_be_url_encode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The bytes are read as unsigned because a negative char would give an index outside the hex
  // table below.
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '*' || c == '(' || c == ')' || c == 127;
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else {
      // Every other byte of the UTF-8 form is one escape; for characters up to
      // U+FFFF this is the two- and three-escape rule, and above it the four
      // escapes of the UTF-8 form.
      out.push_back('%');
      // The high half of the byte comes first, then the low half: a space, 0x20, becomes "%20",
      // and é, the bytes C3 A9, becomes "%C3%A9".
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

bool scp_be_plain_id(const std::string& id) {
  if (id.empty() || id.size() > 100) return false;
  for (char c : id) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool scp_be_login_answer(const JsonValue& answer, std::string& token, std::string& ownerId) {
  if (!answer.is_object()) return false;
  const JsonValue& t = answer["user-token"];
  const JsonValue& o = answer["ownerId"];
  if (!t.is_text() || !o.is_text()) return false;
  // The form check also keeps line breaks and spaces out of the token, which later goes into a
  // request header as it is.
  if (!scp_be_plain_id(t.text()) || !scp_be_plain_id(o.text())) return false;
  token = t.text();
  ownerId = o.text();
  return true;
}

void scp_be_error_display(const JsonValue& code, const std::string& message) {
  // The log keeps the service's own message and code even when the player sees the fixed text
  // instead.
  scp_log(message + ": " + code_text(code));
  if (login_mismatch(code)) {
    scp_display_message("Email or password is incorrect. Please check and try again.");
  } else {
    scp_display_message(message);
  }
}

void scp_be_async(obj_be_async& self, const eng::AsyncEvent& e) {
  // Answers to any request but the tracked one change nothing.
  if (e.id != self.be_request) return;
  // The loading veils are notified before the outcome is looked at, so none of the early returns
  // below can skip it.
  eng::World& w = self.world();
  w.for_each<obj_online_loading>([](obj_online_loading& veil) { veil.on_user(0); });

  if (e.status == platform::kHttpFailed) {
    no_usable_answer(self, e.extra.empty() ? "no answer" : e.extra);
    return;
  }
  // The decoded answer lives only while this answer is handled.
  JsonValue mapResult;
  if (!platform::json_decode_answer(e.result, mapResult)) {
    no_usable_answer(self, "status " + std::to_string(e.status) + ", not JSON");
    return;
  }

  // An error code is looked for before the HTTP status, so a service error sent with a status such
  // as 400 still shows its own message instead of counting as no usable answer.
  if (mapResult.has("code")) {
    const JsonValue& code = mapResult["code"];
    const std::string message = mapResult["message"].is_text() ? mapResult["message"].text() : "";
    scp_log("code: " + code_text(code));
    scp_log("message: " + message);
    scp_be_error_display(code, message);
    if (self.be_action == kBeDataUpdate) scp_be_gift_claim_answer(self, false, false);
    return;
  }
  if (mapResult.has("default")) {
    const JsonValue& d = mapResult["default"];
    scp_log("defaultReturn: " + (d.is_list() ? std::string("a list of ") + std::to_string(d.items().size())
                                             : d.to_display()));
    // This refusal comes as a plain text without a code, so it is caught by its wording. Other
    // values under "default", such as a list of rows, go on to the handling below.
    if (d.is_text() && d.text() == "Authentication needed") {
      scp_display_message("User info could not be retrieved.");
      if (self.be_action == kBeDataUpdate) scp_be_gift_claim_answer(self, false, false);
      return;
    }
  }
  // Only a 2xx answer is a success, whatever its body holds.
  if (!platform::http_ok(e.status)) {
    // A 500 whose JSON has neither a code nor that refusal ends here, logged as "status 500".
    no_usable_answer(self, "status " + std::to_string(e.status));
    return;
  }

  // This is a reference, so a request sent from one of the branches changes it too; nothing reads
  // it after its branch has been chosen.
  const std::string& action = self.be_action;
  if (action == kBeRegister) {
    scp_log("HTTP Response: Register");
    scp_display_message(
        "Account successfully created. Please check your email to authenticate your account before logging in.");
  } else if (action == kBeLogin) {
    scp_log("HTTP Response: Login");
    scp_log_map(to_log_map(mapResult), "User Map");
    // Only an answer that names the account logs in; anything else is a failure, and
    // neither the token nor the owner id of an earlier log-in is touched.
    std::string token, owner;
    if (!scp_be_login_answer(mapResult, token, owner)) {
      scp_log("HTTP Response: the log-in answer holds no user token and owner id of the expected form");
      scp_display_message(kBeBadLoginText);
      return;
    }
    // Stored before the log-in step runs, so a data request the step sends through this holder
    // carries the new token.
    self.be_token = token;
    scp_be_login_step(self, owner);
  } else if (action == kBeLogout) {
    // Nothing is left to do, as the token was emptied when the request was sent.
    scp_log("HTTP Response: LOG OUT");
  } else if (action == kBeGetData) {
    scp_log("HTTP Response: Get Data");
    // Stands in when the answer holds no list, so the code below sees zero rows; it is static
    // because the reference to it must stay valid.
    static const JsonValue::List none;
    const JsonValue& rows = mapResult["default"];
    const JsonValue::List& list = rows.is_list() ? rows.items() : none;
    scp_log("listSize: " + std::to_string(list.size()));
    std::vector<eng::Map> dump;
    for (const auto& row : list) dump.push_back(to_log_map(row));
    scp_log_maps_from_list(dump);
    if (list.empty()) {
      scp_log("No maps in the list.");
    } else {
      scp_log("Maps in the data! Let's do something!");
      // The first row's class decides for the whole list; a list of any class but GIFTS is only
      // logged.
      const std::string cls = list.front()["___class"].is_text() ? list.front()["___class"].text() : "";
      scp_log("mapClass: " + cls);
      if (cls == "GIFTS") {
        scp_be_gifts_rebuild(list);
        scp_log_array2d(global.giftArray, "global.giftArray");
      }
    }
  } else if (action == kBeGetDataObject) {
    scp_log("HTTP Response: Get Data Object");
    // The hiding is done on a copy, so the answer itself stays as it was decoded.
    JsonValue shown = mapResult;
    for (const auto& [k, v] : mapResult.members())
      if (is_secret_key(k)) shown.set(k, "<hidden>");
    scp_log("Get DATA Object JSON: " + platform::json_encode(shown));
  } else if (action == kBeDataSave) {
    scp_log("HTTP Response: DATA SAVE");
  } else if (action == kBeDataUpdate) {
    scp_log("HTTP Response: DATA UPDATE");
    scp_be_gift_claim_answer(self, true, false);
  } else if (action == kBeDeleteObject) {
    scp_log("HTTP Response: DELETE OBJECT");
  }
}

}  // namespace game
