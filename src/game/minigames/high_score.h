#pragma once
// A mini-game's best score, kept alone in its own file under "highscore"
// ("game2.dat" to "game4.dat"). The game's manager names the file
// (`kScoreFile`) and holds `highScore`; its saved_fields() is this table.
#include <span>

#include "game/saved_field.h"
#include "game/saves/field_file.h"

namespace game {

template <class M>
std::span<const SavedField<M>> high_score_fields() {
  static const SavedField<M> fields[] = {saved(M::kScoreFile, "highscore", &M::highScore, FieldCheck::kCount)};
  return fields;
}

// Reads the best score; a missing or unreadable file leaves it.
template <class M>
void load_high_score(M& game) {
  load_fields(M::kScoreFile, game);
}

// Keeps `score` when it beats the best, and writes the best.
template <class M>
void save_high_score(M& game, double score) {
  if (score > game.highScore) game.highScore = score;
  save_fields(M::kScoreFile, game);
}

}  // namespace game
