#pragma once
// The phone's share sheet for one image file. This desktop has none, so the
// game never offers Share on the desktop layout; in the phone layout the
// stand-in records the file name it was handed (tests read the record).
#include <string>
#include <vector>

namespace platform {

// Shares the file of the save area named `file`.
void share_image(const std::string& file);
// Every file name handed to the share sheet this run, oldest first.
const std::vector<std::string>& shared_images();

}  // namespace platform
