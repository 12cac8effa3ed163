/*
 * Turns a stored end minute and the game clock into minutes left on a video timer. Nothing counts
 * down: each query reads the clock again.
 */
#include "game/shop/video_cooldown.h"

#include <cmath>

#include "engine/world.h"
#include "game/saves/video_timer.h"

namespace game {

int video_cooldown_minutes_left(double end, double now) {
  if (!std::isfinite(end) || !std::isfinite(now)) return -1;
  const double left = end - now;
  if (left < 0 || left > kVideoCooldownMinutes) return -1;
  return static_cast<int>(std::floor(left));
}

double video_now_minute() {
  return std::floor(static_cast<double>(eng::world().clock().now().local_seconds()) / 60.0);
}

void video_cooldown_start(VideoTimerFields& t) {
  t.waitingTimer = 1;
  t.timeLeftGlobalMinute = video_now_minute() + kVideoCooldownMinutes;
}

bool video_cooldown_running(const VideoTimerFields& t) {
  // Zero left still runs: started in minute 100, the end is 110, and minute 111 gives -1.
  return t.waitingTimer == 1 && video_cooldown_minutes_left(t.timeLeftGlobalMinute, video_now_minute()) >= 0;
}

}  // namespace game
