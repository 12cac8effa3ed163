#pragma once
// The garden styles table is beside the stores that sell it.
#include "game/shop/garden_styles.h"
