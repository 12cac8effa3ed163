// Talk-line tables. Each bird has its own number of lines; until a bird's
// lines are written its row holds that many ". . ." placeholders, so that
// everything sized by the line counts (the read flags) is right already.
#include "game/talk/talk_lines.h"

namespace game {

namespace {

struct CountRange {
  int first, last, count;
};

// Line counts by bird id; later entries override earlier ones.
constexpr CountRange kCounts[] = {
    {0, 0, 12},   {1, 26, 25},  {11, 11, 26}, {15, 15, 22}, {27, 136, 10}, {41, 41, 11}, {79, 79, 11},
    {86, 86, 11}, {95, 95, 11}, {104, 104, 11}, {120, 120, 11}, {75, 75, 12}, {83, 83, 12}, {39, 39, 16},
    {84, 84, 16}, {76, 76, 17}, {61, 61, 21}, {137, 137, 12},
};

}  // namespace

int talk_line_count(int birdID) {
  int n = 0;
  for (const CountRange& r : kCounts) {
    if (birdID >= r.first && birdID <= r.last) n = r.count;
  }
  return n;
}

void scp_bird_dialogue(eng::Table& birdTalky, int birdID) {
  const int n = talk_line_count(birdID);
  for (int k = 0; k < n; ++k) birdTalky.set(birdID, k, ". . .");
}

void scp_eggtalk_get_array(eng::Table& birdTalky, int birdHeight) {
  for (int id = 0; id < birdHeight; ++id) scp_bird_dialogue(birdTalky, id);
}

}  // namespace game
