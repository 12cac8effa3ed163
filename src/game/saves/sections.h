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

// While one lives, saves of the named sections are put off and each one
// asked for is written once when it ends, in the order named (the letters of
// one garden tick: dozens after a long absence, one write). Nested scopes
// leave it to the outermost.
class DeferredSaves {
 public:
  explicit DeferredSaves(std::vector<std::string> sections);
  ~DeferredSaves();
  DeferredSaves(const DeferredSaves&) = delete;
  DeferredSaves& operator=(const DeferredSaves&) = delete;

 private:
  bool outermost_ = false;
};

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
