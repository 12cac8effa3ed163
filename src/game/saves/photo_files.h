#pragma once
// The photo files: every photo is one PNG file in the save area's folder
// "images", and a photo exists exactly when its file does. Imported pictures
// fill nine gallery slots, garden photos nine album slots for every bird. The
// names are built from whole numbers in range only; anything else names no file.
#include <set>
#include <string>

#include "engine/sprites.h"

namespace game {

inline constexpr int kGallerySlots = 9;
inline constexpr int kAlbumSlots = 9;
inline constexpr int kPhotoBirds = 136;  // birds 1 to 136 have albums
inline constexpr const char* kPhotoFolder = "images";
// The copy of a photo handed to the share sheet; delete-all removes it too.
inline constexpr const char* kShareCopy = "sendimage.png";

// "images/bird_gallery_<k>.png" for k 1 to 9, else "".
std::string photo_gallery_file(int slot);
// "images/bird_album_<bird>_<n>.png" for bird 1 to 136 and n 1 to 9, else "".
std::string photo_album_file(int bird, int slot);

// Whether the named photo file exists ("" never does).
bool photo_exists(const std::string& file);
// Whether the photo file exists and decodes as a picture (a damaged file is a free slot).
bool photo_usable(const std::string& file);
// How many of the bird's nine album files exist (read from the files at every call).
int scp_get_bird_albumNo(int bird);
// The photo files of the folder (their names as photo_album_file gives them),
// read at once: a list counting many birds' albums reads the folder once.
std::set<std::string> photo_files_present();
// How many of the bird's nine album files are among `present`.
int photo_album_count(int bird, const std::set<std::string>& present);
// The lowest album slot of the bird whose file is missing or damaged; 0 when all nine hold photos.
int photo_album_free_slot(int bird);
// The lowest gallery slot whose file is missing; 0 when all nine exist.
int photo_gallery_free_slot();

// Writes the first frame of a picture (a sprite name) as the photo file, the
// folder made when missing. The file appears whole or not at all: a write that
// fails leaves any older file of that name and returns false.
bool photo_write(const std::string& sprite, const std::string& file);
// The same for pixels of a picture, on any thread (it touches neither the
// pictures nor the log): the reason of a failed write goes to `error`.
bool photo_write_pixels(const eng::Pixels& px, const std::string& file, std::string* error);
// Loads the photo file as the picture `sprite` (origin top left); false when
// the file is missing or does not decode.
bool photo_load(const std::string& file, const std::string& sprite);
// Deletes the photo file; false when it was not there.
bool photo_delete(const std::string& file);

// A fresh sprite name for a picture made at run time ("photo_pic_<n>").
std::string photo_new_sprite_name();
// Drops a picture made at run time (names that are not photo pictures are left alone).
void photo_release(const std::string& sprite);

// Builds the imported-photo slot table `gallery`: rows 1 to 9 are the slots,
// row 0 a placeholder; column 0 the slot number, 1 the picture a crop or a
// decorate save made for the slot (a sprite name, or 0), 2 whether the slot
// holds a photo ("images/bird_gallery_<k>.png" exists; the gallery screen
// also marks a file that does not decode as free). The garden room builds it
// at its start.
void scp_gallery_db();

}  // namespace game
