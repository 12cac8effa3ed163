#include "engine/script.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <thread>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/canvas_sdl.h"
#include "engine/files.h"
#include "engine/save_writer.h"
#include "engine/instance.h"
#include "engine/value.h"
#include "engine/world.h"

namespace eng {

namespace {

// A finite number written out in full (no "inf", no "nan").
bool to_number(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// A whole number in [lo, hi].
bool to_whole(const std::string& s, long long lo, long long hi) {
  double d;
  return to_number(s, d) && d == std::floor(d) && d >= static_cast<double>(lo) && d <= static_cast<double>(hi);
}

// Limits that keep every count and clock step far inside what the game and
// its clock can hold.
constexpr long long kMaxFrames = 1000000000;     // a billion frames, over a year of play at 30 a second
constexpr long long kMaxCount = 1000000000;
constexpr double kMaxClockStepMinutes = 1000.0 * 366 * 24 * 60;  // a thousand years

// Splits a line into words; a double-quoted word may hold spaces.
std::vector<std::string> split_words(const std::string& line, bool& ok) {
  std::vector<std::string> out;
  ok = true;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string w;
    if (line[i] == '"') {
      size_t close = line.rfind('"');
      if (close == i) {
        ok = false;
        return out;
      }
      w = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
    }
    out.push_back(w);
  }
  return out;
}

struct Arity {
  const char* word;
  int min, max;
};
const Arity kCommands[] = {{"frames", 1, 1},     {"tap", 1, 2},  {"press", 2, 2}, {"release", 2, 2},
                           {"key", 1, 1},        {"type", 1, 99}, {"clock", 1, 1}, {"screenshot", 1, 1},
                           {"expect", 2, 5},     {"quit", 0, 0}, {"move", 2, 2},
                           {"wait", 1, 1},       {"hover", 1, 2}, {"buttons", 1, 1}};

// What every button of the game is built on: the screen's buttons are its live instances.
constexpr const char* kButtonType = "obj_generic_btn";
// Frames the pointer rests on a button before its picture is taken.
constexpr int kHoverFrames = 2;

}  // namespace

bool Script::parse(const std::string& text, std::string* error) {
  commands_.clear();
  std::istringstream in(text);
  std::string line;
  int n = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "script line " + std::to_string(n) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    line = line.substr(start);
    bool ok = true;
    ScriptCommand c;
    c.line = n;
    c.words = split_words(line, ok);
    if (!ok) return fail("unclosed quote");
    // The text after the command word; nothing when only blanks follow it.
    size_t sp = line.find_first_of(" \t");
    size_t rest = sp == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", sp);
    if (rest != std::string::npos) c.rest = line.substr(rest);
    if (c.words.empty()) return fail("empty command");
    const std::string& w = c.words[0];
    const Arity* a = nullptr;
    for (auto& k : kCommands)
      if (w == k.word) a = &k;
    if (!a) return fail("unknown command '" + w + "'");
    int args = static_cast<int>(c.words.size()) - 1;
    if (args < a->min || args > a->max) return fail("wrong number of arguments for '" + w + "'");
    double num;
    if ((w == "frames") && !to_whole(c.words[1], 0, kMaxFrames))
      return fail("frames needs a count from 0 to " + std::to_string(kMaxFrames));
    if ((w == "press" || w == "release" || w == "move") &&
        (!to_number(c.words[1], num) || !to_number(c.words[2], num)))
      return fail(w + " needs X Y");
    if ((w == "tap" || w == "hover") && args == 2) {
      double a1, a2;
      bool n1 = to_number(c.words[1], a1), n2 = to_number(c.words[2], a2);
      if (n1 != n2 && n1) return fail(w + " needs X Y or OBJECT [K]");
      if (!n1 && (!n2 || !to_whole(c.words[2], 1, kMaxCount))) return fail(w + " OBJECT K needs K of 1 or more");
    }
    if (w == "clock") {
      const std::string& step = c.words[1];
      const std::string digits = step.empty() ? "" : step.substr(1);
      if ((step[0] != '+' && step[0] != '-') || digits.empty() || digits[0] == '+' || digits[0] == '-' ||
          !to_number(digits, num))
        return fail("clock needs +MINUTES or -MINUTES");
      if (num > kMaxClockStepMinutes) return fail("clock step is out of range (a thousand years at most)");
    }
    if (w == "expect") {
      const std::string& what = c.words[1];
      int need = (what == "count") ? 2 : 1;
      if (what == "file" && args == 3) need = 2;  // expect file NAME TEXT: the file holds TEXT
      if (what == "field") need = 4;              // expect field OBJECT K NAME VALUE
      if (what != "exists" && what != "missing" && what != "count" && what != "room" && what != "text" &&
          what != "file" && what != "nofile" && what != "field")
        return fail("unknown expectation '" + what + "'");
      if (args - 1 != need) return fail("wrong number of arguments for 'expect " + what + "'");
      if (what == "count" && !to_whole(c.words[3], 0, kMaxCount)) return fail("expect count needs a whole number");
      if (what == "field" && !to_whole(c.words[3], 1, kMaxCount)) return fail("expect field OBJECT K needs K of 1 or more");
    }
    commands_.push_back(std::move(c));
  }
  return true;
}

