// The news read marker.
#include "game/saves/news_marker.h"

#include <span>
#include <string>

#include "engine/log.h"
#include "game/globals.h"
#include "game/saved_field.h"
#include "game/saves/field_file.h"

namespace game {

namespace {

constexpr const char* kMarkerFile = "newsCheck.dat";

// "newsCheck.dat": the version whose notes were last read.
struct NewsMarkerFields {
  std::string version;
  static std::span<const SavedField<NewsMarkerFields>> saved_fields();
};

std::span<const SavedField<NewsMarkerFields>> NewsMarkerFields::saved_fields() {
  using S = NewsMarkerFields;
  static const SavedField<S> fields[] = {saved_text(kMarkerFile, "version", &S::version)};
  return fields;
}
[[maybe_unused]] const bool kMarkerListed = list_saved_fields<NewsMarkerFields>("NewsMarkerFields");

}  // namespace

// A marker that is absent or fails to load counts as unread. The versions are compared as exact
// text, so "1.2" and "1.2.0" differ, and a change of verNo in either direction brings the unread
// state back.
int scp_check_read_update() {
  NewsMarkerFields f;
  if (load_fields(kMarkerFile, f) != eng::ReadResult::Ok) return 0;
  return f.version == global.verNo ? 1 : 0;
}

// Once this write succeeds, scp_check_read_update gives 1 for the same verNo. A failure is logged
// but not returned.
void scp_save_read_update() {
  const NewsMarkerFields f{global.verNo};
  if (!save_fields(kMarkerFile, f)) eng::log_line("newsCheck.dat could not be written");
}

}  // namespace game
