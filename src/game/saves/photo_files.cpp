#include "game/saves/photo_files.h"

#include <unistd.h>

#include "engine/files.h"
#include "engine/registry.h"
#include "engine/sprites.h"

namespace game {

namespace {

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

int photo_album_free_slot(int bird) {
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
  if (!eng::files::dir_exists(kPhotoFolder) && !eng::files::make_dir(kPhotoFolder)) return false;
  // Written beside the photo first, then renamed over it, so a write cut
  // short never leaves half a picture under the photo's name.
  // The temporary name follows the save area's own pattern, so one left by a
  // run that was cut short is cleared at the next start.
  const size_t cut = file.rfind('/');
  const std::string temp = file.substr(0, cut + 1) + "." + file.substr(cut + 1) + ".tmp-" +
                           std::to_string(static_cast<long>(::getpid())) + "-" + std::to_string(++picture_counter());
  const auto temp_path = eng::files::resolve(temp);
  if (!temp_path) return false;
  if (!eng::sprites().save_png(sprite, 0, *temp_path)) {
    eng::files::remove(temp);
    return false;
  }
  if (!eng::files::rename(temp, file)) {
    eng::files::remove(temp);
    return false;
  }
  return true;
}

bool photo_load(const std::string& file, const std::string& sprite) {
  if (!photo_exists(file)) return false;
  const auto path = eng::files::resolve(file);
  return path && eng::sprites().load_png_sprite(sprite, *path, 0, 0);
}

bool photo_delete(const std::string& file) { return photo_exists(file) && eng::files::remove(file); }

std::string photo_new_sprite_name() { return kPicturePrefix + std::to_string(++picture_counter()); }

void photo_release(const std::string& sprite) {
  if (sprite.rfind(kPicturePrefix, 0) == 0) eng::sprites().remove_sprite(sprite);
}

}  // namespace game
