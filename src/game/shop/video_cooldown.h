#pragma once
// The watch-a-video cooldown: 10 minutes after a rewarded video. Its end is
// stored as an absolute minute (minutes since 1970, local wall time), so an
// end left from another year can never arm it again; what the row shows is
// derived from that end and the clock.

namespace game {

inline constexpr double kVideoCooldownMinutes = 10;

// The whole minutes of cooldown left at `now` for a stored `end` (both
// absolute minutes), or -1 when none runs: the end already past, or more than
// the cooldown ahead (the clock was set back).
int video_cooldown_minutes_left(double end, double now);
// The current absolute minute of the game clock.
double video_now_minute();
// Starts the cooldown on a timer: end = now + 10 minutes, running.
struct VideoTimerFields;
void video_cooldown_start(VideoTimerFields& t);
// Whether the cooldown of `t` runs at the current clock.
bool video_cooldown_running(const VideoTimerFields& t);

}  // namespace game
