#include "game/saves/save_files.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/save_writer.h"
#include "engine/text_form.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/globals.h"

namespace game {

namespace {
// Enough numbered copies for any real history of damage; past it the file stays in place.
constexpr int kMaxKeptCopies = 99;

// Tells the player once a run; every later save still tries again.
void tell_save_failed() {
  if (global.saveFailureShown || !eng::World::has_current()) return;
  scp_display_message(kSaveFailedAlert);
  // Another alert on screen drops this one: then the next failure tells it.
  eng::world().for_each<obj_alert_message>([](obj_alert_message& a) {
    if (a.message == kSaveFailedAlert) global.saveFailureShown = true;
  });
}
}  // namespace

void scp_tell_area_key_lost() {
  if (global.areaKeyLostShown || !eng::area_key_lost() || !eng::World::has_current()) return;
  scp_display_message(kAreaKeyLostAlert);
  eng::world().for_each<obj_alert_message>([](obj_alert_message& a) {
    if (a.message == kAreaKeyLostAlert) global.areaKeyLostShown = true;
  });
  // The alert already says that nothing is saved this time.
  if (global.areaKeyLostShown) global.saveFailureShown = true;
}

bool save_map_file(const std::string& name, const eng::Map& m) {
  if (global.heldSaveFiles.count(name)) {
    eng::log_line("SAVE FAILED: " + name + ": it could not be read at start, so it is not written over this run");
    tell_save_failed();
    return false;
  }
  // A save made during a frame is written when the frame ends; a failure found
  // then (already logged by the writer) is told to the player the same way.
  eng::set_save_failed_handler([](const std::string&, const std::string&) { tell_save_failed(); });
  std::string error;
  if (eng::write_protected_map(name, m, &error)) return true;
  eng::log_line("SAVE FAILED: " + name + ": " + (error.empty() ? "write refused" : error));
  tell_save_failed();
  return false;
}

std::string keep_damaged_aside(const std::string& name) {
  for (int n = 1; n <= kMaxKeptCopies; ++n) {
    std::string aside = name + ".damaged" + (n == 1 ? "" : "." + std::to_string(n));
    if (eng::files::exists(aside) || eng::files::dir_exists(aside)) continue;
    if (eng::files::rename(name, aside)) return aside;
    break;
  }
  return "";
}

namespace {

// A read's result: a damaged file kept aside and logged; a file that could
// not be read left in place and held from being written over.
eng::ReadResult after_read(const std::string& name, eng::ReadResult r, const std::string& why) {
  const std::string reason = why.empty() ? "" : " (" + why + ")";
  switch (r) {
    case eng::ReadResult::Damaged: {
      std::string aside = keep_damaged_aside(name);
      if (aside.empty())
        eng::log_line("DAMAGED: " + name + reason + " (could not be kept aside)");
      else
        eng::log_line("DAMAGED: " + name + reason + " kept aside as " + aside);
      global.heldSaveFiles.erase(name);
      break;
    }
    case eng::ReadResult::Unreadable:
      eng::log_line("LOAD FAILED: " + name + " could not be read" + reason +
                    "; it stays in place, this start keeps the built values and no save writes over it");
      global.heldSaveFiles.insert(name);
      break;
    case eng::ReadResult::Ok:
    case eng::ReadResult::Missing:
      global.heldSaveFiles.erase(name);
      break;
  }
  return r;
}

}  // namespace

eng::ReadResult load_map_file(const std::string& name, eng::Map& out) {
  std::string why;
  eng::ReadResult r = eng::read_protected_map(name, out, &why);
  return after_read(name, r, why);
}

eng::Map table_file_map(const std::string& key, const eng::Table& t) {
  eng::Map m;
  m.put_table(key, t);
  m.put("MapAsString", eng::map_to_text(m));
  return m;
}

std::optional<eng::Table> table_from_file_map(const eng::Map& m, const std::string& key) {
  auto text = m.value("MapAsString");
  if (!text || !text->is_text()) return std::nullopt;
  auto inner = eng::map_from_text(text->text());
  if (!inner) return std::nullopt;
  return inner->take_table(key);
}

bool save_table_file(const std::string& name, const std::string& key, const eng::Table& t) {
  return save_map_file(name, table_file_map(key, t));
}

eng::ReadResult load_table_file(const std::string& name, const std::string& key, eng::Table& out) {
  // The table comes from the text alone, so the file's own copy of it is not built.
  eng::Map m;
  std::string why;
  eng::ReadResult r = eng::read_protected_map_entry(name, "MapAsString", m, &why);
  r = after_read(name, r, why);
  if (r != eng::ReadResult::Ok) return r;
  auto t = table_from_file_map(m, key);
  if (!t) {
    eng::log_line("DAMAGED: " + name + " holds no readable " + key);
    std::string aside = keep_damaged_aside(name);
    if (!aside.empty()) eng::log_line("DAMAGED: " + name + " kept aside as " + aside);
    return eng::ReadResult::Damaged;
  }
  out = std::move(*t);
  return eng::ReadResult::Ok;
}

}  // namespace game
