// The cloud's backup, restore and sync runners.
#include "game/online/cloud_runners.h"

#include <memory>

#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/log.h"
#include "game/frame/screen.h"
#include "game/garden/styles_menu.h"
#include "game/globals.h"
#include "game/saves/sections.h"

namespace game {

namespace {

using platform::CloudEntityRef;
using platform::JsonValue;

// A null player, a missing authType and a guest all count as not logged in.
bool logged_in(const CloudEntityRef& p) {
  return p && platform::cloud_entity_has(p, "authType") && platform::cloud_entity_get(p, "authType").text() != "guest";
}

// The entity to load for the player itself.
void load_player(obj_cloud_runner& self, platform::CloudLoadOk ok, platform::CloudLoadError err) {
  CloudEntityRef p = platform::cloud_player_current();
  platform::cloud_entity_load(platform::cloud_entity_get(p, "type").text(), platform::cloud_entity_get(p, "id").text(),
                              self.id(), std::move(ok), std::move(err));
}

}  // namespace

// The runners pass their own id as the target of their cloud requests, and the async events they
// receive are handed on to the cloud layer here.
void obj_cloud_runner::on_async(const eng::AsyncEvent& e) { platform::cloud_dispatch(e); }

// Covers a runner destroyed in mid-run. After finish the veil is already down, and destroying by
// name again could take one that another runner has put up.
void obj_cloud_runner::on_destroy() {
  if (outcome == CloudOutcome::kRunning) destroy_named("obj_online_loading");
}

void obj_cloud_runner::show_veil() { scp_online_loading_show(*this, global.midPosX, global.midPosY); }

// The callbacks hold a handle instead of `this`, because the load may answer after the runner is
// gone; the handle then gives null and the answer is dropped.
template <class T>
void obj_cloud_runner::start_from_player(void (T::*then)(const CloudEntityRef&), const char* failed) {
  show_veil();
  const eng::Handle<T> me(id());
  load_player(
      *this, [me, then](CloudEntityRef p) { if (T* m = me.get()) (m->*then)(p); },
      [me, failed](const std::string&, int, CloudEntityRef) {
        if (T* m = me.get()) m->finish(CloudOutcome::kFailed, failed);
      });
}

// The first outcome wins. Several loads of one restore can fail on their own, and only the first
// of them shows an alert. An empty alert ends the run silently, as a successful sync does.
void obj_cloud_runner::finish(CloudOutcome o, const std::string& alert) {
  if (outcome != CloudOutcome::kRunning) return;
  outcome = o;
  destroy_named("obj_online_loading");
  global.menuArea = "Cloud";
  if (!alert.empty()) scp_display_message(alert);
}

// Saves the sections first and the player last, so the player held by the service never points at
// a section that was not stored. `done` gets true only after the player's save; with a guest or no
// player it gets false at once, before anything is built.
void scp_cloud_send_set(obj_cloud_runner& runner, bool sync, JsonValue fields, std::function<void(bool)> done) {
  // Shared by the callbacks of all the saves of one set. Once `over` is set, later answers change
  // nothing, so `done` runs a single time however many saves fail.
  struct Run {
    int saved = 0;
    bool over = false;
    std::function<void(bool)> done;
    void end(bool ok) {
      if (over) return;
      over = true;
      done(ok);
    }
  };
  auto run = std::make_shared<Run>();
  run->done = std::move(done);
  CloudEntityRef player = platform::cloud_player_current();
  if (!logged_in(player)) {
    run->end(false);
    return;
  }
  std::vector<CloudEntityRef> set = scp_cloud_build_sections(sync);
  // The copy of the player that is saved: its references change only once the service holds them.
  CloudEntityRef copy = std::make_shared<platform::CloudEntity>(*player);
  // The ids are collected before the new ones replace them on the copy, because they are needed
  // later to delete the old set. On a first backup the list stays empty and nothing is deleted.
  std::vector<std::pair<std::string, std::string>> earlier;
  // The caller's fields travel in the same save as the references, so flags and sections reach the
  // service together.
  for (const auto& [k, v] : fields.members()) platform::cloud_entity_set(copy, k, v);
  for (size_t i = 0; i < set.size(); ++i) {
    const std::string type = cloud_type(cloud_sections()[i], sync);
    if (platform::cloud_entity_has(player, type))
      earlier.push_back({type, platform::cloud_entity_get(player, type).text()});
    platform::cloud_entity_set(copy, type, platform::cloud_entity_get(set[i], "id"));
  }
  const uint64_t self = runner.id();
  for (size_t i = 0; i < set.size(); ++i) {
    const std::string log = std::string(cloud_sections()[i].ul_log);
    platform::cloud_entity_save(
        set[i], self,
        [run, copy, earlier, self, log, sync](CloudEntityRef) {
          if (run->over) return;
          // For a sync the line is cut before " Uploaded" and given the sync ending. A line
          // without that text is kept whole, since substr with npos takes everything.
          scp_log(sync ? log.substr(0, log.find(" Uploaded")) + " Sync Uploaded" : log);
          // The answers may come in any order; the first fourteen stop here and the fifteenth goes
          // on to save the player.
          if (++run->saved < kCloudSectionCount) return;
          platform::cloud_entity_save(
              copy, self,
              [run, copy, earlier](CloudEntityRef) {
                if (run->over) return;
                // The service holds the new set: this device's player points at it and the old one goes.
                CloudEntityRef current = platform::cloud_player_current();
                // Writes into the current entity instead of swapping the pointer, so other holders
                // of it see the new references too. The deletions wait for this point because
                // until the player is stored, the service's copy still points at the old set.
                current->fields = copy->fields;
                for (const auto& [type, id] : earlier) platform::cloud_entity_delete(type, id);
                run->end(true);
              },
              [run](const std::string&, int) {
                scp_log("Upload Error");
                run->end(false);
              });
        },
        [run](const std::string&, int) {
          // One failed section fails the whole set: the player is not saved and keeps its earlier
          // references.
          scp_log("Upload Error");
          run->end(false);
        });
  }
}

// ---- backup ----

void obj_cloud_uploader::on_create() {
  show_veil();
  JsonValue fields = JsonValue::object();
  fields.set("Version", JsonValue(global.verNo));
  fields.set("AdStatus", JsonValue(global.adsEnabled));
  fields.set("GardenExpand", JsonValue(global.gardenExpand));
  // The id is captured and looked up again on the answer; the cast gives null when the runner is
  // gone.
  const uint64_t self = id();
  scp_cloud_send_set(*this, false, std::move(fields), [self](bool ok) {
    auto* me = dynamic_cast<obj_cloud_uploader*>(eng::world().by_id(self));
    if (!me) return;
    if (!ok) {
      // `false` stands for a guest as well as for a failed save, so the current authType decides
      // which message is shown.
      me->finish(CloudOutcome::kFailed, platform::cloud_entity_get(platform::cloud_player_current(), "authType").text() == "guest"
                                            ? kCloudNotLoggedIn
                                            : kCloudUploadFailed);
      return;
    }
    me->finish(CloudOutcome::kDone, kCloudUploadDone);
    scp_cloud_award_badge();
  });
}

// ---- restore ----

void obj_cloud_downloader::on_create() {
  // Without the account's own record the references can't be trusted: nothing is restored.
  start_from_player(&obj_cloud_downloader::restore, kCloudDownloadFailed);
}

void obj_cloud_downloader::restore(const CloudEntityRef& player) {
  if (outcome != CloudOutcome::kRunning) return;
  // A different version is only logged and does not stop the restore.
  if (platform::cloud_entity_has(player, "Version"))
    scp_log(platform::cloud_entity_get(player, "Version").text() == global.verNo ? "Versions Match"
                                                                                 : "Versions Don't Match");
  // No reference at all means there is no backup, 1 to 14 mean a broken one, and only the full 15
  // go on to loading.
  int refs = 0;
  for (const CloudSectionInfo& s : cloud_sections()) refs += platform::cloud_entity_has(player, s.type) ? 1 : 0;
  if (refs == 0) {
    finish(CloudOutcome::kNoBackup, kCloudNoBackup);
    return;
  }
  if (refs < kCloudSectionCount) {
    scp_log("Download Error: the backup is not complete");
    finish(CloudOutcome::kFailed, kCloudDownloadFailed);
    return;
  }
  // The player's two flags are taken with the sections, at the commit.
  auto flag = [&](const char* k) {
    // -1 stands for a missing flag. arrived() takes over only 0 or 1, so with -1 the local setting
    // stays.
    return platform::cloud_entity_has(player, k) ? static_cast<int>(platform::cloud_entity_get(player, k).number()) : -1;
  };
  adsFromCloud = flag("AdStatus");
  expandFromCloud = flag("GardenExpand");
  const uint64_t self = id();
  const eng::Handle<obj_cloud_downloader> me(self);
  // Set before the first load goes out, so that each answer counts down from the full fifteen.
  awaited = kCloudSectionCount;
  for (int i = 0; i < kCloudSectionCount; ++i) {
    const CloudSectionInfo& s = cloud_sections()[i];
    platform::cloud_entity_load(
        s.type, platform::cloud_entity_get(player, s.type).text(), self,
        [me, i](CloudEntityRef e) {
          auto* m = me.get();
          // The `answered` test keeps a repeated answer from lowering the count twice, which would
          // start the check with a section still open.
          if (!m || m->outcome != CloudOutcome::kRunning || m->arrivals[i].answered) return;
          scp_log(cloud_sections()[i].dl_log);
          m->arrivals[i] = {true, e};
          if (--m->awaited == 0) m->arrived();
        },
        [me, i](const std::string&, int, CloudEntityRef) {
          // One failed load ends the restore. It does not lower `awaited`, and later arrivals stop
          // at the outcome test, so arrived() does not run on a partial set.
          auto* m = me.get();
          if (!m || m->outcome != CloudOutcome::kRunning) return;
          scp_log(cloud_sections()[i].dl_error);
          m->finish(CloudOutcome::kFailed, kCloudDownloadFailed);
        });
  }
}

// Both checks work on the arrivals and fill `checked`; the local tables and flags are touched only
// after both pass.
void obj_cloud_downloader::arrived() {
  CloudChecked checked;
  std::string why;
  const std::string owner = platform::cloud_entity_get(platform::cloud_player_current(), "id").text();
  if (!scp_cloud_check_origin(arrivals, owner, why) || !scp_cloud_check(arrivals, false, checked, why)) {
    scp_log("Download Error: " + why);
    finish(CloudOutcome::kFailed, kCloudDownloadFailed);
    return;
  }
  // Taken before the first change, since flags, tables, tutorial and garden are all altered ahead
  // of the commit. A failed commit puts the files back, and this copy does the same for memory.
  const Globals before = global;
  if (adsFromCloud == 0 || adsFromCloud == 1) global.adsEnabled = adsFromCloud;
  if (expandFromCloud == 0 || expandFromCloud == 1) global.gardenExpand = expandFromCloud;
  scp_cloud_apply_restore(checked);
  // Both must be set before the commit, which writes them with the section files.
  global.tutorialOn = 0;
  global.gardenID = 1;
  if (!scp_cloud_commit(true)) {
    global = before;
    finish(CloudOutcome::kFailed, kCloudDownloadFailed);
    return;
  }
  // The garden style is back to the first: the styles menu's list is built again.
  scp_reset_inv_garden();
  finish(CloudOutcome::kDone, kCloudDownloadDone);
}

// ---- sync ----

void obj_cloud_downloader_sync::on_create() { start_from_player(&obj_cloud_downloader_sync::merge, kCloudSyncFailed); }

// A section the player has no reference to is entered as answered with no entity, so a first sync
// waits for nothing. The count is completed in its own loop before any load is sent; otherwise an
// early answer could bring it to 0 too soon.
void obj_cloud_downloader_sync::merge(const CloudEntityRef& player) {
  if (outcome != CloudOutcome::kRunning) return;
  loaded = player;
  const uint64_t self = id();
  const eng::Handle<obj_cloud_downloader_sync> me(self);
  for (int i = 0; i < kCloudSectionCount; ++i) {
    const std::string type = cloud_type(cloud_sections()[i], true);
    requested[i] = platform::cloud_entity_has(player, type);
    if (!requested[i]) arrivals[i] = {true, nullptr};
    else ++awaited;
  }
  // With no load sent, no callback would ever reach merged(). A first sync thus goes straight on
  // to upload the local tables.
  if (awaited == 0) {
    merged();
    return;
  }
  for (int i = 0; i < kCloudSectionCount; ++i) {
    if (!requested[i]) continue;
    const std::string type = cloud_type(cloud_sections()[i], true);
    // Serves success and failure alike: a failed load passes null and still counts as an arrival,
    // so the sync goes on with the other sections where a restore would stop.
    auto answer = [me, i](CloudEntityRef e) {
      auto* m = me.get();
      if (!m || m->outcome != CloudOutcome::kRunning || m->arrivals[i].answered) return;
      std::string line = e ? cloud_sections()[i].dl_log : cloud_sections()[i].dl_error;
      scp_log(e ? line : line + " Sync");
      m->arrivals[i] = {true, e};
      if (--m->awaited == 0) m->merged();
    };
    platform::cloud_entity_load(type, platform::cloud_entity_get(player, type).text(), self, answer,
                                [answer](const std::string&, int, CloudEntityRef) { answer(nullptr); });
  }
}

// Merges into memory, commits to disk and only then uploads, so the set sent to the service is the
// merged one and not this device's earlier state.
void obj_cloud_downloader_sync::merged() {
  CloudChecked checked;
  std::string why;
  std::vector<std::string> missing;
  // The result is not tested, because a bad section does not stop a sync: its local table stays
  // and its name goes into `missing`.
  scp_cloud_check(arrivals, true, checked, why, &missing);
  bool lost = false;
  for (int i = 0; i < kCloudSectionCount; ++i)
    if (requested[i] && !checked.tables[i] && cloud_sections()[i].content == CloudContent::kTable) lost = true;
  // Sections the player never pointed at (a first sync) are not missing.
  auto asked = [&](const std::string& m) {
    // Each entry is matched by its sync type plus a colon; the colon keeps a type from matching a
    // longer one that starts the same way.
    for (int i = 0; i < kCloudSectionCount; ++i)
      if (m.rfind(cloud_type(cloud_sections()[i], true) + ":", 0) == 0) return requested[i];
    return true;
  };
  for (const std::string& m : missing)
    if (asked(m) && (m.find("did not arrive") == std::string::npos || lost)) scp_log("Sync: left local: " + m);
  // Restored when the commit fails, so memory does not keep a merge that the files do not hold.
  const Globals before = global;
  scp_cloud_apply_sync(checked);
  const CloudSyncFlags flags = scp_cloud_merge_flags(loaded, global.adsEnabled, global.gardenExpand);
  global.adsEnabled = flags.adsEnabled;
  global.gardenExpand = flags.gardenExpand;
  if (!scp_cloud_commit(false)) {
    global = before;
    finish(CloudOutcome::kFailed, kCloudSyncFailed);
    return;
  }
  bool any_failed = false;
  for (int i = 0; i < kCloudSectionCount; ++i) {
    if (!requested[i]) continue;
    // The four hat pieces form one table, looked up in slot 4, so one lost piece marks all the
    // requested ones as failed. The story has no table and is judged by whether its entity came.
    const bool piece = cloud_sections()[i].content == CloudContent::kPiece;
    const bool got = piece ? checked.tables[4].has_value() : (cloud_sections()[i].content == CloudContent::kStory
                                                                  ? arrivals[i].entity != nullptr
                                                                  : checked.tables[i].has_value());
    if (!got) any_failed = true;
  }
  // The alert does not end the run; what could be merged is still uploaded.
  if (any_failed) scp_display_message(kCloudMissingData);
  JsonValue fields = JsonValue::object();
  // Only the one-way states are sent. With ads still on, nothing is written, so an "off" already
  // stored on the player is not overwritten.
  if (global.adsEnabled == 0) fields.set("AdStatusSync", JsonValue(0));
  if (global.gardenExpand == 1) fields.set("GardenExpandSync", JsonValue(1));
  const uint64_t self = id();
  // The merge is already on disk here, so a failed upload changes the reported outcome but does
  // not undo the local tables.
  scp_cloud_send_set(*this, true, std::move(fields), [self](bool ok) {
    auto* m = dynamic_cast<obj_cloud_downloader_sync*>(eng::world().by_id(self));
    if (!m) return;
    if (ok)
      m->finish(CloudOutcome::kDone, "");
    else
      m->finish(CloudOutcome::kFailed, kCloudSyncUploadFailed);
  });
}

}  // namespace game
