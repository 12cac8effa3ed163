#pragma once
// The imported-photo gallery. Its slot table `gallery` is built by
// scp_gallery_db() beside the photo files (saves/photo_files.h), which the
// garden room calls at its start.
#include "game/saves/photo_files.h"
