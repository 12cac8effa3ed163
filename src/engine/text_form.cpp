// Stub; replaced by the JSON text forms.
#include "engine/text_form.h"

namespace eng {
std::string map_to_text(const Map&) { return "{}"; }
std::optional<Map> map_from_text(const std::string&) { return std::nullopt; }
std::string grid_to_text(const Grid&) { return "{}"; }
std::optional<Grid> grid_from_text(const std::string&) { return std::nullopt; }
std::string table_to_text(const Table&) { return "[]"; }
std::optional<Table> table_from_text(const std::string&) { return std::nullopt; }
}  // namespace eng
