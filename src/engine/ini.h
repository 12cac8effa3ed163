#pragma once
// Ini files: [section] headers and key=value lines.
#include <map>
#include <string>

namespace eng {

class Ini {
 public:
  // Parses ini text (malformed lines are skipped).
  static Ini parse(const std::string& text);
  std::string to_text() const;
  // Loads a file of the save area; an empty ini when missing or refused.
  static Ini load(const std::string& name);
  bool save(const std::string& name) const;

  bool has(const std::string& section, const std::string& key) const;
  std::string read_string(const std::string& section, const std::string& key, const std::string& fallback) const;
  double read_real(const std::string& section, const std::string& key, double fallback) const;
  void write_string(const std::string& section, const std::string& key, const std::string& value);
  void write_real(const std::string& section, const std::string& key, double value);

 private:
  std::map<std::string, std::map<std::string, std::string>> data_;
};

}  // namespace eng
