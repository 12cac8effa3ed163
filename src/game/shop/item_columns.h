#pragma once
// The item catalogues' column numbers live beside the tables, in game/item_columns.h.
#include "game/item_columns.h"
