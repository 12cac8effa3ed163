// Talk-line tables: every bird's short remarks, looked up by bird id.
#include "game/talk/talk_lines.h"

#include <array>

#include "game/catalogue/start_data.h"
#include "game/globals.h"
#include "game/talk/talk_lines_data.h"

namespace game {

namespace {

struct Span {
  int first = 0, count = 0;
};

// Where each bird's rows start in the data and how many there are.
const std::array<Span, kTalkBirdScripts>& spans() {
  static const std::array<Span, kTalkBirdScripts> table = [] {
    std::array<Span, kTalkBirdScripts> s{};
    for (int r = 0; r < kTalkLineRows; ++r) {
      const int b = kTalkLines[r].bird;
      if (b < 0 || b >= kTalkBirdScripts) continue;
      // A count of 0 marks the bird's first row, so this test must come before the increment
      // below.
      if (s[static_cast<size_t>(b)].count == 0) s[static_cast<size_t>(b)].first = r;
      ++s[static_cast<size_t>(b)].count;
    }
    return s;
  }();
  return table;
}

}  // namespace

int talk_line_count(int birdID) {
  if (birdID < 0 || birdID >= kTalkBirdScripts) return 0;
  return spans()[static_cast<size_t>(birdID)].count;
}

const char* talk_line(int birdID, int k) {
  // The count is 0 for an id out of range, so this one test also keeps the spans() lookup below
  // within the array.
  if (k < 0 || k >= talk_line_count(birdID)) return nullptr;
  return kTalkLines[spans()[static_cast<size_t>(birdID)].first + k].text;
}

void scp_bird_dialogue(eng::Table& birdTalky, int birdID) {
  const int n = talk_line_count(birdID);
  for (int k = 0; k < n; ++k) birdTalky.set(birdID, k, talk_line(birdID, k));
}

void scp_eggtalk_get_array(eng::Table& birdTalky, int birdHeight) {
  for (int id = 0; id < birdHeight; ++id) scp_bird_dialogue(birdTalky, id);
}

namespace {
// The initialiser registers the builder during static initialisation; global.birdHeight is read
// later, when the builder runs.
[[maybe_unused]] const bool kStartTable = register_start_builder(
    StartTable::kTalkLines, [](StartLoadFields& f) { scp_eggtalk_get_array(f.birdTalky, global.birdHeight); });
}  // namespace

}  // namespace game
