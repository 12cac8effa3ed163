#pragma once
// The video cooldown's fields live beside the save section that keeps them.
#include "game/saves/video_timer.h"
