#pragma once
// The photo studio: the photos menu, the gallery of nine imported pictures
// and its viewer, the per-bird albums of garden photos with their list, page,
// viewer and the garden photo's preview, the import of a picture from the
// player's files, the crop screen and the decorate screen with its sticker
// books, stickers and adjust buttons. Photos are PNG files in the save area's
// folder "images" (saves/photo_files.h); pictures pass between the screens
// as sprite names.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/instance.h"
#include "engine/picture.h"
#include "engine/table.h"
#include "game/album/bird_figure.h"
#include "game/frame/button.h"
#include "game/frame/scroll_list.h"

namespace game {

inline constexpr int kPhotoDepth = -1000;
// Gallery photos are square pictures of this side, placed with their top-left
// corner half of it left of and above the screen centre; garden photos likewise.
inline constexpr int kGalleryPhotoSide = 500;
inline constexpr int kAlbumPhotoSide = 222;
inline constexpr double kGalleryPhotoHalf = kGalleryPhotoSide / 2.0;
inline constexpr double kAlbumPhotoHalf = kAlbumPhotoSide / 2.0;
// A gallery card's border leaves this share of its side, on every edge, to
// its rim; the picture shows in the window inside.
inline constexpr double kFrameWindowInset = 0.08;
// The crop screen's OK (and the Yes and No that follow it) and the decorate
// screen's buttons stand this far below the centre, clear of the frame's
// lower strip.
inline constexpr double kCropButtonsDy = 340;
// The longest side an imported picture keeps.
inline constexpr int kImportMaxSide = 2000;

inline constexpr const char* kPhotoWriteFailed = "Sorry, the photo could not be saved.";
inline constexpr const char* kImportFailed = "Sorry, that picture could not be opened. Please pick a PNG or JPEG picture.";
inline constexpr const char* kImportTooLarge =
    "Sorry, that picture is too large to import. Please pick a picture of at most 25 megapixels.";
inline constexpr const char* kNoFileChooser =
    "To import a picture, drop a PNG or JPEG file on the game's window.";

// Input is free for the photo screens' controls: no dialog, alert or pause.
bool photo_input_free();

// Draws `paint` into an off-screen picture `w` by `h` (coordinates from its
// top-left corner) and keeps it as a new sprite; its name, or "" when the
// picture could not be made.
std::string compose_picture(int w, int h, const std::function<void(eng::Canvas&)>& paint);

// A picture stretched to a square with its top-left corner at (left, top) and a border over it.
void draw_framed_photo(eng::Canvas& c, const std::string& picture, double left, double top, double side,
                       const std::string& border);
// A notice panel centred across the screen at height y with a question in brown, wrapped at 220.
void draw_photo_notice(eng::Canvas& c, double y, const std::string& text);
// Copies the photo file to the share copy and hands it to the share sheet (nothing when the file is gone).
void scp_share_photo(const std::string& file);

// A button of the photo screens that ignores releases for its first `readyFrames` frames.
class obj_photo_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_photo_btn, obj_generic_btn)
  int wait = 0;
  int readyFrames = 0;
  void on_create() override;
  void on_alarm(int n) override;
  // Ready, and no dialog or pause holds input.
  bool can_act() const { return wait == 0 && photo_input_free(); }

 protected:
  // The usual start: the picture `sprite`, after waiting `ready` frames.
  void start_as(const char* sprite, int ready = 0);
};

// An entry of a photo screen's scroll list: a release acts only as the end
// of a tap, not of a drag of the list.
class obj_photo_list_item : public obj_scroll_item {
  OBJECT_TYPE(obj_photo_list_item, obj_scroll_item)
  double pressX = 0, pressY = 0;
  void on_global_left_press() override;
  // The pointer is still within a tap's reach of where it went down.
  bool was_tap() const;
};

// ---- the photos menu ----

