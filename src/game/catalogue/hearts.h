#pragma once
// Friendship: points 0 to 1800 and the hearts 0 to 10 they give. Birds and
// shopkeepers share the heart rule.
#include <string>

namespace game {

inline constexpr double FRIEND_POINTS_MAX = 1800;

// Hearts for a points value: 1 from 25 points, n from 200 x (n - 1) for n = 2 to 10.
// Values below 0 give 0 hearts and values above 1800 give 10.
int scp_return_heart_level(double points);

// Changes a bird's friendship points by `amount` ("Add" adds, "Subtract"
// subtracts, any other operation changes nothing) and then clamps them to 0 to
// 1800. Saves nothing; an id outside the table does nothing.
void scp_bird_friend_level(int birdID, const std::string& operation, double amount);

}  // namespace game
