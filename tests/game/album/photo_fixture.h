#pragma once
// The album's bare room with the photo screens installed, drawn by the
// offscreen canvas (photos are composed off-screen, so they need one that
// rasterizes), a file-chooser stand-in and small picture files to import.
#include <chrono>
#include <thread>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "engine/canvas_sdl.h"
#include "engine/files.h"
#include "engine/sprites.h"
#include "game/album/gallery.h"
#include "game/album/photos.h"
#include "game/frame/alerts.h"
#include "game/frame/prompt.h"
#include "game/saves/photo_files.h"
#include "platform/file_chooser.h"
#include "album_fixture.h"
#include <filesystem>

namespace photo_test {

// A picture of w by h whose pixel (x, y) is (x % 256, y % 256, (x + y) % 256), opaque.
inline eng::Pixels ramp(int w, int h) {
  eng::Pixels p;
  p.width = w;
  p.height = h;
  p.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* o = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
      o[0] = static_cast<uint8_t>(x % 256);
      o[1] = static_cast<uint8_t>(y % 256);
      o[2] = static_cast<uint8_t>((x + y) % 256);
      o[3] = 255;
    }
  return p;
}

// While it lives, even root is held to a folder's permissions (the thread's
// effective capabilities lose the override of file permissions).
struct HeldToPermissions {
  HeldToPermissions() {
    hdr.version = _LINUX_CAPABILITY_VERSION_3;
    hdr.pid = 0;
    if (syscall(SYS_capget, &hdr, old) != 0) return;
    __user_cap_data_struct now[2] = {old[0], old[1]};
    now[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    ok = syscall(SYS_capset, &hdr, now) == 0;
  }
  ~HeldToPermissions() {
    if (ok) syscall(SYS_capset, &hdr, old);
  }
  __user_cap_header_struct hdr{};
  __user_cap_data_struct old[2]{};
  bool ok = false;
};

class PhotoFixture {
 public:
  explicit PhotoFixture(bool phone = false) : a(phone) {
    eng::SdlCanvasConfig cfg;
    cfg.window = false;
    cfg.width = game::global.ww;
    cfg.height = game::global.hh;
    cfg.lazy_screen = true;
    std::string err;
    auto canvas = eng::make_sdl_canvas(cfg, &err);
    if (canvas) {
      h().world().set_canvas(std::move(canvas));
      drawing = true;
    }
    game::install_photos();
    game::scp_gallery_db();
    game::global.galleryHeight = game::global.gallery.height();
    platform::set_file_chooser([this](const std::string&) { return chooser_answer; });
  }
  ~PhotoFixture() { platform::set_file_chooser(nullptr); }

  test::Harness& h() { return a.h; }
  std::string path(const std::string& name) { return h().path(name); }
  // Writes a PNG into the save area (also outside "images") and returns its full path.
  std::string png(const std::string& name, const eng::Pixels& px) {
    const std::string p = path(name);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    EXPECT_TRUE(eng::write_png(px, p));
    return p;
  }
  // A small photo file in a gallery or album slot.
  void put_gallery(int k) { png(game::photo_gallery_file(k), ramp(20, 20)); }
  void put_album(int bird, int k) { png(game::photo_album_file(bird, k), ramp(20, 20)); }
  std::string alert() {
    auto* m = h().world().find<game::obj_alert_message>();
    return m ? m->message : "";
  }
  void close_alert() {
    h().world().destroy_all<game::obj_alert_message>();
    game::global.buttonsPause = 0;
    game::global.gameIsPaused = 0;
  }
  // Reads a save-area PNG back.
  eng::Pixels read(const std::string& name) {
    eng::Pixels px;
    EXPECT_TRUE(eng::read_png(path(name), px)) << name;
    return px;
  }
  // Opens the crop screen on a picture through the import button.
  game::obj_image_captured* import(const std::string& full_path) {
    chooser_answer = full_path;
    auto& menu = h().world().create<game::obj_photos>(game::global.ww / 2, game::global.hh / 2, game::kPhotoDepth);
    (void)menu;
    game::global.gameIsPaused = 0;
    h().tap("obj_import_gallery_desktop");
    read_done();
    return h().world().find<game::obj_image_captured>();
  }
  // Runs frames until a picture being read has been taken (its outcome shown).
  void read_done() { work_done<game::obj_picture_import>("the picture was never read"); }
  // Runs frames until a crop kept by Yes has been written (its outcome shown).
  void save_done() { work_done<game::obj_crop_save>("the crop was never written"); }
  // Runs frames until the work of type T under the wait veil is over (a minute at most).
  template <class T>
  void work_done(const char* never) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (h().world().exists<T>() && std::chrono::steady_clock::now() < guard) {
      h().frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(h().world().exists<T>()) << never;
  }
  bool tap(const std::string& type, int k = 1) {
    game::global.gameIsPaused = 0;
    return h().tap(type, k);
  }

  album_test::AlbumFixture a;
  bool drawing = false;
  std::optional<std::string> chooser_answer = std::string();
};

#define PHOTO_NEEDS_CANVAS(f) \
  if (!(f).drawing) GTEST_SKIP() << "no offscreen canvas"

}  // namespace photo_test
