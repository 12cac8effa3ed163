// The window leg: each tour script plays in a real window under Xvfb, once
// drawn by SDL's default renderer and once by its software renderer, and
// every pair of screenshots is compared. A screenshot whose pictures differ
// in more than 0.5 % of their pixels fails the run, named by its tour, screen
// and the button the pointer rests on.
//
//   window_parity BINARY TOURS WORKDIR
//
// Every TOURS/tour-NAME.txt is a tour; NAME starting with "phone" plays the
// phone layout, any other the desktop one. A line `# args: ...` among the
// tour's first comments adds arguments to the game's (e.g. --test-mode), a
// line `# env: NAME=VALUE ...` settings to its environment.
// The tours play side by side, each in a fresh save area of its own.
//
// Exits 0 when every pair matches, 1 on a difference or a failed run, and 77
// (reported as skipped) when there is no Xvfb or no accelerated renderer.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sprites.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSkipped = 77;
// The share of a picture's pixels that may differ.
constexpr double kMaxDifferingShare = 0.005;
// A pixel differs when a channel is off by more than this: the renderers
// round blends and filtered edges each their own way by a step or two.
constexpr int kChannelSlack = 12;
// A screen as large as both layouts' windows, so neither is scaled.
constexpr const char* kScreen = "2560x1600x24";

bool on_path(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string read_file(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Whether pixel i of `a` lies, channel by channel and within the slack,
// between the least and the most of the pixels around it in `b`: the two
// renderers resample scaled pictures a fraction of a pixel apart, so an edge
// of one falls between the values the other has beside it.
bool near_match(const eng::Pixels& a, const eng::Pixels& b, size_t i) {
  const int x = static_cast<int>(i % static_cast<size_t>(a.width)), y = static_cast<int>(i / static_cast<size_t>(a.width));
  const uint8_t* p = &a.rgba[i * 4];
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= b.width || ny >= b.height) continue;
      const uint8_t* q = &b.rgba[(static_cast<size_t>(ny) * b.width + nx) * 4];
      for (int ch = 0; ch < 3; ++ch) {
        lo[ch] = std::min<int>(lo[ch], q[ch]);
        hi[ch] = std::max<int>(hi[ch], q[ch]);
      }
    }
  for (int ch = 0; ch < 3; ++ch)
    if (p[ch] < lo[ch] - kChannelSlack || p[ch] > hi[ch] + kChannelSlack) return false;
  return true;
}

struct Leg {
  std::string tour;      // NAME of tour-NAME.txt
  std::string renderer;  // "default" or "software"
  fs::path dir;
};

struct Tour {
  std::string name;
  fs::path file;
  std::string args;  // the game's arguments past the common ones
  std::string env;   // NAME=VALUE settings for the game's environment
};

bool is_phone(const std::string& tour) { return tour.rfind("phone", 0) == 0; }

