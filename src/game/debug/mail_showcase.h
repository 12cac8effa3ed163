#pragma once
// A debugging room that opens the mail screen over a few letters.
namespace eng {
class World;
}

namespace game {

// Adds "rm_mail_showcase" (start it with --room rm_mail_showcase, --phone for the phone layout).
void register_mail_showcase_room(eng::World& w);

}  // namespace game
