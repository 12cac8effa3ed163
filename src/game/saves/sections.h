#pragma once
// Save sections: every kind of progress is a named section in its own protected file.
#include <string>

namespace eng {
class Instance;
}

namespace game {

// Writes the section's file from the current values. `caller` is the calling
// instance for sections that read its fields ("Video Timer").
void scp_data_save(const std::string& section, eng::Instance* caller = nullptr);
// Restores values from the section's file.
void scp_data_load(const std::string& section, eng::Instance* caller = nullptr);

}  // namespace game