bool Script::load(const std::string& path, std::string* error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    if (error) *error = "cannot read script " + path;
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return parse(ss.str(), error);
}

int Script::run(World& world, std::string* message) {
  // PELLOWICK_FRAME_TIMES=FILE (measuring): each frame's time in milliseconds, one a line,
  // followed by " *" while an instance of the type PELLOWICK_FRAME_TIMES_MARK names exists.
  std::ofstream frame_times;
  if (const char* ft = std::getenv("PELLOWICK_FRAME_TIMES")) frame_times.open(ft);
  const char* mark = std::getenv("PELLOWICK_FRAME_TIMES_MARK");
  auto step = [&](long long n) {
    for (long long i = 0; i < n && !world.ended(); ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      world.step_frame();
      if (frame_times.is_open())
        frame_times << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count()
                    << (mark && !world.by_type_name(mark).empty() ? " *" : "") << "\n";
    }
    return !world.ended();
  };
  auto point_of = [&](const std::string& type, int k, double& x, double& y) {
    auto list = world.by_type_name(type);
    if (k < 1 || static_cast<size_t>(k) > list.size()) return false;
    list[static_cast<size_t>(k) - 1]->reach_point(x, y);
    return true;
  };
  auto shoot = [&](const std::string& path) {
    return window_shots_ ? sdl_save_window_png(world.canvas(), path) : world.canvas().save_png(0, 0, 0, 0, 0, path);
  };
  for (const ScriptCommand& c : commands_) {
    if (world.ended()) break;
    auto fail = [&](const std::string& why) {
      if (message) *message = "script line " + std::to_string(c.line) + ": " + why;
      return 1;
    };
    // The point a tap or hover names: "X Y", or "OBJECT [K]" for the reach
    // point of the K-th instance of a type (the first when K is left out).
    auto object_k = [&] { return c.words.size() == 3 ? std::atoi(c.words[2].c_str()) : 1; };
    auto target = [&](double& x, double& y) {
      if (c.words.size() == 3 && to_number(c.words[1], x)) {
        to_number(c.words[2], y);
        return true;
      }
      return point_of(c.words[1], object_k(), x, y);
    };
    auto no_target = [&] { return "no instance " + std::to_string(object_k()) + " of " + c.words[1]; };
    const std::string& w = c.words[0];
    if (w == "frames") {
      step(std::atoll(c.words[1].c_str()));
    } else if (w == "tap") {
      double x = 0, y = 0;
      if (!target(x, y)) return fail(no_target());
      world.queue_input({InputKind::LeftPress, x, y});
      if (!step(1)) break;
      world.queue_input({InputKind::LeftRelease, x, y});
      step(1);
    } else if (w == "press" || w == "release" || w == "move") {
      InputKind kind = w == "press" ? InputKind::LeftPress : w == "release" ? InputKind::LeftRelease : InputKind::Move;
      world.queue_input({kind, std::atof(c.words[1].c_str()), std::atof(c.words[2].c_str())});
      step(1);
    } else if (w == "key") {
      int key = key_from_name(c.words[1]);
      if (!key) return fail("unknown key '" + c.words[1] + "'");
      InputEvent e{InputKind::KeyPress};
      e.key = key;
      world.queue_input(e);
      e.kind = InputKind::KeyRelease;
      world.queue_input(e);
      step(1);
    } else if (w == "type") {
      InputEvent e{InputKind::Text};
      e.text = c.rest;
      if (e.text.size() >= 2 && e.text.front() == '"' && e.text.back() == '"') e.text = e.text.substr(1, e.text.size() - 2);
      world.queue_input(e);
      step(1);
    } else if (w == "clock") {
      double m = std::atof(c.words[1].c_str() + 1);
      if (!world.clock().jump_minutes(c.words[1][0] == '-' ? -m : m)) {
        if (message) *message = "script line " + std::to_string(c.line) + ": the clock step leaves the years 1970 to 9999";
        return 2;
      }
    } else if (w == "screenshot") {
      if (!shoot(c.words[1])) return fail("could not save screenshot " + c.words[1]);
    } else if (w == "hover") {
      double x = 0, y = 0;
      if (!target(x, y)) return fail(no_target());
      world.queue_input({InputKind::Move, x, y});
      step(1);
    } else if (w == "buttons") {
      // Before, with the pointer where it is; then resting on each visible
      // button in turn (named by its type and its place among that type's
      // instances, as `hover TYPE K` finds it); after, back where it was.
      // A button whose middle lies off the screen (a page scrolled away) or
      // where the pointer has already rested for another button's shot gets
      // no picture of its own: the pointer rests there as long all the same,
      // so the game runs on as it would with every picture taken.
      const std::string& prefix = c.words[1];
      const double home_x = world.input().mouse_x, home_y = world.input().mouse_y;
      if (!shoot(prefix + "-before.png")) return fail("could not save screenshot " + prefix + "-before.png");
      struct Stop {
        std::string name;
        double x, y;
        bool shot;
      };
      std::vector<Stop> stops;
      for (Instance* b : world.by_type_name(kButtonType)) {
        if (!b->visible) continue;
        const std::string type = b->type_name();
        const auto same = world.by_type_name(type);
        int k = 0;
        while (k < static_cast<int>(same.size()) && same[static_cast<size_t>(k)] != b) ++k;
        Stop s{type + "-" + std::to_string(k + 1), 0, 0, true};
        if (!point_of(type, k + 1, s.x, s.y)) continue;
        const double vx = s.x - world.view_x(), vy = s.y - world.view_y();
        const bool on_screen = vx >= 0 && vy >= 0 && vx < world.room_width() && vy < world.room_height();
        const bool rested = std::any_of(stops.begin(), stops.end(), [&](const Stop& o) { return o.x == s.x && o.y == s.y; });
        s.shot = on_screen && !rested;
        stops.push_back(std::move(s));
      }
      for (const Stop& s : stops) {
        world.queue_input({InputKind::Move, s.x, s.y});
        if (!step(kHoverFrames)) break;
        if (s.shot && !shoot(prefix + "-" + s.name + ".png")) return fail("could not save screenshot " + prefix + "-" + s.name + ".png");
      }
      if (world.ended()) break;
      world.queue_input({InputKind::Move, home_x, home_y});
      step(kHoverFrames);
      if (!shoot(prefix + "-after.png")) return fail("could not save screenshot " + prefix + "-after.png");
    } else if (w == "wait") {
      // Frames until an instance of the type exists: for answers that come
      // from outside the frame loop (a loopback server, a picture read on its
      // thread). The minute only ends a wait for what never comes; a busy
      // machine can take several seconds over a picture.
      const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
      while (world.by_type_name(c.words[1]).empty() && !world.ended() && std::chrono::steady_clock::now() < end) {
        step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (world.by_type_name(c.words[1]).empty()) return fail("waited in vain for an instance of " + c.words[1]);
    } else if (w == "quit") {
      return 0;
    } else if (w == "expect") {
      const std::string& what = c.words[1];
      const std::string& arg = c.words[2];
      if (what == "exists" && world.by_type_name(arg).empty()) return fail("expected an instance of " + arg);
      if (what == "missing" && !world.by_type_name(arg).empty()) return fail("expected no instance of " + arg);
      if (what == "count") {
        int want = std::atoi(c.words[3].c_str());
        int have = static_cast<int>(world.by_type_name(arg).size());
        if (have != want)
          return fail("expected " + std::to_string(want) + " of " + arg + ", found " + std::to_string(have));
      }
      if (what == "room" && world.room() != arg) return fail("expected room " + arg + ", in " + world.room());
      if (what == "text") {
        bool found = false;
        for (auto& t : world.canvas().last_frame_texts())
          if (t.find(arg) != std::string::npos) found = true;
        if (!found) return fail("expected the text \"" + arg + "\" in the last frame");
      }
      if (what == "file" || what == "nofile") wait_for_saves();
      if (what == "file" && !files::exists(arg)) return fail("expected the file " + arg);
      if (what == "file" && c.words.size() > 3) {
        const std::optional<std::string> data = files::read(arg);
        if (!data || data->find(c.words[3]) == std::string::npos)
          return fail("expected the file " + arg + " to hold \"" + c.words[3] + "\"");
      }
      if (what == "nofile" && files::exists(arg)) return fail("expected no file " + arg);
      if (what == "field") {
        const int k = std::atoi(c.words[3].c_str());
        const std::string& name = c.words[4];
        const std::string& want = c.words[5];
        auto list = world.by_type_name(arg);
        if (static_cast<size_t>(k) > list.size()) return fail("no instance " + std::to_string(k) + " of " + arg);
        Value have;
        if (!list[static_cast<size_t>(k) - 1]->field(name, have))
          return fail(arg + " " + std::to_string(k) + " has no field " + name);
        // A number compares as a number (within the game's tolerance), anything else as its text.
        double want_num;
        const bool same = have.is_real() && to_number(want, want_num) ? real_eq(have.real(), want_num)
                                                                      : have.to_string() == want;
        if (!same)
          return fail("expected " + arg + " " + std::to_string(k) + " " + name + " to be " + want + ", found " +
                      have.to_string());
      }
    }
  }
  if (world.ended()) return world.exit_status();
  return 0;
}

}  // namespace eng
