#pragma once
// The game clock: local date and time, and the absolute time beneath it.
// Real by default; tests and headless runs may fix it at a start time, after
// which it advances only when told (by a 1/30 s step each frame, or a jump of
// minutes). Either way the clock counts real time: the local date and time
// are read from it through the time zone, so a daylight-saving change moves
// the local time while the absolute time runs on evenly.
#include <cstdint>
#include <string>

namespace eng {

// A local date and time.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // Day of the year, 1 for January 1st.
  int day_of_year() const;
  // Minute of the year: 0 at January 1st 00:00.
  int minute_of_year() const;
  // Whole seconds since 1970 in local wall time.
  int64_t local_seconds() const;
  static DateTime from_local_seconds(int64_t s);
  // This date moved by `minutes` (may be negative), across days and years.
  DateTime add_minutes(double minutes) const;
  std::string to_string() const;  // "YYYY-MM-DD HH:MM:SS"
  // Parses "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS"; false on a bad text.
  static bool parse(const std::string& text, DateTime& out);
  // Seconds since 1970-01-01 00:00 UTC of this local time in the time zone
  // in force (a local time that a daylight-saving change skips or repeats
  // takes the zone's own reading of it).
  int64_t epoch_seconds() const;
  static DateTime from_epoch_seconds(int64_t s);
};

class Clock {
  // The span a clock may show: 1970-01-01 to the end of 9999, in seconds since 1970.
  static constexpr double kEarliestSeconds = 0;
  static constexpr double kLatestSeconds = 253402300799.0;

 public:
  // The current local date and time.
  DateTime now() const;
  // Fixes the clock at a local time; from then on it moves only by advance().
  void set_fixed(const DateTime& start);
  bool fixed() const { return fixed_; }
  // Moves a fixed clock on by `seconds` (no effect on the real clock but the timer).
  void advance(double seconds);
  // Moves the clock by whole minutes (a fixed clock jumps; the real clock gains
  // an offset). A step that is not finite, above kMaxJumpMinutes, or that
  // would leave the years 1970 to 9999 is refused: false, and the clock stays.
  bool jump_minutes(double minutes);
  static constexpr double kMaxJumpMinutes = 1000.0 * 366 * 24 * 60;
  // Microseconds since the clock was made (fixed clocks count advanced time).
  int64_t micros() const;

  // Seconds and whole minutes since 1970-01-01 00:00 UTC: the absolute time,
  // which no New Year and no daylight-saving change sets back.
  int64_t epoch_seconds() const;
  int64_t epoch_minute() const;

  int minute_of_year() const { return now().minute_of_year(); }
  int day_of_year() const { return now().day_of_year(); }
  int year() const { return now().year; }
  int second() const { return now().second; }

 private:
  bool fixed_ = false;
  double fixed_seconds_ = 0;  // seconds since 1970 UTC of a fixed clock, with fraction
  double offset_seconds_ = 0;  // added to the real clock
  double advanced_ = 0;
};

}  // namespace eng
