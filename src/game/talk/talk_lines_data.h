#pragma once
// The rows of the talk-line data: every bird's lines in id order, each bird's
// own lines in index order.
namespace game {

struct TalkLine {
  int bird;
  const char* text;
};

extern const TalkLine kTalkLines[];
extern const int kTalkLineRows;

}  // namespace game