// The tours of the folder, by name, with the arguments each asks for.
std::vector<Tour> find_tours(const fs::path& dir) {
  std::vector<Tour> tours;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string file = e.path().filename().string();
    if (file.rfind("tour-", 0) != 0 || e.path().extension() != ".txt") continue;
    Tour t{file.substr(5, file.size() - 9), e.path(), "", ""};
    if (is_phone(t.name)) t.args = " --phone";
    std::ifstream in(e.path());
    std::string line;
    while (std::getline(in, line) && !line.empty() && line[0] == '#') {
      const std::string mark = "# args:";
      if (line.rfind(mark, 0) == 0) t.args += " " + line.substr(mark.size());
      const std::string env_mark = "# env:";
      if (line.rfind(env_mark, 0) == 0) t.env += " " + line.substr(env_mark.size());
    }
    tours.push_back(std::move(t));
  }
  std::sort(tours.begin(), tours.end(), [](const Tour& a, const Tour& b) { return a.name < b.name; });
  return tours;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: window_parity BINARY TOURS WORKDIR\n");
    return 2;
  }
  const std::string bin = fs::absolute(argv[1]).string();
  const fs::path tours = fs::absolute(argv[2]);
  const fs::path work = fs::absolute(argv[3]);
  if (!on_path("xvfb-run") || !on_path("Xvfb") || !on_path("xauth")) {
    std::printf("SKIPPED: no xvfb-run, Xvfb or xauth to open a window in (scripts/install-deps installs them)\n");
    return kSkipped;
  }
  // WINDOW_PARITY_REUSE=1 compares the screenshots of the last run again (for tuning the comparison).
  const char* reuse_env = std::getenv("WINDOW_PARITY_REUSE");
  const bool reuse = reuse_env && std::string(reuse_env) == "1";
  std::error_code ec;
  if (!reuse) fs::remove_all(work, ec);
  const std::vector<Tour> tour_list = find_tours(tours);
  if (tour_list.empty()) {
    std::printf("FAILED: no tour-*.txt in %s\n", tours.string().c_str());
    return 1;
  }
  std::vector<Leg> legs;
  for (const Tour& t : tour_list)
    for (const char* renderer : {"default", "software"}) legs.push_back({t.name, renderer, work / t.name / renderer});

  // Every run under one server, side by side; each leg in a fresh save area of its own.
  std::string runs;
  for (const Leg& leg : legs) {
    const Tour& t = *std::find_if(tour_list.begin(), tour_list.end(), [&](const Tour& x) { return x.name == leg.tour; });
    fs::create_directories(leg.dir / "data");
    std::string env = "env -u SDL_RENDER_DRIVER SDL_AUDIODRIVER=dummy" + t.env;
    if (leg.renderer == "software") env += " SDL_RENDER_DRIVER=software";
    runs += "(cd " + quoted(leg.dir.string()) + " && " + env + " " + quoted(bin) + " --window" + t.args +
            " --data-dir data --seed 1 --clock '2026-06-01 12:00' --script " + quoted(t.file.string()) +
            " >run.log 2>&1; echo $? >status) &\n";
  }
  runs += "wait\nstatus=0\n";
  for (const Leg& leg : legs)
    runs += "s=$(cat " + quoted((leg.dir / "status").string()) + "); [ \"$s\" = 0 ] || { echo \"" + leg.tour + " " +
            leg.renderer + ": the tour ended with status $s\"; tail -5 " + quoted((leg.dir / "run.log").string()) +
            "; status=1; }\n";
  runs += "exit $status\n";
  const fs::path script = work / "runs.sh";
  std::ofstream(script) << runs;
  const std::string cmd = "xvfb-run -a -s " + quoted("-screen 0 " + std::string(kScreen)) + " sh " + quoted(script.string());
  const int rc = reuse ? 0 : std::system(cmd.c_str());
  if (rc != 0) {
    std::printf("FAILED: the tour did not run through in every leg (status %d)\n", WIFEXITED(rc) ? WEXITSTATUS(rc) : rc);
    return 1;
  }

  // The default renderer must be another than the software one, or there is nothing to compare.
  for (const Leg& leg : legs) {
    const std::string log = read_file(leg.dir / "run.log");
    const std::string mark = "canvas: the window draws with SDL's ";
    const size_t at = log.find(mark);
    const std::string name = at == std::string::npos ? "" : log.substr(at + mark.size(), log.find(' ', at + mark.size()) - at - mark.size());
    std::printf("%s %s: SDL's %s renderer\n", leg.tour.c_str(), leg.renderer.c_str(), name.empty() ? "(unknown)" : name.c_str());
    if (leg.renderer == "default" && (name.empty() || name == "software")) {
      std::printf("SKIPPED: the display offers no accelerated renderer (scripts/install-deps installs Mesa's)\n");
      return kSkipped;
    }
  }

  bool ok = true;
  // The worst pair of each layout, over all its tours.
  struct Worst {
    double share = -1;
    std::string name;
  } worst_of[2];
  for (const Tour& t : tour_list) {
    const char* layout = t.name.c_str();
    const fs::path a = work / t.name / "default", b = work / t.name / "software";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(a))
      if (e.path().extension() == ".png") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    if (names.empty()) {
      std::printf("FAILED %s: the tour took no screenshots\n", layout);
      ok = false;
      continue;
    }
    double worst = 0;
    std::string worst_name;
    for (const std::string& n : names) {
      eng::Pixels pa, pb;
      if (!eng::read_png((a / n).string(), pa) || !eng::read_png((b / n).string(), pb)) {
        std::printf("FAILED %s %s: missing or unreadable from the software renderer\n", layout, n.c_str());
        ok = false;
        continue;
      }
      if (pa.width != pb.width || pa.height != pb.height) {
        std::printf("FAILED %s %s: %dx%d against %dx%d\n", layout, n.c_str(), pa.width, pa.height, pb.width, pb.height);
        ok = false;
        continue;
      }
      // The differing pixels, marked red on a dimmed copy of the default picture.
      eng::Pixels diff = pa;
      long differing = 0;
      const size_t count = static_cast<size_t>(pa.width) * pa.height;
      for (size_t i = 0; i < count; ++i) {
        uint8_t* d = &diff.rgba[i * 4];
        const bool off = !near_match(pa, pb, i) || !near_match(pb, pa, i);
        if (off) {
          ++differing;
          d[0] = 255, d[1] = d[2] = 0;
        } else {
          for (int ch = 0; ch < 3; ++ch) d[ch] = static_cast<uint8_t>(d[ch] / 4);
        }
      }
      const double share = static_cast<double>(differing) / static_cast<double>(count);
      if (share > worst || worst_name.empty()) {
        worst = share;
        worst_name = n;
      }
      if (share > kMaxDifferingShare) {
        // The name is SCREEN-BUTTON-K.png (or SCREEN-before / -after, no button hovered).
        std::printf("FAILED %s %s: %.2f %% of the pixels differ (diff in %s)\n", layout, n.c_str(), share * 100,
                    (work / layout / ("diff-" + n)).string().c_str());
        eng::write_png(diff, (work / layout / ("diff-" + n)).string());
        ok = false;
      }
    }
    std::printf("%s: %zu screenshots compared, the most differing %s with %.3f %% of its pixels\n", layout,
                names.size(), worst_name.c_str(), worst * 100);
    Worst& w = worst_of[is_phone(t.name) ? 1 : 0];
    if (worst > w.share) w = {worst, t.name + " " + worst_name};
  }
  for (int k = 0; k < 2; ++k)
    if (worst_of[k].share >= 0)
      std::printf("%s layout: the most differing %s with %.3f %% of its pixels\n", k ? "phone" : "desktop",
                  worst_of[k].name.c_str(), worst_of[k].share * 100);
  return ok ? 0 : 1;
}
