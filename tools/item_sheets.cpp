// Debug tool: draws every item of each catalogue, its picture with its row
// number and name beneath, into one PNG a catalogue, so the pictures can be
// looked over item by item.
//
//   pellowick_item_sheets OUT_DIR    writes OUT_DIR/items_toys_N.png, items_treats.png, items_hats_N.png,
//                                    items_misc.png, items_styles.png (the garden styles' thumbnails),
//                                    items_borders.png (each style's border), and beside each catalogue a text list (items_hats.txt, ...)
//                                    of row, name and picture name, one item a line
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/sprites.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/shop/garden_styles.h"
#include "game/shop/item_catalogue.h"

namespace {

struct Cell {
  std::string name, sprite;
  int row;
  int frame = 0;
};

// Puts straight-alpha pixels into a premultiplied Cairo surface.
cairo_surface_t* surface_of(const eng::Pixels& px) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px.width, px.height);
  unsigned char* d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x) {
      const uint8_t* p = &px.rgba[static_cast<size_t>((y * px.width + x) * 4)];
      const unsigned a = p[3];
      uint32_t v = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
      *reinterpret_cast<uint32_t*>(d + y * stride + x * 4) = v;
    }
  cairo_surface_mark_dirty(s);
  return s;
}

bool write_sheet(const std::vector<Cell>& cells, const std::string& path) {
  constexpr int kCell = 150, kPic = 110, kCols = 12;
  const int rows = (static_cast<int>(cells.size()) + kCols - 1) / kCols;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCols * kCell, rows * kCell);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
  cairo_paint(cr);
  for (size_t i = 0; i < cells.size(); ++i) {
    const double cx = static_cast<double>(i % kCols) * kCell, cy = static_cast<double>(i / kCols) * kCell;
    cairo_rectangle(cr, cx + 2, cy + 2, kCell - 4, kCell - 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    const eng::Pixels* px = eng::sprites().pixels(cells[i].sprite, cells[i].frame);
    if (px && px->width > 0) {
      cairo_surface_t* pic = surface_of(*px);
      // The picture at its own size, shrunk only when larger than the cell.
      const double s = std::min(1.0, kPic / static_cast<double>(std::max(px->width, px->height)));
      cairo_save(cr);
      cairo_translate(cr, cx + (kCell - px->width * s) / 2, cy + 6 + (kPic - px->height * s) / 2);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, pic, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(pic);
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    const std::string label = std::to_string(cells[i].row) + " " + cells[i].name;
    cairo_move_to(cr, cx + 6, cy + kCell - 12);
    cairo_show_text(cr, label.c_str());
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok;
}

std::vector<Cell> cells_of(const eng::Table& t, int name_col, int sprite_col) {
  std::vector<Cell> out;
  for (int r = 1; r < t.height(); ++r) out.push_back({t.get(r, name_col).to_string(), t.get(r, sprite_col).to_string(), r});
  return out;
}

// The garden styles by their thumbnails, or by their borders (one frame of the border strip a style).
std::vector<Cell> style_cells(bool borders) {
  std::vector<Cell> out;
  const eng::Table& t = game::global.gardenArea;
  for (int r = 1; r <= 12 && r < t.height(); ++r) {
    const std::string name = t.get(r, game::GARDEN_NAME).to_string();
    if (borders)
      out.push_back({name, "spr_border_deco", r, r - 1});
    else
      out.push_back({name, t.get(r, game::GARDEN_THUMB).to_string(), r});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  art::register_all();
  game::scp_itemdb_toys();
  game::scp_itemdb_gifts();
  game::scp_itemdb_hats();
  game::scp_itemdb_misc();
  game::scp_gardendb();
  using game::global;
  const struct {
    const char* file;
    std::vector<Cell> cells;
  } sheets[] = {
      {"items_toys.png", cells_of(global.itemToys, game::TOY_NAME, game::TOY_SPRITE_UI)},
      {"items_treats.png", cells_of(global.itemGifts, game::TREAT_NAME, game::TREAT_SPRITE)},
      {"items_hats.png", cells_of(global.itemHats, game::HAT_NAME, game::HAT_SPRITE_UI)},
      {"items_misc.png", cells_of(global.itemMisc, game::MISC_NAME, game::MISC_SPRITE)},
      {"items_styles.png", style_cells(false)},
      {"items_borders.png", style_cells(true)},
  };
  // Long catalogues go on pages of 96 items (items_hats_1.png, ...), small enough to look at.
  constexpr size_t kPage = 96;
  int failed = 0;
  for (const auto& s : sheets) {
    std::string list_path = dir + "/" + s.file;
    list_path.replace(list_path.size() - 4, 4, ".txt");
    if (FILE* list = std::fopen(list_path.c_str(), "w")) {
      for (const Cell& c : s.cells) std::fprintf(list, "%d\t%s\t%s\n", c.row, c.name.c_str(), c.sprite.c_str());
      std::fclose(list);
    }
    const size_t pages = (s.cells.size() + kPage - 1) / kPage;
    for (size_t p = 0; p < pages; ++p) {
      std::string path = dir + "/" + s.file;
      if (pages > 1) path.insert(path.size() - 4, "_" + std::to_string(p + 1));
      const auto from = s.cells.begin() + static_cast<long>(p * kPage);
      const std::vector<Cell> page(from, from + static_cast<long>(std::min(kPage, s.cells.size() - p * kPage)));
      if (write_sheet(page, path)) {
        std::printf("%s: %zu items\n", path.c_str(), page.size());
      } else {
        std::fprintf(stderr, "%s: not written\n", path.c_str());
        ++failed;
      }
    }
  }
  return failed ? 1 : 0;
}
