#pragma once
// The cloud sections: the form in which progress lies on the hosted backend,
// and the pure steps of a backup, a restore and a sync (building the section
// entities, checking what came back, laying it over the local tables).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/table.h"
#include "platform/cloud.h"

namespace game {

// What a section carries.
enum class CloudContent { kTable, kPiece, kStory };

struct CloudSectionInfo {
  const char* type;      // the entity type ("DataBirds"); the sync's adds "Sync"
  const char* key;       // the key of the table in the "Data" map ("" for pieces and story)
  CloudContent content;
  int piece;             // 1 to 4 for the hat-inventory pieces
  const char* ul_log;    // the log line of its save's success
  const char* dl_log;    // the log line of its load's success
  const char* dl_error;  // the log line of its load's failure
};

inline constexpr int kCloudSectionCount = 15;
// The fifteen sections in the order a backup creates and saves them.
const std::array<CloudSectionInfo, kCloudSectionCount>& cloud_sections();
// The entity type of a section in a backup or in the sync set.
std::string cloud_type(const CloudSectionInfo& s, bool sync);
// The key of the hat inventory's map (the four pieces together).
inline constexpr const char* kCloudHatKey = "birdHatsInvMap";

// The fields every section of one backup carries: the backup's id and the id of its account's player.
inline constexpr const char* kCloudBackupField = "BackupId";
inline constexpr const char* kCloudOwnerField = "BackupOwner";
// Whether a text is valid UTF-8 of at most `max_chars` characters, none a control or line break.
bool cloud_printable(const std::string& text, size_t max_chars);

// Cuts a text into four pieces of ceil(L / 4) characters; the last holds what is left.
std::array<std::string, 4> scp_cloud_cut_pieces(const std::string& text);

// The fifteen section entities of a backup (or of the sync set) built from the
// local tables, each with its fresh "id", in backup order.
std::vector<platform::CloudEntityRef> scp_cloud_build_sections(bool sync);

// What came back for one section: its entity, or none when the load failed.
struct CloudArrival {
  bool answered = false;
  platform::CloudEntityRef entity;  // null: the load failed
};

// Whether the arrived sections belong together: every section that names an
// account names `owner`, and all carry the same backup id or (a backup made
// before the ids) none does. `why` names the first that does not.
bool scp_cloud_check_origin(const std::array<CloudArrival, kCloudSectionCount>& in, const std::string& owner,
                            std::string& why);

// A restore's or a sync's checked tables, ready to be laid over the local ones.
struct CloudChecked {
  std::array<std::optional<eng::Table>, kCloudSectionCount> tables;  // piece slots empty; hat table in slot of piece 1
  std::optional<double> chapterUnlocked, chapterRead;
};

// Checks every answered section: its "Data" reads as a map holding the
// section's key, the table has the local table's shape and its cells are in
// range. For a restore every section must be there and sound; `why` names the
// first that is not. For a sync a bad or missing section is left out and
// named in `missing`.
bool scp_cloud_check(const std::array<CloudArrival, kCloudSectionCount>& in, bool sync, CloudChecked& out,
                     std::string& why, std::vector<std::string>* missing = nullptr);

// Lays a checked restore over the local tables (in memory only).
void scp_cloud_apply_restore(const CloudChecked& c);
// Raises the local tables by a checked sync (in memory only).
void scp_cloud_apply_sync(const CloudChecked& c);

// The one-way flags of a sync: ads off anywhere stays off, the garden expansion open anywhere stays open.
struct CloudSyncFlags {
  int adsEnabled;
  int gardenExpand;
};
CloudSyncFlags scp_cloud_merge_flags(const platform::CloudEntityRef& player, int adsEnabled, int gardenExpand);

// Writes every section file of the restored or merged tables and, for a
// restore, the emptied spots, the tutorial flag and the first garden style.
// All or nothing: when a file cannot be written, every file written is put
// back as it was. False on failure.
bool scp_cloud_commit(bool restore);

// Marks badge 8 earned with its reward waiting, only when it was not earned yet; saves the badges.
void scp_cloud_award_badge();

}  // namespace game
