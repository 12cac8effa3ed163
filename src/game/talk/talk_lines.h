#pragma once
// The birds' talk lines: `birdTalky` [bird id, line index], one text per line.
#include "engine/table.h"

namespace game {

// Ids 0 to 137 have lines; 137 holds placeholders only and no bird uses it.
inline constexpr int kTalkBirdScripts = 138;

// The number of talk lines of a bird id 0 to 137 (0 for any other id).
int talk_line_count(int birdID);

// Line `k` of bird `birdID`, or null past the bird's lines.
const char* talk_line(int birdID, int k);

// The lines of one bird (`birdID` 0 to 137) into its row of the caller's table.
void scp_bird_dialogue(eng::Table& birdTalky, int birdID);

// Fills rows 0 to `birdHeight` - 1 of the caller's table with every bird's lines.
void scp_eggtalk_get_array(eng::Table& birdTalky, int birdHeight);

}  // namespace game
