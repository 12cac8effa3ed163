#pragma once
// Save sections: every kind of progress is a named section in its own protected file.
#include <string>
#include <vector>

namespace eng {
class Instance;
}

namespace game {

// Writes the section's file from the current values. `caller` is the calling
// instance for sections that read its fields ("Video Timer").
void scp_data_save(const std::string& section, eng::Instance* caller = nullptr);
// Restores values from the section's file.
void scp_data_load(const std::string& section, eng::Instance* caller = nullptr);

// The alert raised when a section file exists but cannot be read.
inline constexpr const char* kCorruptSaveAlert = "Oh no! Looks like some save data was corrupted. Some data may be lost.";

// A section's name and the files it writes, in writing order.
struct SaveSectionInfo {
  std::string name;
  std::vector<std::string> files;
};
// All sections, in the order of the save area's section table.
const std::vector<SaveSectionInfo>& save_sections();

}  // namespace game
