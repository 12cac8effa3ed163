// Stub until the alert box lands: the message reaches the log.
#include "game/frame/alerts.h"

#include "engine/log.h"

namespace game {

void scp_display_message(const std::string& text) { eng::log_line("alert: " + text); }

}  // namespace game
