// Sprite names resolve to sizes and origins without painting, or to none;
// an artist's PNG in the asset folder wins over the painter.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/fonts.h"
#include "art/art.h"
#include "engine/fonts.h"
#include "engine/sprites.h"

using namespace eng;

namespace {

// Looks up sprites by name, paints a few of them and measures and renders text, all through the
// shared sprites() and fonts() objects. The sprite tests call art::register_all first, since names
// resolve only against what has been registered or what the asset folder holds. Because the shared
// objects outlive a single test, a test that changes them puts them back: the asset folder is
// cleared again, and a ScopedFontTable holds the small font table for the length of a font test.
TEST(SpriteNames, ResolveOrNotWithoutRasterizing) {
  art::register_all();
  // The count is compared with itself at the end instead of with zero, as frames painted earlier
  // in the same process may already be in the cache.
  size_t painted = sprites().cached_frames();
  // The refused names sit just outside the accepted ones: birds 1 and 136 exist, 0 and 137 don't.
  // Numbers with leading zeros, such as 007 or 012, are refused, so a sprite has one spelling
  // only. A frames value of 0 leaves the count unchecked, but the size must still be above zero.
  struct Case {
    const char* name;
    bool found;
    int frames;  // checked when > 0
  } cases[] = {
      {"spr_title_logo", true, 1},
      {"spr_hud_feather", true, 1},
      {"spr_hud_sfeather", true, 1},
      {"spr_ui_btn_back", true, 0},
      {"spr_box", true, 3},
      {"spr_cursor", true, 0},
      {"spr_bird_hat_display", true, 1},
      {"spr_bird_idle_1", true, 1},
      {"spr_bird_idle_136", true, 1},
      {"spr_bird_act_fly_1", true, 6},
      {"spr_bird_idle_dance_136", true, 4},
      {"spr_bird_idle_nap_52", true, 3},
      {"spr_bird_special2_lookur_77", true, 2},
      {"spr_bcolor_idle", true, 1},
      {"spr_bcolor_act_fly", true, 6},
      {"spr_spbeak_idle_peck_1", true, 2},
      {"spr_toy_back_12", true, 2},
      {"spr_toy_front_309", true, 2},
      {"spr_toy_ui_12", true, 1},
      {"spr_hat_front_247", true, 3},
      {"spr_hat_ui_453", true, 1},
      {"spr_treat_33", true, 1},
      {"spr_misc_5", true, 1},
      {"spr_item_placeholder", true, 1},
      {"spr_name_tag_9", true, 1},
      {"spr_garden_bg_12", true, 1},
      {"spr_garden_thumb_soon", true, 1},
      {"spr_badge_24", true, 1},
      {"spr_badge_locked", true, 1},
      {"spr_egg_12", true, 1},
      {"spr_npc_josie", true, 1},
      {"spr_btn_start", true, 0},
      {"spr_backdrop_meadow", true, 1},
      {"spr_bird_idle_0", false, 0},
      {"spr_bird_idle_137", false, 0},
      {"spr_bird_idle_007", false, 0},
      {"spr_bird_nope_5", false, 0},
      {"spr_bird_special2_lookdl_5", false, 0},  // that family has no down-left look
      {"spr_bird_idle_", false, 0},
      {"spr_bcolor_nope", false, 0},
      {"spr_spbeak_idle_0", false, 0},
      {"spr_toy_back_0", false, 0},
      {"spr_toy_12_back", false, 0},  // the id comes last
      {"spr_hat_side_12", false, 0},
      {"spr_hat_ui_012", false, 0},
      {"spr_name_tag_10", false, 0},
      {"spr_plate_1", false, 0},
      {"spr_badge_", false, 0},
      {"spr_backdrop_21", false, 0},
      {"spr_backdrop_Meadow", false, 0},
      {"spr_npc_", false, 0},
      {"spr_nothing_at_all", false, 0},
      {"", false, 0},
  };
  for (const Case& k : cases) {
    const SpriteInfo* in = sprites().info(k.name);
    EXPECT_EQ(in != nullptr, k.found) << k.name;
    // Names that should be missing stop here, and so does one that is missing by mistake: it has
    // already failed the check above, and the loop goes on without touching a null pointer.
    if (!in) continue;
    EXPECT_GT(in->width, 0) << k.name;
    EXPECT_GT(in->height, 0) << k.name;
    if (k.frames > 0) {
      EXPECT_EQ(in->frames, k.frames) << k.name;
    }
  }
  EXPECT_EQ(sprites().cached_frames(), painted);

  // A bird's body and its colour layer share size and origin, so they line up.
  const SpriteInfo* body = sprites().info("spr_bird_idle_peck_9");
  const SpriteInfo* mask = sprites().info("spr_bcolor_idle_peck");
  // Asserted, not just expected, because the lines below read through both pointers.
  ASSERT_TRUE(body && mask);
  EXPECT_EQ(body->width, mask->width);
  EXPECT_EQ(body->xorig, mask->xorig);
  EXPECT_EQ(body->yorig, mask->yorig);
}

TEST(SpriteNames, PaintedFramesAreCachedAndWrapAround) {
  art::register_all();
  // This sprite has six frames, so frame 8 is 8 - 6 = 2 and frame -4 is -4 + 6 = 2. The negative
  // case needs care, as C++'s % would leave -4 negative. Comparing addresses, not contents, shows
  // that the painted frame is reused instead of painted again.
  const Pixels* a = sprites().pixels("spr_bird_act_fly_5", 2);
  ASSERT_TRUE(a);
  EXPECT_EQ(sprites().pixels("spr_bird_act_fly_5", 8), a);   // 8 wraps to 2
  EXPECT_EQ(sprites().pixels("spr_bird_act_fly_5", -4), a);  // so does -4
  EXPECT_NE(sprites().pixels("spr_bird_act_fly_5", 3), a);
  // Different birds are painted in their own colours.
  EXPECT_NE(sprites().pixels("spr_bird_idle_1", 0)->rgba, sprites().pixels("spr_bird_idle_2", 0)->rgba);
  // A name that doesn't resolve gives null here, just as it does from info.
  EXPECT_EQ(sprites().pixels("spr_bird_idle_137", 0), nullptr);
}

TEST(SpriteNames, AnArtistsPngWinsAndKeepsThePaintedOrigin) {
  art::register_all();
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("pw_assets_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Pixels px;
  px.width = 56;
  px.height = 60;  // half the painted bird's size
  // Four bytes a pixel, all 200, so alpha is partly transparent as well. The bytes are compared
  // exactly further down, which would show any change made to colours or alpha on loading.
  px.rgba.assign(56 * 60 * 4, 200);
  ASSERT_TRUE(write_png(px, (dir / "spr_bird_idle_3.png").string()));
  // Files ending in _0 and _1 are the frames of one sprite, asked for below as spr_art_frames
  // without a number.
  ASSERT_TRUE(write_png(px, (dir / "spr_art_frames_0.png").string()));
  ASSERT_TRUE(write_png(px, (dir / "spr_art_frames_1.png").string()));
  // Copied by value before the asset folder is set, so the painted size and origin stay at hand
  // for comparison once the same name resolves to the PNG.
  const SpriteInfo painted = *sprites().info("spr_bird_idle_3");
  sprites().set_asset_dir(dir.string());
  const SpriteInfo* in = sprites().info("spr_bird_idle_3");
  ASSERT_TRUE(in);
  EXPECT_EQ(in->width, 56);
  // The origin scales with the picture: the PNG is half as wide as the painted bird, so its xorig
  // is half the painted one and the bird stays in place.
  EXPECT_DOUBLE_EQ(in->xorig, painted.xorig / 2);
  EXPECT_EQ(sprites().pixels("spr_bird_idle_3", 0)->rgba, px.rgba);
  const SpriteInfo* frames = sprites().info("spr_art_frames");
  ASSERT_TRUE(frames);
  EXPECT_EQ(frames->frames, 2);
  EXPECT_TRUE(sprites().exists("spr_bird_idle_4"));  // the others are still painted
  // The folder setting is shared, so it is cleared before the files are deleted; the next line
  // checks that the name falls back to the painter.
  sprites().set_asset_dir("");
  EXPECT_EQ(sprites().info("spr_bird_idle_3")->width, painted.width);
  std::filesystem::remove_all(dir);
}

TEST(Fonts, WrappingAndGlyphsOutsideTheMainFace) {
  test::ScopedFontTable fonts_in_use(test::small_font_table());
  const std::string s = "A friendly bird came to visit the garden today";
  TextSize one = fonts().measure("fnt_text", s);
  TextSize wrapped = fonts().measure("fnt_text", s, 200);
  EXPECT_GT(wrapped.h, one.h);
  EXPECT_LE(wrapped.w, 200);
  EXPECT_GT(fonts().measure("fnt_text", s, -1, 50).h, 0);
  // A width of -1 means no wrapping, and the last argument is the distance between lines: three
  // lines at 30 make 90.
  EXPECT_DOUBLE_EQ(fonts().measure("fnt_text", "a\nb\nc", -1, 30).h, 90);
  // A word longer than the width is broken rather than overflowing.
  EXPECT_LE(fonts().measure("fnt_text", "Supercalifragilistic", 80).w, 80);
  // Bold titles are wider than body text of the same words.
  EXPECT_GT(fonts().measure("fnt_title", "Garden").w, fonts().measure("fnt_text", "Garden").w);
  ASSERT_TRUE(fonts().available());
  // The typographic apostrophe and the ellipsis have glyphs (from either face).
  EXPECT_TRUE(fonts().has_glyph("fnt_text", 0x2019));
  EXPECT_TRUE(fonts().has_glyph("fnt_title", 0x2026));
  for (const char* t : {"\u2019", "\u2026"}) {
    // Measuring and drawing share one layout. The surface render returns belongs to the caller and
    // is freed at the end of each round.
    TextLayout l = fonts().layout("fnt_text", t);
    EXPECT_GT(l.w, 0) << t;
    SDL_Surface* surf = fonts().render("fnt_text", l, HAlign::Left);
    ASSERT_TRUE(surf);
    EXPECT_GT(surf->w, 1);
    SDL_FreeSurface(surf);
  }
}

// Lines set closer than the face's height overlap; the lower line keeps the
// descenders of the line above whole.
TEST(Fonts, TightLinesKeepTheDescendersAbove) {
  test::ScopedFontTable fonts_in_use(test::small_font_table());
  ASSERT_TRUE(fonts().available());
  // Adds up the alpha of every pixel, a measure of how much of the text is visible. It returns a
  // value, so it can't use ASSERT, which needs a void function; a failed render is reported and
  // counts as 0.
  auto ink = [](const std::string& text, double sep) {
    TextLayout l = fonts().layout("fnt_text", text, -1, sep);
    SDL_Surface* surf = fonts().render("fnt_text", l, HAlign::Left);
    EXPECT_TRUE(surf);
    if (!surf) return 0.0;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so alpha is at
    // offset 3. Rows are stepped by pitch because they may be padded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    double sum = 0;
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) sum += static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(surf);
    return sum;
  };
  const double one = ink("gyp", -1);
  const double fh = fonts().layout("fnt_text", "gyp").font_height;
  ASSERT_GT(one, 0);
  // At three quarters of the font height the second line's box covers the bottom quarter of the
  // first. If it wiped out what lies there, the sum would fall short of two lines. With 1000 for
  // one line, 1980 to 2020 passes, which leaves room for edges that blend.
  EXPECT_NEAR(ink("gyp\ngyp", fh * 0.75), 2 * one, one * 0.02);
}

}  // namespace