class obj_photos : public eng::Instance {
  OBJECT_TYPE(obj_photos, eng::Instance)
  int desktopMode = 1;
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
  void on_async(const eng::AsyncEvent& e) override;
};
class obj_photos_ban : public eng::Instance {
  OBJECT_TYPE(obj_photos_ban, eng::Instance)
  void on_create() override;
};
class obj_photos_btn_gallery : public obj_generic_btn {
  OBJECT_TYPE(obj_photos_btn_gallery, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_photos_btn_bird_albums : public obj_generic_btn {
  OBJECT_TYPE(obj_photos_btn_bird_albums, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_photos_btn_josie : public obj_generic_btn {
  OBJECT_TYPE(obj_photos_btn_josie, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
// The import button of this desktop: the desktop's file chooser.
class obj_import_gallery_desktop : public obj_generic_btn {
  OBJECT_TYPE(obj_import_gallery_desktop, obj_generic_btn)
  int galleryFull = 0;
  void on_create() override;
  void on_left_release() override;
};

// Work done on a worker thread while the game goes on drawing: the wait veil
// stands and the game is paused until it is done; the outcome is then taken
// on the game thread (`finish`, with the veil down) and the instance goes.
class obj_veiled_work : public eng::Instance {
  OBJECT_TYPE(obj_veiled_work, eng::Instance)
 public:
  void on_step() override;
  void on_cleanup() override;

 protected:
  // Starts `work` on the worker under the veil; without work, the outcome is
  // taken in the next step and no veil stands.
  void run_veiled(std::function<void()> work);
  virtual void finish() {}
  // Asks the work to stop early, when the instance goes before it is done.
  virtual void stop_early() {}

 private:
  std::shared_ptr<std::atomic<bool>> done_;
  std::thread worker_;
};

// A picture being read for the crop screen: the file is decoded under the
// wait veil, and the crop screen opens on it once it is read.
class obj_picture_import : public obj_veiled_work {
  OBJECT_TYPE(obj_picture_import, obj_veiled_work)
 public:
  struct Job {
    std::atomic<bool> cancel{false};
    eng::PictureResult result = eng::PictureResult::Damaged;
    eng::Pixels pixels;
  };
  void start(const std::string& path);

 private:
  void finish() override;
  void stop_early() override { job_->cancel = true; }
  std::shared_ptr<Job> job_;
};

// Whether every gallery slot's present flag is 1.
bool scp_gallery_full();
// Imports the picture file at `path` (a PNG or JPEG of the player's): the
// crop screen opens with it once it is read, or an alert says why it can't.
// The path is never logged. Nothing happens while another import is being read.
void scp_import_picture(const std::string& path);
// A file dropped on the window while the photos menu or the gallery is open.
void scp_import_dropped(const eng::AsyncEvent& e);

// ---- the gallery and its viewer ----

class obj_gallery : public eng::Instance {
  OBJECT_TYPE(obj_gallery, eng::Instance)
  void on_create() override;
  void on_destroy() override;
  void on_async(const eng::AsyncEvent& e) override;
};
class obj_photos_gallery_ban : public eng::Instance {
  OBJECT_TYPE(obj_photos_gallery_ban, eng::Instance)
  void on_create() override;
};
// A photo frame of the gallery or an album page: a square centred on its position.
class obj_photo_frame_base : public eng::Instance {
  OBJECT_TYPE(obj_photo_frame_base, eng::Instance)
  int imageID = 0;
  std::string imageSprite;  // the loaded picture; "" for none
  int imageActive = 0;
  double side = 100;
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_cleanup() override;
  bool hit(double px, double py) const override;
  // Hands the picture on: the frame no longer releases it.
  std::string take_picture();
};
class obj_photo_frame : public obj_photo_frame_base {
  OBJECT_TYPE(obj_photo_frame, obj_photo_frame_base)
  void on_left_release() override;
};
class obj_display_image : public eng::Instance {
  OBJECT_TYPE(obj_display_image, eng::Instance)
  int imageID = 0;
  std::string imageSprite;
  int imageActive = 0;
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_destroy() override;
  void on_cleanup() override;
  void on_draw(eng::Canvas& c) override;
  std::string take_picture();
};
class obj_display_delete : public obj_photo_btn {
  OBJECT_TYPE(obj_display_delete, obj_photo_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_display_share : public obj_photo_btn {
  OBJECT_TYPE(obj_display_share, obj_photo_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_photos_btn_decorate : public obj_photo_btn {
  OBJECT_TYPE(obj_photos_btn_decorate, obj_photo_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_display_delete_YES : public obj_photo_btn {
  OBJECT_TYPE(obj_display_delete_YES, obj_photo_btn)
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_left_release() override;
};
class obj_display_delete_NO : public obj_photo_btn {
  OBJECT_TYPE(obj_display_delete_NO, obj_photo_btn)
  void on_create() override;
  void on_left_release() override;
};

// Keeps `picture` in gallery slot `slot`'s row: the slot, the picture, in use.
void scp_gallery_keep(int slot, const std::string& picture);
// Opens the gallery's viewer at the centre on a slot with its picture (handed over).
obj_display_image& scp_open_gallery_viewer(int slot, const std::string& picture, int active);

// ---- the garden photo and the bird albums ----

class obj_photo_take_preview : public eng::Instance {
  OBJECT_TYPE(obj_photo_take_preview, eng::Instance)
  int birdID = 0;
  int birdAlbumNoFree = 0;
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
  void on_cleanup() override;
};
// The camera flash: a white veil over everything, up and down in ten frames.
class obj_fade_camera : public eng::Instance {
  OBJECT_TYPE(obj_fade_camera, eng::Instance)
  double alpha = 0;
  int direction = 1;
  void on_step() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui_end(eng::Canvas& c) override;
};

// The debug photo test (the debug menu's "Photo Test"): a frame of the garden
// photo's size that the pointer drags, and a shoot button at (100, 100). A
// shot saves the screen under the frame's window as "pic_cropped.png" and
// keeps it as global.newSprite; nothing else uses it.
inline constexpr const char* kPhotoTestFile = "pic_cropped.png";
class obj_photo_shoot : public eng::Instance {
  OBJECT_TYPE(obj_photo_shoot, eng::Instance)
  int grab = 0;
  double grabX = 0, grabY = 0;  // the frame's position from the pointer while dragged
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_left_press() override;
  void on_global_left_release() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_destroy() override;
  // Hides the frame, takes the shot 3 frames later and shows the frame again 10 frames later.
  void shoot();
};
class obj_photo_takepic : public obj_generic_btn {
  OBJECT_TYPE(obj_photo_takepic, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

class obj_bird_album_list : public obj_scroll_holder {
  OBJECT_TYPE(obj_bird_album_list, obj_scroll_holder)
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};
class obj_bird_album_list_ban : public eng::Instance {
  OBJECT_TYPE(obj_bird_album_list_ban, eng::Instance)
  void on_create() override;
};
class obj_bird_album_list_item : public obj_photo_list_item {
  OBJECT_TYPE(obj_bird_album_list_item, obj_photo_list_item)
  int birdID = 0;
  int albumNo = 0;
  std::string birdName = "Name";
  std::string birdSprite;
  eng::Colour babyColor = eng::make_colour(255, 0, 0);
  int backFrame = 0;
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_left_release() override;
  void draw_item(eng::Canvas& c, double x, double y) override;
};

class obj_bird_albums : public eng::Instance {
  OBJECT_TYPE(obj_bird_albums, eng::Instance)
  int birdID = 0;
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_alarm(int n) override;
  void on_destroy() override;
  // Makes the frames and the banner for `birdID` (the creator sets it first).
  void build();
};
class obj_album_ban : public eng::Instance {
  OBJECT_TYPE(obj_album_ban, eng::Instance)
  int birdID = 0;
  std::string birdName, birdSprite;
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
};
class obj_album_frame : public obj_photo_frame_base {
  OBJECT_TYPE(obj_album_frame, obj_photo_frame_base)
  int birdID = 0;
  int canPress = 1;
  void on_left_release() override;
};
class obj_display_image_album : public eng::Instance {
  OBJECT_TYPE(obj_display_image_album, eng::Instance)
  int imageID = 0;
  std::string imageSprite;
  int imageActive = 0;
  int birdID = 0;
  void on_create() override;
  void on_destroy() override;
  void on_cleanup() override;
  void on_draw(eng::Canvas& c) override;
};
class obj_display_album_delete : public obj_photo_btn {
  OBJECT_TYPE(obj_display_album_delete, obj_photo_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_display_share_birdalbum : public obj_photo_btn {
  OBJECT_TYPE(obj_display_share_birdalbum, obj_photo_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_display_delete_album_YES : public obj_photo_btn {
  OBJECT_TYPE(obj_display_delete_album_YES, obj_photo_btn)
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_left_release() override;
};
class obj_display_delete_album_NO : public obj_photo_btn {
  OBJECT_TYPE(obj_display_delete_album_NO, obj_photo_btn)
  void on_create() override;
  void on_left_release() override;
};

// Opens the album page of a bird at the centre.
obj_bird_albums& scp_open_bird_album(int bird);

// The garden camera's tap on a spot's bird (the spot is in camera mode).
class obj_bird_spot;
void scp_camera_tap(obj_bird_spot& spot);
// The photo grab of a spot, three frames after its tap.
void scp_camera_grab(obj_bird_spot& spot);
// The camera button of the main menu.
void scp_camera_button(eng::Instance& button);

// ---- import, crop ----

class obj_image_captured : public eng::Instance {
  OBJECT_TYPE(obj_image_captured, eng::Instance)
  std::string State = "Take Photo";
  std::string picture;  // the imported picture (origin at its centre)
  double IMAGE_ROTATE = 0;
  double SCALE = 1;
  int grab = 0;
  double xx = 0, yy = 0;
  int galleryID = 0;
  explicit obj_image_captured(std::string pic = "") : picture(std::move(pic)) {}
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_step() override;
  void on_global_left_press() override;
  void on_global_left_release() override;
  void on_alarm(int n) override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
  void on_cleanup() override;
  // The crop: the picture as placed inside the photo frame, alone.
  std::string compose_crop() const;
  // Re-makes the frame and the buttons of "Take Photo".
  void make_take_controls(double buttons_dy);
};
class obj_camera_crop_area : public eng::Instance {
  OBJECT_TYPE(obj_camera_crop_area, eng::Instance)
  void on_draw(eng::Canvas& c) override;
};
class obj_btn_orientation : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_orientation, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_btn_zoomin : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_zoomin, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_btn_zoomout : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_zoomout, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_btn_crop_ok : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_crop_ok, obj_generic_btn)
  int sprWidth = kGalleryPhotoSide, sprHeight = kGalleryPhotoSide;
  void on_create() override;
  void on_left_release() override;
};
class obj_photos_cut_YES : public obj_generic_btn {
  OBJECT_TYPE(obj_photos_cut_YES, obj_generic_btn)
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_left_release() override;
};
class obj_photos_cut_NO : public obj_generic_btn {
  OBJECT_TYPE(obj_photos_cut_NO, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
// The crop Yes keeps: its picture is encoded and written into the gallery
// slot on a worker thread under the wait veil while the game goes on drawing;
// once the file is there the viewer opens on it. A write that fails leaves
// the slot free and the crop to be placed again.
class obj_crop_save : public obj_veiled_work {
  OBJECT_TYPE(obj_crop_save, obj_veiled_work)
 public:
  struct Job {
    bool ok = false;
    std::string error;
  };
  void start(int slot, const std::string& picture);

 private:
  void finish() override;
  std::shared_ptr<Job> job_;
  int slot_ = 0;
  std::string picture_;
};

// The rotate button's step: 0 to 270 to 180 to 90 to 0; any other angle to 270.
double scp_crop_next_rotation(double angle);
// A zoom step, clamped to 0.1 to 2.
double scp_crop_zoom(double scale, double step);

// ---- decorate, sticker books, stickers ----

class obj_decorate_image : public eng::Instance {
  OBJECT_TYPE(obj_decorate_image, eng::Instance)
  int imageID = 0;
  std::string imageSprite;
  int imageActive = 0;
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
  void on_cleanup() override;
  // The photo with its stickers, alone (no border, button or notice).
  std::string compose_decorated() const;
  void make_buttons();
};
class obj_decorate_crop_area : public eng::Instance {
  OBJECT_TYPE(obj_decorate_crop_area, eng::Instance)
  void on_draw(eng::Canvas&) override {}
};
class obj_decorate_btn_birds : public obj_generic_btn {
  OBJECT_TYPE(obj_decorate_btn_birds, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_decorate_btn_stickers : public obj_generic_btn {
  OBJECT_TYPE(obj_decorate_btn_stickers, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_photo_save : public obj_generic_btn {
  OBJECT_TYPE(obj_photo_save, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_decorate_save_YES : public obj_generic_btn {
  OBJECT_TYPE(obj_decorate_save_YES, obj_generic_btn)
  int stopDraw = 0;
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_left_release() override;
  void on_alarm(int n) override;
};
class obj_decorate_save_NO : public obj_generic_btn {
  OBJECT_TYPE(obj_decorate_save_NO, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

class obj_sticker_book : public obj_scroll_holder {
  OBJECT_TYPE(obj_sticker_book, obj_scroll_holder)
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};
class obj_sticker_book_birds : public obj_scroll_holder {
  OBJECT_TYPE(obj_sticker_book_birds, obj_scroll_holder)
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};
class obj_bird_sticker_ban : public eng::Instance {
  OBJECT_TYPE(obj_bird_sticker_ban, eng::Instance)
  void on_create() override;
};
class obj_bird_birdsticker_ban : public eng::Instance {
  OBJECT_TYPE(obj_bird_birdsticker_ban, eng::Instance)
  void on_create() override;
};
class obj_sticker_book_item : public obj_photo_list_item {
  OBJECT_TYPE(obj_sticker_book_item, obj_photo_list_item)
  std::string stickerSprite;
  void on_create() override;
  void on_left_release() override;
  void draw_item(eng::Canvas& c, double x, double y) override;
};
class obj_sticker_book_birds_item : public obj_photo_list_item {
  OBJECT_TYPE(obj_sticker_book_birds_item, obj_photo_list_item)
  int birdID = 0;
  std::string birdName, birdSprite;
  int birdHatID = 0;
  std::string birdHatSpriteFront, birdHatSpriteBack;
  eng::Colour babyColor = eng::make_colour(255, 0, 0);
  void on_create() override;
  void on_left_release() override;
  void draw_item(eng::Canvas& c, double x, double y) override;
};

// What both sticker kinds share: the active flag, the drag and the facing.
class obj_sticker_base : public eng::Instance {
  OBJECT_TYPE(obj_sticker_base, eng::Instance)
  int okMove = 1;
  std::string State = "Move";
  int grab = 0;
  double xx = 0, yy = 0;
  int sideSwitch = 1;
  int scaleTrack = 1;
  // The Scale button's tween: frames left, and the size it runs from and to.
  int tweenLeft = 0;
  double tweenFromX = 0, tweenFromY = 0, tweenToX = 0, tweenToY = 0;
  bool pressedNow = false, releasedNow = false;
  void on_global_left_press() override { pressedNow = true; }
  void on_global_left_release() override { releasedNow = true; }
  void on_end_step() override { pressedNow = releasedNow = false; }
  // Starts the size tween toward (tx, ty) over ten frames.
  void tween_scale(double tx, double ty);
  // Mirrors the sticker (also a tween under way).
  void mirror();
  void named_fields(eng::NamedFields& out) const override;
  void on_draw(eng::Canvas& c) override;
  void on_left_press() override;
  // Draws the sticker shifted by (dx, dy): the screen, or a picture being composed.
  virtual void draw_at(eng::Canvas& c, double dx, double dy) const = 0;
  // The drag rule of one frame (only for the active sticker under "Decorate Image").
  void drag_step();
  // The tween's step of one frame.
  void tween_step();
};
class obj_sticker : public obj_sticker_base {
  OBJECT_TYPE(obj_sticker, obj_sticker_base)
  int scaleStart = 0;
  double fingerDistanceStart = 0, mouseStart_x = 0, fingerDistance = 0, scaleDifference = 0;
  double pinchScaleX = 1, pinchScaleY = 1;  // the size when the pinch started
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_step() override;
  void draw_at(eng::Canvas& c, double dx, double dy) const override;
};
class obj_bird_sticker : public obj_sticker_base {
  OBJECT_TYPE(obj_bird_sticker, obj_sticker_base)
  int birdID = 0;
  int hatID = 0;
  std::string birdHatSpriteFront, birdHatSpriteBack;
  eng::Colour babyColor = eng::make_colour(255, 0, 0);
  int hatOn = 1;
  int imageTrack = 1;
  int rotateTrack = 1;
  double hat_x = -4, hat_y = -22, hat_rot = 0, hat_frame = 0;
  double hat_xscale = 0, hat_yscale = 0, hat_ypos_scale = 0;
  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_step() override;
  void draw_at(eng::Canvas& c, double dx, double dy) const override;
  // The pose picture and its tint layer for imageTrack.
  std::string pose_sprite() const;
  std::string pose_layer() const;
  // The hat placement of one frame.
  void place_hat();
};
class obj_sticker_adjust : public obj_generic_btn {
  OBJECT_TYPE(obj_sticker_adjust, obj_generic_btn)
  std::string adjustType = "NA";
  void named_fields(eng::NamedFields& out) const override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The pose after `track` in the Pose button's cycle.
int scp_sticker_next_pose(int track);
// The picture word of a pose ("idle", "idle_preen", ...), "" for none.
const char* scp_sticker_pose_word(int track);
// The Scale button's next step and target size (before the facing's sign).
int scp_sticker_next_scale_step(int step);
double scp_sticker_scale_for(bool bird, int step);
// The pinch's size: start size times distance over start distance, clamped
// to 1 to 4 in size, keeping the sign of the start's x scale.
void scp_sticker_pinch_scale(double start_x, double start_y, double start_distance, double distance, double& xs,
                             double& ys);
// Creates a plain sticker or a bird sticker near the centre, the active one.
obj_sticker& scp_sticker_create(const std::string& picture);
obj_bird_sticker& scp_bird_sticker_create(int bird, const std::string& hatFront, const std::string& hatBack,
                                          eng::Colour tint);
// Removes the adjust buttons and puts up the four again for the active sticker's kind.
void scp_sticker_adjust_create(bool bird, int bird_id);
// The sticker table of the sticker book: row 0 a placeholder, rows 1 to n pictures in column 2.
eng::Table scp_itemdb_stickers();

// Registers the photo screens, fades, back steps, answers and hooks.
void install_photos();

}  // namespace game
