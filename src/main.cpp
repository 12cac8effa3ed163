// Pellowick: the game binary.
#include "engine/app.h"
#include "game/game.h"

int main(int argc, char** argv) { return eng::run_app(argc, argv, game::hooks()); }
