#pragma once
// The cloud's three runners: the backup, the restore and the sync. Each
// lives until the cloud screen closes, sends its requests as itself (so their
// answers reach nothing once it is gone) and hands the answers it receives to
// the backend client.
#include <array>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "game/online/cloud_data.h"
#include "platform/cloud.h"

namespace game {

// Texts of the outcomes.
inline constexpr const char* kCloudUploadDone = "Upload Complete!\n You can now download your data onto another device.";
inline constexpr const char* kCloudUploadFailed =
    "Your Game Data could not be uploaded. Your last backup is kept. Please try again later.";
inline constexpr const char* kCloudDownloadDone = "Download Complete!\n";
inline constexpr const char* kCloudNoBackup = "There is no backup of this account on the cloud yet.";
inline constexpr const char* kCloudDownloadFailed =
    "Your Download could not be completed. Nothing on this device has been changed.";
inline constexpr const char* kCloudMissingData = "Your Download has finished but there may be missing data.";
inline constexpr const char* kCloudSyncFailed =
    "Your Game Progress could not be synced. Please try again later.";
inline constexpr const char* kCloudSyncUploadFailed =
    "Your Game Progress was merged on this device but could not be uploaded. Please try again later.";
inline constexpr const char* kCloudNotLoggedIn = "Please log in to the cloud first.";

// What a runner ended with.
enum class CloudOutcome { kRunning, kDone, kNoBackup, kFailed };

class obj_cloud_runner : public eng::Instance {
  OBJECT_TYPE(obj_cloud_runner, eng::Instance)
 public:
  CloudOutcome outcome = CloudOutcome::kRunning;
  void on_async(const eng::AsyncEvent& e) override;
  void on_destroy() override;

 protected:
  void show_veil();
  // Ends the run: the veil goes, and a text when one is given.
  void finish(CloudOutcome o, const std::string& alert);
  // Shows the veil and loads the player's own record for this runner, a T:
  // `then` takes the record, or the run fails with the text `failed`.
  template <class T>
  void start_from_player(void (T::*then)(const platform::CloudEntityRef&), const char* failed);
};

// The backup: fifteen sections, then the player once all are saved, then the
// earlier set is deleted.
class obj_cloud_uploader : public obj_cloud_runner {
  OBJECT_TYPE(obj_cloud_uploader, obj_cloud_runner)
 public:
  int sectionsSaved = 0;
  void on_create() override;
};

// The restore: every section is loaded and checked, then all are laid over
// the local tables and saved, or none.
class obj_cloud_downloader : public obj_cloud_runner {
  OBJECT_TYPE(obj_cloud_downloader, obj_cloud_runner)
 public:
  std::array<CloudArrival, kCloudSectionCount> arrivals;
  int awaited = 0;
  int adsFromCloud = -1, expandFromCloud = -1;  // the player's flags (-1: not held)
  void on_create() override;
  void restore(const platform::CloudEntityRef& player);
  void arrived();
};

// The sync: the "Sync" set is loaded and merged into the local tables first,
// then the merged tables are uploaded as the new "Sync" set.
class obj_cloud_downloader_sync : public obj_cloud_runner {
  OBJECT_TYPE(obj_cloud_downloader_sync, obj_cloud_runner)
 public:
  std::array<CloudArrival, kCloudSectionCount> arrivals;
  std::array<bool, kCloudSectionCount> requested{};
  platform::CloudEntityRef loaded;
  int awaited = 0;
  int sectionsSaved = 0;
  void on_create() override;
  void merge(const platform::CloudEntityRef& player);
  void merged();
};

// Sends the fifteen sections of `sync` (or backup) set as `runner`; once all
// are saved, saves a copy of the player with `fields` and the new references,
// then runs `done(true)` and deletes the set the player pointed at before;
// any failure runs `done(false)` once.
void scp_cloud_send_set(obj_cloud_runner& runner, bool sync, platform::JsonValue fields,
                        std::function<void(bool)> done);

}  // namespace game
