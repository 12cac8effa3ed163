// The photos menu, the import of a picture from the player's files, the
// shared parts of the photo screens, and their entries into the navigation.
#include <cmath>
#include <string>
#include <vector>

#include "engine/picture.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/album/album_list.h"
#include "game/album/photos.h"
#include "game/album/profile.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/button_start.h"
#include "game/frame/fade.h"
#include "game/frame/feather_counter.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/garden/garden_actions.h"
#include "game/globals.h"
#include "game/saves/photo_files.h"
#include "platform/file_chooser.h"

namespace game {

bool photo_input_free() {
  return global.gameIsPaused == 0 && global.buttonsPause == 0 && !scp_modal_dialog_present();
}

// The drawing runs at once on the calling thread, so `paint` may capture locals by reference. The
// surface is freed on each path after it was made. The sprite's name is picked only after
// painting, so a failed surface or target uses up no name.
std::string compose_picture(int w, int h, const std::function<void(eng::Canvas&)>& paint) {
  eng::Canvas& c = eng::world().canvas();
  const eng::SurfaceId s = c.surface_create(w, h);
  if (s == 0) return "";
  std::string name;
  if (c.surface_set_target(s)) {
    // The surface starts as opaque white, so whatever `paint` leaves uncovered comes out white in
    // the picture, not see-through.
    c.surface_clear(eng::c_white, 1);
    paint(c);
    c.surface_reset_target();
    name = photo_new_sprite_name();
    // A failed capture clears the name again: callers test for "" and must not get a name that has
    // no picture behind it.
    if (!c.capture_sprite(s, 0, 0, w, h, name)) name.clear();
  }
  c.surface_free(s);
  return name;
}

// Reads `readyFrames`, which therefore has to be set before this runs. With 0 no alarm starts and
// the button can act at once; with 5, `wait` stays 1 until alarm 0 fires five frames later.
void obj_photo_btn::on_create() {
  obj_generic_btn::on_create();
  image_speed = 0;
  if (readyFrames > 0) {
    wait = 1;
    alarm[0] = readyFrames;
  }
}

void obj_photo_btn::start_as(const char* sprite, int ready) {
  readyFrames = ready;
  // The qualified call matters: a derived class calls this from its own on_create, and a virtual
  // call here would recurse without end.
  obj_photo_btn::on_create();
  sprite_index = sprite;
}

void obj_photo_btn::on_alarm(int n) {
  if (n == 0) wait = 0;
}

// ---- the photos menu ----

void obj_photos::on_create() {
  eng::World& w = world();
  desktopMode = global.desktopMode;
  global.menuArea = "Main Photo Menu";
  global.menuPhotosOn = 1;
  scp_feather_display("None");
  scp_ads_banner_show();
  w.create<obj_photos_btn_gallery>(x, y - 140, depth() - 2);
  w.create<obj_photos_btn_bird_albums>(x, y, depth() - 2);
  w.create<obj_photos_btn_josie>(x + 110, y + 160, depth() - 2);
  w.create<obj_photos_ban>(x, y - 290, depth() - 3);
  // Placed from the screen centre while the other parts follow x and y. The two agree as long as
  // the menu is made at the centre, as open_photos does.
  w.create<obj_import_gallery_desktop>(global.ww / 2 - 120, global.hh / 2 + 175, depth() - 2);
  // The birds of the bird albums' first rows, which its button opens at once:
  // the list's first frame draws the rows in its window and the one below
  // (the desktop's three rows of six, the phone's three of four).
  std::vector<std::string> birds;
  const int first_rows = global.desktopMode == 1 ? 18 : 12;
  // Starts at row 1 and is bounded by both the stated height and the table's real one. Only met
  // birds count toward `first_rows`, so a player who has met three birds offers three names, taken
  // from wherever those rows stand.
  for (int b = 1; b < global.birdHeight && b < global.bird.height() && static_cast<int>(birds.size()) < first_rows; ++b)
    if (global.bird.num(b, BIRD_MET) > 0) {
      // A bird without a positive ID falls back to its row number: row 7 with ID 0 gives
      // "spr_bird_idle_7".
      const int id = static_cast<int>(global.bird.whole(b, BIRD_ID));
      birds.push_back("spr_bird_idle_" + std::to_string(id > 0 ? id : b));
    }
  w.canvas().paint_offered(birds);
}

// The buttons and the banner are instances of their own, so they go here by type name. The ways
// out of the menu destroy only obj_photos and rely on this list; a control added in on_create has
// to be added here too.
void obj_photos::on_destroy() {
  global.menuPhotosOn = 0;
  for (const char* t : {"obj_photos_ban", "obj_photos_btn_josie", "obj_photos_btn_gallery", "obj_photos_btn_bird_albums",
                        "obj_import_gallery_desktop"})
    destroy_named(t);
}

void obj_photos::on_draw(eng::Canvas& c) {
  const double top = y - 280, bottom = y + 290;
  c.rect(0, top, global.ww, bottom, eng::make_colour(248, 231, 240), 1);
  tile_band(c, "spr_photos_pattern", top, bottom);
  const eng::SpriteInfo* border = eng::sprites().info("spr_menu_border");
  // Without the border's sprite info the height is 0, so the borders have no height and the rest
  // of the menu still draws.
  const double bh = border ? border->height : 0;
  c.sprite_stretched("spr_menu_border", 0, 0, y - 295 - bh / 2, global.ww, bh);
  // The two halves cancel, so this strip's top edge is at y + 280. With a border 40 high it runs
  // to y + 320 and covers the last 10 of the band, which ends at y + 290.
  c.sprite_stretched("spr_menu_border", 0, 0, y + 280 + bh / 2 - bh / 2, global.ww, bh);
  if (desktopMode == 1) {
    c.sprite("spr_photos_deco", 0, {x - 430, y, -1, 1, 0, eng::c_white, 1});
    c.sprite("spr_photos_deco", 0, {x + 430, y, 1, 1, 0, eng::c_white, 1});
  }
}

void obj_photos::on_async(const eng::AsyncEvent& e) {
  // The area can move on while this instance still stands: the menu's back step sets "Main Menu"
  // as it starts the fade, and the fade's handler destroys the menu. Drops in between are ignored.
  if (global.menuArea == "Main Photo Menu") scp_import_dropped(e);
}

void obj_photos_ban::on_create() {
  sprite_index = "spr_photos_ban";
  image_speed = 0;
}

void obj_photos_btn_gallery::on_create() { start_button(*this, "spr_photos_btn_gallery"); }

void obj_photos_btn_gallery::on_left_release() {
  if (!photo_input_free() || global.menuArea != "Main Photo Menu") return;
  eng::world().create<obj_gallery>(global.ww / 2, global.hh / 2, kPhotoDepth);
  destroy_named("obj_photos");
  scp_snd_btn_click();
}

void obj_photos_btn_bird_albums::on_create() { start_button(*this, "spr_photos_btn_bird_albums"); }

void obj_photos_btn_bird_albums::on_left_release() {
  if (global.menuArea != "Main Photo Menu" || !photo_input_free()) return;
  scp_snd_btn_click();
  // The depth is read first because destroying the menu also destroys this button, through
  // obj_photos::on_destroy. After that line only globals are used.
  const int d = depth() - 1;
  destroy_named("obj_photos");
  global.menuArea = "Bird Album List";
  eng::world().create<obj_bird_album_list>(global.ww / 2, global.hh / 2, d);
}

void obj_photos_btn_josie::on_create() { start_button(*this, "spr_photos_btn_josie"); }

void obj_photos_btn_josie::on_left_release() {
  if (!photo_input_free()) return;
  // This button works in whatever area it is pressed; the area only decides the flag, 1 for "NPC
  // Menu" and 0 otherwise.
  global.npcMenuOrigin = global.menuArea == "NPC Menu" ? 1 : 0;
  scp_fade_transition("NPC Josie", kFadeBlack, 0.1);
  scp_snd_btn_click();
}

// ---- import ----

bool scp_gallery_full() {
  // Row 0 is no slot. With a galleryHeight of 10, rows 1 to 9 are checked, and the first 0 in
  // column 2 settles the answer.
  for (int k = 1; k < global.galleryHeight && k < global.gallery.height(); ++k)
    if (global.gallery.whole(k, 2) == 0) return false;
  // A table without slots counts as not full, although the loop found no free one.
  return global.galleryHeight > 1;
}

void obj_import_gallery_desktop::on_create() { start_button(*this, "spr_import_gallery"); }

void obj_import_gallery_desktop::on_left_release() {
  if (!photo_input_free() || global.menuArea != "Main Photo Menu") return;
  scp_snd_btn_click();
  // Asked before the chooser opens, so the player doesn't pick a picture for nothing.
  // scp_import_picture asks again because dropped files go there directly.
  galleryFull = scp_gallery_full() ? 1 : 0;
  if (galleryFull == 1) {
    navigation_hooks().npc_popup(std::string("Gallery Full"));
    return;
  }
  if (!platform::file_chooser_available()) {
    scp_display_message(kNoFileChooser);
    return;
  }
  scp_log("Import: file chooser opened");
  const std::optional<std::string> path = platform::choose_picture_file("Import a picture");
  // No value means the chooser gave no answer, and the player is told to drop a file instead. An
  // empty path means the player cancelled, which needs no message.
  if (!path) {
    scp_display_message(kNoFileChooser);
    return;
  }
  if (path->empty()) {
    scp_log("Import: cancelled");
    return;
  }
  scp_import_picture(*path);
}

void scp_import_picture(const std::string& path) {
  if (scp_gallery_full()) {
    navigation_hooks().npc_popup(std::string("Gallery Full"));
    return;
  }
  eng::World& w = eng::world();
  if (w.exists<obj_picture_import>()) return;
  w.create<obj_picture_import>(global.ww / 2, global.hh / 2, kPhotoDepth - 10).start(path);
}

void obj_veiled_work::run_veiled(std::function<void()> work) {
  // The flag is shared: the worker holds its own reference and never touches the instance through
  // it.
  done_ = std::make_shared<std::atomic<bool>>(false);
  if (!work) {
    done_->store(true);
    return;
  }
  scp_online_loading_show(*this, global.ww / 2, global.hh / 2);
  // The pause is what holds the photo screens' buttons, since photo_input_free then answers no.
  // on_step lifts it.
  global.gameIsPaused = 1;
  // `work` runs off the game thread, so it should use only what it captured and leave the world,
  // the globals and the sprites to `finish`. It must not throw: an exception leaving a thread's
  // function ends the program.
  worker_ = std::thread([done = done_, work = std::move(work)] {
    work();
    // The release store pairs with the acquire load in on_step, so once the flag reads true, all
    // that the work wrote is visible to the game thread.
    done->store(true, std::memory_order_release);
  });
}

void obj_veiled_work::on_step() {
  // A null flag means that no work was started or that its outcome has been taken already.
  if (!done_ || !done_->load(std::memory_order_acquire)) return;
  if (worker_.joinable()) worker_.join();
  // Only the veil this instance put up is taken down; one owned by another instance stays.
  world().for_each<obj_online_loading>([this](obj_online_loading& veil) {
    if (veil.owner == id()) veil.on_user(0);
  });
  // The pause ends before `finish`, so that a message or screen opened there starts with the game
  // running. The instance is destroyed last, as `finish` still reads its fields.
  global.gameIsPaused = 0;
  done_.reset();
  finish();
  destroy();
}

void obj_veiled_work::on_cleanup() {
  // Leaving the room (or the game) while the work goes on: it is asked to
  // stop, and it ends before the instance goes.
  if (!worker_.joinable()) return;
  // The request to stop comes before the join, or the join would wait for the whole work. Work
  // whose class leaves stop_early empty, such as obj_crop_save, is waited for to its end. `finish`
  // is not called on this path.
  stop_early();
  worker_.join();
}

void obj_picture_import::start(const std::string& path) {
  // The veil stands over the photo screens and holds their buttons until the picture is read.
  job_ = std::make_shared<Job>();
  // The worker gets its own reference to the job and a copy of the path, so it needs nothing of
  // the instance. The game thread reads `result` and `pixels` only after the join.
  run_veiled([job = job_, path] {
    job->result = eng::load_picture_file(path, kImportMaxSide, job->pixels, &job->cancel);
  });
}

void obj_picture_import::finish() {
  eng::World& w = world();
  const eng::PictureResult r = job_->result;
  if (r != eng::PictureResult::Ok) {
    // Indexed by the result's number, so the words must keep the order of eng::PictureResult, and
    // a new result needs a word here.
    static const char* why[] = {"ok", "missing", "unreadable", "too large", "not a PNG or JPEG", "damaged", "stopped"};
    scp_log(std::string("Import: picture refused (") + why[static_cast<int>(r)] + ")");
    scp_display_message(r == eng::PictureResult::TooLarge ? kImportTooLarge : kImportFailed);
    return;
  }
  // A crop already under way wins: the newly read picture is dropped and the open one stays as
  // placed.
  if (w.exists<obj_image_captured>()) {
    scp_log("Import: a picture is being cropped already");
    return;
  }
  eng::Pixels px = std::move(job_->pixels);
  scp_log("Import: picture of " + std::to_string(px.width) + " by " + std::to_string(px.height));
  const std::string name = photo_new_sprite_name();
  // The halves are taken before the pixels are moved away and become the sprite's origin: a
  // picture of 2000 by 1500 gets (1000, 750), its centre, which the crop screen expects.
  const double w2 = px.width / 2.0, h2 = px.height / 2.0;
  eng::sprites().add_sprite(name, std::move(px), w2, h2);
  w.create<obj_image_captured>(global.ww / 2, global.hh / 2, kPhotoDepth, name);
  destroy_named("obj_gallery");
}

void scp_import_dropped(const eng::AsyncEvent& e) {
  if (e.kind != "drop") return;
  scp_log("Import: a file was dropped on the window");
  // A drop while a dialog or the wait veil holds input is discarded, not kept for later.
  if (!photo_input_free()) return;
  scp_import_picture(e.result);
}

// ---- the navigation ----

namespace {

void to(const std::string& area, int tier) {
  global.menuArea = area;
  global.menuTier = tier;
}

eng::Instance* make_photos(double x, double y, int depth) {
  return &eng::world().create<obj_photos>(x, y, depth);
}

void open_photos() { make_photos(global.ww / 2, global.hh / 2, kPhotoDepth); }

void open_gallery() { eng::world().create<obj_gallery>(global.ww / 2, global.hh / 2, kPhotoDepth); }

}  // namespace

// The handlers given here are stored and run later, so none may hold a reference to a local of
// this function. A fade's name must match the string passed to scp_fade_transition exactly.
void install_photos() {
  ScreenRegistration menu;
  menu.type = "obj_photos";
  menu.make = make_photos;
  menu.tier = 2;
  menu.menu = scp_menu_slot<obj_btn_photos>("obj_btn_photos", MenuOffset{-375, 60}, MenuOffset{-77, 10});
  menu.area = "Main Photo Menu";
  menu.back = [] {
    // The area changes as soon as the fade is started, while obj_photos stays until the "Main From
    // Photos" handler below. Buttons that test for "Main Photo Menu" are thereby dead in between.
    scp_fade_transition("Main From Photos", kFadeBlack, 0.1);
    to("Main Menu", 1);
  };
  menu.fades = {
      {"Photos",
       [](obj_fade_transition&) {
         scp_ads_popup_show();
         destroy_named("obj_main_menu");
         // This fade clears both the main menu and an album page, whichever of them it was started
         // from.
         destroy_named("obj_bird_albums");
         open_photos();
         scp_switch_bg("Photos");
         // Only the tier is set here; obj_photos sets the area itself when it is created.
         global.menuTier = 2;
       }},
      {"Photos From Josie",
       [](obj_fade_transition&) {
         open_photos();
         destroy_named("obj_npc_josie");
         scp_switch_bg("Photos");
         global.menuTier = 2;
       }},
      {"Main From Photos",
       [](obj_fade_transition&) {
         scp_ads_popup_show();
         destroy_named("obj_photos");
         scp_open_main_menu();
         scp_switch_bg("Main Menu");
       }},
  };
  scp_register(std::move(menu));

  ScreenRegistration gallery;
  gallery.type = "obj_gallery";
  gallery.make = [](double x, double y, int depth) -> eng::Instance* {
    return &eng::world().create<obj_gallery>(x, y, depth);
  };
  gallery.area = "Photos Gallery";
  gallery.back = [] {
    destroy_named("obj_gallery");
    open_photos();
    to("Main Photo Menu", 2);
  };
  scp_register(std::move(gallery));

  scp_register_back_step("View Image", [] {
    destroy_named("obj_display_image");
    open_gallery();
  });
  scp_register_back_step("Import Photo", [] {
    for (const char* t : {"obj_image_captured", "obj_camera_crop_area", "obj_camera_picker_controller"})
      destroy_named(t);
    // Cancelling a crop leads to the gallery, whether the import was started there or in the
    // photos menu.
    open_gallery();
  });
  // Back only asks; the screen stays until the "Decorate Close" answer below is yes.
  scp_register_back_step("Decorate Image", [] { scp_basic_prompt("Decorate Close"); });
  for (auto [area, book] : {std::pair{"Sticker Book", "obj_sticker_book"}, {"Bird Sticker Book", "obj_sticker_book_birds"}}) {
    // The handler keeps its own copy of the name, as the loop's variables are gone when it runs.
    std::string b = book;
    scp_register_back_step(area, [b] {
      destroy_named(b);
      global.menuArea = "Decorate Image";
    });
  }
  // Leaving the decorate screen without saving: the gallery again, the photo's file untouched.
  scp_prompt_register_answer("Decorate Close", [](obj_basic_prompt_yes&) {
    destroy_named("obj_decorate_image");
    scp_close_prompts();
    open_gallery();
  });

  ScreenRegistration list;
  list.type = "obj_bird_album_list";
  list.make = [](double x, double y, int depth) -> eng::Instance* {
    return &eng::world().create<obj_bird_album_list>(x, y, depth);
  };
  list.area = "Bird Album List";
  list.back = [] {
    destroy_named("obj_bird_album_list");
    open_photos();
    to("Main Photo Menu", 2);
  };
  list.fades = {
      {"Bird Album Photos",
       [](obj_fade_transition&) {
         scp_open_bird_album(global.tempBirdID);
         destroy_named("obj_bird_album_list");
         scp_switch_bg("Photos");
         // The area records where the album was opened from and so picks its back step: "Bird
         // Album From Photos" returns to the list, "Bird Album" to the bird's profile.
         to("Bird Album From Photos", 2);
       }},
      {"Bird Album",
       [](obj_fade_transition&) {
         int bird = global.tempBirdID;
         // An open profile decides the bird and has to be read before it is destroyed below. With
         // tempBirdID 4 and a profile on bird 7, album 7 opens and tempBirdID becomes 7; without a
         // profile it stays 4.
         if (auto* p = eng::world().find<obj_birds_profile>()) bird = p->birdUniqueID;
         global.tempBirdID = bird;
         scp_open_bird_album(bird);
         destroy_named("obj_birds_profile");
         destroy_named("obj_birds");
         scp_switch_bg("Photos");
         to("Bird Album", 2);
       }},
      {"List From Album",
       [](obj_fade_transition&) {
         destroy_named("obj_bird_albums");
         global.menuArea = "Bird Album List";
         eng::world().create<obj_bird_album_list>(global.ww / 2, global.hh / 2, kPhotoDepth);
       }},
  };
  scp_register(std::move(list));
  scp_register_back_step("Bird Album From Photos",
                         [] { scp_fade_transition("List From Album", kFadeBlack, 0.1); });
  scp_register_back_step("Bird Album", [] { scp_fade_transition("Profile From Album", kFadeBlack, 0.1); });

  // Back from an album photo: the page under the viewer shows again (a new
  // one is made only when none is left) and its frames take taps again.
  NavigationHooks& nav = navigation_hooks();
  nav.open_album_from_viewer = [] {
    eng::World& w = eng::world();
    // The bird comes from the viewer, so this has to run while the viewer still exists; without
    // one, no page is made.
    auto* viewer = w.find<obj_display_image_album>();
    if (viewer && !w.exists<obj_bird_albums>()) scp_open_bird_album(viewer->birdID);
  };
  nav.album_frames_pressable = [] { eng::world().for_each<obj_album_frame>([](obj_album_frame& f) { f.canPress = 1; }); };
  album_hooks().open_photo_album = [](int bird) {
    // Set before the fade, whose handler reads it when no profile is open.
    global.tempBirdID = bird;
    scp_fade_transition("Bird Album", kFadeBlack, 0.1);
  };

  // The garden photo's preview: yes writes the photo, a failed write says so
  // and leaves the slot free.
  scp_prompt_register_answer("View Photo Preview", [](obj_basic_prompt_yes& yes) {
    // The slot was free when the photo was taken; a photo that reached it meanwhile is kept.
    const std::string file = photo_album_file(yes.birdID, yes.birdAlbumNoFree);
    // The order matters: the write is tried only with a file name and when no usable photo is
    // there, so an existing one is not overwritten. All three failures give the same message.
    if (file.empty() || photo_usable(file) || !photo_write(global.newSprite, file)) {
      scp_log("photo: the garden photo could not be saved");
      scp_display_message(kPhotoWriteFailed);
    }
  });

  // The camera: the main menu's button, the garden photo and its preview, and
  // the tap on a bird in camera mode.
  ScreenRegistration camera;
  camera.area = "Take Garden Photo";
  camera.back = [] {
    // The hook may be unset, so it is tested before the call.
    if (navigation_hooks().spots_state_none) navigation_hooks().spots_state_none();
    // Not saved: ads stay off until the next entry into the garden room loads the flag.
    global.adsEnabled = 0;
    to("None", 0);
  };
  camera.more_back = {{"View Photo Preview", [] {
                         destroy_named("obj_photo_take_preview");
                         to("None", 0);
                       }}};
  camera.menu = scp_menu_slot<obj_btn_camera>("obj_btn_camera", MenuOffset{-100, 215}, MenuOffset{-77, 360});
  camera.menu_button.release = [](eng::Instance& b) { scp_camera_button(b); };
  scp_register(std::move(camera));
  garden_action_hooks().camera_tap = [](obj_bird_spot& s) { scp_camera_tap(s); };
  garden_action_hooks().camera_grab = [](obj_bird_spot& s) { scp_camera_grab(s); };
}

}  // namespace game
