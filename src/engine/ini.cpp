// Stub; replaced by the ini reader and writer.
#include "engine/ini.h"

namespace eng {
Ini Ini::parse(const std::string&) { return {}; }
std::string Ini::to_text() const { return ""; }
Ini Ini::load(const std::string&) { return {}; }
bool Ini::save(const std::string&) const { return false; }
bool Ini::has(const std::string&, const std::string&) const { return false; }
std::string Ini::read_string(const std::string&, const std::string&, const std::string& f) const { return f; }
double Ini::read_real(const std::string&, const std::string&, double f) const { return f; }
void Ini::write_string(const std::string&, const std::string&, const std::string&) {}
void Ini::write_real(const std::string&, const std::string&, double) {}
}  // namespace eng
