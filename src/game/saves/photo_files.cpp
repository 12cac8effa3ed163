/*
 * Names, finds, writes and loads the photo pictures kept as PNG files in the photo folder. The
 * naming functions turn a slot into a path, or into an empty string when a number is out of range,
 * and the functions that take a path treat the empty one as no file. Writing goes from a sprite's
 * pixels through PNG encoding to an atomic file write; loading makes a sprite from the file again.
 */
#include "game/saves/photo_files.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/sprites.h"
#include "game/globals.h"

namespace game {

namespace {

// The static bool registers the reset once, on the first call; after a registry reset the picture
// names count from 1 again.
int& picture_counter() {
  static int n = 0;
  static const bool reset = eng::add_registry_reset([] { n = 0; });
  (void)reset;
  return n;
}

constexpr const char* kPicturePrefix = "photo_pic_";

}  // namespace

std::string photo_gallery_file(int slot) {
  if (slot < 1 || slot > kGallerySlots) return "";
  return std::string(kPhotoFolder) + "/bird_gallery_" + std::to_string(slot) + ".png";
}

std::string photo_album_file(int bird, int slot) {
  if (bird < 1 || bird > kPhotoBirds || slot < 1 || slot > kAlbumSlots) return "";
  return std::string(kPhotoFolder) + "/bird_album_" + std::to_string(bird) + "_" + std::to_string(slot) + ".png";
}

bool photo_exists(const std::string& file) { return !file.empty() && eng::files::exists(file); }

bool photo_usable(const std::string& file) {
  if (!photo_exists(file)) return false;
  const auto path = eng::files::resolve(file);
  eng::Pixels px;
  return path && eng::read_png(*path, px);
}

int scp_get_bird_albumNo(int bird) {
  int n = 0;
  for (int k = 1; k <= kAlbumSlots; ++k) n += photo_exists(photo_album_file(bird, k)) ? 1 : 0;
  return n;
}

// Entries carry the folder prefix so that they equal the paths photo_album_file builds. One
// listing can then serve photo_album_count for many birds.
std::set<std::string> photo_files_present() {
  std::set<std::string> present;
  for (const std::string& name : eng::files::list(kPhotoFolder)) {
    const std::string file = std::string(kPhotoFolder) + "/" + name;
    if (photo_exists(file)) present.insert(file);
  }
  return present;
}

int photo_album_count(int bird, const std::set<std::string>& present) {
  int n = 0;
  for (int k = 1; k <= kAlbumSlots; ++k) {
    const std::string file = photo_album_file(bird, k);
    n += !file.empty() && present.count(file) ? 1 : 0;
  }
  return n;
}

// A slot whose file does not decode counts as free, so a new photo can take its place; the
// gallery's search goes by existence alone. 0 means the album is full or the bird is out of range.
int photo_album_free_slot(int bird) {
  // Without this test an invalid bird would get slot 1, since its empty path is never usable.
  if (photo_album_file(bird, 1).empty()) return 0;
  for (int k = 1; k <= kAlbumSlots; ++k)
    if (!photo_usable(photo_album_file(bird, k))) return k;
  return 0;
}

int photo_gallery_free_slot() {
  for (int k = 1; k <= kGallerySlots; ++k)
    if (!photo_exists(photo_gallery_file(k))) return k;
  return 0;
}

bool photo_write(const std::string& sprite, const std::string& file) {
  if (file.empty() || sprite.empty() || !eng::sprites().exists(sprite)) return false;
  // Encoded first and written atomically, so a write cut short never leaves
  // half a picture under the photo's name (nor a new photo half-replaced).
  const eng::Pixels* px = eng::sprites().pixels(sprite, 0);
  std::string error;
  if (!px) return false;
  if (!photo_write_pixels(*px, file, &error)) {
    if (!error.empty()) eng::log_line("photo: could not save " + file + ": " + error);
    return false;
  }
  return true;
}

bool photo_write_pixels(const eng::Pixels& px, const std::string& file, std::string* error) {
  if (file.empty()) return false;
  std::string png;
  if (!eng::encode_png(px, png)) return false;
  return eng::files::write_atomic(file, png, error, /*flush_to_disk=*/false);
}

bool photo_load(const std::string& file, const std::string& sprite) {
  if (!photo_exists(file)) return false;
  const auto path = eng::files::resolve(file);
  return path && eng::sprites().load_png_sprite(sprite, *path, 0, 0);
}

bool photo_delete(const std::string& file) { return photo_exists(file) && eng::files::remove(file); }

std::string photo_new_sprite_name() { return kPicturePrefix + std::to_string(++picture_counter()); }

// The prefix test limits removal to names of the form photo_new_sprite_name gives out; other
// sprites stay loaded.
void photo_release(const std::string& sprite) {
  if (sprite.rfind(kPicturePrefix, 0) == 0) eng::sprites().remove_sprite(sprite);
}

// Row 0 is spare so that slot k sits in row k. Column 2 is a snapshot of which files exist, so it
// needs rebuilding after a photo is written or deleted.
void scp_gallery_db() {
  eng::Table t(kGallerySlots + 1, 3);
  for (int k = 1; k <= kGallerySlots; ++k) {
    t.set(k, 0, k);
    t.set(k, 1, 0);
    t.set(k, 2, photo_exists(photo_gallery_file(k)) ? 1 : 0);
  }
  global.gallery = std::move(t);
}

}  // namespace game
