/*
 * Turns calendar fields into second counts and back, and runs a clock on top of them. Two scales
 * are in play: wall-time seconds, plain calendar arithmetic with no time zone, and epoch seconds,
 * which pass through the C library's zone rules. Clock keeps only absolute time, either a fixed
 * value or the system time plus an offset, and now() derives the local fields from it at each
 * call. Jumps move that time but leave the micros() timer alone.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
const int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Days from 1970-01-01 to y-m-d (proleptic Gregorian).
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day falls last and month lengths follow one formula.
  // For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
  // 719468 gives 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civil_from_days(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365. The last term keeps the final day of a
  // 400-year era (doe 146096) in year 399 instead of 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}
}  // namespace

int DateTime::day_of_year() const {
  // The clamp keeps the table index within 0 to 11; the day is used as given.
  int m = month < 1 ? 1 : (month > 12 ? 12 : month);
  return kDaysBefore[m - 1] + day + ((m > 2 && leap(year)) ? 1 : 0);
}

int DateTime::minute_of_year() const { return (day_of_year() - 1) * 1440 + hour * 60 + minute; }

int64_t DateTime::local_seconds() const {
  return days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
         minute * 60 + second;
}

DateTime DateTime::from_local_seconds(int64_t s) {
  // Rounds down, so rest stays within 0 to 86399 before 1970 too: -1 gives day -1 and 23:59:59.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rest = s - days * 86400;
  DateTime t;
  civil_from_days(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>((rest % 3600) / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

// Works in wall time, so a daylight-saving change does not alter the result; fractions round to
// the nearest second.
DateTime DateTime::add_minutes(double minutes) const {
  return from_local_seconds(local_seconds() + static_cast<int64_t>(std::llround(minutes * 60.0)));
}

int64_t DateTime::epoch_seconds() const {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;  // the zone decides
  const std::time_t t = std::mktime(&tm);
  // A time the zone can't place (outside its tables) counts as UTC.
  if (t == static_cast<std::time_t>(-1)) return local_seconds();
  return static_cast<int64_t>(t);
}

DateTime DateTime::from_epoch_seconds(int64_t s) {
  const std::time_t raw = static_cast<std::time_t>(s);
  std::tm tm{};
  if (!localtime_r(&raw, &tm)) return from_local_seconds(s);
  DateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  // A leap second may be reported as 60, which parse() would refuse.
  t.second = std::min(tm.tm_sec, 59);
  return t;
}

std::string DateTime::to_string() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

bool DateTime::parse(const std::string& text, DateTime& out) {
  DateTime t;
  char tail = 0;
  // The extra %c raises the count to 7 when text follows the seconds, and that is refused.
  int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                      &tail);
  if (n == 5) {
    t.second = 0;
  } else if (n != 6) {
    return false;
  }
  if (t.year < 1970 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.hour < 0 || t.hour > 23 ||
      t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
    return false;
  static const int mdays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int md = mdays[t.month - 1] + ((t.month == 2 && leap(t.year)) ? 1 : 0);
  if (t.day > md) return false;
  // Written only after every check, so a refused text leaves the caller's value untouched.
  out = t;
  return true;
}

int64_t Clock::epoch_seconds() const {
  if (fixed_) return static_cast<int64_t>(std::floor(fixed_seconds_));
  return static_cast<int64_t>(std::time(nullptr)) + static_cast<int64_t>(offset_seconds_);
}

int64_t Clock::epoch_minute() const {
  const int64_t s = epoch_seconds();
  // Rounds down as well: second -1 belongs to minute -1, not minute 0.
  return s >= 0 ? s / 60 : -((-s + 59) / 60);
}

DateTime Clock::now() const { return DateTime::from_epoch_seconds(epoch_seconds()); }

void Clock::set_fixed(const DateTime& start) {
  fixed_ = true;
  fixed_seconds_ = static_cast<double>(start.epoch_seconds());
}

void Clock::advance(double seconds) {
  // Summed for a real clock too, though micros() reads it only once the clock is fixed.
  advanced_ += seconds;
  if (fixed_) fixed_seconds_ += seconds;
}

bool Clock::jump_minutes(double minutes) {
  // A step that is not a number, or one that would carry the clock out of the
  // years it can show, is refused and the clock stays.
  if (!std::isfinite(minutes) || std::fabs(minutes) > kMaxJumpMinutes) return false;
  const double to = static_cast<double>(epoch_seconds()) + minutes * 60.0;
  if (to < kEarliestSeconds || to > kLatestSeconds) return false;
  if (fixed_)
    fixed_seconds_ += minutes * 60.0;
  else
    offset_seconds_ += minutes * 60.0;
  return true;
}

int64_t Clock::micros() const {
  if (fixed_) return static_cast<int64_t>(advanced_ * 1e6);
  // Set at the first call on a real clock and shared by all clocks; later changes to the system
  // time do not affect it.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace eng
