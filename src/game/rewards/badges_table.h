#pragma once
// The badge table `itemBadges` [badge number, column]: row 0 a placeholder,
// rows 1 to 24 the badges.

namespace game {

inline constexpr int BADGE_ID = 0;
inline constexpr int BADGE_NAME = 1;
inline constexpr int BADGE_STATE = 2;  // 0 not earned, 1 reward waiting, 2 reward collected
inline constexpr int BADGE_ICON = 3;
inline constexpr int BADGE_DESCRIPTION = 4;
inline constexpr int BADGE_COLUMNS = 5;
inline constexpr int BADGE_COUNT = 24;

// Builds `itemBadges` with every badge not earned.
void scp_badges_db();

}  // namespace game
