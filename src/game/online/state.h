#pragma once
// State of the online account screen and the settings of its service.
#include <string>

#include "engine/table.h"

namespace game {

struct OnlineState {
  // The account service: its base address (http or https; the users and data
  // interfaces lie below it), the application id and the REST API key (36
  // characters in GUID form each). Settings with no built-in value: empty, the
  // account screen says the service is not available and sends nothing. The
  // game's start takes them from PELLOWICK_REST_BASE, PELLOWICK_REST_APP_ID
  // and PELLOWICK_REST_KEY.
  std::string beBaseUrl;
  std::string beAppId;
  std::string beRestKey;

  // The typed e-mail and password (memory only, never saved or logged; the
  // password leaves the game only as its digest) and the account's owner id.
  std::string be_email;
  std::string be_password;
  std::string be_ownerId;
  // The ids of the phone text dialogs last opened by the two fields (-1 none).
  int asyncStringEmail = -1;
  int asyncStringPword = -1;

  // The waiting gifts of the last gifts answer, one row each: 0 objectId,
  // 1 itemID, 2 type, 3 quantity, 4 received, 5 notes. [0][0] the number 0:
  // no gifts known.
  eng::Table giftArray;
};

}  // namespace game
