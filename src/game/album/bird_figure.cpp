/*
 * Gathers the sprite names, offsets and tints of a bird and its worn hat from the global tables,
 * then draws them in layers. bird_look calls hat_look, and the finished look goes to
 * draw_bird_figure, which calls draw_hat twice: once before the body and once after it. A look
 * holds copies, so a later table change shows only after a new lookup. tile_band and album_band
 * paint a backdrop and use no look.
 */
#include "game/album/bird_figure.h"

#include <algorithm>

#include "engine/sprites.h"
#include "game/catalogue/bird_columns.h"
#include "game/globals.h"
#include "game/item_columns.h"

namespace game {

namespace {

std::string text_of(const eng::Value& v) { return v.is_text() ? v.text() : std::string(); }

eng::Colour face_colour(FigureFace f, eng::Colour colour) { return f == FigureFace::Black ? eng::c_black : colour; }


}  // namespace

HatLook hat_look(int hat) {
  HatLook h;
  const eng::Table& t = global.itemHats;
  // Row 0 and rows outside the table keep the default look, whose hat of 0 makes draw_hat return
  // at once.
  if (hat <= 0 || hat >= t.height()) return h;
  h.hat = hat;
  h.back = text_of(t.get(hat, HAT_SPRITE_BACK));
  h.front = text_of(t.get(hat, HAT_SPRITE_FRONT));
  h.dx = t.num(hat, HAT_X);
  h.dy = t.num(hat, HAT_Y);
  if (t.whole(hat, HAT_DOLL) == 1) {
    h.dollHat = 1;
    h.dollHatColor = static_cast<eng::Colour>(global.bird.whole(static_cast<int>(t.whole(hat, HAT_DOLL_BIRD)), BIRD_TINT));
  }
  return h;
}

BirdLook bird_look(int bird) {
  BirdLook b;
  b.bird = bird;
  b.body = "spr_bird_idle_" + std::to_string(bird);
  b.tint = static_cast<eng::Colour>(global.bird.whole(bird, BIRD_TINT));
  b.hat = hat_look(static_cast<int>(global.bird.whole(bird, BIRD_HAT_WORN)));
  return b;
}

void draw_hat(eng::Canvas& c, const HatLook& hat, double hx, double hy, double scale, bool front, FigureFace face,
              double alpha) {
  if (hat.hat <= 0) return;
  // The hat's own offset is scaled with the figure, so the hat keeps its place on the bird at any
  // size.
  const double x = hx + hat.dx * scale, y = hy + hat.dy * scale;
  if (!front) {
    c.sprite_scaled(hat.back, 0, x, y, scale, face_colour(face, eng::c_white), alpha);
    return;
  }
  // The tint layer goes down before the front picture, which then lies over it; a black hat skips
  // the tint.
  if (hat.dollHat == 1 && face == FigureFace::Colour)
    c.sprite_scaled("spr_doll_hat_color", 0, x, y, scale, hat.dollHatColor, alpha);
  c.sprite_scaled(hat.front, 0, x, y, scale, face_colour(face, eng::c_white), alpha);
}

void draw_bird_figure(eng::Canvas& c, const BirdLook& look, double x, double y, double scale, FigureFace face,
                      double alpha, FigureFace hatFace) {
  // A black bird forces a black hat, while a coloured bird may still wear a black one.
  if (face == FigureFace::Black) hatFace = FigureFace::Black;
  // The hat point of a bird at rest, as in the garden: 4 left of and 22 above the bird point.
  const double hx = x + kRestHatDx * scale, hy = y + kRestHatDy * scale;
  draw_hat(c, look.hat, hx, hy, scale, false, hatFace, alpha);
  c.sprite_scaled(look.colourLayer, 0, x, y, scale, face_colour(face, look.tint), alpha);
  c.sprite_scaled(look.body, 0, x, y, scale, face_colour(face, eng::c_white), alpha);
  draw_hat(c, look.hat, hx, hy, scale, true, hatFace, alpha);
}

void tile_band(eng::Canvas& c, const std::string& sprite, double top, double bottom) {
  const eng::SpriteInfo* info = eng::sprites().info(sprite);
  // A width or height of zero would keep the loops below from ever advancing.
  if (!info || info->width <= 0 || info->height <= 0) return;
  const double tw = info->width, th = info->height;
  for (double ty = top; ty < bottom; ty += th) {
    // The last row is cut at the band's lower edge: tiles 100 high from 0 to 250 give rows of 100,
    // 100 and 50.
    const double h = std::min(th, bottom - ty);
    for (double tx = 0; tx < global.ww; tx += tw) c.sprite_part(sprite, 0, 0, 0, tw, h, tx, ty);
  }
}

void album_band(eng::Canvas& c, double top, double bottom) {
  c.rect(0, top, global.ww, bottom, eng::make_colour(252, 236, 204), 1);
  tile_band(c, "spr_album_tile", top, bottom);
  const eng::SpriteInfo* border = eng::sprites().info("spr_menu_border");
  // Half of this height lies on each side of an edge, so the borders reach past the band.
  const double bh = border ? border->height : 0;
  c.sprite_stretched("spr_menu_border", 0, 0, top - bh / 2, global.ww, bh);
  c.sprite_stretched("spr_menu_border", 0, 0, bottom - bh / 2, global.ww, bh);
}

}  // namespace game
