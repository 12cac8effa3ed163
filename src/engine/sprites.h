#pragma once
// Sprites by name. A name resolves to a sprite (size, origin, frames, speed)
// or to none. Lookup order: a PNG under assets/sprites/ with that name, else
// the painter of the name's family (src/art/), else none. Size and origin are
// known without rasterizing, so hit tests work on the null canvas.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/picture_memory.h"

typedef struct _cairo cairo_t;

namespace eng {

struct SpriteInfo {
  int width = 0;
  int height = 0;
  double xorig = 0;
  double yorig = 0;
  int frames = 1;
  double speed = 1;  // image frames advanced per game frame
};

// Paints one frame of a sprite into a Cairo context sized width by height.
using SpritePainter = std::function<void(cairo_t* cr, const std::string& name, int frame, const SpriteInfo& info)>;

// A family of sprite names served by one painter (e.g. every "spr_bird_...").
struct SpriteFamily {
  std::string name;  // for diagnostics
  // Describes `sprite` when it belongs to this family; false otherwise.
  std::function<bool(const std::string& sprite, SpriteInfo& out)> describe;
  SpritePainter paint;
};

// RGBA pixels of one frame, row-major, 4 bytes a pixel (straight alpha).
struct Pixels {
  int width = 0;
  int height = 0;
  PictureBytes rgba;
};

// Reads a PNG (or any picture SDL_image reads) into straight-alpha RGBA; false when it can't.
bool read_png(const std::string& path, Pixels& out);
// Writes RGBA pixels as a PNG file; false when the pixels are empty or the write fails.
bool write_png(const Pixels& px, const std::string& path);
// Encodes RGBA pixels as PNG bytes in memory; false when the pixels are empty or encoding fails.
bool encode_png(const Pixels& px, std::string& bytes);

class SpriteRegistry {
 public:
  // The sprite a name resolves to, or null for none. Cached after the first lookup.
  const SpriteInfo* info(const std::string& name);
  bool exists(const std::string& name) { return info(name) != nullptr; }
  // Pixels of a frame (rasterized on first use and cached), or null.
  const Pixels* pixels(const std::string& name, int frame);
  // Adds a painter family; later families are asked first.
  void add_family(SpriteFamily family);
  // Adds or replaces a sprite with ready pixels (captures, loaded PNGs).
  void add_sprite(const std::string& name, Pixels frame0, double xorig, double yorig);
  // Drops a sprite added at run time.
  void remove_sprite(const std::string& name);
  // Drops every sprite added at run time (captures, loaded PNGs).
  void remove_added();
  // Drops every cached raster (they are painted again when next used).
  void flush_pixels();
  // Drops one frame's raster when it can be made again (a painted or PNG
  // sprite); the pixels of sprites added at run time, like captures, stay.
  void release_pixels(const std::string& name, int frame);
  // Paints the frames of these sprites ahead, on a worker thread, so their
  // first use finds them ready (pixels() waits for a frame being painted
  // rather than painting it twice). Names that are not painted (PNG files,
  // sprites added at run time, unknown names) and frames already held are skipped.
  // Each ask is painted in its order, before the asks made earlier; with
  // `later` after them (pictures of screens that may open, which can wait).
  void paint_ahead(const std::vector<std::string>& names, bool later = false);
  // Paints one frame of a sprite ahead, as paint_ahead() does each frame.
  void paint_ahead_frame(const std::string& name, int frame);
  // Paints these frames ahead as one ask (a negative frame: every frame of the sprite).
  void paint_ahead_frames(const std::vector<std::pair<std::string, int>>& frames, bool later = false);
  // Paints these frames now, side by side on several threads (the caller's
  // among them), for a frame that shows many pictures not yet painted: it
  // then waits for the slowest, not for their sum. Frames held, painted
  // ahead or not painted (PNG files, added sprites) are left as they are.
  void paint_together(const std::vector<std::pair<std::string, int>>& frames);
  // Waits until every frame asked to be painted ahead is painted (tests,
  // benchmarks), but for those asked for `later` that wait for room: they are
  // painted only while the frames painted and not yet used hold under 16 MiB.
  void wait_painted_ahead();
  // Whether a frame asked to be painted ahead is painted and waiting for its first use.
  bool painted_ahead(const std::string& name, int frame);
  // Whether pixels(name, frame) would answer without painting: the frame is
  // held, painted ahead, or not a painted sprite's.
  bool pixels_ready(const std::string& name, int frame);
  // Folder searched for artists' PNG files.
  void set_asset_dir(const std::string& dir);
  // Bumped whenever a sprite's pixels change, so renderers can re-upload.
  uint64_t generation(const std::string& name);
  // Loads a PNG file as the sprite `name` (one frame, origin at (xorig, yorig));
  // false, with nothing changed, when the file can't be read as a picture.
  bool load_png_sprite(const std::string& name, const std::string& path, double xorig = 0, double yorig = 0);
  // Saves one frame of a sprite as a PNG file; false when there is no such
  // sprite or the file can't be written.
  bool save_png(const std::string& name, int frame, const std::string& path);
  // Forgets every name lookup (sprites added at run time stay); the next
  // lookup of each name asks the asset folder and the families again.
  void forget_lookups();
  // The bytes of the frames painted ahead and waiting for their first use.
  size_t painted_ahead_bytes();
  // Frames rasterized and held now, and the bytes they take.
  size_t cached_frames();
  size_t cached_bytes();

  static SpriteRegistry& get();

 private:
  struct Entry;
  struct Impl;
  Impl* impl();
  std::shared_ptr<Impl> impl_;
};

inline SpriteRegistry& sprites() { return SpriteRegistry::get(); }

}  // namespace eng
